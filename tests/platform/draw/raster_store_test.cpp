/*
 * Checks that a RasterStore keeps the raster of a sprite in a folder, reads it back later and
 * makes it anew when the kept file does not fit. A new store on the same folder plays the part of
 * a later run, and Reused tells how many loads were served from a file. Results are compared with
 * a raster made directly, without a store. Helpers rewrite kept files byte by byte, so they depend
 * on the layout given here.
 */
#include "platform/draw/raster_store.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "support/full_disk.h"
#include "support/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPicture =
    R"(<svg width="40" height="20" viewBox="0 0 40 20"><rect x="5" y="5" width="20" height="10" fill="#E5483B"/></svg>)";
// The same size as the first picture and, in the tests, the same name, so that only the content
// tells the two apart.
constexpr const char* kChangedPicture =
    R"(<svg width="40" height="20" viewBox="0 0 40 20"><rect x="5" y="5" width="30" height="10" fill="#86C152"/></svg>)";
/// Its raster at `kDensity` reaches beyond the first picture's.
constexpr const char* kLargerPicture =
    R"(<svg width="80" height="40" viewBox="0 0 80 40"><rect width="80" height="40" fill="#E5483B"/></svg>)";
constexpr float kDensity = 2;

/// A kept file begins with the key of what it was made from, and then says how large its raster is, what
/// part of it is drawn, and how it is placed.
constexpr std::streamoff kKeyBytes = 40;
// Copied to and from the file as raw bytes, so the order and size of the fields must match what
// the store writes. Ten fields of four bytes leave no padding, 40 bytes in all.
struct Head {
    std::int32_t width;
    std::int32_t height;
    std::int32_t drawnX;
    std::int32_t drawnY;
    std::int32_t drawnWidth;
    std::int32_t drawnHeight;
    float scale;
    float originX;
    float originY;
    std::uint32_t unused;
};

// Gives an empty string if the file cannot be opened.
std::string ReadWhole(const fs::path& file) {
    std::ifstream bytes(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(bytes), {}};
}

// The stream is a temporary, so the file is closed when the statement ends and can be read right
// after.
void WriteWhole(const fs::path& file, std::string_view content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(content.data(), std::ssize(content));
}

/// Changes the head of a kept file as `change` says, and nothing else.
void Forge(const fs::path& file, const std::function<void(Head&)>& change) {
    // The file must hold at least the key and a whole head, 80 bytes, as the copies below do not
    // check its length.
    std::string bytes = ReadWhole(file);
    Head head{};
    std::memcpy(&head, bytes.data() + kKeyBytes, sizeof head);
    change(head);
    std::memcpy(bytes.data() + kKeyBytes, &head, sizeof head);
    WriteWhole(file, bytes);
}

/// How far the peak of this process's resident memory rises while `work` runs; nothing, and `work` is not
/// run, where the system cannot say.
std::optional<std::size_t> PeakGrowth(const std::function<void()>& work) {
    // From a line such as "VmRSS:   1234 kB" it takes 1234: the number is parsed after the field's
    // name, and the unit behind it is ignored. A field that is not found gives 0.
    const auto kilobytes = [](std::string_view field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field)) {
                return std::stoull(line.substr(field.size()));
            }
        }
        return 0ULL;
    };
    // Sets the peak back to what is resident now.
    std::ofstream peak("/proc/self/clear_refs");
    // Flushed at once, so that the peak is reset before `work` runs and a refused write shows in
    // the stream's state below.
    peak << "5" << std::flush;
    if (!peak || kilobytes("VmHWM:") == 0) {
        return std::nullopt;
    }
    const std::size_t before = kilobytes("VmRSS:");
    work();
    const std::size_t after = kilobytes("VmHWM:");
    // The peak may lie below the earlier value, and an unsigned difference would then wrap round,
    // so that counts as no growth. The shift turns kilobytes into bytes: 2048 becomes 2,097,152.
    return (after > before ? after - before : 0) << 10;
}

