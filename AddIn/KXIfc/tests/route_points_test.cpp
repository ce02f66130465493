// Route points of pieces measured for the export: straight, sloped and vertical pieces, fittings
// rebuilt through the main plug-in (played here by a module of the tests under its name), pipe
// parts, and the snap to the ports of the 3D model.
#include "AddIn/KXIfc/values/route_points.h"

#include "value_fixture.h"

#include "host/base/modules.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/point_entity.h"
#include "host/solid/region_entity.h"

#include <cmath>
#include <numbers>

namespace {

using kxifc::PointList;

// A flat circular region, standing for the end face of a round model. Its centre is the place a
// measured point can snap to, so the tests put centres slightly off the plan points to make a snap
// visible.
std::unique_ptr<host::Entity> Disc(host::Point3d centre, host::Vector3d normal, double radius)
{
    return std::make_unique<host::Region>(*host::SolidRegion::FromCircle(centre, normal, radius));
}

// An initializer list cannot hand over unique_ptrs, since its elements can only be copied, so the
// list is filled by moves. A missing second entity is left out, not stored as null.
std::vector<std::unique_ptr<host::Entity>> Entities(std::unique_ptr<host::Entity> a,
                                                    std::unique_ptr<host::Entity> b = nullptr)
{
    std::vector<std::unique_ptr<host::Entity>> list;
    list.push_back(std::move(a));
    if (b)
        list.push_back(std::move(b));
    return list;
}

::testing::AssertionResult Points(const PointList& points, const PointList& expected)
{
    // The sizes are compared first, otherwise expected[i] could be read past its end in the loop
    // below.
    if (points.size() != expected.size())
        return ::testing::AssertionFailure() << points.size() << " points, not " << expected.size();
    // Points are compared place by place, so the right points in the wrong order fail. The tests
    // on reversed ports and on the order after snapping rely on this.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].DistanceTo(expected[i]) > 1e-6)
            return ::testing::AssertionFailure()
                   << "point " << i << " is (" << points[i].x << "," << points[i].y << ","
                   << points[i].z << "), not (" << expected[i].x << "," << expected[i].y << ","
                   << expected[i].z << ")";
    return ::testing::AssertionSuccess();
}

// Adds to the value fixture the module that plays the main plug-in, loaded anew for every test and
// kept by handle so that its exports can be looked up.
class IfcRoutePoints : public kxifc_test::ValueFixture {
protected:
    void SetUp() override
    {
        ValueFixture::SetUp();
        auto loaded = host::LoadModule(KX_IFC_MAIN_DOUBLE_PATH);
        ASSERT_TRUE(loaded);
        mainDouble = *loaded;
    }
    void TearDown() override
    {
        // The module goes last, so it is still loaded for anything the base reaches while it tears
        // down.
        ValueFixture::TearDown();
        (void)host::UnloadModule(mainDouble);
    }
    // The temporary block's id is dropped here; tests that care about it call MeasureRoutePoints
    // themselves. The result is checked with EXPECT because an ASSERT cannot be used in a function
    // that returns a value. For a piece that must be refused, pass -1.
    PointList Measure(host::ObjectId piece, int expectResult = 0)
    {
        PointList points;
        host::ObjectId temp;
        EXPECT_EQ(kxifc::MeasureRoutePoints(piece, points, temp), expectResult);
        return points;
    }
    host::ModuleHandle mainDouble{};
};

TEST_F(IfcRoutePoints, StraightAndVerticalPieces)
{
    // A flat rectangular duct: the middle of its height, not snapped (its model's disc is not
    // taken).
    const host::ObjectId flat =
        Piece(L"RT-001", 2, {{L"S016", L"KAKU"}, {L"S401", L"1000"}, {L"S122", L"400"}});
    // The disc lies at y 50. Had the duct been snapped, the 50 would show in the points.
    Model(flat, Entities(Disc({0, 50, 0}, {1, 0, 0}, 100)));
    // The middle of the height is the bottom plus half of S122: 1000 + 400 / 2 = 1200.
    EXPECT_TRUE(Points(Measure(flat), {{0, 0, 1200}, {1000, 0, 1200}}));

    // A round duct: snapped to its model's end-face centres.
    const host::ObjectId round = Piece(L"RT-001", 2, {{L"S016", L"MARU"}, {L"S401", L"1000"}});
    // The discs are handed over far end first, yet the points must come out start first: the order
    // follows the piece and not the model. The 3 in Y can only come from the discs.
    Model(round,
          Entities(Disc({1000, 3, 1100}, {1, 0, 0}, 100), Disc({0, 3, 1100}, {1, 0, 0}, 100)));
    EXPECT_TRUE(Points(Measure(round), {{0, 3, 1100}, {1000, 3, 1100}}));

    // A sloped piece, 2000 long, rising 0.01 from 1000 at its middle: no model, no snap.
    kxcomn_test::PartSpec sloped;
    sloped.name = L"RT-001";
    sloped.linkKind = 2;
    sloped.connectMarks = {{0, 0, 0}, {2000, 0, 0}};
    sloped.lengthMarks = {{0, 0, 0}, {2000, 0, 0}};
    sloped.attributes = {{L"S016", L"KAKU"}, {L"S401", L"1000"}, {L"S402", L"0.01"}};
    // Each end is 1000 from the middle, so the heights are 1000 - 0.01 * 1000 = 990 and 1000 +
    // 0.01 * 1000 = 1010.
    EXPECT_TRUE(Points(Measure(b.Place(sloped)), {{0, 0, 990}, {2000, 0, 1010}}));

    struct Case {
        const char* what;
        kxifc_test::Attributes attributes;
        // These are the first and the second point, not always the lower and the upper: in the
        // case down to the floor the first is 500 and the second -1200. The levels used are -1200
        // for the floor and 4000 for the ceiling.
        double bottom, top;
    };
    const Case cases[] = {
        {"up to the ceiling", {{L"S401", L"500"}, {L"S304", L"+"}}, 500, 4000},
        {"down to the floor", {{L"S401", L"500"}, {L"S304", L"-"}}, 500, -1200},
        {"any other text", {{L"S401", L"500"}, {L"S304", L"X"}}, -1200, 4000},
        {"a length", {{L"S401", L"500"}, {L"S304", L"300"}}, 500, 800},
        {"no height", {{L"S304", L"300"}}, -1200, 4000},
    };
    for (const Case& c : cases) {
        // The case is const, so its attributes are copied before the shape, the same for all the
        // cases, is added.
        kxifc_test::Attributes attributes = c.attributes;
        attributes.push_back({L"S016", L"KAKU"});
        // Seen in plan both ends of a vertical piece fall on one spot, hence the same mark twice.
        // The heights have to come from S401 and S304: 500 and "300" give 500 and 800.
        const host::ObjectId riser =
            Piece(L"RBS-01", 2, attributes, {}, {{10, 20, 0}, {10, 20, 0}});
        EXPECT_TRUE(Points(Measure(riser), {{10, 20, c.bottom}, {10, 20, c.top}})) << c.what;
    }

    // A round vertical pipe: its bottom and top snapped to its model cylinder's end faces.
    const host::ObjectId pipe =
        Piece(L"RBS-01", 1, {{L"S401", L"500"}, {L"S304", L"3000"}}, {}, {{0, 0, 0}, {0, 0, 0}});
    // The cylinder is centred on its own origin, so moving it up by 2000 makes it reach from 500
    // to 3500, the same heights as S401 500 plus S304 3000. Only the shift of 3 and 4 in plan
    // tells the snapped points from the unsnapped ones.
    auto cylinder = host::SolidModel::Frustum(3000, 25, 25)
                        ->Transformed(host::Matrix3d::Translation({3, 4, 2000}));
    Model(pipe, Entities(std::make_unique<host::Solid3d>(*cylinder)));
    EXPECT_TRUE(Points(Measure(pipe), {{3, 4, 500}, {3, 4, 3500}}));

    EXPECT_TRUE(Measure(Piece(L"KK-001", 0, {}), -1).empty()) << "equipment";
    // The last, empty list takes away the connection marks the piece would otherwise be given;
    // without a place in plan there is nothing to measure.
    EXPECT_TRUE(Measure(Piece(L"RBS-01", 2, {}, {}, {}), -1).empty()) << "a riser without ports";
}

TEST_F(IfcRoutePoints, RebuiltTransitionAndItsTemporaryBlock)
{
    const host::ObjectId transition =
        Piece(L"RBR-01", 2, {{L"S016", L"KAKU"}, {L"S401", L"1000"}},
              {L"複線PG:LJD111", L"VsNo:3", L"H1:400", L"L2:600", L"W1:500"},
              {{100, 200, 0}, {100, 800, 0}});
    // Counted before the first attempt. The last check of this test compares against it and so
    // shows that the refused attempt left no block behind, the model's block being the single one
    // added.
    const std::size_t blocks = BlockCount();
    PointList points;
    EXPECT_EQ(kxifc::CollectRoutePoints(transition, points), -1) << "no 3D model";
    EXPECT_TRUE(points.empty());

    // The same piece is measured again once it has a model, placed at height 700.
    Model(transition, Entities(Disc({0, 0, 0}, {0, 1, 0}, 50)), {0, 0, 700});
    const std::size_t withModel = BlockCount();
    EXPECT_EQ(kxifc::CollectRoutePoints(transition, points), 0);
    // The first height is the model's 700 plus half of H1, 700 + 400 / 2 = 900; the second lies
    // 600 higher, at 1500.
    EXPECT_TRUE(Points(points, {{100, 200, 900}, {100, 800, 1500}}));
    EXPECT_EQ(BlockCount(), withModel + 1) << "the rebuilt block lives until the piece ends";
    // CollectRoutePoints keeps the rebuilt block until this call, so every piece that is measured
    // has to be followed by it, or the block stays in the drawing.
    kxifc::ResetExportPieceState();
    EXPECT_EQ(BlockCount(), withModel) << "and is erased then";
    EXPECT_EQ(withModel, blocks + 1);
}

TEST_F(IfcRoutePoints, RectangularPortsFollowTheirParameters)
{
    // An elbow in view 1: the first port at half the first height, the others Z higher.
    const host::ObjectId elbow =
        Piece(L"RBL-01", 2, {{L"S016", L"KAKU"}, {L"S401", L"1000"}},
              {L"複線PG:LJD120", L"VsNo:1", L"H1:400", L"H2:300", L"Z2:150"},
              {{0, 0, 0}, {500, 500, 0}}, {0, 0, 0});
    Model(elbow, Entities(Disc({0, 0, 0}, {0, 1, 0}, 50)), {0, 0, 1000});
    // First port 1000 + 400 / 2 = 1200, second 1200 + 150 = 1350.
    EXPECT_TRUE(Points(Measure(elbow), {{0, 0, 1200}, {500, 500, 1350}}));

    // Measured again before the piece ends, the rebuild answers the block it made: a block of the
    // drawing now, which is not temporary and whose ports are not changed.
    PointList again;
    host::ObjectId temp;
    ASSERT_EQ(kxifc::MeasureRoutePoints(elbow, again, temp), 0);
    EXPECT_TRUE(Points(again, {{0, 0, 1200}, {500, 500, 1350}}));
    // A null id tells the caller that there is nothing to erase. Were the existing block reported
    // as temporary, it could be erased while still in use.
    EXPECT_TRUE(temp.IsNull());
    {
        auto table = host::OpenForRead<host::BlockTable>(b.Db().BlockTableId());
        // The rebuilt block is found by its name, REBUILT_ followed by the handle of the piece.
        // The braces close the table and the block again before the next piece is placed.
        auto rebuilt = host::OpenForRead<host::BlockRecord>(
            *table->GetId(L"REBUILT_" + elbow.GetHandle().ToText()));
        int ports = 0;
        for (const host::ObjectId& id : rebuilt->EntityIds())
            if (auto port = host::OpenForRead<host::PointEntity>(id)) {
                ++ports;
                // The heights of 1200 and 1350 belong to the returned points; the marks in the
                // block stay on the plane, so measuring again cannot add the heights a second
                // time.
                EXPECT_EQ(port->Position().z, 0) << "the block keeps its ports";
            }
        // Guards the loop above, which would pass without checking anything if the block held no
        // points.
        EXPECT_EQ(ports, 2);
    }

    // Reversed ports: the first point is port 2.
    const host::ObjectId reversed =
        Piece(L"RBL-01", 2, {{L"S016", L"KAKU"}, {L"S401", L"1000"}},
              {L"複線PG:LJD120", L"VsNo:1", L"REVE:1", L"H1:400", L"H2:300", L"Z1:70", L"Z2:150"},
              {{0, 0, 0}, {500, 500, 0}});
    Model(reversed, Entities(Disc({0, 0, 0}, {0, 1, 0}, 50)), {0, 0, 1000});
    // With the ports reversed the first point takes half of H2, 1000 + 300 / 2 = 1150, and the
    // second is raised by Z1 and not Z2: 1150 + 70 = 1220.
    EXPECT_TRUE(Points(Measure(reversed), {{0, 0, 1150}, {500, 500, 1220}}));
}

TEST_F(IfcRoutePoints, AMirroredElbowsSecondEndRisesByItsOffsetTurnedOver)
{
    // View 2 records the rise of its second end turned over: an elbow from 500 x 250 into
    // 400 x 300 on the same bottom has its Z2 at -25 and its second end 25 higher.
    const host::ObjectId elbow =
        Piece(L"RBL-01", 2, {{L"S016", L"KAKU"}, {L"S401", L"2700"}},
              {L"複線PG:LJD120", L"VsNo:2", L"H1:250", L"H2:300", L"Z2:-25"},
              {{0, 0, 0}, {500, -500, 0}}, {0, 0, 0});
    Model(elbow, Entities(Disc({0, 0, 0}, {0, 1, 0}, 50)), {0, 0, 2700});
    // First end 2700 + 250 / 2 = 2825. Z2 counts with its sign turned, so the second end is 2825 +
    // 25 = 2850, which is also 2700 + 300 / 2, the axis of a 300 high duct on the same bottom.
    EXPECT_TRUE(Points(Measure(elbow), {{0, 0, 2825}, {500, -500, 2850}}));
}

TEST_F(IfcRoutePoints, AnSOffsetWithoutItsOwnOffsetRisesAsTheRunsItJoins)
{
    // The palette's rise of a run set 500 higher mid-route: an S-offset whose record holds no
    // offset between a run at 2700 and one at 3200 (bottoms), each end on its run's axis.
    struct Case {
        const char* what;
        // The bottoms of the runs before and after the piece, and the offset in its own record,
        // where 0 stands for none. All heights are 300, so every axis lies 150 above its bottom:
        // 2700 gives 2850 and 3200 gives 3350. With a Z2 of 100 the neighbour's 3350 is
        // disregarded and the end is 2850 + 100 = 2950.
        double firstBottom, secondBottom, z2;
        double firstZ, secondZ;
    };
    const Case cases[] = {
        {"rising", 2700, 3200, 0, 2850, 3350},
        {"falling", 3200, 2700, 0, 3350, 2850},
        {"its own offset stands", 2700, 3200, 100, 2850, 2950},
    };
    // The cast drops decimals, so the values in the cases have to be whole numbers.
    const auto whole = [](double v) { return std::to_wstring(static_cast<int>(v)); };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own strip of the drawing, otherwise the runs of an earlier case would
        // lie at the same ends.
        y += 10000;
        // Places a straight duct whose end falls exactly on a port of the offset, at x 0 or 900.
        // Both runs must be in the drawing before the offset is measured, since its second height
        // is read from them.
        const auto run = [&](double from, double to, double bottom) {
            return Piece(L"RT-01", 2,
                         {{L"S016", L"KAKU"}, {L"S401", whole(bottom)}, {L"S122", L"300"}}, {},
                         {{from, y, 0}, {to, y, 0}});
        };
        (void)run(-2000, 0, c.firstBottom);
        (void)run(900, 3000, c.secondBottom);
        const host::ObjectId offset = Piece(
            L"RBHP-01", 2, {{L"S016", L"KAKU"}, {L"S401", whole(c.firstBottom)}, {L"S122", L"300"}},
            {L"複線PG:LJD11E", L"VsNo:1", L"H1:300", L"H2:300", L"Z2:" + whole(c.z2)},
            {{0, y, 0}, {900, y, 0}}, {450, y, 0});
        Model(offset, Entities(Disc({0, 0, 0}, {1, 0, 0}, 50)), {450, y, c.firstBottom + 150});
        EXPECT_TRUE(Points(Measure(offset), {{0, y, c.firstZ}, {900, y, c.secondZ}}));
    }
}

