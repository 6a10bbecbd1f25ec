/*
 * Packs in-memory strings into a zip archive with libzip, replacing what the path held before, and
 * turns a libzip failure into a std::runtime_error.
 */
#include "resources/bundles/zip_writer.h"

#include <zip.h>

#include <stdexcept>

namespace support {

void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& files) {
    std::filesystem::create_directories(path.parent_path());
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (zip == nullptr) {
        throw std::runtime_error("cannot make " + path.string());
    }
    for (const auto& [name, bytes] : files) {
        // The final 0 leaves the bytes owned by the map, so libzip does not free them.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        if (source == nullptr || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // libzip takes over a source only when the add succeeds, so after a failure it must be
            // freed here.
            zip_source_free(source);
            zip_discard(zip);
            throw std::runtime_error("cannot add " + name + " to " + path.string());
        }
    }
    // The buffers are read here, while `files` still holds them.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace support
