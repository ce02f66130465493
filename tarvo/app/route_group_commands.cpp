// Route joining and route-group maintenance over the program objects of the drawing.
#include "tarvo/app/route_group_commands.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/app/regroup_copies.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/pipe_replace.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo {
namespace {

// Joins parts to route groups, tests whether two parts touch, and groups, audits or merges route
// parts. RootJoint, SpJoint and GroupMerge work on the user's selection, while GroupMake,
// GroupAped and GroupTest search the whole drawing, narrow it to parts in no group and print the
// time taken. Most membership changes go through shared grouping routines; GroupTest edits the
// group objects directly. Nothing is kept here between commands, so each one reads the groups
// afresh.
constexpr int kGroupedEquipment = 0;
constexpr int kRoutePieceLink = 1;
// Route kinds are a separate scale from the part types above: 1 as a part type is a route piece, 1
// as a route kind is pipe.
constexpr int kPipeRoute = 1;
constexpr int kDuctRoute = 2;
constexpr double kMsPerDay = 86400000.0;

// Program objects: references carrying both of the suite's records.
host::CodedList ProgramObjectFilter()
{
    return {{0, std::wstring(L"INSERT")},
            {-3, std::wstring(L"KX_LINK")},
            {1001, std::wstring(L"KX_ATTR")}};
}

// An empty mode asks the user to select, and "I" takes what was selected before the command. A
// cancelled or empty selection gives an empty list.
host::ObjectIdList PickProgramObjects(std::wstring_view mode)
{
    const host::CodedList filter = ProgramObjectFilter();
    if (auto set = host::SelectionSet::Select(mode, &filter))
        return set->Ids();
    return {};
}

// Every object of the drawing carrying either record.
host::ObjectIdList WholeDrawingRouteObjects()
{
    // No entity type is asked for, so the result is not limited to block references.
    const host::CodedList filter{{-3, std::wstring(L"KX_LINK,KX_ATTR")}};
    if (auto set = host::SelectionSet::Select(L"X", &filter))
        return set->Ids();
    return {};
}

void BringDocumentForward()
{
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        const host::WindowHandle view = doc->ViewHandle();
        if (!view.IsNull())
            (void)host::Send(view, host::msg::kActivate, 1, 0);
    }
}

bool IsGrouped(host::ObjectId id)
{
    host::ObjectIdList groups;
    return KxceComn_GetObjectGroups(id, groups, false);
}

// Field 0 of the object's KX_LINK record; nothing without one.
std::optional<std::wstring> LinkKindText(host::ObjectId id)
{
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(id, L"KX_LINK", &record, false) != 0)
        return std::nullopt;
    // An empty record gives an empty text, which callers can tell from the missing record above.
    if (record.empty())
        return std::wstring();
    const std::wstring& first = record.front();
    // "1|A|B" gives "1"; without a bar the whole field is returned.
    return first.substr(0, first.find(L'|'));
}

// The ungrouped route parts of KX_GROUP_APED and KX_GROUP_TEST: a route kind other than "0".
host::ObjectIdList UngroupedRouteParts(const host::ObjectIdList& objects)
{
    host::ObjectIdList out;
    for (const host::ObjectId id : objects) {
        // An empty kind differs from "0", so an ungrouped object with an empty KX_LINK record is
        // included.
        const auto kind = LinkKindText(id);
        if (kind && !host::EqualCaseless(*kind, L"0") && !IsGrouped(id))
            out.push_back(id);
    }
    return out;
}

double UserTimerDays()
{
    // The host keeps this timer in days and fractions of a day, hence the milliseconds-per-day
    // factor in ElapsedBetween.
    return host::GetVarReal(L"TDUSRTIMER");
}

std::wstring BlockNameOf(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return {};
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    return record ? record->Name() : std::wstring();
}

}  // namespace

ElapsedTime ElapsedBetween(double startDays, double endDays)
{
    // A timer set back between the two readings gives zero instead of a negative time.
    const double ms = std::max(0.0, (endDays - startDays) * kMsPerDay);
    const auto total = static_cast<long long>(std::llround(ms));
    ElapsedTime t;
    // 3723004 ms splits into 1 h, 2 min, 3 s and 4 ms. Hours are not wrapped, so 25 hours stay 25.
    t.hours = static_cast<int>(total / 3600000);
    t.minutes = static_cast<int>(total / 60000 % 60);
    t.seconds = static_cast<int>(total / 1000 % 60);
    t.milliseconds = static_cast<int>(total % 1000);
    return t;
}

