// The round tee of nine values: its checks (angle, diameters, reach default, the customer
// variant's reach test), the record it hands its right-angled tee, the 90-degree views drawn
// through that tee with points reordered to end 1, branch, end 2, and the X variant drawn through
// the turned right-angled tee.
#include "ductform/gen/round/detail/tee.h"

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
namespace tee_cases {

namespace dt = ductform::test;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;
using Points = std::vector<std::array<double, 2>>;

class TeeTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

// D1, D2, LL1, LL2, LL3, L1, L2, A2, D3
Record Tee(double d1, double d2, double ll1, double ll2, double ll3, double l1, double l2,
           double a2)
{
    return Record{d1, d2, ll1, ll2, ll3, l1, l2, a2, d1};
}

const Record kSample = Tee(300, 200, 30, 20, 40, 150, 100, 90);

void ExpectPoints(const KXGroup* list, const Points& want)
{
    const Points got = dt::ConnectionPoints(list);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i][0], want[i][0], 0.005) << i;
        EXPECT_NEAR(got[i][1], want[i][1], 0.005) << i;
    }
}

TEST_F(TeeTest, TheRightAngledTeeGetsTheRecordRearranged)
{
    struct Case {
        Record tee;
        double l1;
        std::array<double, 11> right;
    };
    const Case cases[] = {
        {kSample, 150, {200, 300, 100, 150, 20, 30, 40, 300, 0, 90, 90}},
        {Tee(400, 250, 0, 5, 7, -99999, 60, 90), 60, {250, 400, 60, 60, 5, 0, 7, 400, 0, 90, 90}},
    };
    for (const Case& c : cases) {
        const ductform::gen::round::RightTeeRecord r =
            ductform::gen::round::RightRecordOf(c.tee.data(), c.l1);
        for (std::size_t i = 0; i < c.right.size(); ++i)
            EXPECT_EQ(r.values[i], c.right[i]) << i;
    }
}

TEST_F(TeeTest, ChecksRefuseWhatTheTeeCannotDraw)
{
    struct Case {
        const char* what;
        Record record;
        bool customer;
        bool draws;
    };
    const Case cases[] = {
        {"90 degrees", Tee(300, 200, 0, 0, 0, 150, 100, 90), false, true},
        {"45 degrees", Tee(300, 200, 0, 0, 0, 150, 100, 45), false, true},
        {"60 degrees", Tee(300, 200, 0, 0, 0, 150, 100, 60), false, false},
        {"branch as large as the main", Tee(300, 300, 0, 0, 0, 150, 100, 90), false, true},
        {"branch larger than the main", Tee(300, 301, 0, 0, 0, 150, 100, 90), false, false},
        {"customer, reach too short", Tee(300, 200, 0, 0, 0, 149.9, 100, 45), true, false},
        {"customer, reach enough", Tee(300, 200, 0, 0, 0, 150, 100, 45), true, true},
        {"standard, reach short", Tee(300, 200, 0, 0, 0, 149.9, 100, 45), false, true},
        {"customer, 90 degrees skip the test", Tee(300, 200, 0, 0, 0, 10, 100, 90), true, true},
        {"negative collar", Tee(300, 200, 0, -1, 0, 150, 100, 90), false, false},
        {"no branch length", Tee(300, 200, 0, 0, 0, 150, 0, 45), false, false},
        {"no reach", Tee(300, 200, 0, 0, 0, 0, 100, 90), false, false},
    };
    for (const Case& c : cases) {
        ductform::ResetLibraryState();
        SetRVMFlag(c.customer ? 1 : 0);
        for (std::uint32_t type = 1; type <= 6; ++type) {
            SCOPED_TRACE(std::string(c.what) + " type " + std::to_string(type));
            dt::GeneratedList g(&LJD440, type, c.record.data());
            EXPECT_EQ(g.status, c.draws ? 0 : -1);
            EXPECT_EQ(g.list != nullptr, c.draws);
        }
    }
    Record d3 = kSample;
    d3[8] = 299.0;
    dt::GeneratedList g(&LJD440, 1, d3.data());
    EXPECT_EQ(g.status, -1);
}

