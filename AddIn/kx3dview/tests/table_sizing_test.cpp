// Table-driven sizing of 3D parts: raceway parts sized from "SSP1" or its size rows, straight
// runs from their "-RT.csv" table, equipment drawn from a DXF figure from the CSV beside it, and
// the elevation of a point on a part from its port attributes.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;

// Runs a part's sizing methods on parts built in memory, against a handful of files written afresh
// for each test. The fixture points the Env() directories at that folder, registers three raceway
// rules and writes one size table. Each test then fills link fields, attributes and connections by
// hand, calls a sizing method and reads shapeName and shapeParameters back from the same part.
// Rules, size rows and directories are reached through Env(), so they must be in place before the
// call. The elevation test needs none of the files and works on positions and port attributes
// alone.
class TableSizingTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        // The folder carries the running test's name, so tests do not see each other's files, and
        // it is emptied to drop what an earlier run left.
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "table-sizing" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        // An output stream creates a file but not its folder, so these must exist before the files
        // below are written.
        for (const char* sub : {"parts/rw", "parts/kiki", "dxfkiki", "mat"})
            fs::create_directories(m_folder / sub);
        Cenv3d& env = Env();
        env.parts3ddir = host::PathToText(m_folder / "parts") + L"/";
        env.dxfkikidir = host::PathToText(m_folder / "dxfkiki") + L"/";
        env.matProp2ddir = host::PathToText(m_folder / "mat") + L"/";
        // Just the presence of a definition file matters here, hence the stub content.
        // rw/missing.kxx, named by the third rule, is deliberately not written.
        for (const char* file : {"parts/rw/tray.kxx", "parts/rw/run.kxx", "parts/kiki/box.kxx"})
            std::ofstream(m_folder / file) << "<part/>\n";
        // A rule line reads file, kind, attribute, value: a part whose RWK is TRAY gets
        // rw/tray.kxx. The kind "pipe" in the next line makes its part a straight run sized from a
        // table.
        ASSERT_TRUE(env.raceway.addLine(L"rw/tray.kxx||RWK|TRAY"));
        ASSERT_TRUE(env.raceway.addLine(L"rw/run.kxx|pipe|RWK|RUN"));
        ASSERT_TRUE(env.raceway.addLine(L"rw/missing.kxx||RWK|GONE"));
        // The table's name is the part's fifth link field followed by "-RT.csv". Its rows are
        // looked up by S120: 100 gives W 50 and H 60.
        std::ofstream(m_folder / "mat" / "RACE-RT.csv") << "# key|W|H\n50|40|30\n100|50|60\n";
    }
    static Ckx2dparts Tray(const wchar_t* ssp1)
    {
        Ckx2dparts part;
        part.linkFields = {L"6", L"A", L"B", L"C", L"D"};
        part.attributes = {{L"RWK", L"TRAY"}, {L"SSP1", ssp1}};
        return part;
    }
    fs::path m_folder;
};

