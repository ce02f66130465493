// The round-to-rectangular transition LJD411: the record each pair of types receives, the checks
// of each view, the customer variant, the level face edge, the order of the connection points,
// the end views' outline against the union of the rim and the transition, and the connection
// query's exchange of two record positions, undone whatever the call gives.
#include "ductform/gen/frame.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/query/connection_points.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {
namespace round_rect_transition_test {

namespace dt = ductform::test;
namespace rg = ductform::test::reference;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;
using GPoint = rg::Point;
using GRing = rg::Ring;
using GPolygon = rg::Polygon;
using GMulti = rg::Region;

struct StateScope {
    explicit StateScope(int project = 1, int customer = 0)
    {
        ductform::ResetLibraryState();
        KXSetProject(project);
        SetRVMFlag(customer);
    }
    ~StateScope() { ductform::ResetLibraryState(); }
};

const ductform::gen::FrameRow& Row()
{
    return *ductform::gen::FindFrameRow("LJD411");
}

// The stored values as the main plug-in keeps them.
constexpr const wchar_t* kStored = L"D1:300|W2:400|H2:250|S2:20|Z2:-30|L2:500";

Record For(std::uint32_t type, const wchar_t* stored = kStored)
{
    return ductform::gen::RecordFromText(Row(), stored, type);
}

std::int32_t Status(std::uint32_t type, Record r)
{
    KXGroup* out = reinterpret_cast<KXGroup*>(&r);
    const std::int32_t status = LJD411(type, r.data(), &out);
    if (status != 0) {
        EXPECT_EQ(out, nullptr);
    }
    KXFreeGroupAll(&out);
    return status;
}

bool HasGroup(const KXGroup* list, const std::wstring& name)
{
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        if (n.name.size() == name.size() + 1 && n.name.rfind(name, 0) == 0)
            return true;
    }
    return false;
}

TEST(RoundRectTransition, EachPairOfTypesReceivesItsArrangementOfTheRecord)
{
    const struct {
        std::uint32_t type;
        std::array<double, 6> expected;
    } cases[] = {
        {1, {300, 400, 250, 20, 500, 0}},  {2, {300, 400, 250, 20, 500, 0}},
        {3, {300, 400, 250, 20, -30, 0}},  {4, {300, 400, 250, 20, -30, 0}},
        {5, {300, 400, 250, -30, 500, 0}}, {6, {300, 400, 250, -30, 500, 0}},
    };
    for (const auto& c : cases) {
        const Record r = For(c.type);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(r[i], c.expected[i]) << "type " << c.type << " slot " << i;
    }
}

TEST(RoundRectTransition, EachViewChecksItsOwnSizes)
{
    StateScope scope;
    const struct {
        const wchar_t* stored;
        std::array<std::int32_t, 6> status;  // types 1-6
    } cases[] = {
        {kStored, {0, 0, 0, 0, 0, 0}},
        // The plan checks H2 and the elevation W2 although neither draws with it.
        {L"D1:300|W2:400|H2:0|S2:20|Z2:-30|L2:500", {-1, -1, -1, -1, -1, -1}},
        {L"D1:300|W2:0|H2:250|S2:20|Z2:-30|L2:500", {-1, -1, -1, -1, -1, -1}},
        {L"D1:0|W2:400|H2:250|S2:20|Z2:-30|L2:500", {-1, -1, -1, -1, -1, -1}},
        // No length: only the end views draw.
        {L"D1:300|W2:400|H2:250|S2:20|Z2:-30|L2:0", {-1, -1, 0, 0, -1, -1}},
        // Offsets of exactly half the size are accepted by the end views, more is not.
        {L"D1:300|W2:400|H2:250|S2:-200|Z2:125|L2:500", {0, 0, 0, 0, 0, 0}},
        {L"D1:300|W2:400|H2:250|S2:200.001|Z2:0|L2:500", {0, 0, -1, -1, 0, 0}},
        {L"D1:300|W2:400|H2:250|S2:0|Z2:-125.001|L2:500", {0, 0, -1, -1, 0, 0}},
    };
    for (const auto& c : cases) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            EXPECT_EQ(Status(type, For(type, c.stored)), c.status[type - 1])
                << "type " << type << " " << std::wstring(c.stored).size();
        }
    }
    Record limit = For(1);
    limit[0] = 100000;
    EXPECT_EQ(Status(1, limit), 0);
    limit[0] = 100000.001;
    EXPECT_EQ(Status(1, limit), -1);
}

