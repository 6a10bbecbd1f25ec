/*
 * Checks how views are made from JSON templates, found again, hidden and removed, and how pointer
 * events reach a listener on a scene object. The fixture writes one template and an empty scene,
 * registers the sample view's methods, and then puts a UI camera and the view container into the
 * running scene. Tests reach a view either by its type, through FindView, GetView and ShowView, or
 * by its name, through the container, and expect both ways to lead to the same objects. Effects
 * that need time are looked at after stepping frames.
 */
#include "ui/framework/views.h"

#include "engine/device/pointer.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "support/core_test.h"
#include "ui/framework/layer_names.h"
#include "ui/framework/pointer_event_listener.h"
#include "ui/registration.h"

namespace OrvModel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

// Its view name matches the template Sample.json that the fixture writes, and `panel` is the key
// listed in that template's ReferenceCollector.
struct SampleView : UIBaseComponent {
    static constexpr std::string_view kViewName = "Sample";

    void Awake() { panel = Part("panel"); }
    void Update() { ++updates; }

    engine::ObjectHandle panel;
    int updates = 0;
};

// SetUp writes no template of this name, so making this view has to fail.
struct ViewWithoutTemplate : UIBaseComponent {
    static constexpr std::string_view kViewName = "Absent";
};

class ViewsTest : public support::CoreTest {
protected:
    void Register(CodeModule& module) override {
        RegisterUi(module);
        module.AddAwake<SampleView>("SampleAwake", &SampleView::Awake);
        module.AddUpdate<SampleView>("SampleUpdate", &SampleView::Update);
    }

    // The files are written before the base SetUp runs, and the scene objects are made after it.
    // The template is inactive, which is why a view that was only fetched, not shown, starts
    // hidden.
    void SetUp() override {
        files.Write("Scenes/Other.json", "{}");
        files.Write("Bundles/UI/Sample.json", R"({
            "active": false, "Canvas": {}, "ReferenceCollector": {"data": [{"key": "panel"}]},
            "children": [{"name": "panel", "rect": {"size": [200, 200]}, "Image": {}}]})");
        CoreTest::SetUp();
        const engine::ObjectHandle cameraObject = engine::GetScene().Create("UICamera");
        cameraObject->SetParent(*Component::Global());
        camera = cameraObject->Add<engine::Camera>();
        views = Game::Scene().AddComponent<UIComponent>();
    }

    engine::Handle<engine::Camera> camera;
    Ref<UIComponent> views;
};

TEST_F(ViewsTest, ViewIsMadeOnFirstNeedAndThenKeptEvenAcrossSceneLoads) {
    EXPECT_FALSE(FindView<SampleView>());
    EXPECT_FALSE(views->Get("Sample"));

    const Ref<SampleView> view = GetView<SampleView>();
    EXPECT_FALSE(view->Root()->IsActive());
    EXPECT_EQ(view->Root()->Get<engine::Canvas>()->camera, camera);
    EXPECT_EQ(LayerNames::GetLayerStr(view->Root()->Layer()), "UI");
    // The UI layer is given to the root alone and does not spread to its children.
    EXPECT_NE(view->panel->Layer(), view->Root()->Layer());
    EXPECT_EQ(view->Root()->Get<ComponentView>()->Component, views->Get("Sample"));
    EXPECT_EQ(views->Get("Sample")->Parent(), views);

    engine::GetSceneLoader().LoadAsync("Other");
    RunFrames(5);
    // ShowView has not been called yet, so these five updates were counted while the root was
    // inactive and a scene load was under way.
    EXPECT_EQ(view->updates, 5);
    EXPECT_EQ(ShowView<SampleView>(), view);
    EXPECT_TRUE(view->panel->IsActiveInScene());
}

TEST_F(ViewsTest, FailuresAreLoggedAndNameWhatIsWrong) {
    const Ref<UI> first = UIGameFactory::Create("Sample");
    // A second view of the same name is refused with one logged error and an empty result, and the
    // first stays registered.
    EXPECT_FALSE(UIGameFactory::Create("Sample"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Sample")));
    EXPECT_EQ(views->Get("Sample"), first);

    EXPECT_ANY_THROW(GetView<ViewWithoutTemplate>());
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Bundles/UI/Absent")));
    // The failed attempt leaves no half-made entry behind under that name.
    EXPECT_FALSE(views->Get("Absent"));

    // Looking up an unknown part does not throw by itself. The error comes when the result is
    // used, and its message still carries the name that was asked for.
    const engine::ObjectHandle missing = first->AddComponent<SampleView>()->Part("nowhere");
    EXPECT_THAT([&] { missing->SetActive(true); }, ThrowsMessage<std::exception>(HasSubstr("nowhere")));
}

// The one-time action runs first and already finds the root inactive. Hiding a view that is hidden
// still runs the lasting action, hence two "always" for two calls.
TEST_F(ViewsTest, HideRunsTheOneTimeActionOnceAndTheOtherEveryTime) {
    const Ref<SampleView> view = ShowView<SampleView>();
    std::vector<std::string> calls;
    view->OnCloseOneTime = [&] { calls.emplace_back(view->Root()->IsActive() ? "too early" : "once"); };
    view->OnClose = [&] { calls.emplace_back("always"); };

    view->Hide();
    view->Hide();
    EXPECT_THAT(calls, ElementsAre("once", "always", "always"));
}

TEST_F(ViewsTest, RemovingAViewEndsItsComponentItsChildViewsAndItsObjects) {
    const Ref<SampleView> view = GetView<SampleView>();
    const engine::ObjectHandle root = view->Root();
    const Ref<UI> ui = views->Get("Sample");
    // The child wrapper is made on the first request for an object of the view, and the same one
    // is returned after that; a name without an object gives an empty result.
    const Ref<UI> child = ui->Get("panel");
    EXPECT_EQ(child->SceneObject, view->panel);
    EXPECT_EQ(ui->Get("panel"), child);
    EXPECT_FALSE(ui->Get("nowhere"));

    views->Remove("Sample");
    // Removing a name that is already gone does nothing. The handles are checked a frame later,
    // and the view can then be made afresh.
    views->Remove("Sample");
    RunFrames();
    EXPECT_FALSE(view);
    EXPECT_FALSE(child);
    EXPECT_FALSE(root);
    EXPECT_TRUE(GetView<SampleView>());
}

TEST_F(ViewsTest, PointerListenerReportsATapUntilItIsRemoved) {
    engine::SceneObject& panel = *ShowView<SampleView>()->panel;
    const auto listener = PointerEventListener::Get(panel);
    EXPECT_EQ(PointerEventListener::Get(panel), listener);

    std::vector<std::string> calls;
    const auto record = [&](const std::string& event) {
        return [&calls, event](const engine::SceneObject& object) { calls.push_back(event + object.Name()); };
    };
    listener->onDown = record("down ");
    listener->onUp = record("up ");
    listener->onClick = record("click ");
    listener->onDrag = record("drag ");
    // Press and release are queued in separate frames at the centre of the screen. The pointer
    // does not move between them, so no drag is recorded.
    const auto tap = [this] {
        engine::GetPointer().QueuePress(engine::ScreenSize() / 2.0F);
        RunFrames();
        engine::GetPointer().QueueRelease(engine::ScreenSize() / 2.0F);
        RunFrames();
    };

    tap();
    EXPECT_THAT(calls, ElementsAre("down panel", "up panel", "click panel"));

    PointerEventListener::Remove(panel);
    RunFrames();
    tap();
    // Still the three calls of the first tap: the second one reached no listener.
    EXPECT_THAT(calls, SizeIs(3));
}

}  // namespace
}  // namespace OrvModel
