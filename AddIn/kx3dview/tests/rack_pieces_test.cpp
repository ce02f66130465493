// Cable-rack risers and sloped racks: a riser between two partners, the bend radius setting,
// refused spans and versions, level and sloped pieces by their angle field, the sloped piece
// with one end connected (end 0 or end 1), the size from SSP1 and the definition subfolder.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "host/base/numbers.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;

// Checks the geometry, size and definition look-up of cable-rack pieces by filling Ckx2dparts
// objects by hand and comparing the fields they hold afterwards. The fixture writes a small tree
// of CSV tables and part files and points the environment at it; Partner adds real drawing parts,
// while Riser and Sloped build the piece under test. Geometry goes through
// rackGeometryFromConnections, which rewrites position, rotation, tilt, connections and shape
// parameters in place, so a piece used twice needs its inputs set again. Points are compared to
// 1e-3 because the expected values are written with three decimals.
void ExpectNear(const host::Point3d& got, const host::Point3d& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.z, want.z, 1e-3);
}

class RackPiecesTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "rack-pieces" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        // Two subfolders hold a table of the same name, RK.csv, with different entries, so the
        // definition found tells which subfolder was searched.
        fs::create_directories(m_folder / "rack" / "親桁");
        fs::create_directories(m_folder / "rack" / "子桁");
        fs::create_directories(m_folder / "parts" / "rack");
        // The closing slash matters: names are appended to these folders as plain text.
        Env().cablerackdir = host::PathToText(m_folder / "rack") + L"/";
        Env().parts3ddir = host::PathToText(m_folder / "parts") + L"/";
        // Names the attribute that carries the 2D name, which is why the tests put that name under
        // S2DN.
        Env().parts2d = L"S2DN";
        // An empty line and a # line stand before the entry, so finding oya.kxx also shows that
        // both are passed over.
        std::ofstream(m_folder / "rack" / "親桁" / "RK.csv") << "\n# parent\nrack/oya.kxx\n";
        std::ofstream(m_folder / "rack" / "子桁" / "RK.csv") << "rack/ko.kxx\n";
        // This table exists, but the part file it names is not created below; it serves the case
        // of a definition that must be refused.
        std::ofstream(m_folder / "rack" / "子桁" / "GONE.csv") << "rack/none.kxx\n";
        for (const char* file : {"oya.kxx", "ko.kxx"})
            std::ofstream(m_folder / "parts" / "rack" / file) << "<part/>\n";
    }
    // A rack partner in model space at the height.
    std::wstring Partner(double z, double rotation = 0.0)
    {
        // Adds the partner to the drawing and returns its handle, which a riser stores in a
        // connection. S121 and S122 are the width and height, 200 by 100, the same as the riser's
        // own.
        PartSpec spec;
        spec.link = {L"4", L"0", L"1"};
        spec.attributes = {{L"S121", L"200"}, {L"S122", L"100"}};
        spec.at = {0, 0, z};
        spec.rotation = rotation;
        return AddPart(spec);
    }
    Ckx2dparts Riser(const std::wstring& below, const std::wstring& above)
    {
        Ckx2dparts part;
        // The riser knows its partners only by handle, so it needs the drawing they live in.
        // Connection 0 is the lower partner and connection 1 the upper; an empty handle means that
        // end has none.
        part.database = &Db();
        part.linkFields = {L"4", L"0", L"1"};
        part.attributes = {{L"S121", L"200"}, {L"S122", L"100"}, {L"S2DN", L"RK"}};
        part.position = {0, 0, 1500};
        part.connections.resize(2);
        part.connections[0].connectedHandle = below;
        part.connections[1].connectedHandle = above;
        return part;
    }
    // The sloped piece of angle 45: end 0 on its partner at (0, 0, 1000), end 1 free at
    // (500, 0, 0), elevation u.
    static Ckx2dparts Sloped(double u, const wchar_t* angle = L"45")
    {
        // The angle is link field 6, the seventh, so the empty fields before it are needed to keep
        // its place. No database is set: the partner's point is given directly in
        // connectedWorldPoint.
        Ckx2dparts part;
        part.linkFields = {L"4", L"0", L"1", L"", L"", L"", angle};
        part.attributes = {{L"S121", L"200"}, {L"S122", L"100"}};
        part.position = {0, 0, u};
        part.connections.resize(2);
        part.connections[0].worldPoint = {0, 0, 1000};
        part.connections[0].connectedHandle = L"1A";
        part.connections[0].connectedWorldPoint = {0, 0, 1000};
        part.connections[1].worldPoint = {500, 0, 0};
        return part;
    }
    fs::path m_folder;
};

