/*
 * Checks how the bundle folder is swept and how its files are replaced, above all that neither
 * follows a symbolic link out of the folder. The fixture starts the engine on a temporary save
 * folder and fills a second folder, outside it, with files that must not change. Tests call
 * Prepare with a manifest, or Replace with one file's details and bytes, and then compare the
 * folders with what should be there. A refusal arrives as an exception whose text names the link.
 */
#include "resources/download/bundle_folder.h"

#include <filesystem>
#include <fstream>

#include "core/helpers/md5_helper.h"
#include "resources/bundles/path_helper.h"
#include "support/engine_test.h"

namespace OrvModel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Every file and folder below `root`, as relative paths, without following links.
std::vector<std::string> Tree(const fs::path& root) {
    std::vector<std::string> found;
    // By default the iterator lists a link to a folder but does not enter it.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        found.push_back(entry.path().lexically_relative(root).generic_string());
    }
    return found;
}

class BundleFolderTest : public support::EngineTest {
protected:
    BundleFolderTest() {
        settings.saveFolder = save.Path().string();
        RestartEngine();
        outside.Write("victim.bundle", "not the game's");
        outside.Write("nested/victim.bundle", "not the game's either");
    }

    // The path from PathHelper ends in a separator, which parent_path removes. The result still
    // names the bundle folder, in a form at which a link can be created.
    static fs::path Device() { return fs::path(PathHelper::AppHotfixResPath()).parent_path(); }

    /// A manifest that lists the names, whatever their digests.
    static VersionConfig Listing(std::initializer_list<std::string> names) {
        VersionConfig config;
        for (const std::string& name : names) {
            config.FileInfoDict.emplace(name, FileVersionInfo{.File = name, .MD5 = "", .Size = 1});
        }
        return config;
    }

    // The digest and size are true to the bytes, so Replace has no reason to refuse them for a
    // mismatch and a refusal must come from the link.
    FileVersionInfo Info(const std::string& name, const std::string& bytes) const {
        const fs::path scratch = save.Path() / "scratch";
        std::ofstream(scratch, std::ios::binary) << bytes;
        return {.File = name,
                .MD5 = MD5Helper::FileMD5(scratch),
                .Size = static_cast<std::int64_t>(bytes.size())};
    }

    // The listing reveals files that were added or deleted, and the contents reveal files that
    // were overwritten in place.
    void ExpectOutsideUntouched() const {
        EXPECT_THAT(Tree(outside.Path()),
                    UnorderedElementsAre("victim.bundle", "nested", "nested/victim.bundle"));
        EXPECT_EQ(ReadFile(outside.Path() / "victim.bundle"), "not the game's");
        EXPECT_EQ(ReadFile(outside.Path() / "nested/victim.bundle"), "not the game's either");
    }

    support::TempDir save;
    support::TempDir outside;
};

TEST_F(BundleFolderTest, SweepReachesSubfoldersAndKeepsWhatIsListed) {
    for (const char* name : {"Version.txt", "hens.bundle", "old.bundle", "rigs/hens.bundle",
                             "rigs/old.bundle", "rigs/deep/old.bundle", ".partial"}) {
        fs::create_directories((Device() / name).parent_path());
        std::ofstream(Device() / name) << name;
    }
    // Version.txt survives although it is unlisted, while the leftover .partial goes. Only files
    // are swept: rigs/deep loses old.bundle and stays as an empty folder.
    BundleFolder::Prepare(Listing({"hens.bundle", "rigs/hens.bundle"}));
    EXPECT_THAT(Tree(Device()),
                UnorderedElementsAre("Version.txt", "hens.bundle", "rigs", "rigs/hens.bundle", "rigs/deep"));
    EXPECT_EQ(ReadFile(Device() / "rigs/hens.bundle"), "rigs/hens.bundle");
}

// Describes a symbolic link to create inside the bundle folder, or in its place, and where it
// leads.
struct PlantedLink {
    const char* name;
    /// Below the bundle folder; "" is the folder itself.
    const char* link;
    /// Below the outside folder.
    const char* target;
};

void PrintTo(const PlantedLink& planted, std::ostream* out) {
    *out << planted.name;
}

class LinkInBundleFolderTest : public BundleFolderTest, public testing::WithParamInterface<PlantedLink> {
protected:
    void SetUp() override {
        BundleFolderTest::SetUp();
        // Appending an empty name would add a trailing separator to the path, so a link that
        // replaces the folder itself uses the plain path.
        link = *GetParam().link ? Device() / GetParam().link : Device();
        fs::create_directories(link.parent_path());
        // Creating a link does not require its target to exist, so the target "missing" gives a
        // dangling link.
        fs::create_symlink(outside.Path() / GetParam().target, link);
    }

    fs::path link;
};

TEST_P(LinkInBundleFolderTest, IsRefusedAndNamedBeforeAnythingIsDeleted) {
    try {
        // The manifest lists hens.bundle, yet a link of that name has to be refused like the
        // others.
        BundleFolder::Prepare(Listing({"hens.bundle"}));
        ADD_FAILURE() << "the link was not refused";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr(link.string()));
        EXPECT_THAT(error.what(), HasSubstr("link"));
    }
    ExpectOutsideUntouched();
}

TEST_P(LinkInBundleFolderTest, IsNeverWrittenThrough) {
    // Names that would lead through each of the links to the files outside.
    for (const char* name : {"hens.bundle", "victim.bundle", "nested/victim.bundle", "rigs/victim.bundle",
                             "rigs/deep/victim.bundle"}) {
        // For a given link, some of these names do not lead through it and Replace may succeed, so
        // a missing exception is no failure. If one is thrown, it must name the link.
        try {
            BundleFolder::Replace(Info(name, "the game's"), "the game's");
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(link.string())) << name;
        }
    }
    ExpectOutsideUntouched();
}

// Each target makes one of the names above reach a real file. With rigs linked to nested,
// rigs/victim.bundle is nested/victim.bundle outside; with rigs/deep linked to the outside folder,
// rigs/deep/victim.bundle is its victim.bundle.
INSTANTIATE_TEST_SUITE_P(Links, LinkInBundleFolderTest,
                         testing::Values(PlantedLink{"TheFolder", "", ""},
                                         PlantedLink{"ToAMissingFolder", "", "missing"},
                                         PlantedLink{"ASubfolder", "rigs", "nested"},
                                         PlantedLink{"ADeeperSubfolder", "rigs/deep", ""},
                                         PlantedLink{"TheScratchFile", ".partial", "victim.bundle"},
                                         PlantedLink{"AListedFile", "hens.bundle", "victim.bundle"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundleFolderTest, LinkMadeAfterTheSweepIsNotWrittenThrough) {
    // There is no link yet, so the sweep passes, and it leaves rigs uncreated, or making the link
    // would fail. Replace therefore has to check the path again itself.
    BundleFolder::Prepare(Listing({"rigs/hens.bundle"}));
    fs::create_symlink(outside.Path(), Device() / "rigs");
    try {
        BundleFolder::Replace(Info("rigs/victim.bundle", "the game's"), "the game's");
        ADD_FAILURE() << "the link was not refused";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr((Device() / "rigs").string()));
    }
    ExpectOutsideUntouched();
    // The link remains as it was, and no scratch file was left beside it.
    EXPECT_THAT(Tree(Device()), UnorderedElementsAre("rigs"));
}

}  // namespace
}  // namespace OrvModel
