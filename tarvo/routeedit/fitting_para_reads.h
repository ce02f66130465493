// Reads of duct fittings that the section, break-mark and hidden-line code shares with the duct
// engine: a reference's rotation (raw and in one turn), its 3D turn record, the fitting number
// of a parameter list's double-line program code, its double-line angle, a trailing-blank trim,
// and the section switches that this build keeps off. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// The block reference's rotation in degrees, not brought into one turn; 0 when the id is no
// readable block reference.
double GetBlockRotationRaw(host::ObjectId id);
// The same brought into 0 to below 360 degrees; 0 when the id is no readable block reference.
double GetBlockRotationDegrees(host::ObjectId id);

// 0 when the entity carries a KX_ROTATE3D record (it was turned in 3D); 1 when it has none or
// cannot be read.
int HasRotate3DData(host::ObjectId id);

// The fitting number of the list's double-line program code (item "複線PG:", codes compared
// ignoring case): LJD110 1, LJD111 2, ... LMDP011S 50, RTTORTM1 52; 0 for any other code or
// without the item.
int GetDuctFittingNo(const host::StringList& list);

// The value of "複線角度:" plus offset, brought into 0 to below 360 by one turn at most; the
// offset alone (so folded) without the item.
double GetParaDoubleLineAngle(const host::StringList& list, double offsetDeg);

// Removes trailing white space (blanks, tabs, line ends, ideographic blanks) in place.
void TrimRightInPlace(std::wstring& text);

// The slope state and the outline flag of section drawing: neither is used by this build,
// both answer 0.
int SectionSlopeState();
int SectionOutlineFlag();

namespace tarvo::routeedit {

// The direction in degrees (0 to below 360) from the part's first to its second connection
// point; none with fewer than two.
bool PartAngleFromConnectPoints(host::ObjectId part, double& angleDeg);

}  // namespace tarvo::routeedit

// The direction of the line through the part's first two connection points in degrees (0 to
// below 360). 0; -1 with fewer than two connection points (angle untouched).
int GetPartAngleFromConnectPoints(host::ObjectId part, double& angleDeg);
