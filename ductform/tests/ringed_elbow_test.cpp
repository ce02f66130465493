// The round 90-degree elbows with section rings (X and Y variants): the refusals, the ring
// counts, places and minor axes along the bend, the views along the arms, the halves each type
// draws, the exact connection points and the cap on the ring count.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;

constexpr double kPi = 3.141592653589793;

Record Ringed(const wchar_t* text)
{
    return ductform::gen::RecordFromText(*ductform::gen::FindFrameRow("LJD421x"), text);
}

class RingedElbowTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

// The visible ellipses of the list, in list order.
std::vector<dt::NodeView> Ellipses(const KXGroup* list)
{
    std::vector<dt::NodeView> out;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        if (n.kind == ductform::kKindEllipse)
            out.push_back(n);
    }
    return out;
}

// The rings of a bend view: every visible ellipse after the end face's.
std::vector<dt::NodeView> BendRings(const KXGroup* list)
{
    std::vector<dt::NodeView> all = Ellipses(list);
    return all.empty() ? all : std::vector<dt::NodeView>(all.begin() + 1, all.end());
}

double Deg(double rad)
{
    return rad * 180.0 / kPi;
}

TEST_F(RingedElbowTest, OnlyARightBendOfEqualDiametersIsDrawn)
{
    struct Case {
        const wchar_t* text;
        std::int32_t x1, x3, y1;
    };
    const Case cases[] = {
        {L"D1:200|D2:200|A2:90|R2:200|SC:0.01", 0, 0, 0},
        {L"D1:200|D2:200|A2:89.9|R2:200|SC:0.01", -1, -1, -1},
        {L"D1:200|D2:200|A2:45|R2:200|SC:0.01", -1, -1, -1},
        {L"D1:200|D2:201|A2:90|R2:200|SC:0.01", -1, -1, -1},
        {L"D1:200|D2:200|A2:90|R2:0|SC:0.01", -1, -1, -1},
        // No inner radius: refused in the bend views, drawn along the arms.
        {L"D1:200|D2:200|A2:90|R2:100|SC:0.01", -1, 0, -1},
        {L"D1:200|D2:200|A2:90|R2:50|SC:0.01", -1, 0, -1},
        {L"D1:200|D2:200|A2:90|R2:100.1|SC:0.01", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::wcslen(c.text)));
        const Record r = Ringed(c.text);
        KXGroup* out = nullptr;
        for (std::uint32_t type : {1u, 2u, 5u, 6u}) {
            dt::GeneratedList g(&LJD421x, type, r.data());
            EXPECT_EQ(g.status, c.x1) << type;
        }
        for (std::uint32_t type : {3u, 4u}) {
            dt::GeneratedList g(&LJD421x, type, r.data());
            EXPECT_EQ(g.status, c.x3) << type;
        }
        for (std::uint32_t type : {1u, 2u, 3u, 4u}) {
            dt::GeneratedList g(&LJD421y, type, r.data());
            EXPECT_EQ(g.status, c.y1) << type;
        }
        EXPECT_EQ(LJD421y(5, r.data(), &out), -1);
        EXPECT_EQ(out, nullptr);
    }
}

TEST_F(RingedElbowTest, RingsFollowTheBendAndFlattenOrFillOut)
{
    // R2 200, SC 0.01: m = 6, five rings at 15-degree steps.
    const Record r = Ringed(L"D1:200|D2:200|A2:90|R2:200|SC:0.01");
    struct Case {
        KXFittingGenerator generator;
        std::vector<double> minorDeg;
    };
    const Case cases[] = {
        {&LJD421x, {52, 59, 66, 73, 80}},
        {&LJD421y, {83, 76, 69, 62, 55}},
    };
    for (const Case& c : cases) {
        dt::GeneratedList g(c.generator, 1, r.data());
        ASSERT_EQ(g.status, 0);
        const auto rings = BendRings(g.list);
        ASSERT_EQ(rings.size(), 5u);
        for (std::size_t i = 0; i < rings.size(); ++i) {
            const double at = 15.0 * static_cast<double>(i + 1);
            EXPECT_NEAR(rings[i].v[0], -200.0 + 200.0 * std::cos(at * kPi / 180.0), 1e-9);
            EXPECT_NEAR(rings[i].v[1], -200.0 + 200.0 * std::sin(at * kPi / 180.0), 1e-9);
            EXPECT_NEAR(rings[i].v[3], 100.0, 1e-9);
            EXPECT_NEAR(rings[i].v[4] / rings[i].v[3], std::cos(c.minorDeg[i] * kPi / 180.0),
                        1e-9);
        }
    }
    // R2 400, SC 0.02: m = 25, 24 rings at 3-degree steps ending at 72 degrees.
    const Record many = Ringed(L"D1:200|D2:200|A2:90|R2:400|SC:0.02");
    dt::GeneratedList g(&LJD421x, 1, many.data());
    ASSERT_EQ(g.status, 0);
    const auto rings = BendRings(g.list);
    ASSERT_EQ(rings.size(), 24u);
    EXPECT_NEAR(Deg(std::atan2(rings[0].v[1] + 400.0, rings[0].v[0] + 400.0)), 3.0, 1e-9);
    EXPECT_NEAR(Deg(std::atan2(rings[23].v[1] + 400.0, rings[23].v[0] + 400.0)), 72.0, 1e-9);
    // A ring count below 2 draws no rings; SC 0 gives a count of 0.
    for (const wchar_t* text :
         {L"D1:200|D2:200|A2:90|R2:200|SC:0", L"D1:200|D2:200|A2:90|R2:200|SC:-1",
          L"D1:200|D2:200|A2:90|R2:200|SC:0.002"}) {
        const Record few = Ringed(text);
        dt::GeneratedList x(&LJD421x, 1, few.data());
        dt::GeneratedList y(&LJD421y, 2, few.data());
        ASSERT_EQ(x.status, 0);
        ASSERT_EQ(y.status, 0);
        EXPECT_TRUE(BendRings(x.list).empty());
        EXPECT_TRUE(BendRings(y.list).empty());
    }
}

