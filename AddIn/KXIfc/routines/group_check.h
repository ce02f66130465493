// KX_IFC_GRC and KX_IFC_GRH: program entities (extended data of KX_LINK or KX_ATTR) that belong
// to two or more groups are listed by handle; the whole groups of picked program entities are
// made the pick-first selection.
#pragma once

namespace kxifc {

void ListEntitiesInSeveralGroups();   // KX_IFC_GRC
void SelectGroupsOfPickedEntities();  // KX_IFC_GRH

}  // namespace kxifc