void RootJoint()
{
    const host::ObjectIdList picked = PickProgramObjects(L"");
    if (picked.size() != 2)
        return;
    const int b = PipeComn_PgetPartsType(picked[0]);
    const int c = PipeComn_PgetPartsType(picked[1]);
    // Two route pieces or two pieces of equipment are not joined, as neither side is then the one
    // to take over the other's groups.
    if ((b == kRoutePieceLink && c == kRoutePieceLink) ||
        (b == kGroupedEquipment && c == kGroupedEquipment))
        return;
    if (b == kRoutePieceLink || c == kRoutePieceLink) {
        const host::ObjectId piece = b == kRoutePieceLink ? picked[0] : picked[1];
        const host::ObjectId part = b == kRoutePieceLink ? picked[1] : picked[0];
        const int kind = tarvo::RouteKindOf(piece);
        // Stays null for a route that is neither pipe nor duct; the part then still joins the
        // groups, but the piece is not rebuilt around it.
        RouteLineMaker maker = nullptr;
        if (kind == kPipeRoute)
            maker = &PipeComn_RebuildPieceMaker;
        else if (kind == kDuctRoute)
            maker = &DuctCore_RebuildPieceAlongLine;
        // The part enters every group of the piece, and this is done before the replacement below
        // works on the piece.
        host::ObjectIdList groups;
        (void)KxceComn_GetObjectGroups(piece, groups, false);
        (void)RootComn_MakeGroup({part}, groups);
        if (maker != nullptr) {
            host::ObjectIdList made;
            (void)RuleComn_rootReplace(maker, piece, part, made, nullptr, kind, true, true, false);
        }
        return;
    }
    // Neither is a route piece here. With types 0 and 2 the equipment joins the groups of the
    // other part, whichever was picked first; when neither type is 0, the second pick joins the
    // groups of the first.
    const host::ObjectId joining = b != kGroupedEquipment ? picked[1] : picked[0];
    const host::ObjectId holder = b != kGroupedEquipment ? picked[0] : picked[1];
    host::ObjectIdList groups;
    (void)KxceComn_GetObjectGroups(holder, groups, false);
    (void)RootComn_MakeGroup({joining}, groups);
}

void SpJoint()
{
    // Only an empty earlier selection leads to a prompt; one with three objects ends the command
    // without asking again.
    host::ObjectIdList picked = PickProgramObjects(L"I");
    if (picked.empty())
        picked = PickProgramObjects(L"");
    if (picked.size() != 2)
        return;
    // The second pick is the only candidate, so anything in touching means that these two parts
    // meet.
    host::ObjectIdList touching;
    (void)RootComn_GetConnectBlock4({picked[1]}, picked[0], touching, 0, 0);
    host::Print(touching.empty() ? L"\n接続されていません。" : L"\n接続されています。");
}

void GroupMake()
{
    BringDocumentForward();
    host::ObjectIdList ungrouped;
    // The drawing search also returns objects with only KX_ATTR, so KX_LINK is tested again here.
    for (const host::ObjectId id : WholeDrawingRouteObjects())
        if (hostutil::HasXData(id, L"KX_LINK") && !IsGrouped(id))
            ungrouped.push_back(id);
    if (ungrouped.empty())
        return;
    // Started after the search, so the printed time covers the regrouping alone.
    const double start = UserTimerDays();
    (void)RegroupCopies(ungrouped);
    const ElapsedTime t = ElapsedBetween(start, UserTimerDays());
    host::Print(host::Format(LoadText(res::kGroupMakeTime), t.hours, t.minutes, t.seconds,
                             t.milliseconds, static_cast<int>(ungrouped.size())));
}

void GroupAped()
{
    BringDocumentForward();
    const host::ObjectIdList ungrouped = UngroupedRouteParts(WholeDrawingRouteObjects());
    if (ungrouped.empty())
        return;
    const double start = UserTimerDays();
    host::ProgressMeter& meter = host::StatusProgress();
    const int n = static_cast<int>(ungrouped.size());
    for (int j = 0; j < n; ++j) {
        const host::ObjectId part = ungrouped[static_cast<std::size_t>(j)];
        // The list was made before the loop, and grouping an earlier part may have brought this
        // one into a group, so membership is tested again.
        if (IsGrouped(part)) {
            host::Print(host::Format(LoadText(res::kAlreadyGrouped), j, n));
            continue;
        }
        (void)meter.Start(host::Format(LoadText(res::kGroupingProgress), j, n), 0, n);
        (void)meter.SetPosition(j);
        // Fresh lists for each part, so results of one call do not carry over into the next; only
        // the grouping itself matters here.
        host::ObjectIdList memberIds, memberGroups, groups;
        host::StringList memberNames, names;
        std::vector<int> memberKinds, kinds;
        (void)RootComn_SetGroupToUnknownGroupMember(part, tarvo::RouteKindOf(part), 0, 0,
                                                    memberIds, memberGroups, memberNames,
                                                    memberKinds, groups, names, kinds, 0);
    }
    (void)meter.Restore();
    const ElapsedTime t = ElapsedBetween(start, UserTimerDays());
    host::Print(host::Format(LoadText(res::kGroupApedTime), t.hours, t.minutes, t.seconds,
                             t.milliseconds));
}

