// The round tee with a 45-degree branch: its own plane (the groups drawn, the mirror of type 2),
// the views along the main (the far end, its whole-number cut and the refusal of a cut out of
// range, the customer variant) and across the main (spans of the main and the branch, the hiding
// outline checked against the union of main and branch with Boost.Geometry, the open outline
// where the branch end stands beyond the main, the dashed branch behind the main).
#include "ductform/gen/frame.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
namespace tee45_cases {

namespace dt = ductform::test;
namespace rg = ductform::test::reference;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;
using BgPoint = rg::Point;
using BgPolygon = rg::Polygon;
using BgMulti = rg::Region;

constexpr double kC = 0.70710678118654752440;

class Tee45Test : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

// D1, D2, LL1, LL2, LL3, L1, L2, 45, D3
Record Tee(double d1, double d2, double ll1, double ll2, double ll3, double l1, double l2)
{
    return Record{d1, d2, ll1, ll2, ll3, l1, l2, 45, d1};
}

const Record kSample = Tee(300, 200, 30, 20, 40, 150, 100);

// The group names of the meaning, each once, in first-seen order.
std::vector<std::wstring> GroupNames(const KXGroup* list, int meaning)
{
    std::vector<std::wstring> names;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, meaning)) {
        std::wstring group = n.name.empty() ? n.name : n.name.substr(0, n.name.size() - 1);
        if (std::find(names.begin(), names.end(), group) == names.end())
            names.push_back(group);
    }
    return names;
}

// The x span of the drawn lines along y = +-n (the branch's edges; clipped pieces carry no name).
std::array<double, 2> EdgeSpan(const KXGroup* list, double n)
{
    std::array<double, 2> span{1e300, -1e300};
    for (const dt::NodeView& p : dt::NodesWithMeaning(list, 1)) {
        if (p.kind != ductform::kKindLine || std::fabs(std::fabs(p.v[1]) - n) > 1e-9 ||
            std::fabs(std::fabs(p.v[4]) - n) > 1e-9)
            continue;
        span[0] = std::min({span[0], p.v[0], p.v[3]});
        span[1] = std::max({span[1], p.v[0], p.v[3]});
    }
    return span;
}

// The drawn lines across the whole main (ends and collar joints).
int FullHeightLines(const KXGroup* list, double b)
{
    int count = 0;
    for (const dt::NodeView& p : dt::NodesWithMeaning(list, 1)) {
        count += p.kind == ductform::kKindLine && p.v[0] == p.v[3] &&
                 std::fabs(p.v[1] - p.v[4]) == 2 * b;
    }
    return count;
}

TEST_F(Tee45Test, OwnPlaneDrawsTheBodyAndTheJunctionMarkAndMirrorsForType2)
{
    dt::GeneratedList bare(&LJD440, 1, Tee(300, 200, 0, 0, 0, 150, 100).data());
    ASSERT_EQ(bare.status, 0);
    EXPECT_EQ(GroupNames(bare.list, 1), (std::vector<std::wstring>{L"N1", L"N4"}));
    // Without collars the body's ends are the collar-joint lines: x = B -+ (F + L1).
    const double f = 200 * kC;
    const auto body = dt::LinePieces(bare.list, L"N1", 1);
    ASSERT_EQ(body.size(), 8u);
    EXPECT_NEAR(body[1][0], 150 - f - 150, 1e-9);
    EXPECT_NEAR(body[3][0], 150 + f + 150, 1e-9);
    EXPECT_EQ(dt::CheckGeneratedList(bare.list), "");

    dt::GeneratedList g(&LJD440, 1, kSample.data());
    dt::GeneratedList m(&LJD440, 2, kSample.data());
    ASSERT_EQ(g.status, 0);
    ASSERT_EQ(m.status, 0);
    EXPECT_EQ(GroupNames(g.list, 1),
              (std::vector<std::wstring>{L"N1", L"N4", L"N2", L"N3", L"N5"}));
    EXPECT_EQ(dt::CompareMapped(g.list, m.list, 1, -1), "");
    const auto points = dt::ConnectionPoints(g.list);
    ASSERT_EQ(points.size(), 3u);
    // End 1 and 2 at B -+ (F + L1) -+ the collar; the branch's point on its axis at -45 degrees.
    EXPECT_NEAR(points[0][0], 150 - f - 150 - 30, 1e-9);
    EXPECT_NEAR(points[2][0], 150 + f + 150 + 40, 1e-9);
    EXPECT_NEAR(points[1][0], -points[1][1], 1e-9);
    EXPECT_NEAR(dt::ConnectionPoints(m.list)[1][1], -points[1][1], 1e-9);
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
}

