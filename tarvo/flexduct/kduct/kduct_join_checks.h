// What the flexible-duct route drag reads about the route piece it located: the piece's shape,
// sizes and level, its link record and size table, whether its height differs from the route's,
// and the foot of the cursor on its axis. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

class CKDuctView;
struct dragdata;

// The route part's KX_ATTR sizes, each a whole number (a fraction dropped): shape from S016
// (S041 when S016 is empty, words compared ignoring case), "MARU" round (shape 0, diameter S120),
// "KAKU" rectangular (shape 1, width S121, height S122), then the level S401. 0 when all were
// read; -1 without a record, for another shape or a missing item (what was read before stays).
int KDuctCore_GetRouteShapeSize(host::ObjectId id, int& shape, double& width, double& height,
                                double& diameter, double& level);
// The located piece's sizes as KDuctCore_GetRouteShapeSize reads them.
int KDuctCore_ReadPieceAttrs(host::ObjectId id, int& shape, double& width, double& height,
                             double& diameter, double& level);

// Reloads the route folder, keeps the piece's first KX_LINK text as the engine's remembered link
// and "<parts><route folder>\<link field 2>\<link field 3>\<SZAI>\<SZAI>.csv" as its size-table
// path, sets the engine's diameter D2 to diameter and the drag's start and previous levels to
// level. 0; non-zero with nothing set without a KX_LINK record, without the standard-parts
// setting, or when a text from the drawing would lead out of the library.
int KDuctCore_LoadLinkRecord(host::ObjectId id, int spare1, int spare2, int spare3,
                             double diameter, double level);

// 1 when the piece (shape 1 rectangular, 0 round; its height and level) lies at another height
// than the engine's current level as the palette's height reference (1 top, 2 centre, 3 bottom)
// compares them with the shown height H1 (tarvo::duct::TargetLevelDiffers); without a palette
// the levels. Else 0.
int KDuctCore_IsHeightDifferent(const CKDuctView* palette, int shape, double height, double level);

// In a linked section drawing: whether the plan counterparts of the route object and the located
// object lie apart across the view letter of the palette's box 265, and the side
// (tarvo::duct::SectionLevelsDiffer). 0 at once in any other drawing or without a palette.
int KDuctCore_IsSectionHeightDifferent(const CKDuctView* palette, host::ObjectId routeObject,
                                       host::ObjectId located, int& side);

// The foot of the perpendicular from the drag's current point onto the line through a and b; the
// drag's point itself when they do not meet. 0; -1 without a drag record.
int KDuctCore_GetCornerIntersection(host::Point3d& result, const dragdata* drag,
                                    const host::Point3d& a, const host::Point3d& b);
