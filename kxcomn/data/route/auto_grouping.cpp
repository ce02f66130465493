// Automatic grouping: parts placed or copied without their route groups are pulled into groups
// by walking from a part through the parts that touch it.
#include "kxcomn/data/route/attribute_part_scan.h"
#include "kxcomn/data/route/candidate_index.h"
#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/group_edits.h"
#include "kxcomn/data/route/kept_scan_facts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/on_piece_search.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/route/stacked_copies.h"

#include "host/base/result.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

namespace kxcomn::route {
namespace {

struct GroupChoice {
    host::ObjectId id;
    std::wstring name;
    int kind = 0;
};

class AutoGrouping {
public:
    AutoGrouping(MemberLists members, std::size_t entryCount,
                 std::shared_ptr<const AttributePartScan> scan)
        : m_scan(std::move(scan)),
          m_keptFacts(KeptScanFacts(m_scan)),
          m_facts(*m_keptFacts),
          m_members(members),
          m_grouped(m_facts, ConnectTolerance()),
          m_ungrouped(m_facts, ConnectTolerance()),
          m_library(m_facts, ConnectTolerance())
    {
        // Only the first entryCount entries are the caller's; entries added here go after
        // whatever the lists hold.
        const std::size_t n = std::min({entryCount, members.ids.size(), members.groups.size(),
                                        members.names.size(), members.kinds.size()});
        // Lists of unequal length are evened out, so every entry added here has one index.
        const std::size_t longest = std::max({members.ids.size(), members.groups.size(),
                                              members.names.size(), members.kinds.size()});
        members.ids.resize(longest);
        members.groups.resize(longest);
        members.names.resize(longest);
        members.kinds.resize(longest);
        for (std::size_t i = 0; i < n; ++i) {
            m_grouped.Add(members.ids[i]);
            m_entry.emplace(members.ids[i], i);  // the first entry of a member counts
        }
    }

    // Takes the parts with attribute records from the kept scan of model space, in its order.
    void Scan()
    {
        const auto& scan = m_scan;
        if (!scan)
            return;
        // A deep copy without a group neither joins a walk nor is met by one: it stays as it
        // is. Only the listed ones are looked up, so a deep stack costs nothing per walk.
        std::vector<std::size_t> taken = scan->kept;
        for (const auto& entry : m_entry)
            if (const auto deep = scan->deepAt.find(entry.first); deep != scan->deepAt.end())
                taken.push_back(deep->second);
        std::sort(taken.begin(), taken.end());
        for (const std::size_t at : taken) {
            const host::ObjectId id = scan->ids[at];
            if (!m_entry.contains(id))
                m_ungrouped.Add(id);
            if (m_facts.Kind(id) == 0)
                m_library.Add(id);
        }
        m_ungroupedAtStart = m_ungrouped.Size();
        if (scan->deepCopyCount > 0)
            SayDeepCopiesLeftOut(scan->deepestStack, L"the automatic route groups");
    }

    // Walks from the start part with the kind; the group the walk ended with, if any.
    std::optional<GroupChoice> Walk(host::ObjectId start, int kind, host::ObjectId startGroup);
    // The ungrouped parts touching the part (all but equipment, of the kind or 0).
    host::ObjectIdList UngroupedTouching(host::ObjectId part, int kind)
    {
        host::ObjectIdList out;
        m_ungrouped.Touching(part, 6, kind, out);
        return out;
    }

private:
    GroupChoice ChooseGroup(host::ObjectId part, const host::ObjectIdList& grouped, int kind,
                            host::ObjectId startGroup);
    void Record(host::ObjectId part, const GroupChoice& group);
    // Touching parts of the kind in the list, then the symbol-on-piece finds over it.
    host::ObjectIdList Neighbours(CandidateIndex& list, host::ObjectId part, int kind);
    void GroupAroundLibraryPart(host::ObjectId library);

