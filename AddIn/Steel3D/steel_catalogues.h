// The steel plug-ins' member catalogues: each kind's names in its catalogue's order numbers, and
// the pipes' outer diameters beside their names. Each plug-in keeps its own lists and says which
// kinds it reads; the reading and ordering are the same for all.
#pragma once

#include "host/base/text.h"

#include <span>
#include <string>
#include <vector>

namespace steel3d {

struct SteelCatalogues {
    host::StringList hBeamNames;     // Ｈ形鋼
    host::StringList channelNames;   // Ｃ形鋼
    host::StringList flatBarNames;   // 平鋼
    host::StringList rodNames;       // 丸鋼
    host::StringList pipeNames;      // パイプ
    host::StringList pipeDiameters;  // parallel to pipeNames
    host::StringList angleNames;     // Ｌ形鋼
};

// A catalogue's records, one a line, each its fields in order.
using CatalogueRows = std::vector<host::StringList>;

// Appends the names of a (name, order number) catalogue ordered by number: for i = 1 .. the
// number of whole records, the first record numbered i. Numbers outside that range and repeated
// numbers are never taken; a line short of a whole record is left.
void SortCatalogueNames(const CatalogueRows& rows, host::StringList& names);
// The same for (name, outer diameter, order number) records, into two parallel lists.
void SortPipeCatalogue(const CatalogueRows& rows, host::StringList& names,
                       host::StringList& diameters);

// The sizes offered for a kind: each ordered catalogue name, in order, once for every template
// style name exactly equal to it. A name the template does not style is left out; a name the
// catalogue lists twice is offered twice.
host::StringList BuildSizeList(const host::StringList& orderedNames,
                               const host::StringList& templateStyles);

// The records of the kind's catalogue "<kind>\<kind>.odr" below the steel catalogue folder, one a
// line cut at "|"; a line ending in "|" loses the empty field after it, so that it never shifts
// the lines after it. Empty when the file is missing or holds no data line.
CatalogueRows ReadSteelCatalogue(const std::wstring& kindName);

// Empties lists, then reads the catalogue of each kind named, in the order given, into its list
// ("パイプ" into the pipe names and diameters); a missing catalogue leaves its list empty, a name
// that is no kind is skipped.
void LoadSteelCatalogues(SteelCatalogues& lists, std::span<const wchar_t* const> kinds);
// The list of kindName in lists when it is one of kinds; null for any other name.
const host::StringList* CatalogueOfKind(SteelCatalogues& lists,
                                        std::span<const wchar_t* const> kinds,
                                        const std::wstring& kindName);

}  // namespace steel3d
