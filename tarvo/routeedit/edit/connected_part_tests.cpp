// Line, side and record look-ups of the route edit.
#include "tarvo/routeedit/edit/connected_part_tests.h"

#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"
#include "tarvo/routeedit/edit/part_queries.h"
#include "tarvo/routeedit/edit/route_edit_model.h"

#include "host/db/entities/line.h"
#include "host/db/open.h"

int HaveSameWholeDegreeDirection(host::ObjectId a, host::ObjectId b)
{
    const std::vector<host::Point3d> first = tarvo::routeedit::ConnectPointsOfPart(a);
    const std::vector<host::Point3d> second = tarvo::routeedit::ConnectPointsOfPart(b);
    if (first.size() != 2 || second.size() != 2)
        return 0;
    return tarvo::equipment::IsSameWholeDegreeDirection(first[0], first[1], second[0], second[1]) ? 1 : 0;
}

int SideOfLine(host::ObjectId line, const host::Point3d& point)
{
    auto entity = host::OpenForRead<host::Line>(line);
    if (!entity)
        return -1;
    const host::Result<host::Point3d> start = entity->StartPoint();
    const host::Result<host::Point3d> end = entity->EndPoint();
    if (!start || !end)
        return -1;
    return RuleComn_isSide(*start, *end, point);
}

int FindMoveEntryById(const tarvo::routeedit::RouteEditModel& model, host::ObjectId part)
{
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        if (model.parts[i] != nullptr && model.parts[i]->part == part)
            return static_cast<int>(i);
    }
    return -1;
}

void MapIdsToMoveEntries(const tarvo::routeedit::RouteEditModel& model, const host::ObjectIdList& ids,
                         std::vector<int>& indexes)
{
    for (const host::ObjectId id : ids)
        indexes.push_back(FindMoveEntryById(model, id));
}
