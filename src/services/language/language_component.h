#pragma once

#include <string>

#include "core/components/component.h"
#include "core/components/instance.h"

namespace OrvModel {

/// Looks texts up in the `Language` table, in the device's language. A service of the root scene.
class LanguageComponent final : public Component, public WithInstance<LanguageComponent> {
public:
    void Awake() { SetInstance(this); }

    /// Empty when the table has no such row.
    std::string GetLanguage(int id) const;
};

}  // namespace OrvModel
