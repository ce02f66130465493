// The seamed round elbow: the seam count and angles in the plan, the seam rings of the views,
// a bend without seams, the refusals (different diameters, a radius no larger than the duct's in
// the plan, a seam count past the cap), and the connection points of every type.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;

Record Bend(const wchar_t* text)
{
    return ductform::gen::RecordFromText(*ductform::gen::FindFrameRow("LJD421"), text);
}

class SeamedElbowTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

// The angles (degrees, about the bend centre) of the plan's seams, in list order.
std::vector<double> SeamAngles(const KXGroup* list, double cx, double cy)
{
    std::vector<double> angles;
    for (const auto& piece : dt::LinePieces(list, L"N2", ductform::kMeanOutline))
        angles.push_back(std::atan2(piece[1] - cy, piece[0] - cx) * 180.0 / 3.141592653589793);
    return angles;
}

// The thin half ellipses of a view.
std::vector<dt::NodeView> Rings(const KXGroup* list)
{
    std::vector<dt::NodeView> rings;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        if (n.kind == ductform::kKindEllipse && n.widthClass == 3)
            rings.push_back(n);
    }
    return rings;
}

void ExpectAngles(const std::vector<double>& got, const std::vector<double>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

TEST_F(SeamedElbowTest, ARightAngleOfRadius300HasNineSeams)
{
    const Record r = Bend(L"D1:200|D2:200|A2:90|R2:300|SC:0.01");
    {
        dt::GeneratedList g(&LJD421, 1, r.data());
        ASSERT_EQ(g.status, 0);
        ExpectAngles(SeamAngles(g.list, -300, -300), {10, 20, 30, 40, 50, 60, 70, 80, 90});
        // Each seam runs across the bend, from the inner to the outer circle.
        for (const auto& piece : dt::LinePieces(g.list, L"N2", 1))
            EXPECT_NEAR(std::hypot(piece[2] - piece[0], piece[3] - piece[1]), 200, 1e-9);
        EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
    }
    {
        // Counted from the other end, then mirrored: 80 ... 0 degrees become -80 ... 0.
        dt::GeneratedList g(&LJD421, 2, r.data());
        ASSERT_EQ(g.status, 0);
        ExpectAngles(SeamAngles(g.list, -300, 300), {-80, -70, -60, -50, -40, -30, -20, -10, 0});
    }
    const std::size_t ringCounts[] = {9, 8, 8, 8};
    for (std::uint32_t type = 3; type <= 6; ++type) {
        dt::GeneratedList g(&LJD421, type, r.data());
        ASSERT_EQ(g.status, 0);
        EXPECT_EQ(Rings(g.list).size(), ringCounts[type - 3]) << type;
        for (const dt::NodeView& ring : Rings(g.list))
            EXPECT_NEAR(ring.v[3], 100, 1e-9);  // half of D along the duct's width
    }
}

TEST_F(SeamedElbowTest, SixtyDegreesHasSixSeamsDownFromEighty)
{
    const Record r = Bend(L"D1:200|D2:200|A2:60|R2:300|SC:0.01");
    const double t = 300 * std::tan(30 * 3.141592653589793 / 180);
    dt::GeneratedList g(&LJD421, 1, r.data());
    ASSERT_EQ(g.status, 0);
    ExpectAngles(SeamAngles(g.list, -t, -300), {80, 70, 60, 50, 40, 30});
    EXPECT_EQ(dt::NodesWithMeaning(g.list, ductform::kMeanHiding).front().name, L"N1A");
    const auto points = dt::NodesWithMeaning(g.list, ductform::kMeanConnection);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].v[0], -t, 1e-9);
    EXPECT_NEAR(points[1].v[0], t * 0.5, 1e-9);
    EXPECT_NEAR(points[1].v[1], -t * std::sin(60 * 3.141592653589793 / 180), 1e-9);
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
}

TEST_F(SeamedElbowTest, WithoutSeamFactorTheBodyStandsAlone)
{
    for (const wchar_t* text : {L"D1:200|D2:200|A2:90|R2:300|SC:0",
                                L"D1:200|D2:200|A2:1|R2:300|SC:0.01"}) {
        const Record r = Bend(text);
        for (std::uint32_t type = 1; type <= 6; ++type) {
            dt::GeneratedList g(&LJD421, type, r.data());
            ASSERT_EQ(g.status, 0) << type;
            EXPECT_TRUE(dt::LinePieces(g.list, L"N2", 1).empty() || type >= 3);
            EXPECT_TRUE(Rings(g.list).empty()) << type;
        }
    }
}

