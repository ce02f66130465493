// The record of a plan part: what it keeps of the link, attribute and fitting-parameter records,
// the version it takes, where the fitting corrections move its position and where they do not,
// its vertical test, its pipe table, its refusals and its command-line listing.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "AddIn/kx3dview/app/mode_state.h"

#include "host/db/entities/line.h"
#include "host/ui/transcript.h"

#include <numbers>

namespace kx3d {
namespace {

using testing_parts::PartFixture;
using testing_parts::PartSpec;

class PartRecordTest : public PartFixture {};

// An empty value counts as absent and not as an empty text, and a name given twice keeps its
// second value. The text 0 is a value, so S122 stays stored.
TEST_F(PartRecordTest, EmptyValuesAreNotStoredAndTheLaterElementWins)
{
    PartSpec spec;
    spec.link = {L"2", L"x", L"1"};
    spec.attributes = {{L"S121", L""}, {L"SBNM", L"SA"}, {L"SBNM", L"RA"}, {L"S122", L"0"}};
    // One entry of each form: W1 is plain, H1 has no value and is dropped, the third has no name
    // and is dropped, and L1 shows that blanks around the colon are cut from both name and value.
    spec.ductPara = {L"W1:300", L"H1:", L":200", L"L1 : 1000"};
    const Ckx2dparts part = Loaded(AddPart(spec));
    EXPECT_EQ(part.attributes.count(L"S121"), 0u);
    EXPECT_EQ(part.attribute(L"S121"), L"");
    EXPECT_EQ(part.attributeNumber(L"S121"), 0.0);
    EXPECT_EQ(part.attribute(L"SBNM"), L"RA");
    EXPECT_EQ(part.attribute(L"S122"), L"0");
    EXPECT_EQ(part.parameters, (ParameterMap{{L"W1", L"300"}, {L"L1", L"1000"}}));
}

// The two records are not merged. Once the part has parameters of its own, the definition's W1:999
// loses and its PRG entry is left out too, which the comparison of the whole map shows.
TEST_F(PartRecordTest, DuctParametersWinOverTheDefinitionsProgramPartRecord)
{
    PartSpec spec;
    spec.link = {L"2"};
    spec.ductPara = {L"W1:300"};
    spec.progParts = {L"W1:999", L"PRG:1"};
    EXPECT_EQ(Loaded(AddPart(spec)).parameters, (ParameterMap{{L"W1", L"300"}}));
    spec.ductPara.clear();
    EXPECT_EQ(Loaded(AddPart(spec)).parameters,
              (ParameterMap{{L"W1", L"999"}, {L"PRG", L"1"}}));
}

// For link kind 2 the version is the third link field, taken when it is from 1 to 24. A field that
// fails the test gives version 1 and not a refusal, so 7 stays 7 while 25, 0 and -3 become 1.
TEST_F(PartRecordTest, TheVersionComesFromTheLinkFieldTheTableNamesWhenInRange)
{
    struct Case {
        host::StringList link;
        int version;
    } const cases[] = {
        {{L"2", L"a", L"7"}, 7},
        {{L"2", L"a", L"24"}, 24},   // the last of 25 versions
        {{L"2", L"a", L"25"}, 1},    // beyond the table
        {{L"2", L"a", L"0"}, 1},
        {{L"2", L"a", L"-3"}, 1},
        {{L"32", L"a", L"7"}, 1},    // no such link kind
        {{L"3", L"a", L"7"}, 1},     // a kind without a version field
        {{L"2", L"a"}, 1},           // the field is missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(host::Join(c.link, L"|")));
        PartSpec spec;
        spec.link = c.link;
        EXPECT_EQ(Loaded(AddPart(spec)).version, c.version);
    }
}

// Each row starts from (1000, 2000, 2500) and states where the named program's correction takes
// it. LJD110 and LJD111 shift by half of H1: 200 gives 100 upwards, or 100 back in x for VsNo 3,
// and 300 gives 150 in both y and z for VsNo 4. LJD411 rises by half of Z2, 40 giving 20. LJD410
// adds the midpoint of its two points, (200, 100).
TEST_F(PartRecordTest, FittingCorrectionsMoveTheInsertionPointOnlyWhereTheyApply)
{
    struct Case {
        const char* what;
        host::StringList para;
        std::vector<host::Point3d> points;
        bool rotate3d;
        host::Point3d expected;
    } const cases[] = {
        {"LJD110 AS 0 Z2 0: up by H1/2", {L"複線PG:LJD110", L"AS:0", L"Z2:0", L"H1:200"}, {},
         false, {1000, 2000, 2600}},
        {"LJD110 VsNo 3 moves x back", {L"複線PG:ljd110", L"H1:200", L"VsNo:3"}, {}, false,
         {900, 2000, 2500}},
        {"LJD110 with AS", {L"複線PG:LJD110", L"AS:15", L"H1:200"}, {}, false,
         {1000, 2000, 2500}},
        {"LJD110 with KX_ROTATE3D", {L"複線PG:LJD110", L"H1:200"}, {}, true, {1000, 2000, 2500}},
        {"LJD111 Z2 0 VsNo 4", {L"複線PG:LJD111", L"H1:300", L"VsNo:4"}, {}, false,
         {1000, 2150, 2650}},
        {"LJD111 with KX_ROTATE3D", {L"複線PG:LJD111", L"H1:300"}, {}, true, {1000, 2000, 2500}},
        {"LJD411 Z2 40", {L"複線PG:LJD411", L"Z2:40"}, {}, false, {1000, 2000, 2520}},
        {"LJD411 with KX_ROTATE3D", {L"複線PG:LJD411", L"Z2:40"}, {}, true, {1000, 2000, 2500}},
        {"LJD410 with two points: their midpoint", {L"複線PG:LJD410"}, {{0, 0, 0}, {400, 200, 0}},
         false, {1200, 2100, 2500}},
        {"LJD410 with one point", {L"複線PG:LJD410"}, {{400, 200, 0}}, false, {1000, 2000, 2500}},
        {"LJD410 with three points", {L"複線PG:LJD410"}, {{0, 0, 0}, {400, 0, 0}, {0, 400, 0}},
         false, {1000, 2000, 2500}},
        {"LJD410 with KX_ROTATE3D", {L"複線PG:LJD410"}, {{0, 0, 0}, {400, 200, 0}}, true,
         {1000, 2000, 2500}},
        {"another code", {L"複線PG:LJD120", L"H1:200"}, {}, false, {1000, 2000, 2500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartSpec spec;
        spec.link = {L"2"};
        spec.at = {1000, 2000, 0};
        spec.attributes = {{L"S401", L"2500"}};
        spec.ductPara = c.para;
        // The first text is the record's name and the rest are its fields. In each row that has
        // this record the position stays at the uncorrected (1000, 2000, 2500).
        if (c.rotate3d)
            spec.extraRecords = {{L"KX_ROTATE3D", L"0.5", L"0", L"0", L"1", L"0", L"0", L"0"}};
        // LJD410's midpoint takes the common library's connection layer.
        spec.connections = c.points;
        spec.pointLayer = L"_KX_CONNECT";
        const std::wstring handle = AddPart(spec);
        const Ckx2dparts part = Loaded(handle);
        EXPECT_NEAR(part.position.x, c.expected.x, 1e-9);
        EXPECT_NEAR(part.position.y, c.expected.y, 1e-9);
        EXPECT_NEAR(part.position.z, c.expected.z, 1e-9);
    }
}

// The quarter turn sends the block's (1000, 0) to (0, 1000), and the insertion at (100, 200) makes
// it (100, 1200). Moving before turning would give (-200, 1100) instead.
TEST_F(PartRecordTest, ConnectionsAndCentreLinesAreInWorldCoordinatesInTheBlocksOrder)
{
    PartSpec spec;
    spec.link = {L"1"};
    spec.at = {100, 200, 0};
    spec.rotation = std::numbers::pi / 2;
    spec.connections = {{0, 0, 0}, {1000, 0, 0}};
    spec.centreLines = {{{0, 0, 0}, {1000, 0, 0}}};
    const Ckx2dparts part = Loaded(AddPart(spec));
    ASSERT_EQ(part.connections.size(), 2u);
    EXPECT_NEAR(part.connections[1].worldPoint.x, 100, 1e-9);
    EXPECT_NEAR(part.connections[1].worldPoint.y, 1200, 1e-9);
    EXPECT_EQ(part.connections[1].blockPoint.x, 1000.0);
    EXPECT_TRUE(part.connections[1].connectedHandle.empty());
    ASSERT_EQ(part.centrePoints.size(), 2u);
    EXPECT_NEAR(part.centrePoints[1].y, 1200, 1e-9);
    EXPECT_DOUBLE_EQ(part.rotation, std::numbers::pi / 2);
}

// The shape comes from the SHAPE attribute and the ends from the connection points. MARU with
// fewer than two points is taken as vertical; with two, 500 apart in z passes and 500 apart in x
// does not. OTHER shows that missing points alone are not enough.
TEST_F(PartRecordTest, RoundPartsStandVerticalWithoutPointsOrWithEndsThatDifferOnlyInHeight)
{
    struct Case {
        const char* what;
        const wchar_t* shape;
        std::vector<host::Point3d> points;
        bool vertical;
    } const cases[] = {
        {"round, no points", L"MARU", {}, true},
        {"round, one point", L"MARU", {{0, 0, 0}}, true},
        {"round, ends apart only in z", L"MARU", {{0, 0, 0}, {0, 0, 500}}, true},
        {"round, ends apart in plan", L"MARU", {{0, 0, 0}, {500, 0, 0}}, false},
        {"rectangular, ends apart only in z", L"KAKU", {{0, 0, 0}, {0, 0, 500}}, true},
        {"neither rule, no points", L"OTHER", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartSpec spec;
        spec.link = {L"1"};
        spec.attributes = {{L"SHAPE", c.shape}};
        spec.connections = c.points;
        Ckx2dparts part(&Db(), AddPart(spec));
        auto reference = part.openReference();
        ASSERT_TRUE(reference);
        ASSERT_TRUE(part.read(*reference));
        ASSERT_TRUE(part.readConnections(*reference));
        EXPECT_EQ(part.isVertical(), c.vertical);
    }
    // A cable-rack riser qualifies by its link kind.
    PartSpec riser;
    riser.link = {L"4"};
    riser.connections = {{0, 0, 0}, {0, 0, 800}};
    Ckx2dparts part(&Db(), AddPart(riser));
    ASSERT_TRUE(part.load());
    EXPECT_TRUE(part.isVertical());
}

// The table name is normally SZA1 with a trailing hyphen cut off. The third link field chooses
// which name is tested for a leading P, SZA2 for 0 and SZA1 for 1; when the tested name has it,
// SPRM names the table instead.
TEST_F(PartRecordTest, ThePipeTableIsTheNamedFileInThePipeFolder)
{
    PartSpec spec;
    spec.link = {L"1", L"a", L"1"};
    spec.attributes = {{L"SZA1", L"SGP-"}};
    EXPECT_EQ(Loaded(AddPart(spec)).pipeTableFile(), L"PIPES/SGP.csv");
    spec.attributes = {{L"SZA1", L"SGP"}, {L"SZA2", L"VU"}, {L"SPRM", L"VP"}};
    spec.link = {L"1", L"a", L"0"};  // single line: the single name decides, and it is not "P..."
    EXPECT_EQ(Loaded(AddPart(spec)).pipeTableFile(), L"PIPES/SGP.csv");
    spec.attributes = {{L"SZA1", L"SGP"}, {L"SZA2", L"PVC"}, {L"SPRM", L"VP-"}};
    EXPECT_EQ(Loaded(AddPart(spec)).pipeTableFile(), L"PIPES/VP.csv");
    spec.link = {L"1", L"a", L"1"};  // double line: the double name decides
    spec.attributes = {{L"SZA1", L"PS"}, {L"SZA2", L"VU"}, {L"SPRM", L"XX"}};
    EXPECT_EQ(Loaded(AddPart(spec)).pipeTableFile(), L"PIPES/XX.csv");
    // The names are unchanged, so the W1 parameter alone turns the answer into an empty text.
    spec.ductPara = {L"W1:20"};
    EXPECT_EQ(Loaded(AddPart(spec)).pipeTableFile(), L"");
    spec.ductPara.clear();
    spec.attributes.clear();
    EXPECT_EQ(Loaded(AddPart(spec)).pipeTableFile(), L"");
}

TEST_F(PartRecordTest, NonBlocksAndPartsWithoutALinkAreRefused)
{
    PartSpec noLink;
    noLink.attributes = {{L"SBNM", L"SA"}};
    // load() fails on the missing link, but the object keeps what was read up to that point, so a
    // false result does not mean an empty record.
    Ckx2dparts withoutLink(&Db(), AddPart(noLink));
    EXPECT_FALSE(withoutLink.load());
    EXPECT_EQ(withoutLink.attribute(L"SBNM"), L"SA");  // the records before stay readable

    PartSpec emptyFirst;
    emptyFirst.link = {L"", L"2"};
    EXPECT_FALSE(Ckx2dparts(&Db(), AddPart(emptyFirst)).load());

    host::ObjectId line;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                                  host::Point3d(1, 0, 0)));
    }
    // The line gets a filled link record, which leaves its being no block reference as the reason
    // for the refusal.
    Write(line, L"KX_LINK", {L"2|a|1"});
    Ckx2dparts notABlock(&Db(), HandleTextOf(line));
    EXPECT_FALSE(notABlock.openReference());
    EXPECT_FALSE(notABlock.load());
    EXPECT_FALSE(Ckx2dparts(&Db(), L"FFFFF").load());
    EXPECT_FALSE(Ckx2dparts(&Db(), L"not hex").load());
    EXPECT_FALSE(Ckx2dparts().load());
}

TEST_F(PartRecordTest, TheConnectedPartsParameterIsLookedUpByItsHandle)
{
    PartSpec neighbour;
    neighbour.link = {L"2"};
    neighbour.ductPara = {L"H1:250"};
    const std::wstring other = AddPart(neighbour);
    PartSpec spec;
    spec.link = {L"2"};
    spec.connections = {{0, 0, 0}, {100, 0, 0}};
    Ckx2dparts part = Loaded(AddPart(spec));
    part.connections[1].connectedHandle = other;
    std::wstring value = L"kept";
    // Connection 0 has no handle, index 2 is past the two connections, and the neighbour lacks W1.
    // Each failure returns false and leaves the caller's value as it was, so a default can be set
    // before the call.
    EXPECT_FALSE(part.connectedParameter(0, L"H1", value));
    EXPECT_FALSE(part.connectedParameter(2, L"H1", value));
    EXPECT_FALSE(part.connectedParameter(1, L"W1", value));
    EXPECT_EQ(value, L"kept");
    EXPECT_TRUE(part.connectedParameter(1, L"H1", value));
    EXPECT_EQ(value, L"250");
}

// The same const part is asked throughout while the drawing changes around it: floorHeight() looks
// the frame up at the call, not at load time.
TEST_F(PartRecordTest, TheFloorHeightComesFromTheFramesFloorRecord)
{
    PartSpec spec;
    spec.link = {L"1"};
    const Ckx2dparts part = Loaded(AddPart(spec));
    EXPECT_EQ(part.floorHeight(), 3000);  // no frame: the top-height setting
    host::ObjectId frame;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        frame = *table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
    }
    EXPECT_EQ(part.floorHeight(), 3000);  // a frame block without a reference
    host::ObjectId reference;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        reference = *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(), frame));
    }
    EXPECT_EQ(part.floorHeight(), 3000);  // no floor record
    // The second field is the height, and its fraction is cut, not rounded: 3850.7 gives 3850
    // where rounding would give 3851.
    Write(reference, L"KX_FLOOR", {L"1F", L"3850.7"});
    EXPECT_EQ(part.floorHeight(), 3850);
}

