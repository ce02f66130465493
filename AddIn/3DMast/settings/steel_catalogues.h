// The member names of the four steel catalogues, each in its catalogue's order, and the pipes'
// outer diameters beside their names. Filled by KX_3DMast before the settings are read.
#pragma once

#include "host/base/text.h"

namespace mast {

struct SteelCatalogues {
    host::StringList rodNames;       // 丸鋼
    host::StringList flatBarNames;   // 平鋼
    host::StringList pipeNames;      // パイプ
    host::StringList pipeDiameters;  // parallel to pipeNames
    host::StringList angleNames;     // Ｌ形鋼
};

SteelCatalogues& Catalogues();
void ResetCatalogues();

// Appends the names of a (name, order number) catalogue's flat field list ordered by number:
// for i = 1 .. the number of records, the first record numbered i. Numbers outside that range
// and repeated numbers are never taken.
void SortCatalogueNames(const host::StringList& fields, host::StringList& names);
// The same for (name, outer diameter, order number) records, into two parallel lists.
void SortPipeCatalogue(const host::StringList& fields, host::StringList& names,
                       host::StringList& diameters);
// Reads the four catalogues below the steel catalogue folder into the lists (emptied first); a
// missing catalogue leaves its list empty.
void LoadSteelCatalogues();
// The catalogue names of a kind name ("丸鋼", "平鋼", "パイプ", "Ｌ形鋼"); null for any other.
const host::StringList* CatalogueNamesOfKind(const std::wstring& kindName);

}  // namespace mast