// The floats are compared exactly, because a raster read back must equal the one that was made,
// not just resemble it.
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
        // A second file fails the test but does not stop it, so a leftover beside the kept file is
        // noticed too. An empty folder gives an empty path.
        std::optional<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_FALSE(found) << "more than one file: " << entry.path();
            found = entry.path();
        }
        return found.value_or(fs::path());
    }

    /// A kept file changed by `damage` is not read: the picture is made anew, and what is kept in its place
    /// is read by the run after.
    void ExpectMadeAnewAfter(const std::function<void(const fs::path&)>& damage) {
        // When this is called in a loop, the file left by the round before is whole again, so each
        // damage starts from a good file.
        RasterStore(folder.Path().string()).Load(sprite, kDensity);
        damage(KeptFile());

        const RasterStore later(folder.Path().string());
        EXPECT_TRUE(later.Load(sprite, kDensity) == made);
        // Equal pixels alone would not show where they came from; the count of 0 says that the
        // damaged file was not used.
        EXPECT_EQ(later.Reused(), 0);
        const RasterStore next(folder.Path().string());
        EXPECT_TRUE(next.Load(sprite, kDensity) == made);
        EXPECT_EQ(next.Reused(), 1);
    }

    support::TempDir folder;
    engine::Sprite sprite{"Bundles/Art/test", kPicture};
    // Made from `sprite`, so it has to be declared after it.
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
    // The doubled density was not served from the file made for the first one, so the count stays
    // where it was.
    EXPECT_EQ(later.Reused(), 1);
}

TEST_F(RasterStoreTest, APictureWithNothingToSeeIsKeptToo) {
    const engine::Sprite blank("Bundles/Art/blank", R"(<svg width="40" height="20" viewBox="0 0 40 20"/>)");
    RasterStore(folder.Path().string()).Load(blank, kDensity);
    const RasterStore later(folder.Path().string());
    EXPECT_TRUE(later.Load(blank, kDensity).IsEmpty());
    // An empty raster could also mean that nothing was found. The count shows that it was read
    // from the file.
    EXPECT_EQ(later.Reused(), 1);
}

TEST_F(RasterStoreTest, ADamagedFileIsMadeAnewAndNeverShown) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> damages{
        {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 3); }},
        {"grown", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "x"; }},
        {"a pixel changed",
         [](const fs::path& file) {
             // Opened for reading and writing, the file keeps its length and its other bytes; for
             // writing alone it would be emptied.
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             // Five bytes before the end lie among the pixels, so neither the length nor the head
             // gives the change away.
             bytes.seekp(-5, std::ios::end);
             bytes.put('\x7f');
         }},
        {"its head changed",
         [](const fs::path& file) {
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             // An offset of 2 falls within the 40 bytes of the key.
             bytes.seekp(2);
             bytes.put('?');
         }},
        {"a pipe in its place",
         [](const fs::path& file) {
             // Opening a pipe for reading normally blocks until someone writes to it, so a store
             // that did so would hang here. The assertion inside leaves only this function, not
             // the test.
             fs::remove(file);
             ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        ExpectMadeAnewAfter(damage);
    }
}

TEST_F(RasterStoreTest, AWholeFileThatDoesNotFitItsPictureIsMadeAnew) {
    // The change is captured by value, as the function returned here is called long after the
    // argument is gone.
    const auto forged = [](std::function<void(Head&)> change) {
        return [change](const fs::path& file) { Forge(file, change); };
    };
    // The first four forgeries leave the key, the pixels and the length alone, so only the values
    // in the head can give them away. The last joins the right key to the head and pixels of
    // another picture.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> forgeries{
        {"drawn beyond its raster", forged([](Head& head) { head.drawnX = 1000; })},
        {"drawn at another scale", forged([](Head& head) { head.scale *= 2; })},
        {"placed elsewhere", forged([](Head& head) { head.originY = 7; })},
        {"an unused field set", forged([](Head& head) { head.unused = 1; })},
        {"the pixels of a larger picture under its own key",
         [](const fs::path& file) {
             // A folder of its own keeps the larger picture's file out of the one that KeptFile
             // searches, and makes the first entry there the only one.
             const support::TempDir elsewhere;
             RasterStore(elsewhere.Path().string())
                 .Load(engine::Sprite("Bundles/Art/test", kLargerPicture), kDensity);
             const fs::path larger = fs::directory_iterator(elsewhere.Path())->path();
             WriteWhole(file, ReadWhole(file).substr(0, kKeyBytes) + ReadWhole(larger).substr(kKeyBytes));
         }},
    };
    for (const auto& [name, forge] : forgeries) {
        SCOPED_TRACE(name);
        ExpectMadeAnewAfter(forge);
    }
}

