#pragma once

#include <vector>

#include "data/config/columns.h"

/// The panels' rules about hens, apart from any widget.
namespace OrvModel {

/// The id of one entry, each as likely as its share of the weights. Throws unless they add up to more than 0.
int DrawByWeight(const std::vector<IdAmount>& weights);

/// Whether the warehouse holds as many different hens of the wanted kinds as `wanted`, a list of `Chicken`
/// ids, is long. Matches are counted, not kinds: two hens of one wanted kind make up for another kind.
bool OwnsHensLike(const std::vector<int>& wanted);

}  // namespace OrvModel
