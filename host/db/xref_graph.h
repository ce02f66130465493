// External references of a drawing: the graph of the drawing and the drawings it refers to, with
// each reference's stored path and the transform of its first insertion, and the names that the
// referenced drawing's layers take in the referring one. Main thread only.
#pragma once

#include "host/base/result.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/matrix.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

class Database;

struct XrefNode {
    std::wstring name;       // the block's name; the drawing's file name for node 0
    std::wstring path;       // the path the reference stores; the drawing's file for node 0
    ObjectId block;          // null for node 0
    bool resolved = false;   // the referenced file is there (node 0: always)
    Matrix3d transform;      // of the block's first reference; identity when there is none
};

// Node 0 is the drawing itself; then every external-reference block of its block table (bound
// ones not), in table order. The drawing's block table unreadable: an error.
HOST_API Result<std::vector<XrefNode>> XrefGraph(const Database& db);

// "xref|layer": the name a layer of the referenced drawing has in the referring one.
HOST_API std::wstring XrefLayerName(std::wstring_view xref, std::wstring_view layer);

}  // namespace host
