// The text measurements of size leaders: widths by text style, the widest digit, the templates
// that give every size of up to three digits the same field width, the widest-number width of
// a leader text, and the intersection of two lines in the plane. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>

struct dimdata;

namespace host {
class Text;
}

// The width of the text drawn with the style, height and width factor (the host's glyph
// metrics).
double GetTextExtentX(host::ObjectId textStyle, double height, double widthFactor,
                      std::wstring_view text);
// The same measurement under the name the pipe commands use.
inline double GetTextWidthByStyle(host::ObjectId textStyle, double height, double widthFactor,
                                  std::wstring_view text)
{
    return GetTextExtentX(textStyle, height, widthFactor, text);
}

// The digit "0" … "9" of the greatest width (the first of equal widths); "9" when none is
// wider than 0.
std::wstring GetWidestDigit(host::ObjectId textStyle, double height, double widthFactor);
// The characters that are neither digits nor ".", in their order.
std::wstring GetNonDigitChars(std::wstring_view text);
// The field's measurement template: field fieldIndex of the text's string split at ","; a field
// with "X", or with four or more leading digits, is its own template; otherwise the widest of
// "000"…"999" followed by the field's rest. Without a text, out of range or for an empty field:
// the widest of "000A"…"999A".
std::wstring GetWidestSizeTemplate(host::ObjectId textStyle, double height, double widthFactor,
                                   const host::Text* text, int fieldIndex);

// Where line AB meets line CD in the plane (z 0): 0 parallel (point untouched); else 4 on both
// segments, 1 on CD only, 2 on AB only, 3 on neither (0.01 margins).
int IntersectSegments2d(const host::Point2d& a, const host::Point2d& b, const host::Point2d& c,
                        const host::Point2d& d, host::Point2d& point);
int IntersectSegments2d(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                        const host::Point3d& d, host::Point3d& point);

// The width of a single-line text of the drawing's current style at the origin (never added).
double MeasureTextWidth(std::wstring_view text, double rotationRad, double height,
                        double widthFactor);
// Fills the leader description (arrow size setting, code, gap, placement 3, height and width
// factor at the drawing scale, justification 0, the text borrowed) and returns the width of the
// text followed by one "A" at height × scale.
double MeasureLeaderText(int arrowCode, double gap, const std::wstring& text, double height,
                         double characterWidth, double drawingScale, dimdata& description);
// The greatest MeasureLeaderText of "000"…"999" followed by the text's tail after its leading
// number. 0; -1 when the first character after the number is "X"; -2 when the number has more
// than three characters (width 0 then).
int GetWidestNumberWidth(int arrowCode, double gap, const std::wstring& sizeText, double height,
                         double characterWidth, double drawingScale, double& width);
