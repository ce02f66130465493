// Route pieces as the checks see them: the record gathered through the main plug-in's queries
// (shape kinds, usage symbols, link heights, required attributes, missing exports), the floor
// query, the derived geometry, sleeve sizes and bottom levels, and the sleeve record of a piece.
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/records/route_geometry.h"
#include "AddIn/KXTA/records/route_piece.h"
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using host::ObjectId;
using host::Point3d;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class KxtaRoutePieceTest : public kxta_test::TaMainPlugInFixture {
protected:
    void SetUp() override
    {
        TaMainPlugInFixture::SetUp();
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(Doc().GetDatabase());
        const kxta_test::fs::path materials = SystemFolder() / host::ToPath(L"材質");
        kxta_test::fs::create_directories(materials);
        WriteCp932(materials / "SGP-RT.CSV", L"50|SGP|60.5|3.8|0|SGP50|b\r\n");
        WriteCp932(PartsFolder() / host::ToPath(L"属性IDパラメータ.csv"),
                   L"S467|グラスウール20|GW20\r\nS458|グラスウール25|GW25\r\n"
                   L"S020|亜鉛鉄板|ZN\r\n");
    }
    void TearDown() override
    {
        builder.reset();
        TaMainPlugInFixture::TearDown();
    }
    ObjectId Piece(int kind, Attributes attributes, Point3d from = {0, 0, 0},
                   Point3d to = {1000, 0, 0})
    {
        return builder->Piece(L"RT-" + std::to_wstring(++m_pieces), from, to, kind,
                              std::move(attributes));
    }
    kxta::RoutePieceInfo Gathered(ObjectId id, bool expected = true)
    {
        kxta::RoutePieceInfo piece;
        EXPECT_EQ(kxta::GatherRoutePiece(id, piece), expected);
        return piece;
    }
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
    int m_pieces = 0;
};

TEST_F(KxtaRoutePieceTest, ShapeKindsAndUsageSymbolsByRootKind)
{
    struct Case {
        const char* what;
        int kind;
        Attributes attributes;
        int shapeKind;
        const wchar_t* usage;
        double width, height;
    };
    const Case cases[] = {
        {"a duct without S016", 2, {{L"S121", L"400"}, {L"S122", L"200"}}, 2, L"M", 0, 0},
        {"a rectangular duct", 2, {{L"S016", L" KAKU "}, {L"S121", L"400"}, {L"S122", L"200"}},
         3, L"M", 400, 200},
        {"a round duct", 2, {{L"S016", L"MARU"}, {L"S120", L"250"}}, 2, L"M", 250, 250},
        {"a pipe with $P02 3", 1, {{L"S040", L"SGP"}, {L"S120", L"50"}, {L"$P02", L"3"}}, 5,
         L"E", 50, 50},
        {"a pipe for air", 1, {{L"S040", L"SGP"}, {L"S120", L"50"}, {L"S501", L"aIR"}}, 1, L"M",
         50, 50},
        {"a pipe for water", 1, {{L"S040", L"SGP"}, {L"S120", L"50"}, {L"S501", L"WATER"}}, 1,
         L"P", 50, 50},
        {"wiring in a conduit", 3, {{L"S002", L"E(22)"}}, 5, L"", 1, 1},
        {"wiring without one", 3, {{L"S002", L"E22"}}, 3, L"", 0, 0},
        {"a cable rack", 4, {{L"S121", L"300"}, {L"S122", L"100"}}, 4, L"E", 300, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kxta::RoutePieceInfo piece = Gathered(Piece(c.kind, c.attributes));
        EXPECT_EQ(piece.shapeKind, c.shapeKind);
        EXPECT_EQ(piece.usageSymbol, c.usage);
        EXPECT_DOUBLE_EQ(piece.width, c.width);
        EXPECT_DOUBLE_EQ(piece.height, c.height);
    }
}

TEST_F(KxtaRoutePieceTest, AttributesParametersAndTheOuterDiameter)
{
    const kxta::RoutePieceInfo pipe = Gathered(
        Piece(1, {{L"S040", L"SGP"}, {L"S120", L"50"}, {L"S467", L"グラスウール20"},
                  {L"S011", L"系統1"}, {L"S401", L"2800"}, {L"SBNM", L"SGP"}, {L"S004", L"-"}}));
    EXPECT_EQ(pipe.insulationSpec, L"GW20");
    EXPECT_DOUBLE_EQ(pipe.pipeOuterDiameter, 60.5);
    EXPECT_EQ(pipe.s011, L"系統1");
    EXPECT_EQ(pipe.sbnm, L"SGP");
    EXPECT_EQ(pipe.s004, L"-");
    EXPECT_DOUBLE_EQ(pipe.centreHeight, 2800);
    EXPECT_EQ(pipe.fullHeight, 1) << "S304 empty";
    const kxta::RoutePieceInfo duct = Gathered(Piece(
        2, {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S020", L"亜鉛鉄板"},
            {L"S458", L"グラスウール25"}, {L"S304", L"1500"}}));
    EXPECT_EQ(duct.s020, L"ZN");
    EXPECT_EQ(duct.insulationSpec, L"GW25");
    EXPECT_EQ(duct.fullHeight, 0);
}

TEST_F(KxtaRoutePieceTest, LinkHeightsOfOneNeighbour)
{
    const ObjectId piece = Piece(1, {{L"S040", L"SGP"}, {L"S401", L"3000"}, {L"S402", L"0"}});
    const ObjectId valve = builder->PartAt(L"RBV-01", {1000, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}},
                                           1, {{L"S401", L"3001"}});
    builder->Group(L"*", {piece, valve});
    const kxta::RoutePieceInfo gathered = Gathered(piece);
    EXPECT_EQ(gathered.linkedIds, host::ObjectIdList{valve});
    EXPECT_DOUBLE_EQ(gathered.firstLinkHeight, 3001);
    EXPECT_DOUBLE_EQ(gathered.secondLinkHeight, 0);
}

