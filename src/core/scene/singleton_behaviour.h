#pragma once

#include "core/type_name.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace OrvModel {

/// The base of a behaviour T of which there is one, made on demand on an object of its own. A scene load
/// destroys it, and the next use makes another.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    static engine::Handle<T> Inst() {
        if (!Current()) {
            engine::GetScene().Create(TypeName(typeid(T)))->template Add<T>();
        }
        return Current();
    }

protected:
    virtual void Init() = 0;
    virtual void UnInit() = 0;

private:
    struct Slot {
        engine::Handle<T> _inst;
    };

    static engine::Handle<T>& Current() { return engine::PerRun<Slot>()._inst; }

    void OnCreate() final {
        Current() = static_cast<T*>(this);
        Init();
    }

    void OnDestroyed() final {
        Current() = nullptr;
        UnInit();
    }
};

}  // namespace OrvModel
