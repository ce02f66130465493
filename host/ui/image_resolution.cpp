// Reading the resolution fields of the image formats the decoders read; nothing else is parsed.
#include "host/ui/image_resolution.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace host {

namespace {

std::uint32_t ReadLe32(std::span<const std::byte> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint32_t ReadBe32(std::span<const std::byte> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | static_cast<std::uint32_t>(b[at + 3]);
}

unsigned ReadBe16(std::span<const std::byte> b, std::size_t at)
{
    return static_cast<unsigned>(b[at]) << 8 | static_cast<unsigned>(b[at + 1]);
}

bool StartsWith(std::span<const std::byte> b, const char* signature, std::size_t length)
{
    return b.size() >= length && std::memcmp(b.data(), signature, length) == 0;
}

int FromPerMetre(std::uint32_t perMetre)
{
    const int dpi = static_cast<int>(std::lround(static_cast<double>(perMetre) * 0.0254));
    return dpi > 0 ? dpi : kScreenDotsPerInch;
}

SizePx BmpDotsPerInch(std::span<const std::byte> b)
{
    // The info header's pixels-per-metre fields, with or without the 14-byte file header.
    const std::size_t header = StartsWith(b, "BM", 2) ? 14 : 0;
    if (b.size() < header + 32 || ReadLe32(b, header) < 40)
        return {kScreenDotsPerInch, kScreenDotsPerInch};
    return {FromPerMetre(ReadLe32(b, header + 24)), FromPerMetre(ReadLe32(b, header + 28))};
}

SizePx PngDotsPerInch(std::span<const std::byte> b)
{
    for (std::size_t at = 8; at + 8 <= b.size();) {
        const std::uint32_t length = ReadBe32(b, at);
        if (std::memcmp(b.data() + at + 4, "IDAT", 4) == 0 || at + 12 + length > b.size())
            break;
        if (std::memcmp(b.data() + at + 4, "pHYs", 4) == 0 && length >= 9 &&
            static_cast<unsigned>(b[at + 16]) == 1)  // unit 1: the metre
            return {FromPerMetre(ReadBe32(b, at + 8)), FromPerMetre(ReadBe32(b, at + 12))};
        at += 12 + length;
    }
    return {kScreenDotsPerInch, kScreenDotsPerInch};
}

SizePx JpegDotsPerInch(std::span<const std::byte> b)
{
    // APP0 "JFIF\0": version (2 bytes), units, x density, y density.
    if (b.size() < 18 || static_cast<unsigned>(b[2]) != 0xFF ||
        static_cast<unsigned>(b[3]) != 0xE0 || std::memcmp(b.data() + 6, "JFIF", 5) != 0)
        return {kScreenDotsPerInch, kScreenDotsPerInch};
    const unsigned units = static_cast<unsigned>(b[13]);
    const auto dpi = [units](unsigned density) {
        if (density == 0 || (units != 1 && units != 2))
            return kScreenDotsPerInch;
        return units == 1 ? static_cast<int>(density)
                          : static_cast<int>(std::lround(density * 2.54));
    };
    return {dpi(ReadBe16(b, 14)), dpi(ReadBe16(b, 16))};
}

}  // namespace

SizePx ImageDotsPerInch(std::span<const std::byte> bytes)
{
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8))
        return PngDotsPerInch(bytes);
    if (StartsWith(bytes, "\xFF\xD8", 2))
        return JpegDotsPerInch(bytes);
    if (StartsWith(bytes, "BM", 2) || (bytes.size() >= 4 && ReadLe32(bytes, 0) == 40))
        return BmpDotsPerInch(bytes);
    return {kScreenDotsPerInch, kScreenDotsPerInch};
}

}  // namespace host
