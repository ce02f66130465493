// Pictures of a region of the drawing: @picture window and view, and --render after a ZOOM, each
// framed on what the script chose rather than on the whole drawing.
#include "tools/testing/hostcad_run.h"

#include "host/base/paths.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Named, not anonymous: the test sources are compiled together in one unit.
namespace host::region_picture_test {

namespace fs = std::filesystem;

fs::path OutputDir(const char* test)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad_picture" / test;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A short line at the origin and another far away: a picture of the whole drawing shows both
// a few pixels long, one framed on the first shows it across.
constexpr char kTwoLines[] = "LINE 0,0 100,0\n\nLINE 100000,80000 100100,80000\n\n";

// The share of the picture's pixels that are not the white background.
double InkShare(const fs::path& png)
{
    auto image = ReadImageFile(PathToText(png));
    EXPECT_TRUE(image) << png;
    if (!image)
        return 0.0;
    long ink = 0;
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x)
            ink += image->ColorAt(x, y) != Rgb{255, 255, 255} ? 1 : 0;
    return double(ink) / (double(image->Width()) * image->Height());
}

// How many columns of the picture's middle rows hold ink: the width the first line spans.
int InkedColumns(const fs::path& png)
{
    auto image = ReadImageFile(PathToText(png));
    EXPECT_TRUE(image) << png;
    if (!image)
        return 0;
    int columns = 0;
    for (int x = 0; x < image->Width(); ++x) {
        bool inked = false;
        for (int y = image->Height() / 2 - 3; y <= image->Height() / 2 + 3; ++y)
            inked = inked || image->ColorAt(x, y) != Rgb{255, 255, 255};
        columns += inked ? 1 : 0;
    }
    return columns;
}

test::HostcadRun RunScript(const fs::path& dir, const std::string& text,
                           std::vector<std::string> more = {})
{
    const fs::path script = dir / "pictures.scr";
    std::ofstream(script) << text;
    std::vector<std::string> args{"--script", script.string()};
    args.insert(args.end(), more.begin(), more.end());
    ::setenv("KX_OUT_DIR", dir.string().c_str(), 1);
    auto run = test::RunHostcad(args);
    ::unsetenv("KX_OUT_DIR");
    return run;
}

