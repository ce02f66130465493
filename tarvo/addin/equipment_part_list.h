// The tables an add-in names when it places equipment: the part list of an equipment item (a
// "|"-separated table below the standard-parts folder), the parameter set of a parametric item and
// the route-layer row of the list's folder. A path from the caller never leads the plug-in
// outside the parts library: a list outside it, or a drawing name or view that would step out of
// its folder, is refused before any path is formed.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::addin {

// A part list read whole.
struct EquipmentPartList {
    std::wstring path;        // as the caller gave it
    std::wstring folder;      // drive and folder of path, ending in its separator
    std::wstring linkFolder;  // the folder below the parts folder, upper case: "\機器\箱\"
    host::StringList fields;  // every field of every line, in file order
};

// The folder of path below partsFolder ("\A\B\", upper case), when path lies below it (compared
// ignoring case, at a folder boundary) and every step after it is a safe name; nullopt otherwise.
std::optional<std::wstring> PartsLibraryFolderOf(std::wstring_view path,
                                                 std::wstring_view partsFolder);

// The part list at path, below the standard-parts folder of the main settings; nullopt when the
// folder is not set, path lies outside it or the list cannot be read.
std::optional<EquipmentPartList> ReadEquipmentPartList(std::wstring_view path);

// The value of a name in a list of names and values (the field after the field holding it).
std::wstring PartListValue(const EquipmentPartList& list, std::wstring_view name);

// "<folder><drawing>-<view>.dxf"; nullopt when the drawing name or the view would not stay a
// plain name inside the folder.
std::optional<std::wstring> EquipmentDrawingPath(const EquipmentPartList& list,
                                                 std::wstring_view drawingName,
                                                 std::wstring_view view);

// A parametric item's parameters: attribute ids with their values as texts and as numbers.
struct ParameterSet {
    host::StringList ids;
    host::StringList texts;
    std::vector<double> numbers;
};
// The set of fields: the first two dropped, the rest taken three at a time (not used, id,
// value); an incomplete last group is left out.
ParameterSet ParameterSetOfFields(const host::StringList& fields);
// The set of the ".pat" table beside the list; empty when it cannot be read.
ParameterSet ReadParameterSet(const EquipmentPartList& list);
// The caller's numbers replace the set's when there are exactly as many; the texts follow as
// "%g". Any other count (or none) changes nothing.
void ApplyParameterOverrides(ParameterSet& set, const std::vector<double>* overrides);

// The layer and colour index of the route-layer table for a folder.
struct RouteLayerChoice {
    std::wstring layer;
    int colourIndex = 0;
};
// The folder text, then shorter and shorter from its end, against field 7 of each row (ignoring
// case): the first row matching the longest text. Rows of fewer than seven fields are passed
// over; nullopt when none matches.
std::optional<RouteLayerChoice> RouteLayerOfFolder(std::wstring_view folder,
                                                   const std::vector<host::StringList>& rows);
// The same over the route-layer table of KxConfig.ini; nullopt also without a table.
std::optional<RouteLayerChoice> RouteLayerOfFolder(std::wstring_view folder);

}  // namespace tarvo::addin
