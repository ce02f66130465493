// The offset generators: the radii chosen and written back, the bend view's edges of straight
// runs, arcs and tangents, the straight view of the other side, the section's connection
// points, the refusals by view and the records they leave, and the hiding outline's exact area
// against its flattened loop.
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using OffsetRecord = std::array<double, 13>;

// W1, H1, W2, H2, SL1, SL2, r1, r2, LL2, S2, Z2, F1, F2.
constexpr OffsetRecord kOffset{400, 300, 400, 300, 100, 100, -99999, -99999, 1000, 300, 0, 25, 25};

// A drawn piece: a line from a to b, or an arc about c of radius r between a and b (either way
// round).
struct OffsetPiece {
    bool arc;
    double ax, ay, bx, by;
    double cx = 0, cy = 0, r = 0;
};

OffsetPiece Line(double ax, double ay, double bx, double by)
{
    return {false, ax, ay, bx, by};
}

OffsetPiece Arc(double cx, double cy, double r, double ax, double ay, double bx, double by)
{
    return {true, ax, ay, bx, by, cx, cy, r};
}

// The pieces named name plus one letter with the meaning, lines and arcs in list order.
std::vector<dt::NodeView> Named(const KXGroup* list, const std::wstring& name, std::int32_t meaning)
{
    std::vector<dt::NodeView> out;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, meaning)) {
        if (n.name.size() == name.size() + 1 && n.name.rfind(name, 0) == 0)
            out.push_back(n);
    }
    return out;
}

void ExpectPieces(const KXGroup* list, const std::wstring& name, std::int32_t meaning,
                  const std::vector<OffsetPiece>& expected, double tolerance = 1e-3)
{
    const std::vector<dt::NodeView> nodes = Named(list, name, meaning);
    const std::string label(name.begin(), name.end());
    ASSERT_EQ(nodes.size(), expected.size()) << label;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const dt::NodeView& n = nodes[i];
        const OffsetPiece& want = expected[i];
        if (!want.arc) {
            ASSERT_EQ(n.kind, ductform::kKindLine) << label << " piece " << i;
            EXPECT_NEAR(n.v[0], want.ax, tolerance) << label << " piece " << i;
            EXPECT_NEAR(n.v[1], want.ay, tolerance) << label << " piece " << i;
            EXPECT_NEAR(n.v[3], want.bx, tolerance) << label << " piece " << i;
            EXPECT_NEAR(n.v[4], want.by, tolerance) << label << " piece " << i;
            continue;
        }
        ASSERT_EQ(n.kind, ductform::kKindArc) << label << " piece " << i;
        EXPECT_NEAR(n.v[0], want.cx, tolerance) << label << " piece " << i;
        EXPECT_NEAR(n.v[1], want.cy, tolerance) << label << " piece " << i;
        EXPECT_NEAR(std::fabs(n.v[3]), want.r, tolerance) << label << " piece " << i;
        const double a = n.v[4] * M_PI / 180.0;
        const double b = (n.v[4] + n.v[5]) * M_PI / 180.0;
        const double r = std::fabs(n.v[3]);
        const std::array<double, 4> ends{n.v[0] + r * std::cos(a), n.v[1] + r * std::sin(a),
                                         n.v[0] + r * std::cos(b), n.v[1] + r * std::sin(b)};
        const bool kept = std::hypot(ends[0] - want.ax, ends[1] - want.ay) < tolerance &&
                          std::hypot(ends[2] - want.bx, ends[3] - want.by) < tolerance;
        const bool swapped = std::hypot(ends[0] - want.bx, ends[1] - want.by) < tolerance &&
                             std::hypot(ends[2] - want.ax, ends[3] - want.ay) < tolerance;
        EXPECT_TRUE(kept || swapped) << label << " piece " << i << " ends (" << ends[0] << ", "
                                     << ends[1] << ") (" << ends[2] << ", " << ends[3] << ")";
    }
}

std::size_t ArcCount(const KXGroup* list)
{
    std::size_t count = 0;
    for (const dt::NodeView& n : dt::Nodes(list))
        count += n.kind == ductform::kKindArc ? 1 : 0;
    return count;
}

// The hiding loop's exact area against the flattened loop; the exact area is returned.
double ExpectAreaWithinFlattening(const KXGroup* list)
{
    double tolerance = 0;
    const double exact = dt::ExactHidingArea(list, 100, &tolerance);
    const double flattened = dt::FlattenedHidingArea(list, 100);
    EXPECT_TRUE(std::isfinite(exact));
    EXPECT_TRUE(std::isfinite(flattened));
    EXPECT_NEAR(exact, flattened, tolerance + 1e-6 * exact);
    return exact;
}

