// The add-in interface's previews of DXF drawings: drawn into a window's client area, or into a
// bitmap the caller keeps, as the device-independent bitmap of the host's painting. The drawing
// is fitted isotropically into nine tenths of the picture and centred, in one pen colour.
#pragma once

#include "host/ui/geometry_px.h"

#include <cstdint>
#include <string_view>

namespace host {
class WindowHandle;
struct DeviceBitmap;
}  // namespace host

namespace tarvo::addin {

// The drawing at path painted into a picture of the rectangle's size on background, in the pen
// colour (0x00BBGGRR); the background only for a drawing that cannot be read.
host::DeviceBitmap DrawingPreview(std::wstring_view path, host::RectPx rect, host::Rgb background,
                                  std::uint32_t penColour);

}  // namespace tarvo::addin

extern "C" {
// Fills the window's client area with white and draws the drawing into it. A window without a
// canvas, or a null path, does nothing.
[[gnu::visibility("default")]] void KXAddinDxfPreView(const wchar_t* path,
                                                     host::WindowHandle window,
                                                     std::uint32_t penColour) noexcept;
// bitmap = DrawingPreview on white, compatible with the window's device. A null path leaves
// bitmap as it was.
[[gnu::visibility("default")]] void KXAddinDxfPreViewBitMap(const wchar_t* path,
                                                           host::RectPx rect,
                                                           host::WindowHandle window,
                                                           host::DeviceBitmap& bitmap,
                                                           std::uint32_t penColour) noexcept;
// The same on the system button-face colour.
[[gnu::visibility("default")]] void KXAddinDxfPreViewBitMap2(const wchar_t* path,
                                                            host::RectPx rect,
                                                            host::WindowHandle window,
                                                            host::DeviceBitmap& bitmap,
                                                            std::uint32_t penColour) noexcept;
}
