// Box solids from the box records of the import: per record an extruded solid in an anonymous
// block of its own, inserted at the object's placement, coloured and layered as the IFC text
// said; all body items of one object end in one block "IFC_<n>", whose reference carries the
// program's attribute record (from "\IFC\EquipmentBox.csv") so the box counts as equipment.
#pragma once

#include "host/db/color.h"

#include <string>
#include <string_view>

namespace host {
class Database;
}

namespace kxifc {

class CProgressWnd;

// The colour of fields 6-8 of a box record: by layer when any is -1; values strictly between 0
// and 1 scaled to 0-255 (+0.5), then cut to whole numbers; index 7 when none is above 1 or all
// are 254 or more; otherwise the true colour.
host::Color BoxRecordColor(double red, double green, double blue);

// The layer name without the characters a layer name cannot hold (< > / \ " : ; ? * | , = ').
std::wstring CleanLayerName(std::wstring_view name);

// Makes the solids of every record of the box list in db's model space (one progress step per
// record when progress is given), then empties the box list and the profile point store. The
// number of block references made.
int MakeBoxSolids(host::Database& db, CProgressWnd* progress = nullptr);

}  // namespace kxifc