TEST_F(Tee45Test, AlongTheMainTheFarEndIsCutToWholeUnitsOrTakenFromTheAxis)
{
    const Record r = Tee(300, 200, 0, 20, 0, 150, 100);
    const double root = std::sqrt(150.0 * 150 - 100 * 100);
    const double p = (100 + 20 + 100) * kC + 150;
    struct Case {
        std::uint32_t type;
        bool customer;
        double far;
    };
    const Case cases[] = {
        {3, false, -root - 193},  // 193.76 cut to 193
        {3, true, -p},
        {4, false, p},
        {4, true, p},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.customer ? " customer" : " standard"));
        ductform::ResetLibraryState();
        SetRVMFlag(c.customer ? 1 : 0);
        dt::GeneratedList g(&LJD440, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        const auto walls = dt::LinePieces(g.list, L"N2", 1);
        ASSERT_EQ(walls.size(), 1u);
        EXPECT_NEAR(walls[0][2], c.far, 1e-9);
        const auto points = dt::ConnectionPoints(g.list);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_NEAR(points[c.customer ? 1 : 2][0], c.far, 1e-9);
    }
    EXPECT_NEAR(-p, -305.56, 0.005);
}

TEST_F(Tee45Test, AReachThatCannotBeCutToAnIntIsRefused)
{
    // P - sqrt(B^2 - N^2) above the int range: type 3 refuses, type 4 (no cut) draws.
    const Record huge = Tee(300, 200, 0, 0, 0, 150, 4e9);
    dt::GeneratedList refused(&LJD440, 3, huge.data());
    EXPECT_EQ(refused.status, -1);
    EXPECT_EQ(refused.list, nullptr);
    dt::GeneratedList drawn(&LJD440, 4, huge.data());
    EXPECT_EQ(drawn.status, 0);
    dt::GeneratedList fits(&LJD440, 3, Tee(300, 200, 0, 0, 0, 150, 2e9).data());
    EXPECT_EQ(fits.status, 0);
}

TEST_F(Tee45Test, TheCustomerVariantKeepsTheRulesInEveryView)
{
    SetRVMFlag(1);
    const Record records[] = {kSample, Tee(300, 200, 0, 0, 0, 150, 100),
                              Tee(400, 400, 10, 0, 10, 200, 50)};
    for (const Record& r : records) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            SCOPED_TRACE(std::to_string(type) + " D2 " + std::to_string(r[1]));
            dt::GeneratedList g(&LJD440, type, r.data());
            ASSERT_EQ(g.status, 0);
            EXPECT_EQ(dt::ConnectionPoints(g.list).size(), 3u);
            dt::CheckOptions options;
            options.connectionsOnHiding = type <= 2;
            options.kindsMayStandOutside = {ductform::kKindCircle, ductform::kKindEllipse};
            // Seen along the main the outline follows the collar joint's half ellipse; across
            // it the main is cut at the end ellipse itself and the branch along its chords.
            options.closedHiding = !(type == 3 && r[3] != 0.0) && type != 5;
            EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
        }
    }
}

// ---- across the main ----

// The hiding outline as a polygon: the chained pieces' start points in order.
BgPolygon HidingPolygon(const KXGroup* list)
{
    BgPolygon polygon;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanHiding))
        rg::Append(polygon.outer(), BgPoint(n.v[0], n.v[1]));
    rg::Correct(polygon);
    return polygon;
}

