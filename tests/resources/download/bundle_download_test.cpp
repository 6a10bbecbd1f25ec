/*
 * Runs bundle updates end to end against a loopback server that publishes a version manifest and
 * the files it lists. The fixture's constructor prepares the save folder and a shipped manifest,
 * and SetUp then adds the components and the server address that an update needs. A typical test
 * calls Publish, then Update, and checks the requests made, the files in the device folder and the
 * errors logged. The parameterised suites repeat the same steps over replies that fail and over
 * manifests that must be refused.
 */
#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <thread>

#include "core/define.h"
#include "core/helpers/md5_helper.h"
#include "resources/bundles/path_helper.h"
#include "resources/bundles/resources_component.h"
#include "resources/bundles/zip_writer.h"
#include "resources/download/bundle_downloader_component.h"
#include "resources/download/bundle_helper.h"
#include "resources/download/global_config_component.h"
#include "resources/registration.h"
#include "support/core_test.h"
#include "support/loopback_server.h"

namespace OrvModel {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Real time, not game time: it bounds the polling loops, so a download that hangs fails its test
// instead of blocking the run.
constexpr auto kLongestWait = std::chrono::seconds(20);
constexpr char kManifestPath[] = "/Android/StreamingAssets/Version.txt";

// A file that cannot be opened reads as an empty string, so comparing the result with non-empty
// text also checks that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class BundleDownloadTest : public support::CoreTest {
protected:
    BundleDownloadTest() {
        settings.saveFolder = save.Path().string();
        // The restart comes after the save folder is set, so that the engine starts with it. The
        // test without a save folder keeps the same order.
        RestartEngine();
        // The shipped manifest lists nothing, so every published file counts as new unless a test
        // overwrites this one.
        files.Write("StreamingAssets/Version.txt", R"({"Version": 1, "TotalSize": 0, "FileInfoDict": {}})");
        // The archive goes to disk only to obtain its bytes, which tests publish as the bundle
        // named StreamingAssets. Its one entry makes hens.bundle depend on rigs.bundle.
        support::WriteZip(save.Path() / "zips/manifest.zip",
                          {{"AssetBundleManifest.manifest", R"({"hens.bundle": ["rigs.bundle"]})"}});
        manifestBundle = ReadFile(save.Path() / "zips/manifest.zip");
    }

    void Register(CodeModule& module) override { RegisterResources(module); }

    void SetUp() override {
        CoreTest::SetUp();
        Game::Scene().AddComponent<GlobalConfigComponent>();
        Game::Scene().AddComponent<ResourcesComponent>();
        // The address ends in a slash: an update appends Android/StreamingAssets/Version.txt to it
        // directly, as the error text expected for refused manifests shows.
        GlobalConfigComponent::Instance()->GlobalProto = GlobalProto{.AssetBundleServerUrl = server.Url()};
    }

    static fs::path Device() { return PathHelper::AppHotfixResPath(); }

    /// The MD5 of some bytes, as the manifest would give it.
    std::string DigestOf(const std::string& bytes) const {
        const fs::path scratch = save.Path() / "scratch";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is hashed. Each call overwrites the same scratch file.
        std::ofstream(scratch, std::ios::binary) << bytes;
        return MD5Helper::FileMD5(scratch);
    }

    /// Serves the files and a manifest that lists each with its true digest and size.
    void Publish(const std::map<std::string, std::string>& published) {
        std::string entries;
        for (const auto& [name, bytes] : published) {
            // Doubled braces are literal ones to fmt. A file a.bundle of 3 bytes becomes
            // "a.bundle": {"File": "a.bundle", "MD5": "...", "Size": 3}, and the comma goes before
            // each entry but the first. Names are not escaped for JSON, so they must hold no
            // quotes or backslashes.
            entries += fmt::format(R"({}"{}": {{"File": "{}", "MD5": "{}", "Size": {}}})",
                                   entries.empty() ? "" : ", ", name, name, DigestOf(bytes), bytes.size());
            // The manifest keeps the plain name while the request carries the escaped one: my
            // rigs.bundle is served as my%20rigs.bundle.
            server.Serve("/Android/StreamingAssets/" + Escaped(name), {.body = bytes});
        }
        // The version is 2 on every call, so a later update cannot recognise a changed file by the
        // version number.
        server.Serve(
            kManifestPath,
            {.body = fmt::format(R"({{"Version": 2, "TotalSize": 0, "FileInfoDict": {{{}}}}})", entries)});
    }

