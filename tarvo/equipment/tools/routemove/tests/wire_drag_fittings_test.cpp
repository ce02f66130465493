// The fittings the wiring drag move makes: the fillet bend with its radius shrunk to fit the legs,
// the programmed-bend record of pipe bends and its turn code, and the composed part name.
#include "tarvo/equipment/tools/routemove/wire_drag_fittings.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"
#include "tarvo/equipment/tools/routemove/wire_drag_tee.h"
#include "tarvo/common/routines/part_reads.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

using namespace equipment;

// The record hangs on the block definition, so the reference is opened first only to reach its
// block record. The read's result is dropped: a fitting that does not open gives an empty list, so
// check the size before indexing.
host::StringList ProgPartsOf(host::ObjectId fitting)
{
    host::StringList record;
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    if (reference)
        (void)hostutil::ReadXDataStrings(reference->BlockRecordId(), L"KX_PROG_PARTS", record);
    return record;
}

// The rows agree with taking the turn less the old rotation, wrapped into 0 to 360 degrees: up to
// and including 180 gives 2, beyond it gives 1.
TEST(WireDragFittingNames, TurnCodeIsTwoForTurnsUpToAHalfCircleInTheOldFrame)
{
    struct Case {
        double turn;
        double oldRotation;
        int code;
    };
    // Worked rows: 270 with old rotation 90 is 180, still 2, while 271 is 181 and gives 1. 45 less
    // 90 is -45, which wraps to 315 and gives 1. 360 wraps to 0 and gives 2.
    const Case cases[] = {{0, 0, 2},    {90, 0, 2},    {180, 0, 2},  {181, 0, 1}, {270, 0, 1},
                          {270, 90, 2}, {271, 90, 1},  {45, 90, 1},  {-90, 0, 1}, {360, 0, 2}};
    for (const Case& c : cases) {
        // Both values are traced because neither alone names the row: a turn of 270 appears twice
        // with different codes.
        SCOPED_TRACE(c.turn);
        SCOPED_TRACE(c.oldRotation);
        EXPECT_EQ(ProgBendTurnCode(c.turn, c.oldRotation), c.code);
    }
}

TEST(WireDragFittingNames, NewNameKeepsTheOldPrefixAndTheNewSuffix)
{
    // The split is at the hyphen: "RBL4" comes from the old name and "-12" from the new one. An
    // old name without a hyphen is kept whole; a new name without one adds nothing, and the old
    // "-000" is still dropped.
    EXPECT_EQ(ComposeFittingName(L"RBL4-000", L"RB-12"), L"RBL4-12");
    EXPECT_EQ(ComposeFittingName(L"RBL4", L"RB-12"), L"RBL4-12");
    EXPECT_EQ(ComposeFittingName(L"RBL4-000", L"RB12"), L"RBL4");
}

class WireDragFittingTest : public RouteDrawingTest {};

// At a right angle the fillet takes a length equal to its radius off each leg. Of a leg of 12,
// radius 10 would leave 2, while radius 5 leaves 7. A radius of 7 would still leave five, so the
// result is not simply the largest that fits.
TEST_F(WireDragFittingTest, ShortLegsShrinkTheRadiusUntilEachKeepsFive)
{
    ProgBendValues values;
    // The first argument picks the kind of bend: 3 makes a wiring bend, while the pipe tests below
    // pass 1 and get a programmed record.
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
    // Opening with a type doubles as the filter, since entities of another type give a null
    // pointer. The drawn arc must carry the shrunk radius too, not just the returned value.
    for (host::ObjectId id : block->EntityIds()) {
        if (auto arc = host::OpenForRead<host::Arc>(id))
            hasArc = hasArc || std::fabs(arc->Radius() - 5.0) < 1e-9;
    }
    EXPECT_TRUE(hasArc);

    // With legs of 4 the call returns no fitting at all, so callers must test the result before
    // using it.
    EXPECT_FALSE(MakeBendFitting(3, {host::Point3d{-4, 0, 0}, host::Point3d{0, 0, 0}},
                                 {host::Point3d{0, 0, 0}, host::Point3d{0, 4, 0}}, {0, 0, 0},
                                 10.0, values, std::nullopt))
        << "legs shorter than five leave no radius";
}

