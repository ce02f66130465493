// What the stacked-floor model reads of a floor drawing: its floor height and name from the
// frame's KX_FLOOR record, and its origin, the insertion point of its XREF block; the first
// model-space reference of a block; and the open document of a drawing file.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class Database;
class Document;
}  // namespace host

namespace kx3d {

struct FloorDrawing {
    std::wstring heightText;  // element 1 of KX_FLOOR; empty without the frame or its record
    std::wstring name;        // element 0 of KX_FLOOR
    host::Point3d origin;
};

// Reads the drawing (its file, else the open document of that path) with the current document
// locked; a drawing without a frame shows message 106, a frame without KX_FLOOR message 107,
// both still answering 0. -1 when the drawing can be neither read nor found open.
int ReadFloorDrawing(const std::wstring& path, FloorDrawing& floor);

// The first model-space reference of the named block (any case): 0 and its id; -1 without a
// block table, -2 without model space, -4 when there is no such reference.
int FindModelSpaceReference(host::Database& db, const std::wstring& blockName,
                            host::ObjectId* id = nullptr);

// The open document whose file is path (any case); null when none is.
host::Document* FindOpenDocument(const std::wstring& path);

}  // namespace kx3d
