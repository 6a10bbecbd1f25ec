#include "engine/device/preferences.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "support/captured_log.h"
#include "support/full_disk.h"
#include "support/paths.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
protected:
    std::string FileBytes() const { return FilesInFolder(folder)->Read("save.db").value(); }

    support::CapturedLog log;
    support::TempDir directory;
    std::string folder = directory.Path().string();
};

TEST_F(PreferencesTest, WhatWasSavedComesBackWithItsType) {
    {
        Preferences store(folder);
        store.SetString("digits", "007");
        store.SetString("it's; 鸡", "");
        store.SetInt("count", -3);
        store.SetFloat("volume", 0.1F);
        store.Save();
        store.SetInt("count", 99);
    }
    const Preferences store(folder);
    EXPECT_EQ(store.GetString("digits"), "007");
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetString("it's; 鸡", "absent"), "");
    EXPECT_EQ(store.GetInt("count"), -3);
    EXPECT_EQ(store.GetFloat("volume"), 0.1F);
}

TEST_F(PreferencesTest, ASecondCopyIsTurnedAway) {
    const Preferences first(folder);
    EXPECT_THAT([&] { Preferences second(folder); }, ThrowsMessage<StartupError>(HasSubstr("in use")));
}

TEST_F(PreferencesTest, ADamagedFileIsRefusedAndLeftAlone) {
    {
        Preferences store(folder);
        store.SetString("coins", "1000");
        store.Save();
    }
    const std::string good = FileBytes();
    const std::size_t half = good.size() / 2;
    for (const std::string& damaged : {std::string(good.size(), 'x'), good.substr(0, half),
                                       good.substr(0, half) + std::string(half, '\x7F')}) {
        directory.Write("save.db", damaged);
        EXPECT_THAT([&] { Preferences store(folder); }, ThrowsMessage<StartupError>(HasSubstr("damaged")));
        EXPECT_TRUE(FileBytes() == damaged);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndGoesWithTheNextSave) {
    {
        Preferences store(folder);
        store.SetString("coins", "1000");

        {
            const support::FullDisk full;
            store.Save();
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not save")));

        store.SetString("hens", "2");
        store.Save();
    }
    const Preferences store(folder);
    EXPECT_EQ(store.GetString("coins"), "1000");
    EXPECT_EQ(store.GetString("hens"), "2");
}

}  // namespace
}  // namespace engine
