#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OrvModel {

/// A static method of hot-update code, as the platform that hosts the code exposes it.
struct MethodInfo {
    std::string Name;
    std::size_t ParameterCount = 0;
    std::function<void(std::span<const std::any>)> Invoke;
};

/// A class of hot-update code.
struct HostedClass {
    /// With its namespace: "OrvHotfix.Init".
    std::string Name;
    std::vector<MethodInfo> Methods;
};

/// Throws `std::out_of_range` when there is no class of that name.
const HostedClass& FindClass(std::span<const HostedClass> classes, std::string_view name);

/// Calls a static method of hot-update code with up to three arguments. More than it takes throw.
class IStaticMethod {
public:
    virtual ~IStaticMethod() = default;

    template <class... A>
    requires(sizeof...(A) <= 3) void Run(const A&... arguments) {
        [[maybe_unused]] std::size_t slot = 0;
        ((param.at(slot++) = arguments), ...);
        Invoke(param);
    }

protected:
    explicit IStaticMethod(std::size_t parameterCount) : param(parameterCount) {}

private:
    virtual void Invoke(std::span<const std::any> arguments) = 0;

    std::vector<std::any> param;
};

/// A method of directly loaded code, found by name.
class ReflectedStaticMethod final : public IStaticMethod {
public:
    ReflectedStaticMethod(const HostedClass& type, std::string_view methodName);

private:
    explicit ReflectedStaticMethod(const MethodInfo& method);
    void Invoke(std::span<const std::any> arguments) override { methodInfo.Invoke(arguments); }

    MethodInfo methodInfo;
};

/// The domain of an interpreter of hot-update code. The game ships no interpreter.
class IAppDomain {
public:
    virtual ~IAppDomain() = default;

    virtual std::span<const HostedClass> LoadedTypes() const = 0;
    virtual void Invoke(const MethodInfo& method, std::span<const std::any> arguments) = 0;

    /// Announces a kind of callback that the framework passes to interpreted code.
    virtual void RegisterDelegate(std::string_view shape) = 0;
    virtual void RegisterCrossBindingAdaptor(std::string_view adaptedInterface) = 0;
    virtual void RegisterJsonRedirections() = 0;
};

/// A method of interpreted code, found by name and number of parameters. The domain must outlive it.
class ILStaticMethod final : public IStaticMethod {
public:
    ILStaticMethod(IAppDomain& domain, std::string_view typeName, std::string_view methodName,
                   std::size_t parameterCount);

private:
    void Invoke(std::span<const std::any> arguments) override { appDomain.Invoke(method, arguments); }

    IAppDomain& appDomain;
    MethodInfo method;
};

}  // namespace OrvModel
