// Connection points where sections meet parts.
#include "tarvo/routeedit/section/section_connect_points.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <string>

namespace {

// Finds where parts touch each other and where a section line meets a part, working from the
// connection points stored on a part's connection layer. Points of two parts count as the same
// within a fixed distance, and this value also decides whether a tee's branch matches a given
// point. The branch is told by geometry alone, from directions around the block's insertion point
// or, failing that, from distances. The search along a section line tries the branch first if
// asked, then the nearest point for parts in section mode, then the nearest point ahead.
constexpr double kSameConnectPoint = 0.1;

std::vector<host::Point3d> SectionConnectPointsOf(host::ObjectId part)
{
    // A failed read gives an empty list, dropping whatever was filled in so far, so callers see it
    // as a part without connection points.
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

// Opposite directions fold to one value: 10 and 190 degrees both give 10, so the two ends of a
// straight run compare equal.
int TeeFoldedDirection(const host::Point3d& from, const host::Point3d& to)
{
    const int angle = RuleComn_getIntAngle(from, to);
    return angle >= 180 ? angle - 180 : angle;
}

bool IsSectionMode(const std::wstring& mode)
{
    return host::EqualCaseless(mode, L"SE");
}

}  // namespace

host::Point3d GetCommonConnectPoint(host::ObjectId a, host::ObjectId b)
{
    const std::vector<host::Point3d> ofB = SectionConnectPointsOf(b);
    for (const host::Point3d& p : SectionConnectPointsOf(a)) {
        for (const host::Point3d& q : ofB) {
            // The first pair within reach wins, not the closest one, and the point returned is a's
            // own.
            if (p.DistanceTo(q) <= kSameConnectPoint)
                return p;
        }
    }
    return {};
}

bool FindMatchingConnectPoints(host::ObjectId a, host::ObjectId b, int& numberInA, int& numberInB)
{
    const std::vector<host::Point3d> ofA = SectionConnectPointsOf(a);
    const std::vector<host::Point3d> ofB = SectionConnectPointsOf(b);
    for (std::size_t i = 0; i < ofA.size(); ++i) {
        for (std::size_t j = 0; j < ofB.size(); ++j) {
            if (ofA[i].DistanceTo(ofB[j]) <= kSameConnectPoint) {
                numberInA = static_cast<int>(i) + 1;
                numberInB = static_cast<int>(j) + 1;
                return true;
            }
        }
    }
    return false;
}

namespace tarvo::section {

bool TeeBranchOf(const host::Point3d& insertion, const host::Point3d (&points)[3],
                 host::Point3d& branch)
{
    const int d0 = TeeFoldedDirection(insertion, points[0]);
    const int d1 = TeeFoldedDirection(insertion, points[1]);
    const int d2 = TeeFoldedDirection(insertion, points[2]);
    // The direction that stands alone marks the branch. Real directions 0, 90 and 180 fold to 0,
    // 90 and 0, so d0 equals d2 and points[1] is the branch; three different directions give no
    // answer.
    if (d0 != d1) {
        if (d0 == d2)
            branch = points[1];
        else if (d1 == d2)
            branch = points[0];
        else
            return false;
        return true;
    }
    if (d0 != d2) {
        branch = points[2];
        return true;
    }
    // All on one line: the branch is the point outside the strictly farthest pair.
    const double d01 = points[0].DistanceTo(points[1]);
    // With distances 10 between points 0 and 1, 4 between 0 and 2, and 6 between 1 and 2, the run
    // is 0 to 1 and the branch is points[2]. A tie for the longest leaves the branch undecided.
    const double d02 = points[0].DistanceTo(points[2]);
    const double d12 = points[1].DistanceTo(points[2]);
    if (d01 > d02 && d01 > d12)
        branch = points[2];
    else if (d02 > d01 && d02 > d12)
        branch = points[1];
    else if (d12 > d01 && d12 > d02)
        branch = points[0];
    else
        return false;
    return true;
}

}  // namespace tarvo::section

bool GetTeeBranchPoint(host::ObjectId part, const host::Point3d* compare, host::Point3d* branch)
{
    const std::vector<host::Point3d> points = SectionConnectPointsOf(part);
    if (points.size() != 3)
        return false;
    host::Point3d insertion;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return false;
        insertion = reference->Position();
    }
    host::Point3d found;
    if (!tarvo::section::TeeBranchOf(insertion, {points[0], points[1], points[2]}, found))
        return false;
    // A compare point turns the call into a test, and branch is then not written even when given.
    if (compare)
        return found.DistanceTo(*compare) <= kSameConnectPoint;
    if (branch)
        *branch = found;
    return true;
}

int GetSectionConnectPoint(const std::vector<host::Point3d>& line, host::ObjectId part,
                           host::Point3d& point, bool branch, host::ObjectId route)
{
    if (line.size() < 2)
        return -1;
    const host::Point3d p0 = line[0];
    const host::Point3d p1 = line[1];
    host::Point3d branchPoint;
    // A branch that cannot be told is no failure; the search goes on with the ordinary rules
    // below.
    if (branch && GetTeeBranchPoint(part, nullptr, &branchPoint)) {
        point = branchPoint;
        return 0;
    }
    CAttributeData attributes;
    std::wstring mode = attributes.GetValueAttID(part, L"$P03");
    // The part's own mode comes first; the route is asked only when the part is not in section
    // mode and a route was given.
    if (!IsSectionMode(mode) && !route.IsNull())
        mode = attributes.GetValueAttID(route, L"$P03");
    if (IsSectionMode(mode)) {
        host::Point3d from = p0;
        host::Point3d nearest;
        if (KxComn_GetNearConnectPoint(part, from, nearest, nullptr) != 0)
            return -1;
        point = nearest;
        return 0;
    }
    bool found = false;
    double best = 0.0;
    for (const host::Point3d& c : SectionConnectPointsOf(part)) {
        const double distance = p0.DistanceTo(c);
        // A point within 0.5 of p0 skips the direction test, because the direction over so short a
        // distance says little. A point farther off must lie ahead along the line, however near it
        // is compared with the others.
        if (distance > 0.5 && !RuleComn_isDirection(p0, c, p0, p1, false))
            continue;
        if (!found || distance < best) {
            found = true;
            best = distance;
            point = c;
        }
    }
    return found ? 0 : -1;
}
