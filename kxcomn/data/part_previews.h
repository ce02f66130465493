// Preview images of part drawings: every DXF or figure file of a folder drawn into an image list,
// one drawing into a bitmap, and bitmaps copied from a canvas and packed as device-independent
// bitmaps.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/ui/geometry_px.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace host {
class Canvas;
class ImageList;
class WindowHandle;
struct DeviceBitmap;
}  // namespace host

extern "C" {

// Fills images (created with the rectangle's size, flags, one image at first) with one picture per
// ".dxf" or ".kxf" file (any case) of folder, in the order the folder lists them; paths, when
// given, receives their full paths in the same order, so image i shows path i. maskColour
// (0x00BBGGRR) becomes transparent. 1; 0 when the folder holds no such file (images not created).
KXCOMN_API int KxComn_CreateDxfImage(host::WindowHandle window, const wchar_t* folder,
                                     host::ImageList& images, host::StringList* paths,
                                     unsigned flags, std::uint32_t maskColour, host::RectPx rect,
                                     int displayMode) noexcept;

// bitmap = the part drawing at path, drawn in black fitted into a picture of the rectangle's size
// on the window background colour. A drawing that cannot be read leaves the background only.
KXCOMN_API void KxComn_CreateImageBitMap(host::DeviceBitmap& bitmap, const wchar_t* path,
                                         host::WindowHandle window, host::RectPx rect,
                                         int displayMode) noexcept;

// bitmap = the rectangle's size of canvas from its top-left corner. 1 when the copy packs as a
// device-independent bitmap, else 0; the bitmap keeps the copy either way.
KXCOMN_API int KxComn_toDIB(host::DeviceBitmap& bitmap, host::Canvas* canvas,
                            host::RectPx rect) noexcept;

// The packed device-independent bitmap of bitmap (header, colour table from palette or the
// default palette, pixels) in a memory block the caller frees with host::FreeMemoryBlock; null
// for bit-field or any other compression, or when it cannot be packed.
KXCOMN_API void* KxComn_DDBToDIB(const host::DeviceBitmap& bitmap, unsigned compression,
                                 const std::vector<host::Rgb>* palette) noexcept;

}  // extern "C"

namespace kxcomn {

// The part drawing at path drawn as KxComn_CreateImageBitMap draws it; the background only for an
// empty path or a drawing that cannot be read.
host::DeviceBitmap PartPreview(std::wstring_view path, host::RectPx rect, int displayMode);
// The rectangle's size of canvas from its top-left corner.
host::DeviceBitmap CanvasBitmap(host::Canvas& canvas, host::RectPx rect);
// The bitmap packed as a device-independent bitmap (header, colour table from palette or the
// default palette, pixels); nullopt for bit-field or any other compression the packing refuses.
std::optional<std::vector<std::byte>> PackedDib(const host::DeviceBitmap& bitmap,
                                                unsigned compression,
                                                const std::vector<host::Rgb>* palette);

}  // namespace kxcomn
