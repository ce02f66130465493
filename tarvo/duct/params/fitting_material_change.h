// The material change of a placed duct fitting: its KX_DUCTPARA list rewritten for a new material
// number (0 ordinary duct, 1 flexible, 2 silencing flexible). Round elbows come in two families,
// LJD420 for material 0 and LJD421 for 1 and 2, with different size items; a change between them
// rebuilds the whole list in the other family's layout. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

// Rewrites the fitting's KX_DUCTPARA record for material. A fitting without a record, one that
// cannot be opened, or an elbow of either family given a material without a layout (not 0, 1
// or 2) is left as it is.
void DuctCore_ChangeFittingMaterial(int material, host::ObjectId fitting);

namespace tarvo::duct {

// What differs between the engines' material change: the duct's elbows carry "ELBRL:" after
// "ARML:" and their keys are read as spelt; the flexible duct's carry no "ELBRL:" and its keys
// are read and set ignoring case.
struct MaterialChangeRules {
    bool elbowSideItem = true;
    bool keysIgnoreCase = false;
};
inline constexpr MaterialChangeRules kDuctMaterialRules{};
inline constexpr MaterialChangeRules kFlexMaterialRules{false, true};

// The same change on a list in memory; true when the list was changed and is to be stored.
bool ChangeMaterialItems(host::StringList& items, int material,
                         const MaterialChangeRules& rules = kDuctMaterialRules);

}  // namespace tarvo::duct