TEST_F(RackPiecesTest, ARiserBetweenTwoPartnersSpansThemLessTheBends)
{
    // A radius of 0 and an empty setting both give the default bend of 58.5.
    for (const wchar_t* radius : {L"0", L""}) {
        SCOPED_TRACE(host::ToUtf8(radius));
        Env().cablerackR = radius;
        const std::wstring below = Partner(1000, 0.5);
        const std::wstring above = Partner(3000);
        Ckx2dparts part = Riser(below, above);
        ASSERT_TRUE(part.rackGeometryFromConnections());
        // 3000 - 1000 leaves a span of 2000, less 58.5 at each end: 1883. Shape parameters are
        // texts with six decimals, so the comparison is exact.
        EXPECT_EQ(part.shapeParameters[L"L"], L"1883.000000");
        EXPECT_EQ(part.shapeParameters[L"W"], L"200.000000");
        // 1000 for the lower partner, 58.5 for the bend and 50 more. The same 50 is the sideways
        // offset below, laid along the lower partner's rotation of 0.5. The riser's own height of
        // 1500 is replaced.
        EXPECT_DOUBLE_EQ(part.position.z, 1108.5);
        EXPECT_NEAR(part.position.x, std::cos(0.5) * 50, 1e-9);
        EXPECT_NEAR(part.position.y, std::sin(0.5) * 50, 1e-9);
        EXPECT_NEAR(part.rotation, 0.5, 1e-9);
        // A quarter turn with a negative sign, as for the sloped pieces below, where a negative
        // tilt climbs from end 0 to end 1.
        EXPECT_DOUBLE_EQ(part.tilt, -std::numbers::pi / 2);
        EXPECT_FALSE(part.shown);
    }
    Env().cablerackR = L"100";
    // With a radius of 100 the same span gives 2000 - 2 x 100 = 1800.
    Ckx2dparts wider = Riser(Partner(1000), Partner(3000));
    ASSERT_TRUE(wider.rackGeometryFromConnections());
    EXPECT_EQ(wider.shapeParameters[L"L"], L"1800.000000");
}

TEST_F(RackPiecesTest, ARiserSpanOfTwoBendsOrLessIsRefused)
{
    // A span of 117 is exactly 2 x 58.5 and would leave a length of zero, so the limit itself is
    // refused; a span of 50 would leave a negative one.
    for (const double top : {1117.0, 1050.0}) {
        Ckx2dparts part = Riser(Partner(1000), Partner(top));
        EXPECT_FALSE(part.rackGeometryFromConnections()) << top;
    }
    // Half a unit over the limit is enough: 117.5 - 117 leaves a length of 0.5.
    Ckx2dparts part = Riser(Partner(1000), Partner(1117.5));
    EXPECT_TRUE(part.rackGeometryFromConnections());
}

TEST_F(RackPiecesTest, ARiserWithOnePartnerTakesItsLengthAttribute)
{
    Ckx2dparts part = Riser(Partner(1000, 0.0), L"");
    // With no upper partner the span comes from S304, whose sign is dropped for the length. The
    // expected height of 1200 equals 2000 - 800, S401 plus S304, with no bend in it.
    part.attributes[L"S401"] = L"2000";
    part.attributes[L"S304"] = L"-800";
    part.rotation = 0.25;
    ASSERT_TRUE(part.rackGeometryFromConnections());
    EXPECT_EQ(part.shapeParameters[L"L"], L"683.000000");  // 800 - 2 x 58.5
    EXPECT_DOUBLE_EQ(part.position.z, 1200);
    EXPECT_DOUBLE_EQ(part.position.x, 50);
    // The piece's own rotation less a quarter turn is 0.25 - 1.571 = -1.321; a full turn is added
    // to bring it back above zero, about 4.962.
    EXPECT_NEAR(part.rotation, 0.25 - std::numbers::pi / 2 + 2 * std::numbers::pi, 1e-12);
}