// The union of the main's rectangle and the branch (its band from s to e and the end ellipse).
BgMulti MainAndBranch(double x1, double x2, double b, double s, double e, double n)
{
    BgPolygon main;
    for (auto [x, y] : {std::pair{x1, -b}, {x1, b}, {x2, b}, {x2, -b}, {x1, -b}})
        rg::Append(main.outer(), BgPoint(x, y));
    BgPolygon band;
    for (auto [x, y] : {std::pair{s, -n}, {s, n}, {e, n}, {e, -n}, {s, -n}})
        rg::Append(band.outer(), BgPoint(x, y));
    BgPolygon ellipse;
    for (int i = 0; i <= 720; ++i) {
        const double t = i * 3.141592653589793 / 360.0;
        rg::Append(ellipse.outer(), BgPoint(e + n * kC * std::cos(t), n * std::sin(t)));
    }
    for (BgPolygon* p : {&main, &band, &ellipse})
        rg::Correct(*p);
    BgMulti first;
    rg::Union(main, band, first);
    BgMulti all;
    rg::Union(first, ellipse, all);
    return all;
}

double SymmetricDifferenceShare(const BgPolygon& hiding, const BgMulti& expected)
{
    BgMulti difference;
    rg::SymDifference(hiding, expected, difference);
    return rg::Area(difference) / rg::Area(expected);
}

