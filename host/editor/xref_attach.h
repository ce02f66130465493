// Attaching a drawing file as an external reference of a drawing, and detaching one: the
// reference block (flag 4, the stored path) with one reference to it in model space, and both
// taken out again. The referenced drawing's contents are read through XrefContents. Main thread
// only; the caller holds what write lock the drawing's document needs.
#pragma once

#include "host/base/result.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <string>
#include <string_view>

namespace host {

class Database;

struct XrefAttachment {
    std::wstring path;  // as stored in the block ("C:\plans\arch.dwg"; the DXF beside it is read)
    std::wstring name;  // the block's name
    Point3d position{};
    double rotationRad = 0.0;
    Scale3d scale{1.0};
};

// The new reference's id. Errors: InvalidInput for an empty path or name; DuplicateKey
// "ARCH: already attached" when an external reference of the name exists, "ARCH: a block of
// that name exists" for another block; FileNotFound "arch.dwg: not found"; ReadFailed with the
// reader's message for a file that does not read. On any error the drawing is unchanged.
HOST_API Result<ObjectId> AttachXref(Database& db, const XrefAttachment& attachment);

// Erases every reference to the external-reference block of the name, in every block, and the
// block itself. KeyNotFound when the drawing has no external reference of that name.
HOST_API Status DetachXref(Database& db, std::wstring_view name);

}  // namespace host
