#include "core/helpers/md5_helper.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <memory>

#include <openssl/evp.h>
#include <openssl/md5.h>

#include "core/helpers/byte_helper.h"

namespace OrvModel {
namespace {

constexpr std::size_t kChunkSize = 16 * 1024;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The MD5 digest is not available.");
    }
}

}  // namespace

std::string MD5Helper::FileMD5(const std::filesystem::path& filePath) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Require(context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1);

    std::ifstream file(filePath, std::ios::binary);
    std::array<char, kChunkSize> chunk{};
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
        Require(EVP_DigestUpdate(context.get(), chunk.data(), static_cast<std::size_t>(file.gcount())) == 1);
    }
    if (!file.eof()) {
        throw std::filesystem::filesystem_error("cannot read", filePath, {errno, std::generic_category()});
    }

    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest{};
    Require(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr) == 1);
    return ByteHelper::ToHex(digest, "x2");
}

}  // namespace OrvModel
