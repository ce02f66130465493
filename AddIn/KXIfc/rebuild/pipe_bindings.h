// The main plug-in's pipe makers as the pipe rebuild reaches them: each export of "Tarvo.arx"
// looked up by name at the call; a missing module or export makes nothing (the null id).
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxifc {

// A straight pipe piece of the route attribute table from start to end.
host::ObjectId MakePipePiece(const std::wstring& table, const host::Point3d& start,
                             const host::Point3d& end, const std::wstring& size,
                             const std::wstring& height, const std::wstring& material);

// A pipe part of the part table at point, in view, turned by rotationRad, of its double-line
// drawing (else of its single-line one).
host::ObjectId MakePipePart(const std::wstring& table, const std::wstring& view,
                            const std::wstring& size, const host::Point3d& point,
                            double rotationRad, bool doubleLine = true);

// The program part's block of the placed reference rebuilt from the parameter list; false when
// the export is missing or refuses.
bool MakeProgramPartsEntity(host::ObjectId reference, host::StringList& parameters, int count,
                            int view, int flag);

// The route lines at replaced rebuilt to end at newPart; the new pieces (none when the export
// is missing).
host::ObjectIdList ReplaceRouteAt(host::ObjectId replaced, host::ObjectId newPart, bool split);

// Whether every export the flexible pipe draws with is there.
bool FlexiblePipeExportsBound();

}  // namespace kxifc
