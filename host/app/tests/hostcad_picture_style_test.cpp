// The colours of hostcad's pictures of a drawing: on white paper every index colour reads at a
// contrast of 3:1 at least; "style screen" keeps the screen colours on the dark background.
#include "tools/testing/hostcad_run.h"

#include "host/base/paths.h"
#include "host/ui/aci_colors.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Named, not anonymous: the test sources are compiled together in one unit.
namespace host::picture_style_test {

namespace fs = std::filesystem;

constexpr int kColours = 9;

fs::path OutputDir(const char* test)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad_picture_style" / test;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Nine horizontal lines 1 mm wide, index colours 1 to 9 from the top down.
fs::path WriteColourLines(const fs::path& dir)
{
    std::string dxf =
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n";
    for (int aci = 1; aci <= kColours; ++aci) {
        const std::string y = std::to_string(-100 * aci);
        dxf += "0\nLINE\n8\n0\n62\n" + std::to_string(aci) + "\n370\n100\n10\n0\n20\n" + y +
               "\n30\n0\n11\n1000\n21\n" + y + "\n31\n0\n";
    }
    dxf += "0\nENDSEC\n0\nEOF\n";
    const fs::path file = dir / "colours.dxf";
    std::ofstream(file) << dxf;
    return file;
}

// The relative luminance and contrast ratio of the accessibility guidelines, worked out here
// rather than taken from the host, so that the test measures the picture on its own.
double Luminance(Rgb c)
{
    const auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Rgb a, Rgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Down the picture's middle column, the colour at the middle of each run of pixels that are not
// the background: one per line, from the top.
std::vector<Rgb> LineColours(const Bitmap& image, Rgb background)
{
    std::vector<Rgb> colours;
    const int x = image.Width() / 2;
    for (int y = 0; y < image.Height();) {
        if (image.ColorAt(x, y) == background) {
            ++y;
            continue;
        }
        int end = y;
        while (end < image.Height() && image.ColorAt(x, end) != background)
            ++end;
        colours.push_back(image.ColorAt(x, (y + end) / 2));
        y = end;
    }
    return colours;
}

struct Pictured {
    Bitmap image;
    std::string out;
};

Pictured Picture(const char* test, const std::string& options)
{
    const fs::path dir = OutputDir(test);
    const fs::path script = dir / "pictures.scr";
    std::ofstream(script) << "@picture drawing lines.png size 400x900" << options << "\n";
    ::setenv("KX_OUT_DIR", dir.string().c_str(), 1);
    const auto run =
        test::RunHostcad({"--open", WriteColourLines(dir).string(), "--script", script.string()});
    ::unsetenv("KX_OUT_DIR");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    auto image = ReadImageFile(PathToText(dir / "lines.png"));
    EXPECT_TRUE(image) << run.out;
    return {image ? std::move(*image) : Bitmap{}, run.out};
}

TEST(HostcadPictureStyle, OnWhitePaperEveryIndexColourReadsAtThreeToOne)
{
    for (const char* options : {"", " style paper"}) {
        SCOPED_TRACE(options);
        const Pictured picture = Picture("paper", options);
        const Rgb white{255, 255, 255};
        ASSERT_EQ(picture.image.ColorAt(0, 0), white);
        const std::vector<Rgb> lines = LineColours(picture.image, white);
        ASSERT_EQ(lines.size(), std::size_t(kColours)) << picture.out;
        for (int aci = 1; aci <= kColours; ++aci) {
            SCOPED_TRACE(aci);
            const Rgb drawn = lines[aci - 1];
            EXPECT_GE(Contrast(drawn, white), 3.0);
            // A colour that already reads is drawn as it is.
            const Rgb own = aci == 7 ? Rgb{0, 0, 0} : AciToRgb(aci);
            if (Contrast(own, white) >= 3.0)
                EXPECT_EQ(drawn, own);
        }
        // Yellow stays a yellow: red and green alike, no blue.
        const Rgb yellow = lines[1];
        EXPECT_EQ(yellow.r, yellow.g);
        EXPECT_EQ(yellow.b, 0);
    }
}

TEST(HostcadPictureStyle, TheScreenStyleDrawsTheScreenColoursOnTheDarkBackground)
{
    const Pictured picture = Picture("screen", " style screen");
    const Rgb black{0, 0, 0};
    ASSERT_EQ(picture.image.ColorAt(0, 0), black);
    const std::vector<Rgb> lines = LineColours(picture.image, black);
    ASSERT_EQ(lines.size(), std::size_t(kColours)) << picture.out;
    for (int aci = 1; aci <= kColours; ++aci) {
        SCOPED_TRACE(aci);
        EXPECT_EQ(lines[aci - 1], (aci == 7 ? Rgb{255, 255, 255} : AciToRgb(aci)));
    }
}

TEST(HostcadPictureStyle, ABadStyleOrAStyledWindowPictureFailsTheScript)
{
    const fs::path dir = OutputDir("bad");
    const fs::path script = dir / "bad.scr";
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"@picture view a.png style dim", "@picture: expected a picture style: paper or screen"},
        {"@picture drawing a.png style", "missing argument: expected a picture style"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::ofstream(script) << c.line << "\n";
        const auto run = test::RunHostcad({"--script", script.string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_FALSE(fs::exists(dir / "a.png"));
    }

    // A palette's picture shows the window as it is: a style is refused, and nothing written.
    std::ofstream(script) << "KXTESTPALETTE\n@picture \"Test palette\" a.png style screen\n";
    ::setenv("KX_OUT_DIR", dir.string().c_str(), 1);
    const auto run = test::RunHostcad(
        {"--root", dir.string(), "--load", KX_TEST_PLUGIN_PATH, "--script", script.string()});
    ::unsetenv("KX_OUT_DIR");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("bad.scr:2: @picture: style is for pictures of the drawing, not of a "
                           "window"),
              std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(dir / "a.png"));
}

}  // namespace host::picture_style_test
