/*
 * Emits four separately drawn identifiers when its object starts, so listeners must be connected
 * by then.
 */
#include "sdk/pravex_core.h"

#include <fmt/core.h>

#include "engine/base/random.h"

namespace OrvModel {
namespace {

std::string RandomIdentifier() {
    // Padded with zeros to 16 hexadecimal digits: 42 becomes 000000000000002a.
    return fmt::format("{:016x}", engine::GetRandom().Bits());
}

}  // namespace

void PravexCore::OnStart() {
    onInitSuccess.Emit({RandomIdentifier(), RandomIdentifier(), RandomIdentifier(), RandomIdentifier()});
}

}  // namespace OrvModel
