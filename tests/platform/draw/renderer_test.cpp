/*
 * Draws small scenes off screen and checks the pixels that come out. A test makes sprites from SVG
 * text, fills the fixture's draw list with pictures, glyphs and clips, and has the Offscreen
 * screen turn it into a bitmap. That bitmap is either compared pixel by pixel with one colour or
 * reduced to the box around its bright part. The list and the screen last for a whole test, so a
 * test that draws several scenes empties or replaces the draws itself, while the screen's counters
 * run on.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <deque>

#include "engine/assets/sprite.h"
#include "engine/base/errors.h"
#include "platform/draw/offscreen.h"

namespace platform {
namespace {

using namespace engine;

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};

// Compares by the channel that is furthest off, so {127, 0, 127} still matches {132, 0, 122} but
// not {133, 0, 127}. Alpha is left out.
MATCHER_P(IsAbout, wanted, "") {
    constexpr int kRounding = 5;
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <=
           kRounding;
}

class RendererTest : public testing::Test {
protected:
    // The view box equals the size, so one unit in the shapes is one unit of the sprite. Draws
    // keep pointers to these sprites, and a deque leaves references to its elements valid when
    // more are appended; a vector would not.
    const Sprite& NewSprite(Vec2 size, std::string_view shapes) {
        return sprites.emplace_back(
            "test", fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", size.x,
                                size.y, shapes));
    }

    /// The area of what differs from the black background.
    static Area Inked(Bitmap picture) {
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                // Red alone decides: above 127 the pixel becomes opaque, otherwise clear. This
                // finds white or red ink on black, and an edge pixel counts once it is about half
                // covered. The bitmap was passed by value, so the caller's picture keeps its
                // alpha.
                picture.At(x, y).a = picture.At(x, y).r > kWhite.r / 2 ? kWhite.a : 0;
            }
        }
        return picture.VisibleArea();
    }

    void ExpectAllOver(const Area& area, Pixel wanted) {
        const Bitmap picture = screen.Draw(list);
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                // The assertion leaves this helper at the first wrong pixel, which keeps a bad
                // picture from printing thousands of failures. The calling test goes on to its
                // next check.
                ASSERT_THAT(picture.At(x, y), IsAbout(wanted)) << "at " << x << ", " << y;
            }
        }
    }

    std::deque<Sprite> sprites;
    std::shared_ptr<Font> font = std::make_shared<Font>();
    // Must stay above the screen, whose initialiser reads this size and the font: members are
    // initialised in the order of their declaration.
    DrawList list{.size = Vec2(200)};
    Offscreen screen{list.size, font};
};

// The rectangle fills only a corner of its 100 by 100 skin, so a lost margin would show as a
// shift. Mirrored, its x range 60 to 90 becomes -90 to -60, and the translation by 100 makes that
// 10 to 40. A quarter turn sends (x, y) to (-y, x), so y from 10 to 30 becomes x from 70 to 90.
TEST_F(RendererTest, ATrimmedPartStaysWhereItsSkinHasIt) {
    const Sprite& part = NewSprite({100, 100}, R"(<rect x="60" y="10" width="30" height="20" fill="#FFF"/>)");
    const struct {
        Affine transform;
        Area wanted;
        /// The software renderer stretches what it mirrors or turns by half a pixel.
        int slack = 0;
    } cases[] = {
        {Affine::Translation({5, 7}), {65, 17, 30, 20}},
        {Affine::Scaling({2, 2}), {120, 20, 60, 40}},
        {Affine::Translation({100, 0}) * Affine::Scaling({-1, 1}), {10, 10, 30, 20}, 1},
        {Affine::Translation({100, 0}) * Affine::Rotation(90), {70, 60, 20, 30}, 1},
    };
    for (const auto& [transform, wanted, slack] : cases) {
        list.draws.clear();
        list.AddSprite(part, transform, {});
        const Area inked = Inked(screen.Draw(list));
        for (const auto field : {&Area::x, &Area::y, &Area::width, &Area::height}) {
            EXPECT_NEAR(inked.*field, wanted.*field, slack) << "the part at " << wanted.x << ", " << wanted.y;
        }
    }
}

TEST_F(RendererTest, TintsBlendsAndClipsInOrder) {
    const Sprite& sheet = NewSprite(list.size, R"(<rect width="200" height="200" fill="#FFF"/>)");
    list.draws.emplace_back(ClipDraw{{{0, 0}, {100, 200}}});
    list.AddSprite(sheet, {}, {1, 0, 0, 1});
    // Lies wholly to the right of the 200 pixel wide picture, so the white sheet that follows must
    // leave no trace.
    list.draws.emplace_back(ClipDraw{{{300, 0}, {400, 200}}});
    list.AddSprite(sheet, {}, {});
    // A clip replaces the one before it instead of narrowing it: the blue below reaches the right
    // half too, which the first clip had shut out.
    list.draws.emplace_back(ClipDraw{{{0, 100}, {200, 200}}});
    // Without a sprite the source area is filled with the tint alone. Half blue over red gives
    // {127, 0, 127}, and over black {0, 0, 127}.
    list.draws.emplace_back(PictureDraw{.source = {Vec2(0), list.size}, .tint = {0, 0, 1, 0.5F}});

    ExpectAllOver({0, 0, 100, 100}, kRed);
    ExpectAllOver({100, 0, 100, 100}, kBlack);
    ExpectAllOver({0, 100, 100, 100}, {127, 0, 127});
    ExpectAllOver({100, 100, 100, 100}, {0, 0, 127});
}

// Half transparent white on black shows both faults: a gap would be darker than 127, and an
// overlap would be about 191.
TEST_F(RendererTest, SlicesAndNeighboursMeetWithoutGapOrOverlap) {
    const Sprite& tile = NewSprite({30, 31}, R"(<rect width="30" height="31" fill="#FFF"/>)");
    const Color half{.a = 0.5F};
    const Affine place = Affine::Translation({10.3F, 10.25F}) * Affine::Scaling(Vec2(1.37F));
    // Maps x to 5x - 40, so the middle slice from 10 to 20 covers 10 to 60. The last slice, moved
    // by 40, takes over at 60 and ends at 70. On screen that joint falls at 10.3 + 60 * 1.37 =
    // 92.5, in the middle of a pixel.
    const Affine stretched = Affine::Translation({-40, 0}) * Affine::Scaling({5, 1});
    for (const float top : {0.0F, 31.0F}) {
        const Affine row = place * Affine::Translation({0, top});
        list.draws.emplace_back(PictureDraw{&tile, {{0, 0}, {10, 31}}, row, 1.37F, half});
        list.draws.emplace_back(PictureDraw{&tile, {{10, 0}, {20, 31}}, row * stretched, 1.37F, half});
        list.draws.emplace_back(
            PictureDraw{&tile, {{20, 0}, {30, 31}}, row * Affine::Translation({40, 0}), 1.37F, half});
    }
    // The two rows cover about 10.3 to 106.2 across and 10.25 to 95.2 down. The area stays inside
    // that, away from the partly covered rim.
    ExpectAllOver({11, 11, 94, 83}, {127, 127, 127});
}

// White shapes on the default background, which is white as well, must vanish. Any black blended
// in from the clear pixels around a shape would leave a darker ring.
TEST_F(RendererTest, EdgesHaveNoDarkFringe) {
    list.background = {};
    const Sprite& disc = NewSprite({40, 40}, R"(<circle cx="20" cy="20" r="15" fill="#FFF"/>)");
    list.draws.emplace_back(PictureDraw{&disc, disc.Bounds(), Affine::Scaling(Vec2(4.3F)), 0.5F});
    list.draws.emplace_back(GlyphDraw{U'鸡', Affine::Translation({20, 150}) * Affine::Scaling(Vec2(75))});
    ExpectAllOver({0, 0, 200, 200}, kWhite);
}

// The sheet is turned about its own centre, which lands in the middle of the screen. Its half side
// of 450 exceeds the 141 or so from there to a screen corner, so red must fill the picture at any
// angle.
TEST_F(RendererTest, ALargeTurnedPictureIsWhole) {
    const Sprite& sheet = NewSprite({900, 900}, R"(<rect width="900" height="900" fill="#F00"/>)");
    list.AddSprite(
        sheet, Affine::Translation({100, 100}) * Affine::Rotation(30) * Affine::Translation(Vec2(-450)), {});
    ExpectAllOver({0, 0, 200, 200}, kRed);
}

TEST_F(RendererTest, AGlyphSitsOnItsBaselineAndItsOutlineSurroundsIt) {
    // Puts the pen at (50, 140) with 100 pixels to the font size. An outline of 0.1 is then 10
    // pixels on each side, which moves the left and top edges by 10 and adds 20 to the width and
    // height.
    const Affine pen = Affine::Translation({50, 140}) * Affine::Scaling(Vec2(100));
    for (const char32_t character : {U'国', U'j'}) {
        list.draws = {GlyphDraw{character, pen}};
        const Area body = Inked(screen.Draw(list));
        list.draws = {GlyphDraw{character, pen, 0.1F}};
        const Area outline = Inked(screen.Draw(list));

        EXPECT_NEAR(body.y, 140 - 81, 3);
        EXPECT_NEAR(outline.x, body.x - 10, 1);
        EXPECT_NEAR(outline.y, body.y - 10, 1);
        EXPECT_NEAR(outline.width, body.width + 20, 2);
        EXPECT_NEAR(outline.height, body.height + 20, 2);
    }
}

TEST_F(RendererTest, RasterisesAFewSizesOnceAndBatchesWhatFollows) {
    const Sprite& disc = NewSprite({40, 40}, R"(<circle cx="20" cy="20" r="15" fill="#FFF"/>)");
    // Grows ten discs and ten glyphs from nothing to full size over 31 frames, the first with a
    // scale of zero. The counters add up over all draws of this screen, so equal figures after the
    // second run mean that nothing was rasterised again.
    const auto popIn = [&] {
        for (int frame = 0; frame <= 30; ++frame) {
            const Affine scale = Affine::Translation(Vec2(50)) * Affine::Scaling(Vec2(frame / 30.0));
            list.draws.clear();
            for (int copy = 0; copy < 10; ++copy) {
                list.AddSprite(disc, scale, {});
                list.draws.emplace_back(GlyphDraw{U'鸡', scale * Affine::Scaling(Vec2(32))});
            }
            screen.Draw(list);
        }
        return screen.Counters();
    };
    const RenderCounters first = popIn();
    EXPECT_THAT(first.spritesRasterised, testing::AllOf(testing::Gt(1), testing::Le(7)));
    EXPECT_THAT(first.glyphsRasterised, testing::AllOf(testing::Gt(1), testing::Le(7)));

    const RenderCounters second = popIn();
    EXPECT_EQ(second.spritesRasterised, first.spritesRasterised);
    EXPECT_EQ(second.glyphsRasterised, first.glyphsRasterised);

    // The list still holds the last, full size frame. Its twenty draws alternate between sprite
    // and glyph, yet must share a single batch.
    screen.Draw(list);
    EXPECT_EQ(screen.Counters().batches - second.batches, 2) << "the background, and all the rest";
}

// Covers a sprite without shapes, a transform that is not a number, and outlined characters that
// have no ink. The background must come through untouched.
TEST_F(RendererTest, SurvivesWhatCannotBeSeen) {
    const Sprite& empty = NewSprite({40, 40}, "");
    list.AddSprite(empty, {}, {});
    list.draws.emplace_back(PictureDraw{.source = empty.Bounds(), .transform = Affine::Scaling(Vec2(NAN))});
    for (const char32_t character : {U' ', U'\u200B'}) {
        list.draws.emplace_back(
            GlyphDraw{character, Affine::Translation(Vec2(50)) * Affine::Scaling(Vec2(30)), 0.1F});
    }
    ExpectAllOver({0, 0, 200, 200}, kBlack);
}

TEST(FontTest, MeasuresInFractionsOfItsSizeAndNamesAFileThatIsMissing) {
    const Font font;
    // Advances are fractions of the font size, so a full width character measures exactly 1.
    EXPECT_FLOAT_EQ(font.Advance(U'鸡'), 1);
    EXPECT_LT(font.Advance(U'i'), font.Advance(U'W') / 2);
    EXPECT_THAT([] { Font("nowhere.ttc"); },
                testing::ThrowsMessage<StartupError>(testing::HasSubstr("nowhere.ttc")));
}

}  // namespace
}  // namespace platform