TEST_F(PartRecordTest, TheInsulationThicknessOfARectangularDuct)
{
    PartSpec spec;
    spec.link = {L"2"};
    spec.attributes = {{L"SHAPE", L"KAKU"}, {L"S121", L"400"}, {L"S475", L"25"}};
    spec.connections = {{0, 0, 0}, {500, 0, 0}};
    const Ckx2dparts duct = Loaded(AddPart(spec));
    double thickness = -1;
    EXPECT_TRUE(duct.insulationThickness(thickness));
    EXPECT_EQ(thickness, 0.0);  // mode 0
    // The mode is global state read at the time of the call, so the duct loaded under mode 0 now
    // answers 25 without being loaded again. It stays at 1 for the checks that follow.
    ModeState().conversionMode = 1;
    EXPECT_TRUE(duct.insulationThickness(thickness));
    EXPECT_EQ(thickness, 25.0);
    spec.attributes[2].second = L"\u2015";
    EXPECT_TRUE(Loaded(AddPart(spec)).insulationThickness(thickness));
    EXPECT_EQ(thickness, 0.0);

    PartSpec widthless = spec;
    // Index 1 is S121. The rest of the spec just gave a true result, so the missing width is what
    // refuses the part.
    widthless.attributes[1].second = L"";
    EXPECT_FALSE(Loaded(AddPart(widthless)).insulationThickness(thickness));
    PartSpec round = spec;
    round.attributes[0].second = L"MARU";
    EXPECT_FALSE(Loaded(AddPart(round)).insulationThickness(thickness));
}