    static std::string Escaped(std::string name) {
        // Only spaces are replaced. The search resumes at the replaced position, which now holds a
        // percent sign: "a b" matches at 1, becomes "a%20b", and the next search from 1 finds
        // nothing.
        for (std::size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at)) {
            name.replace(at, 1, "%20");
        }
        return name;
    }

    /// Runs frames until the task has completed, for a bounded time.
    template <class T>
    void RunUntilDone(const OrvTask<T>& task) {
        const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            // Frames advance the game, but the network needs real time, which this pause provides
            // without spinning the processor.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // ASSERT_TRUE returns from this function only, so after a timeout the caller still goes
        // on, with an unfinished task.
        ASSERT_TRUE(task.IsCompleted()) << "still waiting after " << kLongestWait.count() << " s";
    }

    /// One whole update; what it asked the server for.
    std::vector<std::string> Update() {
        // Clearing first makes the returned list cover this update alone, so a test may call
        // Update several times.
        server.ClearRequests();
        const OrvTask<> update = BundleHelper::DownloadBundle();
        RunUntilDone(update);
        // The downloader lives for one update and must be gone afterwards, also when the update
        // failed, since the failure tests come through here too.
        EXPECT_FALSE(Game::Scene().GetComponent<BundleDownloaderComponent>());
        return server.Requests();
    }

    support::TempDir save;
    support::LoopbackServer server;
    std::string manifestBundle;
};

TEST_F(BundleDownloadTest, UpdatesOnlyWhatChangedAndLoadsTheManifest) {
    Publish({{"StreamingAssets", manifestBundle}, {"hens.bundle", "hens 1"}, {"my rigs.bundle", "rigs 1"}});
    fs::create_directories(Device());
    // Neither this file nor Version.txt is in the published manifest. The update must delete the
    // first as stale and yet spare the second.
    std::ofstream(Device() / "old.bundle") << "stale";
    std::ofstream(Device() / "Version.txt") << "kept";

    // The first time, everything comes down, and a space in a name is escaped.
    EXPECT_THAT(Update(), UnorderedElementsAre(kManifestPath, "/Android/StreamingAssets/StreamingAssets",
                                               "/Android/StreamingAssets/hens.bundle",
                                               "/Android/StreamingAssets/my%20rigs.bundle"));
    EXPECT_EQ(ReadFile(Device() / "hens.bundle"), "hens 1");
    EXPECT_EQ(ReadFile(Device() / "my rigs.bundle"), "rigs 1");
    EXPECT_FALSE(fs::exists(Device() / "old.bundle"));
    EXPECT_EQ(ReadFile(Device() / "Version.txt"), "kept");
    // The dependency was written into the zip by the constructor, so reading it back shows that
    // the downloaded archive was also opened, not just saved.
    ASSERT_TRUE(ResourcesComponent::AssetBundleManifestObject());
    EXPECT_THAT(ResourcesComponent::AssetBundleManifestObject()->AllDependencies("hens.bundle"),
                ElementsAre("rigs.bundle"));

    // Nothing has changed: only the manifest is read.
    EXPECT_THAT(Update(), ElementsAre(kManifestPath));

    // One file has changed.
    Publish({{"StreamingAssets", manifestBundle}, {"hens.bundle", "hens 2"}, {"my rigs.bundle", "rigs 1"}});
    // "hens 1" and "hens 2" are both 6 bytes long and the version is the same, so only the digest
    // gives the change away. The matcher also fixes the order: manifest first, then the bundle.
    EXPECT_THAT(Update(), ElementsAre(kManifestPath, "/Android/StreamingAssets/hens.bundle"));
    EXPECT_EQ(ReadFile(Device() / "hens.bundle"), "hens 2");
}

