// Small readers and writers of flexible-duct parts that the flexible-duct drag, its makers and
// its commit share: parameter-list look-ups, part kinds by block name, the shape tests, the
// attribute-record setters and the take-over of a piece's values. Main thread only.
#pragma once

#include "tarvo/flexduct/core/flex_attr_setters.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/flex_connect_tests.h"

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

// The names the route code calls the shape test by.
inline int KDuctCore_IsNotRectangular(host::ObjectId id)
{
    return KDuctCore_IsRoundShape(id);
}
inline int KDuctCore_IsRound(host::ObjectId id)
{
    return KDuctCore_IsRoundShape(id);
}
// The name the segment drag calls KDuctCore_IsRectRoutePiece by.
inline int KDuctCore_IsRectangularRoutePiece(host::ObjectId id)
{
    return KDuctCore_IsRectRoutePiece(id);
}

// 0 for an empty text; 2 with first and rest when the text splits at a blank whose left part
// ends in ".csv" (ignoring case); otherwise 1 with first = text and rest empty.
int KDuctCore_SplitTemplateText(const std::wstring& text, std::wstring& first, std::wstring& rest);
// The palette's FL text rounded half away from zero, as "%d".
std::wstring KDuctCore_GetCenterHeightText(const CKDuctView& palette);

// The piece's shape, sizes and height become the engine's current values (rectangular flag,
// W, H, D, level) and the palette's W, H, D and FL texts; its line settings become current.
// Nothing changes for an object that cannot be read.
void KDuctCore_TakeOverPiece(host::ObjectId piece, CKDuctView& palette);