// The edges of the first record in plan: both rise and bend about (-400, 400) and (400, -100).
std::vector<OffsetPiece> UpperEdge()
{
    return {Line(-500, 200, -400, 200), Arc(-400, 400, 200, -400, 200, -312.360, 220.225),
            Line(-312.360, 220.225, 137.079, 439.326),
            Arc(400, -100, 600, 137.079, 439.326, 400, 500), Line(400, 500, 500, 500)};
}

std::vector<OffsetPiece> LowerEdge()
{
    return {Line(-500, -200, -400, -200), Arc(-400, 400, 600, -400, -200, -137.079, -139.326),
            Line(-137.079, -139.326, 312.360, 79.775),
            Arc(400, -100, 200, 312.360, 79.775, 400, 100), Line(400, 100, 500, 100)};
}

std::vector<OffsetPiece> MirroredInX(std::vector<OffsetPiece> pieces)
{
    for (OffsetPiece& p : pieces) {
        p.ay = -p.ay;
        p.by = -p.by;
        p.cy = -p.cy;
    }
    return pieces;
}

TEST(Offset, PlanBendsBothEdgesAboutTheDefaultRadii)
{
    OffsetRecord record = kOffset;
    dt::GeneratedList g(&LJD112, 1, record.data());
    ASSERT_EQ(g.status, 0);
    // L 800, d -500, D0 943.398, k 1601: the defaults A/2 fit, so r1 = r2 = 200, R1 = R2 = 600.
    EXPECT_EQ(record[6], 200);
    EXPECT_EQ(record[7], 200);
    ExpectPieces(g.list, L"N1", 1, {Line(-500, 225, -500, -225)});
    ExpectPieces(g.list, L"N2", 1, {Line(500, 525, 500, 75)});
    ExpectPieces(g.list, L"N3", 1, {Line(-475, 200, -475, -200)});
    ExpectPieces(g.list, L"N4", 1, {Line(475, 500, 475, 100)});
    const std::vector<OffsetPiece> upper = UpperEdge();
    const std::vector<OffsetPiece> lower = LowerEdge();
    ExpectPieces(g.list, L"N5", 1, upper);
    ExpectPieces(g.list, L"N6", 1, lower);
    // The hiding run: the upper edge, down end 2, the lower edge back, up end 1.
    std::vector<OffsetPiece> loop = upper;
    loop.push_back(Line(500, 500, 500, 100));
    for (auto it = lower.rbegin(); it != lower.rend(); ++it)
        loop.push_back(it->arc ? Arc(it->cx, it->cy, it->r, it->bx, it->by, it->ax, it->ay)
                               : Line(it->bx, it->by, it->ax, it->ay));
    loop.push_back(Line(-500, -200, -500, 200));
    ExpectPieces(g.list, L"o1", 2, loop);
    const auto hiding = dt::NodesWithMeaning(g.list, ductform::kMeanHiding);
    EXPECT_EQ(hiding.front().widthClass, ductform::WidthClassCode(L"IN"));
    // The collar lines are thin, the rest of the body medium.
    EXPECT_EQ(Named(g.list, L"N3", 1)[0].widthClass, ductform::WidthClassCode(L"IN"));
    EXPECT_EQ(Named(g.list, L"N5", 1)[0].widthClass, ductform::WidthClassCode(L"M"));
    dt::ExpectTwoConnections(g.list, {-500, 0, 500, 300});
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1", L"N2"}}), "");
    EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"IN"));
    ExpectAreaWithinFlattening(g.list);
}

TEST(Offset, MirroredViewsAndTheOppositeOffset)
{
    OffsetRecord record = kOffset;
    dt::GeneratedList plan(&LJD112, 1, record.data());
    dt::GeneratedList other(&LJD112, 2, record.data());
    ASSERT_EQ(other.status, 0);
    EXPECT_EQ(dt::CompareMapped(plan.list, other.list, 1, -1), "");
    dt::ExpectTwoConnections(other.list, {-500, 0, 500, -300});
    // The offset to the other side gives the same |d| and radii: the mirror image.
    OffsetRecord opposite = kOffset;
    opposite[9] = -300;
    dt::GeneratedList mirrored(&LJD112, 1, opposite.data());
    ASSERT_EQ(mirrored.status, 0);
    EXPECT_EQ(opposite[6], 200);
    EXPECT_EQ(opposite[7], 200);
    // Its upper edge falls as the lower edge of the first drawing rose.
    ExpectPieces(mirrored.list, L"N5", 1, MirroredInX(LowerEdge()));
    ExpectPieces(mirrored.list, L"N6", 1, MirroredInX(UpperEdge()));
    dt::ExpectTwoConnections(mirrored.list, {-500, 0, 500, -300});
    EXPECT_NEAR(dt::ExactHidingArea(mirrored.list), dt::ExactHidingArea(plan.list), 1e-6);
    EXPECT_EQ(dt::CheckGeneratedList(mirrored.list, {.mayStandOutside = {L"N1", L"N2"}}), "");
}

