#pragma once

#include "core/components/ref.h"
#include "engine/engine.h"

namespace OrvModel {

/// A second base that gives the component class T a weak `T::Instance()`, which lasts for the run.
template <class T>
class WithInstance {
public:
    static Ref<T> Instance() { return engine::PerRun<Slot>().instance; }
    static void SetInstance(Ref<T> instance) { engine::PerRun<Slot>().instance = instance; }

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace OrvModel
