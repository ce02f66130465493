// Single facts about a drawn part that the duct engine and the other route engines read: an
// attribute value or height, the heights of a pair of parts, the section side and base angle of a
// plan link, a block's layer and colour, a handle text, a line weight as text, a hatch pattern's
// display name and the row of a "|" list by its key. Read-only; each call opens and closes what
// it reads. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

// The value of the part's KX_ATTR item (the text between "<ID>|" and the next bar); empty when
// absent.
std::wstring DuctCore_GetValueAttID(host::ObjectId id, const std::wstring& attributeId);

// S401 as a number; 0 when absent.
double DuctCore_GetS401Value(host::ObjectId id);

// The S401 texts of both parts; when A is equipment and B is not, A's text is the height of A's
// connection point nearest B's insertion point (DuctCore_GetConnectPointDuctSize from A's S401).
void DuctCore_GetPairHeights(host::ObjectId partA, std::wstring& heightA, host::ObjectId partB,
                             std::wstring& heightB);

// side = element 1 of the part's KX_PLANE record when it has two elements or more; the base angle
// of the link (element 2 as a number) when it has three or more, else 0 (also when unreadable).
double DuctCore_GetPlaneSideAndAngle(host::ObjectId id, std::wstring& side);

// side = element 1 of the part's KX_PLANE record: 0; -1 with side unchanged when the record has
// fewer than two elements.
int DuctCore_GetPlaneItemText(host::ObjectId id, std::wstring& side);

// A block reference's layer (0) and colour index (0 ByBlock to 256 ByLayer, written for every
// block reference); -1 when it cannot be opened, is no block reference or has no layer name.
int DuctCore_GetBlockLayerColor(host::ObjectId id, std::wstring& layer, int& colorIndex);

// The object's handle as hexadecimal text; empty when it cannot be opened.
void DuctCore_GetHandleText(host::ObjectId id, std::wstring& text);

// A host line weight as text: the standard weights (5 to 211 hundredths of a millimetre) as three
// digits ("005"), -1 "ByLayer", -2 "ByBlock", -3 "ByLwDefault", any other value "000".
std::wstring DuctCore_LineWeightToText(int lineWeight);

// The display name of the first hatch pattern name the text begins with; empty when none does.
std::wstring DuctCore_GetHatchDisplayName(const std::wstring& pattern);

// The first row of list with two "|" fields or more whose first equals key (with case): its
// first field, second field and the whole row, the row taken out of the list unless keep is set.
// The row's index before removal; -1 when no row matches (outputs unchanged).
int DuctCore_FindListRow(int keep, const std::wstring& key, host::StringList& list,
                         std::wstring& first, std::wstring& second, std::wstring& row);

namespace tarvo::duct {

// What the part's KX_PLANE record says of its section view: the side (element 1) when the record
// has two elements or more, the base angle (element 2 as a number) when it has three or more.
// Both absent without a record or when the part cannot be read.
struct PlaneLinkSide {
    std::optional<std::wstring> side;
    std::optional<double> angleDeg;
};
PlaneLinkSide ReadPlaneLinkSide(host::ObjectId id);

}  // namespace tarvo::duct
