// Small queries and geometry routines of the rack engine that the route engines, the rack palette,
// the section drawing and the wiring drag call. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::rack {

// The working drawing's current colour index (its CECOLOR); 256 (by layer) without a drawing or
// a value.
int CurrentRackColourIndex();

// The connection point of a part where nothing of its first route group of routeKind is joined,
// nearest to nearPoint (the earlier one on equal distances); without free points the connection
// point nearest to nearPoint. freeCount is -1 for a part in no group of the kind. Without
// connection points point is the insertion point (result 0 when the part cannot be opened, -1 when
// it is no block reference). -1 when the connection points cannot be read.
int FindFreeConnectPoint(host::ObjectId part, const host::Point3d& nearPoint, int& count,
                         std::vector<host::Point3d>& points, int& freeCount, host::Point3d& point,
                         int routeKind);

// The segment A-B moved sideways by d at the whole-degree direction of A-B (folded below 180)
// plus extra degrees: S and T relative to A, or to base when given.
void OffsetRackSegment(const host::Point3d& a, const host::Point3d& b, double d, double extra,
                       host::Point3d& s, host::Point3d& t, const host::Point3d* base = nullptr);

// The field between the first and second "|" of the text; -1 and an empty field for an empty
// text.
int GetSecondBarField(const std::wstring& text, std::wstring& field);

// Layer name and colour index of a block reference; -1 when it cannot be opened, is no block
// reference or has no layer (the colour is still set for a block reference).
int GetBlockRefLayerAndColor(host::ObjectId id, std::wstring& layer, unsigned short& color);

// The entity's line weight and line type name; outputs left alone when it cannot be opened.
int GetEntityLineStyle(host::ObjectId id, int& lineWeight, std::wstring& lineType);

// The seventh KX_LINK field (the inclination) as a number; 0 without it.
double GetRackLinkSlopeAngle(host::ObjectId id);

// The inclination and the eighth field (1 up, 2 down); true only when the eighth field exists.
bool GetRackLinkSlope(host::ObjectId id, double& angle, int& upDown);

// The largest distance of the rising vertical elbow's connection points from its origin.
int GetRackElbowExtent(int girderStyle, double& extent);

// The names the rack commit code uses for the same services.
inline int RackCore_FindFreeConnectPoint(host::ObjectId part, const host::Point3d& nearPoint,
                                         int& count, std::vector<host::Point3d>& points,
                                         int& freeCount, host::Point3d& point, int routeKind)
{
    return FindFreeConnectPoint(part, nearPoint, count, points, freeCount, point, routeKind);
}
inline void RackCore_OffsetSegment(const host::Point3d& a, const host::Point3d& b, double d,
                                   double extra, host::Point3d& s, host::Point3d& t,
                                   const host::Point3d* base = nullptr)
{
    OffsetRackSegment(a, b, d, extra, s, t, base);
}
inline double RackCore_GetLinkSeventhField(host::ObjectId id)
{
    return GetRackLinkSlopeAngle(id);
}
inline bool RackCore_GetPieceSlope(host::ObjectId id, double& angle, int& upDown)
{
    return GetRackLinkSlope(id, angle, upDown);
}

}  // namespace tarvo::rack