TEST_F(RackPiecesTest, TheLinkVersionMustBeOneToSix)
{
    struct Case {
        const wchar_t* field;
        bool taken;
    };
    for (const Case c : {Case{L"1", true}, Case{L"6", true}, Case{L"7", false}, Case{L"0", false},
                         Case{L"x", false}}) {
        SCOPED_TRACE(host::ToUtf8(c.field));
        Ckx2dparts part;
        part.linkFields = {L"4", L"0", c.field};
        // The size and the 2D name are both given and valid, so the version in link field 2 is all
        // that can decide these cases.
        part.attributes = {{L"SSP1", L"200 100 300 100"}, {L"S2DN", L"RK"}};
        bool endType = true;
        EXPECT_EQ(part.prepareRackPiece(endType), c.taken);
        EXPECT_EQ(part.versionGiven, c.taken);
    }
}

TEST_F(RackPiecesTest, TheAngleFieldMakesAPieceSlopedOrLevel)
{
    struct Case {
        const wchar_t* angle;
        bool sloped;
    };
    for (const Case c : {Case{L"45", true}, Case{L"90", false}, Case{L"0", false},
                         Case{L"270", false}}) {
        SCOPED_TRACE(host::ToUtf8(c.angle));
        Ckx2dparts part = Sloped(1200, c.angle);
        ASSERT_TRUE(part.rackGeometryFromConnections());
        // The tilt is 0 for a level piece and about 0.785 at 45 degrees, so 0.1 separates the two
        // whichever way the piece slopes.
        EXPECT_EQ(std::fabs(part.tilt) > 0.1, c.sloped);
        if (!c.sloped) {
            // A level piece takes its own height of 1200 at both ends, not the 1000 and 0 its
            // connections came with; its length is then the plain distance of 500 in plan.
            EXPECT_DOUBLE_EQ(part.connections[0].worldPoint.z, 1200);
            EXPECT_DOUBLE_EQ(part.connections[1].worldPoint.z, 1200);
            EXPECT_EQ(part.shapeParameters[L"L"], L"500.000000");
        }
    }
    Ckx2dparts fewFields = Sloped(1200);
    // Six fields end just before the angle. The piece is still accepted and is treated as level.
    fewFields.linkFields.resize(6);
    ASSERT_TRUE(fewFields.rackGeometryFromConnections());
    EXPECT_DOUBLE_EQ(fewFields.tilt, 0);
}

TEST_F(RackPiecesTest, ASlopedPieceMeetsItsPartnerAtEndZero)
{
    Ckx2dparts part = Sloped(1200);
    ASSERT_TRUE(part.rackGeometryFromConnections());
    // Before the shift the ends are (0, 0, 1000) and (500, 0, 1500): 500 across at 45 degrees
    // rises 500, upwards because 1200 is above the partner. Both ends then move by 50 sin 45 =
    // 35.355 along x and 50 - 50 cos 45 = 14.645 up.
    ExpectNear(part.connections[0].worldPoint, {35.355, 0, 1014.645});
    ExpectNear(part.connections[1].worldPoint, {535.355, 0, 1514.645});
    ExpectNear(part.position, {35.355, 0, 1014.645});
    EXPECT_NEAR(part.rotation, 0, 1e-12);
    EXPECT_NEAR(part.tilt, -std::numbers::pi / 4, 1e-12);
    // The length is measured along the slope, 500 times the square root of 2; the shift moves both
    // ends alike and does not change it.
    EXPECT_NEAR(host::WtoF(part.shapeParameters[L"L"]), 707.107, 1e-3);
    EXPECT_EQ(part.shapeParameters[L"H"], L"100.000000");

    // Below the partner's height it falls from the connected end: z1 500 before the shift.
    Ckx2dparts falling = Sloped(900);
    ASSERT_TRUE(falling.rackGeometryFromConnections());
    // When the piece falls, the shift along x turns round, while the 14.645 upwards stays.
    ExpectNear(falling.connections[1].worldPoint, {500 - 35.355, 0, 500 + 14.645});
    EXPECT_NEAR(falling.tilt, std::numbers::pi / 4, 1e-12);
}

