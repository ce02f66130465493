// For the customer オルムンド: the short conduits from a wiring route down (or up) to the
// equipment it feeds: "(PF22)" protective conduit to panels and to SDFG-1 equipment, flexible
// conduits (PRI, PRIWP) sized from 拾い\プリカチューブ.csv, with their conduit items.
#pragma once

#include "AddIn/KxAinReport/takeoff/takeoff_records.h"

#include "host/db/ids.h"

#include <string>

namespace kxreport {

// The pass over the equipment of one wiring route; protectiveConduits is the floor dialog's
// 保護管集計有り. Does nothing without the customer オルムンド.
void TakeOff_AddEquipmentWiringItems(int protectiveConduits, host::ObjectId route,
                                     TakeOffGroup*& list);
void TakeOff_AddPanelConduit(host::ObjectId route, host::ObjectId equipment, TakeOffGroup*& list);
void TakeOff_AddEquipmentConduit(host::ObjectId route, host::ObjectId equipment,
                                 TakeOffGroup*& list);
void TakeOff_AddFlexibleConduit(int kind, host::ObjectId route, host::ObjectId equipment,
                                TakeOffGroup*& list);
// True when the route opens, has a line type name and a non-empty S501.
bool TakeOff_GetRouteLineTypeAndS501(host::ObjectId route, std::wstring& lineType,
                                     std::wstring& s501);
bool TakeOff_IsPanel(host::ObjectId equipment);
// False only for a code listed in 拾い\保護管拾い対象外.csv.
bool TakeOff_IsConduitCounted(const std::wstring& s501);
// True only for a letter code listed in 拾い\プリカ対象外配管.csv.
bool TakeOff_IsFlexibleExcluded(const std::wstring& letters);
// The size of the kind's list nearest the wanted one (a tie to the larger; below the first the
// first, above the last the last) and the kind's name of the name section. False when none.
bool TakeOff_SelectFlexibleConduitSize(int kind, int wanted, std::wstring& name, int& size);
// True when no other route of the same 工事細目 at the equipment needs a longer drop (of equal
// ones the first met).
bool TakeOff_IsLongestDrop(host::ObjectId route, const std::wstring& s501, double drop,
                           host::ObjectId equipment, double equipmentHeight);

}  // namespace kxreport