// The fitting must be an existing block reference, because both opened objects are used without a
// check. The callers assert that the bend was made first.
host::ObjectIdList LinesOfBlock(host::ObjectId fitting)
{
    host::ObjectIdList lines;
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    for (host::ObjectId id : block->EntityIds())
        if (host::OpenForRead<host::Line>(id))
            lines.push_back(id);
    return lines;
}

TEST_F(WireDragFittingTest, TeeLineRunsFromTheBendEndOnTheRunToTheOrigin)
{
    struct Case {
        double runDirection;
        host::Vector3d runSide;  // where the line's start lies from the origin
    };
    // The bend ends lie on the legs, at -x and +y from the origin. Only the axis of the run
    // matters: 0 and 180 both pick the end on -x, 90 and 270 the one on +y.
    const Case cases[] = {{0, {-1, 0, 0}}, {180, {-1, 0, 0}}, {90, {0, 1, 0}}, {270, {0, 1, 0}}};
    for (const Case& c : cases) {
        ProgBendValues values;
        const auto made = MakeBendFitting(3, {host::Point3d{-100, 0, 0}, host::Point3d{0, 0, 0}},
                                          {host::Point3d{0, 0, 0}, host::Point3d{0, 100, 0}},
                                          {0, 0, 0}, 10.0, values, std::nullopt);
        ASSERT_TRUE(made);
        // Taken before the leg is added, so that the new line can be told from the bend's own
        // lines by its id.
        const host::ObjectIdList before = LinesOfBlock(made->fitting);
        ASSERT_TRUE(AddTeeOriginLeg(made->fitting, c.runDirection));
        const std::vector<host::Point3d> ends = PartMarksOnLayer(made->fitting, KXCONECT_LAYER);
        // The two bend ends come first and the origin's point is appended third, which is why
        // index 2 is checked below.
        ASSERT_EQ(ends.size(), 3u);
        EXPECT_NEAR(ends[2].DistanceTo({0, 0, 0}), 0, 1e-9) << "a connection point at the origin";
        int added = 0;
        for (host::ObjectId id : LinesOfBlock(made->fitting)) {
            if (std::find(before.begin(), before.end(), id) != before.end())
                continue;
            ++added;
            auto line = host::OpenForRead<host::Line>(id);
            EXPECT_NEAR(line->End().DistanceTo({0, 0, 0}), 0, 1e-9);
            const host::Vector3d from = line->Start() - host::Point3d(0, 0, 0);
            // The dot product checks side and length at once. With radius 10, a start at (-10, 0,
            // 0) against (-1, 0, 0) gives 10, whereas a start on the other leg would give 0.
            EXPECT_NEAR(from.DotProduct(c.runSide), made->radius, 1e-6)
                << "run direction " << c.runDirection;
        }
        // Without this count the loop above would pass even if no line had been added.
        EXPECT_EQ(added, 1);
    }
}

TEST_F(WireDragFittingTest, NearestConnectionPointOnALegIsTheOneNearestItsStart)
{
    ProgBendValues values;
    const auto made = MakeBendFitting(3, {host::Point3d{-100, 0, 0}, host::Point3d{0, 0, 0}},
                                      {host::Point3d{0, 0, 0}, host::Point3d{0, 100, 0}},
                                      {0, 0, 0}, 10.0, values, std::nullopt);
    ASSERT_TRUE(made);
    ASSERT_TRUE(AddTeeOriginLeg(made->fitting, 0));
    // No connection point lies at (7, 7, 7), so a result that was never written would show up.
    host::Point3d found(7, 7, 7);
    // Both the bend end and the origin lie on this segment, 90 and 100 from its start at radius
    // 10. The bend end wins, and swapping the two line points would change the answer.
    EXPECT_EQ(NearestConnectPointOnLine({-100, 0, 0}, {0, 0, 0}, made->fitting, found), 0);
    EXPECT_NEAR(found.DistanceTo({-made->radius, 0, 0}), 0, 1e-6);
    EXPECT_EQ(NearestConnectPointOnLine({0, 100, 0}, {0, 0, 0}, made->fitting, found), 0);
    EXPECT_NEAR(found.DistanceTo({0, made->radius, 0}), 0, 1e-6);
    // From the origin outwards the origin's own point is the nearest.
    EXPECT_EQ(NearestConnectPointOnLine({0, 0, 0}, {0, 100, 0}, made->fitting, found), 0);
    EXPECT_NEAR(found.DistanceTo({0, 0, 0}), 0, 1e-6);
    // None within 2 of the segment: the point is left as it was.
    found = {7, 7, 7};
    // Finding nothing still returns 0, so a caller can tell only from the unchanged point. The
    // return of -1 below is for a fitting that cannot be used.
    EXPECT_EQ(NearestConnectPointOnLine({50, 50, 0}, {60, 60, 0}, made->fitting, found), 0);
    EXPECT_NEAR(found.DistanceTo({7, 7, 7}), 0, 1e-9);
    EXPECT_EQ(NearestConnectPointOnLine({0, 0, 0}, {1, 0, 0}, host::ObjectId(), found), -1);
}

