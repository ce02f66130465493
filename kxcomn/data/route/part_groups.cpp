// Finding the route groups of a part by kind.
#include "kxcomn/data/route/part_groups.h"

#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/settings_values.h"

#include "host/base/result.h"
#include "host/db/dictionary.h"
#include "host/db/open.h"

#include <algorithm>

std::wstring sTarvoOptions;

namespace kxcomn::route {

CandidateGroups CandidateGroupsOf(host::ObjectId part)
{
    CandidateGroups candidates;
    // The setting must read exactly "ON"; a missing setting or another spelling leads to the walk
    // over the whole group dictionary.
    candidates.speedUp = ReadMainSetting(L"ｵﾌﾟｼｮﾝ", L"GR_SPEED_UP") == L"ON";
    if (candidates.speedUp) {
        candidates.ids = PartGroups(part).value_or(host::ObjectIdList{});
        return candidates;
    }
    if (auto dictionary = host::OpenForRead<host::Dictionary>(GroupDictionaryId()))
        for (const auto& entry : dictionary->Entries())
            candidates.ids.push_back(entry.second);
    return candidates;
}

bool CandidateHolds(const CandidateGroups& candidates, host::ObjectId group, host::ObjectId part)
{
    // With speedUp the list came from the part itself, so membership is not tested again and only
    // groups without members drop out. The candidates must therefore have been made for this same
    // part.
    return candidates.speedUp ? GroupHasMembers(group) : GroupHoldsMember(group, part);
}

namespace {

using KindOf = int (*)(host::ObjectId);

int GroupKindOrZero(host::ObjectId group)
{
    // A group without a kind above zero counts as kind 0, which ListRouteGroups treats as a match
    // for whichever kind is wanted.
    return GroupKindAboveZero(group).value_or(0);
}

// The candidate groups holding the part whose kind, by the given form, passes the test.
template <class Test>
host::ObjectIdList HoldingGroups(host::ObjectId part, KindOf kindOf, Test test, bool firstOnly)
{
    host::ObjectIdList found;
    const CandidateGroups candidates = CandidateGroupsOf(part);
    for (host::ObjectId group : candidates.ids) {
        // Membership is tested before the kind, so kindOf runs only for groups that hold the part.
        if (!CandidateHolds(candidates, group, part))
            continue;
        if (!test(kindOf(group)))
            continue;
        found.push_back(group);
        // Stopping here makes the result the first match in candidate order and saves asking the
        // remaining groups.
        if (firstOnly)
            break;
    }
    return found;
}

}  // namespace

int ListRouteGroups(host::ObjectId part, int wantedKind, bool report, host::ObjectIdList& groups,
                    host::StringList& names, std::vector<int>& kinds)
{
    int count = 0;
    const int partKind = PartKind(part);
    const CandidateGroups candidates = CandidateGroupsOf(part);
    // Counts groups of any kind, and only for a part of kind 0. Such a part in a group of kind 3,
    // asked for kind 1, lists nothing below, yet this count of 1 keeps it from being grouped
    // automatically.
    const int alreadyHeld = partKind == 0 ? CountRouteGroups(part, 0) : 0;

    // Only the groups holding the part are read whole; the others are passed over.
    for (host::ObjectId group : candidates.ids) {
        if (!CandidateHolds(candidates, group, part))
            continue;
        int kind = GroupKindOrZero(group);
        // With wanted kind 2, groups of kinds 2, 0 and 5 give two entries, both listed as kind 2;
        // the group of kind 5 is skipped.
        if (wantedKind != 0 && kind != wantedKind && kind != 0)
            continue;
        if (kind == 0)
            kind = wantedKind;
        // The three lists grow together, so one index describes the same group in all of them.
        // Nothing is cleared first: the entries go after what the caller already had.
        groups.push_back(group);
        names.push_back(GroupName(group).value_or(L""));
        kinds.push_back(kind);
        ++count;
    }
    // Automatic grouping is the last resort: it needs an empty result, no group already found for
    // a part of kind 0, and a pair of kinds that MayGroupUnlistedPart accepts.
    if (!WorkDatabaseIsSet() && sTarvoOptions != L"NotAutoGroup" && count == 0 &&
        alreadyHeld == 0 && MayGroupUnlistedPart(partKind, wantedKind)) {
        // The automatic grouping reads every member of every candidate group with its group's
        // name and kind (as read: no group matched, so none took the wanted kind).
        host::ObjectIdList memberIds, memberGroups;
        host::StringList memberNames;
        std::vector<int> memberKinds;
        for (host::ObjectId group : candidates.ids) {
            const int kind = GroupKindOrZero(group);
            const std::wstring name = GroupName(group).value_or(L"");
            // A group whose members cannot be read adds no entries; the other groups still go in.
            for (host::ObjectId member : GroupMembers(group).value_or(host::ObjectIdList{})) {
                memberIds.push_back(member);
                memberGroups.push_back(group);
                memberNames.push_back(name);
                memberKinds.push_back(kind);
            }
        }
        // The struct holds references to the four local lists, so entries added by the grouping
        // land in them and are gone when this block ends. The entry count passed next is the size
        // before any are added.
        const MemberLists members{memberIds, memberGroups, memberNames, memberKinds};
        GroupUnlistedPart(part, wantedKind, static_cast<int>(memberIds.size()), members, groups,
                          names, kinds, report);
        // The loop above listed nothing, so the count is taken anew from the groups the grouping
        // put out.
        count = static_cast<int>(groups.size());
    }
    return count;
}

RouteGroups RouteGroupsOf(host::ObjectId part, int wantedKind)
{
    RouteGroups found;
    ListRouteGroups(part, wantedKind, false, found.ids, found.names, found.kinds);
    return found;
}

host::ObjectId FirstRouteGroup(host::ObjectId part, int wantedKind)
{
    // The kind must match as read: unlike ListRouteGroups, a group of kind 0 is not taken for the
    // wanted kind. Wanted kind 0 accepts every group holding the part.
    const auto found = HoldingGroups(
        part, &GroupKind, [&](int kind) { return wantedKind == 0 || kind == wantedKind; }, true);
    return found.empty() ? host::ObjectId{} : found.front();
}

int CountRouteGroups(host::ObjectId part, int wantedKind)
{
    return static_cast<int>(HoldingGroups(
                                part, &GroupKind,
                                [&](int kind) { return wantedKind == 0 || kind == wantedKind; },
                                false)
                                .size());
}

int CountRouteKindGroups(host::ObjectId part)
{
    // Groups without a kind above zero come through as 0 and fall outside the range, as do kinds
    // from 7 upwards.
    return static_cast<int>(
        HoldingGroups(
            part, &GroupKindOrZero, [](int kind) { return kind >= 1 && kind <= 6; }, false)
            .size());
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

int RootComn_GetRootGroups(host::ObjectId part, int& count, host::ObjectIdList& groups,
                           host::StringList& names, std::vector<int>& kinds, int wantedKind,
                           int report) noexcept
{
    // Cleared outside the guarded call, and set again only once the listing has returned, so a
    // listing that breaks off leaves 0 here.
    count = 0;
    return host::Guarded(0, [&] {
        count = ListRouteGroups(part, wantedKind, report != 0, groups, names, kinds);
        return 0;
    });
}

host::ObjectId RootComn_GetRootGroups2(host::ObjectId part, int wantedKind) noexcept
{
    return host::Guarded(host::ObjectId{}, [&] { return FirstRouteGroup(part, wantedKind); });
}

int RootComn_GetRootGroups3(host::ObjectId part, int wantedKind) noexcept
{
    return host::Guarded(0, [&] { return CountRouteGroups(part, wantedKind); });
}

int RootComn_GetRootGroups4(host::ObjectId part) noexcept
{
    return host::Guarded(0, [&] { return CountRouteKindGroups(part); });
}
