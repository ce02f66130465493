// Route-leg geometry and list helpers of the duct route core.
#include "tarvo/duct/core/route_legs.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/one_turn_steps.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

struct BendRow {
    int angleDeg;
    double p;  // 2 (1 - cos angle)
    double q;  // tan(angle / 2)
};

// The factors as the fitting tables carry them; any other angle takes the 90-degree row.
constexpr std::array<BendRow, 6> kBendRows = {{
    {15, 0.0681483474, 0.1316524976},
    {30, 0.2679491924, 0.2679491924},
    {45, 0.5857864376, 0.4142135624},
    {60, 1.0, 0.5773502692},
    {75, 1.4823619098, 0.767326988},
    {90, 2.0, 1.0},
}};

double SinDeg(double angleDeg)
{
    return std::sin(angleDeg * std::numbers::pi / 180.0);
}

}  // namespace

double DuctCore_PerpendicularDistance(const host::Point3d& a, const host::Point3d& b,
                                      const host::Point3d& p, host::Point3d& foot, int mode)
{
    return PerpendicularDistance(a, b, p, foot, mode);
}

double DuctCore_PartPerpendicularDistance(host::ObjectId part, const host::Point3d& p,
                                          host::Point3d& foot, int mode)
{
    constexpr int kRoutePiece = 1;
    // Only a route piece has the straight line to measure from. A result of -1.0 means no
    // distance, and foot is then left as it was.
    if (DuctCore_GetPartKindDetail(part) != kRoutePiece)
        return -1.0;
    const std::vector<host::Point3d> ends = tarvo::MarksOn(part, KXCONECT_LAYER);
    if (ends.size() < 2)
        return -1.0;
    return DuctCore_PerpendicularDistance(ends[0], ends[1], p, foot, mode);
}

// Turns a back and b forward by 90 degrees and measures both arcs between the results. Each is
// wrapped only once, so a and b are expected within one turn.
int DuctCore_GetQuarterGap(double a, double b, double& p, double& q, double& gap, double& rest)
{
    p = a - 90.0;
    if (p < 0.0)
        p += 360.0;
    q = b + 90.0;
    if (q >= 360.0)
        q -= 360.0;
    const double larger = std::max(p, q);
    const double smaller = std::min(p, q);
    gap = larger - smaller;
    rest = smaller + 360.0 - larger;
    if (gap > 0.0 && gap <= 90.0)
        return 0;
    // The short arc may run across 0. With a = 85 and b = 275, p is 355 and q is 5; gap starts at
    // 350, rest is 10, and gap becomes 10. Equal directions give 0 and 360, and so the result 1.
    if (rest > 0.0 && rest <= 90.0) {
        gap = rest;
        return 0;
    }
    return 1;
}

// Deals the leg points out again so that each slot receives the leg whose direction equals that
// slot's target angle. A slot whose target matches no direction keeps its point.
int DuctCore_SortLegsByAngle(int count, double t1, double t2, double t3, double t4,
                             const host::Point3d& centre, host::Point3d* l1, host::Point3d* l2,
                             host::Point3d* l3, host::Point3d* l4)
{
    const std::array<host::Point3d*, 4> legs = {l1, l2, l3, l4};
    const std::array<double, 4> targets = {t1, t2, t3, t4};
    // All points and directions are taken before the first write, since the legs are overwritten
    // in place and a later slot may need a point already replaced.
    std::array<host::Point3d, 4> copies{};
    std::array<double, 4> directions{};
    for (std::size_t i = 0; i < legs.size(); ++i) {
        if (legs[i] == nullptr)
            continue;
        copies[i] = *legs[i];
        directions[i] =
            KxComn_C4O5I(KXComn_AngleAptitude(RootComn_Get2PointAngle(*legs[i], centre)));
    }
    const int legCount = std::clamp(count, 0, 4);
    for (int i = 0; i < legCount; ++i) {
        for (std::size_t slot = 0; slot < legs.size(); ++slot) {
            // The comparison is exact, so the targets must have been through KxComn_C4O5I like the
            // directions.
            if (legs[slot] != nullptr && targets[slot] == directions[i])
                *legs[slot] = copies[i];
        }
    }
    return 0;
}

