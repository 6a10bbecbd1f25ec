/*
 * Tests small scene behaviours: a collector that maps keys to parts and assets, a singleton that
 * creates its own scene object, a rotating object and a line drawer. Templates are written as JSON
 * into the fixture's files and loaded by name, then instantiated or read directly. Time and
 * destruction take effect while frames run, so those tests advance the engine before checking.
 */
#include "core/scene/gizmos_debug.h"
#include "core/scene/reference_collector.h"
#include "core/scene/rotate.h"
#include "core/scene/singleton_behaviour.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/base/errors.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using CoreBehavioursTest = support::CoreTest;

// Gives the root of the loaded template itself, not of an instance made from it.
engine::SceneObject& Stored(std::string_view path) {
    return engine::GetAssets().Require<engine::Template>(path)->Root();
}

TEST_F(CoreBehavioursTest, CollectorOfAnInstanceFindsThatInstancesParts) {
    files.Write("words.txt", "cluck");
    // A bare string is both the key and the name of a part, found here although `Fan` lies two
    // levels down. An entry with `object` gives a path instead, and one with `text` names a text
    // asset. `Box` is listed twice on purpose.
    files.Write("view.json", R"({
        "ReferenceCollector": {"data": ["Fan", {"key": "Box", "object": "panel"}, {"key": "Box", "object": "panel/Fan"},
                                        {"key": "Words", "text": "words"}]},
        "children": [{"name": "panel", "children": [{"name": "Fan", "Rotate": {}}]}]})");
    const engine::ObjectHandle view = engine::GetScene().Instantiate(Stored("view"));
    const auto collector = view->Get<ReferenceCollector>();

    // The first entry for a repeated key wins. The result must be the instance's own `panel`, not
    // the one in the template.
    EXPECT_EQ(collector->Get("Box"), view->Find("panel"));
    EXPECT_EQ(collector->Find<Rotate>("Fan"), view->Find<Rotate>("panel/Fan"));
    EXPECT_EQ(SceneObjectHelper::Get<engine::TextAsset>(Stored("view"), "Words")->Text(), "cluck");
    // A key that holds another kind of thing gives an empty result, not an error; the untyped
    // `Get` below looks for a scene object and does the same.
    EXPECT_FALSE(collector->Get<engine::Sprite>("Words"));
    EXPECT_FALSE(collector->Get("Words"));
    // Looking up an unknown key does not throw by itself here. The empty handle throws when `Name`
    // is called through it, and its message still tells the key.
    EXPECT_THAT([&] { SceneObjectHelper::Get(*view, "Absent")->Name(); },
                ThrowsMessage<engine::MissingError>(HasSubstr("Absent")));
    // `panel` has no collector of its own, and that is an error at once, with both the object's
    // name and the key in the text.
    EXPECT_THAT([&] { SceneObjectHelper::Get(*view->Find("panel"), "Fan"); },
                ThrowsMessage<std::runtime_error>(StrEq("获取panel的ReferenceCollector key失败, key: Fan")));
}

TEST_F(CoreBehavioursTest, TemplateThatNamesAMissingPartIsMalformed) {
    files.Write("view.json", R"({"ReferenceCollector": {"data": ["Lost"]}})");
    // The bad name is found while the template loads, before anything is instantiated.
    EXPECT_THAT([] { Stored("view"); }, ThrowsMessage<engine::DataError>(HasSubstr("Lost")));
}

struct Jukebox : SingletonBehaviour<Jukebox> {
    static std::vector<std::string>& Steps() { return engine::PerRun<std::vector<std::string>>(); }

    void Init() override { Steps().emplace_back("init"); }
    void UnInit() override { Steps().emplace_back("uninit"); }
};

TEST_F(CoreBehavioursTest, SingletonIsMadeAgainAfterItsObjectIsDestroyed) {
    // The first call makes the object, named after the class; the next one returns the same
    // instance.
    const auto first = Jukebox::Inst();
    EXPECT_EQ(Jukebox::Inst(), first);
    engine::GetScene().Find("/Jukebox")->Destroy();
    // Lets the destruction be carried out, after which the old handle is empty and `Inst` builds a
    // new instance.
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Jukebox::Inst());
    EXPECT_THAT(Jukebox::Steps(), ElementsAre("init", "uninit", "init"));
}

TEST_F(CoreBehavioursTest, RotateTurnsOnFromWhereItStands) {
    const engine::ObjectHandle fan = engine::GetScene().Create("fan");
    fan->SetRotation(engine::FromEulerAngles({0, 20, 0}));
    fan->Add<Rotate>();
    RunSeconds(0.5);
    // Half a second adds 50 degrees to the starting 20, so the turn is relative to the rotation
    // already set.
    EXPECT_NEAR(engine::ToEulerAngles(fan->Rotation()).y, 70, 0.01);
}

TEST_F(CoreBehavioursTest, GizmosJoinConsecutivePoints) {
    engine::GetScene().Create("gizmos")->Add<GizmosDebug>()->Path = {{1, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    std::vector<float> lengths;
    GizmosDebug::Instance()->DrawGizmos(
        [&](engine::Vec3 from, engine::Vec3 to) { lengths.push_back(to.x - from.x); });
    // Three points make two segments, from 1 to 2 and from 2 to 4; the last point is not joined
    // back to the first.
    EXPECT_THAT(lengths, ElementsAre(1, 2));
}

}  // namespace
}  // namespace OrvModel
