// Packing bitmaps as device-independent bitmaps, and the memory blocks that carry them.
#include "host/ui/dib.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace host {
namespace {

// Writes the low byte first whatever the machine's own byte order: 0x1234 becomes 34 12. The
// caller must have sized out to hold at + 1.
void PutU16(std::vector<std::byte>& out, std::size_t at, std::uint16_t v)
{
    out[at] = std::byte(v & 0xFF);
    out[at + 1] = std::byte(v >> 8);
}

// The same order for four bytes: 40 is written as 28 00 00 00 in hex.
void PutU32(std::vector<std::byte>& out, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = std::byte((v >> (8 * i)) & 0xFF);
}

bool IsSupportedDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Compares by squared distance over red, green and blue; alpha plays no part. An empty palette
// would give index 0, which names no colour, so PackDib turns that case away first.
int NearestIndex(std::span<const Rgb> palette, Rgba pixel)
{
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = long{pixel.r} - palette[i].r;
        const long dg = long{pixel.g} - palette[i].g;
        const long db = long{pixel.b} - palette[i].b;
        const long distance = dr * dr + dg * dg + db * db;
        // Strictly less, so the first of several equally near entries wins and the result does not
        // depend on later duplicates.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Each block starts with its size, so a block can be freed or measured from its pointer alone.
constexpr std::size_t kBlockPrefix = alignof(std::max_align_t);

}  // namespace

// The position in this list is the index stored in the pixels, so reordering it changes what
// packed bitmaps contain.
std::vector<Rgb> DefaultPalette()
{
    return {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
            {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
            {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
            {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
}

// 4 gives 16 and 8 gives 256; 24, 0 and negative counts give 0. Depths such as 2 also get a number
// here, and PackDib filters those out beforehand.
int DibColorTableEntries(int bitCount)
{
    return bitCount >= 1 && bitCount <= 8 ? 1 << bitCount : 0;
}

Result<std::vector<std::byte>> PackDib(const DeviceBitmap& bitmap, unsigned compression,
                                       std::span<const Rgb> palette)
{
    const int bits = bitmap.bitsPerPixel;
    if (compression != dib_compression::kRgb)
        return Error{Status::InvalidInput, L"bitmap: only uncompressed bitmaps are packed"};
    if (!IsSupportedDepth(bits))
        return Error{Status::InvalidInput,
                     L"bitmap: " + std::to_wstring(bits) + L" bits per pixel"};
    if (bitmap.image.IsEmpty())
        return Error{Status::InvalidInput, L"bitmap: empty"};
    const int entries = DibColorTableEntries(bits);
    if (entries > 0 && palette.empty())
        return Error{Status::InvalidInput, L"bitmap: no palette for an indexed depth"};

    const int width = bitmap.image.Width();
    const int height = bitmap.image.Height();
    // Rounds the row up to whole 32-bit units. Five pixels of 24 bits are 120 bits; 120 + 31 =
    // 151, cut down to 128, is 16 bytes, one more than the 15 the pixels fill.
    const std::size_t stride =
        ((static_cast<std::size_t>(width) * bits + 31) & ~std::size_t{31}) / 8;
    const std::size_t imageSize = stride * static_cast<std::size_t>(height);
    const std::size_t tableBytes = static_cast<std::size_t>(entries) * 4;
    // The vector starts zeroed, and the code below relies on it: the header fields after the image
    // size, the fourth byte of colour entries, entries beyond the palette and the row padding are
    // never written, and indexed pixels are OR-ed in.
    std::vector<std::byte> out(kDibHeaderBytes + tableBytes + imageSize);

    PutU32(out, 0, kDibHeaderBytes);
    PutU32(out, 4, static_cast<std::uint32_t>(width));
    PutU32(out, 8, static_cast<std::uint32_t>(height));
    PutU16(out, 12, 1);
    PutU16(out, 14, static_cast<std::uint16_t>(bits));
    PutU32(out, 16, compression);
    PutU32(out, 20, static_cast<std::uint32_t>(imageSize));

    // Stops at the shorter of table and palette. Each entry is stored blue, green, red, with the
    // fourth byte left 0.
    for (int i = 0; i < entries && static_cast<std::size_t>(i) < palette.size(); ++i) {
        const std::size_t at = kDibHeaderBytes + static_cast<std::size_t>(i) * 4;
        out[at] = std::byte(palette[static_cast<std::size_t>(i)].b);
        out[at + 1] = std::byte(palette[static_cast<std::size_t>(i)].g);
        out[at + 2] = std::byte(palette[static_cast<std::size_t>(i)].r);
    }
    // Limits the search to colours whose index fits the depth: with 1 bit only the first two
    // palette entries can be chosen, even if a later one is nearer.
    const std::span<const Rgb> used =
        palette.subspan(0, std::min(palette.size(), static_cast<std::size_t>(entries)));

    const std::size_t bitsStart = kDibHeaderBytes + tableBytes;
    // With a height of 3, y = 0 is written to the last stored row, 2, and y = 2 to row 0.
    for (int y = 0; y < height; ++y) {
        // Rows bottom-up.
        const std::size_t row = bitsStart + stride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const Rgba p = bitmap.image.At(x, y);
            const std::size_t ux = static_cast<std::size_t>(x);
            switch (bits) {
                // The fourth byte stays 0; the pixel's alpha is not stored.
                case 32:
                    out[row + ux * 4] = std::byte(p.b);
                    out[row + ux * 4 + 1] = std::byte(p.g);
                    out[row + ux * 4 + 2] = std::byte(p.r);
                    break;
                case 24:
                    out[row + ux * 3] = std::byte(p.b);
                    out[row + ux * 3 + 1] = std::byte(p.g);
                    out[row + ux * 3 + 2] = std::byte(p.r);
                    break;
                case 16: {  // five bits a channel
                    // The low three bits of each channel are dropped and the top bit stays 0:
                    // (255, 128, 0) becomes 31, 16, 0, which packs to 0x7E00.
                    const auto v = static_cast<std::uint16_t>(((p.r >> 3) << 10) |
                                                              ((p.g >> 3) << 5) | (p.b >> 3));
                    PutU16(out, row + ux * 2, v);
                    break;
                }
                default: {
                    const auto index = static_cast<unsigned>(NearestIndex(used, p));
                    const std::size_t bitPos = ux * static_cast<std::size_t>(bits);
                    // The leftmost pixel takes the highest bits of its byte. At 4 bits, x = 2
                    // starts at bit 8 and is shifted by 4 in byte 1; x = 3 starts at bit 12 and is
                    // shifted by 0 in the same byte.
                    const int shift = 8 - bits - static_cast<int>(bitPos % 8);
                    auto& byte = out[row + bitPos / 8];
                    // OR rather than assignment, because at 1 and 4 bits neighbouring pixels share
                    // the byte.
                    byte |= std::byte((index << shift) & 0xFF);
                    break;
                }
            }
        }
    }
    return out;
}

void* AllocateMemoryBlock(std::size_t size)
{
    // The second test keeps size + kBlockPrefix from wrapping round to a small allocation.
    if (size == 0 || size > std::numeric_limits<std::size_t>::max() - kBlockPrefix)
        return nullptr;
    auto* raw = static_cast<unsigned char*>(std::calloc(1, size + kBlockPrefix));
    if (raw == nullptr)
        return nullptr;
    // The requested size goes into the prefix, and the caller gets the address behind it. As the
    // prefix is as long as the strictest fundamental alignment, that address is still aligned for
    // any ordinary type.
    std::memcpy(raw, &size, sizeof size);
    return raw + kBlockPrefix;
}

// Steps back to the address calloc returned. The argument must therefore be exactly a pointer from
// AllocateMemoryBlock, and such a pointer must not go to std::free directly.
void FreeMemoryBlock(void* block)
{
    if (block != nullptr)
        std::free(static_cast<unsigned char*>(block) - kBlockPrefix);
}

std::size_t MemoryBlockSize(const void* block)
{
    if (block == nullptr)
        return 0;
    std::size_t size = 0;
    // Gives the size asked for, without the prefix.
    std::memcpy(&size, static_cast<const unsigned char*>(block) - kBlockPrefix, sizeof size);
    return size;
}

}  // namespace host
