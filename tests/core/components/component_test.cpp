/*
 * These tests attach components to entities, dispose them and take them back from the pool, and
 * check which references still hold at each step. The fixture registers one awake system, which
 * notes on the hen what the tree looked like while it was being added. A Ref empties when the life
 * it points at is over, while a shared_ptr keeps the object at hand for a look after disposal.
 * What is destroyed is looked at again after RunFrames, because some effects of Dispose show only
 * once the frame has ended.
 */
#include "core/components/component.h"

#include "core/components/object_pool.h"
#include "core/errors.h"
#include "engine/scene/layers.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

struct Hen : Entity {
    void OnDispose() override {
        Entity::OnDispose();
        // The hook is taken out before it runs, so a hook that disposes its own hen cannot start
        // itself again, and a hen reused from the pool does not carry an old one.
        if (const auto action = std::exchange(onDispose, nullptr)) {
            action();
        }
    }

    std::function<void()> onDispose;
    // True at the start, so that the false expected later can come only from the awake system
    // having run.
    bool wasListedWhenAwake = true;
    Ref<Component> parentWhenAwake;
};

struct GoldenHen : Hen {};
struct Ghost : Component, HideInHierarchy {};
// Carries the marker only through its base, to show that hiding is inherited.
struct GhostChild : Ghost {};
struct Saved : Component, ISerializeToEntity {};

class ComponentTest : public support::CoreTest {
protected:
    void Register(CodeModule& module) override {
        module.AddAwake<Hen>("HenAwakeSystem", [](Hen& self) {
            self.parentWhenAwake = self.Parent();
            // A hen made without a parent awakes too, so the parent is tested before its list is
            // asked.
            self.wasListedWhenAwake =
                self.GetParent<Entity>() && self.GetParent<Entity>()->GetComponent<Hen>();
        });
    }

    static std::shared_ptr<Hen> PooledHen() { return ComponentFactory::Create<Hen>(FromPool::Yes); }
};

TEST_F(ComponentTest, ChildrenAreFiledUnderTheirExactClass) {
    Scene& scene = Game::Scene();
    scene.AddComponent(ComponentType::Of<GoldenHen>());
    // A GoldenHen is a Hen in C++, but the lookup goes by exact class and finds nothing. Using the
    // empty result throws an error that can be caught.
    EXPECT_FALSE(scene.GetComponent<Hen>());
    EXPECT_THROW(scene.GetComponent<Hen>()->Dispose(), NullReferenceError);

    const Ref<Hen> hen = scene.AddComponent<Hen>();
    EXPECT_EQ(scene.GetComponent<Hen>(), hen);
    EXPECT_EQ(hen->parentWhenAwake.Get(), &scene);
    // Awake runs between two steps: the parent is already set, but the parent's list does not hold
    // the hen yet.
    EXPECT_FALSE(hen->wasListedWhenAwake);
    // The parent exists but is a Scene, so asking for it as a Hen gives nothing.
    EXPECT_FALSE(hen->GetParent<Hen>());
    EXPECT_THAT([&] { scene.AddComponent<TimerComponent>(); },
                ThrowsMessage<std::exception>(StrEq(fmt::format(
                    "AddComponent, component already exist, id: {}, component: TimerComponent", scene.Id))));
    // GoldenHen, Hen and the TimerComponent that was there from the start; the refused second
    // timer left no trace.
    EXPECT_EQ(scene.GetComponents().size(), 3U);

    scene.RemoveComponent<Hen>();
    // Removing a class that is no longer there does nothing.
    scene.RemoveComponent<Hen>();
    EXPECT_FALSE(hen);
    EXPECT_EQ(scene.GetComponents().size(), 2U);
}

TEST_F(ComponentTest, HiddenObjectsMirrorTheTree) {
    const Ref<Hen> hen = Game::Scene().AddComponent<Hen>();
    const engine::ObjectHandle object = hen->SceneObject();
    EXPECT_EQ(object, engine::GetScene().Find("/Global/Scene/Hen"));
    EXPECT_EQ(engine::LayerName(object->Layer()), "Hidden");
    EXPECT_EQ(object->Get<ComponentView>()->Component, hen);
    EXPECT_FALSE(hen->AddComponent<GhostChild>()->SceneObject());

    // A component without a parent keeps its object, which moves under the global root.
    hen->SetParent(nullptr);
    EXPECT_EQ(object->Parent(), Component::Global());
    hen->Dispose();
    RunFrames();
    EXPECT_FALSE(object);
}

