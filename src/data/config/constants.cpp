/*
 * Reads the rows of the Constant table as numbers, texts and building looks. Every call looks its
 * row up again through GetConfig, and numbers are parsed from the row's text each time.
 */
#include "data/config/constants.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/config/config.h"
#include "data/packed_text.h"
#include "data/save/ids.h"
#include "engine/base/random.h"

namespace OrvModel {
namespace {

template <class Parse>
auto ParseConstant(ConstantId id, Parse parse) {
    try {
        // A missing row throws std::out_of_range from the Record's arrow, which passes the catch
        // below untouched because it already names the table and id.
        return parse(GetConstant(id)->ChangLiang);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("Constant {}: {}", static_cast<int>(id), error.what()));
    }
}

}  // namespace

Record<Constant> GetConstant(ConstantId id) {
    return GetConfig<Constant>(static_cast<int>(id));
}

int ConstantInt(ConstantId id) {
    return ParseConstant(id, PackedText::ParseInt);
}

float ConstantFloat(ConstantId id) {
    return ParseConstant(id, PackedText::ParseFloat);
}

std::string ConstantText(ConstantId id) {
    return GetConstant(id)->ChangLiang;
}

std::string RandomConstantText(ConstantId first, ConstantId last) {
    // The upper bound of Int is exclusive, hence the + 1: hints 30 to 33 are drawn with Int(30,
    // 34).
    const int id = engine::GetRandom().Int(static_cast<int>(first), static_cast<int>(last) + 1);
    return ConstantText(static_cast<ConstantId>(id));
}

Record<Constant> BuildingLook(int building) {
    // Look rows follow the order of the building ids: two ids after HenHouse gives row 7 + 2 = 9.
    return GetConfig<Constant>(static_cast<int>(ConstantId::HenHouseLook) + building - BuildingId::HenHouse);
}

}  // namespace OrvModel