TEST_F(SeamedElbowTest, RefusalsAndTheRadiusOfTheDuctItself)
{
    const wchar_t* refused[] = {
        L"D1:200|D2:201|A2:90|R2:300|SC:0.01",  L"D1:200|D2:200|A2:0|R2:300|SC:0.01",
        L"D1:200|D2:200|A2:91|R2:300|SC:0.01",  L"D1:0|D2:0|A2:90|R2:300|SC:0.01",
        L"D1:200|D2:200|A2:90|R2:0|SC:0.01",
        // 2 pi R2 A2 / 180 SC = pi x 300 x 11 = 10367 seams, past the cap.
        L"D1:200|D2:200|A2:90|R2:300|SC:11",    L"D1:200|D2:200|A2:90|R2:300|SC:1e300",
    };
    for (const wchar_t* text : refused) {
        const Record r = Bend(text);
        for (std::uint32_t type = 1; type <= 6; ++type) {
            KXGroup* out = nullptr;
            EXPECT_EQ(LJD421(type, r.data(), &out), -1)
                << std::string(text, text + std::wcslen(text)) << " type " << type;
            EXPECT_EQ(out, nullptr);
        }
    }
    // R2 = h: no inner radius for the plan, but the views draw it.
    const Record tight = Bend(L"D1:200|D2:200|A2:90|R2:100|SC:0.01");
    for (std::uint32_t type = 1; type <= 6; ++type) {
        KXGroup* out = nullptr;
        const std::int32_t status = LJD421(type, tight.data(), &out);
        EXPECT_EQ(status, type <= 2 ? -1 : 0) << type;
        EXPECT_EQ(out == nullptr, type <= 2);
        KXFreeGroupAll(&out);
    }
    // Exactly the cap is drawn (pi x 300 x SC = 10000.0004), one more seam is refused.
    const Record many = Bend(L"D1:200|D2:200|A2:90|R2:300|SC:10.61033");
    dt::GeneratedList g(&LJD421, 1, many.data());
    EXPECT_EQ(g.status, 0);
    EXPECT_EQ(dt::LinePieces(g.list, L"N2", 1).size(), 10000u);
    const Record past = Bend(L"D1:200|D2:200|A2:90|R2:300|SC:10.6114");
    KXGroup* out = nullptr;
    EXPECT_EQ(LJD421(1, past.data(), &out), -1);
}

TEST_F(SeamedElbowTest, ConnectionPointsOfEveryType)
{
    struct Case {
        const wchar_t* record;
        std::array<double, 4> want[6];
    };
    const double t = 300 * std::tan(30 * 3.141592653589793 / 180);
    const double x = 300 * 0.5;
    const Case cases[] = {
        {L"D1:200|D2:200|A2:90|R2:300|SC:0.01",
         {{-300, 0, 0, -300}, {-300, 0, 0, 300}, {0, 0, -300, 0}, {0, 0, 300, 0}, {-300, 0, 0, 0},
          {300, 0, 0, 0}}},
        {L"D1:200|D2:200|A2:60|R2:300|SC:0.01",
         {{-t, 0, t * 0.5, -t * std::sqrt(3) / 2},
          {-t, 0, t * 0.5, t * std::sqrt(3) / 2},
          {0, 0, -x, 0},
          {0, 0, x, 0},
          {-t, 0, t * 0.5, 0},
          {t, 0, -t * 0.5, 0}}},
    };
    for (const Case& c : cases) {
        const Record r = Bend(c.record);
        for (std::uint32_t type = 1; type <= 6; ++type) {
            dt::GeneratedList g(&LJD421, type, r.data());
            ASSERT_EQ(g.status, 0);
            const auto points = dt::NodesWithMeaning(g.list, ductform::kMeanConnection);
            ASSERT_EQ(points.size(), 2u);
            const auto& want = c.want[type - 1];
            EXPECT_NEAR(points[0].v[0], want[0], 1e-6) << type;
            EXPECT_NEAR(points[0].v[1], want[1], 1e-6) << type;
            EXPECT_NEAR(points[1].v[0], want[2], 1e-6) << type;
            EXPECT_NEAR(points[1].v[1], want[3], 1e-6) << type;
        }
    }
    // The style is the bend's own whatever happened.
    EXPECT_EQ(ductform::State().widthClass, 0);
}

}  // namespace
