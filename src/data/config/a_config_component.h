#pragma once

#include "core/components/component.h"

namespace OrvModel {

/// The base of the components that hold an application's settings, such as a server's address. It has no part
/// in the loading of the tables.
class AConfigComponent : public Component, public HideInHierarchy {
protected:
    AConfigComponent() = default;
};

}  // namespace OrvModel