TEST(RoundRectTransition, TheCustomerVariantHasNeitherRimNorCollar)
{
    for (const int customer : {0, 1}) {
        StateScope scope(1, customer);
        for (const std::uint32_t type : {1u, 5u}) {
            Record r = For(type);
            dt::GeneratedList g(&LJD411, type, r.data());
            ASSERT_EQ(g.status, 0);
            const double s = type == 1 ? r[1] : r[2];
            const double e = r[3];
            const double xR = r[4] / 2;
            EXPECT_EQ(HasGroup(g.list, L"N2"), customer == 0);
            EXPECT_EQ(HasGroup(g.list, L"N3"), customer == 0);
            EXPECT_EQ(HasGroup(g.list, L"N105"), customer == 0);
            const double rim = customer != 0 ? 0.0 : 25.0;
            dt::ExpectLinePieces(g.list, L"N1", 1, {{xR, e + s / 2 + rim, xR, e - s / 2 - rim}});
            // The faces start on the collar line, or on the end line without a collar.
            const auto faces = dt::LinePieces(g.list, L"N5", 1);
            ASSERT_GE(faces.size(), 3u);
            EXPECT_NEAR(faces[0][0], xR - rim, 1e-9);
            EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1"}}), "");
        }
        for (const std::uint32_t type : {3u, 4u}) {
            Record r = For(type);
            dt::GeneratedList g(&LJD411, type, r.data());
            ASSERT_EQ(g.status, 0);
            EXPECT_TRUE(HasGroup(g.list, L"Nm1"));
            EXPECT_EQ(HasGroup(g.list, L"Nm2"), customer == 0);
        }
    }
}

TEST(RoundRectTransition, ALevelFaceEdgeLeavesItsSlantedPieceOutOfTheSilhouette)
{
    StateScope scope;
    // H2 = D1 with no offset in the elevation: both faces run level; W2 = D1 in the plan too.
    for (const std::uint32_t type : {1u, 2u, 5u, 6u}) {
        Record r = For(type, L"D1:300|W2:300|H2:300|S2:0|Z2:0|L2:500");
        dt::GeneratedList g(&LJD411, type, r.data());
        ASSERT_EQ(g.status, 0);
        EXPECT_EQ(dt::NodesWithMeaning(g.list, ductform::kMeanHiding).size(), 4u) << type;
        EXPECT_NEAR(dt::ExactHidingArea(g.list), 300.0 * 500.0, 1e-6);
    }
    // Only the top level: five corners.
    Record top = For(5, L"D1:300|W2:300|H2:400|S2:0|Z2:-50|L2:500");
    dt::GeneratedList g(&LJD411, 5, top.data());
    EXPECT_EQ(dt::NodesWithMeaning(g.list, ductform::kMeanHiding).size(), 5u);
}

TEST(RoundRectTransition, ThePlanListsTheRectangularEndFirstTheOthersTheRoundEnd)
{
    StateScope scope;
    const struct {
        std::uint32_t type;
        std::vector<std::array<double, 2>> points;
    } cases[] = {
        {1, {{250, 20}, {-250, 0}}},
        {2, {{-250, 0}, {250, -20}}},
        {3, {{0, 0}, {20, -30}}},
        {4, {{0, 0}, {-20, -30}}},
        {5, {{-250, 0}, {250, -30}}},
        {6, {{250, 0}, {-250, -30}}},
    };
    for (const auto& c : cases) {
        Record r = For(c.type);
        dt::GeneratedList g(&LJD411, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        const auto points = dt::ConnectionPoints(g.list);
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i][0], c.points[i][0], 1e-9) << c.type;
            EXPECT_NEAR(points[i][1], c.points[i][1], 1e-9) << c.type;
        }
    }
}

