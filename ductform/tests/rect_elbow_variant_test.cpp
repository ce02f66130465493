// The customer-variant drawings of the rectangular elbow and the trapezoid elbow: the flag sends
// both codes there, the written R1, SL and EL, the plans, the views along an arm with their
// section variant modes, the refusals, and the mode left at 0 after every call.
#include "ductform/gen/arms/arm_sections.h"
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
// W1 H1 W2 H2 l1 l2 R2 A2 Z2 -9 F1 F2, then the variant's R1 SL EL.
using VariantRecord = std::array<double, 15>;
constexpr int kR1 = 12, kSL = 13, kEL = 14;

VariantRecord Variant(double w1, double w2, double r2, double a2, double f1 = 30)
{
    return {w1, 300, w2, 250, 100, 120, r2, a2, 0, -99999, f1, 30, -1, -1, -1};
}

// Sets the customer-variant flag for the scope of a test.
struct VariantFlag {
    VariantFlag() { ductform::State().rvmFlag = 1; }
    ~VariantFlag() { ductform::State().rvmFlag = 0; }
};

// The line pieces of meaning 2 chained into the loop's vertices, from the first piece's start.
std::vector<std::array<double, 2>> HidingCorners(const KXGroup* list)
{
    std::vector<std::array<double, 2>> corners;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanHiding)) {
        if (n.kind == ductform::kKindLine)
            corners.push_back({n.v[0], n.v[1]});
    }
    return corners;
}

std::vector<std::wstring> Names(const KXGroup* list, std::int32_t meaning)
{
    std::vector<std::wstring> names;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, meaning)) {
        const std::wstring group = n.name.substr(0, n.name.size() - 1);
        if (names.empty() || names.back() != group)
            names.push_back(group);
    }
    return names;
}

}  // namespace

TEST(RectElbowVariant, WrittenOuterRadiusAndStraightLengths)
{
    struct Case {
        const char* what;
        VariantRecord record;
        double r1, sl, el;
    };
    const Case cases[] = {
        {"W1 600 W2 400 at 90", Variant(600, 400, 200, 90), 600, 0, 200},
        {"W1 400 W2 600 at 90", Variant(400, 600, 200, 90), 600, 200, 0},
        {"W1 = W2 400: R1 from W1", Variant(400, 400, 200, 90), 600, 0, 0},
        {"W1 600 W2 400 at 60", Variant(600, 400, 200, 60), 600, 115.470054, 230.940108},
        {"W1 400 W2 700 at 60", Variant(400, 700, 200, 60), 600, 346.410162, 173.205081},
    };
    const VariantFlag flag;
    for (const auto generator : {&LJD120, &LJD120T}) {
        for (const Case& c : cases) {
            VariantRecord r = c.record;
            dt::GeneratedList g(generator, 1, r.data());
            ASSERT_EQ(g.status, 0) << c.what;
            EXPECT_NEAR(r[kR1], c.r1, 1e-6) << c.what;
            EXPECT_NEAR(r[kSL], c.sl, 1e-6) << c.what;
            EXPECT_NEAR(r[kEL], c.el, 1e-6) << c.what;
            EXPECT_EQ(r[9], -99999) << c.what << ": the outer radius field is not read";
        }
    }
}

TEST(RectElbowVariant, RefusalsAndTheModeLeftAtZero)
{
    struct Case {
        const char* what;
        std::uint32_t type;
        VariantRecord record;
        int status;
        bool slWritten;
    };
    VariantRecord flat = Variant(400, 300, 150, 90);
    flat[1] = 0;  // H1 0
    const Case cases[] = {
        // The variant has no flanges: F1 = 10, which the standard drawing refuses, passes.
        {"F1 10 accepted", 1, Variant(400, 300, 200, 90, 10), 0, true},
        {"type 0", 0, Variant(400, 300, 200, 90), -1, true},
        {"type 7", 7, Variant(400, 300, 200, 90), -1, true},
        {"R2 0", 1, Variant(400, 300, 0, 90), -1, false},
        {"A2 above 90", 1, Variant(400, 300, 200, 91), -1, false},
        {"W2 past the limit", 1, Variant(400, 100001, 200, 90), -1, false},
        {"H1 0 refuses type 3", 3, flat, -1, true},
        {"H1 0 refuses type 4", 4, flat, -1, true},
        {"H1 0 draws type 5", 5, flat, 0, true},
        {"H1 0 draws type 6", 6, flat, 0, true},
    };
    const VariantFlag flag;
    for (const auto generator : {&LJD120, &LJD120T}) {
        for (const Case& c : cases) {
            VariantRecord r = c.record;
            KXGroup* list = reinterpret_cast<KXGroup*>(&r);  // must be replaced
            ductform::State().sectionMode = 2;
            EXPECT_EQ(generator(c.type, r.data(), &list), c.status) << c.what;
            EXPECT_EQ(list != nullptr, c.status == 0) << c.what;
            EXPECT_EQ(ductform::State().sectionMode, 0) << c.what;
            // R1 is written before any test; SL and EL once the validation has passed.
            EXPECT_NE(r[kR1], -1) << c.what;
            EXPECT_EQ(r[kSL] != -1, c.slWritten) << c.what;
            KXFreeGroupAll(&list);
        }
    }
}

