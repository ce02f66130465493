// The drawn parts the host's export wrote no element for, because no 3D model with a body is
// built for them yet: the rewrite writes each as an element of its own, a box over the plan
// part's extents at the part's height, typed like the exported parts, so that the file still
// holds every duct, pipe and equipment part.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <set>
#include <string>

namespace kxifc {

class CIfcText;
class PropertyRecordIndex;

// A body box in world coordinates (mm): its lowest corner and its sizes.
struct PartBox {
    double x = 0, y = 0, z = 0;
    double dx = 0, dy = 0, dz = 0;
};

// The box of a part whose plan extents are [minX,maxX] x [minY,maxY]: those in plan, and in
// height sizeMm centred on heightMm. A size of 0 or less takes the plan's smaller side; a plan
// side of 0 takes the size. Nothing for a size that is still 0.
std::optional<PartBox> ModellessBox(double minX, double minY, double maxX, double maxY,
                                    double heightMm, double sizeMm);

// The program parts of model space (a KX_ATTR and a KX_LINK record, a part name of a part class,
// an equipment, pipe or duct route kind) whose handle is not in exported, in drawing order.
host::ObjectIdList ModellessPartsOf(const std::set<std::wstring>& exported);

// Writes each part's element (placement, box body, sets, type) after the file's records; the ids
// of the elements written, in order. Nothing when the file has no owner history, representation
// context or element placement (the second local placement), or a part's plan extents cannot be
// had.
host::StringList WriteModellessParts(CIfcText& model, const host::ObjectIdList& parts,
                                     PropertyRecordIndex* index = nullptr);

}  // namespace kxifc
