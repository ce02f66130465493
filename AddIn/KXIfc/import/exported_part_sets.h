// The property sets the suite's own IFC export writes, read for the rebuild: the export names a
// part's kind by Category and Part of its Common set (with Shape of DuctCommon for a duct), its
// sizes by Width, Height and a fitting set's Radius, a pipe's material and size by Material and
// Size of PipeCommon, where the rebuild reads BE-Bridge's data_class, pattern numbers, fitting
// parameters (wa, ha, da, ...), material codes and nominal sizes. The kind is read from the sets
// alone, never from the IFC class of the object, so a proxy, a flow segment or a flow fitting
// comes back the same.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>

namespace kxifc {

struct PipeMaterialRows;

// The sets of the export that the rebuild reads.
inline constexpr std::wstring_view kCommonSet = L"Pset_BE-Bridge_Common";
inline constexpr std::wstring_view kDuctCommonSet = L"Pset_BE-Bridge_DuctCommon";
inline constexpr std::wstring_view kPipeCommonSet = L"Pset_BE-Bridge_PipeCommon";
// A pipe fitting's, valve's or riser's part table, view and turn, which its rebuild places it by.
inline constexpr std::wstring_view kPipePartSet = L"Pset_BE-Bridge_PipePart";

// The value of name in the object's property list (set name, then name and value pairs, then the
// next set) under the set; empty when the list has neither. Names are compared without case.
std::wstring PropertySetText(const host::StringList& list, std::wstring_view set,
                             std::wstring_view name);

// The pattern code (large x 1000 + small pattern number) of a duct part of the kind the export
// names: Part "Straight" or "Elbow" (any case) of Shape "Rectangular" or "Circular" (an empty
// shape is rectangular), or "Tee" of a rectangular duct; none for any other.
std::optional<int> ExportedDuctPattern(std::wstring_view part, std::wstring_view shape);

// The large, middle and small material codes of the material table's first row whose material
// text (field 8) is material; none when no row names it.
std::optional<host::StringList> MaterialCodesOfText(const PipeMaterialRows& table,
                                                    std::wstring_view material);

// Adds to an object's property list (set name, then name and value pairs, then the next set)
// what the rebuild reads but the export's own names only imply: data_class from SetKind; for a
// duct of a known kind (by its Part, else by its own set's BE-Bridge name, such as
// RectangularDuctElbow) its pattern numbers and use in DuctCommon and its sizes as a fitting set
// of the rebuild's names, a tee's branch and third end from its own set's BranchWidth,
// BranchHeight, EndWidth and EndHeight, its Length, Angle and Radius (a parameter the export
// wrote under the rebuild's name keeps its value); for a straight pipe the material codes of its
// Material (by the table) and its nominal size from Size ("50A" is 50), none for a pipe fitting.
// A name the list already holds is kept as it is, so a BE-Bridge file comes through unchanged; a
// list without the export's names is left alone.
void AddRebuildNamesOfExportedSets(host::StringList& list, const PipeMaterialRows& materials);

// Whether the rebuild can make the part: false for a list in the export's names (SetKind or
// Category in Common) whose duct has no pattern numbers or no width or diameter (wa or da), or
// whose pipe has no material codes after AddRebuildNamesOfExportedSets or stands upright (its
// first two connecting points one point in plan, as a riser's), so that such a part stays in the
// file for the host's import instead of being taken out and lost; true for any other list.
bool ExportedPartRebuildable(const host::StringList& list);

}  // namespace kxifc
