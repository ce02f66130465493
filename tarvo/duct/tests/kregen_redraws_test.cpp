// The redraw functions of the flexible-duct cross, route joint, S offset, transition, vertical
// duct and standing elbow on a placed block reference: one table over the frame each runs in (no
// block reference, one close of the definition, the writer's list, position, rotation and the
// display-scaled ends), and fifty regenerations that change no handle and no count.
#include "tarvo/flexduct/kduct/kregen_cross.h"
#include "tarvo/flexduct/kduct/kregen_inline_redraws.h"
#include "tarvo/flexduct/kduct/kregen_stand_duct.h"
#include "tarvo/flexduct/kduct/kregen_stand_elbow.h"

#include "kregen_placed_block_fixture.h"

#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/reactors.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = duct::flex;
using host::Point3d;

constexpr int kRegenJunkItems = 60;
const Point3d kRegenPlaced(1000, 2000, 0);

class KRegenRedraws : public KRegenPlacedBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KRegenPlacedBlockTest::SetUp());
        flex::KDuctEngine().displayFactor = 2.0;
        flex::KDuctEngine().symbolLength = 0.0;  // the redraws set it to 200
        flex::KDuctEngine().shown.diameter = 300;
    }
    // A new block with a few lines and a reference to it at kRegenPlaced turned by 30 degrees.
    void Place()
    {
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        for (int i = 0; i < 3; ++i)
            AddLine({0, double(i), 0}, {10, double(i), 0});
        ASSERT_NO_FATAL_FAILURE(PlaceReference(kRegenPlaced));
    }
    void FillList()
    {
        flex::CurrentParaList().assign(kRegenJunkItems, L"JUNK");
    }
    double RotationDeg()
    {
        return host::OpenForRead<host::BlockReference>(m_reference)->RotationRad() * 180.0 /
               std::numbers::pi;
    }
    Point3d Position() { return host::OpenForRead<host::BlockReference>(m_reference)->Position(); }
};

// One selector called on an entity; its first world end comes back in first.
using RegenSelector = std::function<int(host::Entity*, Point3d& first)>;

struct RegenSelectorRow {
    const char* name;
    RegenSelector run;
    bool freshList;        // the writer empties the list first
    std::wstring program;  // the "単線PG:" item written
    double rotationDeg;    // the reference's rotation after
    Point3d firstEnd;      // the first world end
    bool usesArmLength;    // sets `ARML` to 200 when it is 0
};

std::vector<RegenSelectorRow> RegenSelectorRows()
{
    static const Point3d centre = kRegenPlaced;
    return {
        {"cross",
         [](host::Entity* e, Point3d& first) {
             const double arms[4] = {0, 90, 180, 270};
             Point3d outs[4] = {first, first, first, first};
             const int r = KDuctCore_RedrawCrossBlock(e, 1, 0, 1, centre, arms, outs, 0, 0);
             first = outs[0];
             return r;
         },
         false, L"単線PG:Cross", 0.0, {1400, 2000, 0}, true},
        {"route joint, symbol size",
         [](host::Entity* e, Point3d& first) {
             Point3d second;
             return KDuctCore_RedrawRouteJointBlock(e, 1, 0, 0, centre, 90.0, first, second, 0);
         },
         true, L"単線PG:RtToRtParts", 0.0, {1000, 1970, 0}, false},
        {"route joint, true size",
         [](host::Entity* e, Point3d& first) {
             Point3d second;
             return KDuctCore_RedrawRouteJointBlock(e, 1, 0, 0, centre, 90.0, first, second, 1);
         },
         true, L"単線PG:RtToRtParts", 90.0, {985, 2000, 0}, false},
        {"transition",
         [](host::Entity* e, Point3d& first) {
             Point3d second;
             return KDuctCore_RedrawSquareCircleBlock(e, 1, 0, 0, 0, centre, 0.0, first, second,
                                                      0, 0, 0, 0, nullptr);
         },
         false, L"単線PG:SquareCircle", 0.0, {800, 2000, 0}, false},
        {"S offset",
         [](host::Entity* e, Point3d& first) {
             // The far centre is the second output.
             Point3d near;
             return KDuctCore_RedrawSModelBlock(e, 1, 0, 0, 0, centre, 90.0, near, first, 0, 0, 0,
                                                0, 0, 0.0, 0.0, 0.0);
         },
         false, L"単線PG:SModel", 0.0, {1000, 2300, 0}, false},
        {"vertical duct, plain mark",
         [](host::Entity* e, Point3d& first) {
             Point3d second;
             return KDuctCore_RedrawStandDuctBlock(e, 0, 1, 0, 0, 15.0, 30.0, 60.0, centre, 0, 10,
                                                   first, second);
         },
         true, L"単線PG:StandDuct", 30.0, centre, false},
        {"vertical duct, section mark",
         [](host::Entity* e, Point3d& first) {
             Point3d second;
             return KDuctCore_RedrawStandDuctBlock(e, 0, 0, 0, 0, 15.0, 30.0, 60.0, centre, 1, 10,
                                                   first, second);
         },
         true, L"単線PG:StandDuct", 60.0, centre, false},
        {"standing elbow",
         [](host::Entity* e, Point3d& first) {
             // The arm end is the second output; the first is the centre.
             Point3d centreEnd;
             return KDuctCore_RedrawStandElbowBlock(e, 1, 0, 1, 0, 0, 0.0, centreEnd, first, 0, 0);
         },
         false, L"単線PG:SUElbow", 0.0, {1400, 2000, 0}, true},
    };
}

