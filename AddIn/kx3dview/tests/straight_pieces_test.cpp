// Straight route pieces, risers and connection heights: a piece beside a transition goes to the
// duct route core, a level piece lets go of a neighbour far off in height, a pipe takes its
// outside diameter and insulation, a cable-rack riser's slope is written back, and a riser's
// two ends take their heights from its length and from the parts linked to it.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/connection_heights.h"
#include "AddIn/kx3dview/convert/conversion_state.h"

#include <cmath>
#include <numbers>
#include <filesystem>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;

class StraightPiecesTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        Env().matProp2ddir = host::PathToText(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "材質") + L"/";
    }
    static PartSpec RoundDuct()
    {
        PartSpec spec;
        spec.link = {L"2", L"a", L"1"};
        spec.attributes = {{L"SHAPE", L"MARU"}, {L"DKM", L"MARU"}, {L"S120", L"200"},
                           {L"S401", L"2500"}, {L"SANG", L"0"}};
        spec.connections = {{0, 0, 0}, {1000, 0, 0}};
        return spec;
    }
    static PartSpec Pipe(const wchar_t* size)
    {
        PartSpec spec;
        spec.link = {L"1", L"a", L"b", L"c", L"SGP"};
        spec.attributes = {{L"SHAPE", L"MARU"}, {L"S120", size}, {L"S401", L"2500"}};
        spec.connections = {{0, 0, 0}, {1000, 0, 0}};
        return spec;
    }
    std::wstring FittingAt(double z, host::StringList para = {})
    {
        PartSpec spec;
        spec.link = {L"2"};
        spec.attributes = {{L"SHAPE", L"ELB"}, {L"S401", std::to_wstring(z)}};
        spec.ductPara = std::move(para);
        spec.connections = {{0, 0, 0}, {0, 500, 0}};
        return AddPart(spec);
    }
};

TEST_F(StraightPiecesTest, ALevelPieceIsPlacedAlongItsPlanPoints)
{
    PartSpec spec = RoundDuct();
    spec.at = {100, 200, 0};
    Ckx2dparts part = Loaded(AddPart(spec));
    ASSERT_TRUE(part.convStraightPiece());
    EXPECT_EQ(part.shapeName, L"直管/pipe_01.kxx");
    EXPECT_EQ(part.shapeParameters[L"W1"], L"200");
    EXPECT_EQ(part.shapeParameters[L"L1"], L"1000.000000");
    EXPECT_DOUBLE_EQ(part.rotation, 0.0);
    EXPECT_DOUBLE_EQ(part.tilt, 0.0);
    EXPECT_DOUBLE_EQ(part.position.z, 2500.0);
    EXPECT_DOUBLE_EQ(part.connections[1].worldPoint.z, 2500.0);

    PartSpec rectangular = spec;
    rectangular.attributes[0].second = L"KAKU";
    EXPECT_FALSE(Loaded(AddPart(rectangular)).convStraightPiece());
    PartSpec sizeless = spec;
    sizeless.attributes[2].second = L"";
    EXPECT_FALSE(Loaded(AddPart(sizeless)).convStraightPiece());
}