TEST(HostcadPicture, AWindowOrTheZoomedViewFramesTheFirstLineAcrossThePicture)
{
    const fs::path dir = OutputDir("framed");
    const auto run = RunScript(dir,
                               std::string(kTwoLines) +
                                   "@picture drawing whole.png\n"
                                   "@picture window 0,-10 100,10 window.png size 400x300\n"
                                   "ZOOM W 0,-50 100,50\n"
                                   "@picture view view.png margin 0\n",
                               {"--render", (dir / "render.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_LT(InkedColumns(dir / "whole.png"), 20) << "the whole drawing shows the line tiny";
    // The 100-unit line with 5% on either side spans 100/110 of the picture's width.
    struct Case {
        const char* file;
        int atLeast, atMost;
    };
    // ZOOM W fits the square window into the drawing window's 3:2 shape: the line spans two
    // thirds of the view's width.
    const Case cases[] = {{"window.png", 350, 370}, {"view.png", 460, 800}, {"render.png", 460, 740}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const int columns = InkedColumns(dir / c.file);
        EXPECT_GE(columns, c.atLeast);
        EXPECT_LE(columns, c.atMost);
    }
    auto window = ReadImageFile(PathToText(dir / "window.png"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Width(), 400);
    EXPECT_EQ(window->Height(), 300);
}

TEST(HostcadPicture, RenderWithoutAZoomShowsTheWholeDrawing)
{
    const fs::path dir = OutputDir("unzoomed");
    const auto run = RunScript(dir, kTwoLines, {"--render", (dir / "render.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_LT(InkedColumns(dir / "render.png"), 20);
    EXPECT_GT(InkShare(dir / "render.png"), 0.0) << "both lines are drawn, a few pixels each";
}

// A script that pictures the drawing under --render's own name chose that picture's size and
// window: the job keeps it. A picture left there by an earlier run is written again.
TEST(HostcadPicture, TheScriptsOwnPictureUnderTheRenderNameIsKept)
{
    const fs::path dir = OutputDir("kept");
    const std::string render = (dir / "render.png").string();
    const std::string script = std::string(kTwoLines) + "@picture drawing render.png size 400x300\n";
    const auto kept = RunScript(dir, script, {"--render", render});
    ASSERT_EQ(kept.exitCode, 0) << kept.out;
    auto ownPicture = ReadImageFile(PathToText(dir / "render.png"));
    ASSERT_TRUE(ownPicture);
    EXPECT_EQ(ownPicture->Width(), 400);
    EXPECT_EQ(ownPicture->Height(), 300);

    const auto rendered = RunScript(dir, kTwoLines, {"--render", render});
    ASSERT_EQ(rendered.exitCode, 0) << rendered.out;
    auto stale = ReadImageFile(PathToText(dir / "render.png"));
    ASSERT_TRUE(stale);
    EXPECT_NE(stale->Width(), 400) << "the earlier run's picture is rendered over";
}

TEST(HostcadPicture, ABadRegionNamesTheScriptLine)
{
    const fs::path dir = OutputDir("bad");
    const auto run = RunScript(dir, std::string(kTwoLines) + "@picture window 0,0 0,50 a.png\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("pictures.scr:5: @picture: the window has no area"), std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(dir / "a.png"));
}

std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A copy holds its source's bytes and is listed as the source was: with the window a drawing's
// picture shows, or as a window's when the job wrote the source outside the listed pictures (a
// plotted sheet).
TEST(HostcadPicture, ACopyRepeatsAnEarlierPictureWithItsView)
{
    const fs::path dir = OutputDir("copy");
    const fs::path sheet = dir / "sheet.png", listing = dir / "views.txt";
    std::ofstream(sheet, std::ios::binary) << "\x89PNG\r\n\x1a\n a sheet written outside the pictures";
    const auto run = RunScript(dir, std::string(kTwoLines) +
                                        "@picture window 0,-10 100,10 view.png\n"
                                        "@picture copy view.png again.png\n"
                                        "@picture copy sheet.png main.png\n",
                               {"--picture-views", listing.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(FileText(dir / "again.png"), FileText(dir / "view.png"));
    EXPECT_EQ(FileText(dir / "main.png"), FileText(sheet));
    EXPECT_FALSE(fs::exists(dir / "main.png.partial"));
    EXPECT_EQ(FileText(listing), "drawing -5 -11 105 11 " + (dir / "view.png").string() + "\n" +
                                     "drawing -5 -11 105 11 " + (dir / "again.png").string() +
                                     "\n" + "window " + (dir / "main.png").string() + "\n");
}

TEST(HostcadPicture, ACopyOfNoPictureNamesTheScriptLine)
{
    const fs::path dir = OutputDir("copy-missing");
    const auto run = RunScript(dir, std::string(kTwoLines) + "@picture copy none.png a.png\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("pictures.scr:5: @picture copy: no picture " +
                           (dir / "none.png").string()),
              std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(dir / "a.png"));
}

// Pictures side by side: left to right, top-aligned on white with a gap between them, each
// pixel as its source has it; listed as a window's picture followed by the pictures it holds.
TEST(HostcadPicture, PicturesBesideJoinEarlierPicturesLeftToRight)
{
    const fs::path dir = OutputDir("beside");
    const fs::path listing = dir / "views.txt";
    Bitmap dialog(30, 80, Rgba{0, 0, 200, 255});
    ASSERT_TRUE(WritePngFile(dialog, PathToText(dir / "dialog.png")));
    const auto run = RunScript(dir, std::string(kTwoLines) +
                                        "@picture window 0,-10 100,10 plan.png size 200x50\n"
                                        "@picture beside dialog.png plan.png job.png\n",
                               {"--picture-views", listing.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto joined = ReadImageFile(PathToText(dir / "job.png"));
    auto plan = ReadImageFile(PathToText(dir / "plan.png"));
    ASSERT_TRUE(joined && plan);
    const int gap = 24;
    ASSERT_EQ(joined->Width(), 30 + gap + 200);
    ASSERT_EQ(joined->Height(), 80);
    EXPECT_EQ(joined->ColorAt(0, 0), (Rgb{0, 0, 200}));
    EXPECT_EQ(joined->ColorAt(29, 79), (Rgb{0, 0, 200}));
    EXPECT_EQ(joined->ColorAt(30 + gap / 2, 10), (Rgb{255, 255, 255})) << "the gap";
    EXPECT_EQ(joined->ColorAt(30 + gap + 100, 70), (Rgb{255, 255, 255})) << "below the plan";
    for (int y = 0; y < plan->Height(); ++y)
        for (int x = 0; x < plan->Width(); ++x)
            ASSERT_EQ(joined->ColorAt(30 + gap + x, y), plan->ColorAt(x, y)) << x << "," << y;
    const std::string text = FileText(listing);
    EXPECT_NE(text.find("window " + (dir / "job.png").string() + "\n" + "part " +
                        (dir / "job.png").string() + "\t" + (dir / "dialog.png").string() + "\n" +
                        "part " + (dir / "job.png").string() + "\t" +
                        (dir / "plan.png").string() + "\n"),
              std::string::npos)
        << text;
}

// Stacked: top to bottom, left-aligned, the gap between them.
TEST(HostcadPicture, StackedPicturesJoinTopToBottom)
{
    const fs::path dir = OutputDir("stacked");
    ASSERT_TRUE(WritePngFile(Bitmap(300, 20, Rgba{200, 0, 0, 255}), PathToText(dir / "bar.png")));
    ASSERT_TRUE(WritePngFile(Bitmap(100, 50, Rgba{0, 0, 0, 0}), PathToText(dir / "clear.png")));
    const auto run = RunScript(dir, std::string(kTwoLines) +
                                        "@picture stacked bar.png clear.png job.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto joined = ReadImageFile(PathToText(dir / "job.png"));
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->Width(), 300);
    ASSERT_EQ(joined->Height(), 20 + 24 + 50);
    EXPECT_EQ(joined->ColorAt(299, 19), (Rgb{200, 0, 0}));
    EXPECT_EQ(joined->ColorAt(10, 30), (Rgb{255, 255, 255})) << "the gap";
    EXPECT_EQ(joined->ColorAt(10, 60), (Rgb{255, 255, 255})) << "a clear picture over white";
    EXPECT_EQ(joined->ColorAt(200, 60), (Rgb{255, 255, 255})) << "beside the narrower picture";
}

TEST(HostcadPicture, PicturesBesideNameTheSourceTheyCannotRead)
{
    const fs::path dir = OutputDir("beside-missing");
    const auto run = RunScript(dir, std::string(kTwoLines) +
                                        "@picture drawing plan.png\n"
                                        "@picture beside plan.png none.png job.png\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("pictures.scr:6: @picture beside: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("none.png"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(dir / "job.png"));
}

}  // namespace host::region_picture_test
