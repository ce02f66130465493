// The member names of the four steel catalogues the ladder offers, each in its catalogue's order,
// and the pipes' outer diameters beside their names. Refilled by every KX_3DRUNGS.
#pragma once

#include "AddIn/Steel3D/steel_catalogues.h"

#include <string>

namespace rungs {

// rodNames (丸鋼), flatBarNames (平鋼), pipeNames and pipeDiameters (パイプ), angleNames (Ｌ形鋼).
using LadderCatalogues = steel3d::SteelCatalogues;

LadderCatalogues& LadderCatalogueLists();
void ResetLadderCatalogues();

// Reads the four catalogues below the steel catalogue folder into the lists (emptied first),
// each ordered by its records' order numbers; a missing catalogue leaves its list empty.
void LoadLadderCatalogues();
// The catalogue names of a kind name ("丸鋼", "平鋼", "パイプ", "Ｌ形鋼"); null for any other.
const host::StringList* LadderCatalogueOfKind(const std::wstring& kindName);

}  // namespace rungs
