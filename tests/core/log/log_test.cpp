/*
 * Covers three ways of writing text: the dumper that renders described values, the log that passes
 * messages on to the engine, and a console logger that can be switched off. Dumped types must be
 * described to Boost, since the field names and their order come from there. The engine log is
 * read back through the fixture, where taking the errors is separate from listing the lines.
 */
#include <optional>

#include "core/log/dumper.h"
#include "core/log/qd_debuger.h"
#include "support/engine_test.h"

namespace OrvModel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using LogTest = support::EngineTest;

BOOST_DEFINE_ENUM_CLASS(Spice, Mild, Hot)

struct Call {
    int RpcId = 5;
};
BOOST_DESCRIBE_STRUCT(Call, (), (RpcId))

struct Order : Call {
    std::string Dish = "wings";
    std::vector<int> Sides{1, 2};
    Spice Heat = Spice::Hot;
    bool Paid = true;
    std::optional<Call> Reply;
};
// The base is named here so that its `RpcId` is dumped too, ahead of the fields of `Order` itself.
BOOST_DESCRIBE_STRUCT(Order, (Call), (Dish, Sides, Heat, Paid, Reply))

TEST_F(LogTest, DumpShowsEveryKindOfValue) {
    // Each field ends in a comma and a list's elements do as well, but the list's closing bracket
    // has none, hence `]Heat`.
    EXPECT_EQ(Dumper::DumpAsString(Order(), ""),
              R"(<Order>{RpcId:5, Dish:"wings", Sides:[1, 2, ]Heat:Hot, Paid:True, Reply:null,})");
    // The second argument is put directly before the value, without a separator.
    EXPECT_EQ(Dumper::DumpAsString(nullptr, "x"), "xnull,");
    EXPECT_EQ(Dumper::DumpAsString(std::vector<Call>(), ""), "[]");
}

TEST_F(LogTest, EverythingButFatalReachesTheEnginesLog) {
    Log::Trace("{1} then {0}", "b", "a");
    Log::Fatal("unheard {0}", 1);
    Log::Msg(Call());
    Log::Error("braces {0} stay without arguments");
    EXPECT_THAT(log.Lines(),
                ElementsAre("a then b", "<Call>{RpcId:5, }", "braces {0} stay without arguments"));
    // Of the messages above, just the one from `Error` counts as an error.
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(LogTest, ExceptionIsLoggedWithItsCause) {
    try {
        try {
            throw std::runtime_error("inner");
        } catch (...) {
            // Wraps the exception being handled, so `outer` carries `inner` and the log has to
            // unwrap it to show both.
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (const std::exception& error) {
        Log::Error(error);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("outer"), HasSubstr("inner"))));
}

TEST_F(LogTest, ConsoleWritesOnlyWhileEnabledAndRunning) {
    namespace QdDebuger = Debuger::QdDebuger;
    testing::internal::CaptureStdout();
    QdDebuger::Log("hi", "T");
    QdDebuger::LogError("oh");
    QdDebuger::SetEnableLog(false);
    QdDebuger::LogWarning("off");
    run.reset();
    QdDebuger::Log("stopped");
    // The tag stands between `>` and ` :`, and without one that place is empty.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Log>T : hi\nLogError> : oh\n");
}

}  // namespace
}  // namespace OrvModel
