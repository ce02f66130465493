// The rectangular elbow LJD120 and the trapezoid elbow LJD120T: validation, the radii and the
// write-back of the outer radius, the plan cases, the chords, the mirror, the project factor,
// and the frame of the exports (refusals leave null, the section variant mode is 0 afterwards).
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
// W1 H1 W2 H2 l1 l2 R2 A2 Z2 -9 F1 F2, then the zero-filled rest of the dispatcher's record.
using Record = std::array<double, ductform::gen::kMaxRecordLength>;
constexpr int kOuter = 9;

Record ElbowRecord(double w1, double w2, double r2, double a2, double outer = -99999,
                   double f1 = 30, double f2 = 30)
{
    return {w1, 300, w2, 250, 100, 120, r2, a2, 0, outer, f1, f2};
}

const dt::CheckOptions kElbowFlangesOutside{.mayStandOutside = {L"N1", L"N2"}};

// The arcs of the body (meaning 2), as {cx, cy, r}.
std::vector<std::array<double, 3>> ElbowHidingArcs(const KXGroup* list)
{
    std::vector<std::array<double, 3>> arcs;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanHiding)) {
        if (n.kind == ductform::kKindArc)
            arcs.push_back({n.v[0], n.v[1], n.v[3]});
    }
    return arcs;
}

TEST(RectElbow, RefusalsAndAcceptanceAtTheLimits)
{
    struct Case {
        const char* what;
        std::uint32_t type;
        Record record;
        int status;
    };
    const Case cases[] = {
        {"valid plan", 1, ElbowRecord(400, 300, 300, 90), 0},
        {"F1 24.9", 1, ElbowRecord(400, 300, 300, 90, -99999, 24.9, 30), -1},
        {"F2 24.9", 1, ElbowRecord(400, 300, 300, 90, -99999, 30, 24.9), -1},
        {"F1 and F2 25", 1, ElbowRecord(400, 300, 300, 90, -99999, 25, 25), 0},
        {"type 0", 0, ElbowRecord(400, 300, 300, 90), -1},
        {"type 7", 7, ElbowRecord(400, 300, 300, 90), -1},
        {"A2 0", 1, ElbowRecord(400, 300, 300, 0), -1},
        {"A2 above 90", 1, ElbowRecord(400, 300, 300, 90.5), -1},
        {"W1 0", 1, ElbowRecord(0, 300, 300, 90), -1},
        {"W2 past the limit", 1, ElbowRecord(400, 100001, 300, 90), -1},
        {"R2 0", 1, ElbowRecord(400, 300, 0, 90), -1},
        {"R2 below the flange: Rq < 0", 1, ElbowRecord(400, 300, 29, 90), -1},
        {"R2 equal to the flange: sharp inner corner", 1, ElbowRecord(400, 300, 30, 90), 0},
        {"negative outer radius refused in plan", 1, ElbowRecord(400, 300, 300, 90, -5), -1},
        {"outer radius 0: sharp outer corner", 2, ElbowRecord(400, 300, 300, 90, 0), 0},
    };
    for (const auto generator : {&LJD120, &LJD120T}) {
        for (const Case& c : cases) {
            Record r = c.record;
            KXGroup* list = reinterpret_cast<KXGroup*>(&r);  // must be replaced
            ductform::State().sectionMode = 3;
            EXPECT_EQ(generator(c.type, r.data(), &list), c.status) << c.what;
            EXPECT_EQ(list != nullptr, c.status == 0) << c.what;
            EXPECT_EQ(ductform::State().sectionMode, 0) << c.what;
            if (list != nullptr) {
                EXPECT_EQ(dt::CheckGeneratedList(list, kElbowFlangesOutside), "") << c.what;
            }
            KXFreeGroupAll(&list);
        }
    }
}

