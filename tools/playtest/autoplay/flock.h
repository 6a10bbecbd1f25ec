#pragma once

#include <optional>
#include <vector>

namespace playtest::autoplay {

/// Something to do with one hen in the staff panel.
struct HenMove {
    enum class Kind { Nest, Rest, Sell };
    Kind kind;
    int hen;  ///< A `Chicken`.
};

/// The hens that the player owns, as they stand when this is made, and the player's mind on which of them
/// should lay: first the kinds that the menu needs, then those of the recipes to come, then one of every
/// other kind, and only then a second of any.
class Flock {
public:
    Flock();

    bool Owns(int hen) const;
    bool IsLaying(int hen) const;
    /// A hen of a kind that is not laying waits for a nest.
    bool LacksNests() const;
    /// Even with every hen at work, a nest would stay empty.
    bool LacksHens() const;

    /// The next step towards the line-up that the player wants. Spare hens are sold last.
    std::optional<HenMove> NextMove() const;

private:
    /// All hens owned, the most wanted first.
    std::vector<int> Ranking() const;

    std::vector<int> owned_;
    std::vector<int> laying_;
    std::size_t nests_;
};

}  // namespace playtest::autoplay