TEST(RectElbowVariant, PlansOfBothCodes)
{
    const VariantFlag flag;
    // A2 60, W1 600, W2 400, R2 200: Lv through Co = (-288.675, -300), Lp through Ci; the
    // trapezoid elbow's body corners.
    {
        VariantRecord r = Variant(600, 400, 200, 60);
        dt::GeneratedList t(&LJD120T, 1, r.data());
        ASSERT_EQ(t.status, 0);
        const auto corners = HidingCorners(t.list);
        const std::vector<std::array<double, 2>> expected{{-500 / std::sqrt(3.0), 300},
                                                          {200 * std::sqrt(3.0), -200},
                                                          {0, -400},
                                                          {-500 / std::sqrt(3.0), -300}};
        ASSERT_EQ(corners.size(), expected.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(corners[i][0], expected[i][0], 1e-6) << i;
            EXPECT_NEAR(corners[i][1], expected[i][1], 1e-6) << i;
        }
        // Type 1 below 90: the body "N3", its copy "N1" and the connection points only.
        EXPECT_EQ(Names(t.list, ductform::kMeanOutline), std::vector<std::wstring>{L"N3"});
        EXPECT_EQ(Names(t.list, ductform::kMeanHiding), std::vector<std::wstring>{L"N1"});
        EXPECT_EQ(dt::CheckGeneratedList(t.list), "");
        // Lv crossing the x axis; Lp crossing the outlet's centre line, 200 sqrt 3 along it.
        dt::ExpectTwoConnections(t.list, {-500 / std::sqrt(3.0), 0, 100 * std::sqrt(3.0), -300});
    }
    // Type 2 below 90 draws the end lines too, mirrored.
    for (const auto generator : {&LJD120, &LJD120T}) {
        VariantRecord r = Variant(600, 400, 200, 60);
        dt::GeneratedList one(generator, 1, r.data());
        dt::GeneratedList two(generator, 2, r.data());
        ASSERT_EQ(two.status, 0);
        EXPECT_EQ(Names(two.list, ductform::kMeanOutline),
                  (std::vector<std::wstring>{L"N1", L"N2", L"N3"}));
        EXPECT_EQ(dt::CheckGeneratedList(two.list), "");
        const auto c1 = dt::ConnectionPoints(one.list);
        const auto c2 = dt::ConnectionPoints(two.list);
        ASSERT_EQ(c2.size(), 2u);
        EXPECT_NEAR(c2[1][1], -c1[1][1], 1e-9);
    }
    // A2 90: the plain elbow's plan is the standard one of case a with no flanges and collars;
    // the trapezoid elbow's body runs through its four corners, its copy named "N4" as well.
    {
        VariantRecord r = Variant(400, 300, 150, 90);
        dt::GeneratedList plain(&LJD120, 1, r.data());
        ASSERT_EQ(plain.status, 0);
        EXPECT_EQ(Names(plain.list, ductform::kMeanOutline),
                  (std::vector<std::wstring>{L"N1", L"N2", L"N3", L"N4"}));
        EXPECT_EQ(Names(plain.list, ductform::kMeanHiding), std::vector<std::wstring>{L"N1"});
        // Inner radius 150 and outer radius 450 about their centres.
        int arcs = 0;
        for (const dt::NodeView& n : dt::NodesWithMeaning(plain.list, ductform::kMeanHiding)) {
            if (n.kind == ductform::kKindArc) {
                ++arcs;
                EXPECT_TRUE(std::fabs(n.v[3] - 150) < 1e-9 || std::fabs(n.v[3] - 450) < 1e-9);
            }
        }
        EXPECT_EQ(arcs, 2);
        dt::ExpectTwoConnections(plain.list, {-300, 0, 0, -350});
        dt::GeneratedList trapezoid(&LJD120T, 1, r.data());
        ASSERT_EQ(trapezoid.status, 0);
        EXPECT_EQ(Names(trapezoid.list, ductform::kMeanHiding), std::vector<std::wstring>{L"N4"});
        const auto corners = HidingCorners(trapezoid.list);
        const std::vector<std::array<double, 2>> expected{
            {-300, 200}, {150, -350}, {-150, -350}, {-300, -200}};
        ASSERT_EQ(corners.size(), expected.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(corners[i][0], expected[i][0], 1e-9) << i;
            EXPECT_NEAR(corners[i][1], expected[i][1], 1e-9) << i;
        }
    }
    // W1 = W2 below 90: Ci and Co coincide and the trapezoid's inner and outer sides are
    // parallel.
    {
        VariantRecord r = Variant(400, 400, 200, 50);
        dt::GeneratedList t(&LJD120T, 1, r.data());
        ASSERT_EQ(t.status, 0);
        const auto c = HidingCorners(t.list);
        ASSERT_EQ(c.size(), 4u);
        const double outer = std::atan2(c[1][1] - c[0][1], c[1][0] - c[0][0]);
        const double inner = std::atan2(c[2][1] - c[3][1], c[2][0] - c[3][0]);
        EXPECT_NEAR(outer, inner, 1e-9);
    }
}

