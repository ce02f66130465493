// The golden-picture comparator used by painting tests.
#include "host/ui/png_compare.h"

#include "host/base/text.h"
#include "host/base/paths.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace host {

namespace {

std::wstring SizeText(SizePx s)
{
    return std::to_wstring(s.cx) + L"x" + std::to_wstring(s.cy);
}

// Only the exact value "1" counts; "true", "0" or an empty value leave the goldens untouched.
bool UpdateRequested()
{
    const char* value = std::getenv("KX_UPDATE_GOLDENS");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

// The largest difference of the four channels, not their sum: (10, 20, 30, 255) against (12, 15,
// 30, 255) gives 5.
int ChannelDelta(Rgba a, Rgba b)
{
    return std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// Differing pixels in red, the rest as a faded copy of actual.
Bitmap DiffImage(const Bitmap& actual, const Bitmap& golden, int tolerance)
{
    // Sized after actual and read at the same coordinates in golden, so both must have equal
    // sizes; ComparePng checks that before calling.
    Bitmap diff(actual.Width(), actual.Height());
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            const Rgba a = actual.At(x, y);
            // The same test as in CompareBitmaps, so the red pixels are exactly those counted in
            // differingPixels.
            if (ChannelDelta(a, golden.At(x, y)) > tolerance) {
                diff.Set(x, y, {255, 0, 0, 255});
            } else {
                // Squeezes the picture into light greys so that red stands out: black becomes 191
                // and white 191 + 765 / 12 = 254, which still fits a byte.
                const auto grey = static_cast<std::uint8_t>(191 + (a.r + a.g + a.b) / 12);
                diff.Set(x, y, {grey, grey, grey, 255});
            }
        }
    }
    return diff;
}

// Golden "pics/button.png" with outputDir "out" and suffix ".diff.png" gives
// "out/button.diff.png". Goldens of the same name from different folders therefore share one
// output file.
std::wstring OutputPath(const std::wstring& outputDir, const std::wstring& goldenPath,
                        const wchar_t* suffix)
{
    const std::filesystem::path golden = ToPath(goldenPath);
    const std::wstring stem = FromUtf8(golden.stem().string());
    // An empty outputDir means the current directory. This also keeps dir from being empty, which
    // back() below needs.
    std::wstring dir = outputDir.empty() ? L"." : outputDir;
    if (dir.back() != L'/')
        dir += L'/';
    return dir + stem + suffix;
}

}  // namespace

PngCompareResult CompareBitmaps(const Bitmap& actual, const Bitmap& golden, int perChannelTolerance,
                                int maxDifferingPixels)
{
    PngCompareResult result;
    result.actualSize = actual.Size();
    result.goldenSize = golden.Size();
    result.sizeMatches = result.actualSize == result.goldenSize;
    // Pictures of different size are not compared pixel by pixel: matches stays false, and
    // differingPixels stays 0 although the comparison failed.
    if (!result.sizeMatches) {
        result.message = L"size differs: actual " + SizeText(result.actualSize) + L", golden " +
                         SizeText(result.goldenSize);
        return result;
    }
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            const int delta = ChannelDelta(actual.At(x, y), golden.At(x, y));
            // Taken over all pixels, including those within tolerance, so a passing result still
            // shows how close it came.
            result.maxChannelDelta = std::max(result.maxChannelDelta, delta);
            // The tolerance itself still passes: with 2, a difference of 2 is accepted and 3 is
            // counted.
            if (delta > perChannelTolerance)
                ++result.differingPixels;
        }
    }
    // The budget is inclusive too: with 10 allowed, 10 differing pixels match and 11 do not.
    result.matches = result.differingPixels <= maxDifferingPixels;
    if (!result.matches)
        result.message = std::to_wstring(result.differingPixels) + L" pixels differ by more than " +
                         std::to_wstring(perChannelTolerance) + L" (budget " +
                         std::to_wstring(maxDifferingPixels) + L", largest difference " +
                         std::to_wstring(result.maxChannelDelta) + L")";
    return result;
}

PngCompareResult ComparePng(const Bitmap& actual, const std::wstring& goldenPath,
                            int perChannelTolerance, int maxDifferingPixels,
                            const std::wstring& outputDir)
{
    // Comes before the golden is read, so a golden that does not exist yet can be created this
    // way.
    if (UpdateRequested()) {
        PngCompareResult result;
        result.actualSize = result.goldenSize = actual.Size();
        auto written = WritePngFile(actual, goldenPath);
        if (written) {
            result.matches = result.sizeMatches = result.goldenUpdated = true;
        } else {
            // matches stays false, so a failed update fails the test.
            result.message = L"updating the golden failed: " + written.error().message;
        }
        return result;
    }

    PngCompareResult result;
    auto golden = ReadImageFile(goldenPath);
    if (golden) {
        result = CompareBitmaps(actual, *golden, perChannelTolerance, maxDifferingPixels);
        // A match returns before any file or directory is written.
        if (result.matches)
            return result;
    } else {
        // goldenSize stays zero and sizeMatches false, which also keeps the diff step below from
        // running.
        result.actualSize = actual.Size();
        result.message = L"golden unreadable (" + golden.error().message +
                         L"); run with KX_UPDATE_GOLDENS=1 to create it";
    }

    std::error_code ignored;
    // An error here is not reported by itself; if the directory is missing, writing the picture
    // below fails and says so in the message.
    std::filesystem::create_directories(ToPath(outputDir), ignored);
    result.actualPath = OutputPath(outputDir, goldenPath, L".actual.png");
    if (auto written = WritePngFile(actual, result.actualPath); !written) {
        result.message += L"; writing the actual picture failed: " + written.error().message;
        // Cleared so that a path in the result always names a picture that was written; diffPath
        // is treated the same way.
        result.actualPath.clear();
    } else {
        result.message += L"; actual: " + result.actualPath;
    }
    // A diff needs a golden that could be read and has the size of actual; otherwise only the
    // actual picture is written.
    if (golden && result.sizeMatches) {
        result.diffPath = OutputPath(outputDir, goldenPath, L".diff.png");
        if (auto written =
                WritePngFile(DiffImage(actual, *golden, perChannelTolerance), result.diffPath);
            !written) {
            result.message += L"; writing the diff failed: " + written.error().message;
            result.diffPath.clear();
        } else {
            result.message += L"; diff: " + result.diffPath;
        }
    }
    return result;
}

}  // namespace host
