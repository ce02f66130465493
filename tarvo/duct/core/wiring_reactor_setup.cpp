// The set-up passes that attach the wiring watch callbacks.
#include "tarvo/duct/core/wiring_reactor_setup.h"

#include "tarvo/common/entity_reactor_data.h"
#include "tarvo/duct/core/route_watch.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/route_grouping.h"
#include "tarvo/duct/core/wiring_links.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/xdata_holders.h"
#include "host/editor/command_line.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <unordered_set>
#include <cmath>

namespace {

// Attaches the callbacks that keep wire lengths, vertical lengths and summed values current to the
// parts that need them. The full pass walks model-space objects carrying KX_LINK or KX_ATTR and
// takes its neighbours from existing groups, so it forms none itself. The quick pass starts from
// KX_LINK parts, matches equipment points with route ends by distance, groups what it matches,
// then offers to group the rest. The third entry point needs neither groups nor points, since the
// order of the list it is given says which parts adjoin. Shared helpers read attributes and group
// membership.
constexpr wchar_t kKkWiringApp[] = L"KX_KKWIRING";
constexpr double kJoinTolerance = 0.1;
constexpr wchar_t kGroupNowQuestion[] =
    L"グループ化されていない経路が存在します、今すぐグループ化しますか";

// Callers test S390 for presence only, so a stored zero still qualifies a piece for watching,
// whereas S225 has to convert to a non-zero number. A failed read is not reported; the lookup then
// works on whatever the record holds.
std::optional<std::wstring> Attribute(host::ObjectId id, const wchar_t* attribute)
{
    host::StringList record;
    (void)hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, record);
    return tarvo::AttributeValue(record, attribute);
}

bool HasNonZeroSum(host::ObjectId id)
{
    return host::WtoF(Attribute(id, L"S225").value_or(L"")) != 0;
}

bool Near(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= kJoinTolerance;
}

host::ObjectIdList GroupsOfPart(host::ObjectId id)
{
    host::ObjectIdList groups;
    (void)KxceComn_GetObjectGroups(id, groups, false);
    return groups;
}

// A group that cannot be opened for write is left as it is, and the caller is not told.
void PrependTo(host::ObjectId groupId, host::ObjectId part)
{
    if (auto group = host::OpenForWrite<host::Group>(groupId))
        (void)group->Prepend(part);
}

// The program objects of model space: entities with KX_LINK or KX_ATTR data.
host::ObjectIdList ProgramObjects()
{
    host::ObjectIdList ids;
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return ids;
    // Only the objects the database lists as holding either application's data are tested, in
    // the order of model space.
    const std::unordered_set<host::ObjectId> holders =
        host::XDataHolders(*db, std::wstring(kxcomn::kLinkApp) + L"," + kxcomn::kAttributeApp);
    // Leaving here spares a drawing without program data the walk through model space.
    if (holders.empty())
        return ids;
    // Walking model space rather than the set keeps a stable order and drops holders that lie
    // elsewhere, such as inside block definitions.
    for (const host::ObjectId id : tarvo::ModelSpaceEntities())
        if (holders.contains(id) && (hostutil::HasXData(id, kxcomn::kLinkApp) ||
                                     hostutil::HasXData(id, kxcomn::kAttributeApp)))
            ids.push_back(id);
    return ids;
}

// Tallies for the line printed at the end. One equipment can count as both wired and summed, and
// pairs rises per matching route end, so a route touching the same equipment with both ends can
// add two.
struct QuickCounts {
    int wiredEquipment = 0, summedEquipment = 0, summedRoutes = 0, pairs = 0, groups = 0,
        ungrouped = 0;
};

