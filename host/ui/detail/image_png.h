// PNG encoding (png_encode.cpp) and decoding (through cairo) behind image.h.
#pragma once

#include "host/base/result.h"
#include "host/ui/image.h"

#include <cstddef>
#include <span>
#include <vector>

namespace host::detail {

Result<Bitmap> DecodePng(std::span<const std::byte> bytes);
Result<std::vector<std::byte>> EncodePngBytes(const Bitmap& image);

}  // namespace host::detail