TEST_F(Tee45Test, AcrossTheMainTheOutlineIsTheUnionOfMainAndBranch)
{
    const double f = 200 * kC;
    struct Case {
        const char* what;
        std::uint32_t type;
        bool customer;
        double l2;
        double x1, x2;   // main ends, after the move
        double s, e;     // branch start and end centre
        bool rectangle;  // the outline is the main's rectangle alone
        bool closes;     // the outline closes exactly
    };
    const Case cases[] = {
        {"standard, branch in front", 5, false, 100, -171.42, 481.42, 150 - f / 2, 355.06, true,
         true},
        {"standard, branch behind", 6, false, 100, 171.42, -481.42, -150 + f / 2, -347.99, true,
         true},
        // The main is cut where it meets the end ellipse itself, the branch's outline along its
        // ten-degree chords: the two meet within half a unit.
        {"customer, branch in front", 5, true, 100, -321.42, 331.42, (300 - f) / 2, 291.42, false,
         false},
        {"customer, branch behind", 6, true, 100, 321.42, -331.42, (f - 300) / 2, -291.42, false,
         true},
        {"customer, branch end beyond the main", 5, true, 300, -321.42, 331.42, (300 - f) / 2,
         432.84, false, true},
        {"customer, branch end beyond the main behind", 6, true, 300, 321.42, -331.42,
         (f - 300) / 2, -432.84, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ductform::ResetLibraryState();
        SetRVMFlag(c.customer ? 1 : 0);
        const Record r = Tee(300, 200, 30, 20, 40, 150, c.l2);
        dt::GeneratedList g(&LJD440, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        const auto points = dt::ConnectionPoints(g.list);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_NEAR(points[0][0], c.x1, 0.005);
        EXPECT_NEAR(points[1][0], c.e, 0.005);
        EXPECT_NEAR(points[2][0], c.x2, 0.005);
        const auto band = EdgeSpan(g.list, 100);
        EXPECT_NEAR(band[0], std::min(c.s, c.e), 0.005);
        EXPECT_NEAR(band[1], std::max(c.s, c.e), 0.005);
        const auto hiding = dt::NodesWithMeaning(g.list, ductform::kMeanHiding);
        EXPECT_EQ(hiding.size() == 4, c.rectangle) << hiding.size();
        const BgMulti expected =
            MainAndBranch(std::min(c.x1, c.x2), std::max(c.x1, c.x2), 150, c.s, c.e, 100);
        EXPECT_LE(SymmetricDifferenceShare(HidingPolygon(g.list), expected), 1e-3);
        dt::CheckOptions options;
        options.closedHiding = c.closes;
        options.connectionsOnHiding = false;
        options.kindsMayStandOutside = {ductform::kKindEllipse};
        EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
    }
}

TEST_F(Tee45Test, ABranchEndBeyondTheMainLeavesTheMainsOutlineOpenThere)
{
    SetRVMFlag(1);
    dt::GeneratedList g(&LJD440, 5, Tee(300, 200, 30, 20, 40, 150, 300).data());
    ASSERT_EQ(g.status, 0);
    EXPECT_NEAR(dt::ConnectionPoints(g.list)[1][0], 432.84, 0.005);
    // The main's outline runs from (x2, N) round its far side to (x2, -N); across the branch
    // there is no piece at x2, the branch's outline outside the main closes the loop.
    const double x2 = 200 * kC + 150 + 40;
    int atEnd = 0;
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
        if (n.kind != ductform::kKindLine || std::fabs(n.v[0] - x2) > 1e-9 ||
            std::fabs(n.v[3] - x2) > 1e-9)
            continue;
        ++atEnd;
        EXPECT_GE(std::min(std::fabs(n.v[1]), std::fabs(n.v[4])), 100 - 1e-9);
    }
    EXPECT_EQ(atEnd, 2);
}

TEST_F(Tee45Test, BehindTheMainTheBranchIsDashedAndEndOneLiesToTheRight)
{
    dt::GeneratedList g(&LJD440, 6, kSample.data());
    ASSERT_EQ(g.status, 0);
    EXPECT_GT(dt::ConnectionPoints(g.list)[0][0], 0.0);
    int dashed = 0;
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, 1)) {
        const bool branch = n.kind == ductform::kKindEllipse ||
                            (n.kind == ductform::kKindLine && std::fabs(n.v[1]) == 100.0 &&
                             std::fabs(n.v[4]) == 100.0);
        EXPECT_EQ(n.lineType, branch ? 1 : 0) << n.v[0] << " " << n.v[1];
        if (n.lineType != 1)
            continue;
        ++dashed;
        // Every dashed piece lies within the main in front: x from -481.42 to 171.42, |y| <= B.
        const double reach = n.kind == ductform::kKindEllipse ? n.v[4] : 0.0;
        const double xs[] = {n.v[0] - reach,
                             n.kind == ductform::kKindLine ? n.v[3] : n.v[0] + reach};
        for (double x : xs) {
            EXPECT_GE(x, -481.43);
            EXPECT_LE(x, 171.43);
        }
        if (n.kind == ductform::kKindLine) {
            EXPECT_LE(std::fabs(n.v[1]), 150.0);
            EXPECT_LE(std::fabs(n.v[4]), 150.0);
        }
    }
    EXPECT_EQ(dashed, 5);  // two edges, start, end, collar joint
}

TEST_F(Tee45Test, MissingCollarsLeaveOutTheirJointLines)
{
    struct Case {
        Record record;
        std::uint32_t type;
        int ellipses;
        int fullHeight;  // the two ends and a joint per main collar
    };
    const Case cases[] = {
        {kSample, 5, 3, 4},
        {Tee(300, 200, 30, 0, 40, 150, 100), 5, 2, 4},
        {Tee(300, 200, 0, 20, 0, 150, 100), 5, 3, 2},
        {Tee(300, 200, 30, 20, 0, 150, 100), 5, 3, 3},
        {kSample, 6, 3, 4},
        {Tee(300, 200, 30, 0, 40, 150, 100), 6, 2, 4},
        {Tee(300, 200, 0, 20, 0, 150, 100), 6, 3, 2},
        {Tee(300, 200, 0, 20, 40, 150, 100), 6, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dt::GeneratedList g(&LJD440, c.type, c.record.data());
        ASSERT_EQ(g.status, 0);
        int ellipses = 0;
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, 1))
            ellipses += n.kind == ductform::kKindEllipse ? 1 : 0;
        EXPECT_EQ(ellipses, c.ellipses);
        EXPECT_EQ(FullHeightLines(g.list, 150), c.fullHeight);
    }
}

}  // namespace tee45_cases
}  // namespace