// Joins one equipment and one route end at its connection point as step 4 of the quick pass.
void JoinAtPoint(host::ObjectId equipment, host::ObjectId route, QuickCounts& counts)
{
    const host::ObjectIdList equipmentGroups = GroupsOfPart(equipment);
    const host::ObjectIdList routeGroups = GroupsOfPart(route);
    if (!equipmentGroups.empty() && !routeGroups.empty()) {
        if (std::find(equipmentGroups.begin(), equipmentGroups.end(), routeGroups.front()) ==
            equipmentGroups.end())
            return;
    } else {
        if (!equipmentGroups.empty()) {
            PrependTo(equipmentGroups.front(), route);
        } else if (!routeGroups.empty()) {
            PrependTo(routeGroups.front(), equipment);
        } else {
            const host::ObjectId group = KxceComn_NewAnonymousGroup();
            if (auto opened = host::OpenForWrite<host::Group>(group)) {
                (void)opened->Append(equipment);
                (void)opened->Append(route);
            }
        }
        ++counts.groups;
    }
    AttachObjectReactor(equipment, WiringRiseCallback);
    AttachObjectReactor(route, WiringRiseCallback);
    ++counts.pairs;
}

}  // namespace

// Several callbacks may land on one object, because the three tests are independent: the S225 test
// applies to any part type, the other two to equipment and to routes.
void KxceComn_AttachWiringReactors()
{
    tarvo::PostActivateToDocument();
    const host::ObjectIdList ids = ProgramObjects();
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(L"ﾘｱｸﾀ設定中...", 0, static_cast<int>(ids.size()));
    int done = 0;
    for (const host::ObjectId id : ids) {
        (void)meter.SetPosition(++done);
        const int type = PipeComn_PgetPartsType(id);
        if (type == 0 && hostutil::HasXData(id, kKkWiringApp))
            AttachObjectReactor(id, &WiredEquipmentCallback);
        if (HasNonZeroSum(id))
            AttachObjectReactor(id, &WiringSumCallback);
        if (type != 1 || !Attribute(id, L"S390"))
            continue;
        // The neighbours come from group membership, so a piece with S390 but no joined parts gets
        // no rise watch at all, and neither end is attached alone.
        const host::ObjectIdList roots = tarvo::GroupRootsOf(id);
        for (const host::ObjectId root : roots)
            AttachObjectReactor(root, WiringRiseCallback);
        if (!roots.empty())
            AttachObjectReactor(id, WiringRiseCallback);
        // No user break here: the pass runs as a drawing opens, when an Esc waiting in the input
        // is the first key meant for the drawing's window, and a drawing left half watched would
        // keep stale wire lengths and rises without a word. Each part costs only an attachment.
    }
    (void)meter.Restore();
}

namespace {

// Parts left out of every group when a route is among them: grouped at once under the service
// option "GROUP", otherwise when the user agrees.
void OfferGrouping(const host::ObjectIdList& ungrouped, const host::ObjectIdList& routes)
{
    const bool anyRoute = std::any_of(ungrouped.begin(), ungrouped.end(), [&](host::ObjectId id) {
        return std::find(routes.begin(), routes.end(), id) != routes.end();
    });
    if (!anyRoute)
        return;
    if (!tarvo::Contains(tarvo::ReadOption(L"ｻｰﾋﾞｽ"), L"GROUP") &&
        host::ShowMessageBox({}, kGroupNowQuestion, tarvo::LoadText(tarvo::res::kCaption),
                             host::MessageBoxButtons::YesNo) != host::kIdYes)
        return;
    KxceComn_GroupRouteParts(ungrouped);
}

}  // namespace

