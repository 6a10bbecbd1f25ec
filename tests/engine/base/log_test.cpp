/*
 * Checks two promises of the log: an overlong message is shortened, and a file opened late still
 * receives the earlier messages.
 */
#include "engine/base/log.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/captured_log.h"
#include "support/paths.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Log, ALongMessageIsCutWithHowMuchWasLeftOut) {
    support::CapturedLog log;
    // The message is over a million bytes. What is kept must start with the original text, stay
    // under 5000 bytes and say that more bytes followed.
    WriteLog(LogLevel::Error, "a table's line: " + std::string(1'000'000, 'x'));
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_THAT(errors, ElementsAre(HasSubstr("a table's line: xxx")));
    EXPECT_LT(errors[0].size(), 5000U);
    EXPECT_THAT(errors[0], HasSubstr("more bytes"));
}

TEST(Log, TheFileGetsWhatWasLoggedBeforeItWasOpened) {
    const support::TempDir folder;
    // No file is open yet, so this line can reach the file only if the log holds it back until
    // OpenLogFile.
    WriteLog(LogLevel::Warning, "said before the file was opened");
    OpenLogFile((folder.Path() / "dravel.log").string());
    WriteLog(LogLevel::Warning, "said after");
    const std::string text = Contents(folder.Path() / "dravel.log");
    EXPECT_THAT(text, HasSubstr("warning: said before the file was opened"));
    EXPECT_THAT(text, HasSubstr("warning: said after"));
}

}  // namespace
}  // namespace engine
