/*
 * Turns the text of a line type file into name and pattern pairs and draws a pattern as a dashed
 * preview line. LoadLineTypeTable fills one process-wide table, and GetLineTypePattern searches it
 * by name. For a preview, the pattern found is split into elements, each element becomes a pixel
 * length, and the lengths are repeated across the rectangle. Until the table is loaded, only
 * Continuous yields a pattern.
 */
#include "tarvo/common/routines/line_types.h"

#include "tarvo/common/settings_access.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <utility>

namespace tarvo {

namespace {

constexpr wchar_t kLineTypeFile[] = L"Kxce.lin";
// Lines are read in pieces of at most this many characters, as a fixed reading buffer would.
constexpr std::size_t kLinePieceChars = 519;

// The file's lines without their line ends, a long one cut into pieces.
std::vector<std::wstring> ReadLinePieces(const std::wstring& text)
{
    std::vector<std::wstring> pieces;
    for (const std::wstring& line : host::Split(text, L"\n")) {
        std::wstring clean;
        for (wchar_t c : line) {
            if (c != L'\r')
                clean.push_back(c);
        }
        // The last dash is cut at end, while x still moves by the full length. With .5 and -.25
        // from 0 to 10, dashes of 2 and gaps of 1 repeat until the dash at 9 is drawn to 10 and x
        // becomes 11, which ends the run.
        if (clean.empty()) {
            // An empty line still yields one empty piece, so a blank line after a header counts as
            // the line that follows it.
            pieces.emplace_back();
            continue;
        }
        for (std::size_t at = 0; at < clean.size(); at += kLinePieceChars)
            pieces.push_back(clean.substr(at, kLinePieceChars));
    }
    return pieces;
}

}  // namespace

// The lines "*DASHED,__ __" and "A,.5,-.25" give the header "DASHED,__ __" and the pattern
// "A,.5,-.25"; the asterisk is dropped and the description stays.
std::vector<LineTypeEntry> ReadLineTypeEntries(const std::wstring& text)
{
    std::vector<LineTypeEntry> entries;
    const std::vector<std::wstring> lines = ReadLinePieces(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i].front() != L'*')
            continue;
        // The line after a header is taken at once: a pattern, or dropped with the header.
        if (i + 1 < lines.size() && !lines[i + 1].empty() && lines[i + 1].front() == L'A')
            entries.push_back({lines[i].substr(1), lines[i + 1]});
        ++i;
    }
    return entries;
}

LineTypeTable& LineTypes()
{
    static LineTypeTable table;
    return table;
}

void ResetLineTypeTable()
{
    LineTypes() = {};
}

int DashElementPx(std::wstring_view element)
{
    const double tenfold = host::WtoF(element) * 10.0;
    return static_cast<int>(std::trunc(tenfold)) / 2;
}

}  // namespace tarvo

void LoadLineTypeTable()
{
    tarvo::LineTypeTable& table = tarvo::LineTypes();
    // Cleared before any early return, so a failed load leaves an empty table rather than the
    // previous entries.
    table = {};
    const std::wstring folder = tarvo::SystemFolder();
    if (folder.empty())
        return;
    const auto file =
        host::ReadTextFile(host::NormalizePath(tarvo::JoinPath(folder, tarvo::kLineTypeFile)));
    if (!file)
        return;
    for (tarvo::LineTypeEntry& entry : tarvo::ReadLineTypeEntries(file->text)) {
        // Names and patterns are parallel: one index serves both, so they must grow together.
        table.names.push_back(std::move(entry.header));
        table.patterns.push_back(std::move(entry.pattern));
    }
}

std::wstring GetLineTypePattern(std::wstring_view name)
{
    if (host::EqualCaseless(name, L"Continuous"))
        return L"A,1";
    const tarvo::LineTypeTable& table = tarvo::LineTypes();
    for (std::size_t i = 0; i < table.names.size(); ++i) {
        // A header "name,description" is stored whole; the bare name finds it too.
        const std::wstring_view stored = table.names[i];
        if (host::EqualCaseless(stored, name) ||
            host::EqualCaseless(stored.substr(0, stored.find(L',')), name))
            return table.patterns[i];
    }
    return {};
}

// Everything up to the first comma is dropped, so "A,.5,-.25" gives ".5" and "-.25"; a pattern
// without a comma is returned whole as the single element.
std::vector<std::wstring> SplitDashPattern(std::wstring_view pattern)
{
    if (pattern.empty())
        return {};
    const std::size_t comma = pattern.find(L',');
    if (comma == std::wstring_view::npos)
        return {std::wstring(pattern)};
    return host::Split(pattern.substr(comma + 1), L",");
}

namespace tarvo {

bool DrawDashRun(host::Canvas& canvas, const std::vector<std::wstring>& elements, int x, int end,
                 int y)
{
    while (x < end) {
        const int roundStart = x;
        for (const std::wstring& element : elements) {
            const int lengthPx = std::abs(DashElementPx(element));
            if (!element.empty() && element.front() == L'-') {
                x += lengthPx;
            } else {
                const int to = std::min(x + lengthPx, end);
                canvas.DrawLine({x, y}, {to, y});
                x += lengthPx;
            }
            if (x >= end)
                return false;
        }
        // A full round without movement, which includes an empty element list, would repeat for
        // ever; true reports that stop, false that end was reached.
        if (x == roundStart)
            return true;
    }
    return false;
}

}  // namespace tarvo

void DrawLineTypePreview(const host::RectPx& rect, host::Canvas& canvas, std::wstring_view name)
{
    const std::vector<std::wstring> elements = SplitDashPattern(GetLineTypePattern(name));
    // An unknown name leaves the canvas untouched, without even the white background.
    if (elements.empty())
        return;
    const host::Pen oldPen = canvas.Use(host::Pen{host::kPenSolid, 2, {0, 0, 0}});
    const host::Brush oldBrush = canvas.Use(host::SolidBrush({255, 255, 255}));
    const host::Rgb oldBack = canvas.SetBackRgb({255, 255, 255});
    canvas.FillSolid({rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2},
                     {255, 255, 255});
    // A pattern whose elements never move the position on (zero-length dashes only) ends after
    // one round instead of running for ever.
    (void)tarvo::DrawDashRun(canvas, elements, rect.left + 10, rect.right - 10, rect.bottom / 2);
    canvas.SetBackRgb(oldBack);
    canvas.Use(oldBrush);
    canvas.Use(oldPen);
}
