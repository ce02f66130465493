// The view as its window shows it: "@view zoom" makes the view's pixels follow its zoom, and
// "@picture shown" pictures the drawing in those pixels under what a plug-in drew straight on the
// view.
#include "tools/testing/hostcad_run.h"

#include "host/base/paths.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Named, not anonymous: the test sources are compiled together in one unit.
namespace host::shown_view_test {

namespace fs = std::filesystem;

fs::path OutputDir(const char* test)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad_shown_view" / test;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

test::HostcadRun RunScript(const fs::path& dir, const std::string& text)
{
    const fs::path script = dir / "shown.scr";
    std::ofstream(script) << text;
    ::setenv("KX_OUT_DIR", dir.string().c_str(), 1);
    auto run = test::RunHostcad({"--load", KX_TEST_PLUGIN_PATH, "--script", script.string()});
    ::unsetenv("KX_OUT_DIR");
    return run;
}

bool IsRed(Rgb c)
{
    return c.r > 200 && c.g < 60 && c.b < 60;
}

bool IsDark(Rgb c)
{
    return c.r < 100 && c.g < 100 && c.b < 100;
}

// A horizontal line through the middle of a zoomed window, and a mark drawn on the view at the
// line's middle: in the picture the mark's square sits on the line, in the middle of the view.
TEST(HostcadShownView, WhatIsDrawnOnTheViewSitsOnTheDrawingWhereTheViewShowsIt)
{
    const fs::path dir = OutputDir("mark");
    const auto run = RunScript(dir,
                               "LINE 0,0 1000,0\n\n"
                               "ZOOM W 0,-500 1000,500\n"
                               "@view zoom\n"
                               "KXTESTMARK 500,0\n"
                               "@picture shown shown.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto image = ReadImageFile(PathToText(dir / "shown.png"));
    ASSERT_TRUE(image);
    int left = image->Width(), right = -1, top = image->Height(), bottom = -1;
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x)
            if (IsRed(image->ColorAt(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "no mark in the picture";
    EXPECT_EQ(right - left, 20);
    EXPECT_EQ(bottom - top, 20);
    const int markX = (left + right) / 2, markY = (top + bottom) / 2;
    EXPECT_NEAR(markX, image->Width() / 2, 1);
    EXPECT_NEAR(markY, image->Height() / 2, 1);
    // The line shows on either side of the mark, on its middle row; the view's white background
    // around the mark lets the drawing through.
    const auto lineAt = [&](int x) {
        for (int y = markY - 1; y <= markY + 1; ++y)
            if (IsDark(image->ColorAt(x, y)))
                return true;
        return false;
    };
    EXPECT_TRUE(lineAt(left - 20));
    EXPECT_TRUE(lineAt(right + 20));
    // ZOOM W fits the square window into the view's wider shape: the line starts a sixth in.
    EXPECT_FALSE(lineAt(image->Width() / 12)) << "the line starts at x 0";
}

// Without @view zoom the view maps a unit to a pixel: there is no faithful picture of it to take.
TEST(HostcadShownView, APictureOfTheShownViewNeedsItsPixelsToFollowTheZoom)
{
    const fs::path dir = OutputDir("fixed");
    const auto run = RunScript(dir,
                               "LINE 0,0 1000,0\n\n"
                               "@view zoom\n"
                               "@view fixed\n"
                               "@picture shown shown.png\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("shown.scr:5: @picture shown: the view's pixels do not follow its zoom"),
              std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(dir / "shown.png"));
}

}  // namespace host::shown_view_test
