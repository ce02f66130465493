// Helpers shared by the painting tests: a per-test output folder and pixel bounds of ink.
#pragma once

#include "host/ui/image.h"
#include "host/base/paths.h"
#include "host/ui/painting.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace host::paint_test {

// KX_TEST_OUTPUT_DIR/<suite>.<test>/, created empty.
inline std::filesystem::path OutputDir()
{
    // Google Test returns null here when no test is running, so call this from a test body or a
    // fixture's SetUp or TearDown.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) /
                                (std::string(info->test_suite_name()) + "." + info->name());
    // Files of an earlier run cannot be mistaken for new output. A second call in the same test
    // also wipes what was written after the first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::wstring Wide(const std::filesystem::path& path)
{
    return host::PathToText(path);
}

inline std::filesystem::path DataFile(const char* name)
{
    return std::filesystem::path(KX_TEST_DATA_DIR) / name;
}

// The bytes of a fixture in tests/data.
inline std::vector<std::byte> ReadDataBytes(const char* name)
{
    // Binary mode keeps line ends as they are in the file. A fixture that cannot be opened gives
    // an empty vector, not a test failure.
    std::ifstream in(DataFile(name), std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

inline Font MakeFont(int height, const wchar_t* faceName = L"", int weight = 0)
{
    FontSpec spec;
    spec.height = height;
    spec.faceName = faceName;
    spec.weight = weight;
    return Font{spec};
}

// The smallest box holding every pixel that differs from background; empty when none does.
inline RectPx InkBounds(const Bitmap& image, Rgb background, const RectPx* within = nullptr)
{
    // A given area is used as it stands, without being cut to the image.
    const RectPx area = within ? *within : RectPx{0, 0, image.Width(), image.Height()};
    RectPx box{};
    bool any = false;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // The comparison is exact, so a faintly blended edge pixel counts as ink too.
            if (image.ColorAt(x, y) == background)
                continue;
            if (!any) {
                // The first ink pixel starts the box, so the empty starting box at the origin is
                // never joined in. A single pixel at (3, 4) gives {3, 4, 4, 5}.
                box = {x, y, x + 1, y + 1};
                any = true;
            } else {
                box = Union(box, {x, y, x + 1, y + 1});
            }
        }
    }
    return box;
}

}  // namespace host::paint_test
