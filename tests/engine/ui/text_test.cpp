/*
 * Checks line breaking, alignment and shrinking on the layout function alone, then the text widget
 * that paints with it. The first tests need no engine, just a string, a format and a room.
 * Expected numbers follow from full-width characters being as wide as the font size, and from y
 * pointing up in a layout but down in a picture.
 */
#include "engine/ui/text.h"

#include "engine/draw/font_metrics.h"
#include "widget_fixture.h"

namespace engine {
namespace {

/// The characters, with "|" where a new line begins.
std::u32string LinesOf(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t index = 0; index < layout.glyphs.size(); ++index) {
        // A new line shows as a change of pen height. Spaces and line breaks have no glyph and so
        // do not appear.
        if (index > 0 && layout.glyphs[index].pen.y != layout.glyphs[index - 1].pen.y) {
            lines += U'|';
        }
        lines += layout.glyphs[index].character;
    }
    return lines;
}

TEST(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
    // Room for four Chinese characters or seven letters.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"一二三四五六", U"一二三四|五六"},    {"一二三四。五", U"一二三|四。五"},
        {"一二三（四）", U"一二三|（四）"},    {"一二三12345", U"一二三|12345"},
        {"hot hen wings", U"hothen|wings"},    {"deep-fried", U"deep-|fried"},
        {"abcdefghij", U"abcdefg|hij"},        {"一\r\nb", U"一|b"},
        {"a\xE4\xB8z\xFF", U"a\uFFFDz\uFFFD"}, {"", U""},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(LinesOf(LayOutText(text, {.size = 10}, {40, 0}, FontMetrics())), lines) << text;
    }
    EXPECT_EQ(LinesOf(LayOutText("一二三四五", {.size = 10, .wraps = false}, {40, 0}, FontMetrics())),
              U"一二三四五");
}

TEST(TextLayoutTest, AlignsLinesOfTwoSizes) {
    const TextFormat format{.size = 20, .secondScale = 0.5F, .lineSpacing = 1.5F, .align = {1, 1}};
    const TextLayout layout = LayOutText("一二\n三 ", format, {100, 100}, FontMetrics());
    ASSERT_EQ(layout.glyphs.size(), 3);
    EXPECT_EQ(layout.extent, Vec2(40, 40));
    // The first line is 2 * 20 wide and starts at 100 - 40 = 60. The next line begins 20 * 1.5 =
    // 30 lower, at 70, and its trailing space does not push the character away from the right
    // edge.
    EXPECT_EQ(layout.glyphs[0].pen, Vec2(60, 100 - 20 * FontMetrics::kAscent));
    EXPECT_EQ(layout.glyphs[2].pen, Vec2(90, 70 - 10 * FontMetrics::kAscent));
    EXPECT_EQ(layout.glyphs[2].size, 10);
}

TEST(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
    const auto set = [](std::string_view text, Vec2 room) {
        return LayOutText(text, {.size = 30, .minSize = 12}, room, FontMetrics());
    };
    EXPECT_EQ(set("一二", {100, 30}).size, 30);
    // Five characters fit a width of 100 at 20. Two lines at a larger size would exceed the height
    // of 30.
    EXPECT_EQ(set("一二三四五", {100, 30}).size, 20);
    EXPECT_EQ(set("1234567890", {100, 500}).size, 17) << "rather than cut a word";

    const TextLayout crowded = set("一二三四五", {20, 20});
    EXPECT_EQ(crowded.size, 12);
    EXPECT_FALSE(crowded.fits);
}

using TextTest = WidgetFixture;

TEST_F(TextTest, PaintsOutlinesFirstAndFollowsEveryChange) {
    const Handle<Text> text =
        Show(R"({"name": "t", "rect": {"size": 100}, "Text": {"text": "一二", "size": 40, "outline": 4}})")
            ->Find<Text>("t");
    text->color.a = 0.5F;
    const std::vector<GlyphDraw> glyphs = Painted<GlyphDraw>();
    ASSERT_EQ(glyphs.size(), 4);
    // The outline is given relative to the font size: 4 / 40.
    EXPECT_FLOAT_EQ(glyphs[1].outline, 0.1F);
    EXPECT_EQ(glyphs[1].color, (Color{0, 0, 0, 0.25F}));
    EXPECT_EQ(glyphs[2].outline, 0);
    EXPECT_EQ(glyphs[2].transform.y, Vec2(0, 40));
    // A line of 40 centred on the picture's middle, 640, has its top at 620; the ascent leads down
    // to the baseline.
    EXPECT_NEAR(glyphs[2].transform.origin.y, 620 + 40 * FontMetrics::kAscent, 0.01);

    text->text = "一二三";
    // The layout follows the public fields without being told: at 40 two characters fit into 100,
    // at 30 all three.
    EXPECT_EQ(LinesOf(text->Layout()), U"一二|三");
    text->format.size = 30;
    EXPECT_EQ(LinesOf(text->Layout()), U"一二三");
    text->Owner().GetRect()->size.x = 30;
    EXPECT_EQ(LinesOf(text->Layout()), U"一|二|三");
}

}  // namespace
}  // namespace engine