TEST_F(TableSizingTest, RacewaySizeFromSsp1OrItsSizeRow)
{
    struct Case {
        const char* what;
        const wchar_t* ssp1;
        std::vector<host::StringList> rows;
        bool sized;
        std::vector<const wchar_t*> params;  // W1, H1, W2, H2
    };
    // With three numbers a size row is needed. The first row differs in its third field (X, not
    // the D of Tray's link), otherwise W1 would be 900; the second is too short. The third row
    // fits and its last field, 300x100x300, gives W1 300, H1 100, W2 300 and H2 0.
    const Case cases[] = {
        {"four numbers", L"400x100x400x100", {}, true,
         {L"400.000000", L"100.000000", L"400.000000", L"100.000000"}},
        {"three numbers without a size row", L"200x100x300", {}, false, {}},
        {"three numbers with a row of three", L"200x100x300",
         {{L"A", L"B", L"X", L"200x100x300", L"900x9x9"}, {L"A", L"B"},
          {L"A", L"B", L"D", L"200x100x300", L"300x100x300"}},
         true, {L"300.000000", L"100.000000", L"300.000000", L"0.000000"}},
        {"a field that is no number", L"400xAx400x100", {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Env().racewaySizes = c.rows;
        Ckx2dparts part = Tray(c.ssp1);
        EXPECT_TRUE(part.isRacewayPart());
        EXPECT_FALSE(part.isRacewayStraightRun());
        EXPECT_EQ(part.sizeRacewayPart(), c.sized);
        if (!c.sized) {
            // A refused size leaves the part without a shape, although it still counts as a
            // raceway part.
            EXPECT_TRUE(part.shapeName.empty());
            continue;
        }
        EXPECT_EQ(part.shapeName, L"rw/tray.kxx");
        const wchar_t* names[] = {L"W1", L"H1", L"W2", L"H2"};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(part.shapeParameters[names[i]], c.params[i]) << host::ToUtf8(names[i]);
    }
}

TEST_F(TableSizingTest, ARuleWithoutItsDefinitionFileIsNoRacewayPart)
{
    Ckx2dparts part = Tray(L"400x100x400x100");
    part.attributes[L"RWK"] = L"GONE";
    EXPECT_FALSE(part.isRacewayPart());
    EXPECT_FALSE(part.sizeRacewayPart());
}

TEST_F(TableSizingTest, APipeKindRuleSizesAStraightRun)
{
    Ckx2dparts part;
    part.linkFields = {L"6", L"A", L"B", L"C", L"RACE"};
    part.attributes = {{L"RWK", L"RUN"}, {L"S120", L"100"}};
    part.connections.resize(2);
    // The ends lie 300 apart in x and 400 in y, so L is 500. The 700 in height enters neither the
    // length nor the rotation.
    part.connections[0].worldPoint = {100, 100, 0};
    part.connections[1].worldPoint = {400, 500, 700};
    ASSERT_TRUE(part.isRacewayStraightRun());
    ASSERT_TRUE(part.sizeRacewayPart());
    EXPECT_EQ(part.shapeName, L"rw/run.kxx");
    EXPECT_EQ(part.shapeParameters[L"W"], L"50.000000");
    EXPECT_EQ(part.shapeParameters[L"H"], L"60.000000");
    EXPECT_EQ(part.shapeParameters[L"L"], L"500.000000");
    EXPECT_NEAR(part.rotation, std::atan2(400.0, 300.0), 1e-12);

    part.attributes[L"S120"] = L"75";  // no row of that key
    // The successful sizing above left rw/run.kxx here; without clearing it the check below could
    // not show that a refusal sets no shape. The key 75 lies between 50 and 100, and no
    // neighbouring row stands in for it.
    part.shapeName.clear();
    EXPECT_FALSE(part.sizeRacewayPart());
    EXPECT_TRUE(part.shapeName.empty());
    // Each fault is put right before the next is made, so every refusal has a single cause: first
    // the unknown table, then the missing second end.
    part.attributes[L"S120"] = L"100";
    part.linkFields[4] = L"NOTABLE";
    EXPECT_FALSE(part.sizeStraightRun());
    part.linkFields[4] = L"RACE";
    part.connections.pop_back();
    EXPECT_FALSE(part.sizeStraightRun());
}

TEST_F(TableSizingTest, DxfFigureEquipmentFromTheCsvBesideIt)
{
    // The heading line names attributes and the second line the definition followed by parameter
    // names, matched by column. S121 = 300 therefore goes to W and then to WW, and S122 = 200 to
    // H.
    std::ofstream(m_folder / "dxfkiki" / "X.csv") << "ID|S121|S122|S121\nkiki/box.kxx|W|H|WW\n";
    std::ofstream(m_folder / "dxfkiki" / "Y.csv") << "ID|S121\nkiki/none.kxx|W\n";
    std::ofstream(m_folder / "dxfkiki" / "Z.csv") << "ID|S121|S122\nkiki/box.kxx|W\n";
    struct Case {
        const char* what;
        const wchar_t* link;
        const wchar_t* figure;
        const wchar_t* height;
        bool sized;
    };
    const Case cases[] = {
        {"upper-case extension", L"0", L"X.DXF", L"200", true},
        {"lower-case extension", L"0", L"X.dxf", L"200", true},
        {"not a dxf figure", L"0", L"X.dwg", L"200", false},
        {"not equipment", L"1", L"X.DXF", L"200", false},
        {"a column that is no number", L"0", L"X.DXF", L"high", false},
        {"a definition that is not there", L"0", L"Y.DXF", L"200", false},
        {"lines of different lengths", L"0", L"Z.DXF", L"200", false},
        {"no csv", L"0", L"Q.DXF", L"200", false},
        {"a figure outside its folder", L"0", L"../X.DXF", L"200", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ckx2dparts part;
        part.linkFields = {c.link};
        part.attributes = {{L"SNAME", c.figure}, {L"S121", L"300"}, {L"S122", c.height}};
        EXPECT_EQ(part.sizeDxfEquipment(), c.sized);
        if (!c.sized)
            continue;
        EXPECT_EQ(part.shapeName, L"kiki/box.kxx");
        // The later column of the same attribute replaces the earlier one.
        EXPECT_EQ(part.shapeParameters[L"WW"], L"300.000000");
        EXPECT_FALSE(part.shapeParameters.contains(L"W"));
        EXPECT_EQ(part.shapeParameters[L"H"], L"200.000000");
    }
}

TEST_F(TableSizingTest, PointElevationFromThePortOrTheReferencePoint)
{
    struct Case {
        const char* what;
        const wchar_t* spp2;  // null: none
        host::Point3d point;
        host::Point3d reference;
        double z;
    };
    const host::Point3d far{5000, 0, 777};
    // The base height is 500, so -150 gives 350 and $SLVL, which reads the attribute's 120, gives
    // 620. The point at x 990 is 10 from port 2 and 990 from port 1, whose 999 would give 1499.
    // Without a usable port elevation the reference's 777 is taken, unless the point lies close to
    // the reference: then it is the base height.
    const Case cases[] = {
        {"port 2 elevation below the base", L"a,b,c,d,e,-150,E1", {990, 0, 0}, far, 350},
        {"port 2 elevation by attribute", L"a,b,c,d,e,$SLVL,E", {990, 0, 0}, far, 620},
        {"a lone minus falls back", L"a,b,c,d,e,-,E", {990, 0, 0}, far, 777},
        {"not an elevation port", L"a,b,c,d,e,-150,F", {990, 0, 0}, far, 777},
        {"half a unit from the reference", nullptr, {990, 0, 0}, {990.5, 0, 777}, 500},
        {"two units from the reference", nullptr, {990, 0, 0}, {992, 0, 777}, 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ckx2dparts part;
        part.position = {0, 0, 500};
        part.connections.resize(2);
        part.connections[1].worldPoint = {1000, 0, 0};
        part.attributes[L"SLVL"] = L"120";
        part.attributes[L"SPP1"] = L"a,b,c,d,e,999,E";
        if (c.spp2)
            part.attributes[L"SPP2"] = c.spp2;
        // The elevation is written into the point passed in, so each case works on a copy.
        host::Point3d p = c.point;
        EXPECT_TRUE(part.pointElevation(p, c.reference));
        EXPECT_DOUBLE_EQ(p.z, c.z);
        EXPECT_EQ(p.x, c.point.x);
    }
    Ckx2dparts bare;  // no ports at all
    bare.position = {0, 0, 40};
    host::Point3d p{0, 0, 0};
    EXPECT_TRUE(bare.pointElevation(p, {0.5, 0, 9}));
    EXPECT_EQ(p.z, 40);
}

}  // namespace
}  // namespace kx3d
