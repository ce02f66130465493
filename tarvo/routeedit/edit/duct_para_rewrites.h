// Rewrites of a duct fitting's KX_DUCTPARA items that a route edit makes before the fitting is
// regenerated, and the quantity attribute of an edited part. Items not present are not added; a
// scan stops at an item that is exactly "複線PG:" (no fitting code). Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// "ODIX:", "ODIY:", "ODIZ:" := the offset's x, y, z.
void DuctPara_SetOffset(host::StringList& list, const host::Point3d& offset);
// "ARM1:", "ARM2:", "HFLG:", "HLE1:", "HLE2:", "HLE3:" := the values; HLE2 is scaled by factor
// unless factor is 0. The hopper kind is not read.
void DuctPara_SetArms(int hopperKind, double factor, host::StringList& list, double arm1,
                      double arm2, int flange, double extension1, double extension2,
                      double extension3);
// "ARM1:" and "CONV:" := the values; the other arguments are not read.
void DuctPara_SetArm1Conv(const void* unused, double unusedValue, host::StringList& list,
                          double arm1, double unusedArm2, int conversion);

// The entity's quantity attribute (callers pass S304) := the length (plus the wired equipment's
// distance for a wiring piece) as a whole number: cut with [ｵﾌﾟｼｮﾝ] ROOTEDITSUURYOU45 "OFF",
// rounded half up otherwise. 0, or -1 when the entity has no attribute record.
int RouteEdit_SetQuantity(host::ObjectId id, double length, const std::wstring& attributeId);

// Sets the attribute's value in the entity's KX_ATTR record (nothing changes when the record has
// no such attribute) and writes the record back, the display refreshed when asked. 0, or -1 when
// the entity has no attribute record or its drawing refused the write.
int RouteEdit_WriteAttribute(host::ObjectId id, const std::wstring& attributeId,
                             const std::wstring& value, bool refresh);