TEST_F(TeeTest, AMissingReachTakesTheBranchLengthOnBothSides)
{
    for (double angle : {90.0, 45.0}) {
        SCOPED_TRACE(angle);
        dt::GeneratedList given(&LJD440, 1, Tee(300, 200, 0, 0, 0, 100, 100, angle).data());
        dt::GeneratedList missing(&LJD440, 1, Tee(300, 200, 0, 0, 0, -99999, 100, angle).data());
        ASSERT_EQ(given.status, 0);
        ASSERT_EQ(missing.status, 0);
        EXPECT_EQ(dt::ConnectionPoints(given.list), dt::ConnectionPoints(missing.list));
        EXPECT_EQ(dt::CompareMapped(given.list, missing.list, 1, 1), "");
    }
    // At 90 degrees the reach runs from the branch's wall: 100 + 100 on each side.
    dt::GeneratedList g(&LJD440, 1, Tee(300, 200, 0, 0, 0, -99999, 100, 90).data());
    ExpectPoints(g.list, {{-200, 0}, {0, -250}, {200, 0}});
}

TEST_F(TeeTest, RightAngledViewsTurnTheRightAngledTeeAndReorderItsPoints)
{
    struct Case {
        std::uint32_t type;
        Points points;
    };
    // The right-angled tee: d 200, D 300, V 100, W 150, Cb 20, C1 30, C2 40.
    const Case cases[] = {
        {1, {{-280, 0}, {0, -270}, {290, 0}}}, {2, {{-280, 0}, {0, 270}, {290, 0}}},
        {3, {{0, 0}, {-270, 0}, {0, 0}}},      {4, {{0, 0}, {270, 0}, {0, 0}}},
        {5, {{-280, 0}, {0, 0}, {290, 0}}},    {6, {{280, 0}, {0, 0}, {-290, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dt::GeneratedList g(&LJD440, c.type, kSample.data());
        ASSERT_EQ(g.status, 0);
        ExpectPoints(g.list, c.points);
    }
    // Type 1 is the right-angled tee's type 2 turned a quarter to the left.
    const Record right{200, 300, 100, 150, 20, 30, 40, 300};
    dt::GeneratedList tee(&LJD440, 1, kSample.data());
    dt::GeneratedList source(&LJD450, 2, right.data());
    ASSERT_EQ(source.status, 0);
    const auto turned = dt::NodesWithMeaning(tee.list, 1);
    const auto original = dt::NodesWithMeaning(source.list, 1);
    ASSERT_EQ(turned.size(), original.size());
    for (std::size_t i = 0; i < turned.size(); ++i) {
        ASSERT_EQ(turned[i].kind, ductform::kKindLine);
        EXPECT_NEAR(turned[i].v[0], -original[i].v[1], 1e-9);
        EXPECT_NEAR(turned[i].v[1], original[i].v[0], 1e-9);
        EXPECT_NEAR(turned[i].v[3], -original[i].v[4], 1e-9);
        EXPECT_NEAR(turned[i].v[4], original[i].v[3], 1e-9);
    }
}

TEST_F(TeeTest, TheXVariantDrawsThroughTheTurnedTeeAtRightAnglesOnly)
{
    struct Case {
        std::uint32_t type;
        Points points;
    };
    const double f = 270.0 * std::sqrt(2.0) / 2.0;
    const Case cases[] = {
        {1, {{-280, 0}, {0, -f}, {290, 0}}},
        {6, {{-290, 0}, {0, f}, {280, 0}}},
        {3, {{0, 0}, {-f, f}, {0, 0}}},
        {4, {{0, 0}, {f, f}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dt::GeneratedList g(&LJD440x, c.type, kSample.data());
        ASSERT_EQ(g.status, 0);
        ExpectPoints(g.list, c.points);
        for (const dt::NodeView& n : dt::Nodes(g.list)) {
            EXPECT_EQ(n.lineType, 0);
            EXPECT_EQ(n.widthClass, 0);
        }
    }
    EXPECT_NEAR(f, 190.92, 0.005);
    const Record at45 = Tee(300, 200, 30, 20, 40, 150, 100, 45);
    for (std::uint32_t type = 1; type <= 6; ++type) {
        dt::GeneratedList g(&LJD440x, type, at45.data());
        EXPECT_EQ(g.status, -1) << type;
        EXPECT_EQ(g.list, nullptr) << type;
    }
}

}  // namespace tee_cases
}  // namespace
