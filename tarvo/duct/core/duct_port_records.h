// The duct port records of equipment and library parts: per connection point the item "SPP%d"
// of KX_ATTR (else "SPPX"), a comma list beginning "D" that names the duct to connect there and
// the port's height offset above the part's level. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// The height of the part's port at the 0-based connection-point index, as text. out is set to
// defaultText first; -1 when the part has no KX_ATTR data or the port has no record beginning
// "D" (or one too short to hold a division and a kind); 0 otherwise. A record of neither 6 nor
// 7 fields after the letter, or whose height offset is "-" alone, leaves out at the default;
// else out is the part's S401 plus the offset, written with the decimals setting 実数精度桁数
// (8 when unset; 0 writes "%d" cut toward zero).
int DuctCore_GetConnectPointDuctSize(host::ObjectId id, int index, std::wstring defaultText,
                                     std::wstring& out);

// The part's level (S401) at its connection point nearest to point: the port height of that
// point's record when it gives one, else the level itself; text, when given, gets it as text.
// 0 for a part without S401.
double DuctCore_GetPortLevel(host::ObjectId id, const host::Point3d& point,
                             std::wstring* text = nullptr);

namespace tarvo::duct {

// The value of a port's height-offset text against the part's attribute record: a number, or
// an attribute id, an operator ("*" first, then "+", "-", "/" wherever it stands) and a number;
// a division by zero and a text of neither form give 0.
double PortHeightOffset(const std::wstring& text, const host::StringList& attributes);

}  // namespace tarvo::duct
