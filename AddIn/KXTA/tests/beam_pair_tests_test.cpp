// One piece against one beam: the zone test with the material's clearance, the height test
// near the beam's ends and outside the zone, a piece crossing one edge only, beams known by one
// edge, and risers inside and outside the beam's plan outline.
#include "AddIn/KXTA/checks/beam_pair_tests.h"

#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using kxta::beam_result::kMiss;
using kxta::beam_result::kNotAllowed;
using kxta::beam_result::kSleeveAllowed;

// The beam runs along y and the pieces along x, so they cross at a right angle and the expected
// plan point is simply (2000, the pipe's y). These are plain records built in memory; a test
// changes the fields it is about and keeps the rest.
class KxtaBeamPairTest : public kxta_test::TaMainPlugInFixture {
protected:
    // A beam along the y axis from y 0 to 6000, edges at x 1850 (edge 1) and 2150, 300 wide,
    // 700 deep, bottom 3300.
    static kxta::BeamInfo Beam(int material = 1, int edgeKind = 1)
    {
        // With the bottom at 3300 and 700 of depth the top is at 4000. A clearance of 200 on both
        // sides leaves 3500 to 3800 for the sleeve.
        kxta::BeamInfo beam;
        beam.width = 300;
        beam.depth = 700;
        beam.bottomLevel = 3300;
        beam.material = material;
        beam.edgeKind = edgeKind;
        beam.outwardAngle = std::numbers::pi;  // edge 1 faces -x
        beam.edge1Start = {1850, 0, 0};
        beam.edge1End = {1850, 6000, 0};
        beam.edge2Start = {2150, 0, 0};
        beam.edge2End = {2150, 6000, 0};
        return beam;
    }
    // A horizontal SGP 50 pipe (outside 60.5, sleeve 100) at height m along y = at.
    static kxta::RoutePieceInfo Pipe(double m, double at = 1000, double fromX = 0,
                                     double toX = 6000)
    {
        kxta::RoutePieceInfo piece;
        piece.shapeKind = kxta::shape::kPipe;
        piece.levelMode = kxta::level::kHorizontal;
        piece.start = {fromX, at, m};
        piece.end = {toX, at, m};
        piece.centreHeight = m;
        // The pipe and its sleeve differ on purpose: the height limits follow half the sleeve, 50,
        // and the distance from the beam's end follows half the pipe, 30.25. Equal sizes would
        // hide a mix-up of the two.
        piece.width = piece.height = piece.pipeOuterDiameter = 60.5;
        piece.sleeveSizeX = piece.sleeveSizeY = 100;
        return piece;
    }
    static kxta::RoutePieceInfo Riser(double x, double zs, double ze)
    {
        // Starting from Pipe keeps the sizes and sets the centre height to zs. The y of 1000 lies
        // well within the beam's 0 to 6000, so x alone decides whether the riser is inside the
        // plan outline.
        kxta::RoutePieceInfo piece = Pipe(zs);
        piece.levelMode = kxta::level::kVertical;
        piece.start = {x, 1000, zs};
        piece.end = {x, 1000, ze};
        return piece;
    }
};

