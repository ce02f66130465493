// The KXF figure format's shared rules: reading a field of a record line, the trailing-zero
// trimming every producer of figure lines applies, the linetype and text alignment codes, and
// the angle conversion the drawing routine uses. A figure line is one record: its kind first,
// then fields separated by exactly one space.
#pragma once

#include <string>
#include <string_view>

namespace host {
enum class TextHorzMode : int;
enum class TextVertMode : int;
}  // namespace host

// Field fieldNo (1 and up) of line: the text after the fieldNo-th space up to the next space or
// the end. 0 with the field in *field; 1 with *field empty when the line has fewer fields or
// field is null (then nothing is written).
int KxceComn_GetKxfField(int fieldNo, std::wstring line, std::wstring* field);

// The linetype name of a code text (compared without regard to case): "Continuous" for 0 and
// every unknown code.
std::wstring KxceComn_LinetypeFromCode(std::wstring codeText);

// In every space-separated token holding a decimal point, trailing "0"s and then a point left
// at the end are dropped (12.50 -> 12.5, 3.00 -> 3); tokens without a point stay; the spaces
// stay one for one. The last token ends at the end of the text.
std::wstring KxceComn_TrimDecimalZeros(std::wstring line);
// The same up to the first line feed, which is kept; what follows it is dropped. A line without
// line feed loses its last token, and a carriage return before the line feed belongs to the last
// token (so its zeros stay).
std::wstring KxceComn_TrimDecimalZerosLine(std::wstring line);

// Degrees to radians, less one turn when the angle is 360 or more.
double KxceComn_DegreeToRadian360(double angleDeg);

namespace tarvo::kxf {

// The code a linetype name is written as: the table's code (names compared without regard to
// case), 0 for any other name. "ByLayer" is written as 256.
int LinetypeCode(std::wstring_view linetypeName);

// The alignment code a text's horizontal and vertical mode is written as.
int AlignmentCode(host::TextHorzMode horz, host::TextVertMode vert);
// The modes an alignment code reads back as: left/baseline for every code not in the table.
struct Alignment {
    host::TextHorzMode horz;
    host::TextVertMode vert;
};
Alignment AlignmentFromCode(int code);

// Field fieldNo of line as a view into it (empty when missing); for readers that parse many
// lines and keep nothing.
std::wstring_view FieldOf(std::wstring_view line, int fieldNo);

}  // namespace tarvo::kxf
