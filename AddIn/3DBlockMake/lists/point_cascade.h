// The eleven attributes of a connection point depend on each other: the kind decides the
// divisions, the division the usages, and so on down to the sizes and the nozzle. The cascade
// rebuilds every list from a level on and settles each attribute on a value of its list; the
// point dialog shows the lists and the values.
#pragma once

#include "AddIn/3DBlockMake/points/point_record.h"

#include "host/base/text.h"

#include <array>
#include <optional>
#include <string>

namespace block3d {

// The level codes the dialog passes: each rebuilds its attribute and everything after it, in the
// order kind, division, usage, type, material, sizes, connection height, riser, nozzle.
namespace cascade_level {
inline constexpr int kKind = 0;
inline constexpr int kDivision = 1;
inline constexpr int kUsage = 2;
inline constexpr int kMaterial = 3;
inline constexpr int kSizes = 4;
inline constexpr int kHeight = 5;
inline constexpr int kRiser = 6;
inline constexpr int kType = 7;
inline constexpr int kNozzle = 8;
}  // namespace cascade_level

// The block-parts size lists and nozzle kinds, loaded by the dialog once per opening.
struct BlockPartSizes {
    host::StringList widths;
    host::StringList heights;
    host::StringList diameters;
    host::StringList nozzles;
};

// What a rebuild reads besides the values.
struct CascadeInput {
    std::wstring project;      // the drawing's project, for the pipe readers
    bool holdsPoints = false;  // the dialog has points: material and sizes apply
    BlockPartSizes sizes;
    std::optional<std::wstring> storedHeight{};  // the current point's connection height
};

// The lists of the attributes (indexed as the point record's fields; the connection height has
// none) and which controls the dialog shows or greys.
struct CascadeLists {
    std::array<host::StringList, kPointFields> entries;
    bool typeEnabled = false;
    bool materialEnabled = false;
    bool sizesEnabled = false;
    bool widthHeightShown = false;
    bool diameterShown = false;
    bool nozzleEnabled = false;
};

// Rebuilds the lists from the level on and settles the values; nothing at all for electrical
// equipment (the module's electrical flag).
void RefillFrom(int level, PointValues& values, CascadeLists& lists, const CascadeInput& input);

// The names of an order file's fields (name, number, name, number, ...) by number 1, 2, 3 ... up
// to the number of rows; a number no row carries is skipped, one above the row count drops out,
// the first row of a number wins.
host::StringList OrderedNames(const host::StringList& fields);

// The value stays when the list holds it (any case), else becomes the list's first entry; an
// empty list leaves it.
void KeepOrFirst(std::wstring& value, const host::StringList& list);

}  // namespace block3d
