// Route queries shared by the cable-rack palette and the rack engine: the fields of a KX_LINK
// record, the rack part type by part name, the numbers of a port text, the riser slope written
// as S402, the size panel of the palette read and enabled, and the level text of a rack piece.
// Each call opens and closes what it reads. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class CCRackView;
namespace host {
class BlockReference;
}

namespace tarvo::rack {

// Six fields: the texts before each of the first five "|", then everything after the fifth
// (bars included). Fields the record has no bar for are empty. fields is emptied first.
void SplitLinkFields(std::wstring_view link, host::StringList& fields);
// Field 2 of the entity's KX_LINK record as a number; -1 without a record or with an empty
// one, and by id when the object cannot be opened.
int GetLinkNumber(const host::Entity& entity);
int GetLinkNumberById(host::ObjectId id);

// What GetRackRouteData reads; every output is optional. Width and height pairs: for straight
// pieces and risers (types 1 and 6) S121 and S122 in the first entry; for other parts the
// ports' numbers (SSP1 first and third, SSP2 first and third for the width; the second and
// fourth for the height), cut to whole numbers.
struct RackRouteDataOut {
    int* number = nullptr;                // KX_LINK field 2
    std::array<int, 4>* widths = nullptr;
    std::array<int, 4>* heights = nullptr;
    double* level = nullptr;              // S401
    std::wstring* field5 = nullptr;       // KX_LINK field 5
    std::wstring* field6 = nullptr;       // KX_LINK field 6 and the rest of the record
    double* slope = nullptr;              // S402 of types 1 and 6; 0 when missing
};
// An output whose record or attribute is missing is left as it was. 0.
int GetRackRouteData(host::ObjectId id, int type, const RackRouteDataOut& out);

// The rack part type of a part name: "KK" 0, "RT" 1, "RBL" 2, "RBT" 3, "RBC" 4, "RBSL" 5, "RBS"
// and another character 6, "RB4" 8, "RBH" 10; -1 for any other name.
int RackPartTypeOfName(std::wstring_view partName);
// The same for an open block reference by its part name (KX_ELEMENT, else the block name).
int GetRackPartTypeOfBlock(const host::Entity& entity);
// The connection points of a part (marks on the connection layer in its block); two marks closer
// than 1e-4 count as one. 0 when the part has none or cannot be opened.
int CountConnectPoints(host::ObjectId id);

// Up to four numbers of a text split at blanks (empty tokens skipped); missing ones are 0. Any
// output may be null.
void ParseFourNumbers(std::wstring_view text, double* a, double* b = nullptr, double* c = nullptr,
                      double* d = nullptr);

// The slope ratio of a riser's angle in degrees: the angle folded into [0, 180), then
// (sin a x 1000) / (cos a x 1000), 0 when the divisor is exactly 0.
double SlopeRatioOfAngle(double degrees);
// Field 7 of a riser's KX_LINK record (kind 4, eight fields or more) as a number; -1 otherwise.
double GetRiserAngle(host::ObjectId id);
// A riser's S402 set to the slope ratio of its angle (negated when field 8 is "2"), written with
// 17 decimals, in place or appended as "S402|value|1|1|99|1|". 0; -1 for a part that is no
// riser or has no KX_LINK record.
int WriteRiserSlope(host::ObjectId id);
// WriteRiserSlope for each id in order; how many were written.
int WriteRiserSlopes(const host::ObjectIdList& ids);

// The palette's size panel read: beam and bend rows, width and height as whole numbers, the
// level; in slope mode the bend row becomes 2 or 3 (up: 2 at step 1, 3 later; down the other way
// round) and the row chosen goes to slopeFreeBend, and slopeAngle gets the palette's angle.
// Every output is optional.
struct RackPanelValues {
    int* beam = nullptr;
    int* bend = nullptr;
    int* width = nullptr;
    int* height = nullptr;
    double* level = nullptr;
    int* slopeFreeBend = nullptr;
    double* slopeAngle = nullptr;
};
void GetRackPanelValues(const CCRackView& palette, const RackPanelValues& out);

// What SetRackPanelValues writes; what is not given stays as it is.
struct RackPanelSettings {
    std::optional<int> beam;  // not 0: "子桁", 0: "親桁"
    std::optional<int> width;
    std::optional<int> height;
    std::optional<double> level;
    std::optional<std::wstring> category;
    std::optional<std::wstring> division;
};
// The given values written into the palette's size panel (width and height "%d", level "%g")
// and shown; category and division, when both are given, choose the wiring system.
void SetRackPanelValues(CCRackView& palette, const RackPanelSettings& values);
// The same with beam, width, height and level always written; the wiring system is chosen
// whenever the category is given.
void SetRackPanelValuesAll(CCRackView& palette, int beam, int width, int height, double level,
                           const std::wstring* category = nullptr,
                           const std::wstring* division = nullptr);

// The cross-section block of a straight rack of the palette's beam representation, width and
// height ("RBS" and a free number), and a reference to it at the origin that is not in the
// drawing; the caller owns it. False, out null, when no name is free or nothing could be made.
bool MakeRackSectionInsert(const CCRackView& palette, host::BlockReference*& out);

// The controls 601, 602, 606, 607, 603, 604, 605, 609, 610, 403 and 266, in this order: a flag
// not 0 disables, 0 enables; 605 stays disabled in system mode.
struct RackSizeControlFlags {
    int flags[11] = {};
};
void EnableRouteSizeControls(CCRackView& palette, const RackSizeControlFlags& disable);
// Every control of the size panel enabled (605 still off in system mode).
void EnableWholeSizePanel(CCRackView& palette);

// The level text of a rack piece: prefix and "±%g" for 0, "+%g" above, "%g" below.
std::wstring RackLevelText(std::wstring_view prefix, double level);
// The size text "%dX%d" of width and height.
std::wstring RackSizeText(int width, int height);

}  // namespace tarvo::rack
