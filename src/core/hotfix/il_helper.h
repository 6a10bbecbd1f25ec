#pragma once

#include <string_view>

#include "core/events/attributes.h"

namespace OrvModel {

class CodeModule;
class IAppDomain;

/// Lets interpreted code implement one of the program's interfaces.
class CrossBindingAdaptor {
public:
    virtual ~CrossBindingAdaptor() = default;

    virtual std::string_view AdaptedInterface() const = 0;
};

/// Marks a class that is to be offered to the interpreter as an adaptor.
struct ILAdapterAttribute : BaseAttribute {
    using Target = CrossBindingAdaptor;
};

/// Marks generated bindings for the interpreter. There are none.
struct ILBindingAttribute : BaseAttribute {
    using Target = void;
};

namespace ILHelper {

/// Lists the adaptors for routines, disposable objects and messages.
void RegisterAdaptors(CodeModule& module);

/// Tells an interpreter what it must know of the program: callback shapes, adaptors, JSON redirections.
void InitInterpreter(IAppDomain& domain);

}  // namespace ILHelper
}  // namespace OrvModel
