// Readers of a flexible-duct fitting's records (its KX_DUCTPARA list, KX_ATTR and KX_PLANE
// data) and the small derived values of the engine: the size text of size annotations, the
// line-weight text, the length of an offset piece and two read-outs of the engine state. The
// records are the ones the duct engine writes, so the record readers are the duct engine's; only
// the engine state, the route folder and the differences listed at each one are this engine's
// own. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

class CKDuctView;

// The size text of a round fitting from its parameter list ("300x250", "300x400x250" for
// LJD461, "200x300" for a reversed hopper); text stays as it was for other fittings. Always 0.
int KDuctCore_GetFittingSizeText(const host::StringList& list, std::wstring& text);
// The three-digit text of a host line weight ("005" ... "211"), "ByLayer" (-1), "ByBlock" (-2),
// "ByLwDefault" (-3), "000" for any other value.
std::wstring KDuctCore_GetLineWeightText(int lineWeight);

// The whole number after "材質:" of the object's list; 0 when absent.
int KDuctCore_GetMaterialNo(host::ObjectId id);
// The "単独配置:" item as a whole number; 0 when absent.
int KDuctCore_IsSinglePlaced(host::ObjectId id);
// The STYP and SZAI attribute values (empty when absent). 0.
int KDuctCore_GetTypeAndMaterial(host::ObjectId id, std::wstring& type, std::wstring& material);
// The first KX_PLANE item (the handle of the part's plane); empty without one.
std::wstring KDuctCore_GetPlaneHandleText(host::ObjectId id);
// 1 when "複線PG:" is exactly one of LJD120, LJD121, LJD126, LJD127, LJD12B, LMJD12A (ignoring
// case) and the sizes are turned (W2 = H1 and W1 = H2); 0 otherwise.
int KDuctCore_IsTurnedElbow(host::ObjectId id);

// The length of the offset piece between the shown and the engine's current size, drawn for
// offset types 0 and 3 and measured between its connection points; the display factor x
// 138.564064606 when nothing is drawn (equal round diameters, a refused shape, other types).
// Always 0.
int KDuctCore_CalcOffsetLength(int rectangular, int offsetType, double& length);

// The offset of the part's connection point from the line p-q: of its first two connection
// points C is the one farther from p (the first when both are as far); the line through C at
// right angles to p-q meets p-q (both extended) in F; offset := C - F. 0; -1 with offset
// unchanged when the part has fewer than two connection points or p and q coincide.
int KDuctCore_GetConnectPointOffset(host::ObjectId part, const host::Point3d& p,
                                    const host::Point3d& q, host::Vector3d& offset);

// The size a section shows of the route: the number of the palette's height text, or of its
// width text when the pieces (the first count of them when count is given) end with a level
// symbol (part kind 5) whose rotation (less 90 unless it is placed alone) differs from the
// rubber line's direction (0 without a line) by neither 0 nor 180 degrees.
double KDuctCore_GetSectionDuctWidth(const CKDuctView& palette, const host::Line* rubberLine,
                                     const host::ObjectIdList& pieces, const int* count);

int KDuctCore_IsRouteStarted();
int KDuctCore_IsIntermediateCommit();
