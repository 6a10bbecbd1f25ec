/*
 * Drives a small fixture game through the text commands of the playtest driver and checks the
 * answers. Most tests hand Play a list of commands, which run in order against one game, so each
 * line depends on the state that earlier ones left. Others run whole scripts, take screenshots or
 * let the monkey loose. The preference lastTap serves as the witness of which object a tap
 * reached.
 */
#include "playtest/driver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/events/code_module.h"
#include "core/events/event_system.h"
#include "fixture/fixture.h"
#include "playtest/commands.h"
#include "playtest/monkey.h"
#include "support/captured_log.h"
#include "support/full_disk.h"
#include "support/paths.h"

namespace playtest {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::StartsWith;

Options FixtureOptions(std::uint64_t seed = 1) {
    return {.seed = seed, .assetFolder = fixture::AssetFolder(), .launch = &fixture::Launch};
}

class DriverTest : public testing::Test {
protected:
    // A command without a matcher must answer a bare "ok".
    struct Exchange {
        std::string command;
        testing::Matcher<std::string> answer = "ok";
    };

    void Play(std::initializer_list<Exchange> exchanges) {
        for (const auto& [command, answer] : exchanges) {
            // A line that holds no command gives no answer, which is matched here as "nothing". A
            // mismatch does not stop the exchanges after it.
            EXPECT_THAT(RunCommand(driver, command).value_or("nothing"), answer) << command;
        }
    }

    std::pair<bool, std::string> Script(const std::string& text, OnError onError) {
        // Gives each script a freshly started game. Errors that were logged earlier and not yet
        // claimed survive this.
        driver.Restart();
        std::istringstream script(text);
        std::ostringstream answers;
        const bool passed = RunScript(driver, script, answers, onError);
        return {passed, answers.str()};
    }

