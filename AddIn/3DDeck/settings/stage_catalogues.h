// The member names of the stage plug-in's five steel catalogues, each in its catalogue's order,
// and the pipes' outer diameters beside their names. Filled by KX_3DDECK on every run.
#pragma once

#include "AddIn/Steel3D/steel_catalogues.h"

#include <string>

namespace deck {

// hBeamNames (Ｈ形鋼), channelNames (Ｃ形鋼), flatBarNames (平鋼), rodNames (丸鋼), pipeNames and
// pipeDiameters (パイプ).
using StageCatalogues = steel3d::SteelCatalogues;

StageCatalogues& StageCatalogueLists();
void ResetStageCatalogues();

// Reads the five catalogues below the steel catalogue folder into the lists (emptied first),
// each ordered by its records' order numbers; a missing catalogue leaves its list empty.
void LoadStageCatalogues();
// The catalogue names of a kind name ("Ｈ形鋼", "Ｃ形鋼", "平鋼", "丸鋼", "パイプ"); null for any
// other.
const host::StringList* StageCatalogueOfKind(const std::wstring& kindName);

}  // namespace deck
