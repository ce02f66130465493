// The level change at a route joint.
#include "tarvo/app/shared/joint_level.h"

#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <algorithm>
#include <vector>

namespace tarvo {
namespace {

constexpr wchar_t kMarkerApp[] = L"ELCHANGE";
constexpr wchar_t kPlugInModule[] = L"Tarvo.arx";
constexpr int kRootClass = 2;
constexpr int kRootSearchMode = 1;

// The add-in interface's route search and height change, as the plug-in exports them.
using RootSearch = int (*)(int mode, int stopFlag, int flag, host::ObjectId start,
                           host::ObjectId stop, host::Point3d startPoint, int spare,
                           host::ObjectIdList* found, host::ObjectIdList* data);
using HeightChange = int (*)(double level, host::ObjectIdList* starts,
                             std::vector<host::Point3d>* startPoints, host::ObjectIdList* found,
                             host::ObjectIdList* data);

double LevelOf(host::ObjectId part)
{
    return host::WtoF(AttributeValue(AttributesOf(part), kxcomn::kHeightId).value_or(L""));
}

bool HoldsId(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

host::ObjectIdList KindTwoRoots(host::ObjectId part)
{
    host::ObjectIdList roots;
    (void)RuleComn_getGroupRootIDs(part, roots, kRootClass, kRootSearchMode);
    return roots;
}

host::ObjectIdList FilteredRoots(host::ObjectId part, const host::ObjectIdList& excluded)
{
    host::ObjectIdList roots = KindTwoRoots(part);
    KxceComn_FilterJointRoots(roots, excluded);
    return roots;
}

// Members of the part's groups other than the excluded ids and the part itself.
host::ObjectIdList GroupMatesOf(host::ObjectId part, const host::ObjectIdList& excluded)
{
    host::ObjectIdList groups, mates;
    (void)KxceComn_GetObjectGroups(part, groups, false);
    for (const host::ObjectId group : groups)
        if (auto opened = host::OpenForRead<host::Group>(group))
            for (const host::ObjectId member : opened->AllEntityIds())
                if (member != part && !HoldsId(excluded, member) && !HoldsId(mates, member))
                    mates.push_back(member);
    return mates;
}

// The plan when all three levels agree and the one root found sits at that level too.
std::optional<JointLevelPlan> PlanAllEqual(host::ObjectId joint, host::ObjectId p1,
                                           host::ObjectId p2, host::ObjectId root, bool atP1,
                                           const host::ObjectIdList& excluded)
{
    host::ObjectIdList m = KindTwoRoots(root);
    if (atP1) {
        const host::ObjectIdList second = FilteredRoots(p2, excluded);
        if (second.size() == 1) {
            if (!m.empty())
                return JointLevelPlan{p1, p2, LevelOf(m.front())};
            m = KindTwoRoots(second.front());
            if (!m.empty())
                return JointLevelPlan{joint, p2, LevelOf(m.front())};
        }
    }
    if (m.empty())
        return std::nullopt;
    if (atP1)
        return JointLevelPlan{p1, {}, LevelOf(m.front())};
    return JointLevelPlan{joint, p2, LevelOf(m.front())};
}

}  // namespace

std::optional<JointLevelPlan> PlanJointLevel(host::ObjectId joint, host::ObjectId p1,
                                             host::ObjectId p2, const host::ObjectIdList& excluded)
{
    const double a = LevelOf(joint), b = LevelOf(p1), c = LevelOf(p2);
    if (a != b && b != c)
        return JointLevelPlan{joint, {}, b};
    std::optional<double> candidate;
    if (a == b && a != c)
        candidate = c;
    else if (a != b)
        candidate = b;
    bool atP1 = true;
    host::ObjectIdList roots = FilteredRoots(p1, excluded);
    if (roots.empty()) {
        roots = FilteredRoots(p2, excluded);
        atP1 = false;
    }
    if (roots.size() != 1)
        return std::nullopt;
    const host::ObjectId root = roots.front();
    const double e = LevelOf(root);
    const host::ObjectId found = atP1 ? p1 : p2;
    const host::ObjectId other = atP1 ? p2 : p1;
    if (candidate) {
        double level = b;
        if (b == e)
            level = c != e ? c : *candidate;
        return JointLevelPlan{found, other, level};
    }
    if (a != e)
        return std::nullopt;
    return PlanAllEqual(joint, p1, p2, root, atP1, excluded);
}

}  // namespace tarvo

void KxceComn_FilterJointRoots(host::ObjectIdList& ids, const host::ObjectIdList& excluded)
{
    host::ObjectIdList kept;
    for (const host::ObjectId id : ids) {
        const int partClass = PipeComn_PgetPartsType(id);
        if (tarvo::HoldsId(excluded, id) || partClass < 2 || partClass > 6)
            continue;
        // Only the part's own route group counts: an empty candidate list would not do.
        const host::ObjectIdList mates = tarvo::GroupMatesOf(id, excluded);
        if (mates.empty())
            continue;
        host::ObjectIdList touching;
        (void)RootComn_GetConnectBlock4(mates, id, touching, 0, 0);
        if (std::any_of(touching.begin(), touching.end(), [](host::ObjectId t) {
                const int touchingClass = PipeComn_PgetPartsType(t);
                return touchingClass >= 1 && touchingClass <= 6;
            }))
            kept.push_back(id);
    }
    ids = kept;
}

void KxceComn_ChangeJointLevel(const host::ObjectIdList& parts, const host::ObjectIdList& excluded)
{
    if (parts.size() != 3)
        return;
    const auto search = host::FindLoadedExportAs<tarvo::RootSearch>(tarvo::kPlugInModule,
                                                                    "KXAddinRootSearch");
    const auto change = host::FindLoadedExportAs<tarvo::HeightChange>(tarvo::kPlugInModule,
                                                                      "KXAddinPipeHeightChange");
    if (search == nullptr || change == nullptr)
        return;
    const host::ObjectId joint = parts[0];
    const auto plan = tarvo::PlanJointLevel(joint, parts[1], parts[2], excluded);
    if (!plan)
        return;
    (void)hostutil::WriteXDataStrings(joint, tarvo::kMarkerApp, {L"1"});
    const std::vector<host::Point3d> ends = tarvo::MarksOn(plan->start, KXCONECT_LAYER);
    const host::Point3d first = ends.empty() ? host::Point3d() : ends.front();
    host::ObjectIdList found, data;
    (void)search(0, plan->stop.IsNull() ? 0 : 1, 0, plan->start, plan->stop, first, 0, &found,
                 &data);
    host::ObjectIdList starts{plan->start};
    std::vector<host::Point3d> startPoints{first};
    (void)change(plan->level, &starts, &startPoints, &found, &data);
    for (const host::ObjectId id : found) {
        auto object = host::OpenForRead<host::DbObject>(id);
        if (!object || object->IsErased() || !hostutil::HasXData(*object, tarvo::kMarkerApp))
            continue;
        object.Close();
        (void)hostutil::RemoveXData(id, tarvo::kMarkerApp);
        host::Point3d middle = first;
        if (ends.size() >= 2)
            KxceComn_MidPoint(middle, ends[0], ends[1]);
        tarvo::routeedit::RouteEditPreset() = {1, id, middle, 0, 0, true};
        (void)ApiComn_sendCommand(L"KX_ROOT_EDIT", true, true, false);
        return;
    }
}
