// What is read back from an area: whether an entity is one, its outline in drawing coordinates
// and its attribute with the height band.
#pragma once

#include "AddIn/KxAinReport/area/area_geometry.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace kxreport {

// An area is a block reference whose element name begins "KUKAKU"; nothing else decides.
bool IsArea(host::ObjectId entity);

// The outline's distinct vertices in drawing order (the closing vertex drops out); nullopt when
// the entity cannot be opened or is no block reference.
std::optional<std::vector<host::Point3d>> ReadAreaOutline(host::ObjectId area);

struct AreaAttribute {
    std::wstring id;     // the first four characters of the first item
    std::wstring value;  // that ID's value
    HeightBand band;
};
// nullopt (the -1 of the reader) when the area has no KX_ATTR or no item after its header.
std::optional<AreaAttribute> ReadAreaAttribute(host::ObjectId area);

// Whether the part's height (S401, 0 when missing) lies in the area's band.
bool PartInAreaBand(const HeightBand& band, host::ObjectId part);

}  // namespace kxreport