TEST_F(KxtaRoutePieceTest, AMemoAnswersAPieceAskedBeforeUntilItEnds)
{
    const ObjectId piece = Piece(1, {{L"S040", L"SGP"}, {L"S401", L"3000"}});
    const ObjectId valve = builder->PartAt(L"RBV-01", {1000, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}},
                                           1, {{L"S401", L"3001"}});
    builder->Group(L"*", {piece, valve});
    const host::ObjectIdList neighbours = kxta::GetLinkRoot(0, piece);
    ASSERT_EQ(neighbours, host::ObjectIdList{valve});
    {
        const kxta::LinkQueryMemo memo;
        EXPECT_EQ(kxta::GetLinkRoot(0, piece), neighbours);
        const host::ObjectIdList members = kxta::GetLinkRootEx(piece);
        // The memo answers from what it was told: the valve erased while it lives stays listed.
        ASSERT_EQ(host::OpenForWrite<host::Entity>(valve)->Erase(), host::Status::Ok);
        {
            const kxta::LinkQueryMemo inner;  // ends without dropping the outer memo's answers
        }
        EXPECT_EQ(kxta::GetLinkRoot(0, piece), neighbours);
        EXPECT_EQ(kxta::GetLinkRootEx(piece), members);
        // A piece not asked about before is asked.
        EXPECT_TRUE(kxta::GetLinkRoot(0, valve).empty());
    }
    EXPECT_TRUE(kxta::GetLinkRoot(0, piece).empty());
}

TEST_F(KxtaRoutePieceTest, AMissingRequiredAttributeFailsTheGathering)
{
    struct Case {
        const char* what;
        int kind;
        Attributes attributes;
    };
    const Case cases[] = {
        {"a pipe without S040", 1, {{L"S120", L"50"}}},
        {"a rectangular duct without S121", 2, {{L"S016", L"KAKU"}, {L"S122", L"200"}}},
        {"a round duct without S120", 2, {{L"S016", L"MARU"}}},
        {"a part without SSH0", 0, {{L"SSL0", L"100"}, {L"SSW0", L"100"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)Gathered(Piece(c.kind, c.attributes), false);
    }
    const kxta::RoutePieceInfo part = Gathered(
        Piece(0, {{L"SSL0", L"100"}, {L"SSW0", L"200"}, {L"SSH0", L"300"}, {L"SLEV", L"2"}}));
    EXPECT_EQ(part.shapeKind, 0);
    EXPECT_EQ(part.levelMode, 2);
    EXPECT_DOUBLE_EQ(part.verticalLength, 200);
}

TEST_F(KxtaRoutePieceTest, TheFloorOfAnEmptyLevelIs4000)
{
    const ObjectId frame = builder->PartAt(L"KX_WAKU", {0, 0, 0}, {}, std::nullopt);
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(frame);
        ASSERT_TRUE(reference);
        block = reference->BlockRecordId();
    }
    {
        // The frame is known by its block's name.
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->SetName(L"KX_WAKU"), host::Status::Ok);
    }
    ASSERT_EQ(hostutil::WriteXDataStrings(frame, L"KX_FLOOR", {L"2F", L""}),
              hostutil::XDataWrite::Written);
    kxta::FloorInfo floor;
    ASSERT_TRUE(kxta::GetFloorInfo(floor));
    EXPECT_EQ(floor.name, L"2F");
    EXPECT_DOUBLE_EQ(floor.height, 4000);
    ASSERT_EQ(hostutil::WriteXDataStrings(frame, L"KX_FLOOR", {L"3F", L"7500"}),
              hostutil::XDataWrite::Written);
    ASSERT_TRUE(kxta::GetFloorInfo(floor));
    EXPECT_DOUBLE_EQ(floor.height, 7500);
}

