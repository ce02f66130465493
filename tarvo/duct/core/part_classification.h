// What kind of route part an entity is, from its part name (and, for other "RB" fittings, the
// part name of its KX_DUCTPARA list), and the small readers of part records that sit beside the
// classifiers: the KX_LINK flag field, the representation number VsNo, two attribute values, the
// view number of the X/Y variants of round fittings, a whole-number attribute writer and a part's
// route group. Main thread only; nothing here reports to the user.
#pragma once

#include "tarvo/common/routines/part_reads.h"

#include "host/db/ids.h"

#include <string>

// Part kind code: 0 "KK" equipment and library parts, 1 "RT" route pieces, 2 to 12 the "RB"
// symbol families by their third character (L 2, T 3, C 4, S 5, R 6, E 7, 4 8, 9 9, H 10, V 11,
// M 12), 13 end plates and insect screens, 14 route-to-route connection pieces, 15 other fittings
// drawn from parameters, 999 an "RB" fitting without KX_DUCTPARA, -1 any other name or an entity
// that cannot be opened or is no block reference. Names compare case-sensitively.
int DuctCore_GetPartKind(host::ObjectId id);
// The same, except that "RBS" names split into 5 (fourth character "-" or a digit), 51 ("L"),
// 52 ("T") and 53 (any other), and that an other fitting gives 999.
int DuctCore_GetPartKindDetail(host::ObjectId id);

// The integer of the last "|"-terminated field of the first KX_LINK string (a non-number gives
// 0); 0 without the record or when the split gives fewer than two fields.
int DuctCore_GetLinkKind(host::ObjectId id);
// The integer after "VsNo:" in the KX_DUCTPARA list; 0 when absent.
int DuctCore_GetVsNo(host::ObjectId id);
// Attribute S402 of KX_ATTR as a number; 0 when absent.
double DuctCore_GetS402Value(host::ObjectId id);
// Attribute S122 (height of a rectangular duct) as text; empty when absent.
std::wstring DuctCore_GetDuctHeightText(host::ObjectId id);

// The view number of an X/Y variant of a round fitting for representation type 1 to 6 (codes
// compared ignoring case): LJD440X 1->7, 6->8; LJD420X/LJD421X 1->7, 2->8, 5->11, 6->12;
// LJD420Y/LJD421Y 1->13, 2->14, 3->15, 4->16; 0 for any other code or type.
void DuctCore_GetXYVariantView(std::wstring code, int type, int& view);

// Sets the value of the named KX_ATTR item to the value rounded half up, as "%d", and writes the
// record back with a display refresh; an absent item stays absent. 0, or -1 when the entity has
// no attribute data.
int DuctCore_SetAttrInt(host::ObjectId id, double value, const std::wstring& attributeId);

// The first route group of any kind holding the part; null when there is none.
host::ObjectId DuctCore_GetRouteGroup(host::ObjectId id);

namespace tarvo::duct {

// The first route group holding the part whose kind is routeKind (0: any, as
// RootComn_GetRootGroups takes it); null when there is none.
host::ObjectId FirstRouteGroupOfKind(host::ObjectId id, int routeKind);

// The part name of a placed part (the KX_ELEMENT name of its block, else the block's name);
// empty for anything else or an id that cannot be opened.
using tarvo::PartNameOf;

}  // namespace tarvo::duct