TEST(RectElbow, InnerRadiusAndOuterRadiusWriteBack)
{
    struct Case {
        const char* what;
        Record record;
        double rq, outerAfter;
    };
    const double rq45 = 300 - 360.0 * 40 / (45 * std::numbers::pi);
    const Case cases[] = {
        // Rq = R2 - max(F1, F2); T = Rq + min(W1, W2) when automatic.
        {"90 degrees", ElbowRecord(400, 300, 300, 90, -99999, 30, 40), 260, 560},
        {"smaller outer radius kept", ElbowRecord(400, 300, 300, 90, 500, 30, 40), 260, 500},
        {"larger outer radius replaced", ElbowRecord(400, 300, 300, 90, 600, 30, 40), 260, 560},
        {"45 degrees", ElbowRecord(300, 300, 300, 45, -99999, 30, 40), rq45,
         ((rq45 + 300) / std::cos(std::numbers::pi / 4) - (rq45 + 300)) /
             std::tan(std::numbers::pi / 8)},
    };
    for (const Case& c : cases) {
        Record r = c.record;
        dt::GeneratedList g(&LJD120, 1, r.data());
        ASSERT_EQ(g.status, 0) << c.what;
        EXPECT_NEAR(r[kOuter], c.outerAfter, 1e-9) << c.what;
        const auto arcs = ElbowHidingArcs(g.list);
        ASSERT_EQ(arcs.size(), 2u) << c.what;
        EXPECT_NEAR(arcs[0][2], c.outerAfter, 1e-6) << c.what << " outer arc";
        EXPECT_NEAR(arcs[1][2], c.rq, 1e-6) << c.what << " inner arc";
    }
    // The write-back happens before a later refusal.
    Record refused = ElbowRecord(400, 300, 300, 90, -99999, 30, 40);
    KXGroup* list = nullptr;
    EXPECT_EQ(LJD120(9, refused.data(), &list), -1);
    EXPECT_NEAR(refused[kOuter], 560, 1e-9);
}

TEST(RectElbow, PlanOfEqualArmsHasConcentricArcsAndItsConnections)
{
    Record r = ElbowRecord(400, 400, 330, 90);  // Rq 300, T 700
    dt::GeneratedList g(&LJD120, 1, r.data());
    ASSERT_EQ(g.status, 0);
    const auto arcs = ElbowHidingArcs(g.list);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(arcs[0][0], arcs[1][0], 1e-9);
    EXPECT_NEAR(arcs[0][1], arcs[1][1], 1e-9);
    EXPECT_NEAR(arcs[0][0], -500, 1e-9);  // -W2/2 - Rq
    // E1 at x = -500 - l1, E2 at y = -500 - l2.
    const auto points = dt::ConnectionPoints(g.list);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0][0], -600, 1e-9);
    EXPECT_NEAR(points[0][1], 0, 1e-9);
    EXPECT_NEAR(points[1][0], 0, 1e-9);
    EXPECT_NEAR(points[1][1], -620, 1e-9);
    double area = 0;
    EXPECT_EQ(dt::CheckGeneratedList(g.list, kElbowFlangesOutside, &area), "");
    // Two straight arms and a quarter annulus.
    const double expected =
        400 * 100 + 400 * 120 + std::numbers::pi / 4 * (700.0 * 700 - 300 * 300);
    EXPECT_NEAR(area, expected, 1e-3 * expected);
}