TEST_F(IfcRoutePoints, PipePartsSnapWhenReducingOrBesideASlope)
{
    // Puts a ready part block into the drawing. The names match what the pieces below carry: SDNM
    // "P/RED" with the slash turned into an underscore, followed by the sizes, as in P_RED50x40.
    // With the block present, nothing has to be built for the measuring.
    const auto partBlock = [&](const std::wstring& name) {
        auto table = host::OpenForWrite<host::BlockTable>(b.Db().BlockTableId());
        const host::ObjectId block = *table->Add(std::make_unique<host::BlockRecord>(name));
        // The table is open for writing and is closed before the new record is opened for writing
        // in its turn.
        table.Close();
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        for (const host::Point3d& p : {host::Point3d(-100, 0, 0), host::Point3d(100, 0, 0)}) {
            auto mark = std::make_unique<host::PointEntity>(p);
            // The layer makes the point a connection mark; the part drawing written in a later
            // test uses the same one.
            EXPECT_EQ(mark->SetLayer(L"_KX_CONNECT"), host::Status::Ok);
            (void)record->AppendEntity(std::move(mark));
        }
    };
    partBlock(L"P_RED50x40");
    partBlock(L"P_RED50x50");
    // The plan ports are 100 from the centre while the model's discs are 98 from it and shifted by
    // 1 and 2. The result therefore shows whether a point was snapped, x 98, or taken as rebuilt,
    // x 100.
    const auto part = [&](const wchar_t* sizes, double x) {
        const host::ObjectId id = Piece(
            L"RBE-01", 1, {{L"SSP1", sizes}, {L"SDNM", L"P/RED"}, {L"PROG", L"0"}, {L"S401", L"0"}},
            {}, {{x - 100, 0, 0}, {x + 100, 0, 0}}, {x, 0, 0});
        Model(id,
              Entities(Disc({x - 98, 1, 2}, {1, 0, 0}, 25), Disc({x + 98, 1, 2}, {1, 0, 0}, 20)));
        return id;
    };
    const host::ObjectId reducing = part(L"50x40", 0);
    const host::ObjectId equal = part(L"50x50", 5000);
    const host::ObjectId besideSlope = part(L"50x50", 10000);
    // This pipe begins exactly on the second port of besideSlope, at 10100, and carries a slope in
    // S402. The one after it begins on the port of the equal part at 5100 without a slope, so the
    // neighbour's slope is the one difference between the two cases.
    Piece(L"RT-001", 1, {{L"S401", L"0"}, {L"S402", L"0.01"}}, {}, {{10100, 0, 0}, {10900, 0, 0}});
    Piece(L"RT-001", 1, {{L"S401", L"0"}}, {}, {{5100, 0, 0}, {5900, 0, 0}});

    struct Case {
        const char* what;
        host::ObjectId piece;
        PointList points;
    };
    const Case cases[] = {
        {"reducing: snapped", reducing, {{-98, 1, 2}, {98, 1, 2}}},
        {"equal sizes beside a flat pipe: as rebuilt", equal, {{4900, 0, 0}, {5100, 0, 0}}},
        {"equal sizes beside a sloped pipe: snapped", besideSlope, {{9902, 1, 2}, {10098, 1, 2}}},
    };
    for (const Case& c : cases) {
        const std::size_t blocks = BlockCount();
        host::ObjectId temp;
        PointList points;
        EXPECT_EQ(kxifc::MeasureRoutePoints(c.piece, points, temp), 0) << c.what;
        EXPECT_TRUE(Points(points, c.points)) << c.what;
        // The block belongs to the drawing and other parts may use it, so it must not be handed
        // out as one to erase.
        EXPECT_TRUE(temp.IsNull()) << "the drawing's own part block is not temporary";
        EXPECT_EQ(BlockCount(), blocks) << c.what;
    }
}

