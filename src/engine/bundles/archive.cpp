/*
 * Reads a whole zip file into memory as a map from file name to bytes. `ReadArchive` makes a
 * short-lived `ZipReader`, whose constructor opens the file and whose `ReadAll` walks the entries,
 * checking each name before it unpacks the bytes. Failures go through `Fail`, which throws
 * `DataError` with the path in front, so a caller gets the complete archive or none.
 */
#include "engine/bundles/archive.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr std::size_t kChunkSize = 16 << 10;

class ZipReader {
public:
    explicit ZipReader(std::string path) : path_(std::move(path)) {
        int code = 0;
        zip_.reset(zip_open(path_.c_str(), ZIP_RDONLY, &code));
        if (!zip_) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            const std::string complaint = zip_error_strerror(&error);
            zip_error_fini(&error);
            Fail(complaint);
        }
    }

    Archive ReadAll() {
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip_.get(), 0));
        if (count > kMostFilesInArchive) {
            Fail("holds too many files");
        }
        Archive archive;
        for (zip_uint64_t index = 0; index < count; ++index) {
            const char* entry = zip_get_name(zip_.get(), index, 0);
            const std::string name = entry != nullptr ? entry : "";
            // A name that ends in a slash stands for a folder; the files in it carry the folder in
            // their own names.
            if (name.ends_with('/')) {
                continue;
            }
            // A name that libzip could not give is empty by now and is refused here as well.
            if (!IsPlainRelativeName(name) || archive.contains(name)) {
                Fail(fmt::format("the file name '{}' is unsafe or used twice", name));
            }
            archive.emplace(name, ReadFile(index));
        }
        return archive;
    }

private:
    /// Counts what really comes out, since the sizes that an archive declares may be lies.
    std::string ReadFile(zip_uint64_t index) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip_.get(), index, 0),
                                                                      zip_fclose);
        if (!file) {
            Fail(zip_strerror(zip_.get()));
        }
        std::string bytes;
        std::array<char, kChunkSize> chunk{};
        // A count of 0 is the end of the entry and ends the loop. A failure gives a negative
        // count, which passes as true and is caught inside.
        while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
            if (count < 0) {
                Fail(zip_file_strerror(file.get()));
            }
            // The total runs over all entries, so many middling files meet the limit just as one
            // huge file does.
            unpacked_ += static_cast<std::size_t>(count);
            if (unpacked_ > kMostBytesInArchive) {
                Fail("is too large when unpacked");
            }
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    [[noreturn]] void Fail(std::string_view complaint) const {
        throw DataError(fmt::format("{}: {}", path_, complaint));
    }

    std::string path_;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
    std::size_t unpacked_ = 0;
};

}  // namespace

Archive ReadArchive(const std::string& path) {
    return ZipReader(path).ReadAll();
}

bool IsPlainRelativeName(std::string_view name) {
    // A backslash or a colon makes a name absolute on some systems, and a zero byte would cut it short.
    const auto isForbidden = [](unsigned char c) { return c == '\\' || c == ':' || std::iscntrl(c) != 0; };
    // The added slashes let one search catch a piece at either end: "../a" becomes "/../a/" and
    // holds "/../", while "a..b" passes. An empty name, or a slash at either end, shows as "//".
    const std::string framed = fmt::format("/{}/", name);
    const auto holds = [&framed](std::string_view piece) { return framed.find(piece) != std::string::npos; };
    return std::ranges::none_of(name, isForbidden) && !holds("//") && !holds("/./") && !holds("/../");
}

}  // namespace engine
