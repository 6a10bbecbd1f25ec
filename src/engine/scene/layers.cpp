/*
 * Translates between layer names and numbers by searching one small constant table that both
 * lookups share.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct NamedLayer {
    std::string_view name;
    int number;
};

// Layers 6 to 12 are left to the game's tappable actors.
constexpr std::array<NamedLayer, 5> kNamedLayers{
    {{"Default", 0}, {"UI", 5}, {"Unit", 13}, {"Map", 14}, {"Hidden", 15}}};

}  // namespace

// Names match exactly, case included. Passing the -1 of an unknown name to `MaskOf` gives 0, a
// mask with no layers.
int LayerNumber(std::string_view name) {
    const auto found = std::ranges::find(kNamedLayers, name, &NamedLayer::name);
    return found == kNamedLayers.end() ? -1 : found->number;
}

std::string_view LayerName(int layer) {
    const auto found = std::ranges::find(kNamedLayers, layer, &NamedLayer::number);
    return found == kNamedLayers.end() ? std::string_view() : found->name;
}

}  // namespace engine