TEST_F(RackPiecesTest, ASlopedPieceWithNeitherEndConnectedLiesLevel)
{
    Ckx2dparts part = Sloped(1200);
    // Only the handle is cleared and the partner's point stays, so it is the handle that decides
    // whether an end counts as connected. The angle of 45 then has no effect.
    part.connections[0].connectedHandle.clear();
    ASSERT_TRUE(part.rackGeometryFromConnections());
    ExpectNear(part.connections[0].worldPoint, {0, 0, 1200});
    ExpectNear(part.connections[1].worldPoint, {500, 0, 1200});
    EXPECT_DOUBLE_EQ(part.tilt, 0);
    EXPECT_DOUBLE_EQ(part.position.z, 1200);
}

TEST_F(RackPiecesTest, OnlyEndOneConnectedMirrorsTheEndZeroPlacement)
{
    // The mirror of end 0 on (0, 0, 1000) with end 1 free at (500, 0, 1500).
    Ckx2dparts mirrored;
    mirrored.linkFields = {L"4", L"0", L"1", L"", L"", L"", L"45"};
    mirrored.attributes = {{L"S121", L"200"}, {L"S122", L"100"}};
    mirrored.position = {0, 0, 1200};
    mirrored.connections.resize(2);
    mirrored.connections[0].worldPoint = {0, 0, 1500};
    mirrored.connections[1].worldPoint = {500, 0, 1000};
    mirrored.connections[1].connectedHandle = L"1A";
    mirrored.connections[1].connectedWorldPoint = {500, 0, 1000};
    Ckx2dparts original = Sloped(1200);
    // The free end gets the height of 1500 that the mirrored piece has at its free end, so the two
    // inputs are true mirror images.
    original.connections[1].worldPoint.z = 1500;
    ASSERT_TRUE(original.rackGeometryFromConnections());
    ASSERT_TRUE(mirrored.rackGeometryFromConnections());
    // The mirror swaps the ends and turns x into 500 - x: end 0 at x 35.355 in the original
    // answers to end 1 at 464.645 here.
    for (int end = 0; end < 2; ++end) {
        const host::Point3d& o = original.connections[static_cast<std::size_t>(end)].worldPoint;
        ExpectNear(mirrored.connections[static_cast<std::size_t>(1 - end)].worldPoint,
                   {500 - o.x, o.y, o.z});
    }
    ExpectNear(mirrored.connections[1].worldPoint, {500 - 35.355, 0, 1014.645});
    // The tilt is read from end 0 to end 1, and here end 0 is the high one, so the sign is
    // opposite to that of the original.
    EXPECT_NEAR(mirrored.tilt, std::numbers::pi / 4, 1e-12);

    // A free end 0 without a height of its own: 2 x 1000 - 800 above, the rise kept by the shift.
    mirrored.position = {0, 0, 800};
    // The first call moved both points, so they are set again; the handle and the partner's point
    // still hold. A height of 0 at the free end counts as none: it becomes 2 x 1000 - 800 = 1200,
    // which is 200 above the partner.
    mirrored.connections[0].worldPoint = {0, 0, 0};
    mirrored.connections[1].worldPoint = {500, 0, 1000};
    ASSERT_TRUE(mirrored.rackGeometryFromConnections());
    EXPECT_NEAR(mirrored.connections[0].worldPoint.z - mirrored.connections[1].worldPoint.z, 200,
                1e-9);
}

TEST_F(RackPiecesTest, SizeFromSsp1WithTheDefaultThickness)
{
    Ckx2dparts part;
    part.attributes = {{L"SSP1", L"200 100 300 100"}};
    ASSERT_TRUE(part.rackSizeFromAttributes());
    // Without SSP2 the thickness is 90. The third number of SSP1 is the second width, W2.
    EXPECT_EQ(part.shapeParameters[L"TH"], L"90.000000");
    EXPECT_EQ(part.shapeParameters[L"W2"], L"300.000000");
    part.attributes[L"SSP2"] = L"45";
    ASSERT_TRUE(part.rackSizeFromAttributes());
    EXPECT_EQ(part.shapeParameters[L"TH"], L"45.000000");
    // All four numbers are needed; with three the size is refused even though SSP2 is still set.
    part.attributes[L"SSP1"] = L"200 100 300";
    EXPECT_FALSE(part.rackSizeFromAttributes());
}

