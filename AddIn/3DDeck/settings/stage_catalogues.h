// The member names of the stage plug-in's five steel catalogues, each in its catalogue's order,
// and the pipes' outer diameters beside their names. Filled by KX_3DDECK on every run.
#pragma once

#include "host/base/text.h"

#include <string>

namespace deck {

struct StageCatalogues {
    host::StringList hBeamNames;     // Ｈ形鋼
    host::StringList channelNames;   // Ｃ形鋼
    host::StringList flatBarNames;   // 平鋼
    host::StringList rodNames;       // 丸鋼
    host::StringList pipeNames;      // パイプ
    host::StringList pipeDiameters;  // parallel to pipeNames
};

StageCatalogues& StageCatalogueLists();
void ResetStageCatalogues();

// Reads the five catalogues below the steel catalogue folder into the lists (emptied first),
// each ordered by its records' order numbers; a missing catalogue leaves its list empty.
void LoadStageCatalogues();
// The catalogue names of a kind name ("Ｈ形鋼", "Ｃ形鋼", "平鋼", "丸鋼", "パイプ"); null for any
// other.
const host::StringList* StageCatalogueOfKind(const std::wstring& kindName);

}  // namespace deck