TEST_F(BundleDownloadTest, QueuesWhatDiffersFromTheShippedCopyAndCountsItsProgress) {
    const std::string shipped = "shipped hens";
    // Overwrites the constructor's manifest with one that already holds the digest of the
    // hens.bundle published below, which leaves rigs.bundle as the only difference.
    files.Write(
        "StreamingAssets/Version.txt",
        fmt::format(R"({{"FileInfoDict": {{"hens.bundle": {{"File": "hens.bundle", "MD5": "{}"}}}}}})",
                    DigestOf(shipped)));
    Publish({{"hens.bundle", shipped}, {"rigs.bundle", "rigs, 23 bytes in size."}});

    // The two stages are driven by hand here: StartAsync compares the manifests and fills the
    // queue and the total, and DownloadAsync then fetches what was queued.
    const auto downloader = Game::Scene().AddComponent<BundleDownloaderComponent>();
    const OrvTask<> compared = downloader->StartAsync();
    RunUntilDone(compared);
    compared.GetResult();
    EXPECT_THAT(downloader->bundles, ElementsAre("rigs.bundle"));
    EXPECT_EQ(downloader->TotalSize, 23);
    EXPECT_EQ(downloader->Progress(), 0);

    const OrvTask<> downloaded = downloader->DownloadAsync();
    RunUntilDone(downloaded);
    downloaded.GetResult();
    EXPECT_EQ(downloader->Progress(), 100);
    EXPECT_THAT(downloader->downloadedBundles, ElementsAre("rigs.bundle"));
    EXPECT_EQ(downloader->downloadingBundle, "");
    // It matched the shipped copy, so no second copy may appear in the device folder.
    EXPECT_FALSE(fs::exists(Device() / "hens.bundle"));

    // Update would have seen to the removal of the downloader; a test that adds the component
    // itself has to dispose of it.
    downloader->Dispose();
    EXPECT_FALSE(Game::Scene().GetComponent<BundleDownloaderComponent>());
}

// One way for a download to fail: the reply served for hens.bundle, and a piece of text that the
// error of each attempt must contain.
struct BrokenDownload {
    const char* name;
    support::LoopbackServer::Reply reply;
    const char* complaint;
};

/// Names the case in the test's name and messages, in place of its bytes.
void PrintTo(const BrokenDownload& download, std::ostream* out) {
    *out << download.name;
}

class BrokenDownloadTest : public BundleDownloadTest, public testing::WithParamInterface<BrokenDownload> {};

TEST_P(BrokenDownloadTest, FailsAfterThreeAttemptsAndKeepsTheOldFile) {
    Publish({{"StreamingAssets", manifestBundle}, {"hens.bundle", "hens 1"}});
    // A good update first puts "hens 1" on disk, the content that has to survive the failures
    // below.
    Update();
    Publish({{"StreamingAssets", manifestBundle}, {"hens.bundle", "hens 2, which never arrives whole"}});
    // Only the reply is replaced. The manifest still gives the digest and size of the full new
    // text, which none of the replies delivers.
    server.Serve("/Android/StreamingAssets/hens.bundle", GetParam().reply);

    const auto requests = Update();
    EXPECT_EQ(std::ranges::count(requests, "/Android/StreamingAssets/hens.bundle"), 3);
    const auto errors = log.TakeErrors();
    // Three errors come from the attempts and the fourth from giving up. This has to be an ASSERT,
    // because the iterator arithmetic below needs at least three elements.
    ASSERT_THAT(errors, SizeIs(4));
    EXPECT_THAT(
        std::vector(errors.begin(), errors.begin() + 3),
        Each(AllOf(HasSubstr("download bundle error: hens.bundle"), HasSubstr(GetParam().complaint))));
    EXPECT_THAT(errors.back(), HasSubstr("could not be downloaded in 3 attempts"));
    EXPECT_EQ(ReadFile(Device() / "hens.bundle"), "hens 1");
    // The scratch file of the failed attempts must not stay in the bundle folder.
    EXPECT_FALSE(fs::exists(Device() / ".partial"));

    // The failure left nothing behind that would stop the next update.
    Publish({{"StreamingAssets", manifestBundle}, {"hens.bundle", "hens 3"}});
    Update();
    EXPECT_EQ(ReadFile(Device() / "hens.bundle"), "hens 3");
}

