// Free and nearest connection points on the builder's duct run, the layer points of a part and
// whether a port lies outside its outline.
#include "tarvo/duct/core/connection_points.h"

#include "duct_run_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_groups.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tarvo::testing::DuctRunTest;
using tarvo::testing::SamePoint;

// Asks the connection point routines about parts of the sample run and about lone parts built for
// one case, then checks the chosen port, the counts and the result codes. FreePorts gathers the
// outputs of DuctCore_GetConnectedGroups, which prefers a free port and falls back to the nearest
// one. The later tests call the nearest-port, layer-point and outline routines directly. Ports
// have a world position and a position in the part's block, and several tests check that the two
// agree.
class ConnectionPointsTest : public DuctRunTest {
protected:
    // The starting values are ones that no test expects, so an output the call leaves unwritten
    // shows up as a mismatch.
    struct Ports {
        int result = 99;
        int pointCount = -9;
        std::vector<host::Point3d> points;
        int freeCount = -9;
        host::Point3d chosen{-1, -1, -1};
    };
    Ports FreePorts(host::ObjectId part, const host::Point3d& picked)
    {
        Ports ports;
        ports.result = DuctCore_GetConnectedGroups(part, picked, ports.pointCount, ports.points,
                                                   ports.freeCount, ports.chosen);
        return ports;
    }
};

TEST_F(ConnectionPointsTest, FreePortsOfTheRunsParts)
{
    struct Case {
        const char* part;
        host::ObjectId id;
        host::Point3d picked;
        int pointCount;
        int freeCount;
        host::Point3d chosen;
    };
    // The tee's pick is about 71 from its branch port at (2000, 2200) and about 212 from the north
    // port, yet the north port wins because it is free. The elbow has no free port, so plain
    // distance decides: about 51 to (2200, 200) against about 242 to (2000, 0).
    const Case cases[] = {
        // The tee's north port is its only free one, even picked nearer its branch.
        {"tee", run.tee, {2050, 2250, 0}, 3, 1, {2200, 2400, 0}},
        // Both of the elbow's ends are connected: the nearest point.
        {"elbow", run.elbow, {2190, 150, 0}, 2, 0, {2200, 200, 0}},
        {"fan", run.fan, {480, 0, 0}, 2, 1, {0, 300, 0}},
        {"branch", run.branch, {600, 2200, 0}, 2, 1, {500, 2200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const Ports ports = FreePorts(c.id, c.picked);
        EXPECT_EQ(ports.result, 0);
        EXPECT_EQ(ports.pointCount, c.pointCount);
        EXPECT_EQ(ports.points.size(), static_cast<std::size_t>(c.pointCount));
        EXPECT_EQ(ports.freeCount, c.freeCount);
        EXPECT_TRUE(SamePoint(ports.chosen, c.chosen));
    }
}

TEST_F(ConnectionPointsTest, WithoutARouteGroupTheFreeCountIsMinusOne)
{
    // Left on, the library would group the lone part first.
    struct NoAutoGrouping {
        NoAutoGrouping() { sTarvoOptions = L"NotAutoGroup"; }
        // The option is a global, so the destructor clears it when the test ends and later tests
        // get automatic grouping back.
        ~NoAutoGrouping() { sTarvoOptions.clear(); }
    } noAutoGrouping;
    // Two ports at equal distance from the picked point: the first wins.
    const host::ObjectId alone = duct->Fitting(L"RBL-X01", {9000, 9000, 0},
                                               {{8900, 9000, 0}, {9100, 9000, 0}}, {}, 400, 300, 0);
    const Ports ports = FreePorts(alone, {9000, 9050, 0});
    EXPECT_EQ(ports.result, 0);
    EXPECT_EQ(ports.pointCount, 2);
    // Minus one means that no group was there to judge by, which differs from 0, where the
    // connections are known and no port is free.
    EXPECT_EQ(ports.freeCount, -1);
    EXPECT_TRUE(SamePoint(ports.chosen, {8900, 9000, 0}));
}

TEST_F(ConnectionPointsTest, FreePortTiesKeepTheFirst)
{
    const host::ObjectId fitting = duct->Fitting(
        L"RBT-X02", {5000, 0, 0}, {{4900, 0, 0}, {5100, 0, 0}, {5000, 100, 0}}, {}, 400, 300, 0);
    // The group holds the fitting alone, so nothing can be connected to it and all three ports
    // count as free. Each lies 100 from the picked point.
    duct->Group(L"RTGR00009", {fitting});
    const Ports ports = FreePorts(fitting, {5000, 0, 0});
    EXPECT_EQ(ports.freeCount, 3);
    EXPECT_TRUE(SamePoint(ports.chosen, {4900, 0, 0}));
}

TEST_F(ConnectionPointsTest, PartsWithoutPortsAndOtherObjects)
{
    const host::ObjectId bare = builder->PartAt(L"RBL-X03", {700, 800, 0}, {}, 2);
    const Ports ports = FreePorts(bare, {0, 0, 0});
    EXPECT_EQ(ports.result, 0);
    EXPECT_EQ(ports.pointCount, 0);
    EXPECT_EQ(ports.freeCount, 0);
    // With no port to choose, the answer is the part's own insertion point, and the call still
    // succeeds.
    EXPECT_TRUE(SamePoint(ports.chosen, {700, 800, 0}));

    host::ObjectId line;
    {
        // The inner scope ends the write access to the model space before the routine under test
        // opens anything.
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0}));
    }
    EXPECT_EQ(FreePorts(line, {0, 0, 0}).result, -1);
    EXPECT_EQ(FreePorts(host::ObjectId(), {0, 0, 0}).result, -1);
}

