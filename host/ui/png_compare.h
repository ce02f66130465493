// Comparing a rendered picture with a golden PNG, for tests: sizes first, then pixels within a
// per-channel tolerance and a budget of differing pixels. On a mismatch the actual picture and a
// diff image are written beside the test's output so a person can look at them.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"
#include "host/ui/image.h"

#include <string>

namespace host {

struct PngCompareResult {
    bool matches = false;
    bool sizeMatches = false;
    bool goldenUpdated = false;  // the golden was (re)written from actual
    SizePx actualSize{};
    SizePx goldenSize{};
    int differingPixels =
        0;  // pixels with a channel (alpha included) off by more than the tolerance
    int maxChannelDelta = 0;
    std::wstring message;     // why it failed, with the paths written; empty on a match
    std::wstring actualPath;  // written on failure
    std::wstring diffPath;    // written on failure when the sizes match
};

// Pixel comparison alone; nothing is written.
HOST_API PngCompareResult CompareBitmaps(const Bitmap& actual, const Bitmap& golden,
                                         int perChannelTolerance, int maxDifferingPixels);

// Compares actual with the PNG at goldenPath. On failure writes "<golden name>.actual.png" and
// "<golden name>.diff.png" (differing pixels red over a faded actual) into outputDir and names them
// in the result. With the environment variable KX_UPDATE_GOLDENS=1 the golden is written from
// actual instead (through a temporary file) and the result matches.
HOST_API PngCompareResult ComparePng(const Bitmap& actual, const std::wstring& goldenPath,
                                     int perChannelTolerance, int maxDifferingPixels,
                                     const std::wstring& outputDir);

}  // namespace host
