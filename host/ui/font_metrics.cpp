// Font resolution and metrics through cairo's font API (fontconfig and FreeType underneath).
#include "host/ui/font_metrics.h"

#include "host/base/text.h"
#include "host/ui/detail/cairo_font.h"
#include "host/ui/detail/cairo_util.h"

#include <array>
#include <cmath>
#include <map>

namespace host {

namespace {

constexpr const wchar_t* kFallbackFamily = L"Noto Sans CJK JP";

// Families installed with the host; anything else would be whatever fontconfig substitutes, which
// differs between machines.
constexpr std::array<const wchar_t*, 6> kInstalledFamilies = {
    L"DejaVu Sans",      L"DejaVu Serif",      L"DejaVu Sans Mono",
    L"Noto Sans CJK JP", L"Noto Serif CJK JP", L"Noto Sans Mono CJK JP",
};

// Lengths are compared first, so one counter can index both strings. Only A to Z are folded; other
// letters have to match exactly.
bool EqualsIgnoringAsciiCase(const std::wstring& a, const wchar_t* b)
{
    const std::wstring_view bv(b);
    if (a.size() != bv.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](wchar_t c) {
            return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
        };
        if (lower(a[i]) != lower(bv[i]))
            return false;
    }
    return true;
}

// The one-pixel surface is never drawn on; it is there because cairo needs a target before it can
// measure text.
detail::ContextPtr MeasuringContext()
{
    detail::SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    return detail::ContextPtr(cairo_create(surface.get()));  // the context keeps the surface alive
}

}  // namespace

// Gives back the table's spelling, not the caller's: "dejavu sans" becomes "DejaVu Sans". The
// whole name has to match, so "DejaVu Sans Bold" ends at the fallback.
std::wstring ResolveFontFamily(const std::wstring& faceName)
{
    for (const wchar_t* family : kInstalledFamilies)
        if (EqualsIgnoringAsciiCase(faceName, family))
            return family;
    return kFallbackFamily;
}

namespace detail {

void SelectFont(cairo_t* cr, const Font& font)
{
    ReleaseFontCachesAtExit();
    const std::string family = ToUtf8(ResolveFontFamily(font.spec.faceName));
    // This cairo call knows just two weights, so the numeric weight is split at 600: 500 is drawn
    // normal, 600 and 700 bold.
    cairo_select_font_face(
        cr, family.c_str(), font.spec.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        font.spec.weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, EmSizePx(font.spec));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Outlines stay unhinted, but hinted metrics round advances to whole pixels.
    // MeasureCharAdvances relies on that: with fractional advances its rounded widths would drift
    // from the drawn line.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// A negative height is the em size itself, and a positive one is a cell height that must be
// measured. That case calls SelectFont, which calls back here, but with height -1000 the inner
// call returns at once, so the recursion stops there.
double EmSizePx(const FontSpec& spec)
{
    if (spec.height < 0)
        return -static_cast<double>(spec.height);
    if (spec.height == 0)
        return kDefaultFontEmPx;
    // A cell height: scale so that ascent + descent fill it.
    ContextPtr cr = MeasuringContext();
    FontSpec unit = spec;
    unit.height = -1000;
    SelectFont(cr.get(), Font{unit});
    cairo_font_extents_t extents;
    cairo_font_extents(cr.get(), &extents);
    const double cell = extents.ascent + extents.descent;
    // If the cell measures 1250 at em 1000, a height of 20 gives 20 * 1000 / 1250 = 16. The test
    // avoids dividing by an empty cell; the height itself is then the em size.
    return cell > 0 ? spec.height * 1000.0 / cell : spec.height;
}

}  // namespace detail

FontMetricsPx MeasureFont(const Font& font)
{
    detail::ContextPtr cr = MeasuringContext();
    detail::SelectFont(cr.get(), font);
    cairo_font_extents_t extents;
    cairo_font_extents(cr.get(), &extents);
    cairo_text_extents_t x;
    cairo_text_extents(cr.get(), "x", &x);

    FontMetricsPx m;
    m.emPx = static_cast<int>(std::lround(detail::EmSizePx(font.spec)));
    m.ascentPx = static_cast<int>(std::lround(extents.ascent));
    m.descentPx = static_cast<int>(std::lround(extents.descent));
    // Built from the rounded values so the parts add up: ascent 14 and descent 4 give a height of
    // 18, and an em of 15 leaves an internal leading of 3.
    m.heightPx = m.ascentPx + m.descentPx;
    m.internalLeadingPx = m.heightPx - m.emPx;
    m.averageCharWidthPx = static_cast<int>(std::lround(x.x_advance));
    m.maxCharWidthPx = static_cast<int>(std::lround(extents.max_x_advance));
    return m;
}

int MeasureTextWidth(const Font& font, std::wstring_view text)
{
    int width = 0;
    for (int advance : MeasureCharAdvances(font, text))
        width += advance;
    return width;
}

std::vector<int> MeasureCharAdvances(const Font& font, std::wstring_view text)
{
    std::vector<int> advances;
    if (text.empty())
        return advances;
    detail::ContextPtr cr = MeasuringContext();
    detail::SelectFont(cr.get(), font);
    // Advances are whole pixels (hinted metrics) and cairo's text API does no kerning, so a line's
    // width is the sum of its characters'. Repeated characters are measured once.
    std::map<wchar_t, int> known;
    advances.reserve(text.size());
    for (wchar_t c : text) {
        auto found = known.find(c);
        if (found == known.end()) {
            const std::string utf8 = ToUtf8(std::wstring_view(&c, 1));
            cairo_text_extents_t extents;
            // A zero character would be an empty C string with no advance, so it is measured as a
            // space.
            cairo_text_extents(cr.get(), c == 0 ? " " : utf8.c_str(), &extents);
            found = known.emplace(c, static_cast<int>(std::lround(extents.x_advance))).first;
        }
        advances.push_back(found->second);
    }
    return advances;
}

}  // namespace host
