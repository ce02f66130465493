// JPEG (libjpeg) and GIF (giflib) decoding behind image.h.
#pragma once

#include "host/base/result.h"
#include "host/ui/image.h"

#include <cstddef>
#include <span>

namespace host::detail {

bool LooksLikeJpeg(std::span<const std::byte> bytes);
bool LooksLikeGif(std::span<const std::byte> bytes);

Result<Bitmap> DecodeJpeg(std::span<const std::byte> bytes);
// The first frame, with its transparent colour index (if any) as transparent pixels.
Result<Bitmap> DecodeGif(std::span<const std::byte> bytes);

}  // namespace host::detail
