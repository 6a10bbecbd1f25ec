/*
 * Turns plain callables into the system and handler objects that the event system runs. Signature
 * works out a callable's parameter list at compile time, and AwakeCall and EventCall use that list
 * to choose the base class whose virtual method they override. The adapters keep their own copy of
 * the callable. BindToLocated wraps a method in a lambda, which can then go through EventCall like
 * any other action.
 */
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "core/events/event.h"
#include "core/events/systems.h"

/// The systems and handlers that do nothing but call a function. `CodeModule` makes them.
namespace OrvModel::detail {

template <class... A>
struct TypeList {};

/// `Parameters` of a function, a lambda or a member function, the last with its object first.
template <class Callable>
struct Signature : Signature<decltype(std::function(std::declval<Callable>()))> {};

template <class R, class... A>
struct Signature<std::function<R(A...)>> {
    using Parameters = TypeList<A...>;
};

// The object comes first as C&, so void (T::*)(int) gives TypeList<T&, int>, just as a free
// function would. NoExcept is deduced, so one specialisation matches both forms.
template <class R, class C, class... A, bool NoExcept>
struct Signature<R (C::*)(A...) noexcept(NoExcept)> {
    using Parameters = TypeList<C&, A...>;
};

template <class R, class C, class... A, bool NoExcept>
struct Signature<R (C::*)(A...) const noexcept(NoExcept)> {
    using Parameters = TypeList<const C&, A...>;
};

template <class Callable>
using ParametersOf = typename Signature<Callable>::Parameters;

template <class Kind, class T, class Step>
class StepCall final : public SystemOf<Kind, T> {
public:
    explicit StepCall(Step step) : step_(std::move(step)) {}
    void Run(Component& component) override { std::invoke(step_, this->Cast(component)); }

private:
    Step step_;
};

template <class T, class Step, class Parameters = ParametersOf<Step>>
class AwakeCall;

// Self is split off because the component fills it. A step that takes just T& thus derives from
// AwakeSystem<T> and runs for a creation without arguments.
template <class T, class Step, class Self, class... A>
class AwakeCall<T, Step, TypeList<Self, A...>> final : public AwakeSystem<T, ArgumentType<A>...> {
public:
    explicit AwakeCall(Step step) : step_(std::move(step)) {}
    void Awake(T& self, ArgumentType<A>... arguments) override {
        std::invoke(step_, self, std::move(arguments)...);
    }

private:
    Step step_;
};

template <class Action, class Parameters = ParametersOf<Action>>
class EventCall;

template <class Action, class... A>
class EventCall<Action, TypeList<A...>> final : public AEvent<const ArgumentType<A>&...> {
public:
    explicit EventCall(Action action) : action_(std::move(action)) {}
    void Run(const ArgumentType<A>&... arguments) override { action_(arguments...); }

private:
    Action action_;
};

/// A function that calls the method on whatever `locate` returns: a reference, or a checked pointer.
template <class Locate, class Method, class Self, class... A>
auto BindToLocated(Locate locate, Method method, TypeList<Self, A...>) {
    // locate runs anew at each event, so the handler holds no object between events.
    return [locate, method](const ArgumentType<A>&... arguments) {
        // Self is a reference to the method's class. A pointer does not convert to it and is
        // dereferenced instead.
        if constexpr (std::is_convertible_v<std::invoke_result_t<Locate>, Self>) {
            std::invoke(method, locate(), arguments...);
        } else {
            std::invoke(method, *locate(), arguments...);
        }
    };
}

}  // namespace OrvModel::detail
