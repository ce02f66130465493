// Small reads of one route piece or fitting from its own records: its KX_PLANE handle and side,
// its connection and length spans, the members of its route group at a point, the reverse flag
// of a hopper or transition symbol and whether it is a riser symbol. Main thread only; nothing
// here locks a document.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

// Element 0 of the entity's KX_PLANE record (the plane block's handle); empty without one.
std::wstring DuctCore_GetPlaneHandleText(host::ObjectId id);

// Element 1 of the KX_PLANE record (the side text) into side when the record has two elements
// or more, and element 2 as a number into *angleDeg when it has three and angleDeg is given;
// outputs stay as they were otherwise.
void DuctCore_GetPlaneItemAngle(host::ObjectId id, std::wstring& side, double* angleDeg);

// The distance between the first two connection points and between the first two length
// points of the entity; 0 where it has fewer than two.
void DuctCore_GetConnectAndLengthSpans(host::ObjectId id, double& connectSpan, double& lengthSpan);

// Appends to ids every member of the entity's route group (kind 2) whose insertion point lies
// less than 0.5 from point, unless exclusions (when given) or ids hold it already.
void DuctCore_CollectGroupMembersAt(host::ObjectId id, const host::Point3d& point,
                                    host::ObjectIdList& ids,
                                    const host::ObjectIdList* exclusions = nullptr);

// For hopper (part kind 10) and "RBM" (12) symbols: makes listKind the engine's route attribute
// kind and gives the integer of "REVE:" in that kind's current parameter list (0 when absent);
// 0 for any other part.
int DuctCore_GetReverseFlag(host::ObjectId id, int listKind);
namespace tarvo::duct {
// The same rule for any engine: selectList makes listKind the engine's kind and gives its list.
int ReverseFlagOf(host::ObjectId id, int listKind,
                  const host::StringList& (*selectList)(int listKind));
}  // namespace tarvo::duct

// 1 for a riser symbol (detailed part kinds 51 "RBSL", 52 "RBST", 53 other "RBS"), else 0.
int DuctCore_IsRiserSymbol(host::ObjectId id);