TEST_F(RingedElbowTest, TheViewsAlongTheArmsCountTheirOwnRings)
{
    // Type 3: (100 + 300 t) x 0.01 lands just below 4, so three rings at x = -200, -100, 0 before
    // the turn by -45 degrees, the last a half circle of radius r.
    const Record r = Ringed(L"D1:200|D2:200|A2:90|R2:300|SC:0.01");
    dt::GeneratedList three(&LJD421x, 3, r.data());
    ASSERT_EQ(three.status, 0);
    const auto rings = Ellipses(three.list);
    ASSERT_EQ(rings.size(), 3u);
    const double c45 = std::cos(kPi / 4.0);
    const double xs[] = {-200.0, -100.0, 0.0};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(rings[i].v[0], xs[i] * c45, 1e-6);
        EXPECT_NEAR(rings[i].v[1], -xs[i] * c45, 1e-6);
    }
    EXPECT_NEAR(rings[2].v[4], 100.0, 1e-9);
    EXPECT_NEAR(rings[2].v[3], 100.0, 1e-9);
    // Visible in the wide class, hidden outline in the medium one.
    for (const dt::NodeView& n : dt::NodesWithMeaning(three.list, ductform::kMeanOutline))
        EXPECT_EQ(n.widthClass, 2);
    for (const dt::NodeView& n : dt::NodesWithMeaning(three.list, ductform::kMeanHiding))
        EXPECT_EQ(n.widthClass, 0);
    EXPECT_EQ(ductform::State().widthClass, 0);

    // Type 4: (R2 - r) x SC below 2 draws the circle and "N5" only; below 1 as well (count 0).
    for (const wchar_t* text : {L"D1:200|D2:200|A2:90|R2:250|SC:0.01",
                                L"D1:200|D2:200|A2:90|R2:150|SC:0.01",
                                L"D1:200|D2:200|A2:90|R2:50|SC:0.01"}) {
        SCOPED_TRACE(std::string(text, text + std::wcslen(text)));
        const Record few = Ringed(text);
        dt::GeneratedList g(&LJD421x, 4, few.data());
        ASSERT_EQ(g.status, 0);
        const auto visible = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
        ASSERT_EQ(visible.size(), 4u);
        EXPECT_EQ(visible[0].kind, ductform::kKindCircle);
        EXPECT_EQ(visible[1].name, L"N5A");
        EXPECT_EQ(visible[3].name, L"N5C");
    }
    // (R2 - r) x SC = 4: three rings at x = R/4, R/2, 3R/4 with minor axes cos 22, 44, 66.
    const Record four = Ringed(L"D1:200|D2:200|A2:90|R2:500|SC:0.01");
    dt::GeneratedList g(&LJD421x, 4, four.data());
    ASSERT_EQ(g.status, 0);
    const auto ringsFour = Ellipses(g.list);
    ASSERT_EQ(ringsFour.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const double x = 125.0 * static_cast<double>(i + 1);
        EXPECT_NEAR(ringsFour[i].v[0], x * c45, 1e-6);
        EXPECT_NEAR(ringsFour[i].v[1], x * c45, 1e-6);
        EXPECT_NEAR(ringsFour[i].v[4] / ringsFour[i].v[3],
                    std::cos(22.0 * static_cast<double>(i + 1) * kPi / 180.0), 1e-9);
    }
}

