// The member names of the four steel catalogues the ladder offers, each in its catalogue's order,
// and the pipes' outer diameters beside their names. Refilled by every KX_3DRUNGS.
#pragma once

#include "host/base/text.h"

#include <string>

namespace rungs {

struct LadderCatalogues {
    host::StringList rodNames;       // 丸鋼
    host::StringList flatBarNames;   // 平鋼
    host::StringList pipeNames;      // パイプ
    host::StringList pipeDiameters;  // parallel to pipeNames
    host::StringList angleNames;     // Ｌ形鋼
};

LadderCatalogues& LadderCatalogueLists();
void ResetLadderCatalogues();

// Reads the four catalogues below the steel catalogue folder into the lists (emptied first),
// each ordered by its records' order numbers 1 .. the record count (the first record of a number
// wins; numbers outside the range are dropped); a missing catalogue leaves its list empty.
void LoadLadderCatalogues();
// The catalogue names of a kind name ("丸鋼", "平鋼", "パイプ", "Ｌ形鋼"); null for any other.
const host::StringList* LadderCatalogueOfKind(const std::wstring& kindName);

}  // namespace rungs
