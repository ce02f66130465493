// Parts that touch a part: candidates (members of a route group or a given list) one of whose
// connection points lies within the connection tolerance of a connection point of the part,
// filtered by class and route kind; symbols and air terminals sitting on straight route pieces;
// and point queries on one part. The part itself is never a candidate, unreadable candidates are
// skipped and each is listed once. Count pointers, when given, get the number appended.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

extern "C" {

// Group members touching the part, kind filter b (0 all, else b or 0); out is not emptied first.
// -1 when the part has no connection points or the group cannot be read.
KXCOMN_API int RootComn_GetConnectBlock(host::ObjectId group, host::ObjectId part,
                                        host::ObjectIdList& out, int* count, int b) noexcept;
// The same with class filter a (0 all, 1 RT, 2 RB, 3 RBL, 4 RBT, 5 KK, 6 all but KK); out
// emptied first.
KXCOMN_API int RootComn_GetConnectBlock3(host::ObjectId group, host::ObjectId part,
                                         host::ObjectIdList& out, int* count, int a,
                                         int b) noexcept;
// The same with an exclusion mask (1 RT, 2 RB, 4 RBL, 8 RBT, 16 KK) instead of a class filter.
KXCOMN_API int RootComn_GetConnectBlock6(host::ObjectId group, host::ObjectId part,
                                         host::ObjectIdList& out, int* count, int mask,
                                         int b) noexcept;
// Group members with a connection point near the point; -1 only when the group cannot be read.
KXCOMN_API int RootComn_GetConnectBlock5(host::ObjectId group, host::ObjectId part,
                                         host::Point3d point, host::ObjectIdList& out, int* count,
                                         int a, int b) noexcept;
// Candidates touching the part; -1 when the part has no connection points.
KXCOMN_API int RootComn_GetConnectBlock4(host::ObjectIdList candidates, host::ObjectId part,
                                         host::ObjectIdList& out, int a, int b) noexcept;
// Candidates with a connection point near the point; always 0.
KXCOMN_API int RootComn_GetConnectBlock7(host::ObjectIdList candidates, host::ObjectId part,
                                         host::Point3d point, host::ObjectIdList& out, int* count,
                                         int a, int b) noexcept;
// The route pieces that touch a route symbol or the symbols that touch it (first tolerance);
// out is not emptied first. -1 when the part is no "RB" part, has no connection points or the
// group cannot be read.
KXCOMN_API int RootComn_GetConnectBlock2(host::ObjectId group, host::ObjectId part,
                                         host::ObjectIdList& out, int* count, int unused) noexcept;
// Route pieces among candidates touching any of parts (first tolerance); out not emptied; 0.
KXCOMN_API int RootComn_GetConnectBlock2Sub(host::ObjectIdList parts, host::ObjectIdList candidates,
                                            host::ObjectIdList& out) noexcept;
// Symbols and air terminals sitting on a straight route piece, or the pieces a symbol sits on,
// by insertion point and the piece's axis. Mode 0 leaves out those at an end of the piece.
// *extended == 1 uses the extended class codes. -1 when the part has fewer than two
// connection points.
KXCOMN_API int RootComn_GetConnectBlock4EX(int mode, host::ObjectIdList candidates,
                                           host::ObjectId part, host::ObjectIdList& out, int* count,
                                           int* extended) noexcept;
// RootComn_GetConnectBlock4EX over the group's members; 0 with nothing found when the group
// cannot be read.
KXCOMN_API int RootComn_GetConnectBlock4EXGroup(int mode, host::ObjectId group,
                                                host::ObjectId part, host::ObjectIdList& out,
                                                int* count, int* extended) noexcept;

// The part's connection point nearest to the point and its distance; -1 without points.
KXCOMN_API int RootComn_GetNearConnectPoint(host::ObjectId part, host::Point3d point,
                                            host::Point3d& nearest, double& distance) noexcept;
// Zero-based index of the last connection point within the tolerance of the point, or -1;
// pointCount gets the number of connection points.
KXCOMN_API int RootComn_GetConnectPointNo(host::ObjectId part, host::Point3d point,
                                          int& pointCount) noexcept;
// 1 when the point lies outside the outline drawn on the hidden-line layer of the part's block,
// 0 inside, -1 error. With transform set the outline is taken where the reference shows it.
KXCOMN_API int RootComn_GetNearConnectPointInOutCheck(host::ObjectId part, host::Point3d point,
                                                      int transform) noexcept;

}  // extern "C"

namespace kxcomn::route {

class PartFacts;

// RootComn_GetConnectBlock4 with the facts of one longer run.
int TouchingParts(PartFacts& facts, const host::ObjectIdList& candidates, host::ObjectId part,
                  host::ObjectIdList& out, int classFilter, int kindFilter);
// The candidates touching the part at the point, as RootComn_GetConnectBlock7 lists them (and
// RootComn_GetConnectBlock5 among a group's members).
host::ObjectIdList TouchingAtPoint(const host::ObjectIdList& candidates, host::ObjectId part,
                                   const host::Point3d& point, int classFilter, int kindFilter);
// The candidates touching the part at any of its connection points, as RootComn_GetConnectBlock4
// lists them (and RootComn_GetConnectBlock3 among a group's members); nullopt when the part's
// connection points cannot be read.
std::optional<host::ObjectIdList> TouchingAtPoints(const host::ObjectIdList& candidates,
                                                   host::ObjectId part, int classFilter,
                                                   int kindFilter);
// TouchingAtPoint and TouchingAtPoints over the group's members, testing at each point only the
// members near it (from the group's point index, kept while the drawing stays as it is); nullopt
// when the group (or, for the second, the part's connection points) cannot be read.
std::optional<host::ObjectIdList> GroupMembersTouchingAt(host::ObjectId group, host::ObjectId part,
                                                         const host::Point3d& point,
                                                         int classFilter, int kindFilter);
std::optional<host::ObjectIdList> GroupMembersTouching(host::ObjectId group, host::ObjectId part,
                                                       int classFilter, int kindFilter);
// PartsOnPiece over the group's members (none when the group cannot be read).
int PartsOnPieceInGroup(PartFacts& facts, int mode, host::ObjectId group, host::ObjectId part,
                        host::ObjectIdList& out, bool extended);
// RootComn_GetConnectBlock4EX with the facts of one longer run.
int PartsOnPiece(PartFacts& facts, int mode, const host::ObjectIdList& candidates,
                 host::ObjectId part, host::ObjectIdList& out, bool extended);

}  // namespace kxcomn::route