TEST_F(WireDragFittingTest, DotTeeHasAPointAtTheBranchDistanceTowardsEachFarEndAndADisc)
{
    const host::Point3d corner{300, 0, 0};
    // The third far end lies 5.71 degrees up: its point goes out at a whole 6 degrees.
    const std::array<host::Point3d, 3> farEnds{
        host::Point3d{200, 0, 0}, host::Point3d{300, 100, 0}, host::Point3d{400, 10, 0}};
    const struct {
        const char* what;
        const char* environment;
        double distance;
    } cases[] = {{"no key", "", 5}, {"配線分岐 8", "配線分岐=8", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings must be in place before the tee is made, as the branch distance is taken
        // from them: 配線分岐=8 puts the points 8 from the corner.
        UseSettingsText(c.environment);
        host::ObjectId made;
        ASSERT_EQ(MakeDotTee(made, corner, farEnds), 0);
        EXPECT_TRUE(IsDotTeeBlock(made));
        auto reference = host::OpenForRead<host::BlockReference>(made);
        ASSERT_TRUE(reference);
        // Placed at the corner unrotated and at scale 1, the block differs from the drawing by a
        // plain shift. The connection points below are compared in drawing coordinates, the disc
        // in the block's own.
        EXPECT_NEAR(reference->Position().DistanceTo(corner), 0, 1e-9);
        EXPECT_NEAR(reference->RotationRad(), 0, 1e-12);
        EXPECT_NEAR(reference->ScaleFactors().sx, 1, 1e-12);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        const std::wstring name = tarvo::PartNameOf(made);
        EXPECT_TRUE(name.starts_with(L"RBT")) << host::ToUtf8(name);
        const std::vector<host::Point3d> ends = PartMarksOnLayer(made, KXCONECT_LAYER);
        ASSERT_EQ(ends.size(), 3u);
        // The order follows the far ends. At distance 5 the points are (295, 0), (300, 5) and
        // about (304.973, 0.523); leaving the last at 5.71 degrees would move it by about 0.025,
        // far beyond the tolerance.
        const host::Point3d expected[] = {
            corner + host::Vector3d(-c.distance, 0, 0), corner + host::Vector3d(0, c.distance, 0),
            corner + c.distance * host::Vector3d(std::cos(host::DegToRad(6)),
                                                 std::sin(host::DegToRad(6)), 0)};
        for (std::size_t i = 0; i < ends.size(); ++i)
            EXPECT_NEAR(ends[i].DistanceTo(expected[i]), 0, 1e-9) << "point " << i;
        int discs = 0;
        for (host::ObjectId id : block->EntityIds()) {
            auto hatch = host::OpenForRead<host::Hatch>(id);
            if (!hatch)
                continue;
            ++discs;
            EXPECT_EQ(hatch->PatternName(), L"SOLID");
            ASSERT_EQ(hatch->NumLoops(), 1);
            const auto loop = hatch->LoopAt(0);
            ASSERT_TRUE(loop);
            // A single edge with a centre and a radius bounds the disc. Its radius equals the
            // branch distance, so the connection points sit on the rim.
            ASSERT_EQ(loop->edges.size(), 1u);
            EXPECT_NEAR(loop->edges[0].radius, c.distance, 1e-9);
            EXPECT_NEAR(loop->edges[0].center.x, 0, 1e-9) << "the disc is centred on the origin";
            EXPECT_NEAR(loop->edges[0].center.y, 0, 1e-9);
        }
        EXPECT_EQ(discs, 1);
    }
}

TEST_F(WireDragFittingTest, PipeBendGetsItsProgrammedRecord)
{
    ProgBendValues values;
    // The values go both ways: the diameters are set here, and making the bend fills in the
    // radius, angle and turn code checked below.
    values.d1 = 25;
    values.d2 = 25;
    const auto made = MakeBendFitting(1, {host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}},
                                      {host::Point3d{100, 0, 0}, host::Point3d{100, 100, 0}},
                                      {100, 0, 0}, 20.0, values, std::nullopt);
    ASSERT_TRUE(made);
    const host::StringList record = ProgPartsOf(made->fitting);
    ASSERT_EQ(record.size(), 10u);
    // Entries are "key:value" strings at fixed positions, so a change of order in the record
    // breaks these checks.
    EXPECT_EQ(record[2], L"L1:0");
    EXPECT_EQ(record[3], L"L2:0");
    EXPECT_EQ(record[4], L"B:0");
    // The route heads along +x and then +y, a turn of 90 degrees, which falls in the range that
    // gets code 2.
    EXPECT_EQ(record[8], L"VsNo:2") << "a left turn";
    EXPECT_EQ(values.vsNo, 2);
    EXPECT_NEAR(values.r2, 20, 1e-9);
    EXPECT_NEAR(values.a2, 90, 1e-6);

    // A fresh object is read into, so these numbers can only have come from the stored record.
    ProgBendValues read;
    ASSERT_EQ(GetProgPartsValues(made->fitting, read), 0);
    EXPECT_NEAR(read.d1, 25, 1e-9);
    EXPECT_NEAR(read.a2, 90, 1e-6);
    EXPECT_EQ(read.vsNo, 2);

    // Starting from the values read back leaves the other fields as stored; only the radius and
    // the turn code differ in the update.
    ProgBendValues keepTurn = read;
    keepTurn.vsNo = 0;
    keepTurn.r2 = 40;
    ASSERT_EQ(UpdateProgPartsValues(made->fitting, keepTurn), 0);
    EXPECT_EQ(ProgPartsOf(made->fitting)[8], L"VsNo:2") << "VsNo 0 keeps the turn code";
    // The new radius shows that the update was written, so the kept turn code is not just the sign
    // of a skipped write.
    ProgBendValues again;
    ASSERT_EQ(GetProgPartsValues(made->fitting, again), 0);
    EXPECT_NEAR(again.r2, 40, 1e-9);
}

