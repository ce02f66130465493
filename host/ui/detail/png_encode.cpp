// PNG encoding of bitmaps: 8-bit RGB (RGBA when some pixel is not opaque), each row filtered
// against the one above, deflated for speed. Drawing pictures are mostly rows like their
// neighbours, so this is small as well as fast, and a job writing dozens of pages spends little of
// its time on them. Rows are taken one at a time, so a picture is never copied whole.
#include "host/ui/detail/image_png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

// Row y filtered into out: a filter byte, then each byte less the byte above it (modulo 256);
// RGB samples, or RGBA when alpha is kept. Above the first row every byte counts as 0.
template <std::size_t Channels>
void FilterRowOf(const Rgba* row, const Rgba* above, std::size_t width, unsigned char* out)
{
    *out++ = kFilterUp;
    for (std::size_t x = 0; x < width; ++x, out += Channels) {
        const Rgba& p = row[x];
        const Rgba& up = above[x];
        out[0] = static_cast<unsigned char>(p.r - up.r);
        out[1] = static_cast<unsigned char>(p.g - up.g);
        out[2] = static_cast<unsigned char>(p.b - up.b);
        if constexpr (Channels == 4)
            out[3] = static_cast<unsigned char>(p.a - up.a);
    }
}

void FilterRow(const Rgba* row, const Rgba* above, std::size_t width, bool alpha,
               unsigned char* out)
{
    if (alpha)
        FilterRowOf<4>(row, above, width, out);
    else
        FilterRowOf<3>(row, above, width, out);
}

// Deflates the stream's input into out from used on, growing out as the packed bytes need;
// false when zlib fails.
bool Pump(z_stream& stream, int flush, std::vector<std::byte>& out, std::size_t& used)
{
    for (;;) {
        if (used == out.size())
            out.resize(out.size() + std::max<std::size_t>(out.size() / 2, 64 * 1024));
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        stream.avail_out = static_cast<uInt>(out.size() - used);
        const int status = deflate(&stream, flush);
        used = out.size() - stream.avail_out;
        if (status == Z_STREAM_END)
            return true;
        if (status != Z_OK && status != Z_BUF_ERROR)
            return false;
        if (stream.avail_out == 0)
            continue;  // more room wanted
        if (flush != Z_FINISH)
            return true;  // all the input taken
        if (status == Z_BUF_ERROR)
            return false;  // finishing made no progress
    }
}

struct DeflateEnd {
    void operator()(z_stream* stream) const { deflateEnd(stream); }
};

// The filtered rows are deflated in batches of about this many bytes: few calls into zlib, and a
// buffer that stays in the cache.
constexpr std::size_t kBatchBytes = 256 * 1024;

}  // namespace

Result<std::vector<std::byte>> EncodePngBytes(const Bitmap& image)
{
    if (image.IsEmpty())
        return Error{Status::InvalidInput, L"PNG: cannot encode an empty image"};
    // A picture without transparency is written as RGB: a quarter less to deflate.
    const std::size_t width = static_cast<std::size_t>(image.Width());
    const Rgba* pixels = image.Pixels().data();
    return EncodePngRows(image.Width(), image.Height(), !IsOpaque(image),
                         [&](int y, std::span<Rgba> row) {
                             std::copy_n(pixels + static_cast<std::size_t>(y) * width, width,
                                         row.begin());
                         });
}

Result<std::vector<std::byte>> EncodePngRows(int width, int height, bool alpha,
                                             const PngRowSource& fill)
{
    if (width <= 0 || height <= 0)
        return Error{Status::InvalidInput, L"PNG: cannot encode an empty image"};
    const auto failed = [&] {
        return Error{Status::Error, L"PNG: cannot compress an image of " + std::to_wstring(width) +
                                        L"x" + std::to_wstring(height)};
    };
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return failed();
    const std::unique_ptr<z_stream, DeflateEnd> ending(&stream);

    std::vector<std::byte> out;
    for (unsigned char c : kSignature)
        out.push_back(static_cast<std::byte>(c));
    std::array<unsigned char, 13> header{};
    for (int i = 0; i < 4; ++i) {
        const int shift = 24 - 8 * i;
        header[static_cast<std::size_t>(i)] =
            static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> shift);
        header[static_cast<std::size_t>(4 + i)] =
            static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> shift);
    }
    header[8] = 8;  // bits per sample
    header[9] = alpha ? 6 : 2;  // colour type: RGBA or RGB
    PutChunk(out, "IHDR", header.data(), header.size());

    // The IDAT chunk is deflated in place: its length is known, and written, at the end.
    const std::size_t chunkStart = out.size();
    PutBigEndian(out, 0);
    for (char c : std::string_view("IDAT"))
        out.push_back(static_cast<std::byte>(c));
    std::size_t used = out.size();

    const std::size_t columns = static_cast<std::size_t>(width);
    const std::size_t rowBytes = columns * (alpha ? 4 : 3) + 1;
    const std::size_t batchRows = std::max<std::size_t>(1, kBatchBytes / rowBytes);
    std::vector<unsigned char> batch(batchRows * rowBytes);
    std::vector<Rgba> current(columns), above(columns, Rgba{0, 0, 0, 0});
    std::size_t inBatch = 0;
    for (int y = 0; y < height; ++y) {
        fill(y, current);
        FilterRow(current.data(), above.data(), columns, alpha, batch.data() + inBatch * rowBytes);
        current.swap(above);
        const bool last = y + 1 == height;
        if (++inBatch < batchRows && !last)
            continue;
        stream.next_in = batch.data();
        stream.avail_in = static_cast<uInt>(inBatch * rowBytes);
        if (!Pump(stream, last ? Z_FINISH : Z_NO_FLUSH, out, used))
            return failed();
        inBatch = 0;
    }
    out.resize(used);

    const std::size_t dataSize = used - chunkStart - 8;
    for (int i = 0; i < 4; ++i)
        out[chunkStart + static_cast<std::size_t>(i)] =
            static_cast<std::byte>((dataSize >> (24 - 8 * i)) & 0xFF);
    const auto* crcStart = reinterpret_cast<const Bytef*>(out.data() + chunkStart + 4);
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0L, crcStart, static_cast<uInt>(dataSize + 4))));
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace host::detail
