// The circuit walk of the wiring information check on walk records made here: a chain, a branch
// with its roles and successors, the hand-over along the walked circuits, and the circuit limit.
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/wiring/check_driver.h"
#include "AddIn/KXPlotImage/wiring/wiring_circuits.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace kxplot::test {
namespace {

class CheckDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        host::Transcript::Get().Clear();
    }
    void TearDown() override { ResetProcessState(); }
    int Record(host::Point3d a, host::Point3d b)
    {
        std::vector<WiringWalkRecord>& pieces = WiringRecords().pieces;
        WiringWalkRecord r;
        r.index = static_cast<int>(pieces.size());
        r.start = r.drawnStart = a;
        r.end = r.drawnEnd = b;
        pieces.push_back(r);
        return r.index;
    }
    WiringWalkRecord& At(int n) { return WiringRecords().pieces[static_cast<std::size_t>(n)]; }
};

using Circuit = std::vector<int>;

TEST_F(CheckDriverTest, AChainIsOneCircuitInWalkingOrder)
{
    Record({1000, 0, 0}, {2000, 0, 0});
    Record({0, 0, 0}, {1000, 0, 0});
    Record({3000, 0, 0}, {2000, 0, 0});  // drawn the other way
    ASSERT_EQ(WalkCircuits({{0, 0, 0}}), 0);
    ASSERT_EQ(WiringCircuits().size(), 1u);
    EXPECT_EQ(WiringCircuits()[0], (Circuit{1, 0, 2}));
    EXPECT_EQ(At(1).successorCount, 1);
    EXPECT_EQ(At(1).successors[0], 0);
    EXPECT_EQ(At(0).successors[0], 2);
    EXPECT_EQ(At(0).successorEnds[0], 0);  // met at its end
    EXPECT_EQ(At(2).successorCount, 0);
}

TEST_F(CheckDriverTest, ABranchOpensACircuitForEachWayOn)
{
    const int trunk = Record({0, 0, 0}, {1000, 0, 0});
    const int on = Record({1000, 0, 0}, {2000, 0, 0});
    const int up = Record({1000, 0, 0}, {1000, 1000, 0});
    const int further = Record({1000, 1000, 0}, {1000, 2000, 0});
    ASSERT_EQ(WalkCircuits({{0, 0, 0}}), 0);
    ASSERT_EQ(WiringCircuits().size(), 3u);
    EXPECT_EQ(WiringCircuits()[0], (Circuit{trunk}));
    EXPECT_EQ(WiringCircuits()[1], (Circuit{on}));
    EXPECT_EQ(WiringCircuits()[2], (Circuit{up, further}));
    EXPECT_EQ(At(trunk).junctionRole, 1);
    EXPECT_EQ(At(trunk).successorCount, 2);
    EXPECT_EQ(At(on).junctionRole, 2);
    EXPECT_EQ(At(up).junctionRole, 2);
    EXPECT_EQ(At(further).circuitNumber, 2);

    // The specs of the two ways on go back into the branch and the trunk.
    for (WiringWalkRecord& r : WiringRecords().pieces)
        r.used = 0;
    At(on).wireSpecs[0] = L"IV2.0-2C";
    At(further).wireSpecs[0] = L"IV1.6-3C";
    for (int n : {on, further}) {
        At(n).wireSpecCount = 1;
        At(n).used = 1;
    }
    At(up).successorCount = 1;
    ASSERT_EQ(PropagateSpecifications(), 1);
    EXPECT_EQ(At(up).wireSpecs[0], L"IV1.6-3C");
    ASSERT_EQ(At(trunk).wireSpecCount, 2);
    EXPECT_EQ(At(trunk).wireSpecs[0], L"IV2.0-2C");
    EXPECT_EQ(At(trunk).wireSpecs[1], L"IV1.6-3C");
}

TEST_F(CheckDriverTest, The3001stCircuitStopsTheWalkWithTheLimitMessage)
{
    std::vector<host::Point3d> starts;
    for (int n = 0; n < 3001; ++n) {
        const double y = 1000.0 * n;
        Record({0, y, 0}, {500, y, 0});
        starts.push_back({0, y, 0});
    }
    starts.pop_back();
    ASSERT_EQ(WalkCircuits(starts), 0);
    EXPECT_EQ(WiringCircuits().size(), 3000u);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());

    for (WiringWalkRecord& r : WiringRecords().pieces)
        r.used = 0;
    starts.push_back({0, 3000000.0, 0});
    ASSERT_EQ(WalkCircuits(starts), kCircuitLimitExceeded);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"処理できる系統数の最大( 3000 )を超えました。　　");
}

}  // namespace
}  // namespace kxplot::test