TEST_F(IfcRoutePoints, APipeFittingNotRebuiltGivesItsPlanPointsAtItsHeight)
{
    // No 3D model, or a model but no part drawing (it lies in another folder of the parts): the
    // plan connection points at S401, the pipe's centre.
    struct Case {
        const char* what;
        const wchar_t* height;
        bool model;
        std::vector<host::Point3d> marks;
        // The expected return: 0 with points, or -1 with none.
        int result;
        PointList points;
    };
    const Case cases[] = {
        {"an elbow without a model", L"2500", false, {{-300, 0, 0}, {0, 300, 0}}, 0,
         {{-300, 0, 2500}, {0, 300, 2500}}},
        {"a tee with a model but no drawing", L"2500", true,
         {{-300, 0, 0}, {300, 0, 0}, {0, 300, 0}}, 0,
         {{-300, 0, 2500}, {300, 0, 2500}, {0, 300, 2500}}},
        {"no height: nothing", L"", false, {{-300, 0, 0}, {0, 300, 0}}, -1, {}},
    };
    for (const Case& c : cases) {
        // No drawing is provided under the name NONE/L, so the piece with a model cannot be
        // rebuilt either and has to fall back on its marks.
        const host::ObjectId fitting = Piece(
            L"RBE-01", 1, {{L"SSP1", L"50x50"}, {L"SDNM", L"NONE/L"}, {L"PROG", L"0"},
                           {L"S401", c.height}}, {}, c.marks);
        if (c.model)
            Model(fitting, Entities(Disc({0, 0, 0}, {1, 0, 0}, 25)));
        // S401 of a pipe is its centre, so 2500 is taken as it stands, without the half height
        // added for rectangular ducts. An empty S401 gives no height at all, and points at a
        // guessed one would be worse than the refusal.
        EXPECT_TRUE(Points(Measure(fitting, c.result), c.points)) << c.what;
    }
}

