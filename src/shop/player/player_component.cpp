/*
 * Keeps the online players in a map that shares ownership of them, and hands out references to
 * them. PlayerFactory::Create takes a player from the pool and passes it to Add, which refuses a
 * second one with the same id; OnDispose disposes those still listed.
 */
#include "shop/player/player_component.h"

#include <ranges>
#include <utility>

#include "core/errors.h"

namespace OrvModel {

void PlayerComponent::SetMyPlayer(const Ref<Player>& player) {
    player->SetParent(this);
    myPlayer = player;
}

void PlayerComponent::Add(const std::shared_ptr<Player>& player) {
    if (!idPlayers.emplace(player->Id, player).second) {
        throw InvalidOperationError(fmt::format("there is a player {} already", player->Id));
    }
    player->SetParent(this);
}

Ref<Player> PlayerComponent::Get(std::int64_t id) const {
    return idPlayers.contains(id) ? idPlayers.at(id).get() : nullptr;
}

std::vector<Ref<Player>> PlayerComponent::GetAll() const {
    const auto players = std::views::values(idPlayers);
    return {players.begin(), players.end()};
}

void PlayerComponent::OnDispose() {
    // The map is emptied first, so a Dispose that calls back into this component finds no players
    // and can't disturb the walk.
    for (const auto& [id, player] : std::exchange(idPlayers, {})) {
        player->Dispose();
    }
    SetInstance(nullptr);
}

Ref<Player> PlayerFactory::Create(std::int64_t id) {
    PlayerComponent& players = *Game::Scene().GetComponent<PlayerComponent>();
    const auto player = ComponentFactory::CreateWithId<Player>(id, FromPool::Yes);
    try {
        players.Add(player);
    } catch (...) {
        // Nobody else would ever dispose it.
        player->Dispose();
        throw;
    }
    return player;
}

}  // namespace OrvModel
