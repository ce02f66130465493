// The plug-in's line types: the table read from its own line-type file "Kxce.lin" in the system
// folder (a "*name" header line followed by an "A,..." pattern line), and the small picture of a
// line type's dashes that palettes and the main dialog bar show.
#pragma once

#include "host/ui/geometry_px.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {
class Canvas;
}

namespace tarvo {

// One line type of a line-type file: the header line's text after "*" and its pattern line.
struct LineTypeEntry {
    std::wstring header;
    std::wstring pattern;  // "A" first
};
// The line types of a line-type file's text, in file order. The file is read in lines of at most
// 519 characters without their line ends; a header ("*" first) takes the next line as its pattern
// when it begins "A", and is dropped with it otherwise.
std::vector<LineTypeEntry> ReadLineTypeEntries(const std::wstring& text);

// Names and patterns of the same index; kept while the plug-in is loaded.
struct LineTypeTable {
    std::vector<std::wstring> names;     // the whole header line after "*", description included
    std::vector<std::wstring> patterns;  // the whole pattern line, "A" first
};
LineTypeTable& LineTypes();
// Empty, as at load.
void ResetLineTypeTable();

// The length in pixels of one dash-pattern element: its value times 10, truncated and halved;
// negative for a gap.
int DashElementPx(std::wstring_view element);

// Draws the dashes of elements along y from x, pattern after pattern, up to end (pixels) with
// the canvas's pen. True when a whole pass of the pattern moved the position by nothing: the run
// stops there, short of end.
bool DrawDashRun(host::Canvas& canvas, const std::vector<std::wstring>& elements, int x, int end,
                 int y);

}  // namespace tarvo

// Refills the table from the line-type file; a missing or unreadable file leaves it empty.
void LoadLineTypeTable();
// "A,1" for "Continuous" (any case); else the pattern of the first name equal without regard to
// case, whole or up to its first comma (the bare name of a "name,description" header); empty
// when the table has no such name.
std::wstring GetLineTypePattern(std::wstring_view name);
// The elements after the leading "A": the texts between the commas. A text without a comma is
// its own only element; an empty text has none.
std::vector<std::wstring> SplitDashPattern(std::wstring_view pattern);
// Draws the named line type's dashes across rect (pixels) on white with a black pen 2 pixels
// wide, along y = rect.bottom / 2 from left + 10 to right - 10, repeating the pattern; nothing
// for a line type without a pattern. The canvas's pen, brush and background colour are kept.
void DrawLineTypePreview(const host::RectPx& rect, host::Canvas& canvas, std::wstring_view name);
