/*
 * Checks the registry of players, a component of the game scene: players made by the factory enter
 * it under their ids, become its children and are disposed of with it. It runs on the core with
 * the shop's registrations, without opening the shop.
 */
#include "shop/player/player_component.h"

#include "core/errors.h"
#include "shop/registration.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class PlayerTest : public support::CoreTest {
protected:
    void Register(CodeModule& module) override { RegisterShop(module); }

    void SetUp() override {
        // The base set-up calls `Register`, so the shop's systems are known before the component
        // is added.
        CoreTest::SetUp();
        players = Game::Scene().AddComponent<PlayerComponent>();
    }

    Ref<PlayerComponent> players;
};

TEST_F(PlayerTest, RegistryOwnsItsPlayersById) {
    ASSERT_EQ(PlayerComponent::Instance(), players);
    const Ref<Player> first = PlayerFactory::Create(5);
    const Ref<Player> second = PlayerFactory::Create(9);
    EXPECT_EQ(players->Count(), 2);
    EXPECT_EQ(players->Get(5), first);
    EXPECT_EQ(first->Parent(), players);
    EXPECT_THAT(players->GetAll(), UnorderedElementsAre(first, second));
    EXPECT_FALSE(players->Get(6));

    // A second player with one id is refused and freed.
    EXPECT_THROW(PlayerFactory::Create(5), InvalidOperationError);
    EXPECT_EQ(players->Count(), 2);

    players->Remove(9);
    EXPECT_FALSE(players->Get(9));
    // Removal only takes the player out of the registry; it stays alive, unlike `first`, which is
    // still registered when the registry is disposed of.
    EXPECT_TRUE(second);

    players->Dispose();
    EXPECT_FALSE(first);
    EXPECT_FALSE(PlayerComponent::Instance());
}

TEST_F(PlayerTest, MyPlayerBecomesAChild) {
    const auto mine = ComponentFactory::CreateWithId<Player>(3, FromPool::No);
    players->SetMyPlayer(mine);
    EXPECT_EQ(players->MyPlayer(), Ref<Player>(mine));
    EXPECT_EQ(mine->Parent(), players);
}

}  // namespace
}  // namespace OrvModel
