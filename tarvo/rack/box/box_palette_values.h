// The box-route palette's values that need no window: its fixed slope and invert-level lists,
// the folders and tables a division and use name, the pit drawing a pit size table gives, and the
// route a pit's connection descriptor hands over.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::rack::box {

// The customer whose slope list has the "+" slopes as well.
inline constexpr wchar_t kPlusSlopeCustomer[] = L"オルムンド";

// The slopes of list 355 in their shown order: seven, thirteen for the customer above.
host::StringList BoxSlopes(std::wstring_view customerName);
// The invert levels of list 358 in their shown order.
host::StringList BoxLevels();

// "<parts>\経路\桝\<division>\<use>"; empty when the parts folder is empty or the division or use
// is not a plain folder name.
std::wstring BoxKindFolder(std::wstring_view partsFolder, std::wstring_view division,
                           std::wstring_view use);
// "<kind folder>\<name>.csv" and ".pro", name the kind folder's last component.
std::wstring BoxKindTablePath(std::wstring_view kindFolder);
std::wstring BoxProductPath(std::wstring_view kindFolder);

// The first data row of a use's .pro file: the fields after its two header lines.
struct BoxProduct {
    std::wstring name;        // for the KX_LINK record
    std::wstring lineWeight;  // single line
    std::wstring lineType;    // single line
    std::wstring shape;       // connect shape
};
// nullopt for a file without data.
std::optional<BoxProduct> BoxProductOf(const host::StringList& fields);
// The use list's first column: the product name padded with blanks to four characters; empty for
// a name that begins with "%".
std::wstring UseColumnText(std::wstring_view productName);

// The value of attribute id in a kind table's fields (rows of name, division, ID, value, ...):
// the field after the first field equal to id; empty when none is or the value is "-".
std::wstring KindTableValue(const host::StringList& fields, std::wstring_view id);

// The pit drawing "<pits folder>\<name>-01.dxf" of the drawing name a pit size table gives (SDNM
// double line, SSNM single line); nullopt when the name is empty or would lead out of the pits
// folder (an empty, "." or ".." component, a rooted or drive-qualified name).
std::optional<std::wstring> PitDrawingOf(std::wstring_view name, std::wstring_view pitsFolder);
// "<pits folder><shape><size>.csv"; empty when the shape or the size is not a plain name.
std::wstring PitSizeTablePath(std::wstring_view pitsFolder, std::wstring_view shape,
                              std::wstring_view size);

// What a pit's connection descriptor (attribute SPP<n>, "P,<shape>,<division>,<use>,<material>,
// <diameter>") hands over to the palette; nullopt when its first field is not the single letter
// "P". Missing fields stay empty.
struct PitRouteChoice {
    std::wstring shape;
    std::wstring division;
    std::wstring use;
    std::wstring material;
    std::wstring diameter;
};
std::optional<PitRouteChoice> ParsePitDescriptor(std::wstring_view descriptor);

// The pit size text of a pit's SSL0 and SSW0: "<L>x<W>", "<L>" alone without a width, "φ"
// appended without one of them.
std::wstring PitSizeText(int length, int width);

// The level change per drawing unit of the slope at position of list 355 (negative falls from a
// pipe's start to its end); 0 for a position outside the list.
double BoxSlopeRatio(int position);
// The level after a pipe of length at ratio: level + |length| x ratio rounded half away from
// zero; the level itself for ratio 0.
int AdvanceBoxLevel(int level, double length, double ratio);
// The invert (pipe bottom) of a level given for reference "COP" (centre, the integer half of the
// outer diameter below), "TOP" (the outer diameter below) or anything else (the bottom itself).
int BoxInvertOf(int level, std::wstring_view reference, int outerDiameter);
// The level allowance between a pit's invert and its depth: 150, for the customer above the
// setting's value, or 170 when the setting is empty.
int BoxLevelAllowance(std::wstring_view customerName, std::wstring_view setting);

// The angle a route takes from the existing part it starts or ends on, by the part's type
// (PipeComn_PgetPartsType): a pit or other equipment (0) its rotation, a pipe (1) its direction,
// a vertical pipe (7) the route angle edit's value; a part of any other type the direction of
// the segment being drawn, the route angle edit's value while the segment has no length. Degrees.
struct BoxLocatedAngles {
    double rotation = 0.0;
    double pipeDirection = 0.0;
    double routeAngle = 0.0;
    std::optional<double> segmentDirection;
};
double BoxLocatedPartAngle(int partType, const BoxLocatedAngles& angles);
// An angle as the angle edits show it: rounded to a tenth of a degree, 15 digits.
std::wstring BoxAngleText(double degrees);

// The direction from start to end of a picked line as the angle pick takes it: degrees from 0 to
// below 360, rounded to a tenth (halves up).
double BoxPickedLineAngle(double startX, double startY, double endX, double endY);
// The height note of a pipe whose centre lies at centre: the centre level itself, or given from
// reference 2 (bottom) or 3 (top) of a pipe of the outer diameter ("%+d", "±0") when the
// automatic notes fix that reference; 1 (the centre already) and 0 (none) leave the plain level.
std::wstring BoxNoteHeightText(int centre, int reference, double outerDiameter);

// What the drag's locate filter says of an entity by its KX_LINK record's first field and its
// part kind (PipeComn_GetPartKind): true (taken) for kind "0", and for "1" when it is a route
// piece (1) or a vertical pipe (7); false for anything else and for no record.
bool BoxLocateTakes(const std::optional<std::wstring>& linkKind, int partKind);

// True for the lists whose selection change makes the running drag's previews anew: division,
// use, connect shape, diameter, material and pit size.
bool ChangesBoxPreview(int controlId);

}  // namespace tarvo::rack::box