GRing Circle(double d, int n)
{
    GRing ring;
    for (int i = 0; i <= n; ++i) {
        const double a = -2 * std::numbers::pi * i / n;
        ring.push_back(GPoint(d / 2 * std::cos(a), d / 2 * std::sin(a)));
    }
    return ring;
}

GRing Ring(const std::vector<std::array<double, 2>>& corners)
{
    GRing ring;
    for (const auto& c : corners)
        ring.push_back(GPoint(c[0], c[1]));
    ring.push_back(ring.front());
    rg::Correct(ring);
    return ring;
}

GMulti Union(const std::vector<GRing>& rings)
{
    GMulti all;
    for (const GRing& ring : rings) {
        GMulti grown;
        rg::Union(all, ring, grown);
        all = grown;
    }
    return all;
}

// The end views' outline is the union of the rim's rectangle and the transition (the circle
// and the outline through its quadrant points and the rectangle's corners); its area is the
// union's within what cutting the circle into 100 chords changes; every dashed piece lies under
// the part in front.
TEST(RoundRectTransition, TheEndViewsOutlineTheRimAndTheTransitionTogether)
{
    const std::vector<const wchar_t*> grid{
        kStored,
        L"D1:400|W2:300|H2:200|S2:0|Z2:0|L2:300",
        L"D1:250|W2:500|H2:200|S2:-250|Z2:100|L2:600",
        L"D1:300|W2:300|H2:300|S2:150|Z2:-150|L2:600",
    };
    for (const int customer : {0, 1}) {
        StateScope scope(1, customer);
        for (const wchar_t* stored : grid) {
            for (const std::uint32_t type : {3u, 4u}) {
                SCOPED_TRACE("type " + std::to_string(type) + " customer " +
                             std::to_string(customer));
                Record r = For(type, stored);
                dt::GeneratedList g(&LJD411, type, r.data());
                ASSERT_EQ(g.status, 0);
                const double d1 = r[0], w2 = r[1], h2 = r[2];
                const double sx = type == 3 ? -1.0 : 1.0;  // type 3 is mirrored in y
                const double cx = sx * -r[3], cy = r[4];
                const double m = customer != 0 ? 0.0 : 25.0;
                const GRing rim = Ring({{cx - w2 / 2 - m, cy + h2 / 2 + m},
                                        {cx + w2 / 2 + m, cy + h2 / 2 + m},
                                        {cx + w2 / 2 + m, cy - h2 / 2 - m},
                                        {cx - w2 / 2 - m, cy - h2 / 2 - m}});
                const double l = cx - w2 / 2, rr = cx + w2 / 2, t = cy + h2 / 2, b = cy - h2 / 2;
                const double q = d1 / 2;
                const GRing body = Ring({{0, q}, {l, t}, {-q, 0}, {l, b}, {0, -q}, {rr, b},
                                         {q, 0}, {rr, t}});
                const GMulti exact = Union({rim, body, Circle(d1, 1000)});
                double tolerance = 0.0;
                const double area = dt::ExactHidingArea(g.list, 100, &tolerance);
                EXPECT_NEAR(area, rg::Area(exact), tolerance + 1e-3 * d1);
                GRing mask;
                for (const auto& p : dt::HidingLoop(g.list))
                    mask.push_back(GPoint(p[0], p[1]));
                rg::Correct(mask);
                ASSERT_GE(mask.size(), 4u);
                GMulti difference;
                rg::SymDifference(exact, mask, difference);
                EXPECT_LE(rg::Area(difference), 1e-3 * rg::Area(exact));
                dt::CheckOptions options;
                options.connectionsOnHiding = false;
                EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
                // From the rectangular end the rim hides the transition (whose lines inside the
                // circle are dashed by the builder); from the round end the transition hides
                // the rim.
                const GMulti front = type == 3 ? Union({rim, Circle(d1, 1000)})
                                               : Union({body, Circle(d1, 1000)});
                for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
                    if (n.kind != ductform::kKindLine || n.lineType != 1)
                        continue;
                    const GPoint mid((n.v[0] + n.v[3]) / 2, (n.v[1] + n.v[4]) / 2);
                    EXPECT_LT(rg::Distance(mid, front), 1e-6 * d1)
                        << "dashed piece at (" << mid.x() << ", " << mid.y() << ")";
                }
            }
        }
    }
}