// The body runs from the first end along the piece: a short fitting drawn about its middle, or a
// piece drawn from its far end, starts at its first end, not at its insertion point.
TEST_F(StraightPiecesTest, ALevelPieceStartsAtItsFirstEndWhereverItsInsertionPointLies)
{
    struct Case {
        const char* what;
        std::vector<host::Point3d> ends; // block coordinates, the insertion point at the origin
        double rotationDegrees;          // of the reference
        host::Point3d start;
        double direction;                // radians
    } const cases[] = {
        {"drawn about its middle", {{-150, 0, 0}, {150, 0, 0}}, 0, {850, 2000, 2500}, 0.0},
        {"drawn from its far end", {{300, 0, 0}, {0, 0, 0}}, 0, {1300, 2000, 2500}, std::numbers::pi},
        {"drawn about its middle, turned", {{-150, 0, 0}, {150, 0, 0}}, 90, {1000, 1850, 2500},
         std::numbers::pi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartSpec spec = Pipe(L"15");
        spec.at = {1000, 2000, 0};
        spec.rotation = c.rotationDegrees * std::numbers::pi / 180;
        spec.connections = c.ends;
        Ckx2dparts part = Loaded(AddPart(spec));
        ASSERT_TRUE(part.convStraightPiece());
        EXPECT_NEAR(part.position.x, c.start.x, 1e-9);
        EXPECT_NEAR(part.position.y, c.start.y, 1e-9);
        EXPECT_DOUBLE_EQ(part.position.z, c.start.z);
        EXPECT_NEAR(std::remainder(part.rotation - c.direction, 2 * std::numbers::pi), 0.0, 1e-9);
        EXPECT_EQ(part.shapeParameters[L"L1"], L"300.000000");
    }
}

TEST_F(StraightPiecesTest, APieceBesideATransitionGoesToTheDuctRouteCore)
{
    const std::wstring reducer = FittingAt(2500, {L"複線PG:LJD111", L"AS:15", L"H1:300",
                                                  L"D2:200", L"L2:300", L"Z2:0"});
    Ckx2dparts part = Loaded(AddPart(RoundDuct()));
    part.connections[0].connectedHandle = reducer;
    part.connections[0].connectedWorldPoint = {0, 0, 2500};
    ASSERT_TRUE(part.convStraightPiece());
    // The core places the piece from its worked-out end 0, which a sloped transition moves off
    // the plan point; the straight piece would have kept the insertion point.
    EXPECT_DOUBLE_EQ(part.position.x, part.connections[0].worldPoint.x);
    EXPECT_DOUBLE_EQ(part.position.z, part.connections[0].worldPoint.z);
    EXPECT_GT(std::abs(part.position.x) + std::abs(part.position.z - 2500), 1.0);
    EXPECT_NE(part.tilt, 0.0);
}

TEST_F(StraightPiecesTest, ALevelDuctLetsGoOfANeighbourMoreThanTwoOffInHeight)
{
    for (const double rise : {2.5, 1.5}) {
        SCOPED_TRACE(rise);
        const std::wstring neighbour = FittingAt(2500 + rise);
        Ckx2dparts part = Loaded(AddPart(RoundDuct()));
        part.connections[1].connectedHandle = neighbour;
        part.connections[1].worldPoint.z = 2500;
        ASSERT_TRUE(part.convStraightPiece());
        EXPECT_EQ(part.connections[1].connectedHandle, rise > 2 ? L"" : neighbour);
    }
}

TEST_F(StraightPiecesTest, AFreeEndOfASlopedPieceRisesByItsSlopeAndThePieceTilts)
{
    PartSpec spec = RoundDuct();
    spec.attributes.back().second = L"0.1";  // the slope: 100 over the 1000 of the piece
    const std::wstring below = FittingAt(2400);
    Ckx2dparts part = Loaded(AddPart(spec));
    part.connections[0].connectedHandle = below;
    part.connections[0].worldPoint.z = 2400;
    ASSERT_TRUE(part.convStraightPiece());
    EXPECT_DOUBLE_EQ(part.connections[1].worldPoint.z, 2500);
    EXPECT_DOUBLE_EQ(part.tilt, -std::atan2(100.0, 1000.0));
    EXPECT_DOUBLE_EQ(part.position.z, 2450);  // lowered by half the rise
    EXPECT_EQ(part.shapeParameters[L"L1"], L"1004.987562");

    // Connected at the piece's own height at both ends: level, whatever the slope says.
    Ckx2dparts level = Loaded(AddPart(spec));
    level.connections[0].connectedHandle = FittingAt(2500);
    level.connections[0].worldPoint.z = 2500;
    ASSERT_TRUE(level.convStraightPiece());
    EXPECT_DOUBLE_EQ(level.tilt, 0.0);
    EXPECT_DOUBLE_EQ(level.connections[1].worldPoint.z, 2500);
}

TEST_F(StraightPiecesTest, APipeTakesItsOutsideDiameterAndInsulation)
{
    EXPECT_FALSE(Loaded(AddPart(Pipe(L"51"))).convStraightPiece());

    PartSpec lagged = Pipe(L"50");
    lagged.attributes.push_back({L"S475", L"25"});
    Ckx2dparts plain = Loaded(AddPart(lagged));
    ASSERT_TRUE(plain.convStraightPiece());
    EXPECT_EQ(plain.shapeParameters[L"W1"], L"60.5");
    EXPECT_EQ(InsulationAllowance(), 0.0);

    ModeState().conversionMode = 1;
    ModeState().insulationPass = 1;
    Ckx2dparts part = Loaded(AddPart(lagged));
    ASSERT_TRUE(part.convStraightPiece());
    EXPECT_EQ(InsulationAllowance(), 50.0);
    EXPECT_EQ(part.shapeParameters[L"W1"], L"110.500000");
}

TEST_F(StraightPiecesTest, ACableRackRisersSlopeIsWrittenBackAsS402)
{
    for (const auto& [direction, expected] : {std::pair{L"1", L"-1"}, std::pair{L"2", L"1"}}) {
        SCOPED_TRACE(host::ToUtf8(direction));
        PartSpec spec;
        spec.link = {L"4", L"a", L"b", L"LRDF0", L"c", L"d", L"-45", direction};
        spec.attributes = {{L"S401", L"2500"}, {L"S402", L"0"}, {L"SBNM", L"R"}};
        spec.connections = {{0, 0, 0}, {1000, 0, 0}};
        const std::wstring handle = AddPart(spec);
        const Ckx2dparts part = Loaded(handle);
        EXPECT_EQ(part.attribute(L"S402"), expected);
        const auto written = hostutil::XDataStrings(IdOf(handle), L"KX_ATTR");
        ASSERT_TRUE(written);
        ASSERT_EQ(written->size(), 4u);
        EXPECT_EQ((*written)[2], L"S402|" + std::wstring(expected) + L"|6|1|99|1|");
        EXPECT_EQ((*written)[3], L"SBNM|R|0|1|1|1|");
    }
}

TEST_F(StraightPiecesTest, ARisersEndsComeFromItsLengthAndTheEquipmentItMeets)
{
    PartSpec riser = RoundDuct();
    riser.attributes = {{L"SHAPE", L"MARU"}, {L"S120", L"100"}, {L"S401", L"2000"},
                        {L"S304", L"-300"}};
    riser.connections = {{0, 0, 0}};
    PartSpec equipment;
    equipment.link = {L"0"};
    equipment.attributes = {{L"S401", L"1701"}};
    equipment.connections = {{500, 0, 0}};
    const std::wstring far = AddPart(equipment);
    Ckx2dparts part = Loaded(AddPart(riser));
    ASSERT_TRUE(part.isVertical());
    ASSERT_TRUE(ConnectRiser(part, {IdOf(far)}));
    ASSERT_EQ(part.connections.size(), 2u);
    EXPECT_DOUBLE_EQ(part.connections[0].worldPoint.z, 2000);
    // The equipment meets the riser nowhere in plan: its own height, within 2 of end 1.
    EXPECT_DOUBLE_EQ(part.connections[1].worldPoint.z, 1701);
    EXPECT_EQ(part.connections[1].connectedHandle, far);

    // At the riser's plan point the equipment's connection height counts.
    equipment.attributes = {{L"S401", L"0"}};
    equipment.connections = {{0, 0, 0}};
    equipment.at = {0, 0, 2001};
    const std::wstring near = AddPart(equipment);
    Ckx2dparts second = Loaded(AddPart(riser));
    ASSERT_TRUE(ConnectRiser(second, {IdOf(near)}));
    EXPECT_DOUBLE_EQ(second.connections[0].worldPoint.z, 2001);
    EXPECT_EQ(second.connections[0].connectedHandle, near);
    EXPECT_DOUBLE_EQ(second.connections[1].worldPoint.z, 1700);

    // Without linked parts nothing but the doubled point changes; an empty length is refused.
    Ckx2dparts alone = Loaded(AddPart(riser));
    ASSERT_TRUE(ConnectRiser(alone, {}));
    EXPECT_EQ(alone.connections.size(), 2u);
    riser.attributes.back().second = L"";
    Ckx2dparts lengthless = Loaded(AddPart(riser));
    EXPECT_FALSE(ConnectRiser(lengthless, {IdOf(near)}));
}

TEST_F(StraightPiecesTest, AVerticalPieceTakesItsLengthFromItsEndsOrTheFloor)
{
    PartSpec riser = RoundDuct();
    riser.attributes = {{L"SHAPE", L"MARU"}, {L"S120", L"100"}, {L"S401", L"2000"}};
    riser.connections = {{0, 0, 0}, {0, 0, 0}};
    Ckx2dparts part = Loaded(AddPart(riser));
    ASSERT_TRUE(part.convStraightPiece());
    EXPECT_DOUBLE_EQ(part.tilt, -1.5707963267948966);
    EXPECT_DOUBLE_EQ(part.position.z, 100);  // the bottom height setting
    EXPECT_EQ(part.shapeParameters[L"L1"], L"2900.000000");  // the floor default 3000 - 100
    EXPECT_EQ(part.version, 1);
}

TEST_F(StraightPiecesTest, ALinkedNeighbourGivesTheConnectionItsHeightAndHandle)
{
    UseMainPlugIn();
    PartSpec spec = RoundDuct();
    const std::wstring piece = AddPart(spec);
    const std::wstring elbow = FittingAt(2600);
    PartSpec far = spec;
    far.at = {5000, 0, 0};
    const std::wstring elsewhere = AddPart(far);
    Link(piece, {elsewhere, elbow});
    // The elbow's first point lies at the piece's second.
    {
        auto reference = host::OpenForWrite<host::BlockReference>(IdOf(elbow));
        ASSERT_EQ(reference->SetPosition({1000, 0, 0}), host::Status::Ok);
    }
    const Ckx2dparts part = Loaded(piece);
    EXPECT_TRUE(part.connections[0].connectedHandle.empty());
    EXPECT_EQ(part.connections[1].connectedHandle, elbow);
    EXPECT_DOUBLE_EQ(part.connections[1].worldPoint.z, 2600);
    EXPECT_DOUBLE_EQ(part.connections[1].connectedWorldPoint.x, 1000);
}

}  // namespace
}  // namespace kx3d
