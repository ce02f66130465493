// Previews an add-in asks for through the probe add-in: the bitmap forms paint the drawing on
// white or on the system button-face colour, the window form into the window's client area on
// white, each fitted into nine tenths of the picture and centred. Each picture is written as PNG
// and its ink box measured by the independent reader tools/testing/png_ink.py.
#include "tarvo/app/tests/addin_fixture.h"

#include "host/base/modules.h"
#include "host/ui/canvas.h"
#include "host/ui/centred_fit.h"
#include "host/ui/dib.h"
#include "host/ui/image.h"
#include "host/ui/paint_scope.h"
#include "host/ui/system_colors.h"
#include "host/ui/view.h"
#include "host/ui/window_handle.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace tarvo::testing {
namespace {

using ProbePreviewBitmap = int(int, const wchar_t*, const host::RectPx*, host::DeviceBitmap*,
                               std::uint32_t);
using ProbePreviewWindow = int(const wchar_t*, const host::WindowHandle*, std::uint32_t);

// A rectangle 100 by 40 drawn from (0, 0).
constexpr char kRectangleDxf[] =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n0\n"
    "0\nLINE\n8\n0\n10\n100\n20\n0\n11\n100\n21\n40\n"
    "0\nLINE\n8\n0\n10\n100\n20\n40\n11\n0\n21\n40\n"
    "0\nLINE\n8\n0\n10\n0\n20\n40\n11\n0\n21\n0\n"
    "0\nENDSEC\n0\nEOF\n";

// The ink box png_ink.py reads on the background: left top right bottom, inclusive.
std::string InkBox(const fs::path& png, host::Rgb background)
{
    // Both paths are put in single quotes for the shell so that spaces in them do no harm; they
    // must not contain a single quote themselves. The background goes as r,g,b in decimal.
    const std::string command = "/usr/bin/python3 '" + std::string(KX_SOURCE_ROOT) +
                                "/tools/testing/png_ink.py' '" + png.string() + "' " +
                                std::to_string(background.r) + "," +
                                std::to_string(background.g) + "," +
                                std::to_string(background.b);
    std::string out;
    // The text returned on failure is neither four numbers nor the reader's "no ink", so a reader
    // that cannot be started fails the tests that expect ink and those that expect none.
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "(no reader)";
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        out += buffer.data();
    pclose(pipe);
    // The line end is taken off because one test compares the whole text with "no ink".
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

// Load must succeed before m_preview and m_window are used; both are null until then.
class PreviewExportsTest : public AddInTest {
protected:
    bool Load()
    {
        UseSettingsText("");
        host::ModuleHandle tarvo;
        if (NewDrawingWithPlugIn(tarvo) == nullptr)
            return false;
        // The probe is loaded by this call, and the lookup of the window form in m_addIn depends
        // on it.
        m_preview =
            LoadTestAddIn<ProbePreviewBitmap>(KX_ADDIN_PROBE_PATH, "probe_preview_bitmap");
        m_window = reinterpret_cast<ProbePreviewWindow*>(
            host::FindExport(m_addIn, "probe_preview_window"));
        return m_preview != nullptr && m_window != nullptr;
    }
    // The ink box png_ink.py reads in the picture: left, top, right, bottom; false without ink.
    bool Ink(const host::Bitmap& picture, const std::string& name, host::Rgb background,
             host::RectPx& box)
    {
        const fs::path png = Root() / name;
        if (!host::WritePngFile(picture, host::FromUtf8(png.string())))
            return false;
        // Reading four numbers fails on any other answer, so "no ink" and a reader that did not
        // start both give false.
        std::istringstream read(InkBox(png, background));
        return static_cast<bool>(read >> box.left >> box.top >> box.right >> box.bottom);
    }

    ProbePreviewBitmap* m_preview = nullptr;
    ProbePreviewWindow* m_window = nullptr;
};

TEST_F(PreviewExportsTest, TheDrawingSitsInTheCentredNineTenthsOnTheFormsBackground)
{
    ASSERT_TRUE(Load());
    const fs::path drawing = Root() / "rectangle.dxf";
    WriteBytes(drawing, kRectangleDxf);
    struct Case {
        int form;
        host::Rgb background;
        host::RectPx rect;
    };
    // The third rectangle does not start at (0, 0). The bitmap must have its width and height
    // only, 100 by 200, with the drawing placed as if the corner were the origin.
    const Case cases[] = {
        {1, {255, 255, 255}, {0, 0, 200, 120}},
        {2, host::SystemColor(host::sys_color::kButtonFace), {0, 0, 200, 120}},
        {1, {255, 255, 255}, {30, 40, 130, 240}},  // tall: the width decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("form " + std::to_string(c.form) + ", " + std::to_string(c.rect.Width()) +
                     " x " + std::to_string(c.rect.Height()));
        host::DeviceBitmap bitmap;
        ASSERT_EQ(m_preview(c.form, host::FromUtf8(drawing.string()).c_str(), &c.rect, &bitmap,
                            0x000000),
                  1)
            << "not done";
        ASSERT_EQ(bitmap.image.Width(), c.rect.Width());
        ASSERT_EQ(bitmap.image.Height(), c.rect.Height());
        // The position of the case in the array gives each picture its own file name; this needs c
        // to be a reference into cases and not a copy.
        const fs::path png = Root() / ("preview_" + std::to_string(&c - cases) + ".png");
        ASSERT_TRUE(host::WritePngFile(bitmap.image, host::FromUtf8(png.string())));
        // For 200 by 120 the frame is 180 by 108. The drawing of 100 by 40 is scaled by the
        // smaller of 1.8 and 2.7, giving 180 by 72 from (10, 24). For 100 by 200 the scale is 0.9,
        // giving 90 by 36 from (5, 82).
        const host::RectPx fit =
            host::CentredFit({0, 0, c.rect.Width(), c.rect.Height()}, 100, 40, 0.9);
        std::istringstream box(InkBox(png, c.background));
        int left = -1, top = -1, right = -1, bottom = -1;
        ASSERT_TRUE(box >> left >> top >> right >> bottom) << "no ink box";
        // Pen width and the drawing's own pixel border allow two pixels either way.
        EXPECT_NEAR(left, fit.left, 2);
        EXPECT_NEAR(top, fit.top, 2);
        // The right and bottom of the fitted rectangle lie one past its last pixel, while the ink
        // box includes its last pixel, hence the 1.
        EXPECT_NEAR(right, fit.right - 1, 2);
        EXPECT_NEAR(bottom, fit.bottom - 1, 2);
        // The first pixel lies in the margin that the nine tenths leave free, so it must show the
        // bare background.
        const auto corner = bitmap.image.Pixels().front();
        EXPECT_EQ((host::Rgb{corner.r, corner.g, corner.b}), c.background);
    }
}

TEST_F(PreviewExportsTest, ADrawingThatCannotBeReadLeavesTheBackgroundOnly)
{
    ASSERT_TRUE(Load());
    const host::RectPx rect{0, 0, 64, 48};
    host::DeviceBitmap bitmap;
    // An unreadable drawing still counts as done: the result is 1 and the bitmap is delivered with
    // its background.
    ASSERT_EQ(m_preview(2, L"C:\\kx\\NoSuch.dxf", &rect, &bitmap, 0), 1);
    const fs::path png = Root() / "empty.png";
    ASSERT_TRUE(host::WritePngFile(bitmap.image, host::FromUtf8(png.string())));
    EXPECT_EQ(InkBox(png, host::SystemColor(host::sys_color::kButtonFace)), "no ink");
}

TEST_F(PreviewExportsTest, TheWindowFormPaintsTheClientAreaWhiteWithTheDrawingFitted)
{
    ASSERT_TRUE(Load());
    const fs::path drawing = Root() / "rectangle.dxf";
    WriteBytes(drawing, kRectangleDxf);
    struct Case {
        const char* what;
        host::RectPx client;
        std::uint32_t pen;  // 0x00BBGGRR
        host::Rgb ink;
    };
    // The two pens are red and blue with the low byte as red, so swapping the channels would fail
    // both cases.
    const Case cases[] = {
        {"wide: the height decides", {0, 0, 200, 120}, 0x0000FF, {255, 0, 0}},
        {"tall: the width decides", {0, 0, 100, 200}, 0xFF0000, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The view is created anew for each case and has to outlive the handle and the canvas
        // taken from it.
        host::View view;
        ASSERT_TRUE(view.Create({.style = host::style::kPopup, .rect = c.client}));
        const host::WindowHandle window = view.Handle();
        host::Canvas* canvas = host::BackingCanvas(window);
        ASSERT_NE(canvas, nullptr);
        // What the window showed before: the preview paints over all of it.
        canvas->FillSolid(canvas->Bounds(), {0, 128, 0});
        ASSERT_EQ(m_window(host::FromUtf8(drawing.string()).c_str(), &window, c.pen), 1)
            << "not done";
        // The picture is taken from the same canvas that was filled with green, so it shows what
        // the preview painted over it.
        const host::Bitmap picture = canvas->RenderToBitmap();
        ASSERT_EQ(picture.Size(), (host::SizePx{c.client.Width(), c.client.Height()}));
        // The corner lies outside the fitted drawing; green here would mean that only the
        // drawing's own area was painted.
        EXPECT_EQ(picture.ColorAt(0, 0), (host::Rgb{255, 255, 255}));
        host::RectPx box;
        ASSERT_TRUE(
            Ink(picture, "window_" + std::to_string(&c - cases) + ".png", {255, 255, 255}, box))
            << "no ink box";
        const host::RectPx fit = host::CentredFit(c.client, 100, 40, 0.9);
        EXPECT_NEAR(box.left, fit.left, 2);
        EXPECT_NEAR(box.top, fit.top, 2);
        EXPECT_NEAR(box.right, fit.right - 1, 2);
        EXPECT_NEAR(box.bottom, fit.bottom - 1, 2);
        // The left side of the rectangle is a vertical line, so the leftmost ink column halfway
        // down lies on it, away from the corners.
        EXPECT_EQ(picture.ColorAt(box.left, (box.top + box.bottom) / 2), c.ink)
            << "the pen's colour";
    }
}

TEST_F(PreviewExportsTest, TheWindowFormOfADrawingThatCannotBeReadLeavesItWhite)
{
    ASSERT_TRUE(Load());
    host::View view;
    ASSERT_TRUE(view.Create({.style = host::style::kPopup, .rect = {0, 0, 64, 48}}));
    const host::WindowHandle window = view.Handle();
    host::Canvas* canvas = host::BackingCanvas(window);
    ASSERT_NE(canvas, nullptr);
    canvas->FillSolid(canvas->Bounds(), {0, 128, 0});
    // The result is 1 here too, as with the bitmap form.
    ASSERT_EQ(m_window(L"C:\\kx\\NoSuch.dxf", &window, 0), 1);
    host::RectPx box;
    // Green left from the fill would count as ink on white, so finding no ink proves that the
    // whole client area was painted.
    EXPECT_FALSE(Ink(canvas->RenderToBitmap(), "window_empty.png", {255, 255, 255}, box))
        << "ink at " << box.left << "," << box.top;
}

}  // namespace
}  // namespace tarvo::testing