// A grid of stored records, every view, in the standard state, under the customer flag and at
// the larger project unit with every length ten times larger.
TEST(RoundRectTransition, EveryViewOfAGridKeepsTheRulesInEveryVariant)
{
    const std::vector<const wchar_t*> grid{
        kStored,
        L"D1:400|W2:300|H2:200|S2:0|Z2:0|L2:300",
        L"D1:250|W2:500|H2:200|S2:-250|Z2:100|L2:600",
        L"D1:300|W2:300|H2:300|S2:0|Z2:0|L2:400",
    };
    int checked = 0;
    for (const wchar_t* stored : grid) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            SCOPED_TRACE("type " + std::to_string(type));
            dt::CheckOptions options;
            options.connectionsOnHiding = type != 3 && type != 4;
            if (type != 3 && type != 4)
                options.mayStandOutside = {L"N1"};
            Record r = For(type, stored);
            ductform::ResetLibraryState();
            dt::GeneratedList standard(&LJD411, type, r.data());
            ASSERT_EQ(standard.status, 0);
            EXPECT_EQ(dt::CheckGeneratedList(standard.list, options), "");
            {
                StateScope customer(1, 1);
                dt::GeneratedList flagged(&LJD411, type, r.data());
                ASSERT_EQ(flagged.status, 0);
                EXPECT_EQ(dt::CheckGeneratedList(flagged.list, options), "");
            }
            {
                StateScope large(2, 0);
                Record big = r;
                for (int i = 0; i < 6; ++i)
                    big[static_cast<std::size_t>(i)] *= 10.0;
                dt::GeneratedList scaled(&LJD411, type, big.data());
                ASSERT_EQ(scaled.status, 0);
                EXPECT_EQ(dt::CompareMapped(standard.list, scaled.list, 10.0, 10.0), "");
            }
            ++checked;
        }
    }
    ductform::ResetLibraryState();
    EXPECT_EQ(checked, 4 * 6);
}

TEST(RoundRectTransition, TheConnectionQueryLeavesTheRecordAsItWas)
{
    StateScope scope;
    const struct {
        const char* what;
        std::array<double, 6> record;
        std::int32_t status;
    } cases[] = {
        {"a drawn plan", {300, 400, 250, 20, -30, 500}, 0},
        {"a refused plan (no length)", {300, 400, 250, 20, -30, 0}, 0},
        {"a refused plan (no height)", {300, 400, 0, 20, -30, 500}, 0},
    };
    for (const auto& c : cases) {
        Record record{};
        std::copy(c.record.begin(), c.record.end(), record.begin());
        const Record before = record;
        double x = 7, y = 7, z = 7;
        EXPECT_EQ(DuctUtil_GetDuctPartsCPPos(L"LJD411", 1, 2, record.data(), &x, &y, &z),
                  c.status)
            << c.what;
        EXPECT_EQ(record, before) << c.what;
    }
    // The drawn plan's second point is the round end's centre, at the branch height Z2.
    Record record{300, 400, 250, 20, -30, 500};
    double x = 0, y = 0, z = 0;
    ASSERT_EQ(DuctUtil_GetDuctPartsCPPos(L"LJD411", 1, 2, record.data(), &x, &y, &z), 0);
    EXPECT_NEAR(x, -250, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    EXPECT_NEAR(z, -30, 1e-9);
}

}  // namespace round_rect_transition_test
}  // namespace
