// Connection points of duct parts: the free one nearest a picked point, the one nearest a point
// with its place in the block, the marks of a layer in world and block coordinates, and whether
// a port lies outside the part's outline. Queries only; main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// Reads the part's connection points (pointCount, points in world coordinates) and how many are
// free: connected to no other member of the part's first route group of the kind. chosen gets
// the free point nearest picked (the first of equals), or the nearest point when none is free,
// or the part's position when it has no connection points. Without a route group of the kind
// freeCount is -1 and chosen the nearest connection point. -1 when the part is no readable block
// reference; else the code of the last group query made (0 when all went well).
int DuctCore_GetConnectedGroups(host::ObjectId part, const host::Point3d& picked, int& pointCount,
                                std::vector<host::Point3d>& points, int& freeCount,
                                host::Point3d& chosen, int routeKind = 2);

// The part's connection point nearest to point: its world position, its position in block
// coordinates, the distance and its 0-based index (the first of equals). 0; -1 when the part
// has no connection points or is no block reference.
int DuctCore_GetNearestPortOnLayer(host::ObjectId part, const host::Point3d& point,
                                   host::Point3d& world, host::Point3d& block, double& distance,
                                   int& index);

// For every point entity of the part's block definition on the layer (compared ignoring case):
// its x and y less the definition's origin, z 0, into blockPoints, and that point placed by the
// reference's transform into worldPoints; blockName gets the definition's name when given. 0
// when a point was found; -1 when none was, or the id is null, cannot be opened or is no block
// reference.
int DuctCore_CollectLayerPoints(host::ObjectId part, std::vector<host::Point3d>& worldPoints,
                                std::vector<host::Point3d>& blockPoints, const std::wstring& layer,
                                std::wstring* blockName = nullptr);

// 1 when the part's connection point nearest to point lies outside the part's outline (the
// hidden-line layer of its block, in block coordinates), 0 inside; -1 when the part has no
// connection points or the test fails.
int DuctCore_IsPortOutsidePart(host::ObjectId part, const host::Point3d& point);