// The shift is a length along the part's own y axis, so it has to be turned by the rotation before
// it is added to the position.
TEST_F(PartRecordTest, TheShiftParameterMovesThePartAlongItsTurnedSide)
{
    Ckx2dparts part;
    part.position = {100, 100, 0};
    part.rotation = std::numbers::pi / 2;
    part.parameters = {{L"移動距離", L"50"}};
    part.applyShiftParameter();
    EXPECT_NEAR(part.position.x, 50, 1e-9);  // (0, 50) turned a quarter: (-50, 0)
    EXPECT_NEAR(part.position.y, 100, 1e-9);
    part.parameters = {{L"移動距離", L"0"}};
    part.applyShiftParameter();
    EXPECT_NEAR(part.position.x, 50, 1e-9);
}

// S401's height goes into the printed insertion point, z 3, but the connection point keeps the
// block's height and prints z 0. Numbers have six decimals, and each link field is followed by a
// comma and a blank, the last one too.
TEST_F(PartRecordTest, PrintWritesTheRecordInItsListingFormat)
{
    PartSpec spec;
    spec.link = {L"2", L"a"};
    spec.at = {1, 2, 0};
    spec.attributes = {{L"S401", L"3"}, {L"SBNM", L"SA"}};
    spec.ductPara = {L"W1:300"};
    spec.connections = {{0, 0, 0}};
    const std::wstring handle = AddPart(spec);
    const Ckx2dparts part = Loaded(handle);
    // The transcript is shared, so it is emptied right before print() and its whole text can be
    // compared with one listing.
    host::Transcript::Get().Clear();
    part.print();
    EXPECT_EQ(host::Transcript::Get().Text(),
              L"ハンドル:" + handle +
                  L"\n挿入点: 1.000000, 2.000000, 3.000000\n回転角度: 0.000000\n"
                  L"拡大率:1.000000, 1.000000, 1.000000\nKX_LINK: 2, a, \nKX_ATTR: \n"
                  L"S401 -> 3\nSBNM -> SA\nKX_DUCTPARA: \nW1 -> 300\n接続点:\n"
                  L"1.000000, 2.000000, 0.000000\n");
}

}  // namespace
}  // namespace kx3d