TEST_F(RingedElbowTest, EachTypeDrawsItsHalvesAndExactConnectionPoints)
{
    const Record r = Ringed(L"D1:200|D2:200|A2:90|R2:200|SC:0.01");
    const double R = 200.0;
    struct Case {
        KXFittingGenerator generator;
        std::uint32_t type;
        bool wholeFace;  // the end face drawn whole
        double ringSweep;  // the rings' start angle: 0 (0/180) or 180 (180/360)
        double p[4];
    };
    const Case cases[] = {
        {&LJD421x, 1, true, 0.0, {-R, 0.0, 0.0, -R}},   {&LJD421x, 2, false, 180.0, {-R, 0.0, 0.0, R}},
        {&LJD421x, 5, true, 0.0, {-R, 0.0, 0.0, R}},    {&LJD421x, 6, false, 180.0, {R, 0.0, 0.0, R}},
        {&LJD421y, 1, false, 0.0, {-R, 0.0, 0.0, -R}},  {&LJD421y, 2, true, 180.0, {-R, 0.0, 0.0, R}},
        {&LJD421y, 3, false, 0.0, {0.0, -R, -R, 0.0}},  {&LJD421y, 4, true, 180.0, {0.0, -R, R, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.generator == &LJD421x ? "X type " : "Y type ") + std::to_string(c.type));
        dt::GeneratedList g(c.generator, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        const auto points = dt::NodesWithMeaning(g.list, ductform::kMeanConnection);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].v[0], c.p[0]);
        EXPECT_EQ(points[0].v[1], c.p[1]);
        EXPECT_EQ(points[1].v[0], c.p[2]);
        EXPECT_EQ(points[1].v[1], c.p[3]);
        const auto ellipses = Ellipses(g.list);
        ASSERT_EQ(ellipses.size(), 6u);
        // Whole: equal start and end; otherwise a half of 180 degrees.
        const double faceSpan = std::fabs(ellipses[0].v[7] - ellipses[0].v[6]);
        EXPECT_TRUE(c.wholeFace ? faceSpan == 0.0 || faceSpan == 360.0
                                : std::fabs(faceSpan - 180.0) < 1e-9)
            << faceSpan;
        for (std::size_t i = 1; i < ellipses.size(); ++i)
            EXPECT_NEAR(std::fabs(ellipses[i].v[7] - ellipses[i].v[6]), 180.0, 1e-9);
        // The style is "R"/"M" on return whatever the type.
        EXPECT_EQ(ductform::State().lineType, 0);
        EXPECT_EQ(ductform::State().widthClass, 0);
    }
    // Types 2 and 5 of X mirror type 1 alike but draw opposite halves of the rings.
    dt::GeneratedList two(&LJD421x, 2, r.data());
    dt::GeneratedList five(&LJD421x, 5, r.data());
    const auto a = BendRings(two.list);
    const auto b = BendRings(five.list);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].v[0], b[i].v[0], 1e-9);
        EXPECT_NEAR(a[i].v[1], b[i].v[1], 1e-9);
        EXPECT_GT(std::fabs(a[i].v[6] - b[i].v[6]), 90.0);
    }
    // The views along the arms end at the origin and at distance R2 on the 135- or 45-degree line.
    const double c45 = std::cos(kPi / 4.0);
    for (std::uint32_t type : {3u, 4u}) {
        dt::GeneratedList v(&LJD421x, type, r.data());
        ASSERT_EQ(v.status, 0);
        const auto points = dt::NodesWithMeaning(v.list, ductform::kMeanConnection);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].v[0], 0.0);
        EXPECT_EQ(points[0].v[1], 0.0);
        EXPECT_NEAR(points[1].v[0], type == 3 ? -R * c45 : R * c45, 1e-12);
        EXPECT_NEAR(points[1].v[1], R * c45, 1e-12);
    }
}

TEST_F(RingedElbowTest, ARingCountPastTheCapIsRefusedPromptly)
{
    // R2 x SC beyond any whole number: refused before the count becomes one.
    const wchar_t* texts[] = {L"D1:200|D2:200|A2:90|R2:200|SC:1e300",
                              L"D1:200|D2:200|A2:90|R2:1e300|SC:1e10",
                              L"D1:200|D2:200|A2:90|R2:400000|SC:1"};
    for (const wchar_t* text : texts) {
        const Record r = Ringed(text);
        for (std::uint32_t type = 1; type <= 6; ++type) {
            KXGroup* out = nullptr;
            EXPECT_EQ(LJD421x(type, r.data(), &out), -1) << type;
            EXPECT_EQ(out, nullptr);
            if (type <= 4) {
                EXPECT_EQ(LJD421y(type, r.data(), &out), -1) << type;
            }
        }
    }
    // Just under the cap the rings are drawn.
    const Record atCap = Ringed(L"D1:200|D2:200|A2:90|R2:3000|SC:1");
    dt::GeneratedList g(&LJD421x, 1, atCap.data());
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(BendRings(g.list).size(), 9419u);
}

}  // namespace
