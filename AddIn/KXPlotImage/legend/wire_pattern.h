// Wire-count mark files: the slanted strokes, earth strokes and text that tell how many wires a
// route carries, read from a wiring kind's wire-count pattern ("3", "2-3E", "4-30P") and written
// as a DXF file into the wire-count folder, where the legend drawing inserts it from.
#pragma once

#include <string>
#include <string_view>

namespace kxplot {

// What a pattern asks to be drawn, in paper units (drawn x 100). The defaults are the values
// every parse starts from.
struct WirePatternSettings {
    int strokeCount = 0;
    double strokeAngleDeg = 60.0;
    double strokeLength = 3.0;
    double strokeSpacing = 1.0;
    int earthCount = 0;
    double earthAngleDeg = 120.0;
    double earthLength = 3.0;
    double earthSpacing = 1.0;
    double earthOffset = 1.0;
    std::wstring text;
    double textHeight = 2.0;
    double textOffset = 1.0;
};

enum WirePatternKind : int {
    kStrokePattern = 0,
    kNoMarkPattern = 1,     // empty pattern: "無し"
    kEmptyPipePattern = 2,  // "空配管"
    kCircleMarkPattern = 3, // beginning with "maru"
};

// Resets settings and fills them from the pattern; answers its WirePatternKind. Numbers are read
// by their leading digits (none gives 0).
int ParseWirePattern(std::wstring_view pattern, WirePatternSettings& settings);

// Whether the pattern can be a file name of the folder: no "\", "/", "..", no character a file
// name may not hold (<>:"|?* and control characters). Patterns come from drawing data.
bool IsSafeWirePatternName(std::wstring_view pattern);

// The mark file a pattern expects in the folder (which ends with "\"): "<folder>無し.dxf" for an
// empty pattern, "<folder>空配管.dxf" for "空配管", "<folder><pattern>.dxf" otherwise (a circle
// mark too); empty for a pattern that is no safe file name.
std::wstring WirePatternDxfName(std::wstring_view folder, std::wstring_view pattern);

// The mark file of the pattern: for an empty pattern, "空配管" and a circle mark ("<folder>maru.dxf")
// only the name; for a stroke pattern "<folder><pattern>.dxf" once the mark has been drawn into
// a new side database and written as DXF, or empty when the pattern is no safe file name or the
// drawing or writing failed (no file is then left).
std::wstring MakeWirePatternDxf(std::wstring_view folder, std::wstring_view pattern);

}  // namespace kxplot