TEST(Offset, RadiiByRecord)
{
    struct Case {
        const char* what;
        OffsetRecord record;
        double r;           // written back, both positions
        double upperFirst;  // radius of the upper edge's first arc
        double upperSecond;
        bool concentric;  // the first arcs of both edges share a centre
    };
    OffsetRecord tight = kOffset;
    tight[4] = tight[5] = 50;
    tight[8] = 500;
    tight[9] = 600;
    OffsetRecord given = kOffset;
    given[6] = given[7] = 300;
    const double scaled = 0.5 * 400 * 400 / 1601.0;  // 49.969
    const Case cases[] = {
        {"defaults", kOffset, 200, 200, 600, true},
        // The defaults scaled by L / k still do not fit: the scale flag sets both radii.
        {"scaled", tight, scaled, scaled, 3 * scaled, false},
        {"given radii that fit", given, 300, 300, 700, true},
    };
    for (const Case& c : cases) {
        OffsetRecord record = c.record;
        dt::GeneratedList g(&LJD112, 1, record.data());
        ASSERT_EQ(g.status, 0) << c.what;
        EXPECT_NEAR(record[6], c.r, 1e-9) << c.what;
        EXPECT_NEAR(record[7], c.r, 1e-9) << c.what;
        const auto upper = Named(g.list, L"N5", 1);
        const auto lower = Named(g.list, L"N6", 1);
        ASSERT_EQ(upper.size(), 5u) << c.what;
        ASSERT_EQ(lower.size(), 5u) << c.what;
        EXPECT_NEAR(upper[1].v[3], c.upperFirst, 1e-9) << c.what;
        EXPECT_NEAR(upper[3].v[3], c.upperSecond, 1e-9) << c.what;
        const bool shared = std::fabs(upper[1].v[1] - lower[1].v[1]) < 1e-9;
        EXPECT_EQ(shared, c.concentric) << c.what;
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1", L"N2"}}), "")
            << c.what;
        ExpectAreaWithinFlattening(g.list);
    }
    EXPECT_NEAR(scaled, 49.969, 1e-3);
}

TEST(Offset, TouchingBendCirclesMeetWithoutATangent)
{
    // Centres (-400, 500) and (400, 1100) on both edges: 1000 apart, the sum of the radii.
    OffsetRecord record = kOffset;
    record[6] = record[7] = 300;
    record[9] = 1600;
    dt::GeneratedList g(&LJD112, 1, record.data());
    ASSERT_EQ(g.status, 0);
    const double tx = -400 + 800 * 0.3;  // 30% of the way from the first centre
    const double ty = 500 + 600 * 0.3;
    ExpectPieces(g.list, L"N5", 1,
                 {Line(-500, 200, -400, 200), Arc(-400, 500, 300, -400, 200, tx, ty),
                  Arc(400, 1100, 700, tx, ty, 400, 1800), Line(400, 1800, 500, 1800)});
    const double lx = -400 + 800 * 0.7;
    const double ly = 500 + 600 * 0.7;
    ExpectPieces(g.list, L"N6", 1,
                 {Line(-500, -200, -400, -200), Arc(-400, 500, 700, -400, -200, lx, ly),
                  Arc(400, 1100, 300, lx, ly, 400, 1400), Line(400, 1400, 500, 1400)});
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1", L"N2"}}), "");
    ExpectAreaWithinFlattening(g.list);
}

TEST(Offset, StraightEdgesWithoutAnOffset)
{
    OffsetRecord record = kOffset;
    record[9] = 0;
    dt::GeneratedList g(&LJD112, 1, record.data());
    ASSERT_EQ(g.status, 0);
    ExpectPieces(g.list, L"N5", 1, {Line(-500, 200, 500, 200)});
    ExpectPieces(g.list, L"N6", 1, {Line(-500, -200, 500, -200)});
    EXPECT_EQ(ArcCount(g.list), 0u);
    double area = 0;
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1", L"N2"}}, &area), "");
    EXPECT_NEAR(area, 1000 * 400, 1e-6);
}

