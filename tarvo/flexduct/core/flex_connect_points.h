// Connection points of flexible-duct parts: the free one nearest a picked point, the level and
// size at a fitting's port, the points of a layer in a block, block positions and the segment
// drag's offset points. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CKDuctView;
struct dragdata;

// Reads the part's connection points (count, points) and how many are free (connected to no
// member of the part's first route group, kind 2). nearest := the free point nearest point (the
// first of equals), else the nearest point; without a route group freeCount is -1 and nearest
// the nearest point. -1 with nearest unchanged when the points cannot be read or there are
// none; else the code of the last connection query.
int KDuctCore_FindFreeConnectPoint(host::ObjectId part, const host::Point3d& point, int& count,
                                   std::vector<host::Point3d>& points, int& freeCount,
                                   host::Point3d& nearest);

// The level at the port of fitting nearest point, with the port's W, H and D ("%f"; a size the
// rule does not name is 0), by the fitting's symbol family, shape program, VsNo and shape flag
// (1 rectangular, 0 round). Without a point, or for a symbol without a family, level comes back
// and the texts are untouched; a port without a rule gives all four texts empty.
std::wstring KDuctCore_GetPortLevel(host::ObjectId fitting, int shape, std::wstring level,
                                    std::wstring& width, std::wstring& height,
                                    std::wstring& diameter, const host::Point3d* point);

// The part's S401, then the port level of its connection point nearest point
// (KDuctCore_GetConnectPointLevel with S401 as the default); text, when given, gets it as text.
double KDuctCore_GetPortLevelAttr(host::ObjectId part, const host::Point3d& point,
                                  std::wstring* text);

// The drag's port item is not read from the part here: -1, nothing changes.
int KDuctCore_ReadDragPortItem(host::ObjectId part, const CKDuctView* palette,
                               const dragdata* drag, const void* unused);

// The reference's points on layer (ignoring case): block points (less the block's origin, z 0)
// and the world points they are placed at; blockName gets the block's name when given. 0; -1
// for a null id, anything that cannot be opened, or no point.
int KDuctCore_GetBlockConnectPoints(const host::ObjectId* reference,
                                    std::vector<host::Point3d>& worldPoints,
                                    std::vector<host::Point3d>& blockPoints,
                                    const std::wstring& layer, std::wstring* blockName);
// The reference's connection point nearest point (the first of equals): world and block point,
// distance and index. 0; -1 when the reference cannot be read or has none.
int KDuctCore_GetNearestBlockConnect(const host::ObjectId* reference, const host::Point3d& point,
                                     host::Point3d& world, host::Point3d& block, double& distance,
                                     int& index);

// point := the insertion point of a block reference: 0; -1 for any other entity.
int KDuctCore_GetBlockPosition(const host::Entity& entity, host::Point3d& point);
// The same for an id; 0 with point untouched when the object cannot be opened.
int KDuctCore_GetBlockPositionById(const host::ObjectId* id, host::Point3d& point);

// Kind 1, 2, 3: the segment drag's reference points offsetPoint1-3; any other kind point.
void KDuctCore_GetOffsetPoint(host::Point3d& out, int kind, const host::Point3d& point);
