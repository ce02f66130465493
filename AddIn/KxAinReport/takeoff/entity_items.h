// The items a counted entity yields below its 工事細目 group: the common-item group of its S502
// and, in it, a counted part (and its addition), a normal bend at a route end, one length item
// per wire of each wire kind of a route, and the protective conduit a notation names.
#pragma once

#include "AddIn/KxAinReport/takeoff/takeoff_records.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxreport {

// Level 7: files the entity under its common-item group of list and makes its items. 0 when
// items were made; -1 otherwise.
int TakeOff_PlaceByCommonItem(host::ObjectId entity, TakeOffGroup*& list);

// One counted part appended to the group's items (made is the item, or null). 0 or -1.
int TakeOff_AddPartItem(host::ObjectId entity, TakeOffGroup& group, TakeOffItem** made);
// One normal bend of a route end. 0; -1 when the entity cannot be read.
int TakeOff_AddNormalBendItem(host::ObjectId entity, TakeOffItem*& items, const std::wstring& code,
                              const std::wstring& kindText, const std::wstring& notation,
                              bool mark);
// The letters and digits of the parenthesised size of S002; whether a bend is counted for it
// (0 when S002 has no "(").
int TakeOff_SplitS002Size(host::ObjectId entity, std::wstring& letters, std::wstring& digits);
// 1 when a normal bend is counted for this conduit: size 28 or more of a listed kind.
int TakeOff_IsBendCountedConduit(const std::wstring& letters, const std::wstring& digits);
// The protective conduit of a route (and its added length). 0; -1 when the entity cannot be
// read.
int TakeOff_AddConduitItem(host::ObjectId entity, TakeOffItem*& items, const std::wstring& code,
                           const std::wstring& conduitKind, const std::wstring& conduitNotation,
                           double length, TakeOffItem** made);
// One wire line of a route (and its added length).
void TakeOff_AddRouteLengthItem(host::ObjectId entity, TakeOffItem*& items,
                                const std::wstring& code, const std::wstring& wireKind,
                                const std::wstring& notation, double length, int factor1,
                                int factor2, int extraLength);
// The route item builder over the entity's notation: wire lines and the conduit request.
int TakeOff_BuildRouteItems(host::ObjectId entity, TakeOffItem*& items, const std::wstring& code,
                            const std::wstring& notation, double firstLength, double secondLength,
                            int extraLength);

// The wire kinds of a route: S002, then MW02, MW03 ... up to the first absent one; a value with
// "!" is cut to the text after it (up to a second "!"); empty ones are skipped.
std::vector<std::wstring> RouteWireKinds(host::ObjectId route);

// Finds the group of list whose key is key; null when none.
TakeOffGroup* FindGroup(TakeOffGroup* list, const std::wstring& key);
// Appends group after the last one of list.
void AppendGroup(TakeOffGroup*& list, TakeOffGroup* group);

}  // namespace kxreport
