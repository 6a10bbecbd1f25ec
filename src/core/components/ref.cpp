/*
 * Tells whether a reference still fits its component by comparing the id it stored with the
 * component's present ones.
 */
#include "core/components/ref.h"

#include "core/components/component.h"
#include "core/errors.h"

namespace OrvModel::detail {

RefBase::RefBase(Component* component) {
    if (component != nullptr) {
        owner_ = component->weak_from_this();
        component_ = component;
        // Not `InstanceId()`, which is 0 after disposal: a reference taken then is false but still
        // reaches the object.
        instanceId_ = component->lifeId_;
    }
}

RefBase::operator bool() const {
    // `owner_` comes first, because `component_` may be null or point to freed memory.
    return !owner_.expired() && component_->InstanceId() == instanceId_;
}

Component* RefBase::Reach() const {
    return !owner_.expired() && component_->lifeId_ == instanceId_ ? component_ : nullptr;
}

Component* RefBase::Live() const {
    return !owner_.expired() && component_->lifeId_ == instanceId_ && component_->InstanceId() == instanceId_
               ? component_
               : nullptr;
}

Component& RefBase::ReachOrThrow() const {
    Component* component = Reach();
    if (component == nullptr) {
        throw NullReferenceError(instanceId_ == 0 ? "A component was used that is not there."
                                                  : "A component was used after it had been disposed.");
    }
    return *component;
}

}  // namespace OrvModel::detail
