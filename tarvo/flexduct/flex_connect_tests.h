// The flexible-duct route engine's tests on a part a route meets: a level step against the
// current level, a level difference by the height reference, the connection point at a point,
// the rectangular route piece, and the duplicate of a part with its parameter list. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CKDuctView;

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
