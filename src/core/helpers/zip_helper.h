#pragma once

#include "core/helpers/byte_helper.h"

/// zlib streams (RFC 1950).
namespace OrvModel::ZipHelper {

Bytes Compress(ByteView content);

/// Throws `FormatError` for a truncated or damaged stream.
Bytes Decompress(ByteView content);
Bytes Decompress(ByteView content, std::size_t offset, std::size_t count);

}  // namespace OrvModel::ZipHelper
