#pragma once

#include "core/async/task.h"
#include "core/components/component.h"

namespace OrvModel {

/// The task's outcome, once the component that served it has been disposed, on success and failure alike. A
/// guard object cannot do this: it would also act when a waiting routine is freed at the end of the run.
template <class T>
OrvTask<T> DisposeAfter(Ref<Component> component, OrvTask<T> task) {
    try {
        co_await task;
    } catch (...) {
        // The task keeps its failure, which is rethrown below.
    }
    if (component) {
        component->Dispose();
    }
    co_return task.GetResult();
}

}  // namespace OrvModel
