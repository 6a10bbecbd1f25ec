#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/call_adapters.h"
#include "core/events/marked_class.h"
#include "core/type_name.h"

namespace OrvModel {

/// The classes that a body of code offers to the framework: systems, event handlers, tables, messages.
///
/// Each folder lists its own in its registration function. The event system takes the finished module and
/// keeps the order of the list.
class CodeModule {
public:
    /// Lists the class T under the attribute: `Add<ChickCategory>(ConfigAttribute(...))`.
    template <std::default_initializable T, std::derived_from<BaseAttribute> Attribute,
              std::same_as<Attribute>... More>
    void Add(Attribute attribute, More... more) {
        Add<T>(TypeName(typeid(T)), std::vector<Attribute>{std::move(attribute), std::move(more)...});
    }

    /// The same for an alias of a template, which does not know its own name.
    template <std::default_initializable T, std::derived_from<BaseAttribute> Attribute>
    void Add(std::string name, Attribute attribute) {
        Add<T>(std::move(name), std::vector<Attribute>{std::move(attribute)});
    }

    // A system of the class T in one line. The step is a member function of T, or a function or lambda that
    // takes a `T&`; an awake step's further parameters are the arguments that it is run for.

    template <class T, class Step>
    void AddAwake(std::string name, Step step) {
        AddSystem<detail::AwakeCall<T, Step>>(std::move(name), step);
    }
    template <class T, class Step>
    void AddStart(std::string name, Step step) {
        AddSystem<detail::StepCall<IStartSystem, T, Step>>(std::move(name), step);
    }
    template <class T, class Step>
    void AddUpdate(std::string name, Step step) {
        AddSystem<detail::StepCall<IUpdateSystem, T, Step>>(std::move(name), step);
    }
    template <class T, class Step>
    void AddLateUpdate(std::string name, Step step) {
        AddSystem<detail::StepCall<ILateUpdateSystem, T, Step>>(std::move(name), step);
    }
    template <class T, class Step>
    void AddLoad(std::string name, Step step) {
        AddSystem<detail::StepCall<ILoadSystem, T, Step>>(std::move(name), step);
    }

    /// A handler in one line: a function or lambda whose parameters are the event's arguments.
    template <class Action>
    void AddEvent(std::string name, EventName event, Action action) {
        Add<detail::EventCall<Action>>(std::move(name), std::vector{EventAttribute(event)}, action);
    }

    /// The same for a handler that is named after its event.
    template <class Action>
    void AddEvent(EventName event, Action action) {
        AddEvent(std::string(event.Text()), event, action);
    }

    /// A handler that calls a method of the object that `locate()` finds each time.
    template <std::invocable Locate, class Method>
    void AddEvent(std::string name, EventName event, Locate locate, Method method) {
        AddEvent(std::move(name), event,
                 detail::BindToLocated(locate, method, detail::ParametersOf<Method>()));
    }

    template <std::invocable Locate, class Method>
    void AddEvent(EventName event, Locate locate, Method method) {
        AddEvent(std::string(event.Text()), event, locate, method);
    }

    /// Each is a `MarkedClass` of its `AttributeType`.
    const std::vector<std::shared_ptr<const ClassInfo>>& GetTypes() const { return classes_; }

private:
    template <class System, class Step>
    void AddSystem(std::string name, Step step) {
        Add<System>(std::move(name), std::vector{ObjectSystemAttribute()}, step);
    }

    template <class T, class Attribute, class... Arguments>
    void Add(std::string name, std::vector<Attribute> attributes, Arguments... arguments) {
        using Target = typename Attribute::Target;
        const auto create = [=]() -> std::shared_ptr<Target> {
            if constexpr (std::derived_from<T, Target>) {
                return std::unique_ptr<Target>(std::make_unique<T>(arguments...));
            } else {
                return nullptr;
            }
        };
        classes_.push_back(std::make_shared<MarkedClass<Attribute>>(MarkedClass<Attribute>{
            {std::move(name), typeid(T), typeid(Attribute)}, std::move(attributes), create}));
    }

    std::vector<std::shared_ptr<const ClassInfo>> classes_;
};

}  // namespace OrvModel
