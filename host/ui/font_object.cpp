/*
 * Keeps logical fonts in one shared table and hands out numbers for them, which windows carry in
 * kSetFont and kGetFont messages. UseWindowFont asks the window for its number and looks the font
 * up again on each call, so a deleted font is simply not selected. FontObject ties one table entry
 * to the lifetime of a C++ object. The table has no lock.
 */
#include "host/ui/font_object.h"

#include "host/ui/canvas.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>
#include <map>
#include <utility>

namespace host {

namespace {

// Main thread only, like the windows that use them.
struct FontRegistry {
    // A map keeps its nodes in place, so a pointer from FontObjectSpec stays good while other
    // fonts come and go, until its own font is deleted.
    std::map<FontHandle, FontSpec> fonts;
    // Well above the small answers (0, 1) that windows keeping a font of their own give to
    // kGetFont, so such an answer never names a live font.
    FontHandle next = 0x10000;
};

FontRegistry& Fonts()
{
    static FontRegistry registry;
    return registry;
}

constexpr int kScreenDpi = 96;
constexpr int kTenthsPerInch = 720;

}  // namespace

FontHandle CreateFontObject(const FontSpec& spec)
{
    FontRegistry& registry = Fonts();
    // Numbers are not reused, so a stale handle does not name a newer font.
    const FontHandle handle = registry.next++;
    registry.fonts.emplace(handle, spec);
    return handle;
}

bool DeleteFontObject(FontHandle font)
{
    return Fonts().fonts.erase(font) == 1;
}

FontHandle DefaultGuiFont()
{
    return kDefaultGuiFont;
}

const FontSpec* FontObjectSpec(FontHandle font)
{
    if (font == kDefaultGuiFont) {
        static const FontSpec guiFont = PointFontSpec(90, L"MS UI Gothic");
        return &guiFont;
    }
    const auto found = Fonts().fonts.find(font);
    return found == Fonts().fonts.end() ? nullptr : &found->second;
}

std::size_t LiveFontObjectCount()
{
    return Fonts().fonts.size();
}

FontSpec PointFontSpec(int tenthsOfPoint, const std::wstring& faceName, int charset)
{
    FontSpec spec;
    // The minus sign marks a character height, not a cell height: 105 tenths give 105 * 96 / 720 =
    // 14, stored as -14.
    spec.height = -static_cast<int>(
        std::lround(static_cast<double>(tenthsOfPoint) * kScreenDpi / kTenthsPerInch));
    spec.charset = charset;
    spec.faceName = faceName;
    return spec;
}

void SetWindowFont(WindowHandle window, FontHandle font, bool redraw)
{
    Send(window, msg::kSetFont, font, MakeLParam(redraw ? 1 : 0, 0));
}

FontHandle WindowFont(WindowHandle window)
{
    return static_cast<FontHandle>(Send(window, msg::kGetFont));
}

bool UseWindowFont(WindowHandle window, Canvas& canvas)
{
    const FontSpec* spec = FontObjectSpec(WindowFont(window));
    if (spec == nullptr)
        return false;
    canvas.Use(Font{*spec});
    return true;
}

FontObject::~FontObject()
{
    Delete();
}

FontObject::FontObject(FontObject&& other) noexcept : m_handle(std::exchange(other.m_handle, kNoFont))
{
}

FontObject& FontObject::operator=(FontObject&& other) noexcept
{
    // Without this test a self-move would delete the font it is meant to keep.
    if (this != &other) {
        Delete();
        m_handle = std::exchange(other.m_handle, kNoFont);
    }
    return *this;
}

void FontObject::Create(const FontSpec& spec)
{
    Delete();
    m_handle = CreateFontObject(spec);
}

void FontObject::CreatePointFont(int tenthsOfPoint, const std::wstring& faceName, int charset)
{
    Create(PointFontSpec(tenthsOfPoint, faceName, charset));
}

void FontObject::Delete()
{
    // The member is cleared as the handle is passed on, so a second Delete does nothing.
    if (m_handle != kNoFont)
        DeleteFontObject(std::exchange(m_handle, kNoFont));
}

}  // namespace host
