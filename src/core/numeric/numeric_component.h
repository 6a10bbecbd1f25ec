#pragma once

#include <map>

#include "core/components/component.h"
#include "core/numeric/numeric_type.h"

namespace OrvModel {

/// The numbers of the entity that owns it. Changing a contribution recomputes its final value and raises
/// `NumbericChange`. Fractions are stored in ten-thousandths.
class NumericComponent final : public Component {
public:
    void Awake() {}

    /// An absent key reads as 0.
    int GetByKey(int key) const;
    int GetAsInt(int numericType) const { return GetByKey(numericType); }
    int GetAsInt(NumericType numericType) const { return GetByKey(static_cast<int>(numericType)); }
    int operator[](NumericType numericType) const { return GetAsInt(numericType); }
    float GetAsFloat(int numericType) const;
    float GetAsFloat(NumericType numericType) const { return GetAsFloat(static_cast<int>(numericType)); }

    /// Neither does anything when the key holds that value already.
    void Set(NumericType nt, int value);
    void Set(NumericType nt, float value);

    /// Recomputes the final value that this key contributes to, if it is a contribution.
    void Update(NumericType numericType);

    std::map<int, int> NumericDic;

private:
    void OnDispose() override { NumericDic.clear(); }
};

}  // namespace OrvModel