TEST_F(KRegenRedraws, EverySelectorRunsTheSharedFrame)
{
    for (const RegenSelectorRow& row : RegenSelectorRows()) {
        SCOPED_TRACE(row.name);
        // Not a block reference: -1 and nothing written.
        ASSERT_NO_FATAL_FAILURE(Place());
        FillList();
        Point3d untouched(7, 7, 7);
        {
            auto line = std::make_unique<host::Line>(Point3d(), Point3d(1, 0, 0));
            EXPECT_EQ(row.run(line.get(), untouched), -1);
            EXPECT_EQ(row.run(nullptr, untouched), -1);
        }
        EXPECT_TRUE(Near(untouched, {7, 7, 7}));
        EXPECT_EQ(flex::CurrentParaList().size(), std::size_t(kRegenJunkItems));

        // A placed reference: one close, the list, the placement and the scaled end.
        Point3d first(0, 0, 5);
        {
            auto reference = host::OpenForWrite<host::Entity>(m_reference);
            ASSERT_TRUE(reference);
            ASSERT_EQ(row.run(&*reference, first), 0);
        }
        EXPECT_EQ(m_closes.closes, 1);
        const host::StringList& list = flex::CurrentParaList();
        if (row.freshList) {
            EXPECT_LT(list.size(), std::size_t(kRegenJunkItems));
            EXPECT_EQ(std::count(list.begin(), list.end(), L"JUNK"), 0);
        } else {
            EXPECT_EQ(list.size(), std::size_t(kRegenJunkItems));  // items overwritten, tail kept
            EXPECT_EQ(list.back(), L"JUNK");
        }
        EXPECT_NE(std::find(list.begin(), list.end(), row.program), list.end());
        EXPECT_NEAR(RotationDeg(), row.rotationDeg, 1e-9);
        EXPECT_TRUE(Near(Position(), kRegenPlaced));
        EXPECT_NEAR(first.x, row.firstEnd.x, 1e-6);
        EXPECT_NEAR(first.y, row.firstEnd.y, 1e-6);
        EXPECT_DOUBLE_EQ(first.z, 5.0);  // z as the caller left it
        EXPECT_DOUBLE_EQ(flex::KDuctEngine().symbolLength, row.usesArmLength ? 200.0 : 0.0);
        flex::KDuctEngine().symbolLength = 0.0;
    }
}

TEST_F(KRegenRedraws, FiftyRegenerationsKeepEveryHandleAndTheCount)
{
    for (const RegenSelectorRow& row : RegenSelectorRows()) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(Place());
        const auto run = [&] {
            auto reference = host::OpenForWrite<host::Entity>(m_reference);
            Point3d first;
            return reference ? row.run(&*reference, first) : 99;
        };
        ASSERT_EQ(run(), 0);
        const host::ObjectIdList ids = Ids();
        const auto drawn = Drawn();
        for (int pass = 0; pass < 50; ++pass) {
            ASSERT_EQ(run(), 0);
            ASSERT_EQ(Ids(), ids) << "pass " << pass;
        }
        ExpectSameDrawing(Drawn(), drawn);
    }
}

}  // namespace
}  // namespace tarvo::testing