TEST(Offset, RefusalsByViewAndTheRecordTheyLeave)
{
    struct Case {
        const char* what;
        KXFittingGenerator generator;
        OffsetRecord record;
        std::vector<std::uint32_t> drawn;
        std::vector<std::uint32_t> refused;
        double radius;  // positions 6 and 7 after every call; 0: the record is left as it was
    };
    OffsetRecord shortCollar = kOffset;
    shortCollar[4] = 20;  // SL1 below F1 = 25
    OffsetRecord noBendLength = kOffset;
    noBendLength[8] = 200;
    OffsetRecord huge = kOffset;
    huge[2] = 100001;
    OffsetRecord overlapping = kOffset;
    // Radii that pass the fit test (D0 1442.2 > 600 + 800) but whose bend circles overlap.
    overlapping[6] = overlapping[7] = 800;
    overlapping[9] = 2000;
    const Case cases[] = {
        {"collar shorter than its flange", &LJD112, shortCollar, {3, 4, 5, 6}, {1, 2}, 200},
        {"collar shorter than its flange, elevation offset",
         &LJD11E,
         shortCollar,
         {1, 2, 3, 4},
         {5, 6},
         150},
        {"no length for the bends", &LJD112, noBendLength, {}, {1, 2, 3, 4, 5, 6}, 0},
        {"no length for the bends, elevation offset",
         &LJD11E,
         noBendLength,
         {},
         {1, 2, 3, 4, 5, 6},
         0},
        {"over the size limit", &LJD112, huge, {}, {1, 3, 5}, 0},
        {"overlapping bend circles", &LJD112, overlapping, {3, 4, 5, 6}, {1, 2}, 800},
    };
    for (const Case& c : cases) {
        for (const auto& [types, status] : {std::pair{c.drawn, 0}, std::pair{c.refused, -1}}) {
            for (std::uint32_t type : types) {
                OffsetRecord record = c.record;
                KXGroup* list = reinterpret_cast<KXGroup*>(&record);  // any non-null value
                EXPECT_EQ(c.generator(type, record.data(), &list), status) << c.what << " " << type;
                if (status != 0) {
                    EXPECT_EQ(list, nullptr) << c.what << " " << type;
                }
                KXFreeGroupAll(&list);
                if (c.radius != 0) {
                    EXPECT_EQ(record[6], c.radius) << c.what << " " << type;
                    EXPECT_EQ(record[7], c.radius) << c.what << " " << type;
                } else {
                    EXPECT_EQ(record, c.record) << c.what << " " << type;
                }
            }
        }
    }
}

TEST(Offset, TypeOutsideTheViewsFailsAfterWritingTheRadii)
{
    for (std::uint32_t type : {0u, 7u}) {
        OffsetRecord record = kOffset;
        KXGroup* list = reinterpret_cast<KXGroup*>(&record);
        EXPECT_EQ(LJD112(type, record.data(), &list), -1);
        EXPECT_EQ(list, nullptr);
        EXPECT_EQ(record[6], 200);
        EXPECT_EQ(record[7], 200);
    }
}

TEST(Offset, ElevationOffsetDrawsItsPlanWithStraightEdges)
{
    // LJD11E works on the heights: L 850, d -400, D0 939.415, k 1201; the defaults 150 fit.
    const OffsetRecord base{400, 300, 600, 300, 25, 25, -99999, -99999, 900, 100, 200, 25, 25};
    OffsetRecord record = base;
    dt::GeneratedList g(&LJD11E, 1, record.data());
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(record[6], 150);
    EXPECT_EQ(record[7], 150);
    ExpectPieces(g.list, L"N1", 1,
                 {Line(-450, 225, -450, -225), Line(-450, 200, -425, 200),
                  Line(-425, 200, -425, -200), Line(-425, -200, -450, -200)});
    ExpectPieces(g.list, L"N2", 1,
                 {Line(450, 425, 450, -225), Line(450, 400, 425, 400), Line(425, 400, 425, -200),
                  Line(425, -200, 450, -200)});
    ExpectPieces(g.list, L"N3", 1, {Line(-425, 200, 425, 400), Line(-425, -200, 425, -200)});
    EXPECT_TRUE(Named(g.list, L"N1001", 1).empty());
    // The lower side is level: one segment from face to face.
    ExpectPieces(
        g.list, L"N1", 2,
        {Line(-450, 200, -425, 200), Line(-425, 200, 425, 400), Line(425, 400, 450, 400),
         Line(450, 400, 450, -200), Line(450, -200, -450, -200), Line(-450, -200, -450, 200)});
    dt::ExpectTwoConnections(g.list, {-450, 0, 450, 100});
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1", L"N2"}}), "");
    EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"M"));
    record = base;
    dt::GeneratedList other(&LJD11E, 2, record.data());
    ASSERT_EQ(other.status, 0);
    EXPECT_EQ(dt::CompareMapped(g.list, other.list, -1, 1), "");
    dt::ExpectTwoConnections(other.list, {450, 0, -450, 100});
}