TEST_F(KxtaBeamPairTest, HorizontalPiecesByHeightAndPlace)
{
    struct Case {
        const char* what;
        kxta::RoutePieceInfo piece;
        int material;
        int result;
        // These are compared for hits; in the rows that expect kMiss they are placeholders.
        double pointX, pointY;
    };
    // Worked limits: a centre at 3550 puts the sleeve at 3500 to 3600, exactly 200 above the
    // bottom, and 3750 puts its top at 3800, exactly 200 under the top. At 3250 the sleeve's top
    // touches 3300, which still counts as a miss, while 3251 overlaps by one. Near the ends, y 20
    // is closer than 30.25 and is refused even at a good height, while y 31 is just far enough.
    const Case cases[] = {
        // Room of 200 below and above: the sleeve's 3500 - 3800 band.
        {"lowest allowed", Pipe(3550), 1, kSleeveAllowed, 2000, 1000},
        {"one unit less room below", Pipe(3549), 1, kNotAllowed, 2000, 1000},
        {"highest allowed", Pipe(3750), 1, kSleeveAllowed, 2000, 1000},
        {"one unit less room above", Pipe(3751), 1, kNotAllowed, 2000, 1000},
        {"below the beam by more than half the sleeve", Pipe(3250), 1, kMiss, 2000, 1000},
        {"below the beam by less than half the sleeve", Pipe(3251), 1, kNotAllowed, 2000, 1000},
        {"above the beam", Pipe(4050), 1, kMiss, 2000, 1000},
        {"steel clearance 200 as well", Pipe(3549), 2, kNotAllowed, 2000, 1000},
        // Within half the plan width of the beam's end: no zone test.
        {"near the end, in the beam's height", Pipe(3650, 20), 1, kNotAllowed, 2000, 20},
        {"near the end, below the beam", Pipe(2000, 20), 1, kMiss, 2000, 20},
        {"near the far end", Pipe(3650, 5980), 1, kNotAllowed, 2000, 5980},
        {"just inside the zone", Pipe(3650, 31), 1, kSleeveAllowed, 2000, 31},
        // Crossing one edge only.
        {"edge 1 only", Pipe(3650, 1000, 0, 2000), 1, kSleeveAllowed, 2000, 1000},
        {"edge 2 only", Pipe(3650, 1000, 2000, 6000), 1, kSleeveAllowed, 2000, 1000},
        {"edge 2 only, too low", Pipe(3400, 1000, 2000, 6000), 1, kNotAllowed, 2000, 1000},
        {"short of both edges", Pipe(3650, 1000, 0, 1800), 1, kMiss, 2000, 1000},
        {"right to left", Pipe(3650, 1000, 6000, 0), 1, kSleeveAllowed, 2000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The beam is built anew for each case because the crossing test takes it by reference and
        // can write edges back into it, as the AEC test below relies on.
        kxta::BeamInfo beam = Beam(c.material);
        // The start value of -1 makes an untouched point fail the checks below, including the one
        // on z.
        host::Point3d point{-1, -1, -1};
        EXPECT_EQ(kxta::TestBeamCrossing(beam, c.piece, point), c.result);
        // The point is a plan point: z is 0 although the pipes lie at 3400 or higher in these
        // rows. After a miss its content is not checked.
        if (c.result != kMiss) {
            EXPECT_NEAR(point.x, c.pointX, 1e-9);
            EXPECT_NEAR(point.y, c.pointY, 1e-9);
            EXPECT_DOUBLE_EQ(point.z, 0);
        }
    }
}

TEST_F(KxtaBeamPairTest, ClearanceByMaterialFromTheSettings)
{
    // The file is written before the first clearance is asked for, in CP932 because the key names
    // are Japanese. The concrete key has a value and the steel key is there without one.
    WriteCp932(SettingsFile(), L"[チェック]\r\nRC梁貫通許容寸法=100\r\nS梁貫通許容寸法=\r\n");
    EXPECT_DOUBLE_EQ(kxta::BeamClearance(1), 100);
    EXPECT_DOUBLE_EQ(kxta::BeamClearance(2), 200) << "an empty key keeps the default";
    EXPECT_DOUBLE_EQ(kxta::BeamClearance(3), 200);
    // This reads the settings once so that a caller with many pairs need not go back to the file;
    // For then picks the value by material.
    const kxta::BeamClearances once = kxta::ReadBeamClearances();
    EXPECT_DOUBLE_EQ(once.For(1), 100);
    EXPECT_DOUBLE_EQ(once.For(2), 200);
    struct Case {
        double m;
        int material, result;
    };
    // Concrete at 100 widens the band to 3400 - 3900, so 3450 with its half sleeve of 50 just fits
    // and 3449 does not. Steel stays at 200, where 3450 is too low and 3550 is the lowest fit.
    for (const Case& c : {Case{3450, 1, kSleeveAllowed}, Case{3449, 1, kNotAllowed},
                          Case{3450, 2, kNotAllowed}, Case{3550, 2, kSleeveAllowed}}) {
        SCOPED_TRACE(testing::Message() << c.m << " material " << c.material);
        kxta::BeamInfo beam = Beam(c.material);
        host::Point3d point;
        EXPECT_EQ(kxta::TestBeamCrossing(beam, Pipe(c.m), point), c.result);
        // The fourth argument hands the clearance in; the call above takes it from the settings
        // file. Both must agree, or a result would depend on which form the caller used.
        EXPECT_EQ(kxta::TestBeamCrossing(beam, Pipe(c.m), point, once.For(c.material)), c.result)
            << "the clearance read once gives the same";
    }
}

TEST_F(KxtaBeamPairTest, RectangularDuctUsesItsBottomAndSleeveThickness)
{
    // 400 x 200, sleeve 475 x 250: the band runs from bottom - 25 to bottom + 225.
    kxta::RoutePieceInfo duct = Pipe(0);
    // Changing the kind makes the height test go by the duct's bottom and sleeve height in place
    // of the pipe's round sleeve.
    duct.shapeKind = kxta::shape::kRectDuct;
    duct.width = 400;
    duct.height = 200;
    duct.sleeveSizeX = 475;
    // The sleeve is 50 higher than the duct, shared equally: 25 below and 25 above.
    duct.sleeveSizeY = 250;
    struct Case {
        double centre;
        int result;
    };
    // Centre c: bottom c - 100; allowed when c - 125 >= 3500 and c + 125 <= 3800.
    for (const Case& c : {Case{3625, kSleeveAllowed}, Case{3624, kNotAllowed},
                          Case{3675, kSleeveAllowed}, Case{3676, kNotAllowed}, Case{3100, kMiss}}) {
        SCOPED_TRACE(c.centre);
        // The record holds the height twice, as the centre height and as the z of both ends, so
        // they are moved together. At 3625 the duct's bottom is 3525 and the sleeve runs 3500 -
        // 3750; at 3100 it ends at 3225, under the beam's 3300.
        duct.centreHeight = c.centre;
        duct.start.z = duct.end.z = c.centre;
        kxta::BeamInfo beam = Beam();
        host::Point3d point;
        EXPECT_EQ(kxta::TestBeamCrossing(beam, duct, point), c.result);
    }
}

TEST_F(KxtaBeamPairTest, BeamKnownByEdgeOneGivesThePointOnItsCentreLine)
{
    // The pipe meets edge 1 at x 1850. Half the width of 300, taken away from the outward side
    // (-x), gives the expected 2000.
    kxta::BeamInfo beam = Beam(1, 0);
    host::Point3d point;
    EXPECT_EQ(kxta::TestBeamCrossing(beam, Pipe(3650), point), kSleeveAllowed);
    EXPECT_NEAR(point.x, 2000, 1e-9);
    EXPECT_NEAR(point.y, 1000, 1e-9);
}

TEST_F(KxtaBeamPairTest, AnAecBeamTakesItsSideFacesFromTheCrossingQuery)
{
    // A beam object along x, 150 wide and 300 deep with its top at 2700.
    host::ObjectId member;
    {
        // The inner scope ends the document lock and the write access to model space before the
        // cases run; only the object's id is carried out of it.
        host::DocumentLock lock(Doc());
        auto object = std::make_unique<host::AecStructuralMember>();
        // With top centre justification the axis is the middle of the top face. A 150 x 300
        // section therefore reaches from z 2400 to 2700 and from y -75 to 75, which the record
        // below has to match.
        ASSERT_EQ(object->SetAxis({0, 0, 2700}, {5000, 0, 2700}), host::Status::Ok);
        ASSERT_EQ(object->SetJustification(host::AecMember::kTopCentre), host::Status::Ok);
        ASSERT_EQ(object->SetSection(150, 300), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(Doc().GetDatabase().ModelSpaceId());
        auto id = space->AppendEntity(std::move(object));
        // The id is an optional result, so it is checked before it is dereferenced.
        ASSERT_TRUE(id);
        member = *id;
    }
    struct Case {
        const char* what;
        double x0, y0, x1, y1, m;
        int result;
    };
    const Case cases[] = {
        {"across, in the beam's height", 2500, -1000, 2500, 1000, 2550, kNotAllowed},
        {"across, below the beam", 2500, -1000, 2500, 1000, 1000, kMiss},
        {"along the beam", -1000, 500, 6000, 500, 2550, kMiss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The edges are left at zero here. The crossing test has to get them from the object
        // behind the id, and the checks on edge1Start and edge2Start show that it did.
        kxta::BeamInfo beam;
        beam.id = member;
        beam.aec = 1;
        beam.edgeKind = 2;
        beam.width = 150;
        beam.depth = 300;
        beam.bottomLevel = 2400;
        kxta::RoutePieceInfo piece = Pipe(c.m);
        // Only the ends are replaced; Pipe has already set the centre height to the same value.
        piece.start = {c.x0, c.y0, c.m};
        piece.end = {c.x1, c.y1, c.m};
        host::Point3d point;
        EXPECT_EQ(kxta::TestBeamCrossing(beam, piece, point), c.result);
        // No height could be allowed in this beam: a sleeve of 100 with 200 on both sides needs
        // 500, and the beam is 300 deep. At 2550 the sleeve spans 2500 - 2600, so it is a hit
        // without enough room.
        if (c.result == kNotAllowed) {
            EXPECT_NEAR(point.x, 2500, 1e-9);
            EXPECT_NEAR(point.y, 0, 1e-9) << "between the two side faces";
            // The absolute value leaves open which side face becomes edge 1; the next check then
            // requires edge 2 to be its mirror image about the axis.
            EXPECT_NEAR(std::abs(beam.edge1Start.y), 75, 1e-9) << "the side faces' lines kept";
            EXPECT_NEAR(beam.edge1Start.y, -beam.edge2Start.y, 1e-9);
        }
    }
}

TEST_F(KxtaBeamPairTest, RisersInsideAndOutsideThePlan)
{
    struct Case {
        const char* what;
        kxta::RoutePieceInfo piece;
        int result;
    };
    // A riser has no allowed result in these rows: it either meets the beam's body or misses it.
    // Touching is not meeting, so the one ending exactly at the bottom, 3300, is a miss. Direction
    // does not matter either, as the row from 4500 down to 3000 shows.
    const Case cases[] = {
        {"inside, ending in the beam", Riser(2000, 3000, 3500), kNotAllowed},
        {"inside, starting in the beam", Riser(2000, 3500, 5000), kNotAllowed},
        {"inside, spanning the beam", Riser(2000, 3000, 4500), kNotAllowed},
        {"inside, spanning downwards", Riser(2000, 4500, 3000), kNotAllowed},
        {"inside, below the beam", Riser(2000, 0, 3300), kMiss},
        {"outside in plan", Riser(1500, 3000, 4500), kMiss},
        {"beyond edge 2", Riser(2200, 3000, 4500), kMiss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Swapping the edges leaves outwardAngle as it was, so with both edges known the result
        // must depend neither on their order nor on that angle.
        for (bool swapped : {false, true}) {
            kxta::BeamInfo beam = Beam();
            if (swapped) {
                std::swap(beam.edge1Start, beam.edge2Start);
                std::swap(beam.edge1End, beam.edge2End);
            }
            host::Point3d point;
            // On a hit the point is the riser's own start, height included, unlike the crossing
            // test's point with z 0. For the downward riser that is its upper end.
            EXPECT_EQ(kxta::TestBeamRiser(beam, c.piece, point), c.result) << swapped;
            if (c.result == kNotAllowed)
                EXPECT_NEAR(point.DistanceTo(c.piece.start), 0, 1e-12);
        }
    }
    // Edge 2 is cleared so that the outline can come only from edge 1, the width and the outward
    // angle. That gives x 1850 to 2150: 2000 is inside and 1700 outside. An outline laid to the
    // wrong side, 1550 to 1850, would turn both results round.
    kxta::BeamInfo single = Beam(1, 0);
    single.edge2Start = single.edge2End = {};
    host::Point3d point;
    EXPECT_EQ(kxta::TestBeamRiser(single, Riser(2000, 3000, 4500), point), kNotAllowed)
        << "edge 1 and the beam's width away from its outward side";
    EXPECT_EQ(kxta::TestBeamRiser(single, Riser(1700, 3000, 4500), point), kMiss);
}

}  // namespace
