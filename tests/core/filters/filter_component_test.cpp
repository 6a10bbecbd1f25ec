/*
 * Filters keep lists of the entities that own every component type they name, and these tests
 * check when an entity enters and leaves such a list. The fixture makes a Coop with a
 * FilterComponent and hangs members under it, whose component changes then update the lists
 * without further calls. Add and Remove do the same by hand for any entity.
 */
#include "core/filters/filter_component.h"

#include "core/filters/filter.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Legs final : public Component {};
class Wings final : public Component {};
class Beak final : public Component {};

/// The entity that keeps the filters.
class Coop final : public Entity {};

struct Flyers : AFilter<Legs, Wings> {};
struct Walkers : AFilter<Legs> {};
struct Elsewhere : AFilter<Beak> {};
/// Marked as a filter by mistake.
struct Mistaken {};

class FilterTest : public support::CoreTest {
protected:
    void Register(CodeModule& module) override {
        // The text matches the class name of the entity that holds the FilterComponent; one filter
        // is filed under another name.
        module.Add<Flyers>(FilterAttribute("Coop"));
        module.Add<Walkers>(FilterAttribute("Coop"));
        module.Add<Elsewhere>(FilterAttribute("Barn"));
        module.Add<Mistaken>(FilterAttribute("Coop"));
    }

    void SetUp() override {
        CoreTest::SetUp();
        coop = ComponentFactory::Create<Coop>(FromPool::No);
        filters = coop->AddComponent<FilterComponent>();
        // The wrongly marked type is reported and left out while the others work. Taking the error
        // here leaves the log empty for the test itself.
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(testing::HasSubstr("filterSystem: Mistaken 需要继承 IFilterSystem")));
    }

    Ref<FilterEntity> NewMember() const {
        auto member = ComponentFactory::Create<FilterEntity>(FromPool::No);
        // The parent is set before any component is added, since it is through the parent that the
        // filters learn of later changes.
        member->SetParent(filters);
        members.push_back(member);
        return member;
    }

    std::vector<Ref<Entity>> Listed(std::type_index filter) const {
        const auto listed = filters->GetByFilter(filter);
        // An unknown filter and a known one without entities both come back as an empty list.
        return listed ? *listed : std::vector<Ref<Entity>>();
    }

    std::shared_ptr<Coop> coop;
    Ref<FilterComponent> filters;
    mutable std::vector<std::shared_ptr<FilterEntity>> members;
};

TEST_F(FilterTest, EntityIsListedOnceWhenItHasEveryType) {
    const auto hen = NewMember();
    hen->AddComponent<Wings>();
    // Wings alone are not enough for Flyers; the Legs added next complete the set and satisfy
    // Walkers as well.
    EXPECT_THAT(Listed(typeid(Flyers)), IsEmpty());
    hen->AddComponent<Legs>();
    EXPECT_THAT(Listed(typeid(Flyers)), ElementsAre(hen));
    EXPECT_THAT(Listed(typeid(Walkers)), ElementsAre(hen));
    EXPECT_THAT(Listed(typeid(Elsewhere)), IsEmpty());

    // Listing it again changes nothing.
    filters->Add(hen);
    EXPECT_THAT(Listed(typeid(Flyers)), ElementsAre(hen));

    // Losing one type ends only the listings that need it.
    hen->RemoveComponent<Wings>();
    EXPECT_THAT(Listed(typeid(Flyers)), IsEmpty());
    EXPECT_THAT(Listed(typeid(Walkers)), ElementsAre(hen));
}

TEST_F(FilterTest, RemoveForgetsTheEntityEverywhere) {
    const auto hen = NewMember();
    hen->AddComponent<Legs>();
    hen->AddComponent<Wings>();
    // Takes the entity off the lists but leaves its components, so the Add below can list it
    // again.
    filters->Remove(hen);
    EXPECT_THAT(Listed(typeid(Flyers)), IsEmpty());
    EXPECT_THAT(Listed(typeid(Walkers)), IsEmpty());

    // It can be listed again, once.
    filters->Add(hen);
    EXPECT_THAT(Listed(typeid(Flyers)), ElementsAre(hen));
    filters->Clear();
    EXPECT_THAT(Listed(typeid(Walkers)), IsEmpty());
}

TEST_F(FilterTest, AddListsAnEntityThatGotItsComponentsElsewhere) {
    // A plain entity with no tie to the filters: nothing is listed until Add looks at what it
    // already has.
    const auto chick = ComponentFactory::Create<Entity>(FromPool::No);
    chick->AddComponent<Legs>();
    filters->Add(chick);
    EXPECT_THAT(Listed(typeid(Walkers)), ElementsAre(chick));
    EXPECT_THAT(Listed(typeid(Flyers)), IsEmpty());
}

}  // namespace
}  // namespace OrvModel
