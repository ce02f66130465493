// The add-in interface's previews: the part-drawing reader draws, the host's canvas paints.
#include "tarvo/addin/preview_exports.h"

#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/part_previews.h"

#include "host/base/result.h"
#include "host/ui/canvas.h"
#include "host/ui/dib.h"
#include "host/ui/paint_scope.h"
#include "host/ui/system_colors.h"
#include "host/ui/window_handle.h"

#include <string>

namespace {

// Add-in previews show both representations of a part drawing.
constexpr int kDisplayMode = 1;
constexpr host::Rgb kWhite{255, 255, 255};

// Shared body of the two bitmap exports, which differ only in background. A null path returns
// before bitmap is touched. The bitmap is assigned only once DrawingPreview has returned, so an
// exception on the way leaves the caller's old picture in place.
void PreviewInto(const wchar_t* path, host::RectPx rect, host::DeviceBitmap& bitmap,
                 host::Rgb background, std::uint32_t penColour)
{
    if (path == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        bitmap = tarvo::addin::DrawingPreview(path, rect, background, penColour);
        return 0;
    });
}

}  // namespace

host::DeviceBitmap tarvo::addin::DrawingPreview(std::wstring_view path, host::RectPx rect,
                                                host::Rgb background, std::uint32_t penColour)
{
    // Only the size of rect counts: a rectangle from (10, 20) to (110, 70) gives a picture from
    // (0, 0) to (100, 50), so the bitmap starts at its own origin wherever the caller means to
    // place it.
    const host::RectPx picture{0, 0, rect.Width(), rect.Height()};
    host::Canvas memory(picture.Width(), picture.Height(), background);
    memory.FillSolid(picture, background);
    // An empty path or a rectangle without area skips the reader, and the picture keeps the plain
    // background.
    if (!path.empty() && !picture.IsEmpty()) {
        CAcadDxf drawing(std::wstring(path), 0, 0, 0);
        drawing.Draw(picture, &memory, kDisplayMode, penColour);
    }
    host::DeviceBitmap bitmap;
    (void)KxComn_toDIB(bitmap, &memory, picture);
    return bitmap;
}

void KXAddinDxfPreView(const wchar_t* path, host::WindowHandle window,
                       std::uint32_t penColour) noexcept
{
    if (path == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        host::Canvas* canvas = host::BackingCanvas(window);
        if (canvas == nullptr)
            return 0;
        // The fill has to come before Draw, since it covers the whole client area and would wipe
        // out the lines.
        canvas->FillSolid(window.ClientRect(), kWhite);
        CAcadDxf drawing(std::wstring(path), 0, 0, 0);
        drawing.Draw(window, nullptr, nullptr, kDisplayMode, penColour);
        return 0;
    });
}

void KXAddinDxfPreViewBitMap(const wchar_t* path, host::RectPx rect, host::WindowHandle /*window*/,
                             host::DeviceBitmap& bitmap, std::uint32_t penColour) noexcept
{
    PreviewInto(path, rect, bitmap, kWhite, penColour);
}

void KXAddinDxfPreViewBitMap2(const wchar_t* path, host::RectPx rect,
                              host::WindowHandle /*window*/, host::DeviceBitmap& bitmap,
                              std::uint32_t penColour) noexcept
{
    // The button-face colour is read at each call and painted into the bitmap, so a bitmap the
    // caller keeps does not follow a later change of the system colours.
    PreviewInto(path, rect, bitmap, host::SystemColor(host::sys_color::kButtonFace), penColour);
}
