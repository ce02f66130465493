// Bitmaps, image decoding by format, and the BMP reader (24 and 32 bits per pixel).
#include "host/ui/image.h"

#include "host/base/atomic_file.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/ui/canvas.h"
#include "host/ui/detail/image_jpeg_gif.h"
#include "host/ui/detail/image_png.h"
#include "host/ui/icon.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace host {

// Stores pixels in Bitmap, decodes image bytes into it and keeps live icons by handle. DecodeImage
// goes by the content, not by a file name, and hands PNG, JPEG and GIF to the detail decoders and
// BMP data to DecodeBmp. Icon bytes go through DecodeIcoAt, which picks one directory entry and
// reads it as a PNG or as a DIB with a mask. CreateIconFromImage puts an image into the registry
// that IconImage, DrawIcon and DestroyIcon look up, so a handle works from its creation until its
// destruction.
Bitmap::Bitmap(int widthPx, int heightPx, Rgba fill)
    : m_width(std::max(widthPx, 0)),
      m_height(std::max(heightPx, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill)
{
}

Rgba Bitmap::At(int x, int y) const
{
    // Reading outside gives transparent black instead of failing; Crop relies on this for boxes
    // that reach over an edge.
    if (!Contains(x, y))
        return {0, 0, 0, 0};
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                    static_cast<std::size_t>(x)];
}

void Bitmap::Set(int x, int y, Rgba pixel)
{
    // A pixel outside the image is dropped without notice.
    if (Contains(x, y))
        m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                 static_cast<std::size_t>(x)] = pixel;
}

Rgb Bitmap::ColorAt(int x, int y) const
{
    // The alpha is left out, so a position outside the image can't be told from a black pixel
    // here.
    const Rgba p = At(x, y);
    return {p.r, p.g, p.b};
}

Bitmap Bitmap::Crop(const RectPx& box) const
{
    // The constructor raises a negative size to 0, so a box with a negative width or height gives
    // an empty bitmap. A box starting at left = -2 gets two transparent columns first.
    Bitmap out(box.Width(), box.Height());
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.Set(x, y, At(box.left + x, box.top + y));
    return out;
}

namespace {

// Little-endian reads that report running off the end instead of reading past it.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes) : m_bytes(bytes) {}
    bool Has(std::size_t offset, std::size_t count) const
    {
        // Compared by subtraction because offset + count could wrap around. With 100 bytes, offset
        // 90 and count 20 fail as 20 > 10.
        return offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }
    std::uint32_t U32(std::size_t offset) const
    {
        return U16(offset) | (static_cast<std::uint32_t>(U16(offset + 2)) << 16);
    }
    std::uint16_t U16(std::size_t offset) const
    {
        return static_cast<std::uint16_t>(Byte(offset) | (Byte(offset + 1) << 8));
    }
    std::uint8_t Byte(std::size_t offset) const
    {
        // A byte past the end reads as 0, and so do U16 and U32 there; code that must tell missing
        // data from zeros asks Has first.
        return offset < m_bytes.size() ? static_cast<std::uint8_t>(m_bytes[offset]) : 0;
    }
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::span<const std::byte> m_bytes;
};

Error BmpError(const std::wstring& what)
{
    return Error{Status::InvalidInput, L"BMP: " + what};
}

// One colour channel described by a bit mask, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    static Channel From(std::uint32_t mask)
    {
        Channel c;
        c.mask = mask;
        if (mask != 0) {
            // The mask is taken as one run of set bits: 0x0000FF00 gives shift 8 and 8 bits. A
            // zero mask leaves bits at 0, which marks a channel the image lacks.
            c.shift = std::countr_zero(mask);
            c.bits = std::popcount(mask);
        }
        return c;
    }
    std::uint8_t Read(std::uint32_t pixel, std::uint8_t absent) const
    {
        if (bits == 0)
            return absent;
        const std::uint32_t value = (pixel & mask) >> shift;
        // Shifting a 32-bit one by 32 places is undefined, so a full mask has its own case.
        const std::uint32_t maxValue = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
        // Adding half the maximum rounds to the nearest step. A 10-bit value of 512 gives (130560
        // + 511) / 1023 = 128; an 8-bit value comes out unchanged.
        return static_cast<std::uint8_t>((value * 255u + maxValue / 2) / maxValue);
    }
};

constexpr std::uint32_t kBmpRgb = 0;
constexpr std::uint32_t kBmpBitFields = 3;
constexpr std::uint32_t kBmpAlphaBitFields = 6;

