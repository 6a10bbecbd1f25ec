/*
 * Checks how JSON templates are merged, laid out and refused. Each case writes small files into
 * the test's folder, loads them through GetAssets and then looks either at the objects
 * instantiated from the root node or at the message of the DataError. A file that exists but
 * cannot be read is an error; a path that leads to no asset of the wanted type gives null.
 */
#include "engine/assets/template.h"

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using TemplateTest = support::EngineTest;

TEST_F(TemplateTest, ANodeIsItsBaseUnderItsStylesUnderItsOwnKeys) {
    files.Write("Styles/sizes.json", R"({"wide": {"Collider": {"size": [9, 9]}, "layer": 2}})");
    files.Write("Box.json", R"({"layer": 1, "Collider": {"offset": [1, 2]}, "Camera": {},
        "children": [{"name": "lid", "position": [0, 5]}]})");
    files.Write("Crate.json", R"({"base": "Box", "style": "wide", "layer": 3, "Camera": null,
        "children": [{"name": "nail"}, {"name": "nail"}, {"name": "lid", "active": false}]})");

    // The layer goes from 1 in the base to 2 in the style to 3 in the node. Colliders merge key by
    // key, so the size comes from the style and the offset from the base, and null removes the
    // inherited camera. Children merge by name: the lid keeps its place and position from the base
    // and turns inactive, while the two nails, both new, stay two.
    const ObjectHandle crate = GetScene().Instantiate(GetAssets().Require<Template>("Crate")->Root());
    EXPECT_EQ(crate->Name(), "Crate");
    EXPECT_EQ(crate->Layer(), 3);
    EXPECT_EQ(crate->Get<Collider>()->size, Vec2(9, 9));
    EXPECT_EQ(crate->Get<Collider>()->offset, Vec2(1, 2));
    EXPECT_FALSE(crate->Get<Camera>());
    ASSERT_EQ(crate->ChildCount(), 3);
    EXPECT_FALSE(crate->Child(0)->IsActive());
    EXPECT_EQ(crate->Child(0)->LocalPosition(), Vec3(0, 5, 0));
}

TEST_F(TemplateTest, RectanglesFollowTheirParentAtOnce) {
    files.Write("Panel.json", R"({"rect": {"size": [400, 200]}, "children": [
        {"name": "body", "rect": {"anchor": "fill", "margins": [10, 20, 30, 40]}},
        {"name": "close", "rect": {"anchor": "top-right", "at": [-5, -5], "size": 50}}]})");
    const ObjectHandle panel = GetScene().Instantiate(GetAssets().Require<Template>("Panel")->Root());
    const auto boxOf = [&](const char* name) {
        return panel->Find(name)->ToWorldPlane().Bounds(panel->Find(name)->LocalBox());
    };

    // The panel is centred, so it spans -200 to 200 by -100 to 100. The margins are left, top,
    // right and bottom: -200 + 10, 100 - 20, 200 - 30 and -100 + 40.
    EXPECT_EQ(boxOf("body"), (Box{{-190, -60}, {170, 80}}));
    // Changes the field directly with no call for a new layout. The right edge moves to 300, so
    // the corner of `close` lands at 295, 95 and its box starts 50 before that.
    panel->GetRect()->size.x = 600;
    EXPECT_EQ(boxOf("close"), (Box{{245, 45}, {295, 95}}));
    // An anchored object can still be moved by hand. Its origin is its top right corner, so at 0
    // the box lies wholly to the left and below.
    panel->Find("close")->SetLocalPosition(Vec3(0));
    EXPECT_EQ(boxOf("close"), (Box{{-50, -50}, {0, 0}}));
}

TEST_F(TemplateTest, AFaultNamesTheFileAndTheNode) {
    // Needed by the case whose base is Loop. The message must still name Bad.json and the node
    // knot, where the loading began.
    files.Write("Loop.json", R"({"base": "Loop"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"("colour": 1)", "'colour' is not known"},
        {R"("Gizmo": {})", "'Gizmo' is not known"},
        {R"("Collider": {"sise": 1})", "'sise' is not known"},
        {R"("scale": "big")", "'scale' must hold numbers"},
        {R"("rect": {"anchor": "north"})", "cannot be 'north'"},
        {R"("Sprite": {"sprite": "Nowhere"})", "'Nowhere', which does not exist"},
        {R"("Sprite": {"color": "#12345G"})", "must be a colour"},
        {R"("style": "plaid")", "no style 'plaid'"},
        {R"("base": "Loop")", "includes itself"},
        {R"("children": [7])", "must be an object"},
    };
    for (const auto& [keys, complaint] : cases) {
        // The same name is used in every round, so a failed load must not be remembered for the
        // next one.
        files.Write("Bad.json", std::string(R"({"children": [{"name": "knot", )") + keys + "}]}");
        EXPECT_THAT(
            [] { GetAssets().Load("Bad"); },
            ThrowsMessage<DataError>(AllOf(HasSubstr("Bad.json"), HasSubstr("knot"), HasSubstr(complaint))));
    }
}

TEST_F(TemplateTest, DamagedFilesAreErrorsAndAbsentOnesNull) {
    const std::pair<std::string, const char*> cases[] = {
        {"cut.json", R"({"name": )"}, {"open.svg", R"(<svg width="9" height="9"><g></svg>)"},
        {"sizeless.svg", "<svg/>"},   {"orphan.rig", R"({"bones": [{"name": "head", "parent": "neck"}]})"},
        {"noise.ogg", "OggS"},
    };
    for (const auto& [file, content] : cases) {
        files.Write(file, content);
        // Load takes the path without its ending, but the message has to name the file with it.
        const std::string path = file.substr(0, file.find('.'));
        EXPECT_THAT([&] { GetAssets().Load(path); }, ThrowsMessage<DataError>(HasSubstr(file)));
    }

    files.Write("inner/note.txt", "hello");
    EXPECT_EQ(GetAssets().Require<TextAsset>("inner/note")->Text(), "hello");
    // The text file exists, but not as a Template.
    EXPECT_EQ(GetAssets().Load<Template>("inner/note"), nullptr);
    // The path leaves the asset folder and comes back to a file that was just loaded; it is null
    // all the same.
    EXPECT_EQ(GetAssets().Load("../" + files.Path().filename().string() + "/inner/note"), nullptr);
}

}  // namespace
}  // namespace engine