TEST_F(RackPiecesTest, TheDefinitionSubfolderFollowsLinkFieldOne)
{
    struct Case {
        const wchar_t* field1;
        const wchar_t* name2d;
        bool found;
        const wchar_t* definition;
    };
    // Fields 0 and 00 lead to different subfolders, so the field must be compared as text: as
    // numbers the two would be equal. A refused look-up leaves the shape name empty.
    const Case cases[] = {{L"0", L"RK", true, L"rack/oya.kxx"},
                          {L"00", L"RK", true, L"rack/ko.kxx"},
                          {L"1", L"GONE", false, L""},
                          {L"1", L"NONE", false, L""},
                          {L"1", L"../RK", false, L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.field1) + " " + host::ToUtf8(c.name2d));
        Ckx2dparts part;
        part.linkFields = {L"4", c.field1};
        part.attributes = {{L"S2DN", c.name2d}};
        EXPECT_EQ(part.readRackDefinition(), c.found);
        EXPECT_EQ(part.shapeName, c.definition);
    }
}

// The rack route writes no 2D-name attribute on its pieces: such a piece is named by its fitting
// code (link field 3); a 2D name, where a piece has one, wins.
TEST_F(RackPiecesTest, APieceWithoutATwoDNameIsNamedByItsFittingCode)
{
    // This table lies beside the RK.csv that names oya.kxx but names ko.kxx itself, so the
    // expected definition shows whether the code or the 2D name chose the table.
    std::ofstream(m_folder / "rack" / "親桁" / "LRDF0.csv") << "# straight\nrack/ko.kxx\n";
    struct Case {
        const char* what;
        host::StringList link;
        std::map<std::wstring, std::wstring> attributes;
        bool found;
        const wchar_t* definition;
    };
    const Case cases[] = {
        {"the code names the table", {L"4", L"0", L"1", L"LRDF0"}, {}, true, L"rack/ko.kxx"},
        {"the 2D name wins", {L"4", L"0", L"1", L"LRDF0"}, {{L"S2DN", L"RK"}}, true,
         L"rack/oya.kxx"},
        {"an empty 2D name falls back", {L"4", L"0", L"1", L"LRDF0"}, {{L"S2DN", L""}}, true,
         L"rack/ko.kxx"},
        {"a code without a table", {L"4", L"0", L"1", L"LJDF99"}, {}, false, L""},
        {"no code", {L"4", L"0", L"1"}, {}, false, L""},
        {"a code naming a folder above", {L"4", L"0", L"1", L"../RK"}, {}, false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ckx2dparts part;
        part.linkFields = c.link;
        for (const auto& [id, value] : c.attributes)
            part.attributes[id] = value;
        EXPECT_EQ(part.readRackDefinition(), c.found);
        EXPECT_EQ(part.shapeName, c.definition);
    }
}

TEST_F(RackPiecesTest, TheEndTypeFlagFollowsLinkFieldThree)
{
    struct Case {
        host::StringList link;
        bool endType;
    };
    const Case cases[] = {{{L"4", L"0", L"1", L"LRDF0"}, true},
                          {{L"4", L"0", L"1", L"LRDF1"}, true},
                          {{L"4", L"0", L"1", L"LRDF2"}, false},
                          {{L"4", L"0", L"1"}, false}};
    for (const Case& c : cases) {
        Ckx2dparts part;
        part.linkFields = c.link;
        part.attributes = {{L"SSP1", L"200 100 300 100"}, {L"S2DN", L"RK"}};
        // Starts as the opposite of the expected value, so a call that left the flag untouched
        // would fail the case, also where false is expected.
        bool endType = !c.endType;
        ASSERT_TRUE(part.prepareRackPiece(endType));
        EXPECT_EQ(endType, c.endType);
        // The 2D name wins over the fitting code, so each case finds the RK table and link field 3
        // affects nothing but the flag.
        EXPECT_EQ(part.shapeName, L"rack/oya.kxx");
    }
    Ckx2dparts notRack;
    // Link field 0 is 2 here instead of the 4 that the other pieces carry, and the piece is
    // refused as not being a rack.
    notRack.linkFields = {L"2", L"0", L"1"};
    bool endType = false;
    EXPECT_FALSE(notRack.prepareRackPiece(endType));
}

}  // namespace
}  // namespace kx3d
