// PNG encoding of bitmaps: 8-bit RGB (RGBA when some pixel is not opaque), each row filtered against the one above, deflated for
// speed. Drawing pictures are mostly rows like their neighbours, so this is small as well as fast,
// and a job writing dozens of pages spends little of its time on them.
#include "host/ui/detail/image_png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace host::detail {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kFilterUp = 2;

void PutBigEndian(std::vector<std::byte>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::byte>((value >> shift) & 0xFF));
}

void PutChunk(std::vector<std::byte>& out, const char (&type)[5], const unsigned char* data,
              std::size_t size)
{
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::byte>(type[i]));
    const auto* first = reinterpret_cast<const std::byte*>(data);
    out.insert(out.end(), first, first + size);
    const auto* crcStart = reinterpret_cast<const Bytef*>(out.data() + start);
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0L, crcStart, static_cast<uInt>(size + 4))));
}

bool IsOpaque(const Bitmap& image)
{
    return std::all_of(image.Pixels().begin(), image.Pixels().end(),
                       [](const Rgba& p) { return p.a == 255; });
}

// The filtered rows: a filter byte, then each byte less the byte above it (modulo 256); RGB
// samples, or RGBA when alpha is kept.
std::vector<unsigned char> FilteredRows(const Bitmap& image, bool alpha)
{
    const std::size_t width = static_cast<std::size_t>(image.Width());
    const std::size_t channels = alpha ? 4 : 3;
    const std::size_t rowBytes = width * channels + 1;
    std::vector<unsigned char> rows(rowBytes * static_cast<std::size_t>(image.Height()));
    const Rgba* pixels = image.Pixels().data();
    const Rgba none{0, 0, 0, 0};
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.Height()); ++y) {
        unsigned char* out = rows.data() + y * rowBytes;
        *out++ = kFilterUp;
        const Rgba* row = pixels + y * width;
        const Rgba* above = y > 0 ? row - width : nullptr;
        for (std::size_t x = 0; x < width; ++x) {
            const Rgba& p = row[x];
            const Rgba& up = above != nullptr ? above[x] : none;
            *out++ = static_cast<unsigned char>(p.r - up.r);
            *out++ = static_cast<unsigned char>(p.g - up.g);
            *out++ = static_cast<unsigned char>(p.b - up.b);
            if (alpha)
                *out++ = static_cast<unsigned char>(p.a - up.a);
        }
    }
    return rows;
}

}  // namespace

Result<std::vector<std::byte>> EncodePngBytes(const Bitmap& image)
{
    if (image.IsEmpty())
        return Error{Status::InvalidInput, L"PNG: cannot encode an empty image"};
    // A picture without transparency is written as RGB: a quarter less to deflate.
    const bool alpha = !IsOpaque(image);
    const std::vector<unsigned char> rows = FilteredRows(image, alpha);
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_SPEED) != Z_OK)
        return Error{Status::Error, L"PNG: cannot compress an image of " +
                                        std::to_wstring(image.Width()) + L"x" +
                                        std::to_wstring(image.Height())};
    std::vector<std::byte> out;
    out.reserve(packedSize + 64);
    for (unsigned char c : kSignature)
        out.push_back(static_cast<std::byte>(c));
    std::array<unsigned char, 13> header{};
    const auto width = static_cast<std::uint32_t>(image.Width());
    const auto height = static_cast<std::uint32_t>(image.Height());
    for (int i = 0; i < 4; ++i) {
        header[static_cast<std::size_t>(i)] = static_cast<unsigned char>(width >> (24 - 8 * i));
        header[static_cast<std::size_t>(4 + i)] =
            static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per sample
    header[9] = alpha ? 6 : 2;  // colour type: RGBA or RGB
    PutChunk(out, "IHDR", header.data(), header.size());
    PutChunk(out, "IDAT", packed.data(), packedSize);
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace host::detail
