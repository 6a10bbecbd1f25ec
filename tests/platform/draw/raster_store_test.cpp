#include "platform/draw/raster_store.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "support/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPicture =
    R"(<svg width="40" height="20" viewBox="0 0 40 20"><rect x="5" y="5" width="20" height="10" fill="#E5483B"/></svg>)";
constexpr const char* kChangedPicture =
    R"(<svg width="40" height="20" viewBox="0 0 40 20"><rect x="5" y="5" width="30" height="10" fill="#86C152"/></svg>)";
constexpr float kDensity = 2;

bool operator==(const TrimmedRaster& one, const TrimmedRaster& other) {
    return one.width == other.width && one.height == other.height && one.pixels == other.pixels &&
           one.drawn.x == other.drawn.x && one.drawn.y == other.drawn.y &&
           one.drawn.width == other.drawn.width && one.drawn.height == other.drawn.height &&
           one.scale == other.scale && one.origin == other.origin;
}

class RasterStoreTest : public testing::Test {
protected:
    /// The one file that the store has written.
    fs::path KeptFile() const {
        std::optional<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_FALSE(found) << "more than one file: " << entry.path();
            found = entry.path();
        }
        return found.value_or(fs::path());
    }

    support::TempDir folder;
    engine::Sprite sprite{"Bundles/Art/test", kPicture};
    TrimmedRaster made = Trim(RasteriseSprite(sprite, kDensity));
};

TEST_F(RasterStoreTest, ALaterRunReadsBackWhatTheFirstMade) {
    const RasterStore first(folder.Path().string());
    EXPECT_TRUE(first.Load(sprite, kDensity) == made);
    EXPECT_EQ(first.Reused(), 0);
    ASSERT_TRUE(fs::exists(KeptFile()));

    const RasterStore later(folder.Path().string());
    EXPECT_TRUE(later.Load(sprite, kDensity) == made);
    EXPECT_EQ(later.Reused(), 1);
    // Another size is another raster.
    EXPECT_EQ(later.Load(sprite, kDensity * 2).width, Trim(RasteriseSprite(sprite, kDensity * 2)).width);
    EXPECT_EQ(later.Reused(), 1);
}

TEST_F(RasterStoreTest, ADamagedFileIsMadeAnewAndNeverShown) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> damages{
        {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 3); }},
        {"grown", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "x"; }},
        {"a pixel changed",
         [](const fs::path& file) {
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             bytes.seekp(-5, std::ios::end);
             bytes.put('\x7f');
         }},
        {"its head changed",
         [](const fs::path& file) {
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             bytes.seekp(2);
             bytes.put('?');
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        RasterStore(folder.Path().string()).Load(sprite, kDensity);
        damage(KeptFile());

        const RasterStore later(folder.Path().string());
        EXPECT_TRUE(later.Load(sprite, kDensity) == made);
        EXPECT_EQ(later.Reused(), 0);
        // And what it made in its place is good again.
        const RasterStore next(folder.Path().string());
        EXPECT_TRUE(next.Load(sprite, kDensity) == made);
        EXPECT_EQ(next.Reused(), 1);
    }
}

TEST_F(RasterStoreTest, AChangedPictureIsMadeAnew) {
    RasterStore(folder.Path().string()).Load(sprite, kDensity);
    const engine::Sprite changed("Bundles/Art/test", kChangedPicture);
    const RasterStore later(folder.Path().string());
    EXPECT_TRUE(later.Load(changed, kDensity) == Trim(RasteriseSprite(changed, kDensity)));
    EXPECT_FALSE(later.Load(changed, kDensity) == made);
    EXPECT_EQ(later.Reused(), 1);
}

TEST_F(RasterStoreTest, AFolderThatCannotBeWrittenOnlyCostsTheReuse) {
    const fs::path blocked = folder.Path() / "file";
    folder.Write("file", "not a folder");
    const RasterStore store((blocked / "rasters").string());
    EXPECT_TRUE(store.Load(sprite, kDensity) == made);
    EXPECT_TRUE(store.Load(sprite, kDensity) == made);
    EXPECT_EQ(store.Reused(), 0);
}

TEST(UserRasterFolderTest, IsInTheUsersCacheFolder) {
    const std::string cache = std::getenv("XDG_CACHE_HOME") != nullptr ? std::getenv("XDG_CACHE_HOME") : "";
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CACHE_HOME", "/var/cache/player", 1);
    EXPECT_EQ(UserRasterFolder(), "/var/cache/player/dravel/rasters");
    // A relative one does not count.
    setenv("XDG_CACHE_HOME", "cache", 1);
    EXPECT_EQ(UserRasterFolder(), "/home/player/.cache/dravel/rasters");
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(UserRasterFolder(), "/home/player/.cache/dravel/rasters");
    unsetenv("HOME");
    EXPECT_EQ(UserRasterFolder(), "");

    setenv("HOME", home.c_str(), 1);
    if (!cache.empty()) {
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    }
}

}  // namespace
}  // namespace platform
