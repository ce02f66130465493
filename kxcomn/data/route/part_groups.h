// The route groups of a part by route kind, automatic grouping of parts that lost their groups,
// and merging groups when parts are joined into one route.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

// While a plug-in sets it to "NotAutoGroup" no automatic grouping happens. Empty at load.
KXCOMN_API extern std::wstring sTarvoOptions;

extern "C" {

// Appends the candidate groups holding the part whose kind (RootComn_GetRootKind2) is the wanted
// kind or 0 (any with wanted kind 0), kind 0 listed as the wanted kind. On the host's working
// drawing, unless switched off, a part listed in no group gets grouped automatically first.
// count is the number listed; always 0.
KXCOMN_API int RootComn_GetRootGroups(host::ObjectId part, int& count, host::ObjectIdList& groups,
                                      host::StringList& names, std::vector<int>& kinds,
                                      int wantedKind, int report) noexcept;
// The first candidate group holding the part whose kind (RootComn_GetRootKind) is the wanted
// kind (0: any); null when none.
KXCOMN_API host::ObjectId RootComn_GetRootGroups2(host::ObjectId part, int wantedKind) noexcept;
// How many candidate groups holding the part have the wanted kind (RootComn_GetRootKind; 0 any).
KXCOMN_API int RootComn_GetRootGroups3(host::ObjectId part, int wantedKind) noexcept;
// How many candidate groups holding the part have a kind (RootComn_GetRootKind2) of 1 to 6.
KXCOMN_API int RootComn_GetRootGroups4(host::ObjectId part) noexcept;

// Groups the part and the ungrouped parts connected to it, walking from part to touching part.
// The member lists (member, its group, the group's name and kind; entryCount entries) are read
// and extended. Outputs: the groups that hold the part afterwards. 0 when grouping was
// attempted; -1 when the part's kind is neither 0 nor the wanted kind, or both are 0.
KXCOMN_API int RootComn_SetGroupToUnknownGroupMember(
    host::ObjectId part, int wantedKind, int unused, int entryCount, host::ObjectIdList& memberIds,
    host::ObjectIdList& memberGroups, host::StringList& memberGroupNames,
    std::vector<int>& memberGroupKinds, host::ObjectIdList& groups, host::StringList& names,
    std::vector<int>& kinds, int report) noexcept;

// Puts the parts into one route group: of the given groups named "RTGR…" or "*A…", the one with
// the lowest number takes the others' members and they are deleted; with none, two or more parts
// get a new group. Library parts left in two groups of one kind have those merged. Always 0.
KXCOMN_API int RootComn_MakeGroup(const host::ObjectIdList& parts,
                                  const host::ObjectIdList& groups) noexcept;

}  // extern "C"

namespace kxcomn::route {

// Candidate groups of a part: every group of the work drawing, or with the option GR_SPEED_UP
// "ON" only the part's own groups.
struct CandidateGroups {
    host::ObjectIdList ids;
    bool speedUp = false;
};
CandidateGroups CandidateGroupsOf(host::ObjectId part);
// Whether a candidate group holds the part: with GR_SPEED_UP any group with a member left, else a
// group the part is a member of. Neither copies the members: every group of a drawing is asked.
bool CandidateHolds(const CandidateGroups& candidates, host::ObjectId group, host::ObjectId part);

// Appends the groups RootComn_GetRootGroups lists, grouping the part automatically first where
// that applies; the number listed.
int ListRouteGroups(host::ObjectId part, int wantedKind, bool report, host::ObjectIdList& groups,
                    host::StringList& names, std::vector<int>& kinds);
// The same groups in fresh lists, without asking for the auto-grouped part's groups to be
// reported when none has the wanted kind.
struct RouteGroups {
    host::ObjectIdList ids;
    host::StringList names;
    std::vector<int> kinds;
};
RouteGroups RouteGroupsOf(host::ObjectId part, int wantedKind);
// RootComn_GetRootGroups2, RootComn_GetRootGroups3 and RootComn_GetRootGroups4.
host::ObjectId FirstRouteGroup(host::ObjectId part, int wantedKind);
int CountRouteGroups(host::ObjectId part, int wantedKind);
int CountRouteKindGroups(host::ObjectId part);

// Parallel lists with one entry per group member: the member, its group, the group's name and
// kind. The automatic grouping reads and extends them.
struct MemberLists {
    host::ObjectIdList& ids;
    host::ObjectIdList& groups;
    host::StringList& names;
    std::vector<int>& kinds;
};
// Whether the automatic grouping takes a part of the kind for the wanted kind: the part's kind is
// 0 or the wanted kind, and not both are 0.
bool MayGroupUnlistedPart(int partKind, int wantedKind);
// The automatic grouping of RootComn_SetGroupToUnknownGroupMember; false when it does not take
// the part (MayGroupUnlistedPart).
bool GroupUnlistedPart(host::ObjectId part, int wantedKind, int entryCount, MemberLists members,
                       host::ObjectIdList& groups, host::StringList& names, std::vector<int>& kinds,
                       bool report);

}  // namespace kxcomn::route
