#pragma once

#include <functional>
#include <utility>

namespace OrvModel {

namespace ObjectHelper {

template <class T>
void Swap(T& t1, T& t2) {
    using std::swap;
    swap(t1, t2);
}

}  // namespace ObjectHelper

namespace MethodInfoHelper {

/// Calls a member function on `obj`, or a free function with `obj` as its first argument.
template <class Method, class Target, class... Parameters>
decltype(auto) Run(Method methodInfo, Target&& obj, Parameters&&... param) {
    return std::invoke(methodInfo, std::forward<Target>(obj), std::forward<Parameters>(param)...);
}

}  // namespace MethodInfoHelper
}  // namespace OrvModel
