// The add-in's process-wide wire linetype table, read from "WireTool.lin" of the system folder,
// and the small drawn sample of a linetype that the pattern palette shows for each entry. Main
// thread only.
#pragma once

#include "kxcomn/data/wire_linetypes.h"

#include "host/base/text.h"
#include "host/ui/geometry_px.h"

#include <string>

namespace host {
class Canvas;
}

namespace wiremark {

// The table the palette, the patterns and the legend share; empty until read.
kxcomn::WireLinetypes& WireLinetypeTable();

// Reads the file of the system folder (main settings, 環境設定/ｼｽﾃﾑ) into the table: 0 read; -1 no
// file (also without a system folder); -2 an entry without its pattern line, or no entry at all.
int ReadWireLinetypes();

// The fields after the first comma, each up to the next comma or the end, untrimmed; a line
// without a comma is one field; an empty line gives none.
host::StringList SplitPatternFields(const std::wstring& patternLine);

// Paints the sample of patternLine into rect of canvas: white, then in colour one stroke at half
// the rectangle's bottom, or for a "B" pattern two strokes (at a third of the bottom and a quarter
// further down). A field beginning "-" is a gap of |value x 10| / 2 pixels, any other field a dash
// of (value x 10) / 2 pixels; the fields repeat until the right edge. A pattern whose fields stop
// moving the pen ends after a rectangle's width of fields, with what was reached painted. The
// canvas's pen, brush and background colour are left as they were.
void PaintLinetypeSample(const host::RectPx& rect, host::Canvas& canvas,
                         const std::wstring& patternLine, host::Rgb colour);

// The sample colour a description carries as "(red,green,blue)"; black when it has none.
host::Rgb DescriptionColour(const std::wstring& description);

}  // namespace wiremark
