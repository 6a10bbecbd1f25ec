#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/arguments.h"
#include "core/events/attributes.h"
#include "core/events/event_name.h"

namespace OrvModel {

/// A handler of a named event. The event system owns it.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual void Handle(Arguments arguments) = 0;
};

/// Marks a class as a handler of the event of that name.
struct EventAttribute : BaseAttribute {
    using Target = IEvent;

    explicit EventAttribute(EventName type) : Type(type.Text()) {}

    std::string Type;
};

/// The base of a handler that takes exactly the arguments A. Any others make `Handle` throw.
template <class... A>
class AEvent : public IEvent {
public:
    void Handle(Arguments arguments) final {
        if (arguments.size() != sizeof...(A)) {
            ThrowWrongArgumentCount(sizeof...(A), arguments.size());
        }
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            Run(arguments[I].template As<ArgumentType<A>>()...);
        }
        (std::index_sequence_for<A...>());
    }

    virtual void Run(A... arguments) = 0;
};

/// A handler that passes any arguments on to a callback, as a list.
class EventProxy final : public IEvent {
public:
    using Action = std::function<void(const std::vector<Argument>&)>;

    explicit EventProxy(Action action) : action(std::move(action)) {}

    void Handle(Arguments arguments) override;

private:
    Action action;
    std::vector<Argument> param;
};

}  // namespace OrvModel
