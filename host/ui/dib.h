// Device-independent bitmaps: a bitmap of a given colour depth packed the way image files and the
// clipboard keep it (a 40-byte header, the colour table, the rows bottom-up padded to four bytes),
// in a memory block that crosses module boundaries and is freed with FreeMemoryBlock.
#pragma once

#include "host/base/result.h"
#include "host/export.h"
#include "host/ui/geometry_px.h"
#include "host/ui/image.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace host {

// A bitmap as a device holds it: its pixels and the bits per pixel of the device it is
// compatible with (1, 4, 8, 16, 24 or 32; canvases are 32).
struct DeviceBitmap {
    Bitmap image;
    int bitsPerPixel = 32;
};

// Compression codes of the header.
namespace dib_compression {
inline constexpr unsigned kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
}

inline constexpr int kDibHeaderBytes = 40;

// The system's default palette: the 20 static colours.
HOST_API std::vector<Rgb> DefaultPalette();

// Number of colour-table entries for a bit count: 2^bits for 1 to 8, none above.
HOST_API int DibColorTableEntries(int bitCount);

// The packed bitmap: header (size 40, width, height, one plane, the bit count, compression kRgb,
// image size, resolutions 0, colours used and important 0), the colour table from palette
// (entries beyond the palette are black) and the pixels; depths of 8 bits or less take the nearest
// palette colour. Unsupported: compression other than kRgb, a bit count not listed above, an
// empty bitmap, an empty palette for a depth that needs one (InvalidInput).
HOST_API Result<std::vector<std::byte>> PackDib(const DeviceBitmap& bitmap, unsigned compression,
                                                std::span<const Rgb> palette);

// A memory block of size bytes (zeroed) that one module may allocate and another free. Null for
// size 0 or when memory runs out.
HOST_API void* AllocateMemoryBlock(std::size_t size);
// Frees a block from AllocateMemoryBlock; null is ignored.
HOST_API void FreeMemoryBlock(void* block);
// The size a block was allocated with.
HOST_API std::size_t MemoryBlockSize(const void* block);

}  // namespace host
