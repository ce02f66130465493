/*
 * Holds one shared linetype table, fills it from the system folder, and draws a small sample of a
 * pattern line. Painting splits the line into fields, turns each into a pixel advance and repeats
 * them along a horizontal stroke until the right edge. The colour comes separately, parsed from
 * the last parentheses of a description. ReadWireLinetypes has to run before the shared table
 * holds entries.
 */
#include "AddIn/WireMark/linetypes/wire_linetype_table.h"

#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/ui/canvas.h"
#include "host/ui/painting.h"

#include <algorithm>
#include <cstdlib>

namespace wiremark {

namespace {

constexpr host::Rgb kSampleWhite{255, 255, 255};

// The pen's move for one field: positive draws, negative skips; 0 for a dot.
int FieldAdvancePx(const std::wstring& field)
{
    // The cast drops fractions and the halving does so again: 1.5 gives 15 tenths and 7 pixels,
    // -0.5 gives 5 and 2. A value such as 0.1 gives 0 pixels.
    const int tenths = static_cast<int>(host::WtoF(field) * 10);
    if (!field.empty() && field.front() == L'-')
        return std::abs(tenths) / 2;
    return tenths / 2;
}

void PaintStroke(const host::RectPx& rect, host::Canvas& canvas, const host::StringList& fields,
                 int y)
{
    if (fields.empty())
        return;
    int x = rect.left;
    int furthest = x;
    int fieldsSinceFurther = 0;
    const int widthPx = std::max(rect.right - rect.left, 1);
    for (std::size_t i = 0; x < rect.right; i = (i + 1) % fields.size()) {
        const int advance = FieldAdvancePx(fields[i]);
        const bool gap = !fields[i].empty() && fields[i].front() == L'-';
        // The dash is cut at the right edge, yet x moves by the full advance, which then ends the
        // loop.
        if (!gap && advance > 0)
            canvas.DrawLine({x, y}, {std::min(x + advance, rect.right), y});
        x += advance;
        // Fields that never carry the pen further (dots, tiny values) would walk for ever.
        if (x > furthest) {
            furthest = x;
            fieldsSinceFurther = 0;
        } else if (++fieldsSinceFurther > widthPx) {
            return;
        }
    }
}

}  // namespace

kxcomn::WireLinetypes& WireLinetypeTable()
{
    static kxcomn::WireLinetypes table;
    return table;
}

int ReadWireLinetypes()
{
    const std::wstring system = kxcomn::ReadSystemFolder();
    if (system.empty()) {
        // Entries of an earlier read are dropped, so a lost folder leaves no stale table behind.
        WireLinetypeTable() = {};
        return -1;
    }
    return kxcomn::ReadWireLinetypeFile(system, WireLinetypeTable());
}

host::StringList SplitPatternFields(const std::wstring& patternLine)
{
    if (patternLine.empty())
        return {};
    const std::size_t comma = patternLine.find(L',');
    if (comma == std::wstring::npos)
        return {patternLine};
    return host::Split(patternLine.substr(comma + 1), L",");
}

void PaintLinetypeSample(const host::RectPx& rect, host::Canvas& canvas,
                         const std::wstring& patternLine, host::Rgb colour)
{
    // Saved before the first change, as the closing lines put them back even for an empty pattern
    // line.
    const host::Pen pen = canvas.CurrentPen();
    const host::Brush brush = canvas.CurrentBrush();
    const host::Rgb back = canvas.SetBackRgb(kSampleWhite);
    canvas.FillSolid(rect, kSampleWhite);
    if (!patternLine.empty()) {
        (void)canvas.Use(host::Pen{host::kPenSolid, 1, colour});
        const host::StringList fields = SplitPatternFields(patternLine);
        if (patternLine.front() == L'B') {
            const int first = rect.bottom / 3;
            PaintStroke(rect, canvas, fields, first);
            PaintStroke(rect, canvas, fields, first + rect.bottom / 4);
        } else {
            PaintStroke(rect, canvas, fields, rect.bottom / 2);
        }
    }
    (void)canvas.Use(pen);
    (void)canvas.Use(brush);
    (void)canvas.SetBackRgb(back);
}

host::Rgb DescriptionColour(const std::wstring& description)
{
    // The search starts from the last opening parenthesis, so earlier ones in the text do no harm:
    // "A (x) (255,128,0)" gives 255, 128, 0.
    const std::size_t open = description.rfind(L'(');
    const std::size_t close = description.find(L')', open == std::wstring::npos ? 0 : open);
    if (open == std::wstring::npos || close == std::wstring::npos)
        return {0, 0, 0};
    const host::StringList parts =
        host::Split(description.substr(open + 1, close - open - 1), L",");
    if (parts.size() != 3)
        return {0, 0, 0};
    auto component = [](const std::wstring& text) {
        // Clamping comes before the narrowing cast; 300 becomes 255 instead of wrapping to 44.
        return static_cast<unsigned char>(std::clamp(host::WtoI(text), 0, 255));
    };
    return {component(parts[0]), component(parts[1]), component(parts[2])};
}

}  // namespace wiremark
