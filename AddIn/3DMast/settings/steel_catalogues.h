// The member names of the tower's four steel catalogues, each in its catalogue's order, and the
// pipes' outer diameters beside their names. Filled by KX_3DMast before the settings are read.
#pragma once

#include "AddIn/Steel3D/steel_catalogues.h"

#include <string>

namespace mast {

// rodNames (丸鋼), flatBarNames (平鋼), pipeNames and pipeDiameters (パイプ), angleNames (Ｌ形鋼).
using SteelCatalogues = steel3d::SteelCatalogues;

SteelCatalogues& Catalogues();
void ResetCatalogues();

// Reads the four catalogues below the steel catalogue folder into the lists (emptied first); a
// missing catalogue leaves its list empty.
void LoadSteelCatalogues();
// The catalogue names of a kind name ("丸鋼", "平鋼", "パイプ", "Ｌ形鋼"); null for any other.
const host::StringList* CatalogueNamesOfKind(const std::wstring& kindName);

}  // namespace mast
