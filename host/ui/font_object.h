// Font objects: a handle that stands for a logical font kept by the host until it is deleted, as
// windows keep theirs (msg::kSetFont, wParam: the handle, low word of lParam: redraw; msg::kGetFont
// answers the handle, kNoFont for the system font). A window paints its text in its font.
#pragma once

#include "host/export.h"
#include "host/ui/painting.h"
#include "host/ui/window_handle.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

class Canvas;

using FontHandle = std::uintptr_t;
constexpr FontHandle kNoFont = 0;

// A new font object of spec; the caller deletes it.
HOST_API FontHandle CreateFontObject(const FontSpec& spec);
// False for a handle that is no live font.
HOST_API bool DeleteFontObject(FontHandle font);
// The logical font of a live font object; null otherwise.
HOST_API const FontSpec* FontObjectSpec(FontHandle font);
// Font objects created and not yet deleted, for leak checks.
HOST_API std::size_t LiveFontObjectCount();

// The stock default GUI font that controls made at run time take ("MS UI Gothic", 9 point): a
// live font for FontObjectSpec that nobody deletes (DeleteFontObject refuses it) and that is not
// counted among the created ones.
constexpr FontHandle kDefaultGuiFont = 0x100;
HOST_API FontHandle DefaultGuiFont();

// The logical font of a size in tenths of a point on the 96-dpi screen: its character height
// (negative height) rounded to whole pixels, so 90 gives -12.
HOST_API FontSpec PointFontSpec(int tenthsOfPoint, const std::wstring& faceName, int charset = 1);

// Gives the window the font (kSetFont); redraw repaints it. The window does not own the font.
HOST_API void SetWindowFont(WindowHandle window, FontHandle font, bool redraw = false);
// The window's font (kGetFont); kNoFont when it uses the system font or is dead.
HOST_API FontHandle WindowFont(WindowHandle window);
// Selects the window's font into canvas when it has a live one, so what it paints next is drawn
// in it; false, canvas unchanged, otherwise.
HOST_API bool UseWindowFont(WindowHandle window, Canvas& canvas);

// Owns one font object, deleted with it.
class HOST_API FontObject {
public:
    FontObject() = default;
    ~FontObject();
    FontObject(FontObject&& other) noexcept;
    FontObject& operator=(FontObject&& other) noexcept;
    FontObject(const FontObject&) = delete;
    FontObject& operator=(const FontObject&) = delete;

    // Replaces the font this object holds.
    void Create(const FontSpec& spec);
    void CreatePointFont(int tenthsOfPoint, const std::wstring& faceName, int charset = 1);
    void Delete();
    FontHandle Handle() const { return m_handle; }
    // Null while it holds none.
    const FontSpec* Spec() const { return FontObjectSpec(m_handle); }

private:
    FontHandle m_handle = kNoFont;
};

}  // namespace host
