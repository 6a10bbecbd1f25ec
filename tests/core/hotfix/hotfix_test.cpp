/*
 * Checks that loading a downloaded assembly is refused, that the invoker objects find a method by
 * class, name and parameter count, and that interpreter setup registers its adaptors before the
 * JSON redirections. A fake domain stands in for the interpreter and notes what reaches it in one
 * list, so a single comparison covers both the calls and their order.
 */
#include "core/hotfix/hotfix.h"

#include "core/errors.h"
#include "core/hotfix/il_helper.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using HotfixTest = support::CoreTest;

// The lambdas in `classes` capture `this`, so a copy of this object would still write into the
// first one's `calls`. Use it in place, as the tests do.
class RecordingDomain : public IAppDomain {
public:
    std::span<const HostedClass> LoadedTypes() const override { return classes; }
    void Invoke(const MethodInfo& method, std::span<const std::any> arguments) override {
        method.Invoke(arguments);
    }
    void RegisterDelegate(std::string_view) override {}
    void RegisterCrossBindingAdaptor(std::string_view adapted) override { calls.emplace_back(adapted); }
    void RegisterJsonRedirections() override { calls.emplace_back("json"); }

    std::vector<std::string> calls;
    // Two overloads share the name and differ in the parameter count, so a lookup by name alone
    // could not tell them apart.
    std::vector<HostedClass> classes{{"Shop",
                                      {{"Open", 0, [this](auto) { calls.emplace_back("open"); }},
                                       {"Open", 1, [this](auto arguments) {
                                            calls.push_back(std::any_cast<std::string>(arguments[0]));
                                        }}}}};
};

TEST_F(HotfixTest, DownloadedCodeIsRefused) {
    const Bytes image{'M', 'Z'};
    EXPECT_THROW(Game::Hotfix().LoadHotfixAssembly(image, {}), NotSupportedError);
    EXPECT_THROW(Game::Hotfix().GotoHotfix(), InvalidOperationError);
}

TEST_F(HotfixTest, InvokersFindTheirMethodAndPassItsArguments) {
    RecordingDomain domain;
    ReflectedStaticMethod(domain.classes[0], "Open").Run();
    ILStaticMethod(domain, "Shop", "Open", 1).Run(std::string("early"));
    EXPECT_THAT(domain.calls, ElementsAre("open", "early"));
    // `Shop` does have an `Open` without parameters; it is the one argument given to `Run` that
    // does not fit it.
    EXPECT_THROW(ILStaticMethod(domain, "Shop", "Open", 0).Run(1), std::out_of_range);
    // An unknown class is reported on construction, before any `Run`.
    EXPECT_THROW(ILStaticMethod(domain, "Farm", "Open", 0), std::out_of_range);
}

TEST_F(HotfixTest, InterpreterIsGivenTheListedAdaptors) {
    RecordingDomain domain;
    ILHelper::InitInterpreter(domain);
    EXPECT_THAT(domain.calls, ElementsAre("IAsyncStateMachine", "IDisposable", "IMessage", "json"));
}

}  // namespace
}  // namespace OrvModel
