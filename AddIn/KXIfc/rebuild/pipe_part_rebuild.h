// An exported pipe fitting or valve made again as the part it was: the part table, view, size,
// drawing (single or double line) and turn its PipePart set gives, placed by the main plug-in's
// pipe-part maker at the Common set's base point.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace kxifc {

struct ExportedPipePart {
    std::wstring table;  // below the route-part index folder ("ねじ込み\L.csv")
    std::wstring view;   // "01" to "06"
    std::wstring size;   // "50x50"
    bool doubleLine = false;
    host::Point3d basisPoint;  // its z the part's height
    double rotationDeg = 0.0;
    double scaleX = 1.0, scaleY = 1.0;  // the drawing's; 0 or missing: 1
    std::wstring length;                // S304 as exported (a riser's); empty: the table's
    std::wstring material;              // the PipeCommon set's Material ("SGP"), maybe empty
};

// The part of a property list holding a PipePart set with a part table, a view, a size and a
// setting base point in the Common set; none for any other list (a straight pipe, a BE-Bridge
// pipe part, a set without its table or without a base point). The set's Height (S401), when it
// is a number, is the part's height: a riser's base point lies on its 3D model's end instead.
std::optional<ExportedPipePart> ReadExportedPipePart(const host::StringList& list);

// The part made by the main plug-in's pipe-part maker, scaled as the export's was, its size S120
// filled from its size when the table leaves it empty (as the palettes fill it), its length S304
// the exported one, and its material the exported one when the maker leaves the link record's
// material field empty (the 3D model finds the part's material table by it); the null id when it
// made none.
host::ObjectId MakeExportedPipePart(const ExportedPipePart& part);

// The link record's material field (counted from 0).
inline constexpr std::size_t kLinkMaterialField = 4;

// Whether a part of that link record takes the exported material: one is exported and the
// record's material field is empty.
bool TakesExportedMaterial(const host::StringList& link, const std::wstring& material);

}  // namespace kxifc