// headerOffset: where the info header starts; pixelOffset: where rows start, 0 when it follows
// the header, masks and palette (a bitmap stored without the file header).
Result<Bitmap> DecodeBmpAt(const ByteReader& in, std::size_t headerOffset, std::size_t pixelOffset)
{
    // The size field must be in reach before it can be used to check the rest of the header.
    if (!in.Has(headerOffset, 4))
        return BmpError(L"truncated before the info header");
    const std::uint32_t headerSize = in.U32(headerOffset);
    if (headerSize < 40 || !in.Has(headerOffset, headerSize))
        return BmpError(L"info header size " + std::to_wstring(headerSize) +
                        L" is not supported or truncated");

    const auto width = static_cast<std::int32_t>(in.U32(headerOffset + 4));
    const auto rawHeight = static_cast<std::int32_t>(in.U32(headerOffset + 8));
    const std::uint16_t bitCount = in.U16(headerOffset + 14);
    const std::uint32_t compression = in.U32(headerOffset + 16);
    const std::uint32_t colorsUsed = in.U32(headerOffset + 32);

    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN)
        return BmpError(L"width/height " + std::to_wstring(width) + L"x" +
                        std::to_wstring(rawHeight) + L" is not valid");
    if (bitCount != 24 && bitCount != 32)
        return BmpError(L"bit count " + std::to_wstring(bitCount) +
                        L" is not supported (24 or 32 only)");
    // Masks are accepted for 32-bit pixels; a 24-bit image has to be uncompressed with the fixed
    // channel order.
    if (compression != kBmpRgb &&
        !(bitCount == 32 && (compression == kBmpBitFields || compression == kBmpAlphaBitFields)))
        return BmpError(L"compression " + std::to_wstring(compression) + L" is not supported");

    // A negative height means the rows are stored from the top down: -3 is three rows, the first
    // one on top.
    const bool topDown = rawHeight < 0;
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    // Multiplied in 64 bits, as two 32-bit sizes can overflow. 8192 x 8192 is exactly the limit
    // and passes; one more column is refused before any pixel memory is taken.
    if (static_cast<std::int64_t>(width) * height > 64LL * 1024 * 1024)
        return BmpError(L"image of " + std::to_wstring(width) + L"x" + std::to_wstring(height) +
                        L" pixels is too large");

    // Masks: inside a version 4/5 header, else right after a 40-byte header.
    std::size_t afterHeader = headerOffset + headerSize;
    Channel red = Channel::From(0x00FF0000), green = Channel::From(0x0000FF00),
            blue = Channel::From(0x000000FF);
    // A 24-bit pixel has no fourth byte, so its alpha channel stays empty and reads as 255.
    Channel alpha = Channel::From(bitCount == 32 ? 0xFF000000 : 0);
    if (compression != kBmpRgb) {
        std::size_t maskAt = headerOffset + 40;
        const bool masksInHeader = headerSize >= 52;
        // A 52-byte header has room for the three colour masks, one of 56 bytes or more for alpha
        // as well. Without an alpha mask the channel stays empty.
        const bool alphaMask = compression == kBmpAlphaBitFields || headerSize >= 56;
        if (!masksInHeader) {
            const std::size_t maskBytes = compression == kBmpAlphaBitFields ? 16 : 12;
            if (!in.Has(afterHeader, maskBytes))
                return BmpError(L"truncated in the colour masks");
            // Masks behind the header push the palette and the pixels back, by 12 bytes or, with
            // alpha, by 16.
            afterHeader += maskBytes;
        }
        red = Channel::From(in.U32(maskAt));
        green = Channel::From(in.U32(maskAt + 4));
        blue = Channel::From(in.U32(maskAt + 8));
        alpha = Channel::From(alphaMask ? in.U32(maskAt + 12) : 0);
    }
    // Palette entries take 4 bytes each and are skipped. A 40-byte header at 0 with three masks
    // and no palette puts the pixels at 52.
    if (pixelOffset == 0)
        pixelOffset = afterHeader + static_cast<std::size_t>(colorsUsed) * 4;

    const std::size_t bytesPerPixel = bitCount / 8;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes are 15, stored as 16.
    const std::size_t rowBytes =
        (static_cast<std::size_t>(width) * bytesPerPixel + 3) & ~std::size_t{3};
    // Checked once for all rows, because the reads below would turn missing bytes into black
    // pixels rather than an error.
    if (!in.Has(pixelOffset, rowBytes * static_cast<std::size_t>(height)))
        return BmpError(L"pixel data truncated: needs " +
                        std::to_wstring(rowBytes * static_cast<std::size_t>(height)) +
                        L" bytes at offset " + std::to_wstring(pixelOffset) + L", file has " +
                        std::to_wstring(in.Size()));

    Bitmap image(width, static_cast<int>(height));
    bool anyAlpha = false;
    for (int row = 0; row < image.Height(); ++row) {
        // Without the top-down mark the first stored row is the lowest: of 3 rows, row 0 goes to y
        // = 2.
        const int y = topDown ? row : image.Height() - 1 - row;
        const std::size_t rowStart = pixelOffset + static_cast<std::size_t>(row) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = rowStart + static_cast<std::size_t>(x) * bytesPerPixel;
            // Three bytes are put together lowest first, which gives a 24-bit pixel the same
            // layout as a 32-bit one, so the same channels read both.
            const std::uint32_t pixel =
                bitCount == 32 ? in.U32(at)
                               : in.Byte(at) | (in.Byte(at + 1) << 8) | (in.Byte(at + 2) << 16);
            const Rgba p{red.Read(pixel, 0), green.Read(pixel, 0), blue.Read(pixel, 0),
                         alpha.Read(pixel, 255)};
            // Remembers whether the alpha channel is used at all, which can't be known before the
            // last pixel.
            anyAlpha = anyAlpha || (alpha.bits != 0 && p.a != 0);
            image.Set(x, y, p);
        }
    }
    // Most 32-bit bitmaps leave the fourth byte zero; they are meant opaque.
    if (alpha.bits != 0 && !anyAlpha)
        for (Rgba& p : image.Pixels())
            p.a = 255;
    return image;
}

