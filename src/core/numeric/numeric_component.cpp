/*
 * Keeps an entity's numbers in one integer map and derives final values from their contributions.
 * Both `Set` overloads end in the integer one, which stores the number and calls `Update`; that
 * recomputes the final value and raises the event. Setting a final key directly stores it but
 * raises nothing.
 */
#include "core/numeric/numeric_component.h"

#include "core/components/entity.h"
#include "core/helpers/saturate.h"

namespace OrvModel {
namespace {

constexpr float kUnitsPerWhole = 10000;
constexpr float kPercent = 100;
constexpr int kKeysPerValue = 10;

enum Contribution { kBase = 1, kAdd, kPct, kFinalAdd, kFinalPct };

}  // namespace

int NumericComponent::GetByKey(int key) const {
    const auto found = NumericDic.find(key);
    return found == NumericDic.end() ? 0 : found->second;
}

float NumericComponent::GetAsFloat(int numericType) const {
    return static_cast<float>(GetByKey(numericType)) / kUnitsPerWhole;
}

void NumericComponent::Set(NumericType nt, int value) {
    if (GetAsInt(nt) != value) {
        NumericDic[static_cast<int>(nt)] = value;
        Update(nt);
    }
}

void NumericComponent::Set(NumericType nt, float value) {
    Set(nt, SaturateCast<int>(value * kUnitsPerWhole));
}

void NumericComponent::Update(NumericType numericType) {
    if (numericType < NumericType::Max) {
        return;
    }
    // Integer division drops the last digit: 10003 gives the final key 1000, and its contributions
    // are counted from 10000.
    const int finalKey = static_cast<int>(numericType) / kKeysPerValue;
    const int keys = finalKey * kKeysPerValue;

    // The order of the operations decides how the result rounds.
    const auto sum = static_cast<float>(SaturateAdd(GetByKey(keys + kBase), GetByKey(keys + kAdd)));
    // With base 5, add 1, a percentage of 50 (stored as 500000) and final add 1, this is (100 +
    // 50) * 6 / 100 + 1 = 10, which is stored below as 100000.
    const float raised = (kPercent + GetAsFloat(keys + kPct)) * sum / kPercent +
                         static_cast<float>(GetByKey(keys + kFinalAdd));
    const int result =
        SaturateCast<int>(raised * (kPercent + GetAsFloat(keys + kFinalPct)) / kPercent * kUnitsPerWhole);

    NumericDic[finalKey] = result;
    Game::EventSystem().Run(EventIdType::NumbericChange, Entity()->Id, static_cast<NumericType>(finalKey),
                            result);
}

}  // namespace OrvModel
