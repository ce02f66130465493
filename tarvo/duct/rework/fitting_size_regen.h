// The regeneration of one duct fitting after a straight piece at one of its legs took a new
// width and height: the leg items that meet the piece take the new size, elbow radii and leg
// offsets are recomputed, and the fitting is redrawn from its changed parameter list. What is
// written depends on the fitting's symbol code, its shape code ("複線PG:") and its view number
// ("VsNo:"). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// piece: the resized straight piece; fitting: the fitting at its connection point `point`;
// listA, listB: the change and candidate lists; the old and new sizes as texts; pieceLevel the
// piece's S401; perPart 1 is the per-part call (it also sizes the first leg of an RBTH junction
// met away from its second leg). In both modes the changed parameter list the fitting is redrawn
// from is stored. Kinds and shape codes it does not handle are left untouched and not redrawn.
void DuctCore_RegenFittingForSize(host::ObjectId piece, host::ObjectId fitting,
                                  const host::Point3d& point, const host::ObjectIdList& listA,
                                  const host::ObjectIdList& listB, const std::wstring& oldWidth,
                                  const std::wstring& oldHeight, const std::wstring& newWidth,
                                  const std::wstring& newHeight, double pieceLevel, int perPart);