TEST(KxtaRoutePieceWithoutMainPlugIn, EveryQueryAnswersItsDefault)
{
    kxcomn_test::RouteDrawingBuilder builder;
    const ObjectId piece = builder.Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 1,
                                         {{L"S040", L"SGP"}});
    kxta::RoutePieceInfo gathered;
    EXPECT_FALSE(kxta::GatherRoutePiece(piece, gathered));
    EXPECT_EQ(gathered.id, piece);
    kxta::FloorInfo floor;
    EXPECT_FALSE(kxta::GetFloorInfo(floor));
    EXPECT_DOUBLE_EQ(kxta::GetScale(), 100);
    EXPECT_EQ(kxta::GetRootKind(piece), -1);
    std::wstring text = L"old";
    EXPECT_FALSE(kxta::GetAttData(piece, L"S040", text));
    EXPECT_EQ(text, L"");
}

// The geometry needs no main plug-in: the record's values are set as gathering would.
class KxtaRouteGeometryTest : public ::testing::Test {
protected:
    kxcomn_test::RouteDrawingBuilder builder;
};

TEST_F(KxtaRouteGeometryTest, SleevesOfARectangularDuctAndARack)
{
    kxta::RoutePieceInfo duct;
    duct.id = builder.Piece(L"RT-D", {0, 0, 0}, {2000, 0, 0}, 2);
    duct.shapeKind = kxta::shape::kRectDuct;
    duct.width = 400;
    duct.height = 200;
    duct.centreHeight = 1000;
    duct.insulationThickness = 25;
    duct.secondAllowance = 50;
    ASSERT_TRUE(kxta::DeriveRouteGeometry(duct));
    EXPECT_EQ(duct.levelMode, kxta::level::kHorizontal);
    EXPECT_DOUBLE_EQ(duct.centreHeight, 1100);
    EXPECT_DOUBLE_EQ(duct.sleeveSizeX, 475);
    EXPECT_DOUBLE_EQ(duct.sleeveSizeY, 275);
    EXPECT_DOUBLE_EQ(duct.start.z, 1100);
    EXPECT_DOUBLE_EQ(duct.end.z, 1100);
    EXPECT_DOUBLE_EQ(kxta::SleeveBottomLevel(duct.shapeKind, duct.levelMode, duct.centreHeight,
                                             duct.height, duct.sleeveSizeY),
                     962.5);
    kxta::RoutePieceInfo rack;
    rack.id = builder.Piece(L"RT-R", {0, 500, 0}, {2000, 500, 0}, 4);
    rack.shapeKind = kxta::shape::kRack;
    rack.width = 300;
    rack.height = 100;
    rack.centreHeight = 2500;
    ASSERT_TRUE(kxta::DeriveRouteGeometry(rack));
    EXPECT_DOUBLE_EQ(rack.sleeveSizeX, 350);
    EXPECT_DOUBLE_EQ(rack.sleeveSizeY, 150);
    EXPECT_DOUBLE_EQ(kxta::SleeveBottomLevel(rack.shapeKind, rack.levelMode, rack.centreHeight,
                                             rack.height, rack.sleeveSizeY),
                     2475);
}

