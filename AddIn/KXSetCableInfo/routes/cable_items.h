// The cable items of a KX_ATTR list ("ID|value|type|1|99|display|"): CB03 to CB10 on route
// elements, one entry per cable joined by ",", and CB00, CB01, CB02, CB11 on marked equipment.
// List operations first, then the entity's record read and written through the utility layer.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cableinfo {

inline constexpr wchar_t kSubNoId[] = L"CB00";
inline constexpr wchar_t kMarkId[] = L"CB01";
inline constexpr wchar_t kNameId[] = L"CB02";
inline constexpr wchar_t kFacilityId[] = L"CB11";
// The items a route element gets from each cable, in the order they are written.
inline constexpr const wchar_t* kRouteItemIds[] = {L"CB03", L"CB04", L"CB05", L"CB06",
                                                   L"CB07", L"CB08", L"CB09", L"CB10"};
// The equipment's mark items.
inline constexpr const wchar_t* kMarkItemIds[] = {L"CB01", L"CB02", L"CB00", L"CB11"};

// The value of the item with that ID (element 0, the record head, is never one); none without.
std::optional<std::wstring> CableItemValue(const host::StringList& items, std::wstring_view id);
// Sets the item's value, or with append its old value, "," and value; an item the list lacks is
// appended as "%s|%s|%d|1|99|%d|" from the ID, value, type and display flag.
void SetCableItem(host::StringList& items, std::wstring_view id, const std::wstring& value,
                  int type, int displayFlag, bool append);
// Deletes every item with one of the IDs; true when any was deleted.
bool RemoveCableItems(host::StringList& items, std::span<const wchar_t* const> ids);

// The entity's KX_ATTR list; empty when it has none or cannot be opened.
host::StringList ReadAttributeList(host::ObjectId entity);
// Writes the list back as the entity's KX_ATTR record, refreshing the display; the utility
// layer's result (0 written).
int WriteAttributeList(host::ObjectId entity, const host::StringList& items);

// SetCableItem on the entity's record, written back; the write's result.
int SetCableAttribute(host::ObjectId entity, std::wstring_view id, const std::wstring& value,
                      int type, int displayFlag, bool append);
// Removes the items from the entity's record and writes it back when any was there.
void RemoveCableAttributes(host::ObjectId entity, std::span<const wchar_t* const> ids);

}  // namespace cableinfo