// Each reply fails at a different point: NotFound by its status, CutConnection in the transfer,
// although its body is the right one, and WrongDigest only once its bytes are compared with the
// listed MD5.
INSTANTIATE_TEST_SUITE_P(
    Replies, BrokenDownloadTest,
    testing::Values(BrokenDownload{"NotFound", {.status = 404, .body = "gone"}, "404"},
                    BrokenDownload{"CutConnection",
                                   {.body = "hens 2, which never arrives whole", .cutAfter = 6},
                                   "request error"},
                    BrokenDownload{"WrongDigest", {.body = "hens 2, but other bytes"}, "MD5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundleDownloadTest, AttemptsAreASecondOfGameTimeApart) {
    Publish({{"hens.bundle", "hens"}});
    // The manifest still lists the file but the server no longer has it, so every attempt fails
    // and the next one has to wait its turn.
    server.Forget("/Android/StreamingAssets/hens.bundle");
    const auto attempts = [this] {
        return std::ranges::count(server.Requests(), "/Android/StreamingAssets/hens.bundle");
    };
    // Runs frames until the server has seen the given number of requests for the bundle, then
    // returns the current frame number. Calls must ask for 1, 2 and 3 in turn, because a count
    // already passed fails the check.
    const auto frameOfAttempt = [&](long attempt) {
        const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
        while (attempts() < attempt && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(attempts(), attempt);
        return engine::FrameNumber();
    };

    // Started directly and not through Update, which would run all three attempts before
    // returning.
    const OrvTask<> update = BundleHelper::DownloadBundle();
    const std::uint64_t first = frameOfAttempt(1);
    const std::uint64_t second = frameOfAttempt(2);
    const std::uint64_t third = frameOfAttempt(3);
    RunUntilDone(update);
    // The gap is measured in frames, so a slow machine cannot shorten it: a second of game time is
    // 60 frames. It is a lower bound, as the request itself also takes some frames.
    EXPECT_GE(second - first, 60);
    EXPECT_GE(third - second, 60);
    EXPECT_THAT(log.TakeErrors(), SizeIs(4));
}

struct HostileManifest {
    const char* name;
    const char* body;
};

void PrintTo(const HostileManifest& manifest, std::ostream* out) {
    *out << manifest.name;
}

class HostileManifestTest : public BundleDownloadTest, public testing::WithParamInterface<HostileManifest> {};

// The stale file is listed in none of these manifests, so a sweep would delete it. That it
// survives shows that the manifest was refused before the sweep began.
TEST_P(HostileManifestTest, FailsBeforeAnythingIsDeletedOrWritten) {
    fs::create_directories(Device());
    std::ofstream(Device() / "old.bundle") << "stale";
    server.Serve(kManifestPath, {.body = GetParam().body});

    Update();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("url: " + server.Url() + "Android/StreamingAssets/Version.txt")));
    EXPECT_EQ(ReadFile(Device() / "old.bundle"), "stale");
    // With the manifest as the only request, the update did not go on to fetch the entries, and it
    // did not ask for the manifest a second time either.
    EXPECT_THAT(server.Requests(), ElementsAre(kManifestPath));
    EXPECT_FALSE(fs::exists(save.Path() / "evil"));
}

// NameLeadsUpwards has the bad path in both the key and File, while FileLeadsUpwards hides it in
// File behind the harmless key "a", so checking keys alone would not be enough. The last three
// bodies are not complete JSON.
INSTANTIATE_TEST_SUITE_P(
    Manifests, HostileManifestTest,
    testing::Values(
        HostileManifest{"NameLeadsUpwards",
                        R"({"FileInfoDict": {"../evil": {"File": "../evil", "MD5": "", "Size": 1}}})"},
        HostileManifest{"FileLeadsUpwards",
                        R"({"FileInfoDict": {"a": {"File": "../../evil", "MD5": "", "Size": 1}}})"},
        HostileManifest{"Absolute",
                        R"({"FileInfoDict": {"/tmp/evil": {"File": "/tmp/evil", "MD5": "", "Size": 1}}})"},
        HostileManifest{"NegativeSize", R"({"FileInfoDict": {"a": {"File": "a", "MD5": "", "Size": -5}}})"},
        HostileManifest{"Cut", R"({"FileInfoDict": {"a": {"File": "a", "MD)"},
        HostileManifest{"NoJson", "not json at all"}, HostileManifest{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundleDownloadTest, LinkedBundleFolderIsNamedAndNothingIsFetchedIntoIt) {
    const support::TempDir outside;
    outside.Write("precious", "not the game's");
    // The device path ends in a separator, so parent_path only drops that and still names the
    // bundle folder itself. The link therefore stands where the folder should be, and hens.bundle
    // written through it would land in the outside folder.
    fs::create_symlink(outside.Path(), fs::path(Device()).parent_path());
    Publish({{"StreamingAssets", manifestBundle}, {"hens.bundle", "hens 1"}});

    // The manifest is still read, but the link stops the update before any bundle is requested.
    EXPECT_THAT(Update(), ElementsAre(kManifestPath));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("symbolic link " + fs::path(Device()).parent_path().string())));
    EXPECT_EQ(ReadFile(outside.Path() / "precious"), "not the game's");
    EXPECT_FALSE(fs::exists(outside.Path() / "hens.bundle"));
}

TEST_F(BundleDownloadTest, MissingRemoteManifestNamesItsAddress) {
    // Nothing has been published, so the manifest request itself gets a 404. That ends the update
    // with one error, not the four of a failing bundle.
    Update();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("url: " + server.Url()), HasSubstr("404"))));
}