TEST_F(ComponentTest, EntityDisposesItselfThenEveryChildEvenIfOneThrows) {
    const auto coop = ComponentFactory::Create<Entity>(FromPool::No);
    const Ref<Hen> first = coop->AddComponent<Hen>();
    const Ref<Hen> second = coop->AddComponent<GoldenHen>();
    first->onDispose = [&] {
        // The entity counts as disposed before its children go, so the RemoveComponent call below
        // finds it disposed and leaves the second child alone.
        EXPECT_TRUE(first->Parent()->IsDisposed());
        first->GetParent<Entity>()->RemoveComponent<GoldenHen>();
        EXPECT_TRUE(second);
        throw std::runtime_error("cluck");
    };

    coop->Dispose();
    // The first child's exception ends in the log, and the loop still reaches the second child.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cluck")));
    EXPECT_FALSE(second);
    EXPECT_THAT(coop->GetComponents(), IsEmpty());
    EXPECT_NE(coop->Id, 0);
}

TEST_F(ComponentTest, DisposedComponentLastsOutTheFrameAndThenThrows) {
    const Ref<Hen> hen = ComponentFactory::Create<Hen>(FromPool::No);
    const std::int64_t id = hen->InstanceId();
    EXPECT_EQ(Game::EventSystem().Get(id), hen);
    hen->Dispose();
    // The lookup by id forgets the component at once, while the Ref can still be read until the
    // frame is over.
    EXPECT_FALSE(Game::EventSystem().Get(id));
    EXPECT_TRUE(hen->IsDisposed());
    RunFrames();
    EXPECT_THROW(hen->IsDisposed(), NullReferenceError);
}

TEST_F(ComponentTest, PoolHandsComponentsBackOldestFirstUnderNewIds) {
    const auto a = PooledHen();
    const auto b = PooledHen();
    const Ref<Hen> firstLife = b;
    const engine::ObjectHandle childObject = b->AddComponent<Saved>()->SceneObject();
    b->Dispose();
    // The second call must do nothing. Otherwise b would lie in the pool twice and could be handed
    // to two owners.
    b->Dispose();
    a->Dispose();
    RunFrames();
    EXPECT_EQ(engine::GetScene().Find("/Global/ObjectPool/Hens")->ChildCount(), 2);
    EXPECT_EQ(childObject->Parent()->Name(), "Saveds");

    // b was disposed before a, so it comes out first.
    EXPECT_EQ(PooledHen(), b);
    // The old id is read from the Ref itself, with a dot, so this works although that life is
    // over.
    EXPECT_GT(b->InstanceId(), firstLife.InstanceId());
    EXPECT_EQ(b->Id, b->InstanceId());
    EXPECT_FALSE(firstLife);
    EXPECT_THROW(firstLife->Dispose(), NullReferenceError);
    EXPECT_EQ(ComponentFactory::CreateWithId<Hen>(42, FromPool::Yes), a);
    EXPECT_EQ(a->ToString(), R"({"_t":"Hen","_id":42})");
    // Both hens are in use again, so the pool is empty and a new one is made.
    EXPECT_NE(PooledHen(), b);

    a->Dispose();
    Game::ObjectPool().Clear();
    // The variable a still holds the old hen, so a new one cannot have the same address by chance.
    EXPECT_NE(PooledHen(), a);
}

TEST_F(ComponentTest, ComponentIsNotInThePoolUntilItsCleanUpIsOver) {
    const auto hen = PooledHen();
    hen->onDispose = [&] {
        // A nested Dispose returns without effect, and the hen is not yet in the pool while its
        // hook runs.
        hen->Dispose();
        EXPECT_NE(PooledHen(), hen);
        throw std::runtime_error("cluck");
    };
    EXPECT_THROW(hen->Dispose(), std::runtime_error);
    // The exception reached the caller, yet the hen was still handed to the pool.
    EXPECT_EQ(PooledHen(), hen);
}

TEST_F(ComponentTest, EndInitKeepsOnlyTheSerialisedChildren) {
    const auto entity = ComponentFactory::Create<Entity>(FromPool::No);
    const auto saved = ComponentFactory::Create<Saved>(FromPool::No);
    entity->AddComponent(saved);
    entity->AddComponent<Hen>();
    // Clears the parent but leaves the child in the entity's list; EndInit sets the parent again.
    saved->SetParent(nullptr);

    entity->EndInit();
    EXPECT_THAT(entity->GetComponents(), ElementsAre(Ref<Component>(saved)));
    EXPECT_EQ(saved->Entity().Get(), entity.get());
}

TEST_F(ComponentTest, CloseDisposesTheTreeAndLeavesFreshRoots) {
    const Ref<TimerComponent> timer = TimerComponent::Instance();
    Game::Close();
    EXPECT_FALSE(timer);
    EXPECT_EQ(Game::Scene().Name, "ClientM");
    EXPECT_THAT(Game::Scene().GetComponents(), IsEmpty());
    // Close also forgets the registered systems, so code has to be registered again before
    // components can awake.
    EXPECT_THAT(Game::EventSystem().GetTypes<ObjectSystemAttribute>(), IsEmpty());
}

}  // namespace
}  // namespace OrvModel
