// The rooms of the working drawing: outlines imported from a building-modelling program (REVIT
// data on the room layer, ceiling texts on "A71") and room objects of the custom-object module
// found through the proxy table, in model space and inside the external references it shows; and
// the questions the bar asks about one object.
#pragma once

#include "host/base/text.h"
#include "host/db/entities/polyline.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <memory>
#include <string>

namespace gentani {

inline constexpr wchar_t kRevitApp[] = L"REVIT";
inline constexpr wchar_t kRevitLevelApp[] = L"REVIT_LEVEL";
inline constexpr wchar_t kRoomLayerInXref[] = L"R部屋領域";
inline constexpr wchar_t kCeilingTextLayer[] = L"A71";

// Appends every room of the working drawing: ids and names in step. Imported outlines of model
// space first (each given the REVIT_LEVEL of the first ceiling text inside it), then, candidate
// by candidate in drawing order, room objects of model space and the rooms inside each external
// reference.
void CollectRooms(host::ObjectIdList& ids, host::StringList& names);
// The imported room outlines of one external reference's drawing (its layer rules).
void CollectImportedRoomsInBlock(host::ObjectId blockId, host::ObjectIdList& ids,
                                 host::StringList& names);
// Whether a ceiling text's contents qualify: upper-cased, one leading "CH" removed, they start
// with a non-zero number or are exactly "0".
bool IsCeilingHeightText(const std::wstring& contents);
// A room object of a module a GKD row names (the bar keeps that module's handle).
bool IsRoomObject(host::ObjectId id);
bool GetRoomNameOfObject(host::ObjectId id, std::wstring& name);
// The room object's outline, the caller's; null when it is no room or the module gives none.
std::unique_ptr<host::Polyline> GetRoomOutline(host::ObjectId id);
// The outline without the room test, moved into the drawing's coordinates for a room inside an
// external reference.
std::unique_ptr<host::Polyline> GetRoomOutlineInHost(host::ObjectId id);
// The reference through which a room of an external reference is seen: the first direct
// reference of that reference's block; null for a room of the drawing itself.
host::ObjectId XrefReferenceOfRoom(host::ObjectId roomId);
// The room name picked: a room object's name, or a text's or multiline text's text; other picks
// are asked again. Cancel on Esc; Error for a room object when the module cannot name rooms.
host::Status PickRoomName(std::wstring& text);

}  // namespace gentani
