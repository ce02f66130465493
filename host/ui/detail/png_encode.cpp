// PNG encoding of bitmaps: 8-bit RGBA, each row filtered against the one above, deflated for
// speed. Drawing pictures are mostly rows like their neighbours, so this is small as well as fast,
// and a job writing dozens of pages spends little of its time on them.
#include "host/ui/detail/image_png.h"

#include <zlib.h>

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

// The filtered rows: a filter byte, then each byte less the byte above it (modulo 256).
std::vector<unsigned char> FilteredRows(const Bitmap& image)
{
    const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * 4;
    std::vector<unsigned char> rows;
    rows.reserve((rowBytes + 1) * static_cast<std::size_t>(image.Height()));
    const auto& pixels = image.Pixels();
    for (int y = 0; y < image.Height(); ++y) {
        rows.push_back(kFilterUp);
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width());
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba p = pixels[row + static_cast<std::size_t>(x)];
            const Rgba up = y > 0 ? pixels[row - static_cast<std::size_t>(image.Width()) +
                                           static_cast<std::size_t>(x)]
                                  : Rgba{0, 0, 0, 0};
            rows.push_back(static_cast<unsigned char>(p.r - up.r));
            rows.push_back(static_cast<unsigned char>(p.g - up.g));
            rows.push_back(static_cast<unsigned char>(p.b - up.b));
            rows.push_back(static_cast<unsigned char>(p.a - up.a));
        }
    }
    return rows;
}

}  // namespace

Result<std::vector<std::byte>> EncodePngBytes(const Bitmap& image)
{
    if (image.IsEmpty())
        return Error{Status::InvalidInput, L"PNG: cannot encode an empty image"};
    const std::vector<unsigned char> rows = FilteredRows(image);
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
    header[9] = 6;  // colour type: RGBA
    PutChunk(out, "IHDR", header.data(), header.size());
    PutChunk(out, "IDAT", packed.data(), packedSize);
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace host::detail