TEST_F(ConnectionPointsTest, NearestPortGivesWorldAndBlockPointsAndKeepsTheFirstOfEquals)
{
    host::Point3d world, block;
    double distance = -1;
    int index = -1;
    // The pick is midway between the ports (2000, 0) and (2200, 200), about 141.4 from both, so
    // index 0 wins. The block point is the world point less the insertion point: 2000 - 2200 =
    // -200.
    ASSERT_EQ(
        DuctCore_GetNearestPortOnLayer(run.elbow, {2100, 100, 0}, world, block, distance, index),
        0);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(SamePoint(world, {2000, 0, 0}));
    EXPECT_TRUE(SamePoint(block, {-200, 0, 0}));
    EXPECT_NEAR(distance, std::hypot(100.0, 100.0), 1e-9);

    ASSERT_EQ(
        DuctCore_GetNearestPortOnLayer(run.tee, {2000, 2100, 0}, world, block, distance, index), 0);
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(SamePoint(world, {2000, 2200, 0}));

    const host::ObjectId bare = builder->PartAt(L"RBL-X04", {0, 0, 0}, {}, 2);
    // Here a part without ports is a failure, unlike in DuctCore_GetConnectedGroups, which answers
    // 0 and gives the insertion point.
    EXPECT_EQ(DuctCore_GetNearestPortOnLayer(bare, {0, 0, 0}, world, block, distance, index), -1);
}

TEST_F(ConnectionPointsTest, LayerPointsInWorldAndBlockCoordinates)
{
    std::vector<host::Point3d> world, block;
    std::wstring name;
    // The layer compares ignoring case; the turned piece places its marks along Y.
    ASSERT_EQ(DuctCore_CollectLayerPoints(run.piece2, world, block, L"_kx_connect", &name), 0);
    ASSERT_EQ(world.size(), 2u);
    EXPECT_TRUE(SamePoint(block[1], {1800, 0, 0}));
    EXPECT_TRUE(SamePoint(world[0], {2200, 200, 0}, 1e-6));
    // Block x = 1800 runs along world Y from the insertion point at (2200, 200), which gives y =
    // 200 + 1800 = 2000. The tolerance allows for rounding in the rotation.
    EXPECT_TRUE(SamePoint(world[1], {2200, 2000, 0}, 1e-6));
    EXPECT_FALSE(name.empty());

    // Both lists are emptied first so that the check below shows that a failed call adds no
    // points.
    world.clear();
    block.clear();
    EXPECT_EQ(DuctCore_CollectLayerPoints(run.piece2, world, block, KXHIDE_LAYER), -1);
    EXPECT_TRUE(world.empty());
    EXPECT_EQ(DuctCore_CollectLayerPoints(host::ObjectId(), world, block, KXCONECT_LAYER), -1);
}

TEST_F(ConnectionPointsTest, PortOutsideThePartsOutline)
{
    const host::ObjectId part = duct->Fitting(L"RB-X05", {3000, 5000, 0},
                                              {{3050, 5000, 0}, {3300, 5000, 0}}, {}, 400, 300, 0);
    // The outline is given in block coordinates. Around the insertion point (3000, 5000) it covers
    // x from 2800 to 3200, so the port at 3300 lies outside and the one at 3050 inside.
    duct->AddOutline(part, {{{-200, -200, 0}, {200, -200, 0}},
                            {{200, -200, 0}, {200, 200, 0}},
                            {{200, 200, 0}, {-200, 200, 0}},
                            {{-200, 200, 0}, {-200, -200, 0}}});
    EXPECT_EQ(DuctCore_IsPortOutsidePart(part, {3290, 5000, 0}), 1);
    EXPECT_EQ(DuctCore_IsPortOutsidePart(part, {3040, 5000, 0}), 0);
    const host::ObjectId bare = builder->PartAt(L"RB-X06", {0, 0, 0}, {}, 2);
    EXPECT_EQ(DuctCore_IsPortOutsidePart(bare, {0, 0, 0}), -1);
}

}  // namespace