TEST_F(KxtaRouteGeometryTest, VerticalTurnedAndSlopedPieces)
{
    // Two connection points at one plan position: vertical, both elevations the S401.
    kxta::RoutePieceInfo riser;
    riser.id = builder.PartAt(L"RT-V", {300, 300, 0}, {{300, 300, 0}, {300, 300, 2000}}, 1);
    riser.centreHeight = 1500;
    riser.firstLinkHeight = 100;
    ASSERT_TRUE(kxta::DeriveRouteGeometry(riser));
    EXPECT_EQ(riser.levelMode, kxta::level::kVertical);
    EXPECT_DOUBLE_EQ(riser.start.z, 1500);
    EXPECT_DOUBLE_EQ(riser.end.z, 1500);

    // One connection point: vertical with the link heights, and false.
    kxta::RoutePieceInfo stub;
    stub.id = builder.PartAt(L"RT-S", {50, 60, 0}, {{50, 60, 0}}, 1);
    stub.firstLinkHeight = 1200;
    stub.secondLinkHeight = 2400;
    EXPECT_FALSE(kxta::DeriveRouteGeometry(stub));
    EXPECT_EQ(stub.levelMode, kxta::level::kVertical);
    EXPECT_DOUBLE_EQ(stub.start.z, 1200);
    EXPECT_DOUBLE_EQ(stub.end.x, 50);
    EXPECT_DOUBLE_EQ(stub.end.y, 60);
    EXPECT_DOUBLE_EQ(stub.end.z, 2400);

    // Turned by 90 degrees: the end lies the greatest distance away, turned with the block.
    kxta::RoutePieceInfo turned;
    turned.id = builder.Piece(L"RT-T", {100, 100, 0}, {100, 1100, 0}, 1);
    ASSERT_TRUE(kxta::DeriveRouteGeometry(turned));
    EXPECT_NEAR(turned.end.x, 100, 1e-9);
    EXPECT_NEAR(turned.end.y, 1100, 1e-9);
    EXPECT_NEAR(turned.planAngle, 0, 1e-12) << "the angle of the block's own direction";

    // A slope over the vertical length: the elevations part by tan(s) x length / 2 each way.
    kxta::RoutePieceInfo sloped;
    sloped.id = builder.Piece(L"RT-P", {0, 0, 0}, {1000, 0, 0}, 1);
    sloped.centreHeight = 2000;
    sloped.slope = std::atan(0.01);
    sloped.verticalLength = 1000;
    ASSERT_TRUE(kxta::DeriveRouteGeometry(sloped));
    EXPECT_NEAR(sloped.start.z, 1995, 1e-9);
    EXPECT_NEAR(sloped.end.z, 2005, 1e-9);
}

TEST(KxtaSleeveRecord, TypesAnglesAndTexts)
{
    kxta::RoutePieceInfo piece;
    piece.shapeKind = kxta::shape::kPipe;
    piece.sleeveSizeX = piece.sleeveSizeY = 100;
    piece.centreHeight = 2600;
    piece.usageSymbol = L"P";
    piece.s011 = L"系統";
    kxta::BeamInfo beam;
    beam.width = 350;
    kxta::SleeveRecord sleeve;
    EXPECT_EQ(kxta::MakeSleeveRecord(1, piece, beam, 3.0, sleeve), 1);
    EXPECT_EQ(sleeve.sleeveType, 1);
    EXPECT_NEAR(sleeve.angle, 3.0 - 3.14159265358979, 1e-12);
    EXPECT_DOUBLE_EQ(sleeve.beamWidth, 350);
    EXPECT_DOUBLE_EQ(sleeve.bottomLevel, 2600);
    EXPECT_EQ(sleeve.usageSymbol, L"P");
    EXPECT_EQ(sleeve.s011, L"系統");
    (void)kxta::MakeSleeveRecord(2, piece, beam, 1.0, sleeve);
    EXPECT_EQ(sleeve.sleeveType, 3);
    EXPECT_DOUBLE_EQ(sleeve.angle, 1.0);
    piece.shapeKind = kxta::shape::kRack;
    (void)kxta::MakeSleeveRecord(1, piece, beam, 0, sleeve);
    EXPECT_EQ(sleeve.sleeveType, 2);
    (void)kxta::MakeSleeveRecord(0, piece, beam, 0, sleeve);
    EXPECT_EQ(sleeve.sleeveType, 4);
}

}  // namespace
