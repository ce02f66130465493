// Collecting the air outlets of the drawing for the two table commands, all of them in list mode
// or those of the palette's room in room mode, and the readers the tables need: the supply and
// return codes of the attribute table and an outlet's use.
#pragma once

#include "AddIn/KxAinSeikiList/app/seiki_state.h"

#include "host/db/coded_value.h"
#include "host/db/ids.h"
#include "host/editor/selection.h"

#include <optional>
#include <string>

namespace seikilist {

// The part name that marks an air outlet (SNAM, compared exactly).
inline constexpr wchar_t kOutletName[] = L"制気口";

// The selection filter of the air-outlet commands: entities with a KX_LINK or a KX_ATTR record.
host::CodedList PartRecordFilter();
// The pick-first set when it gives a selection through that filter, else the whole drawing;
// nullopt when neither does.
std::optional<host::SelectionSet> SelectPartsWithRecords();

// Whether the entity is an air outlet: a part of link kind 0 whose SNAM is "制気口".
bool IsAirOutlet(host::ObjectId id);

// The air outlets among ids in their order: every one in list mode, in room mode those whose
// S966 equals room exactly.
host::ObjectIdList OutletsAmong(const host::ObjectIdList& ids, TableMode mode,
                                const std::wstring& room);

// The codes of "吹出口" and "吸込口" in the attribute table (third field the name, second the
// code): 0 when both were found, else -1 with each missing code -1.
int SeikiList_GetOutletKindCodes(const std::wstring& attributeTable, int& supplyCode,
                                 int& returnCode);
// The same for 属性IDパラメータ.csv of the standard-parts folder the main plug-in names.
int SeikiList_GetOutletKindCodes(int& supplyCode, int& returnCode);

// The use of an outlet: S303 of the first route part of its group, else its own S303, else "-".
std::wstring SeikiList_GetOutletUse(host::ObjectId outlet);

// The rows of the collected outlets into the module state: 0, or -1 (rows emptied) without an
// outlet.
int SeikiList_BuildListRows();
int SeikiList_BuildRoomRows();

// Empties the host's pick-first selection.
void SeikiList_ClearPickFirst();

// The body of KX_AIN_SEIKILIST_LISTENTRY and KX_AIN_SEIKILIST_ROOMENTRY: with the palette open,
// collects the outlets of the current table mode from the pick-first selection or the whole
// drawing and places their table; each reason for no table is told in a message box.
void SeikiList_CollectOutlets();

}  // namespace seikilist
