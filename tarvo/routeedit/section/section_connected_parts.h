// Which parts connected to a part are drawn with it in a section: the touching candidates,
// narrowed by the route groups they share, their heights, slopes and the support values of
// equipment ports.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Fills out (emptied first) with the candidates touching the part: at the point when one is
// given (class and kind filters as the common library's), else at any of the part's connection
// points. With filter set and something found, the list is narrowed:
// - a sloped route piece given a point keeps only the parts whose S401 lies within 1 of its
//   height at one of its two length points;
// - otherwise a part stays only when it shares a route group with the part (two pieces or risers
//   never do), when its height ($P04 taken off, risers spanning S304) meets the part's or one of
//   the exceptions for offset parts and section-drawn "RBR" parts holds, when a sloped piece
//   passes the part's S401 at one of its ends, and when an equipment port's support value puts
//   the equipment's S401 within 1 of the other part's.
void CollectConnectedSectionParts(const host::ObjectIdList& candidates, host::ObjectId part,
                                  host::ObjectIdList& out, int partClass, int routeKind,
                                  const host::Point3d* point, bool filter);