void GroupTest()
{
    BringDocumentForward();
    const host::ObjectIdList ungrouped = UngroupedRouteParts(WholeDrawingRouteObjects());
    if (ungrouped.empty())
        return;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const double start = UserTimerDays();
    // The entries are copied out and the dictionary closed before any group is opened for write.
    std::vector<std::pair<std::wstring, host::ObjectId>> entries;
    if (auto dictionary = host::OpenForRead<host::Dictionary>(db->GroupDictionaryId()))
        entries = dictionary->Entries();
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kGroupAuditProgress), 0, static_cast<int>(entries.size()));
    int errors = 0;
    int position = 0;
    for (const auto& [name, groupId] : entries) {
        (void)meter.SetPosition(++position);
        // Only anonymous groups, whose names begin with an asterisk, are audited: "*A12" is
        // checked, a group the user named "PUMP" is left as it is. The meter has already moved on,
        // so skipped groups count as progress too.
        if (name.empty() || name.front() != L'*')
            continue;
        auto group = host::OpenForWrite<host::Group>(groupId);
        if (!group)
            continue;
        // A copy, so that removing and prepending members does not disturb the loop.
        const host::ObjectIdList members = group->StoredEntityIds();
        for (const host::ObjectId member : members) {
            bool readable = false;
            bool hasReactors = false;
            // The member is closed again at the end of this block, before the group is changed.
            if (auto object = host::OpenForRead<host::DbObject>(member)) {
                readable = true;
                hasReactors = !object->PersistentReactors().empty();
            }
            // Counts members that cannot be opened or have no reactors. A member dropped below
            // only because it is in the ungrouped list is not counted as an error.
            if (!readable || !hasReactors)
                ++errors;
            // Unreadable members and those that do not report the group themselves are dropped for
            // good. A readable member without reactors is taken out and put back, which makes the
            // group attach itself to it again.
            if (std::find(ungrouped.begin(), ungrouped.end(), member) != ungrouped.end() ||
                !readable) {
                (void)group->Remove(member);
            } else if (!hasReactors) {
                (void)group->Remove(member);
                (void)group->Prepend(member);
                host::Print(host::Format(LoadText(res::kGroupMemberRepaired), name.c_str(),
                                         BlockNameOf(member).c_str()));
            }
        }
    }
    (void)meter.Restore();
    const ElapsedTime t = ElapsedBetween(start, UserTimerDays());
    host::Print(host::Format(LoadText(res::kGroupAuditEnd), t.hours, t.minutes, t.seconds,
                             t.milliseconds, errors));
}

void GroupMerge()
{
    // -1 until the first route piece sets the kind. Picking a pipe piece, a duct piece and
    // equipment, in that order, skips the duct piece and keeps the groups of the other two.
    int routeKind = -1;
    host::ObjectIdList collected;
    for (const host::ObjectId id : PickProgramObjects(L"")) {
        const int type = PipeComn_PgetPartsType(id);
        if (type == kRoutePieceLink) {
            const int kind = tarvo::RouteKindOf(id);
            if (routeKind == -1)
                routeKind = kind;
            else if (kind != routeKind)
                continue;
        } else if (type != kGroupedEquipment) {
            continue;
        }
        host::ObjectIdList groups;
        (void)KxceComn_GetObjectGroups(id, groups, false);
        // Pieces of the same route share groups, so each group is collected once; otherwise the
        // count below would be too high.
        for (const host::ObjectId g : groups)
            if (std::find(collected.begin(), collected.end(), g) == collected.end())
                collected.push_back(g);
    }
    // Three pieces of one group collect a single entry, which leaves nothing to merge.
    if (collected.size() > 1)
        (void)RootComn_MakeGroup({}, collected);
}

}  // namespace tarvo
