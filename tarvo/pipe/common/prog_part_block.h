// The drawing of a program part's other view: the plan view of a part placed in a section, or
// the section view of one placed in the plan, found through the linked-section table.
#pragma once

#include "host/db/ids.h"

#include <string>

// For the part: the drawing file of the other view, its view code and its angle in degrees.
// plane: the view letter ("A" to "D", or empty); side: "T" when the part is on the section side.
// The table "<system folder>\断面連動.csv" (read once and kept; "|" rows: plan code, plan angle, use
// flag (0 used), section code, section angle, joint number) gives the first row whose key code
// (column 0 on the plan side, 3 on the section side) equals the part's KX_LINK field 5 ignoring
// case, whose angle equals the part's rotation in whole degrees, and whose joint number is the
// part's (SSCL after the last "/"). A program part (KX_PROG_PARTS on its definition) with a view
// letter that no row fits is not registered, unless the option SEC holds ",RFA": then it is looked
// up as its half turn (no letter, angle 0, extra 180), and the code after the drawing's last "-"
// becomes 04 or 03 for a second connection point at 90 or 270 degrees, or the view that the duct
// view table gives its VsNo, rotation and A2 (the answered angle then being that view's, turned by
// 90, 180 or 270 for B, C or D). Otherwise, with the option PIPE_FREELY_ELBOW "ON", a part found at
// no angle is looked up again at the nearest diagonal. The drawing is "<route-part index
// folder>\<SSNM>-<code>.dxf", or "<SDNM><SSP1>-<code>.dxf" for double-line parts, as .dxf, .kxf or
// .dwg; a part whose definition carries KX_PROG_PARTS may have none. 0 found (a part of kind 7: 0
// without outputs); -1 when a record or folder is missing, and, after an error box, when no row
// fits or the drawing is missing. angleText (may be null) is looked up instead of the rotation, as
// written ("44.6" finds a row of 44.6, where a part turned 44.6 degrees finds 45); extraAngleText
// (may be null) is added to the answered angle.
int KxceComn_MakeProgPartBlock(host::ObjectId part, const std::wstring& plane,
                               const std::wstring& side, double& angleDeg, std::wstring& drawing,
                               std::wstring* viewCode, const std::wstring* angleText = nullptr,
                               const std::wstring* extraAngleText = nullptr);

// 1 when the drawing exists as .dxf, 2 as .kxf, 3 as .dwg (tried in that order on the path with
// its extension removed); 0 when none does.
int KxceComn_FindPartDrawing(const std::wstring& path);

namespace tarvo {

// The application of a program part definition's own parameters ("R2:150" and the like).
inline constexpr wchar_t kProgPartsApp[] = L"KX_PROG_PARTS";

// Forgets the linked-section table, which is read on first use and kept for later calls.
void ResetLinkedSectionTable();

// The route-part index folder (key 経路部品索引 of section 環境設定); empty when it is missing.
std::wstring RoutePartIndexFolder();

// The joint number of an SSCL text: the number after its last "/"; -1 when it is empty or has
// no "/".
int JointNumber(const std::wstring& sscl);

}  // namespace tarvo