// Measures b and c from a and puts them in turning order. With a = 350, b = 80 and c = 170 the
// offsets are 90 and 180, so first is 90, second 90 and rest 180. The result 1 tells the caller
// that c comes before b.
int DuctCore_OrderLegAngles(double a, double b, double c, double& first, double& second,
                            double& rest)
{
    const double start = KxComn_C4O5I(a);
    const double toB = kxcomn::OnceIntoFullTurn(KxComn_C4O5I(b) - start);
    const double toC = kxcomn::OnceIntoFullTurn(KxComn_C4O5I(c) - start);
    const double smaller = std::min(toB, toC);
    const double larger = std::max(toB, toC);
    first = KxComn_C4O5I(smaller);
    second = KxComn_C4O5I(larger - smaller);
    rest = KxComn_C4O5I(360.0 - larger);
    return toC < toB ? 1 : 0;
}

// Works on plain numbers and knows nothing of a full turn: 350 and 10 give 180, not 0.
double DuctCore_MidValue(double a, double b)
{
    if (a == b)
        return a;
    return a + (b - a) / 2.0;
}

void DuctCore_MidPointFlat(const host::Point3d& p, const host::Point3d& q, host::Point3d& m)
{
    m = host::Point3d((p.x + q.x) / 2.0, (p.y + q.y) / 2.0, 0.0);
}

// Intersects a level line at the height of rise with a line from the origin at the given angle. A
// rise of 50 at 45 degrees gives 50.
double DuctCore_RunForRise(double rise, double angleDeg)
{
    const host::Point3d level0(0.0, rise, 0.0);
    const host::Point3d level1(100.0, rise, 0.0);
    host::Point3d toward;
    RootComn_PointRotation4(host::Point3d(), 100.0, angleDeg, toward);
    host::Point3d meet;
    // Parallel lines, as at 0 degrees, never meet and give 0.0, which cannot be told from the
    // result of an upright line.
    if (RootComn_IntersectionLineAndLine(level0, level1, host::Point3d(), toward, meet) != 0)
        return 0.0;
    return meet.x;
}

int DuctCore_GetBendFactors(int angleDeg, double a, double b, double& p, double& q, double& x,
                            double& y, double& z, double& w)
{
    const auto row = std::find_if(kBendRows.begin(), kBendRows.end(),
                                  [&](const BendRow& r) { return r.angleDeg == angleDeg; });
    const BendRow& factors = row != kBendRows.end() ? *row : kBendRows.back();
    // Taken from the shared engine state, so the parameters must be set before x and z mean
    // anything.
    const double straight = tarvo::duct::DuctEngine().params.straightLength;
    p = factors.p;
    q = factors.q;
    x = a * q + straight + b;
    // The second reach always bends at 15 degrees, whatever the angle asked.
    y = std::cos(15.0 * std::numbers::pi / 180.0) * (2.0 * a * q) + 2.0 * a + b;
    // Uses the angle of the row found, not the one asked: 50 degrees falls to the 90-degree row,
    // and sine and factors must belong together. The result is negative once a + a * q + 5 exceeds
    // the straight length.
    z = SinDeg(factors.angleDeg) * (straight - a - (a * q + 5.0));
    w = a * p;
    return 0;
}

void DuctCore_SwapTeeSides(int type, std::span<double> record)
{
    // Other types and records shorter than six values stay unchanged. Values 2 and 3 keep their
    // places, so 1,2,3,4,5,6 becomes 2,1,3,4,6,5, and a second call restores the record.
    if ((type != 1 && type != 2) || record.size() < 6)
        return;
    std::swap(record[0], record[1]);
    std::swap(record[4], record[5]);
}

void DuctCore_SwapValues(double& a, double& b)
{
    std::swap(a, b);
}

int DuctCore_IsRotationInEvenQuadrant(host::ObjectId part)
{
    const double turn = KXComn_AngleAptitude(GetBlockRotationRaw(part));
    // The lower bounds belong to the quadrant and the upper ones do not: 90 and 270 give 1, 180
    // gives 0.
    return (turn >= 90.0 && turn < 180.0) || (turn >= 270.0 && turn < 360.0) ? 1 : 0;
}

int DuctCore_IsInList(const std::wstring& text, const host::StringList& list)
{
    // 0 means accepted, not missing: an empty list sets no restriction and lets every text pass.
    if (list.empty())
        return 0;
    return std::find(list.begin(), list.end(), text) != list.end() ? 0 : -1;
}

int DuctCore_IsFirstFieldInList(const std::wstring& text, const host::StringList& rows)
{
    if (rows.empty())
        return 0;
    for (const std::wstring& row : rows) {
        host::StringList fields;
        // Rows that cannot be split are skipped. If that leaves none, the result is -1, unlike the
        // 0 for an empty list. A row "A|B" matches "A" only.
        if (KxComn_GetSplitString(row.c_str(), fields, nullptr, L"|") != 0 || fields.empty())
            continue;
        if (fields.front() == text)
            return 0;
    }
    return -1;
}