TEST_F(BundleDownloadTest, WithoutAServerAddressNothingIsAsked) {
    // Emptying the configuration leaves no address to build a request from. The update must still
    // complete, or Update would time out.
    GlobalConfigComponent::Instance()->GlobalProto.reset();
    EXPECT_THAT(Update(), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("has not been set")));
}

TEST_F(BundleDownloadTest, WithoutBundlesNothingIsAsked) {
    // The flag matters only until DownloadBundle returns: the task is complete by then, without a
    // single frame, so the flag can be put back at once.
    Define::Current().IsAsync = false;
    const OrvTask<> update = BundleHelper::DownloadBundle();
    Define::Current().IsAsync = true;
    EXPECT_TRUE(update.IsCompleted());
    EXPECT_FALSE(Game::Scene().GetComponent<BundleDownloaderComponent>());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(BundleDownloadTest, WithoutASaveFolderTheShippedBundlesAreLeftAlone) {
    settings.saveFolder.clear();
    // The cleared setting takes effect through a restart, after which SetUp is called again by
    // hand to add the components and the server address once more.
    RestartEngine();
    SetUp();
    files.Write("StreamingAssets/shipped.bundle", "shipped");
    Publish({{"hens.bundle", "hens 1"}});
    Update();
    // The update has to stop with this one error: going on could delete shipped.bundle, which the
    // manifest does not list, or write hens.bundle beside it.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no save folder")));
    EXPECT_EQ(ReadFile(fs::path(files.Path()) / "StreamingAssets/shipped.bundle"), "shipped");
    EXPECT_FALSE(fs::exists(fs::path(files.Path()) / "StreamingAssets/hens.bundle"));
}

TEST(VersionConfigTest, TotalSizeAddsTheSizesToTheStoredValue) {
    // Parse adds the sizes to the stored total, 10 + 5 + 7 = 22, which is why the manifests made
    // by Publish store 0. Entries without an MD5 are accepted.
    const VersionConfig config = VersionConfig::Parse(
        R"({"Version": 3, "TotalSize": 10, "FileInfoDict": {"a": {"File": "a", "Size": 5}, "b": {"File": "b", "Size": 7}}})");
    EXPECT_EQ(config.Version, 3);
    EXPECT_EQ(config.TotalSize, 22);
    EXPECT_EQ(config.FileInfoDict.at("b").Size, 7);
}

TEST_F(BundleDownloadTest, DisposingTheParentFirstDisposesTheDownloader) {
    Publish({{"hens.bundle", "hens 1"}});
    const auto holder = ComponentFactory::Create<Entity>(FromPool::No);
    const auto downloader = holder->AddComponent<BundleDownloaderComponent>();
    const OrvTask<> compared = downloader->StartAsync();
    // The parent goes while StartAsync is still waiting for the manifest, and takes the downloader
    // with it.
    holder->Dispose();
    EXPECT_FALSE(downloader);
    RunFrames(3);
    // The abandoned task stays incomplete, so code awaiting it would not resume on a disposed
    // component.
    EXPECT_FALSE(compared.IsCompleted());
    // Whether the manifest request got out before the disposal depends on timing, so both outcomes
    // pass. A request for a bundle does not.
    EXPECT_THAT(server.Requests(), testing::AnyOf(IsEmpty(), ElementsAre(kManifestPath)));
}

}  // namespace
}  // namespace OrvModel