TEST(RectElbowVariant, ViewsAlongTheArms)
{
    struct Case {
        const char* what;
        std::uint32_t type;
        VariantRecord record;
        std::array<double, 4> connections;  // x1 y1 x2 y2
    };
    // W1 400, H1 200, W2 300, H2 250, R2 150, Z2 0 at 90: the trapezoid elbow's type 3 runs from
    // x = 200 to x = -350 and connects at (0, 0) and (-350, 0).
    VariantRecord right = Variant(400, 300, 150, 90);
    right[1] = 200;
    VariantRecord acute = Variant(600, 400, 200, 60);
    acute[8] = 40;
    // At 60 degrees (W1 600, W2 400, R2 200): yE = -400, so types 3 and 4 connect at
    // -400 + 400 cos 60 / 2 = -300 from the inlet's end; D0 = 288.675 and G = |0 - Co.x|.
    const double g = 500 / std::sqrt(3.0), d0 = 500 / std::sqrt(3.0);
    const double p5 = g - d0 + 400 * std::sin(60 * std::numbers::pi / 180) / 2;
    const Case cases[] = {
        {"type 3 at 90", 3, right, {0, 0, -350, 0}},  {"type 4 at 90", 4, right, {0, 0, 350, 0}},
        {"type 5 at 90", 5, right, {-300, 0, 0, 0}},  {"type 6 at 90", 6, right, {300, 0, 0, 0}},
        {"type 3 at 60", 3, acute, {0, 0, -300, 40}}, {"type 4 at 60", 4, acute, {0, 0, 300, 40}},
        {"type 5 at 60", 5, acute, {-d0, 0, p5, 40}}, {"type 6 at 60", 6, acute, {d0, 0, -p5, 40}},
    };
    const VariantFlag flag;
    for (const Case& c : cases) {
        VariantRecord r = c.record;
        dt::GeneratedList t(&LJD120T, c.type, r.data());
        ASSERT_EQ(t.status, 0) << c.what;
        // One four-corner outline drawn and hidden, and the two connection points.
        EXPECT_EQ(Names(t.list, ductform::kMeanOutline), std::vector<std::wstring>{L"Nm1"})
            << c.what;
        EXPECT_EQ(HidingCorners(t.list).size(), 4u) << c.what;
        dt::ExpectTwoConnections(t.list, c.connections);
        EXPECT_EQ(dt::CheckGeneratedList(t.list, {.connectionsOnHiding = false}), "") << c.what;
    }
    // The quadrilateral of type 3 at 90 spans x = 200 to -350.
    {
        VariantRecord r = right;
        dt::GeneratedList t(&LJD120T, 3, r.data());
        double lo = 1e9, hi = -1e9;
        for (const auto& p : HidingCorners(t.list))
            lo = std::min(lo, p[0]), hi = std::max(hi, p[0]);
        EXPECT_NEAR(lo, -350, 1e-9);
        EXPECT_NEAR(hi, 200, 1e-9);
    }
    // The plain elbow draws every view through its arm builders; its hiding loop closes.
    for (const VariantRecord& rec : {right, acute}) {
        for (std::uint32_t type = 3; type <= 6; ++type) {
            VariantRecord r = rec;
            dt::GeneratedList p(&LJD120, type, r.data());
            ASSERT_EQ(p.status, 0) << type;
            const std::string broken = dt::CheckGeneratedList(
                p.list, {.connectionsOnHiding = false, .mayStandOutside = {L"Nm1", L"2b", L"2a"}});
            EXPECT_EQ(broken.find("does not close"), std::string::npos) << type << broken;
            EXPECT_EQ(dt::ConnectionPoints(p.list).size(), 2u) << type;
            EXPECT_EQ(ductform::State().sectionMode, 0);
        }
    }
}