TEST_F(IfcRoutePoints, APipePartIsRebuiltFromItsDrawingAndItsProgramList)
{
    // The part drawing: two ports 100 apart.
    std::wstring dxf;
    // Group code 0 starts an entity, 8 names its layer and 10, 20 and 30 hold its coordinates. The
    // two points lie at x -50 and 50 on the layer of the connection marks.
    for (const wchar_t* x : {L"-50", L"50"})
        dxf += std::wstring(L"0\nPOINT\n8\n_KX_CONNECT\n10\n") + x + L"\n20\n0\n30\n0\n";
    WriteFile(root / "Parts" / "RED50x50-01.dxf",
              L"0\nSECTION\n2\nENTITIES\n" + dxf + L"0\nENDSEC\n0\nEOF\n");

    // Places a part with a program list on its block. The program argument goes to PROG: "0" for
    // an ordinary part, "1" for a program part.
    const auto place = [&](const wchar_t* program, double x) {
        const host::ObjectId id =
            Piece(L"RBE-01", 1, {{L"SSP1", L"50x50"}, {L"SDNM", L"RED"}, {L"PROG", program}}, {},
                  {{x, 0, 0}}, {x, 0, 0});
        host::ObjectId own;
        {
            // The list belongs to the block record and not to the reference, so the record's id is
            // fetched first; the inner braces close the reference before the record is written to.
            auto reference = host::OpenForRead<host::BlockReference>(id);
            own = reference->BlockRecordId();
        }
        EXPECT_EQ(
            hostutil::WriteXDataStrings(own, L"KX_PROG_PARTS", {L"D1:50", L"VsNo:3", L"VsNo:4"}),
            hostutil::XDataWrite::Written);
        // The model is turned by a quarter and raised to 300, while the piece itself is placed
        // flat. This makes the model's placing visible in the measured points.
        Model(id, Entities(Disc({0, 0, 0}, {1, 0, 0}, 25)), {0, 0, 300}, std::numbers::pi / 2);
        return id;
    };
    const host::ObjectId part = place(L"0", 1000);
    const auto calls =
        host::FindExportAs<int (*)() noexcept>(mainDouble, "MainDoubleProgramPartCalls");
    const auto items = host::FindExportAs<const host::StringList* (*)() noexcept>(
        mainDouble, "MainDoubleProgramPartItems");
    // Both exports are looked up by name; a null pointer has to stop the test before either is
    // called.
    ASSERT_TRUE(calls && items);
    // The count is compared as a difference, so calls made earlier in the module do not matter.
    const int callsBefore = calls();

    const std::size_t blocks = BlockCount();
    PointList points;
    ASSERT_EQ(kxifc::CollectRoutePoints(part, points), 0);
    // The port at (-50, 0) turned by a quarter becomes (0, -50) and, moved to the part, (1000,
    // -50, 300); the one at (50, 0) becomes (1000, 50, 300).
    EXPECT_TRUE(Points(points, {{1000, -50, 300}, {1000, 50, 300}}))
        << "the drawing's ports placed like the model: turned a quarter, at its height";
    EXPECT_EQ(calls(), callsBefore + 1);
    // Every view number is handed over as 1, here in place of 3 and 4, while the other items pass
    // unchanged and in their order.
    EXPECT_EQ(*items(), host::StringList({L"D1:50", L"VsNo:1", L"VsNo:1"}));
    EXPECT_EQ(BlockCount(), blocks + 1) << "the block made from the drawing";
    kxifc::ResetExportPieceState();
    EXPECT_EQ(BlockCount(), blocks) << "erased with the piece";

    const host::ObjectId programPart = place(L"1", 3000);
    // Cleared so that the two points of the first part cannot be mistaken for a result of the
    // second.
    points.clear();
    ASSERT_EQ(kxifc::CollectRoutePoints(programPart, points), 0);
    EXPECT_EQ(calls(), callsBefore + 1) << "a program part is not rebuilt from the list";
    kxifc::ResetExportPieceState();
}

