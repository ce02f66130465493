// Connection points picked by distance and direction, shared ends and stacked stand symbols.
#include "tarvo/routeedit/rework/connect_point_picks.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_entity_readers.h"

#include "host/base/text.h"
#include "host/geom/angles.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Picks single connection points out of a part's marks and finds a stand symbol near a point. The
// farthest searches scan all marks of the layer, while the end look-ups use only the first two, so
// those depend on the order in which the marks are read. The farthest searches return 0 even when
// nothing suited and then leave the output untouched; a caller that must notice this has to preset
// it.
constexpr double kStandSymbolReach = 0.2;

std::vector<host::Point3d> PickPointsOn(host::ObjectId part, const wchar_t* layer)
{
    return tarvo::MarksOn(part, layer != nullptr ? std::wstring(layer) : KXCONECT_LAYER);
}

// Normalising again after the rounding catches directions just below a full turn: −0.3 becomes
// 359.7, rounds to 360 and is brought back into the turn.
double PickWholeDegreeDirection(const host::Point3d& from, const host::Point3d& to)
{
    const double angleDeg = host::RadToDeg(std::atan2(to.y - from.y, to.x - from.x));
    return KXComn_AngleAptitude(KxComn_C4O5I(KXComn_AngleAptitude(angleDeg)));
}

// The farthest of the points from point, the later of equals, into farthest; nothing when the
// list is empty.
void TakeFarthestPoint(const std::vector<host::Point3d>& points, const host::Point3d& point,
                       host::Point3d& farthest)
{
    // Starting below zero lets even a point at distance 0 be taken. With distances 5, 8, 8 the
    // third point wins, because an equal distance replaces the earlier one.
    double best = -1.0;
    for (const host::Point3d& candidate : points) {
        const double distance = candidate.DistanceTo(point);
        if (distance >= best) {
            best = distance;
            farthest = candidate;
        }
    }
}

double PickWholeDegree(double angleDeg)
{
    return KXComn_AngleAptitude(KxComn_C4O5I(angleDeg));
}

}  // namespace

int GetFarthestConnectPoint(host::ObjectId part, const host::Point3d& point,
                            host::Point3d& farthest, const wchar_t* layer)
{
    TakeFarthestPoint(PickPointsOn(part, layer), point, farthest);
    return 0;
}

int GetFarthestConnectPointOfEntity(host::Entity* entity, const host::Point3d& point,
                                    host::Point3d& farthest, const wchar_t* layer)
{
    std::vector<host::Point3d> points;
    // A null entity or a failed read skips the search, and farthest keeps the caller's value.
    if (entity != nullptr &&
        KxComn_GetConnectPoint(entity, points, layer != nullptr ? layer : KXCONECT_LAYER.c_str(),
                               nullptr) == 0)
        TakeFarthestPoint(points, point, farthest);
    return 0;
}

int GetFarthestConnectPointInDirection(double angleDeg, host::ObjectId part,
                                       const host::Point3d& point, host::Point3d& farthest,
                                       const wchar_t* layer)
{
    const double wanted = PickWholeDegree(angleDeg);
    // Derived from the already rounded direction, so the two lie exactly half a turn apart: 44.5
    // gives 45 and 225.
    const double opposite = PickWholeDegree(wanted + 180.0);
    double best = -1.0;
    for (const host::Point3d& candidate : PickPointsOn(part, layer)) {
        const double direction = PickWholeDegreeDirection(point, candidate);
        // Whole degrees are compared, so for 45 a point seen at 45.4 still counts and one at 45.6,
        // rounded to 46, does not.
        if (direction != wanted && direction != opposite)
            continue;
        const double distance = candidate.DistanceTo(point);
        if (distance >= best) {
            best = distance;
            farthest = candidate;
        }
    }
    return 0;
}

void GetOtherEndFrom(const host::Point3d& point, host::ObjectId part, host::Point3d& otherEnd)
{
    const std::vector<host::Point3d> points = PickPointsOn(part, nullptr);
    if (points.size() < 2)
        return;
    otherEnd = points[1].DistanceTo(point) > points[0].DistanceTo(point) ? points[1] : points[0];
}

void GetFarEndFromOrigin(host::ObjectId reference, host::ObjectId part, host::Point3d& farEnd)
{
    const std::vector<host::Point3d> points = PickPointsOn(part, nullptr);
    if (points.empty()) {
        farEnd = host::Point3d(0, 0, 0);
        return;
    }
    // A single point has to be dealt with here, because the comparison below reads points[1].
    if (points.size() == 1) {
        farEnd = points[0];
        return;
    }
    const host::Point3d origin = DuctCore_GetBlockPosition(reference);
    farEnd = points[0].DistanceTo(origin) > points[1].DistanceTo(origin) ? points[0] : points[1];
}

void MatchPartEnds(host::ObjectId partA, host::ObjectId partB, host::Point3d& joint,
                   host::Point3d& farEnd)
{
    const std::vector<host::Point3d> a = PickPointsOn(partA, nullptr);
    const std::vector<host::Point3d> b = PickPointsOn(partB, nullptr);
    if (a.size() < 2 || b.size() < 2)
        return;
    // The order of the pairs settles ties: the strict comparison below lets an equally near later
    // pair change nothing.
    constexpr std::array<std::array<std::size_t, 2>, 4> kPairs{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
    std::size_t bestB = 0;
    // The start value is the distance of pair 0-0, which is why bestB starts at 0.
    double best = a[0].DistanceTo(b[0]);
    for (const auto& [ia, ib] : kPairs) {
        const double distance = a[ia].DistanceTo(b[ib]);
        if (distance < best) {
            best = distance;
            bestB = ib;
        }
    }
    joint = b[bestB];
    // The subtraction swaps index 0 and 1. With A at (0,0), (10,0) and B at (20,0), (10,0), the
    // nearest pair is A1-B1, so joint is (10,0) and farEnd (20,0).
    farEnd = b[1 - bestB];
}

int FindStandSymbolAt(int mode, const host::ObjectIdList& ids, const host::Point3d& point,
                      int& index)
{
    if (mode != 0 && mode != 1)
        return -1;
    // The shorter prefix also takes in the names with the hyphen, so mode 1 finds all that mode 0
    // finds and more.
    const std::wstring prefix = mode == 0 ? L"RBS-" : L"RBS";
    bool found = false;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The name is tested first, so the position is read only for parts whose name fits.
        const bool matches =
            host::StartsWithCaseless(tarvo::duct::PartNameOf(ids[i]), prefix) &&
            DuctCore_GetBlockPosition(ids[i]).DistanceTo(point) < kStandSymbolReach;
        if (matches) {
            index = static_cast<int>(i);
            found = true;
        } else if (found) {
            // The first miss after a hit ends the search: with matches at 2, 3 and 5, index is 3.
            break;
        }
    }
    return found ? 0 : -1;
}