Result<Bitmap> DecodeBmp(std::span<const std::byte> bytes)
{
    const ByteReader in(bytes);
    // With the file header, the info header starts at 14 and the field at 10 tells where the
    // pixels are. Empty input reads as zeros here and fails in DecodeBmpAt.
    if (in.Byte(0) == 'B' && in.Byte(1) == 'M') {
        if (!in.Has(0, 14))
            return BmpError(L"truncated file header");
        return DecodeBmpAt(in, 14, in.U32(10));
    }
    return DecodeBmpAt(in, 0, 0);
}

bool LooksLikePng(std::span<const std::byte> bytes)
{
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The length is tested first, so that memcmp does not read past short data.
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

bool LooksLikeDib(std::span<const std::byte> bytes)
{
    const ByteReader in(bytes);
    // Such data has no signature, so it is known by its header size alone, and the size must be
    // one of the listed ones. Data under 4 bytes reads as padded with zeros.
    const std::uint32_t headerSize = in.U32(0);
    return bytes.size() >= 40 && (headerSize == 40 || headerSize == 52 || headerSize == 56 ||
                                  headerSize == 108 || headerSize == 124);
}

}  // namespace

Result<Bitmap> DecodeImage(std::span<const std::byte> bytes)
{
    if (bytes.empty())
        return Error{Status::InvalidInput, L"image: no data"};
    if (LooksLikePng(bytes))
        return detail::DecodePng(bytes);
    // Data starting with BM stays with the BMP reader even when damaged, so the error names the
    // bad field instead of an unknown format.
    if ((bytes.size() >= 2 && bytes[0] == std::byte{'B'} && bytes[1] == std::byte{'M'}) ||
        LooksLikeDib(bytes))
        return DecodeBmp(bytes);
    if (detail::LooksLikeJpeg(bytes))
        return detail::DecodeJpeg(bytes);
    if (detail::LooksLikeGif(bytes))
        return detail::DecodeGif(bytes);
    return Error{Status::Unsupported, L"image: not a PNG, BMP, JPEG or GIF (unknown signature)"};
}

Result<Bitmap> ReadImageFile(const std::wstring& path)
{
    auto bytes = ReadFileBytes(NormalizePath(path));
    if (!bytes)
        return bytes.error();
    auto image = DecodeImage(std::as_bytes(std::span(bytes->data(), bytes->size())));
    // The decoder does not know the file, so the path is put in front of its message; the status
    // is kept for callers that branch on it.
    if (!image)
        return Error{image.error().status, path + L": " + image.error().message};
    return image;
}

Result<std::vector<std::byte>> EncodePng(const Bitmap& image)
{
    return detail::EncodePngBytes(image);
}

