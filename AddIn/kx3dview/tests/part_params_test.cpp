// Part parameters and connection points: the 3D view's number reader, a generated equipment
// part's parameters from its table and aliases, the "#CN" lengths of a definition table, an
// elbow fitting's own points, the choice by height between a riser's ends, and the joint codes
// read through the main plug-in.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "AddIn/kx3dview/parts/connect_points.h"
#include "AddIn/kx3dview/parts/part_params.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;

// Checks how numbers, tables and shape parameters become connection points. Most tests build a
// part in memory, give it parameters or attributes by hand, write any small table they need into a
// folder of their own and compare the result; the elbow test loads its part from the drawing
// instead. The folder and the directories in Env() are ready before a test body runs. Point lists
// go through two steps: lengths come from a table, the fitting's own points or the parameters, and
// placing then turns them into positions around the part.
class PartParamsTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        // The folder carries the running test's name, so tests do not share files. It is emptied
        // first because a P100.pat left by an earlier run would give the case without an alias
        // file something to read.
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "part-params" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "kiki");
        fs::create_directories(m_folder / "kiki2d");
        Env().paramkikidir = host::PathToText(m_folder / "kiki") + L"/";
        Env().paramKiki2ddir = host::PathToText(m_folder / "kiki2d") + L"/";
        // The attribute named here supplies the 2D name: the equipment case that leaves S2DN out
        // must fail to load.
        Env().parts2d = L"S2DN";
        // The temporary stream closes at the end of the statement, so the table is complete on
        // disk before a test reads it.
        std::ofstream(m_folder / "kiki" / "P100.csv") << "W|H|D\n300|400|80\n";
    }
    static void ExpectAt(const host::Point3d& got, const host::Point3d& want)
    {
        // One distance covers all three axes; the coordinates are printed because the distance
        // alone would not tell which axis is off.
        EXPECT_NEAR(got.DistanceTo(want), 0.0, 1e-9) << got.x << " " << got.y << " " << got.z;
    }
    void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    // Builds the part without a drawing record. Link field 0 makes it equipment, and a repeated id
    // keeps its last value.
    static Ckx2dparts Equipment(std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        Ckx2dparts part;
        part.linkFields = {L"0"};
        for (auto& [id, value] : attributes)
            part.attributes[id] = value;
        return part;
    }
    fs::path m_folder;
};

