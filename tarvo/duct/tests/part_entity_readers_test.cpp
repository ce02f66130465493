// Position, rotation, part name and extended data of placed parts, and the small geometry
// routines of the duct route core.
#include "tarvo/duct/core/part_entity_readers.h"

#include "duct_run_fixture.h"
#include "hostutil/xdata_core.h"
#include "tarvo/duct/core/duct_small_geometry.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using tarvo::testing::DuctRunTest;
using tarvo::testing::SamePoint;

// Reads and changes placed parts through the entity routines, then checks the plane geometry
// helpers with plain numbers. The fixture's duct run supplies block references at known places,
// and AddLine supplies an entity that is not a reference, for the paths where a routine must
// decline. Changes are made through a handle in an inner block and read back by id once that
// handle is gone. The geometry tests need no drawing and use no fixture.
class PartEntityReadersTest : public DuctRunTest {
protected:
    // Gives a null id when the line cannot be added. The check is a non-fatal one because the
    // fatal ASSERT macros return without a value and cannot be used in a function that returns an
    // id.
    host::ObjectId AddLine()
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0}));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId();
    }
};

// The two readers fail differently. DuctCore_GetBlockPosition answers the origin, which cannot be
// told from a part placed there, while DuctCore_GetIdPosition returns -1 and leaves the caller's
// point as it was.
TEST_F(PartEntityReadersTest, PositionsOfReferencesAndTheOriginForOthers)
{
    EXPECT_TRUE(SamePoint(DuctCore_GetBlockPosition(run.tee), host::Point3d{2200, 2200, 0}));
    const host::ObjectId line = AddLine();
    EXPECT_TRUE(SamePoint(DuctCore_GetBlockPosition(line), host::Point3d()));
    // A value that neither routine would produce by itself, so the later comparison proves the
    // point was not touched.
    host::Point3d position{7, 7, 7};
    EXPECT_EQ(DuctCore_GetIdPosition(line, position), -1);
    EXPECT_EQ(DuctCore_GetIdPosition(host::ObjectId(), position), -1);
    EXPECT_TRUE(SamePoint(position, host::Point3d{7, 7, 7}));
    EXPECT_EQ(DuctCore_GetIdPosition(run.elbow, position), 0);
    EXPECT_TRUE(SamePoint(position, host::Point3d{2200, 0, 0}));

    DuctCore_SetBlockPosition(run.elbow, {2300, 10, 0});
    EXPECT_TRUE(SamePoint(DuctCore_GetBlockPosition(run.elbow), host::Point3d{2300, 10, 0}));
    DuctCore_SetBlockPosition(line, {5, 5, 0});  // no reference: nothing happens
    auto opened = host::OpenForRead<host::Line>(line);
    EXPECT_TRUE(SamePoint(opened->Start(), host::Point3d()));
}

// The angle is stored in radians and converted on reading. The rounding takes off the conversion's
// noise, so a quarter turn can be compared with exactly 90.0, and 12.34567 comes back as 12.346.
// An entity that is no reference gives 0.
TEST_F(PartEntityReadersTest, RotationInDegreesRoundedToThreeDecimals)
{
    EXPECT_EQ(DuctCore_GetBlockRotation(run.piece2), 90.0);
    {
        auto reference = host::OpenForWrite<host::BlockReference>(run.piece2);
        ASSERT_EQ(reference->SetRotationRad(12.34567 * std::numbers::pi / 180.0), host::Status::Ok);
    }
    EXPECT_DOUBLE_EQ(DuctCore_GetBlockRotation(run.piece2), 12.346);
    EXPECT_EQ(DuctCore_GetBlockRotation(AddLine()), 0.0);
}

// Three results: 0 with the name, 1 for an entity of another type, -1 for a null id. On 1 the name
// is emptied, so a caller does not go on with the one from an earlier call.
TEST_F(PartEntityReadersTest, PartNameOfAReference)
{
    std::wstring name = L"old";
    EXPECT_EQ(DuctCore_GetEntityByBlockName(run.elbow, name), 0);
    EXPECT_EQ(name, L"RBL-E01");
    EXPECT_EQ(DuctCore_GetEntityByBlockName(AddLine(), name), 1);
    EXPECT_EQ(name, L"");
    EXPECT_EQ(DuctCore_GetEntityByBlockName(host::ObjectId(), name), -1);
}

