// Reads of route pieces and fittings in their plane document (the current document when it is a
// plan with sections, the plan of a current section drawing), each made with that document
// locked for the call: the plane block a piece's KX_PLANE link names and what its KX_LINK says,
// its connection points and positions. Without a plane document each gives its failure value
// with its outputs as cleared. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// Field 5 (from 0) of the plane block's KX_LINK as an integer, the block's name into blockName
// and its angle into angleDeg: for a route piece block ("RT-" or "RTM-", case ignored) the
// direction of its first two connection points, else its rotation in degrees (not folded). 0
// when the record has fewer than six fields, without a link or a plane document (angle 0, name
// empty then).
int DuctCore_GetPlaneLinkNumber(host::ObjectId id, double& angleDeg, std::wstring& blockName);
// The same without the name; rotation non-zero takes the block's rotation, 0 the direction of
// its first two connection points.
int DuctCore_GetPlaneLinkNumber2(int rotation, host::ObjectId id, double& angleDeg);

// DuctCore_GetPlaneId for its own callers.
int DuctCore_GetPlaneId2(host::ObjectId id, host::ObjectId& planeId);
// The plane block of the entity in the current document itself (no plan mapping); planeId is
// nulled first. -1 without a current document, else 0.
int DuctCore_GetPlaneIdCurrentDoc(host::ObjectId id, host::ObjectId& planeId);

// The entity's connection points (world points, block order) into points, emptied first. 0;
// -1 without a plane document.
int DuctCore_GetConnectPointsLocked(host::ObjectId id, std::vector<host::Point3d>& points);
// The insertion point of a block reference (RootComn_GetOriginPoint): its result; -1 without a
// plane document.
int DuctCore_GetOriginPoint(host::ObjectId id, host::Point3d& point);
// The insertion point of the entity's plane block; the origin without one. Always 0.
int DuctCore_GetPlaneOriginPoint(host::ObjectId id, host::Point3d& point);
// The part name of the entity's plane block into name; -1 when it is empty (no block, no plane
// document), else 0.
int DuctCore_GetPlaneBlockName(host::ObjectId id, std::wstring& name);

// The connection point of the entity nearest the reference along the view's horizontal: the key
// is the reference's x, its y for the sides B and D (first letter of the KX_PLANE side text),
// negated for C and D; the point whose x is nearest the key wins (the first of equals). The
// origin without a plane document or connection points.
void DuctCore_GetPlaneConnectPoint(host::ObjectId id, const host::Point3d& reference,
                                   host::Point3d& point);
