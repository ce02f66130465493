/*
 * Assembles the first bytes of BMP, PNG and JPEG files in memory and checks which dots per inch
 * ImageDotsPerInch reads from them. Integers are written little-endian for BMP and big-endian for
 * PNG and JPEG, and Bytes turns the finished string into the byte vector the call takes. Where no
 * usable resolution is recorded, 96 x 96 is expected.
 */
#include "host/ui/image_resolution.h"

#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace host {
namespace {

std::vector<std::byte> Bytes(const std::string& text)
{
    std::vector<std::byte> bytes;
    for (char c : text)
        bytes.push_back(static_cast<std::byte>(c));
    return bytes;
}

std::string Le32(std::uint32_t v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
            static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

std::string Be32(std::uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
            static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}

// A BMP's headers with its pixels per metre across and down (no pixels: only the fields count).
std::string BmpHeader(std::uint32_t across, std::uint32_t down, bool fileHeader)
{
    // Ten fields of four bytes make the 40 announced in the first. The literal needs its explicit
    // length 4, or it would end at its first zero byte.
    std::string info = Le32(40) + Le32(1) + Le32(1) + std::string("\x01\x00\x18\x00", 4) + Le32(0) +
                       Le32(4) + Le32(across) + Le32(down) + Le32(0) + Le32(0);
    return fileHeader ? "BM" + Le32(58) + Le32(0) + Le32(54) + info : info;
}

// A PNG of one pixel with a pHYs chunk in the unit given, placed before its image data.
std::string PngWithPhys(std::uint32_t across, std::uint32_t down, char unit)
{
    const auto encoded = EncodePng(Bitmap(1, 1, {1, 2, 3, 255}));
    EXPECT_TRUE(encoded);
    std::string png;
    for (std::byte b : *encoded)
        png.push_back(static_cast<char>(b));
    const std::size_t afterHeader = 8 + 25;  // signature, IHDR chunk
    // The length 9 counts two 4-byte numbers and the unit. The checksum is written as 0, so the
    // cases work only with a reader that does not verify it.
    const std::string phys = Be32(9) + "pHYs" + Be32(across) + Be32(down) + unit + Be32(0);
    return png.substr(0, afterHeader) + phys + png.substr(afterHeader);
}

std::string JfifHeader(char units, unsigned across, unsigned down)
{
    return std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01", 13) + units +
           static_cast<char>(across >> 8) + static_cast<char>(across & 0xFF) +
           static_cast<char>(down >> 8) + static_cast<char>(down & 0xFF) + std::string(2, '\0');
}

TEST(ImageDotsPerInch, ReadsTheResolutionEachFormatRecords)
{
    struct Case {
        const char* what;
        std::string bytes;
        SizePx dpi;
    };
    // Results are rounded to nearest: 7559 per metre x 0.0254 is 191.9986, hence 192, and 118 per
    // centimetre x 2.54 is 299.72, hence 300. The PNG without pHYs is made by cutting bytes 33 to
    // 53, the 21 bytes that PngWithPhys put in.
    const Case cases[] = {
        {"BMP at 192 x 300 dpi", BmpHeader(7559, 11811, true), {192, 300}},
        {"BMP without file header", BmpHeader(3780, 3780, false), {96, 96}},
        {"BMP recording none", BmpHeader(0, 0, true), {96, 96}},
        {"PNG pHYs in metres", PngWithPhys(7559, 3780, 1), {192, 96}},
        {"PNG pHYs as an aspect ratio only", PngWithPhys(2, 1, 0), {96, 96}},
        {"PNG without pHYs",
         PngWithPhys(0, 0, 1).substr(0, 33) + PngWithPhys(0, 0, 1).substr(54),
         {96, 96}},
        {"JPEG density in dots per inch", JfifHeader(1, 300, 150), {300, 150}},
        {"JPEG density per centimetre", JfifHeader(2, 118, 118), {300, 300}},
        {"JPEG aspect ratio only", JfifHeader(0, 1, 1), {96, 96}},
        {"not an image", "GIF89a", {96, 96}},
        {"nothing", "", {96, 96}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ImageDotsPerInch(Bytes(c.bytes)), c.dpi);
    }
}

}  // namespace
}  // namespace host
