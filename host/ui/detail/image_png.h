// PNG encoding (png_encode.cpp) and decoding (through cairo) behind image.h.
#pragma once

#include "host/base/result.h"
#include "host/ui/image.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace host::detail {

Result<std::vector<std::byte>> EncodePngBytes(const Bitmap& image);

// Writes row y (top-down) of straight-alpha pixels into row, which is one image width long.
using PngRowSource = std::function<void(int y, std::span<Rgba> row)>;

// The PNG of a width x height image whose rows come from fill, one at a time from the top, so no
// copy of the whole image is made. alpha false writes RGB and drops the alpha of every pixel.
// An error for an empty size or when zlib fails.
Result<std::vector<std::byte>> EncodePngRows(int width, int height, bool alpha,
                                             const PngRowSource& fill);

Result<Bitmap> DecodePng(std::span<const std::byte> bytes);

}  // namespace host::detail