Result<std::size_t> WritePngFile(const Bitmap& image, const std::wstring& path)
{
    // Encoding comes before the file is begun, so an image that can't be encoded touches nothing
    // on disk.
    auto bytes = detail::EncodePngBytes(image);
    if (!bytes)
        return Error{bytes.error().status, path + L": " + bytes.error().message};
    // The caller reports the failure, so the quiet writer is used rather than one that logs.
    AtomicFile file;
    Status status = file.Begin(ToPath(path));
    if (Succeeded(status))
        status = file.Write(std::span<const std::byte>(*bytes));
    // Commit is reached only after the whole write succeeded; the first step that fails decides
    // the status returned.
    if (Succeeded(status))
        status = file.Commit();
    if (!Succeeded(status))
        return Error{status, file.LastMessage()};
    return bytes->size();
}

// ---- icons --------------------------------------------------------------------------------

namespace {

// Unlike ByteReader, this checks nothing: the caller has to make sure that at + 4 lies within b,
// and at + 2 for ReadU16.
std::uint32_t ReadU32(std::span<const std::byte> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::byte> b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned>(b[at]) |
                                      static_cast<unsigned>(b[at + 1]) << 8);
}

// An icon's DIB: the header, the colour rows (bottom-up, twice the height counted) and the
// 1-bit AND mask rows that mark transparent pixels.
Result<Bitmap> DecodeIconDib(std::span<const std::byte> dib)
{
    // The order matters: the length is tested before ReadU32 touches the bytes.
    if (dib.size() < 40 || ReadU32(dib, 0) < 40)
        return Error{Status::InvalidInput, L"ICO: image header too short"};
    const auto headerSize = ReadU32(dib, 0);
    const auto width = static_cast<std::int32_t>(ReadU32(dib, 4));
    // The stored height counts colour rows and mask rows together, so 64 means an icon 32 high.
    const auto height = static_cast<std::int32_t>(ReadU32(dib, 8)) / 2;
    const int bits = ReadU16(dib, 14);
    if (width <= 0 || height <= 0 || width > 256 || height > 256)
        return Error{Status::InvalidInput, L"ICO: image size out of range"};
    if (bits != 24 && bits != 32)
        return Error{Status::Unsupported, L"ICO: " + std::to_wstring(bits) + L" bits per pixel"};
    // Both strides are rounded up to 32 bits. At width 17, 24-bit colour rows take 52 bytes and
    // mask rows 4; at width 33 a mask row takes 8.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t maskStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
    const std::size_t colours = headerSize;
    const std::size_t mask = colours + stride * static_cast<std::size_t>(height);
    // This one check covers the colour rows and the mask behind them, so the loops below index
    // without further tests.
    if (dib.size() < mask + maskStride * static_cast<std::size_t>(height))
        return Error{Status::InvalidInput, L"ICO: image data too short"};
    Bitmap image(width, height);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows are stored from the bottom up, so y = 0 is read from the last one.
        const std::size_t row = colours + stride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * (bits / 8);
            // The bytes are stored blue, green, red; alpha starts opaque for images that have
            // none.
            Rgba p{static_cast<std::uint8_t>(dib[at + 2]), static_cast<std::uint8_t>(dib[at + 1]),
                   static_cast<std::uint8_t>(dib[at]), 255};
            if (bits == 32) {
                p.a = static_cast<std::uint8_t>(dib[at + 3]);
                anyAlpha = anyAlpha || p.a != 0;
            }
            image.Set(x, y, p);
        }
    }
    for (int y = 0; y < height; ++y) {
        const std::size_t row = mask + maskStride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit of its byte: x = 10 is bit 5 of byte 1.
            const bool transparent =
                (static_cast<unsigned>(dib[row + static_cast<std::size_t>(x / 8)]) >> (7 - x % 8)) &
                1u;
            Rgba p = image.At(x, y);
            // The mask decides when the colours carry no alpha. With 32 bits and at least one
            // alpha above zero, the alpha values stand and the mask is ignored.
            if (bits == 24 || !anyAlpha)
                p.a = transparent ? 0 : 255;
            image.Set(x, y, p);
        }
    }
    return image;
}

// Handles count up from 2, leaving 0 and 1 to kNoIcon and kNotAnIconSource, and a destroyed icon's
// number is not given out again. The map keeps each bitmap in place while others come and go,
// which the pointers from IconImage depend on.
struct IconRegistry {
    std::map<IconHandle, Bitmap> icons;
    IconHandle next = 2;
};

