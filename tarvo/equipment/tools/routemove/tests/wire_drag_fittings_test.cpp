// The fittings the wiring drag move makes: the fillet bend with its radius shrunk to fit the legs,
// the programmed-bend record of pipe bends and its turn code, and the composed part name.
#include "tarvo/equipment/tools/routemove/wire_drag_fittings.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

using namespace equipment;

host::StringList ProgPartsOf(host::ObjectId fitting)
{
    host::StringList record;
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    if (reference)
        (void)hostutil::ReadXDataStrings(reference->BlockRecordId(), L"KX_PROG_PARTS", record);
    return record;
}

TEST(WireDragFittingNames, TurnCodeIsTwoForTurnsUpToAHalfCircleInTheOldFrame)
{
    struct Case {
        double turn;
        double oldRotation;
        int code;
    };
    const Case cases[] = {{0, 0, 2},    {90, 0, 2},    {180, 0, 2},  {181, 0, 1}, {270, 0, 1},
                          {270, 90, 2}, {271, 90, 1},  {45, 90, 1},  {-90, 0, 1}, {360, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        SCOPED_TRACE(c.oldRotation);
        EXPECT_EQ(ProgBendTurnCode(c.turn, c.oldRotation), c.code);
    }
}

TEST(WireDragFittingNames, NewNameKeepsTheOldPrefixAndTheNewSuffix)
{
    EXPECT_EQ(ComposeFittingName(L"RBL4-000", L"RB-12"), L"RBL4-12");
    EXPECT_EQ(ComposeFittingName(L"RBL4", L"RB-12"), L"RBL4-12");
    EXPECT_EQ(ComposeFittingName(L"RBL4-000", L"RB12"), L"RBL4");
}

class WireDragFittingTest : public RouteDrawingTest {};

TEST_F(WireDragFittingTest, ShortLegsShrinkTheRadiusUntilEachKeepsFive)
{
    ProgBendValues values;
    const auto made = MakeBendFitting(3, {host::Point3d{-12, 0, 0}, host::Point3d{0, 0, 0}},
                                      {host::Point3d{0, 0, 0}, host::Point3d{0, 12, 0}},
                                      {0, 0, 0}, 10.0, values, std::nullopt);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->radius, 5.0);
    EXPECT_TRUE(ProgPartsOf(made->fitting).empty()) << "a wiring bend has no programmed record";
    auto reference = host::OpenForRead<host::BlockReference>(made->fitting);
    ASSERT_TRUE(reference);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    bool hasArc = false;
    for (host::ObjectId id : block->EntityIds()) {
        if (auto arc = host::OpenForRead<host::Arc>(id))
            hasArc = hasArc || std::fabs(arc->Radius() - 5.0) < 1e-9;
    }
    EXPECT_TRUE(hasArc);

    EXPECT_FALSE(MakeBendFitting(3, {host::Point3d{-4, 0, 0}, host::Point3d{0, 0, 0}},
                                 {host::Point3d{0, 0, 0}, host::Point3d{0, 4, 0}}, {0, 0, 0},
                                 10.0, values, std::nullopt))
        << "legs shorter than five leave no radius";
}

TEST_F(WireDragFittingTest, PipeBendGetsItsProgrammedRecord)
{
    ProgBendValues values;
    values.d1 = 25;
    values.d2 = 25;
    const auto made = MakeBendFitting(1, {host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}},
                                      {host::Point3d{100, 0, 0}, host::Point3d{100, 100, 0}},
                                      {100, 0, 0}, 20.0, values, std::nullopt);
    ASSERT_TRUE(made);
    const host::StringList record = ProgPartsOf(made->fitting);
    ASSERT_EQ(record.size(), 10u);
    EXPECT_EQ(record[2], L"L1:0");
    EXPECT_EQ(record[3], L"L2:0");
    EXPECT_EQ(record[4], L"B:0");
    EXPECT_EQ(record[8], L"VsNo:2") << "a left turn";
    EXPECT_EQ(values.vsNo, 2);
    EXPECT_NEAR(values.r2, 20, 1e-9);
    EXPECT_NEAR(values.a2, 90, 1e-6);

    ProgBendValues read;
    ASSERT_EQ(GetProgPartsValues(made->fitting, read), 0);
    EXPECT_NEAR(read.d1, 25, 1e-9);
    EXPECT_NEAR(read.a2, 90, 1e-6);
    EXPECT_EQ(read.vsNo, 2);

    ProgBendValues keepTurn = read;
    keepTurn.vsNo = 0;
    keepTurn.r2 = 40;
    ASSERT_EQ(UpdateProgPartsValues(made->fitting, keepTurn), 0);
    EXPECT_EQ(ProgPartsOf(made->fitting)[8], L"VsNo:2") << "VsNo 0 keeps the turn code";
    ProgBendValues again;
    ASSERT_EQ(GetProgPartsValues(made->fitting, again), 0);
    EXPECT_NEAR(again.r2, 40, 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
