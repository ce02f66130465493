// The flexible-duct route engine's tests on a part a route meets: the part against the current
// settings, a level step against the current level, a level difference by the height reference,
// the connection point at a point, the rectangular route piece, the parallel test and the
// duplicate of a part with its parameter list. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CKDuctView;
struct dragdata;

// What a part a new route connects to gives against the current settings. The caller sets every
// member first; a member the comparison does not reach keeps what the caller set.
struct KDuctConnectComparison {
    int shapeChanged = 0;
    int sizeChanged = 0;
    int width = 0;
    int height = 0;
    int diameter = 0;
    int partShape = 0;  // on a shape change: 0 round, 1 rectangular
    double area = 0.0;  // width x height
    int rectangular = 0;
    int levelChanged = 0;
    int overlap = 0;
    int nearStep = 0;
    int inclineSign = 0;  // -1 or 1 for an inclined part
};

// Compares the list's last part with the current shape, sizes and level: its shape (S016, else
// S041; "KAKU" takes S121 and S122, "MARU" S120 or the "D1:" of its parameter list when S120 is
// 0), a level change by the palette's height reference (S401, else the palette's FL; an inclined
// part gives the sign of S402 instead) with the level step classified, and the sizes. 0; nothing
// is written for an empty list. The drag and unused are not read.
int KDuctCore_CompareConnectPart(const dragdata* drag, const host::ObjectIdList& ids,
                                 const CKDuctView& palette, int unused,
                                 KDuctConnectComparison& out);

// With a rectangular current shape: d = |current level - partLevel| against the current height
// H: overlap := 1 when d < H, else nearStep := 1 when d < 2 (max(200, H/2) + H/2). The other
// flag is not touched; a round current shape touches neither.
void KDuctCore_ClassifyLevelStep(double partLevel, int& overlap, int& nearStep);

// Whether a part of shape partShape (1 rectangular, 0 round), height and level differs in level
// from the current route, by the palette's height reference (1 top, 2 centre, other the levels
// themselves; halves cut toward zero). A current round route against a rectangular part compares
// with the part's centre; a current rectangular route against a round part with the level less
// half the second current height. Other shape pairs: false.
bool KDuctCore_IsLevelDifferent(const CKDuctView& palette, int partShape, int partHeight,
                                int partLevel);

// The number of the part's connection point at point (RootComn_GetConnectPointNo of the nearest
// one) when the nearest lies closer than 0.1; else -1.
int KDuctCore_GetConnectNoAt(host::ObjectId part, const host::Point3d& point);

// 1 when the part is a route piece (part kind 1) whose S016 is "KAKU" (ignoring case); 0 for
// the null id and everything else. S041 is not consulted.
int KDuctCore_IsRectRoutePiece(host::ObjectId id);

// copy := a duplicate of the placed part (KxceComn_DuplicatePartBlock); when the source's
// KX_DUCTPARA record reads, the copy gets the same strings. copy is null when no copy could be
// made.
void KDuctCore_DuplicatePartWithPara(host::ObjectId source, host::ObjectId& copy);

// True when part A's double-line angle ("複線角度:" of its parameter list) and the direction of
// part B's first two connection points, both in [0, 360), differ by 0 or 180 degrees exactly.
// False when B has fewer than two connection points.
bool KDuctCore_IsParallelToPart(host::ObjectId partA, host::ObjectId partB);