TEST_F(IfcRoutePoints, EachCircleOfAModelRegionIsAPort)
{
    const host::ObjectId piece = Piece(L"RT-001", 1, {});
    // Filled beforehand so that a refused snap can be seen to leave the caller's points as they
    // were.
    PointList output{{7, 7, 7}};
    EXPECT_EQ(kxifc::SnapToModelPorts(piece, output, nullptr), -1) << "no model";
    EXPECT_TRUE(Points(output, {{7, 7, 7}})) << "untouched";

    // A plate with a round hole: one region with two circles, of radius 100 at the origin and
    // radius 10 at x 50. Each of them has to count as a port of its own.
    auto plate = host::SolidRegion::FromOutlines(
        {*host::SolidRegion::FromCircle({0, 0, 0}, {0, 0, 1}, 100),
         *host::SolidRegion::FromCircle({50, 0, 0}, {0, 0, 1}, 10)});
    ASSERT_TRUE(plate);
    // A region without circles gives its centre instead: between 300 and 340 and between 0 and 20
    // that is (320, 10).
    auto square =
        host::SolidRegion::FromClosedChain({{300, 0, 0}, {340, 0, 0}, {340, 20, 0}, {300, 20, 0}});
    ASSERT_TRUE(square);
    // The model is placed at x 1000, so the ports lie at 1000, 1050 and 1320.
    Model(piece,
          Entities(std::make_unique<host::Region>(*plate), std::make_unique<host::Region>(*square)),
          {1000, 0, 0});
    // A port is used once and the points are served in order. 1048 takes 1050 and 1001 takes 1000;
    // the third point lies exactly on 1000 but finds it taken and gets the remaining (1320, 10).
    // For the fourth no port is left. The result replaces what output held before.
    const PointList input{{1048, 1, 0}, {1001, 0, 0}, {1000, 0, 0}, {0, 0, 0}};
    ASSERT_EQ(kxifc::SnapToModelPorts(piece, output, &input), 0);
    EXPECT_TRUE(Points(output, {{1050, 0, 0}, {1000, 0, 0}, {1320, 10, 0}}))
        << "two ports of the plate, the square's centre, and the last point dropped";
}

}  // namespace