TEST(RectElbow, TrapezoidChords)
{
    // W1 400, W2 300, F 30, R2 230: Rq 200, T 500.
    Record r = ElbowRecord(400, 300, 230, 90);
    dt::GeneratedList g(&LJD120T, 1, r.data());
    ASSERT_EQ(g.status, 0);
    EXPECT_NEAR(r[kOuter], 500, 1e-9);
    EXPECT_TRUE(ElbowHidingArcs(g.list).empty());
    const auto body = dt::LinePieces(g.list, L"N4", ductform::kMeanOutline);
    const auto hiding = dt::LinePieces(g.list, L"N1", ductform::kMeanHiding);
    for (const auto* pieces : {&body, &hiding}) {
        ASSERT_EQ(pieces->size(), 8u);
        const std::array<std::array<double, 4>, 2> chords{
            {{-350, 200, 150, -400}, {-150, -400, -350, -200}}};
        const std::array<double, 4>& outer = (*pieces)[1];
        const std::array<double, 4>& inner = (*pieces)[5];
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(outer[k], chords[0][k], 1e-9);
            EXPECT_NEAR(inner[k], chords[1][k], 1e-9);
        }
    }
    // The hiding loop's area against the shoelace of its corners: E1 at x = -350 - l1, E2 at
    // y = -400 - l2.
    const std::array<std::array<double, 2>, 8> corners{{{-450, 200},
                                                        {-350, 200},
                                                        {150, -400},
                                                        {150, -520},
                                                        {-150, -520},
                                                        {-150, -400},
                                                        {-350, -200},
                                                        {-450, -200}}};
    double shoelace = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % corners.size()];
        shoelace += (a[0] * b[1] - b[0] * a[1]) / 2;
    }
    double area = 0;
    EXPECT_EQ(dt::CheckGeneratedList(g.list, kElbowFlangesOutside, &area), "");
    EXPECT_NEAR(area, std::fabs(shoelace), 1e-6);
    // Same connections as the arc elbow.
    Record same = ElbowRecord(400, 300, 230, 90);
    dt::GeneratedList arcs(&LJD120, 1, same.data());
    EXPECT_EQ(dt::ConnectionPoints(g.list), dt::ConnectionPoints(arcs.list));
    // With one radius 0 the other stays an arc, as LJD120 draws it.
    Record sharpInner = ElbowRecord(400, 300, 30, 90);
    Record sharpInnerToo = sharpInner;
    dt::GeneratedList t(&LJD120T, 1, sharpInner.data());
    dt::GeneratedList a(&LJD120, 1, sharpInnerToo.data());
    EXPECT_EQ(dt::CompareMapped(a.list, t.list, 1, 1), "");
    EXPECT_EQ(ElbowHidingArcs(t.list).size(), 1u);
}

// Every case a-h of both codes, plain and mirrored, on a grid of sizes: the list keeps the rules
// of every generated list, type 2 is type 1 mirrored in the X axis, and factor 10 scales it.
TEST(RectElbow, PlanInvariantsOnAGrid)
{
    int drawn = 0;
    for (const auto generator : {&LJD120, &LJD120T}) {
        for (double a2 : {90.0, 60.0, 45.0, 30.0}) {
            for (const std::array<double, 2> w :
                 {std::array<double, 2>{400, 300}, {300, 400}, {350, 350}}) {
                for (double outer : {-99999.0, 0.0}) {
                    for (double r2extra : {0.0, 250.0, 600.0}) {
                        if (r2extra == 0.0 && a2 != 90.0)
                            continue;  // Rq = 0 is not reached exactly off the right angle
                        const double fm = 30;
                        // R2 giving Rq = 0 (sharp inner corner) or a positive Rq.
                        const double r2 =
                            a2 == 90 ? fm + r2extra : 360 * fm / (std::numbers::pi * a2) + r2extra;
                        Record r = ElbowRecord(w[0], w[1], r2, a2, outer);
                        Record m = r;
                        dt::GeneratedList one(generator, 1, r.data());
                        dt::GeneratedList two(generator, 2, m.data());
                        const std::string what = std::to_string(a2) + " " + std::to_string(w[0]) +
                                                 " " + std::to_string(outer) + " " +
                                                 std::to_string(r2extra);
                        ASSERT_EQ(one.status, two.status) << what;
                        if (one.status != 0) {
                            // Only an outer radius below 0 (written back) refuses a plan here.
                            EXPECT_LT(r[9], 0) << what;
                            continue;
                        }
                        EXPECT_EQ(dt::CheckGeneratedList(one.list, kElbowFlangesOutside), "")
                            << what;
                        EXPECT_EQ(dt::CheckGeneratedList(two.list, kElbowFlangesOutside), "")
                            << what;
                        EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1, -1), "") << what;
                        const auto c1 = dt::ConnectionPoints(one.list);
                        const auto c2 = dt::ConnectionPoints(two.list);
                        ASSERT_EQ(c1.size(), 2u);
                        ASSERT_EQ(c2.size(), 2u);
                        EXPECT_NEAR(c2[1][1], -c1[1][1], 1e-9) << what;
                        // Connection 1 on the inlet axis, connection 2 on the outlet axis.
                        EXPECT_NEAR(c1[0][1], 0, 1e-9) << what;
                        const double th = a2 * std::numbers::pi / 180;
                        EXPECT_NEAR(c1[1][0] * std::sin(th) + c1[1][1] * std::cos(th), 0, 1e-6)
                            << what;
                        // The project factor 10 with every length ten times as large.
                        ductform::State().projectFactor = 10;
                        Record big = ElbowRecord(w[0] * 10, w[1] * 10, r2 * 10, a2,
                                                 outer == 0 ? 0 : -99999, 300, 300);
                        big[4] = r[4] * 10, big[5] = r[5] * 10, big[1] = r[1] * 10,
                        big[3] = r[3] * 10;
                        dt::GeneratedList scaled(generator, 1, big.data());
                        ductform::State().projectFactor = 1;
                        ASSERT_EQ(scaled.status, 0) << what;
                        EXPECT_EQ(dt::CompareMapped(one.list, scaled.list, 10, 10), "") << what;
                        ++drawn;
                    }
                }
            }
        }
    }
    EXPECT_GE(drawn, 100);
}