TEST_F(PartEntityReadersTest, SetXDataReplacesTheApplicationsData)
{
    {
        // DuctCore_SetXData works on an entity that is already open for writing. The inner block
        // closes that access before the data is read back by id.
        auto entity = host::OpenForWrite<host::Entity>(run.piece1);
        const host::StringList texts{L"1", L"2", L"3"};
        EXPECT_EQ(DuctCore_SetXData(*entity, L"KX_TESTAPP", &texts), 0);
    }
    host::StringList read;
    EXPECT_EQ(hostutil::ReadXDataStrings(run.piece1, L"KX_TESTAPP", read),
              hostutil::XDataRead::Found);
    EXPECT_EQ(read, (host::StringList{L"1", L"2", L"3"}));
    {
        auto entity = host::OpenForWrite<host::Entity>(run.piece1);
        // Fewer texts than the first time: if the second write only overwrote or appended, "2" and
        // "3" would still be there.
        const host::StringList texts{L"only"};
        EXPECT_EQ(DuctCore_SetXData(*entity, L"KX_TESTAPP", &texts), 0);
    }
    EXPECT_EQ(hostutil::ReadXDataStrings(run.piece1, L"KX_TESTAPP", read),
              hostutil::XDataRead::Found);
    EXPECT_EQ(read, (host::StringList{L"only"}));
    // Other applications keep theirs.
    EXPECT_EQ(hostutil::ReadXDataStrings(run.piece1, L"KX_CONNECT3D", read),
              hostutil::XDataRead::Found);
}

// 1000 / cos 60° = 2000. In the last case the angle becomes 60.000 before the division; unrounded,
// the result would be about 1999.976 and miss the tolerance by far.
TEST(SlopeLength, DividesByTheCosineOfTheRoundedAngle)
{
    EXPECT_NEAR(DuctCore_SlopeLength(1000, 60), 2000, 1e-9);
    EXPECT_EQ(DuctCore_SlopeLength(1000, 0), 1000);
    EXPECT_EQ(DuctCore_SlopeLength(1000, 360), 1000);              // brought below 360 first
    EXPECT_NEAR(DuctCore_SlopeLength(1000, 59.9996), 2000, 1e-9);  // rounded to 60.000
}

// Returns 1 for parallel and 0 for crossing directions. Opposite ones such as 30 and 210 count as
// parallel.
TEST(AreDirectionsParallel, MeetsAtTheOriginUnlessParallel)
{
    EXPECT_EQ(DuctCore_AreDirectionsParallel(0, 90), 0);
    EXPECT_EQ(DuctCore_AreDirectionsParallel(30, 210), 1);
    EXPECT_EQ(DuctCore_AreDirectionsParallel(45, 45), 1);
}

TEST(TestParallelDirections, OneOnlyForDirectionsAlongTheSameLine)
{
    struct Case {
        double firstDeg, secondDeg;
        int parallel;
    };
    // Parallel means that the angles differ by a multiple of 180: 350 and -10 are 360 apart. Half
    // a degree, as between 10 and 10.5, is already enough to cross.
    const Case cases[] = {
        {0, 180, 1},  {90, 270, 1},  {30, 210, 1}, {45, 45, 1},  // either way round
        {0, 360, 1},  {350, -10, 1},                             // a whole turn apart
        {0, 90, 0},   {0, 270, 0},   {10, 10.5, 0}, {0, 179, 0},  // they cross at the origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstDeg << " and " << c.secondDeg);
        EXPECT_EQ(DuctCore_TestParallelDirections(c.firstDeg, c.secondDeg), c.parallel);
        // The same pair the other way round, since the answer must not depend on the order or on
        // the sign of the difference.
        EXPECT_EQ(DuctCore_TestParallelDirections(c.secondDeg, c.firstDeg), c.parallel);
    }
}

// The arguments are the point, the two ends of the target line and the base of the directions.
// From the origin, 15° meets the line y = 10 at x = 37.32 and 30° meets it at 17.32; the first is
// nearer to (50, 5). The 0° direction runs parallel to the line and gives no crossing.
TEST(SnapToAngleStep, TakesTheNearestFifteenDegreeCrossing)
{
    const host::Point3d snapped =
        DuctCore_SnapToAngleStep({50, 5, 0}, {0, 10, 0}, {100, 10, 0}, {0, 0, 0});
    EXPECT_NEAR(snapped.x, 10.0 / std::tan(15.0 * std::numbers::pi / 180.0), 1e-6);  // 37.32
    EXPECT_NEAR(snapped.y, 10.0, 1e-9);
    // A target line of no length meets no direction: the point itself.
    const host::Point3d kept =
        DuctCore_SnapToAngleStep({50, 5, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(SamePoint(kept, host::Point3d{50, 5, 0}));
}

}  // namespace
