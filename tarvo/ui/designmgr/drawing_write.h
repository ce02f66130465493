// Objects of the current drawing written out as a drawing file of their own: the selection and
// its extents, the base point asked with the lower-left corner as its default, and the write.
// Shared by the design manager's drawing registration and the composite-drawing palette's save.
// Main thread only.
#pragma once

#include "host/base/result.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::ui {

struct ObjectsToWrite {
    host::ObjectIdList ids;
    host::Point3d lowerLeft;  // of the objects' geometric extents (z of the minimum corner)
};

// The user's selection of objects; nullopt when cancelled or empty. Objects without extents are
// written but add nothing to the lower-left corner.
std::optional<ObjectsToWrite> SelectObjectsToWrite();
// "\n配置原点を指示: ": a point, or Enter for fallback; nullopt on cancel.
std::optional<host::Point3d> AskBasePoint(const host::Point3d& fallback);
// Writes the objects of the working drawing to a new drawing with base as its origin. A ".dwg"
// name (any case) cannot be written here: the drawing goes to the ".dxf" of the same base name
// beside it, said on the command line. The file is written through a temporary file and a
// rename; the path written, or the writer's error naming the file.
host::Result<std::wstring> WriteObjectsAsDrawing(const host::ObjectIdList& ids,
                                                 const host::Point3d& base,
                                                 const std::wstring& chosenPath);

}  // namespace tarvo::ui