// Never destroyed: windows kept in static storage (a palette nobody closed) give their icons
// back while the program exits, after a function-local registry would be gone.
IconRegistry& Icons()
{
    static IconRegistry& registry = *new IconRegistry;
    return registry;
}

Result<Bitmap> DecodeIcoAt(std::span<const std::byte> bytes, int index)
{
    if (bytes.size() < 6 || ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != 1)
        return Error{Status::InvalidInput, L"ICO: not an icon file"};
    const int count = ReadU16(bytes, 4);
    // KeyNotFound is kept for an image that is not there, including a directory cut short;
    // ExtractIconFromFile tells it apart from the other errors.
    if (index < 0 || index >= count || bytes.size() < 6 + 16 * static_cast<std::size_t>(count))
        return Error{Status::KeyNotFound, L"ICO: no image " + std::to_wstring(index)};
    // The directory follows a 6-byte header in entries of 16 bytes: entry 1 starts at 22, with its
    // size at 30 and its offset at 34.
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(index);
    const std::size_t size = ReadU32(bytes, entry + 8);
    const std::size_t offset = ReadU32(bytes, entry + 12);
    // Subtracting avoids the overflow that offset + size could have, and subspan needs both within
    // range.
    if (offset > bytes.size() || size > bytes.size() - offset)
        return Error{Status::InvalidInput,
                     L"ICO: image " + std::to_wstring(index) + L" lies outside the file"};
    const auto data = bytes.subspan(offset, size);
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G'};
    // Four bytes are enough to choose the reader; DecodeImage then compares the full signature.
    if (data.size() >= 4 && std::memcmp(data.data(), kPng, 4) == 0)
        return DecodeImage(data);
    return DecodeIconDib(data);
}

}  // namespace

Result<Bitmap> DecodeIco(std::span<const std::byte> bytes)
{
    // Takes directory entry 0 without comparing it with the others.
    return DecodeIcoAt(bytes, 0);
}

IconHandle CreateIconFromImage(const Bitmap& image)
{
    IconRegistry& registry = Icons();
    const IconHandle handle = registry.next++;
    // The registry keeps a copy, so the caller's image may change or go away afterwards.
    registry.icons.emplace(handle, image);
    return handle;
}

IconHandle LoadIconResource(const ModuleHandle& module, unsigned id)
{
    const auto bytes = LoadResourceImage(module, id);
    if (!bytes)
        return kNoIcon;
    auto image = DecodeIco(*bytes);
    // A resource that can't be decoded gives the same answer as a missing one; the error text is
    // not passed on.
    return image ? CreateIconFromImage(*image) : kNoIcon;
}

IconHandle ExtractIconFromFile(const std::wstring& path, int index)
{
    // A folder or an unreadable file in place of the icon is said, naming it; a missing one is
    // an ordinary answer.
    const auto read = ReadFileBytes(NormalizePath(path));
    if (!read) {
        if (read.status() != Status::FileNotFound)
            LogLine(read.error().message);
        return kNotAnIconSource;
    }
    std::vector<std::byte> bytes(read->size());
    std::transform(read->begin(), read->end(), bytes.begin(),
                   [](char c) { return static_cast<std::byte>(c); });
    auto image = DecodeIcoAt(bytes, index);
    if (image)
        return CreateIconFromImage(*image);
    // An icon file without that index gives kNoIcon, while one that can't be decoded counts as no
    // icon source.
    return image.status() == Status::KeyNotFound ? kNoIcon : kNotAnIconSource;
}

bool DestroyIcon(IconHandle icon)
{
    // Destroying twice answers false the second time. A pointer got from IconImage for this icon
    // is invalid from here on.
    return Icons().icons.erase(icon) == 1;
}

const Bitmap* IconImage(IconHandle icon)
{
    const auto found = Icons().icons.find(icon);
    // Points into the registry without handing over ownership; it holds until this icon is
    // destroyed.
    return found == Icons().icons.end() ? nullptr : &found->second;
}

std::size_t LiveIconCount()
{
    return Icons().icons.size();
}

bool DrawIcon(Canvas& canvas, PointPx at, IconHandle icon)
{
    const Bitmap* image = IconImage(icon);
    // kNoIcon and kNotAnIconSource end here too, as neither is ever a key in the registry.
    if (image == nullptr)
        return false;
    canvas.DrawBitmap(at, *image);
    return true;
}

}  // namespace host
