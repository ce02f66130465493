// Small readers and writers of flexible-duct parts that the flexible-duct drag, its makers and
// its commit share: parameter-list look-ups, part kinds by block name, the shape tests, the
// attribute-record setters and the take-over of a piece's values. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CKDuctView;

// value := the rest of the first item of list that begins with key (ignoring case). 0 found;
// -1 not found (value unchanged).
int KDuctCore_GetParaValue(const host::StringList& list, const std::wstring& key,
                           std::wstring& value);
// Halfway between a and b; a when they are equal.
double KDuctCore_MidValue(double a, double b);
// value := the rest of the first item of the entity's KX_DUCTPARA list that begins with key
// (exact case); empty when the list or the item is absent.
void KDuctCore_GetPartParaValue(host::ObjectId id, const std::wstring& key, std::wstring& value);
// angleDeg := the number after "複線角度:" of the entity's KX_DUCTPARA list. 0; -1 when absent
// (angleDeg unchanged).
int KDuctCore_GetDoubleLineAngle(host::ObjectId id, double& angleDeg);

// The part's connection points on the connection layer and its length points on the length
// layer; empty when they cannot be read (nothing half-read is kept).
std::vector<host::Point3d> KDuctCore_ConnectPointsOf(host::ObjectId id);
std::vector<host::Point3d> KDuctCore_LengthPointsOf(host::ObjectId id);
// The part's connection point nearest pick; pick itself when there is none.
host::Point3d KDuctCore_NearestConnectPoint(host::ObjectId id, const host::Point3d& pick);

// The number of the part's attribute item; 0 when the part has no such item.
double KDuctCore_AttrNumber(host::ObjectId id, const wchar_t* item);

// Part kind by block name: "KK" 0, "RT" 1, "RB" symbols by their third letter (4 10, C 4, E 9,
// H 10, L 2, R 8, S 5, T 3, 9 11, other 12); -1 for other names or objects.
int KDuctCore_GetPartKind(host::ObjectId id);
// As KDuctCore_GetPartKind, but "RBS" followed by "-" or a digit gives 5 and the other "RBS"
// symbols the riser-end kinds 51 ("RBSL"), 52 ("RBST") and 53 (any other).
int KDuctCore_GetPartKindDetail(host::ObjectId id);
// 1 when the part's shape (S016, else S041) is not "KAKU"; 0 when it is.
int KDuctCore_IsNotRectangular(host::ObjectId id);
// 1 when the part is a route piece (kind 1) whose S016 is "KAKU"; else 0.
int KDuctCore_IsRectangularRoutePiece(host::ObjectId id);

// 0 for an empty text; 2 with first and rest when the text splits at a blank whose left part
// ends in ".csv" (ignoring case); otherwise 1 with first = text and rest empty.
int KDuctCore_SplitTemplateText(const std::wstring& text, std::wstring& first, std::wstring& rest);
// The palette's FL text rounded half away from zero, as "%d".
std::wstring KDuctCore_GetCenterHeightText(const CKDuctView& palette);

// Setters of one item of an attribute record in memory (element 0 the header), appending the
// item when it is missing: "$P0K|%s|1|0|99|0|", "STYP|%s|1|1|99|1|", "SZAI|%s|1|1|99|1|",
// "S402|%s|6|1|99|1|", "$P01|%s|6|0|99|0|". S458 takes the code the attribute-ID parameter table
// gives the text, or the text itself when the table has none ("S458|%s|9|1|99|1|").
void KDuctCore_SetAttrP0K(const std::wstring& value, host::StringList& record);
void KDuctCore_SetAttrSTYP(const std::wstring& value, host::StringList& record);
void KDuctCore_SetAttrSZAI(const std::wstring& value, host::StringList& record);
void KDuctCore_SetAttrS402(const std::wstring& value, host::StringList& record);
void KDuctCore_SetAttrS458(const std::wstring& text, host::StringList& record);
void KDuctCore_SetAttrP01(const std::wstring& text, host::StringList& record);

// The piece's shape, sizes and height become the engine's current values (rectangular flag,
// W, H, D, level) and the palette's W, H, D and FL texts; its line settings become current.
// Nothing changes for an object that cannot be read.
void KDuctCore_TakeOverPiece(host::ObjectId piece, CKDuctView& palette);