TEST(RectElbow, ViewsAlongTheArms)
{
    struct Case {
        const char* what;
        std::uint32_t type;
        Record record;
        int status;
        std::array<double, 4> connections;  // x1 y1 x2 y2
    };
    // W1 400, W2 300, R2 300, F 30: Rq 270, T 570; l1 100, l2 120, Z2 50.
    Record r = ElbowRecord(400, 300, 300, 90);
    r[8] = 50;
    const double d3 = 200 + 270 + 120;
    const double d5 = 150 + 270 + 100;
    Record lx = ElbowRecord(400, 400, 200, 90);  // Rq 170: Lx = 200 + 170 + l1
    lx[4] = 0;
    lx[8] = 50;
    Record lxNegative = lx;
    lxNegative[4] = -400;
    Record flat = r;
    flat[1] = 0;  // H1 0 refuses the views along the inlet arm only
    // A2 60: Rq = 300 - 360 * 30 / (60 pi); E = sa l2 + Rq - ca Rq - ca W2; D3 = sb W2/2 + W1/2
    // + E; Lx = (W2/2 + Rq) / cb - tb (W1/2 + Rq) + l1; P5 = cb W2/2 + cb Rq + sb l2 + l1 - Lx.
    Record acute = ElbowRecord(400, 300, 300, 60);
    acute[8] = 50;
    const double d3Acute = 350.27515869759145, lxAcute = 297.8603739505428;
    const double p5Acute = 202.23145716449335;
    // Outer radius 0 (sharp outer corner) and negative: the straight arm builders.
    Record sharp = r;
    sharp[kOuter] = 0;
    Record negative = r;
    negative[kOuter] = -5;
    Record sharpAcute = acute;
    sharpAcute[kOuter] = 0;
    // W1 = W2 = 400, R2 200, l1 0, Z2 0 and no collars: Rq 170, the end's flange 5 past the
    // arm's far section; the hiding loop closes over that short overhang.
    Record overhang = ElbowRecord(400, 400, 200, 90);
    overhang[4] = 0, overhang[5] = 0;
    const Case cases[] = {
        {"W1 = W2 400, no collars: type 5", 5, overhang, 0, {-370, 0, 0, 0}},
        {"W1 = W2 400, no collars: type 6", 6, overhang, 0, {370, 0, 0, 0}},
        {"A2 60 type 3", 3, acute, 0, {0, 0, -d3Acute, 50}},
        {"A2 60 type 4", 4, acute, 0, {0, 0, d3Acute, 50}},
        {"A2 60 type 5", 5, acute, 0, {-lxAcute, 0, p5Acute, 50}},
        {"A2 60 type 6", 6, acute, 0, {lxAcute, 0, -p5Acute, 50}},
        {"outer 0 type 3", 3, sharp, 0, {0, 0, -d3, 50}},
        {"outer 0 type 4", 4, sharp, 0, {0, 0, d3, 50}},
        {"outer 0 type 5", 5, sharp, 0, {-d5, 0, 0, 50}},
        {"outer 0 type 6", 6, sharp, 0, {d5, 0, 0, 50}},
        {"outer -5 type 3", 3, negative, 0, {0, 0, -d3, 50}},
        {"outer -5 type 6", 6, negative, 0, {d5, 0, 0, 50}},
        {"A2 60 outer 0 type 3", 3, sharpAcute, 0, {0, 0, -d3Acute, 50}},
        {"A2 60 outer 0 type 4", 4, sharpAcute, 0, {0, 0, d3Acute, 50}},
        {"A2 60 outer 0 type 5", 5, sharpAcute, 0, {-lxAcute, 0, p5Acute, 50}},
        {"A2 60 outer 0 type 6", 6, sharpAcute, 0, {lxAcute, 0, -p5Acute, 50}},
        {"type 3", 3, r, 0, {0, 0, -d3, 50}},
        {"type 4", 4, r, 0, {0, 0, d3, 50}},
        {"type 5", 5, r, 0, {-d5, 0, 0, 50}},
        {"type 6", 6, r, 0, {d5, 0, 0, 50}},
        {"Lx 370 passes", 5, lx, 0, {-370, 0, 0, 50}},
        {"Lx -30 refused", 5, lxNegative, -1, {}},
        {"H1 0 refuses type 3", 3, flat, -1, {}},
    };
    for (const auto generator : {&LJD120, &LJD120T}) {
        for (const Case& c : cases) {
            Record rec = c.record;
            dt::GeneratedList g(generator, c.type, rec.data());
            ASSERT_EQ(g.status, c.status) << c.what;
            if (c.status != 0)
                continue;
            // The end's centre is connection 1 or 2 and the arm's flange stands edge-on past its
            // own silhouette, as the builders draw them.
            const dt::CheckOptions options{.connectionsOnHiding = false,
                                           .mayStandOutside = {L"Nm1", L"2b", L"2a"}};
            // The edge-on flange of the arm behind the end is cut into unnamed pieces that stand
            // past the arm's silhouette; the loop itself must close.
            const std::string broken = dt::CheckGeneratedList(g.list, options);
            EXPECT_EQ(broken.find("does not close"), std::string::npos) << c.what << broken;
            EXPECT_EQ(broken.find("kind"), std::string::npos) << c.what << broken;
            EXPECT_EQ(broken.find("meaning"), std::string::npos) << c.what << broken;
            const auto points = dt::ConnectionPoints(g.list);
            ASSERT_EQ(points.size(), 2u) << c.what;
            EXPECT_NEAR(points[0][0], c.connections[0], 1e-9) << c.what;
            EXPECT_NEAR(points[0][1], c.connections[1], 1e-9) << c.what;
            EXPECT_NEAR(points[1][0], c.connections[2], 1e-9) << c.what;
            EXPECT_NEAR(points[1][1], c.connections[3], 1e-9) << c.what;
        }
    }
}