TEST(Offset, ElevationOffsetBendsInElevation)
{
    // The plan record of LJD112 with the offset moved to Z2 and the roles of W and H exchanged:
    // LJD11E's elevation is LJD112's plan.
    OffsetRecord planRecord = kOffset;
    OffsetRecord elevationRecord{300,    400,  300, 400, 100, 100, -99999,
                                 -99999, 1000, 0,   300, 25,  25};
    dt::GeneratedList plan(&LJD112, 1, planRecord.data());
    dt::GeneratedList elevation(&LJD11E, 5, elevationRecord.data());
    ASSERT_EQ(elevation.status, 0);
    EXPECT_EQ(elevationRecord[6], 200);
    ExpectPieces(elevation.list, L"N5", 1,
                 {Line(-500, 200, -400, 200), Arc(-400, 400, 200, -400, 200, -312.360, 220.225),
                  Line(-312.360, 220.225, 137.079, 439.326),
                  Arc(400, -100, 600, 137.079, 439.326, 400, 500), Line(400, 500, 500, 500)});
    // Its hiding outline: the two faces and copies of the edges, all medium.
    ExpectPieces(elevation.list, L"N1", 2, {Line(-500, 200, -500, -200)});
    ExpectPieces(elevation.list, L"N2", 2, {Line(500, 500, 500, 100)});
    EXPECT_EQ(Named(elevation.list, L"N5", 2).size(), 5u);
    EXPECT_EQ(Named(elevation.list, L"N6", 2).size(), 5u);
    for (const dt::NodeView& n : dt::Nodes(elevation.list)) {
        if (n.meaning != ductform::kMeanConnection) {
            EXPECT_EQ(n.widthClass, ductform::WidthClassCode(L"M"));
        }
    }
    dt::ExpectTwoConnections(elevation.list, {-500, 0, 500, 300});
    EXPECT_EQ(dt::CheckGeneratedList(elevation.list, {.mayStandOutside = {L"N1", L"N2"}}), "");
    EXPECT_NEAR(ExpectAreaWithinFlattening(elevation.list), dt::ExactHidingArea(plan.list), 1e-6);
    elevationRecord[6] = elevationRecord[7] = -99999;
    dt::GeneratedList mirrored(&LJD11E, 6, elevationRecord.data());
    ASSERT_EQ(mirrored.status, 0);
    EXPECT_EQ(dt::CompareMapped(elevation.list, mirrored.list, 1, -1), "");
    dt::ExpectTwoConnections(mirrored.list, {-500, 0, 500, -300});
}

TEST(Offset, SectionConnectionPoints)
{
    for (const KXFittingGenerator generator : {&LJD112, &LJD11E}) {
        for (const auto& [type, x] : {std::pair{3u, 100.0}, std::pair{4u, -100.0}}) {
            OffsetRecord record = kOffset;
            record[9] = 100;
            record[10] = 50;
            dt::GeneratedList g(generator, type, record.data());
            ASSERT_EQ(g.status, 0) << type;
            dt::ExpectTwoConnections(g.list, {0, 0, x, 50});
            EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}), "") << type;
        }
    }
}

TEST(Offset, LargerProjectUnitRaisesTheSizeLimit)
{
    OffsetRecord record = kOffset;
    record[0] = record[2] = 100001;
    record[8] = 1000000;
    record[9] = 300000;
    KXGroup* list = nullptr;
    EXPECT_EQ(LJD112(3, record.data(), &list), -1);
    KXSetProject(2);
    record[6] = record[7] = -99999;
    dt::GeneratedList g(&LJD112, 1, record.data());
    KXSetProject(1);
    EXPECT_EQ(g.status, 0);
}

}  // namespace
