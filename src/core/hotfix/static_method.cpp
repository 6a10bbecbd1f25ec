#include "core/hotfix/static_method.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

namespace OrvModel {
namespace {

const MethodInfo& FindMethod(const HostedClass& type, std::string_view name,
                             std::optional<std::size_t> parameterCount) {
    const auto found = std::ranges::find_if(type.Methods, [&](const MethodInfo& method) {
        return method.Name == name && (!parameterCount || method.ParameterCount == *parameterCount);
    });
    if (found == type.Methods.end()) {
        throw std::out_of_range(fmt::format("The class {} has no such method {}.", type.Name, name));
    }
    return *found;
}

}  // namespace

const HostedClass& FindClass(std::span<const HostedClass> classes, std::string_view name) {
    const auto found = std::ranges::find(classes, name, &HostedClass::Name);
    if (found == classes.end()) {
        throw std::out_of_range(fmt::format("The hot-update code has no class {}.", name));
    }
    return *found;
}

ReflectedStaticMethod::ReflectedStaticMethod(const HostedClass& type, std::string_view methodName)
    : ReflectedStaticMethod(FindMethod(type, methodName, std::nullopt)) {}

ReflectedStaticMethod::ReflectedStaticMethod(const MethodInfo& method)
    : IStaticMethod(method.ParameterCount), methodInfo(method) {}

ILStaticMethod::ILStaticMethod(IAppDomain& domain, std::string_view typeName, std::string_view methodName,
                               std::size_t parameterCount)
    : IStaticMethod(parameterCount),
      appDomain(domain),
      method(FindMethod(FindClass(domain.LoadedTypes(), typeName), methodName, parameterCount)) {}

}  // namespace OrvModel