    // Declared before the driver, so it already listens while the game launches and is still there
    // when the driver is destroyed.
    support::CapturedLog log;
    Driver driver{FixtureOptions()};
};

// The close button is tapped straight after the panel opens, with no wait between. The second
// time, half a second passes and the open button below counts as covered. A line break in a text
// is answered as a backslash and an n.
TEST_F(DriverTest, TapsAPanelThatIsStillPoppingInButNotWhatItCovers) {
    Play({{"shown View/panel", "ok false"},
          {"tap View/closeBtn", HasSubstr("closeBtn is hidden")},
          {"tap View/openBtn/label"},
          {"tap View/closeBtn"},
          {"text View/status", "ok 点了\\nclose"},
          {"tap View/openBtn"},
          {"wait 0.5"},
          {"tap View/openBtn", HasSubstr("is covered by Global/View/panel")}});
}

// An unset preference answers a bare "ok", which proves that the drag tapped no row. Rows run from
// 0 to 19, so Item[20] does not exist: "shown" answers false for it, while "tap" is an error. A
// path with a space needs quotes.
TEST_F(DriverTest, ScrollsToARowAndTakesNoDragForATap) {
    Play({{"text View/Item[1]", "ok 第1只鸡腿 Drumstick"},
          {"drag 0.5 0.2 0.5 0.4 0.3"},
          {"pref lastTap", "ok"},
          {"tap View/Content/Item[19]"},
          {"pref lastTap", "ok row 19"},
          {"tap \"View/Scroll View/Item[0]\""},
          {"pref lastTap", "ok row 0"},
          {"shown View/Item[20]", "ok false"},
          {"tap View/Item[20]", HasSubstr("there is no 'Item[20]'")}});
}

// Tapping Item[0] in between overwrites lastTap, so the second "ok mill" can only come from
// tap-layer. Layer 9 counts two objects although neither can be tapped: counting does not ask
// whether an object is uncovered.
TEST_F(DriverTest, TapsTheWorldWhereItIsUncovered) {
    Play({{"tap mill"},
          {"pref lastTap", "ok mill"},
          {"tap View/Item[0]"},
          {"tap-layer 8"},
          {"pref lastTap", "ok mill"},
          {"count-layer 9", "ok 2"},
          {"tap-layer 9", StartsWith("error no uncovered object")},
          {"tap farAway", HasSubstr("is off the screen")},
          {"tap underTheList", HasSubstr("is covered")}});
}

// After the quit the game still answers questions and lets time pass, but refuses taps. The
// restart brings back the greeting, while lastTap comes from the save.
TEST_F(DriverTest, AQuitEndsTheRunInOrderAndARestartKeepsOnlyTheSave) {
    Play({{"tap mill"},
          {"tap View/ouGameBtn"},
          {"running", "ok false"},
          {"pref lastTap", "ok mill"},
          {"wait 1"},
          {"tap mill", "error the game has quit"},
          {"restart 2026-02-03"},
          {"running", "ok true"},
          {"pref lastTap", "ok mill"},
          {"text View/status", StartsWith("ok 欢迎")},
          {"network off"},
          {"wait 10"},
          {"restart"}});
    // The network and the date belong to the device, not to the game, so a restart without a date
    // leaves both as they were.
    EXPECT_EQ(engine::GetDevice().NetworkReachability(), engine::Reachability::None);
    EXPECT_EQ(engine::GetClock().Today(), (engine::Date{2026, 2, 3}));
}

// The status is shown already, so the first command takes no time and the two seconds are all
// spent on the panel.
TEST_F(DriverTest, UntilRunsNoLongerThanItMust) {
    const double start = driver.Seconds();
    Play({{"until View/status"}, {"until View/panel 2", "error View/panel is not shown after 2 s"}});
    EXPECT_NEAR(driver.Seconds() - start, 2, 1e-9);
}

// A # starts a remark, so the first comparison is with an empty value. Order is judged by number:
// the count of 2 is below 10, though as text it would sort after it. A value that is not a number,
// such as "row 2", cannot be ordered and is an error.
TEST_F(DriverTest, ExpectComparesAndBadLinesAreErrors) {
    const auto error = StartsWith("error");
    Play({{"  # a remark", "nothing"},
          {"expect pref lastTap ==   # nothing yet"},
          {"tap View/Item[2]"},
          {"expect pref lastTap == row 2"},
          {"expect text View/status == \"点了\\nrow 2\""},
          {"expect pref lastTap != row 2", error},
          {"expect count-layer 9 < 10"},
          {"expect count-layer 9 > 2", error},
          {"expect pref lastTap > 1", error},
          {"expect == 1", error},
          {"dance", error},
          {"wait", error},
          {"wait -1", error},
          {"wait nan", error},
          {"text \"View", error},
          {"drag 0 0 2 2 1", error},
          {"restart 2026-02-30", error},
          {"shot /nowhere/shot.png", error}});
}

TEST_F(DriverTest, RaisesEventsWithTypedArguments) {
    static constexpr OrvModel::EventName kEvent{"Greet"};
    OrvModel::CodeModule module;
    // The parameter types fix what a script must pass: a whole number, a bool and a quoted text.
    // Inside quotes the # is part of the text.
    module.AddEvent(kEvent, [](int number, bool flag, const std::string& text) {
        engine::WriteLog(engine::LogLevel::Info, fmt::format("{} {} {}", number, flag, text));
    });
    OrvModel::Game::EventSystem().Add(OrvModel::DLLType::Model, std::move(module));

    // A bare word is refused as a bad command before any event is raised, so the count of logged
    // errors stays 0.
    Play({{"raise Greet -3 true \"7 # up\""}, {"raise Greet bare", StartsWith("error")}, {"errors", "ok 0"}});
    EXPECT_THAT(log.Lines(), testing::Contains("-3 true 7 # up"));

    // One argument does not fit the three of the handler. The command itself still answers "ok"
    // and the failure is logged as an error. Asking for the errors claims them, so the second
    // answer is 0.
    Play({{"raise Greet 1"}, {"errors", "ok 1"}, {"errors", "ok 0"}});
    // Claiming an error from the driver does not remove it from the captured log, which keeps its
    // own list.
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

TEST_F(DriverTest, AScriptFailsByACommandOrByAnUnclaimedError) {
    using testing::Pair;
    // The blank line adds nothing to the answers.
    EXPECT_THAT(Script("running\n\nwait 1\n", OnError::Stop), Pair(true, "ok true\nok\n"));
    EXPECT_THAT(Script("dance\nrunning\n", OnError::Stop), Pair(false, testing::EndsWith("'dance'\n")));
    // Going on after a failed command lets the rest run but does not make the script pass.
    EXPECT_THAT(Script("dance\nrunning\n", OnError::GoOn), Pair(false, testing::EndsWith("ok true\n")));

    // Logged before the script starts, yet it fails a script whose only command succeeds.
    engine::WriteLog(engine::LogLevel::Error, "unclaimed");
    EXPECT_THAT(Script("running\n", OnError::Stop), Pair(false, "ok true\n"));
    log.TakeErrors();
}

TEST_F(DriverTest, AShotShowsTheWorldAndTheWidgets) {
    const auto isYellow = [](const platform::Pixel& pixel) {
        return pixel.r > 240 && pixel.g > 190 && pixel.b < 70;
    };
    const platform::Bitmap before = driver.Shot();
    EXPECT_TRUE(isYellow(before.At(180, 280))) << "the sun";
    EXPECT_TRUE(isYellow(before.At(240, 540))) << "the button";

    driver.Restart();
    driver.Tap("View/openBtn");
    // Lets the panel finish popping in, so that it covers the button in the picture.
    driver.Wait(1);
    const platform::Bitmap after = driver.Shot();
    EXPECT_TRUE(isYellow(after.At(180, 280)));
    EXPECT_FALSE(isYellow(after.At(240, 540))) << "the panel lies over the button";
}

TEST_F(DriverTest, AShotIsWrittenWholeOrIsAnError) {
    const support::TempDir folder;
    const std::string file = (folder.Path() / "shot.png").string();
    // This device opens like a file and fails on writing, so the error has to come from the write
    // and not from the opening.
    Play({{"shot /dev/full", AllOf(StartsWith("error"), HasSubstr("No space left on device"))}});
    {
        // Writes fail only while this object lives. The block ends it before the same path is
        // written successfully below.
        const support::FullDisk full;
        Play({{"shot " + file, AllOf(StartsWith("error"), HasSubstr("File too large"))}});
    }
    EXPECT_FALSE(std::filesystem::exists(file)) << "no piece of a picture is left behind";

    Play({{"shot " + file}});
    std::ifstream written(file, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(written), {}};
    // From its signature and the size in its header to the chunk that ends every whole one.
    const platform::Bitmap screen = driver.Shot();
    // PNG stores its numbers with the highest byte first: 900 becomes 00 00 03 84.
    const auto bigEndian = [](int number) {
        return std::string{static_cast<char>(number >> 24), static_cast<char>(number >> 16),
                           static_cast<char>(number >> 8), static_cast<char>(number)};
    };
    // The s suffix keeps the zero bytes in the text; a plain literal would end at the first of
    // them.
    EXPECT_THAT(png, StartsWith("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s + bigEndian(screen.Width()) +
                                bigEndian(screen.Height())));
    EXPECT_THAT(png, testing::EndsWith("IEND\xae\x42\x60\x82"));
}

TEST_F(DriverTest, AnswersThatCannotBeWrittenFailTheScript) {
    std::istringstream script("running\nrunning\n");
    // A stream without a buffer is bad from the start, so each answer is lost although both
    // commands succeed.
    std::ostream nowhere(nullptr);
    EXPECT_FALSE(RunScript(driver, script, nowhere, OnError::GoOn));
}

TEST(MonkeyTest, IsBusyRepeatableAndNeverQuits) {
    // Returns a copy of the lines, since the log itself ends with the call. The log is made before
    // the driver, so it hears the whole run.
    const auto play = [](std::uint64_t seed) {
        const support::CapturedLog log;
        Driver driver(FixtureOptions(seed));
        PlayMonkey(driver, 60);
        EXPECT_TRUE(driver.IsRunning());
        return log.Lines();
    };
    const std::vector<std::string> taps = play(1);
    // More than one line for each of the 60 seconds played.
    EXPECT_GT(taps.size(), 60);
    EXPECT_EQ(play(1), taps);
    EXPECT_NE(play(2), taps);
}

}  // namespace
}  // namespace playtest