// The text must begin with a digit, or with a minus and then a digit, so a leading blank or point
// is refused, while a tail such as "mm" is ignored.
TEST(ParseNumber3d, AcceptsADigitFirstAndReadsTheLeadingNumber)
{
    struct Case {
        const wchar_t* text;
        bool accepted;
        double value;
    };
    const Case cases[] = {{L"-3", true, -3},   {L"12.5mm", true, 12.5}, {L"1e3", true, 1000},
                          {L"0", true, 0},     {L"", false, 0},         {L"-", false, 0},
                          {L"-x", false, 0},   {L".5", false, 0},       {L" 5", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        // No case yields -99, so finding it afterwards proves that a refused text leaves the
        // caller's value untouched.
        double value = -99;
        EXPECT_EQ(parseNumber(c.text, value), c.accepted);
        if (c.accepted)
            EXPECT_DOUBLE_EQ(value, c.value);
        else
            EXPECT_EQ(value, -99);
    }
}

TEST_F(PartParamsTest, EquipmentParametersFollowTheNameAndTheAliasFile)
{
    struct Case {
        const char* what;
        std::string aliasLine;  // empty: no alias file
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        bool loaded;
    };
    const std::vector<std::pair<std::wstring, std::wstring>> pump = {
        {L"SZA1", L"P100"}, {L"S2DN", L"P100"}, {L"PMSK", L"7"}, {L"SWID", L"300"}};
    const Case cases[] = {
        {"alias line of two fields", "a|b\n", pump, false},
        {"five fields with PMSK", "a|b|KEI|PMSK|WIDTH\n", pump, true},
        {"no alias file", "", pump, false},
        {"double-line name a dash", "a|b|KEI|PMSK|WIDTH\n",
         {{L"SZA1", L"-"}, {L"SZA2", L"P100"}, {L"S2DN", L"P100"}, {L"PMSK", L"7"}}, true},
        {"a name not starting P", "a|b|KEI|PMSK|WIDTH\n",
         {{L"SZA1", L"Q100"}, {L"S2DN", L"P100"}, {L"PMSK", L"7"}}, false},
        {"no 2D name", "a|b|KEI|PMSK|WIDTH\n", {{L"SZA1", L"P100"}, {L"PMSK", L"7"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder. Without this removal the case with no alias file would read
        // the one written by the case before it and load.
        fs::remove(m_folder / "kiki2d" / "P100.pat");
        if (!c.aliasLine.empty())
            WriteFile(m_folder / "kiki2d" / "P100.pat", c.aliasLine);
        Ckx2dparts part = Equipment(c.attributes);
        EXPECT_EQ(part.loadEquipmentParams(), c.loaded);
        if (!c.loaded)
            continue;
        EXPECT_EQ(part.equipmentTableLine, L"W|H|D");
        EXPECT_EQ(part.shapeParameters[L"PMSK"], L"7");
        // The appended defaults map PMSK to SKUD over the file's own alias.
        EXPECT_EQ(part.shapeParameters[L"SKUD"], L"7");
        // Fields three and four of the line map PMSK to KEI. Had that alias survived the defaults,
        // the value 7 would stand under KEI instead of SKUD.
        EXPECT_FALSE(part.shapeParameters.contains(L"KEI"));
    }
}

TEST_F(PartParamsTest, AliasesOfTheFileHoldForOtherAttributes)
{
    // The first two fields are passed over, then groups of three follow: the parameter name, the
    // attribute id and a field that is not used here. PMSS and PMST below are not in the line and
    // come from the defaults.
    WriteFile(m_folder / "kiki2d" / "P100.pat", "a|b|WIDTH|SWID|c|DEPTH|SDEP|d|\n");
    AttributeMap aliases;
    ASSERT_TRUE(readAliasTable(L"P100", aliases));
    EXPECT_EQ(aliases[L"SWID"], L"WIDTH");
    EXPECT_EQ(aliases[L"SDEP"], L"DEPTH");
    EXPECT_EQ(aliases[L"PMSS"], L"SKAG");
    EXPECT_EQ(aliases[L"PMST"], L"SKTL");
    EXPECT_FALSE(readAliasTable(L"../P100", aliases));
}

TEST_F(PartParamsTest, DefinitionTableLengthsFromConnectExpressions)
{
    struct Case {
        const char* what;
        std::string table;
        bool read;
        std::vector<double> lengths;
    };
    // With L1 = 100 and D = 80, L1+50 gives 150 and D/2 gives 40. Numbering must run without a
    // gap: #CN3 after a missing #CN2 is not taken, yet the read succeeds with one length. An
    // unknown name or a missing field fails the whole read.
    const Case cases[] = {
        {"two expressions", "#ConnectType|45\n#CN1|L1+50\n#CN2|D/2\n", true, {150, 40}},
        {"blanks around the operator", "#CN1|L1 + 50\n", true, {150}},
        {"no precedence", "#CN1|L1*2+100\n", true, {300}},
        {"k 3 without k 2", "#CN1|L1\n#CN3|D\n", true, {100}},
        {"unknown name", "#CN1|Q+1\n", false, {}},
        {"no second field", "#CN1\n", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(m_folder / "table.txt", c.table);
        Ckx2dparts part;
        part.shapeParameters = {{L"L1", L"100"}, {L"D", L"80"}};
        CpipeConnect::_cptlist list(part, host::PathToText(m_folder / "table.txt"));
        EXPECT_EQ(list.readConnectPoints(), c.read);
        if (!c.read)
            continue;
        ASSERT_EQ(list.points.size(), c.lengths.size());
        for (std::size_t i = 0; i < c.lengths.size(); ++i)
            EXPECT_DOUBLE_EQ(list.points[i].length, c.lengths[i]);
    }
    WriteFile(m_folder / "table.txt", "#ConnectType|45\n#CN1|L1\n");
    Ckx2dparts part;
    part.shapeParameters = {{L"L1", L"100"}};
    CpipeConnect::_cptlist list(part, host::PathToText(m_folder / "table.txt"));
    ASSERT_TRUE(list.readConnectPoints());
    EXPECT_DOUBLE_EQ(list.bendAngle, 45);
}

TEST_F(PartParamsTest, AFifthConnectPointIsDroppedAndNeverChosen)
{
    WriteFile(m_folder / "table.txt", "#CN1|100\n#CN2|100\n#CN3|100\n#CN4|100\n#CN5|100\n");
    Ckx2dparts part;
    part.position = {5000, 0, 0};
    CpipeConnect::_cptlist list(part, host::PathToText(m_folder / "table.txt"));
    host::Point3d near{0, 0, 0};  // where an unplaced fifth point would lie
    // The call reads the table and places the points itself, so no earlier read is needed. The
    // point passed in is both the place searched from and the result.
    ASSERT_TRUE(list.snapToConnectPoint(near, 0));
    EXPECT_EQ(list.points.size(), 4u);
    EXPECT_NEAR(near.x, 4900, 1e-9);  // the first point, -100 along x
    EXPECT_NEAR(near.y, 0, 1e-9);
}

TEST_F(PartParamsTest, LengthsFromParametersWithoutATable)
{
    Ckx2dparts straight;
    straight.shapeParameters = {{L"L", L"250"}};
    // An empty path means no table, so the read fails and the lengths must come from the
    // parameters. A lone L serves both ends.
    CpipeConnect::_cptlist two(straight, L"");
    EXPECT_FALSE(two.readConnectPoints());
    ASSERT_TRUE(two.lengthsFromParams());
    EXPECT_EQ(two.points.size(), 2u);
    Ckx2dparts tee;
    // Counting stops at the first missing number: without L3, L4 is ignored and two points remain.
    tee.shapeParameters = {{L"L1", L"10"}, {L"L2", L"20"}, {L"L4", L"40"}};
    CpipeConnect::_cptlist stopped(tee, L"");
    ASSERT_TRUE(stopped.lengthsFromParams());
    EXPECT_EQ(stopped.points.size(), 2u);
    Ckx2dparts none;
    CpipeConnect::_cptlist empty(none, L"");
    EXPECT_FALSE(empty.lengthsFromParams());
    host::Point3d p{7, 8, 9};
    // With no points at all the snap still succeeds and falls back to the part's own position.
    EXPECT_TRUE(empty.snapToConnectPoint(p, 0));
    ExpectAt(p, none.position);
}

// A point lying on the part's position has distance 0, so its length is R2 * tan(A2 / 2): 150 *
// tan 45° = 150, and 150 * tan 22.5° = 62.132. The other point keeps its plain distance of 500.
TEST_F(PartParamsTest, ElbowFittingPointAtItsPositionTakesTheBendLength)
{
    struct Case {
        const wchar_t* angle;
        double length;
    };
    for (const Case c : {Case{L"90", 150.0}, Case{L"45", std::tan(22.5 * M_PI / 180) * 150}}) {
        SCOPED_TRACE(host::ToUtf8(c.angle));
        PartSpec spec;
        spec.link = {L"2"};
        spec.ductPara = {std::wstring(L"A2:") + c.angle, L"R2:150", L"複線PG:LJD420A"};
        spec.connections = {{0, 0, 0}, {500, 0, 0}};
        spec.pointLayer = L"_KX_CONNECT";
        spec.at = {1000, 1000, 0};
        Ckx2dparts part = Loaded(AddPart(spec));
        CpipeConnect::_cptlist list(part, L"");
        ASSERT_TRUE(list.readConnectPoints());
        ASSERT_EQ(list.points.size(), 2u);
        EXPECT_NEAR(list.points[0].length, c.length, 1e-3);
        EXPECT_NEAR(list.points[1].length, 500, 1e-9);
    }
    EXPECT_NEAR(std::tan(22.5 * M_PI / 180) * 150, 62.132, 1e-3);
}

TEST_F(PartParamsTest, ARisersEndsAreToldApartByHeight)
{
    Ckx2dparts part;
    part.position = {0, 0, 1000};
    CpipeConnect::_cptlist list(part, L"");
    // The first two points are 0.5 apart in plan but lie 500 below and 500 above the part. Height
    // 2000 therefore picks the upper one and height 0 the lower. The third is found by plan
    // distance, 10 from the point asked about.
    list.points = {{100, {0, 0, 500}, false}, {100, {0.5, 0, 1500}, false}, {100, {300, 0, 1000}, false}};
    EXPECT_EQ(list.nearestConnectPoint({0, 0, 0}, 2000), 1);
    EXPECT_EQ(list.nearestConnectPoint({0, 0, 0}, 0), 0);
    EXPECT_EQ(list.nearestConnectPoint({290, 0, 0}, 0), 2);
    list.points.pop_back();
    // Both ends now lie above the part, so a question from height 0 has no end on its side and
    // gets -1 rather than the nearest one.
    list.points[0].point.z = 1500;
    EXPECT_EQ(list.nearestConnectPoint({0, 0, 0}, 0), -1);
    list.points.clear();
    EXPECT_EQ(list.nearestConnectPoint({0, 0, 0}, 0), -1);
}

TEST_F(PartParamsTest, JointCodesAreReadThroughTheMainPlugIn)
{
    EXPECT_TRUE(IsJointCode(L"NJMD"));
    EXPECT_FALSE(IsJointCode(L"ABCD"));  // no main plug-in: the built-in codes only
    UseMainPlugIn();
    fs::create_directories(m_root / "System" / "Custom");
    // The line starting with # is skipped and the fields of the other lines join into one list.
    // Unlike the built-in codes, these match whatever their case.
    std::ofstream(m_root / "System" / "Custom" / "SPNO.csv") << "# joints\nABCD|EFGH\nXYZW\n";
    EXPECT_EQ(ReadJointCodes(), (host::StringList{L"ABCD", L"EFGH", L"XYZW"}));
    EXPECT_TRUE(IsJointCode(L"abcd"));
    EXPECT_TRUE(IsJointCode(L"XYZW"));
    EXPECT_FALSE(IsJointCode(L"njmd"));  // the built-in codes are compared exactly
    EXPECT_FALSE(IsJointCode(L"QQQQ"));
}

TEST_F(PartParamsTest, AJointPartsThirdAndFourthPointsAreItsOwn)
{
    Ckx2dparts part;
    part.shapeParameters = {{L"L1", L"10"}, {L"L2", L"10"}, {L"L3", L"10"}, {L"L4", L"10"}};
    part.attributes[L"SPNO"] = L"NJMD";
    part.connections.resize(4);
    part.connections[2].worldPoint = {70, 0, 0};
    part.connections[3].worldPoint = {0, 80, 0};
    CpipeConnect::_cptlist list(part, L"");
    // Lengths must be set before placing, which uses them for the points it computes.
    ASSERT_TRUE(list.lengthsFromParams());
    ASSERT_TRUE(list.placeConnectPoints());
    // The first point is still computed from L1, 10 along -x; the third and fourth take the world
    // points of connections 2 and 3 and ignore L3 and L4.
    ExpectAt(list.points[0].point, {-10, 0, 0});
    ExpectAt(list.points[2].point, {70, 0, 0});
    ExpectAt(list.points[3].point, {0, 80, 0});
    part.attributes[L"SPNO"] = L"OTHER";
    // A fresh list on the same part, so that no point placed under the joint code carries over;
    // now L3 and L4 count.
    CpipeConnect::_cptlist plain(part, L"");
    ASSERT_TRUE(plain.lengthsFromParams());
    ASSERT_TRUE(plain.placeConnectPoints());
    ExpectAt(plain.points[2].point, {10, 0, 0});
    ExpectAt(plain.points[3].point, {0, 10, 0});
}

}  // namespace
}  // namespace kx3d
