// SVG output of a recording: a document of the canvas size whose paths carry the drawing, the
// same bytes for the same recording, and clear failures.
#include "host/base/atomic_file.h"
#include "host/ui/canvas.h"
#include "host/ui/tests/paint_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace host {
namespace {

using paint_test::OutputDir;
using paint_test::Wide;

constexpr Rgb kSvgWhite{255, 255, 255};
constexpr Rgb kSvgRed{255, 0, 0};

std::string ReadAll(const std::filesystem::path& path)
{
    auto bytes = ReadFileBytes(path);
    return bytes ? *bytes : std::string{};
}

// A red line, a filled box and a small pasted picture: strokes, fills and an embedded image.
void DrawSample(Canvas& canvas)
{
    canvas.Use(Pen{kPenSolid, 1, kSvgRed});
    canvas.DrawLine({2, 3}, {35, 3});
    canvas.FillSolid({5, 10, 15, 20}, Rgb{0, 0, 255});
    Canvas stamp(4, 4, Rgb{0, 160, 0});
    stamp.FillSolid({0, 0, 2, 2}, Rgb{10, 20, 30});
    canvas.Blit({20, 10, 24, 14}, stamp, {0, 0});
}

TEST(CanvasSvg, WritesADocumentOfTheCanvasSizeWithAPathForTheLine)
{
    Canvas canvas(40, 30, kSvgWhite);
    DrawSample(canvas);
    const auto path = OutputDir() / "sample.svg";
    ASSERT_TRUE(canvas.SaveSvg(Wide(path)));
    const std::string svg = ReadAll(path);
    ASSERT_FALSE(svg.empty());
    EXPECT_TRUE(svg.rfind("<?xml", 0) == 0 || svg.rfind("<svg", 0) == 0) << svg.substr(0, 40);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"40px\" height=\"30px\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    // The line: a path stroked in red from (2,3) to (35,3).
    const std::size_t red = svg.find("stroke:rgb(100%,0%,0%)");
    ASSERT_NE(red, std::string::npos) << svg;
    const std::size_t pathStart = svg.rfind("<path", red);
    ASSERT_NE(pathStart, std::string::npos);
    const std::size_t pathEnd = svg.find("/>", red);
    EXPECT_NE(svg.substr(pathStart, pathEnd - pathStart).find("d=\"M 2 3.5 L 35 3.5"),
              std::string::npos);
    EXPECT_NE(svg.find("<image", 0), std::string::npos) << "the pasted picture is embedded";
}

TEST(CanvasSvg, SameRecordingGivesTheSameBytes)
{
    const auto dir = OutputDir();
    Canvas first(40, 30, kSvgWhite);
    DrawSample(first);
    ASSERT_TRUE(first.SaveSvg(Wide(dir / "first.svg")));
    // Other canvases in between move cairo's own counters on.
    Canvas other(10, 10, kSvgWhite);
    DrawSample(other);
    ASSERT_TRUE(other.SaveSvg(Wide(dir / "other.svg")));
    ASSERT_TRUE(first.SaveSvg(Wide(dir / "again.svg")));
    Canvas second(40, 30, kSvgWhite);
    DrawSample(second);
    ASSERT_TRUE(second.SaveSvg(Wide(dir / "second.svg")));

    const std::string expected = ReadAll(dir / "first.svg");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReadAll(dir / "again.svg"), expected);
    EXPECT_EQ(ReadAll(dir / "second.svg"), expected);
    EXPECT_NE(ReadAll(dir / "other.svg"), expected);
}

TEST(CanvasSvg, BlankCanvasHasNoStrokesAndBadPathsFailWithoutAFile)
{
    const auto dir = OutputDir();
    Canvas blank(20, 10, kSvgWhite);
    ASSERT_TRUE(blank.SaveSvg(Wide(dir / "blank.svg")));
    const std::string svg = ReadAll(dir / "blank.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("<rect"), std::string::npos) << "the background";
    EXPECT_EQ(svg.find("<path"), std::string::npos);

    EXPECT_FALSE(blank.SaveSvg(Wide(dir / "missing" / "x.svg")));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_FALSE(blank.SaveSvg(Wide(dir)));  // a folder
}

}  // namespace
}  // namespace host