// Views along the arms on a grid of valid records, both codes, standard and customer variant:
// the hiding loop closes, the two connection points, and the project factor 10 with every length
// ten times as large scales every coordinate, the corner fillets of the face-on flange builders
// and the clipped arm's pieces included.
TEST(RectElbow, ViewInvariantsOnAGrid)
{
    using Long = std::array<double, 15>;
    int drawn = 0;
    for (const auto generator : {&LJD120, &LJD120T}) {
        for (int variant : {0, 1}) {
            for (double a2 : {90.0, 60.0, 35.0}) {
                for (const auto& w : {std::array<double, 2>{400, 300}, {300, 400}, {400, 400}}) {
                    for (double outer : {-99999.0, 0.0}) {
                        for (std::uint32_t type = 3; type <= 6; ++type) {
                            Long r{w[0], 300, w[1], 250, 100, 120, 300, a2, 40, outer, 30, 30};
                            ductform::State().rvmFlag = variant;
                            dt::GeneratedList one(generator, type, r.data());
                            ductform::State().rvmFlag = 0;
                            const std::string what =
                                std::to_string(variant) + " " + std::to_string(a2) + " " +
                                std::to_string(w[0]) + " " + std::to_string(outer) + " type " +
                                std::to_string(type);
                            ASSERT_EQ(one.status, 0) << what;
                            const std::string broken = dt::CheckGeneratedList(
                                one.list, {.connectionsOnHiding = false,
                                           .mayStandOutside = {L"Nm1", L"2b", L"2a", L"nm1"}});
                            EXPECT_EQ(broken.find("does not close"), std::string::npos)
                                << what << broken;
                            EXPECT_EQ(dt::ConnectionPoints(one.list).size(), 2u) << what;
                            Long big = r;
                            for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 10, 11})
                                big[i] *= 10;
                            ductform::State().projectFactor = 10;
                            ductform::State().rvmFlag = variant;
                            dt::GeneratedList scaled(generator, type, big.data());
                            ductform::State().rvmFlag = 0;
                            ductform::State().projectFactor = 1;
                            ASSERT_EQ(scaled.status, 0) << what;
                            EXPECT_EQ(dt::CompareMapped(one.list, scaled.list, 10, 10), "") << what;
                            ++drawn;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(drawn, 2 * 2 * 3 * 3 * 2 * 4);
}

// The hiding loops of a sample of both codes, all six views, standard and customer variant, at
// 90 and 50 degrees, dumped with the areas the library works out; shapely computes them again.
TEST(RectElbow, HidingLoopAreasAgreeWithAnIndependentComputation)
{
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "rect_elbow";
    std::filesystem::create_directories(dir);
    const auto sample = dir / "hiding_loops.txt";
    int loops = 0;
    {
        std::ofstream out(sample);
        for (const auto generator : {&LJD120, &LJD120T}) {
            for (int variant : {0, 1}) {
                for (double a2 : {90.0, 50.0}) {
                    for (std::uint32_t type = 1; type <= 6; ++type) {
                        std::array<double, 15> r{400, 300, 300, 250,    100, 120,
                                                 300, a2,  40,  -99999, 30,  30};
                        ductform::State().rvmFlag = variant;
                        dt::GeneratedList g(generator, type, r.data());
                        ductform::State().rvmFlag = 0;
                        ASSERT_EQ(g.status, 0);
                        const double area = dt::ExactHidingArea(g.list);
                        ASSERT_FALSE(std::isnan(area)) << type;
                        out << "loop " << (generator == &LJD120 ? "LJD120" : "LJD120T") << "_"
                            << variant << "_" << a2 << "_" << type << " " << std::setprecision(17)
                            << area << "\n";
                        for (const dt::NodeView& n :
                             dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
                            if (n.kind == ductform::kKindLine)
                                out << "line " << n.v[0] << " " << n.v[1] << " " << n.v[3] << " "
                                    << n.v[4] << "\n";
                            else if (n.kind == ductform::kKindArc)
                                out << "arc " << n.v[0] << " " << n.v[1] << " " << n.v[3] << " "
                                    << n.v[4] << " " << n.v[5] << "\n";
                        }
                        ++loops;
                    }
                }
            }
        }
    }
    const auto report = dir / "hiding_loops_report.txt";
    const auto script = std::filesystem::path(KX_TEST_DATA_DIR) / "loop_areas.py";
    const std::string command = "/usr/bin/python3 \"" + script.string() + "\" \"" +
                                sample.string() + "\" > \"" + report.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(report);
    std::string last, line;
    while (std::getline(in, line))
        last = line;
    EXPECT_EQ(last, "checked " + std::to_string(loops) + " bad 0");
}

// Memory running out at every point of a call, plan and view along an arm: the call answers -1
// with null, and (under the leak sanitizer) nothing it made is left.
TEST(RectElbow, RecordsRunningOutAnywhereLeaveNothing)
{
    for (const auto generator : {&LJD120, &LJD120T}) {
        for (std::uint32_t type : {1u, 3u}) {
            int refusals = 0;
            for (std::int64_t count = 0;; ++count) {
                Record r = ElbowRecord(400, 300, 300, 90);
                KXGroup* list = reinterpret_cast<KXGroup*>(&r);
                ductform::RefuseRecordsAfter(count);
                const std::int32_t status = generator(type, r.data(), &list);
                ductform::RefuseRecordsAfter(-1);
                if (status == 0) {
                    ASSERT_NE(list, nullptr);
                    KXFreeGroupAll(&list);
                    break;
                }
                EXPECT_EQ(status, -1);
                EXPECT_EQ(list, nullptr) << count;
                ++refusals;
                ASSERT_LT(count, 100000);
            }
            EXPECT_GT(refusals, 10) << type;
        }
    }
}

}  // namespace
