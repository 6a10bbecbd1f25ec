#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/components/entity.h"
#include "core/components/instance.h"

namespace OrvModel {

/// Someone who takes part in an online game. `PlayerComponent` owns it.
class Player final : public Entity {
public:
    std::int64_t UnitId = 0;
};

/// Owns the players, by their `Id`. The root scene owns it.
class PlayerComponent final : public Component, public WithInstance<PlayerComponent> {
public:
    void Awake() { SetInstance(this); }

    const Ref<Player>& MyPlayer() const { return myPlayer; }
    /// Also makes it a child of this component.
    void SetMyPlayer(const Ref<Player>& player);

    /// Throws when there is a player with that id already.
    void Add(const std::shared_ptr<Player>& player);
    /// Empty when there is none.
    Ref<Player> Get(std::int64_t id) const;
    /// Does not dispose the player.
    void Remove(std::int64_t id) { idPlayers.erase(id); }

    int Count() const { return static_cast<int>(idPlayers.size()); }
    std::vector<Ref<Player>> GetAll() const;

private:
    void OnDispose() override;

    Ref<Player> myPlayer;
    std::map<std::int64_t, std::shared_ptr<Player>> idPlayers;
};

namespace PlayerFactory {

/// A player from the pool, added to the root scene's `PlayerComponent`.
Ref<Player> Create(std::int64_t id);

}  // namespace PlayerFactory
}  // namespace OrvModel