TEST_F(WireDragFittingTest, ADoubleLinePipeBendIsDrawnAsAProgrammedElbowOnItsOwnPoints)
{
    struct Case {
        const char* name;
        int flag;
        std::size_t arcs;  // drawn arcs off the hidden-line layer
    };
    // The flag changes the drawing only: one arc for a single line, two for a double one, with the
    // same connection points and record size.
    const Case cases[] = {{"single-line", 0, 1}, {"double-line", 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgBendValues values;
        values.d1 = 25;
        values.d2 = 25;
        const auto made = MakeBendFitting(1, {host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}},
                                          {host::Point3d{100, 0, 0}, host::Point3d{100, 100, 0}},
                                          {100, 0, 0}, 20.0, values, std::nullopt, c.flag);
        ASSERT_TRUE(made);
        const std::vector<host::Point3d> ends = PartMarksOnLayer(made->fitting, KXCONECT_LAYER);
        ASSERT_EQ(ends.size(), 2u);
        // At a right angle the fillet meets each leg one radius from the corner: 20 back from
        // (100, 0, 0) is (80, 0, 0), and 20 up is (100, 20, 0).
        EXPECT_NEAR(ends[0].DistanceTo({80, 0, 0}), 0, 1e-6) << "where the fillet meets leg A";
        EXPECT_NEAR(ends[1].DistanceTo({100, 20, 0}), 0, 1e-6) << "and leg B";
        std::size_t arcs = 0;
        auto reference = host::OpenForRead<host::BlockReference>(made->fitting);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // Arcs on the hidden-line layer are left out, as they would raise the count. The null test
        // must come before the layer is read, because other entity types open as null.
        for (host::ObjectId id : block->EntityIds())
            if (auto arc = host::OpenForRead<host::Arc>(id); arc && arc->Layer() != KXHIDE_LAYER)
                ++arcs;
        EXPECT_EQ(arcs, c.arcs);
        EXPECT_EQ(ProgPartsOf(made->fitting).size(), 10u) << "the record stays";
    }
    // A null fitting is refused with -1, the same code the connection point search gives for one.
    EXPECT_EQ(RegenerateProgBend(host::ObjectId(), ProgBendValues{}, 1), -1);
}

}  // namespace
}  // namespace tarvo::testing
