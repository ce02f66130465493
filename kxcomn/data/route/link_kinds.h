// Route kinds: field 0 of the KX_LINK record of a placed part (0 no route, 1 pipes, 2 ducts,
// 3 wiring, up to 6), and the kind of a route group derived from its members.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"

#include <optional>
#include <string>

// Kind -1 first, then 0 to 6 when the part's KX_LINK record says so; always 0.
extern "C" KXCOMN_API int RootComn_GetBlockRootKind(host::ObjectId part, int& kind) noexcept;

// Kind of the group from its members in order, stopping at the first member whose kind is not 0
// (-1 included); 0 when the kind is 1 to 4, else -1. An unreadable or empty group has kind 0.
KXCOMN_API int RootComn_GetRootKind(host::ObjectId group, int& kind) noexcept;
// The same for a group named in the group dictionary of the work drawing; -1 with the kind
// untouched when the name is empty or not there.
KXCOMN_API int RootComn_GetRootKind(const std::wstring& groupName, int& kind) noexcept;
// Kind of the group stopping at the first member whose kind is above 0; 0 when it is 0 to 4,
// else -1. An unreadable group has kind 0 and gives -1; an empty one kind 0 and 0.
extern "C" KXCOMN_API int RootComn_GetRootKind2(host::ObjectId group, int& kind) noexcept;

namespace kxcomn::route {

// The kinds the engines name; 0 is a part on no route (equipment).
inline constexpr int kEquipmentKind = 0;
inline constexpr int kPipeRouteKind = 1;
inline constexpr int kDuctRouteKind = 2;

// Kind of a part as RootComn_GetBlockRootKind gives it (-1 without a record).
int PartKind(host::ObjectId part);
// The same from the first string of a KX_LINK record.
KXCOMN_API int KindOfLinkText(std::wstring_view record);
// Kind of a group from its members in order, stopping at the first member whose kind is not 0
// (RootComn_GetRootKind); 0 for an unreadable or empty group.
int GroupKind(host::ObjectId group);
// The same stopping at the first member whose kind is above 0 (RootComn_GetRootKind2); none for
// an unreadable group, 0 for an empty one.
std::optional<int> GroupKindAboveZero(host::ObjectId group);

}  // namespace kxcomn::route
