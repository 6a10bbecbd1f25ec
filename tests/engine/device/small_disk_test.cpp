// The store on a disk of 3 MB, which needs root to mount.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/device/preferences.h"
#include "support/captured_log.h"
#include "support/paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Mounts a small tmpfs over the temporary folder, so the store meets a disk that is really full
// and not a simulated failure.
class SmallDiskTest : public testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "mounting a disk of 3 MB needs root";
        }
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=3m") != 0) {
            GTEST_SKIP() << "cannot mount a disk of 3 MB: " << std::strerror(errno);
        }
        // A skip in SetUp still leads to TearDown, so this flag keeps it from unmounting something
        // that was never mounted.
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) {
            // MNT_DETACH takes the mount away at once even if a file on it is still open.
            umount2(folder.c_str(), MNT_DETACH);
        }
    }

    /// Fills the disk to the last byte.
    void Fill() const {
        std::ofstream filler(directory.Path() / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Flushing after each block makes a failed write show at that block and end the loop,
        // instead of staying in the stream's buffer.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

    support::CapturedLog log;
    support::TempDir directory;
    std::string folder = directory.Path().string();

private:
    bool mounted_ = false;
};

TEST_F(SmallDiskTest, LongPlayKeepsSavingAndAFullDiskLosesNothingOnceThereIsRoomAgain) {
    std::map<std::string, std::string> shown;
    auto show = [&](Preferences& store, const std::string& key, std::string text) {
        // Remembers the newest text of each key even if its save fails, so `shown` is what the
        // file must hold in the end. The copy comes before the move below.
        shown[key] = text;
        store.SetString(key, std::move(text));
        store.Save();
    };
    {
        Preferences store(folder);
        for (int list = 0; list < 20; ++list) {
            show(store, fmt::format("list{}", list), std::string(600, 'x'));
        }
        std::string field(1024, '0');
        // Up to 4000 changes of 1 KB add up to more than the 3 MB disk, so the store must reuse
        // its log to get through.
        for (int change = 0; change < 4000 && !store.SaveFailing(); ++change) {
            field[static_cast<std::size_t>(change) % field.size()] ^= 1;
            show(store, "field", field);
            show(store, "kov_zhaJi_glob", std::to_string(change));
        }
        ASSERT_FALSE(store.SaveFailing()) << "a disk of 3 MB filled up after " << shown["kov_zhaJi_glob"];

        // The log keeps the room it took: play goes on, saving, on a disk without a free byte.
        Fill();
        for (int change = 0; change < 2000; ++change) {
            field[static_cast<std::size_t>(change) % field.size()] ^= 1;
            show(store, "field", field);
            show(store, "kov_zhaJi_glob", std::to_string(5000 + change));
            ASSERT_FALSE(store.SaveFailing()) << "on a full disk after " << change << " changes";
        }

        // One megabyte cannot fit into the room already taken, so this save has to fail.
        show(store, "news", std::string(1024 * 1024, 'n'));
        ASSERT_TRUE(store.SaveFailing());
        for (int change = 0; change < 50; ++change) {
            show(store, "kov_zhaJi_glob", std::to_string(9000 + change));
        }
        // The 50 further saves fail too, yet the log holds one line for the whole series.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("could not save")));

        fs::remove(directory.Path() / "filler");
        // With the filler gone, a single retry must write everything that was waiting.
        store.KeepSaving(100);
        EXPECT_FALSE(store.SaveFailing());
    }
    const Preferences store(folder);
    for (const auto& [key, text] : shown) {
        EXPECT_EQ(store.GetString(key), text) << key;
    }
}

}  // namespace
}  // namespace engine
