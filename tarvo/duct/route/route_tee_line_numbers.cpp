// The line numbers around a tee put into a drawn run.
#include "tarvo/duct/route/route_tee_line_numbers.h"

#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/route/route_commit_steps.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/line_numbers.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "hostutil/xdata_core.h"

#include <cmath>
#include <cwchar>
#include <numbers>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tarvo::duct {

namespace {

constexpr double kSamePoint = 0.5;  // the NF export's tolerance for parts that meet
constexpr double kAlongArm = 0.7;   // cosine of the widest angle a piece lies off an arm

bool Meet(const host::Point3d& a, const host::Point3d& b)
{
    return std::abs(a.x - b.x) <= kSamePoint && std::abs(a.y - b.y) <= kSamePoint;
}

bool HasPointAt(const std::vector<host::Point3d>& points, const host::Point3d& point)
{
    for (const host::Point3d& p : points)
        if (Meet(p, point))
            return true;
    return false;
}

host::StringList AttributesOf(host::ObjectId part)
{
    host::StringList list;
    (void)hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, list);
    return list;
}

// Whether the part is one of the system's numbered parts.
bool NumberedInSystem(host::ObjectId part, const std::wstring& system)
{
    const host::StringList list = AttributesOf(part);
    return AttributeValue(list, L"S008").value_or(L"") == system &&
           AttributeValue(list, L"S037").has_value();
}

// Sets the part's line number.
void Renumber(host::ObjectId part, const std::wstring& number)
{
    host::StringList list = AttributesOf(part);
    if (AttributeValue(list, L"S037").value_or(L"") != number &&
        SetAttributeValue(list, L"S037", number))
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, list);
}

// The parts of the route group that meet the part at the point.
host::ObjectIdList PartsMeetingAt(host::ObjectId part, const host::Point3d& point)
{
    const host::ObjectId group = RuleComn_getGroupID(part, kCommitRouteKind);
    if (group.IsNull())
        return {};
    host::ObjectIdList met;
    int count = 0;
    if (RootComn_GetConnectBlock5(group, part, point, met, &count, 0, 0) < 0)
        return {};
    return met;
}

// The parts the walk along the run from start (reached at entry) numbers, in the order it meets
// them: a part of two ports takes the number and passes the walk on at its other port; a
// junction ends the line, taking its number only where the walk meets its first port (the line
// the export traces into it); parts of another system end it too. The walk only reads the
// drawing, so the route's connection index stays current while it runs; the numbers are
// written after it.
host::ObjectIdList PartsOfRun(host::ObjectId start, const host::Point3d& entry, host::ObjectId tee,
                              const std::wstring& system)
{
    host::ObjectIdList run;
    std::set<host::ObjectId> visited{tee};
    std::vector<std::pair<host::ObjectId, host::Point3d>> next{{start, entry}};
    while (!next.empty()) {
        const auto [part, at] = next.back();
        next.pop_back();
        if (!visited.insert(part).second)
            continue;
        const std::vector<host::Point3d> ports = ConnectPointsOf(part);
        if (ports.size() > 2) {
            if (Meet(ports.front(), at) && NumberedInSystem(part, system))
                run.push_back(part);
            continue;
        }
        if (!NumberedInSystem(part, system))
            continue;
        run.push_back(part);
        for (const host::Point3d& port : ports)
            if (!Meet(port, at))
                for (const host::ObjectId met : PartsMeetingAt(part, port))
                    next.emplace_back(met, port);
    }
    return run;
}

}  // namespace

std::wstring NumberRunBeyondTee(host::ObjectId tee, const host::StringList& teePara,
                               const host::ObjectIdList& split)
{
    const std::vector<host::Point3d> ports = ConnectPointsOf(tee);
    if (ports.size() < 3 || split.size() != 2)
        return {};
    const host::StringList attributes = AttributesOf(split.front());
    const std::wstring system = AttributeValue(attributes, L"S008").value_or(L"");
    const std::wstring runNumber = AttributeValue(attributes, L"S037").value_or(L"");
    if (system.empty() || system == L"-")
        return {};
    // The tee's first port is its first arm turned by its double-line angle, whichever block
    // (single or double line) stands for it now: the export reads the double-line one.
    const host::Point3d centre = RuleComn_getInsertPos(tee);
    std::optional<double> firstArm;
    std::wstring arm;
    std::wstring turn;
    if (DuctCore_FindParaValue(teePara, L"ARM1:", arm) == 0 &&
        DuctCore_FindParaValue(teePara, L"複線角度:", turn) == 0)
        firstArm = (std::wcstod(arm.c_str(), nullptr) + std::wcstod(turn.c_str(), nullptr)) *
                   std::numbers::pi / 180.0;
    else
        firstArm = std::atan2(ports.front().y - centre.y, ports.front().x - centre.x);
    // The split piece along the first arm stays on the traced line with the tee; where the
    // branch leaves by that arm, either piece may keep the run's number and the second moves on.
    std::size_t beyond = 1;
    bool teeOnRun = false;
    for (std::size_t n = 0; n < split.size(); ++n) {
        const std::vector<host::Point3d> ends = ConnectPointsOf(split[n]);
        if (ends.size() < 2)
            continue;
        const double dx = (ends[0].x + ends[1].x) / 2 - centre.x;
        const double dy = (ends[0].y + ends[1].y) / 2 - centre.y;
        const double along = dx * std::cos(*firstArm) + dy * std::sin(*firstArm);
        if (along > kAlongArm * std::hypot(dx, dy)) {
            beyond = 1 - n;
            teeOnRun = true;
        }
    }
    const std::vector<host::Point3d> farPiece = ConnectPointsOf(split[beyond]);
    host::Point3d entry = ports.front();
    for (const host::Point3d& port : ports)
        if (HasPointAt(farPiece, port))
            entry = port;
    const std::wstring number = NextFreeLineNumber(system);
    for (const host::ObjectId part : PartsOfRun(split[beyond], entry, tee, system))
        Renumber(part, number);
    return teeOnRun ? runNumber : std::wstring();
}

}  // namespace tarvo::duct
