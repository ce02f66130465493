// Reads of a flexible-duct part made in the linked drawing of the current one (the plan of a
// section drawing, the first section drawing of a plan): the linked document is locked and made
// current for the read, and the previous document is current again afterwards. Without a linked
// document each gives its empty value. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

// value := the value of key's item in the part's KX_DUCTPARA list; empty when not found or
// without a linked document.
void KDuctCore_GetParaValueInPlan(host::ObjectId id, const std::wstring& key, std::wstring& value);
// The "単独配置:" item as a whole number; 0 without a linked document.
int KDuctCore_IsSinglePlacedInPlan(host::ObjectId id);
// The value of the KX_ATTR item attributeId; empty without a linked document.
std::wstring KDuctCore_GetAttrInPlan(host::ObjectId id, const std::wstring& attributeId);

// out := the connection point of the part, read in the linked drawing, whose X lies nearest the
// plan point's coordinate the part's view letter (its second KX_PLANE item) names: X for "A", Y
// for "B", -X for "C", -Y for "D", X for any other letter (the first of equals). out starts at
// the origin and stays there without a linked document or connection points.
void KDuctCore_GetSectionConnectPoint(host::ObjectId id, const host::Point3d& planPoint,
                                      host::Point3d& out);

// counterpart := the object the part's KX_PLANE link names in the linked drawing (null when
// none). 0; -1 with counterpart null without a linked document.
int KDuctCore_GetCounterpartInOtherDoc(host::ObjectId id, host::ObjectId& counterpart);
// The same look-up in the current document, without locking. 0; -1 without a current document.
int KDuctCore_GetCounterpartInDoc(host::ObjectId id, host::ObjectId& counterpart);
// origin := the insertion point of the block reference id in the linked drawing. 0; -1 without a
// linked document or when id is no block reference there (origin unchanged).
int KDuctCore_GetOriginPointInOtherDoc(host::ObjectId id, host::Point3d& origin);
