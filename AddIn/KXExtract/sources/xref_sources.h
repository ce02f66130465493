// The sources of an extraction: the own drawing, then every external reference of it, nested
// ones included, each with the transform that brings its entities to where the own drawing shows
// them. A nested reference's transform is its first insert inside its parent composed with the
// parent's, so its copies land where the own drawing shows them, not in the parent's coordinates.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/geom/matrix.h"

#include <string>
#include <vector>

namespace kxextract {

struct ExtractSource {
    // Empty for the own drawing; for a reference the file it names (found beside its referring
    // drawing), else the path the reference records. The source key of the layer list.
    std::wstring path;
    std::wstring recorded;     // the path the reference records, as it is
    host::Matrix3d transform;  // identity for the own drawing and a reference without an insert
};

// Appends the references of db's graph in graph order, each followed by the references of its
// drawing (when it reads). -1 when db gives no reference graph, else the number appended.
int Extract_GetXrefSources(const host::Database& db, std::vector<ExtractSource>& out);

// Entry 0 the own drawing, then Extract_GetXrefSources; the own drawing alone when the graph
// cannot be had.
std::vector<ExtractSource> BuildSourceList(const host::Database& own);

// The file name of a source without folder and extension; "自図面" for the own drawing.
std::wstring SourceFileName(const std::wstring& path);

// The layers of db in table order except names holding "_KX" or "|", "図面領域" and "DefPoints"
// in any case.
host::StringList Extract_GetLayerNames(const host::Database& db);

}  // namespace kxextract