    std::shared_ptr<const AttributePartScan> m_scan;
    std::shared_ptr<PartFacts> m_keptFacts;  // read once for many asks
    PartFacts& m_facts;
    MemberLists m_members;
    CandidateIndex m_grouped;
    CandidateIndex m_ungrouped;
    CandidateIndex m_library;
    std::unordered_map<host::ObjectId, std::size_t> m_entry;  // first entry of a member
    std::size_t m_ungroupedAtStart = 0;
    std::size_t m_takenOff = 0;
    int m_depth = 0;
};

host::ObjectIdList AutoGrouping::Neighbours(CandidateIndex& list, host::ObjectId part, int kind)
{
    host::ObjectIdList out;
    list.Touching(part, 6, kind, out);
    OnPieceSearch search(m_facts, 0, part, false);
    list.OnPiece(search, out);
    return out;
}

GroupChoice AutoGrouping::ChooseGroup(host::ObjectId part, const host::ObjectIdList& grouped,
                                      int kind, host::ObjectId startGroup)
{
    GroupChoice choice;
    if (!grouped.empty()) {
        const std::size_t e = m_entry.at(grouped.front());
        choice = {m_members.groups[e], m_members.names[e], m_members.kinds[e]};
        AddToGroup(choice.id, part);
    } else if (startGroup.IsNull()) {
        const std::wstring newName(kNewGroupName);
        if (const auto made = CreateGroup(newName, part, false)) {
            choice.id = *made;
            choice.name = GroupName(choice.id).value_or(newName);
        }
        choice.kind = kind;
    } else {
        choice = {startGroup, GroupName(startGroup).value_or(L""), kind};
        AddToGroup(startGroup, part);
    }
    return choice;
}

void AutoGrouping::Record(host::ObjectId part, const GroupChoice& group)
{
    if (m_entry.contains(part))
        return;
    m_entry.emplace(part, m_members.ids.size());
    m_members.ids.push_back(part);
    m_members.groups.push_back(group.id);
    m_members.names.push_back(group.name);
    m_members.kinds.push_back(group.kind);
    m_grouped.Add(part);
}

std::optional<GroupChoice> AutoGrouping::Walk(host::ObjectId start, int kind,
                                              host::ObjectId startGroup)
{
    std::optional<GroupChoice> last;
    host::ObjectIdList metLibrary;
    std::deque<host::ObjectId> queue;
    host::ObjectId current = start, previous;
    bool first = true, foundUngrouped = false, queueHeldParts = false;
    // Each round takes a part off the ungrouped ones or the queue; the cap only guards against a
    // drawing whose parts keep queueing one another.
    const std::size_t roundCap = 4 * (m_ungroupedAtStart + m_grouped.Size()) + 16;
    for (std::size_t round = 0; round < roundCap; ++round) {
        if (!first && current == previous)
            break;
        const host::ObjectIdList grouped = Neighbours(m_grouped, current, kind);
        host::ObjectIdList library;
        m_library.Touching(current, 0, 0, library);
        if (!(first || !grouped.empty() || !library.empty() || foundUngrouped || queueHeldParts))
            break;

        const GroupChoice group = ChooseGroup(current, grouped, kind, startGroup);
        if (group.id.IsNull())
            break;
        last = group;
        for (host::ObjectId part : library) {
            AddToGroup(group.id, part);
            if (std::find(metLibrary.begin(), metLibrary.end(), part) == metLibrary.end())
                metLibrary.push_back(part);
        }
        Record(current, group);
        if (m_ungrouped.Contains(current)) {
            m_ungrouped.Remove(current);
            ++m_takenOff;
        }

        const host::ObjectIdList next = Neighbours(m_ungrouped, current, kind);
        foundUngrouped = !next.empty();
        previous = current;
        first = false;
        if (!next.empty()) {
            current = next.front();
            queue.insert(queue.end(), next.begin() + 1, next.end());
            queueHeldParts = !queue.empty();
        } else if (!queue.empty()) {
            // A queued part the walk has grouped since is passed over: taken again it would only
            // join a neighbour's group a second time, and parts stacked on one another (a drawing
            // pasted over itself) queue each other thousands of times.
            while (queue.size() > 1 && m_entry.contains(queue.front()))
                queue.pop_front();
            queueHeldParts = true;
            current = queue.front();
            queue.pop_front();
        } else {
            queueHeldParts = false;
        }
        if (m_takenOff >= m_ungroupedAtStart)
            break;
    }
    // Nested walks from library parts end when no ungrouped part is left near them; the depth
    // bound keeps a pathological drawing from exhausting the stack.
    if (m_depth < 64) {
        ++m_depth;
        for (host::ObjectId library : metLibrary)
            GroupAroundLibraryPart(library);
        --m_depth;
    }
    return last;
}

void AutoGrouping::GroupAroundLibraryPart(host::ObjectId library)
{
    for (int kind = 1; kind <= 4; ++kind) {
        for (host::ObjectId part : UngroupedTouching(library, kind)) {
            if (!FirstRouteGroup(part, kind).IsNull())
                continue;
            const auto group = Walk(part, kind, FirstRouteGroup(library, kind));
            if (group)
                AddToGroup(group->id, library);
        }
    }
}

// Appends each group of the member lists that now holds the part, once.
void Report(host::ObjectId part, const MemberLists& members, host::ObjectIdList& groups,
            host::StringList& names, std::vector<int>& kinds)
{
    std::unordered_map<host::ObjectId, bool> holds;
    for (std::size_t i = 0; i < members.ids.size(); ++i) {
        const host::ObjectId group = members.groups[i];
        auto known = holds.find(group);
        if (known == holds.end()) {
            const auto list = GroupMembers(group).value_or(host::ObjectIdList{});
            known =
                holds.emplace(group, std::find(list.begin(), list.end(), part) != list.end()).first;
        }
        if (!known->second || std::find(groups.begin(), groups.end(), group) != groups.end())
            continue;
        groups.push_back(group);
        names.push_back(members.names[i]);
        kinds.push_back(members.kinds[i]);
    }
}

}  // namespace

bool MayGroupUnlistedPart(int partKind, int wantedKind)
{
    return (partKind == 0 || partKind == wantedKind) && !(partKind == 0 && wantedKind == 0);
}

bool GroupUnlistedPart(host::ObjectId part, int wantedKind, int entryCount, MemberLists members,
                       host::ObjectIdList& groups, host::StringList& names, std::vector<int>& kinds,
                       bool report)
{
    const int partKind = PartKind(part);
    if (!MayGroupUnlistedPart(partKind, wantedKind))
        return false;
    AutoGrouping run(members, static_cast<std::size_t>(std::max(entryCount, 0)),
                     KeptAttributePartScan());
    run.Scan();
    bool reportNow = false;
    if (partKind == wantedKind) {
        reportNow = run.Walk(part, partKind, host::ObjectId{}).has_value();
    } else {
        std::vector<host::ObjectIdList> touching;
        for (int kind = 1; kind <= 4; ++kind)
            touching.push_back(run.UngroupedTouching(part, kind));
        std::optional<GroupChoice> lastProduced, result;
        for (int kind = 1; kind <= 4; ++kind) {
            for (host::ObjectId piece : touching[static_cast<std::size_t>(kind - 1)]) {
                if (FirstRouteGroup(piece, kind).IsNull()) {
                    const auto group = run.Walk(piece, kind, FirstRouteGroup(part, kind));
                    if (group) {
                        lastProduced = group;
                        AddToGroup(group->id, part);
                    }
                }
                if (kind == wantedKind)
                    result = lastProduced;
            }
        }
        reportNow = result.has_value() || report;
    }
    if (reportNow)
        Report(part, members, groups, names, kinds);
    return true;
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

int RootComn_SetGroupToUnknownGroupMember(host::ObjectId part, int wantedKind, int, int entryCount,
                                          host::ObjectIdList& memberIds,
                                          host::ObjectIdList& memberGroups,
                                          host::StringList& memberGroupNames,
                                          std::vector<int>& memberGroupKinds,
                                          host::ObjectIdList& groups, host::StringList& names,
                                          std::vector<int>& kinds, int report) noexcept
{
    return host::Guarded(-1, [&] {
        const MemberLists members{memberIds, memberGroups, memberGroupNames, memberGroupKinds};
        return GroupUnlistedPart(part, wantedKind, entryCount, members, groups, names, kinds,
                                 report != 0)
                   ? 0
                   : -1;
    });
}
