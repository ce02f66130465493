// Connection searches of route editing: parts connected at a point (with the level search of a
// running height change), route parts connected at a part's connection points, how a tee's
// points lie, the connection point away from a point, and id lists without repeats. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// The candidates connected to the part at the point (RootComn_GetConnectBlock7 with the class
// and kind filters) into out, then those at another height dropped (removals from the last id to
// the first), count their number. While a height change runs (the level search has two different
// levels): a route piece drops the symbols RouteEdit_IsAtOtherHeight (part, symbol, point,
// reference) names, the reference none in mode 0, the first level in mode 1, the second in mode
// 2; a symbol drops the route pieces it names with the reference its own S401 in mode 0, the
// first or second level in modes 1 and 2; other modes, equipment and unreadable parts drop
// nothing. Otherwise: a route piece drops the symbols at another height (no reference); a symbol
// with stand symbols at its height keeps those stands and the parts at their far heights
// (RouteEdit_SplitStandsAtHeight, RouteEdit_KeepPartsNearHeights), else drops the route pieces
// at another height. Always 0.
int RouteEdit_GetConnectBlocks(const host::ObjectIdList& candidates, host::ObjectId part,
                               const host::Point3d& point, host::ObjectIdList& out, int& count,
                               int partClass, int routeKind);
// The same search with the level rule the duct height change's rebuilds are made on: while a
// height change runs only the parts whose S401 equals the level of the search's mode (0 the
// part's own S401, 1 the first level, 2 the second; within 0.001) stay. Always 0.
int RouteEdit_GetConnectBlocksAtLevel(const host::ObjectIdList& candidates, host::ObjectId part,
                                      const host::Point3d& point, host::ObjectIdList& out,
                                      int& count, int partClass, int routeKind);
// Sets the level search (the duct height change does, before its searches).
void RouteEdit_SetConnectLevelSearch(int levelMode, double firstLevel, double secondLevel);

// The candidates carrying a KX_LINK record one of whose connection points lies within the search
// radius (20, or 0.2 at drawing scales up to 1) of a connection point of the part, each once, in
// candidate order, into out (emptied first); count their number. 0; -1 when the part has fewer
// than two connection points.
int CollectTouchingParts(const host::ObjectIdList& candidates, host::ObjectId part,
                         host::ObjectIdList& out, int& count);

// points = the tee's connection points. Returns the index of the first of points 0 to 2 within
// 0.1 of point (-1 when none is, outputs untouched), -3 when the tee has fewer than three
// connection points. run and otherRun get the first pair of points 0-1, 0-2, 1-2 whose
// whole-degree directions from the tee's origin are equal or opposite, in that order unless the
// point is point 1 (then the other way round), branch the third; -2 with all three 0 when no
// pair lies on one line.
int ClassifyTeeConnectPoints(host::ObjectId tee, const host::Point3d& point,
                             std::vector<host::Point3d>& points, int& run, int& otherRun,
                             int& branch);

// points = the part's connection points; nearest, farthest and middle get the indexes of the
// first three ordered by distance from point (the first of equals nearer). Returns nearest; -1
// with fewer than three.
int OrderTeeConnectPoints(host::ObjectId part, const host::Point3d& point,
                          std::vector<host::Point3d>& points, int& nearest, int& farthest,
                          int& middle);

// Of the part's connection points, the one farthest from point (the later of equals) into
// farPoint; its index, -1 when none qualifies. Mode 0 looks at the points whose whole-degree
// direction from the part's origin lies on one line with the direction from the origin to point,
// mode 1 at those whose direction from point lies on that line, any other mode at every point.
int GetConnectPointAwayFrom(host::ObjectId part, const host::Point3d& point,
                            host::Point3d& farPoint, int mode);

// Appends id unless it is null or listed.
void IdArray_AddUnique(host::ObjectIdList& ids, host::ObjectId id);
// Appends every non-null id of source that target does not list yet.
void IdArray_AppendUnique(host::ObjectIdList& target, const host::ObjectIdList& source);