void KxceComn_AttachWiringReactorsQuick()
{
    const double startDays = host::GetVarReal(L"TDUSRTIMER");
    tarvo::PostActivateToDocument();
    const host::ObjectIdList linked = KxceComn_GetLinkedParts();
    const host::ObjectIdList equipment = KxceComn_FilterByRootType(0, &linked);
    const host::ObjectIdList routes = KxceComn_FilterByRootType(1, &linked);
    QuickCounts counts;
    host::ProgressMeter& meter = host::StatusProgress();

    (void)meter.Start(L"機器リアクタ設定中...", 0, static_cast<int>(equipment.size()));
    for (const host::ObjectId id : equipment) {
        if (hostutil::HasXData(id, kKkWiringApp)) {
            AttachObjectReactor(id, &WiredEquipmentCallback);
            ++counts.wiredEquipment;
        }
        if (HasNonZeroSum(id)) {
            AttachObjectReactor(id, &WiringSumCallback);
            ++counts.summedEquipment;
        }
    }
    (void)meter.Start(L"経路リアクタ設定中...", 0, static_cast<int>(routes.size()));
    // End points are read once per route here and reused for every equipment below, instead of
    // being read again for each combination.
    std::vector<std::pair<host::ObjectId, std::vector<host::Point3d>>> risingRoutes;
    for (const host::ObjectId id : routes) {
        if (HasNonZeroSum(id)) {
            AttachObjectReactor(id, &WiringSumCallback);
            ++counts.summedRoutes;
        }
        if (Attribute(id, L"S390")) {
            std::vector<host::Point3d> ends = tarvo::MarksOn(id, KXCONECT_LAYER);
            // Only the first two marks are treated as ends; further marks on that layer take no
            // part in the matching.
            if (ends.size() > 2)
                ends.resize(2);
            risingRoutes.emplace_back(id, std::move(ends));
        }
    }
    (void)meter.Start(L"機器・経路リアクタ設定中...", 0, static_cast<int>(equipment.size()));
    for (const host::ObjectId id : equipment) {
        const std::vector<host::Point3d> points = tarvo::MarksOn(id, KXCONECT_LAYER);
        for (const auto& [route, ends] : risingRoutes)
            for (const host::Point3d& end : ends)
                if (std::any_of(points.begin(), points.end(),
                                [&](const host::Point3d& p) { return Near(p, end); }))
                    JoinAtPoint(id, route, counts);
    }
    (void)meter.Restore();
    // Collected after the joining loop, so parts grouped a moment ago are not offered again.
    host::ObjectIdList ungrouped;
    for (const host::ObjectId id : linked)
        if (GroupsOfPart(id).empty())
            ungrouped.push_back(id);
    counts.ungrouped = static_cast<int>(ungrouped.size());
    // The timer counts in days, hence 86400000 milliseconds per day. A difference of 0.0001 gives
    // 8640 ms, printed as 0:0:8:640. A clock set back during the run yields zero rather than a
    // negative time.
    const double elapsedMs = std::max(0.0, (host::GetVarReal(L"TDUSRTIMER") - startDays) * 86400000.0);
    const int ms = static_cast<int>(elapsedMs);
    host::Print(host::Format(L"\nリアクタ設定終了...%d:%d:%d:%d <%d><%d><%d><%d><%d>...<%d>\n",
                             ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000,
                             counts.wiredEquipment, counts.summedEquipment, counts.summedRoutes,
                             counts.pairs, counts.groups, counts.ungrouped));
    OfferGrouping(ungrouped, routes);
}

// Only direct list neighbours count. For equipment, route, route, equipment, with S390 on both
// routes, each route is watched with the equipment beside it; a third route between them would be
// skipped.
void KxceComn_WatchS390Routes(const host::ObjectIdList& route)
{
    const auto isEquipment = [&](std::size_t i) {
        return i < route.size() && PipeComn_PgetPartsType(route[i]) == 0;
    };
    for (std::size_t i = 0; i < route.size(); ++i) {
        if (PipeComn_PgetPartsType(route[i]) != 1 || !Attribute(route[i], L"S390"))
            continue;
        // The index is unsigned, so the first element must be excluded before subtracting. The
        // bounds test inside the lambda covers the element past the end.
        const bool before = i > 0 && isEquipment(i - 1);
        const bool after = isEquipment(i + 1);
        if (!before && !after)
            continue;
        AttachObjectReactor(route[i], WiringRiseCallback);
        if (before)
            AttachObjectReactor(route[i - 1], WiringRiseCallback);
        if (after)
            AttachObjectReactor(route[i + 1], WiringRiseCallback);
    }
}