TEST_F(RasterStoreTest, AFileThatClaimsAHugeRasterCostsNoMemoryBeforeItIsRefused) {
    // A quarter of a gigabyte of pixels, which a short file cannot hold.
    constexpr std::int32_t kClaimedSide = 8192;
    // 8192 x 8192 pixels of four bytes are 268,435,456 bytes. The test allows an eighth of that,
    // 32 MiB, as growth.
    constexpr std::size_t kClaimedBytes = std::size_t{kClaimedSide} * kClaimedSide * sizeof(std::uint32_t);
    RasterStore(folder.Path().string()).Load(sprite, kDensity);
    // Only the head changes, so the file stays as short as it was while claiming the large raster.
    Forge(KeptFile(), [](Head& head) {
        head.width = head.height = kClaimedSide;
        head.drawnX = head.drawnY = -1;
        head.drawnWidth = head.drawnHeight = kClaimedSide - 2;
    });

    const RasterStore later(folder.Path().string());
    std::optional<TrimmedRaster> loaded;
    const std::optional<std::size_t> growth = PeakGrowth([&] { loaded = later.Load(sprite, kDensity); });
    // Without a measurement the load has not run either, so `loaded` is still empty and must not
    // be read below.
    if (!growth) {
        GTEST_SKIP() << "this system does not tell the peak of a process's memory";
    }
    EXPECT_LT(*growth, kClaimedBytes / 8);
    EXPECT_TRUE(*loaded == made);
    EXPECT_EQ(later.Reused(), 0);
}

TEST_F(RasterStoreTest, AFileThatCannotBeWrittenWholeIsNotKept) {
    {
        // Its scope ends before the folder is looked at. While it lasts the picture must still be
        // returned, and afterwards not even a part of a file may remain.
        const support::FullDisk full;
        EXPECT_TRUE(RasterStore(folder.Path().string()).Load(sprite, kDensity) == made);
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(RasterStoreTest, AChangedPictureIsMadeAnew) {
    RasterStore(folder.Path().string()).Load(sprite, kDensity);
    const engine::Sprite changed("Bundles/Art/test", kChangedPicture);
    const RasterStore later(folder.Path().string());
    // The name and density match the kept file, so the content of the picture must count as well.
    EXPECT_TRUE(later.Load(changed, kDensity) == Trim(RasteriseSprite(changed, kDensity)));
    EXPECT_FALSE(later.Load(changed, kDensity) == made);
    // The first load of the changed picture made it and kept it; the second read that file.
    EXPECT_EQ(later.Reused(), 1);
}

TEST_F(RasterStoreTest, AFolderThatCannotBeWrittenOnlyCostsTheReuse) {
    // A plain file stands where a parent folder is needed, so nothing can be created beneath it,
    // whatever rights the user has.
    const fs::path blocked = folder.Path() / "file";
    folder.Write("file", "not a folder");
    const RasterStore store((blocked / "rasters").string());
    EXPECT_TRUE(store.Load(sprite, kDensity) == made);
    EXPECT_TRUE(store.Load(sprite, kDensity) == made);
    // The second load finds no file either, so both were made anew and neither failed.
    EXPECT_EQ(store.Reused(), 0);
}

TEST(UserRasterFolderTest, IsInTheUsersCacheFolder) {
    // The environment belongs to the whole process, so the values are put back at the end for the
    // tests that follow. They are copied into strings because a later setenv may invalidate what
    // getenv returned.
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
    // With neither variable there is no place to name, and the result is an empty string, not a
    // relative path.
    EXPECT_EQ(UserRasterFolder(), "");

    setenv("HOME", home.c_str(), 1);
    // XDG_CACHE_HOME was unset above, so if it had no value before there is nothing to put back.
    if (!cache.empty()) {
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    }
}

}  // namespace
}  // namespace platform
