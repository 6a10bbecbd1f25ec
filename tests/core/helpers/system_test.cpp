/*
 * These tests run the file, process, network and lock helpers against the real system, with
 * temporary folders, child programs and a second thread. They cover what is easily lost in a
 * change: links are not followed, arguments reach a program unaltered, full pipes do not block,
 * and a lock attempt returns at once. The process tests need common Unix programs such as sh and
 * printf.
 */
#include <gmock/gmock.h>

#include <future>

#include "core/helpers/file_helper.h"
#include "core/helpers/net_helper.h"
#include "core/helpers/process_helper.h"
#include "core/helpers/try_lock.h"
#include "engine/base/log.h"
#include "support/paths.h"

namespace OrvModel {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(FileHelperTest, CopiesListsAndCleansATree) {
    const support::TempDir dir;
    const fs::path copy = dir.Path() / "copy";
    dir.Write("a/sub/deep", "deep");
    dir.Write("a/top", "new");
    // Longer than the new text, so the size of 3 checked below proves that the old file was
    // replaced in full.
    dir.Write("copy/top", "older");
    FileHelper::CopyDirectory(dir.Path() / "a", copy);
    std::vector<std::string> files;
    FileHelper::GetAllFiles(files, copy);
    // Files directly in a folder are listed before those in its subfolders.
    EXPECT_THAT(files, ElementsAre(EndsWith("copy/top"), EndsWith("copy/sub/deep")));
    EXPECT_EQ(fs::file_size(copy / "top"), 3U);

    // Cleaning must remove the link itself. If it went through the link, it would empty the source
    // folder, which the last check would show.
    fs::create_directory_symlink(dir.Path() / "a", copy / "link");
    FileHelper::CleanDirectory(copy);
    EXPECT_TRUE(fs::is_empty(copy));
    EXPECT_TRUE(fs::exists(dir.Path() / "a/top"));
}

TEST(FileHelperTest, CopyRefusesATargetThatBeginsWithTheSource) {
    const support::TempDir dir;
    dir.Write("b/file", "");
    // The test is on the beginning of the resolved path, ignoring case. So "bc" is refused
    // although it lies beside "b", and "other/../b/inner" is caught after its dots are resolved.
    for (const char* target : {"b/inner", "bc", "B/x", "other/../b/inner"}) {
        EXPECT_THAT([&] { FileHelper::CopyDirectory(dir.Path() / "b", dir.Path() / target); },
                    ThrowsMessage<std::exception>(StrEq("父目录不能拷贝到子目录！")));
    }
    // A missing source is passed over without an error, and no target folder is made: "b" stays
    // the only entry.
    FileHelper::CopyDirectory(dir.Path() / "missing", dir.Path() / "x");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);
}

TEST(ProcessHelperTest, NoShellSeesTheArguments) {
    // Quotes group words, "" gives an empty argument and \" a plain quote mark. printf repeats its
    // format for each argument, so the brackets show where each begins and ends, with $HOME, the
    // semicolon and the star untouched.
    const auto process = ProcessHelper::Run("printf", R"([%s] $HOME;ls  "a b" "" \"*)", ".", true);
    EXPECT_EQ(process->StandardOutput(), R"([$HOME;ls][a b][]["*])");
}

TEST(ProcessHelperTest, BothPipesAreDrainedWhileWaiting) {
    const auto process =
        ProcessHelper::Run("sh", R"(-c "head -c 300000 /dev/zero >&2; head -c 200000 /dev/zero")");
    EXPECT_EQ(process->WaitForExit(), 0);
    EXPECT_EQ(process->StandardError().size(), 300'000U);
    EXPECT_EQ(process->StandardOutput().size(), 200'000U);
}

TEST(ProcessHelperTest, FailureNamesTheCommandAndCarriesItsOutput) {
    const support::TempDir dir;
    dir.Write("note", "out");
    // Returns the described exception, or an empty text if nothing was thrown, which then fails
    // the StartsWith checks.
    const auto failureOf = [](const std::string& exe, const std::string& arguments,
                              const fs::path& directory) {
        try {
            ProcessHelper::Run(exe, arguments, directory, true);
        } catch (...) {
            return engine::Describe(std::current_exception());
        }
        return std::string();
    };
    // The exit code 3 causes the failure; the message ends with standard output and then standard
    // error, joined by a space.
    EXPECT_THAT(failureOf("sh", R"(-c "cat note; printf err >&2; exit 3")", dir.Path()),
                AllOf(StartsWith("dir: " + fs::canonical(dir.Path()).string() + ", command: sh -c"),
                      EndsWith("out err")));
    // A program that cannot be started and a missing working folder are reported in the same form
    // as a bad exit code.
    EXPECT_THAT(failureOf("no-such-program", "", dir.Path()), StartsWith("dir: "));
    EXPECT_THAT(failureOf("true", "", dir.Path() / "missing"), StartsWith("dir: "));
}

TEST(NetHelperTest, HostHasNumericAddresses) {
    std::vector<std::string> addresses;
    try {
        addresses = NetHelper::GetAddressIPs();
    } catch (const std::exception& error) {
        // A machine without a resolvable name says nothing about the helper, so the test is
        // skipped.
        GTEST_SKIP() << "this machine cannot resolve its own name: " << error.what();
    }
    EXPECT_FALSE(addresses.empty());
    EXPECT_THAT(addresses, testing::Each(testing::MatchesRegex("[0-9a-f]*[.:][0-9a-f.:]+(%.+)?")));
}

TEST(TryLockTest, NeverWaits) {
    std::recursive_mutex mutex;
    // Needs a second thread, because a recursive mutex lets its owner lock it again.
    const auto anotherThreadGetsIt = [&] {
        return std::async(std::launch::async, [&] { return TryLock(mutex).HasLock(); }).get();
    };
    TryLock lock(mutex);
    EXPECT_FALSE(anotherThreadGetsIt());
    // Gives the mutex back before the end of the scope, so the other thread can take it while the
    // lock object still exists.
    lock.Dispose();
    EXPECT_FALSE(lock.HasLock());
    EXPECT_TRUE(anotherThreadGetsIt());
}

}  // namespace
}  // namespace OrvModel
