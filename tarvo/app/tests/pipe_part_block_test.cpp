// Pipe parts from their part tables: the attribute record of the table, the drawing of the view
// (and, double-line, of the size) placed with the records, turned and joined to a neighbour's
// nearest connection point, appended to a given block or to model space; and what stops them.
#include "tarvo/pipe/common/pipe_part_block.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "prog_part_drawing_fixture.h"
#include "tarvo/common/records/attribute_values.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <numbers>

namespace tarvo::testing {
namespace {

// Every test starts from a real part table and two drawings on disk, so a request runs the whole
// way from table to placed block. The names join up like this: SSNM gives ELB, which with view
// code 02 makes ELB-02.dxf; on a double line SDNM gives ELB, which with size 50A makes
// ELB50A-02.dxf. Changing a table row or a drawing name here changes which file the tests below
// find.
class PipePartBlockTest : public ProgPartDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal assertion in a called function returns from that function alone. The wrapper
        // makes it stop this SetUp too, before files are written into a half-made installation.
        ASSERT_NO_FATAL_FAILURE(ProgPartDrawingTest::SetUp());
        fs::create_directories(Folder() / "配管");
        // Part tables are CP932, as the parts library writes them.
        ASSERT_EQ(host::WriteTextFile(host::PathArg(L"C:\\kx\\Parts\\索引\\配管\\エルボ.csv"),
                                      L"エルボ|配管|SSNM|ELB|0|0|1|1|\n"
                                      L"エルボ|配管|SDNM|ELB|0|0|2|1|\n"
                                      L"エルボ|配管|S401|0|0|0|3|1|\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
        // A table that exists but holds no bytes, kept apart from one that is missing: both are
        // tried below and must fail alike.
        WriteBytes(Folder() / "配管" / "空.csv", "");
        m_single = Drawing("ELB-02.dxf");
        (void)Drawing("ELB50A-02.dxf");
    }

    // Holds just the table, view code, position and block name; what a test is about is set on
    // top, and the other members stay at their defaults.
    PipePartRequest Request(const host::Point3d& at)
    {
        PipePartRequest request;
        request.table = L"配管\\エルボ.csv";
        request.viewCode = L"02";
        request.position = at;
        request.blockName = L"RBL";
        return request;
    }
    // An empty optional means the object carries no record of that application, so EXPECT_FALSE on
    // the result asks whether anything was written at all.
    static std::optional<host::StringList> Records(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app);
    }
    std::wstring m_single;
};

TEST_F(PipePartBlockTest, APartIsPlacedWithItsTablesRecordAndTheGivenPairs)
{
    const host::StringList link{L"0|P|1|2|SGP|02|"};
    // Names and values alternate in one flat list. S401 is also in the table with 0, so reading
    // back 2500 shows that the pair wins, while SSNM, which no pair names, keeps the table's ELB.
    const host::StringList pairs{L"S401", L"2500"};
    PipePartRequest request = Request({100, 50, 0});
    // The request holds addresses, not copies, so both lists have to outlive the call.
    request.link = &link;
    request.attributePairs = &pairs;
    request.rotationDeg = 90.0;
    host::ObjectId out;
    const host::ObjectId made = KxceComn_MakePipePartBlock(out, request);
    ASSERT_FALSE(made.IsNull());
    EXPECT_EQ(out, made);
    auto reference = host::OpenForRead<host::BlockReference>(made);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->OwnerId(), Db().ModelSpaceId());
    EXPECT_TRUE(reference->Position().IsEqualTo({100, 50, 0}));
    // The request counts in degrees and the block reference in radians: 90 becomes pi/2.
    EXPECT_NEAR(reference->RotationRad(), std::numbers::pi / 2, 1e-12);
    reference.Close();
    EXPECT_EQ(Records(made, L"KX_LINK"), link);
    const auto attributes = Records(made, L"KX_ATTR");
    ASSERT_TRUE(attributes);
    EXPECT_EQ(AttributeValue(*attributes, L"S401"), L"2500");
    EXPECT_EQ(AttributeValue(*attributes, L"SSNM"), L"ELB");
}

TEST_F(PipePartBlockTest, TheDrawingFollowsTheLineKindAndWithoutPairsNoAttributesAreWritten)
{
    // Each pass removes the drawing of the other line kind, so a part can be made only if the
    // right file name was asked for. Both drawings are written again at the end of the pass, which
    // gives the next one its full set to remove from.
    for (const bool doubleLine : {false, true}) {
        SCOPED_TRACE(doubleLine ? "double-line: SDNM and the size suffix" : "single-line: SSNM");
        if (!doubleLine)
            fs::remove(Folder() / "ELB50A-02.dxf");
        else
            fs::remove(Folder() / "ELB-02.dxf");
        PipePartRequest request = Request({0, 0, 0});
        request.doubleLine = doubleLine;
        // Set in both passes on purpose: the single-line pass still has to look for ELB-02.dxf and
        // ignore the size.
        request.sizeSuffix = L"50A";
        host::ObjectId out;
        const host::ObjectId made = KxceComn_MakePipePartBlock(out, request);
        ASSERT_FALSE(made.IsNull()) << "only the drawing of its line kind is there";
        // The table does hold three attributes, yet without pairs in the request no KX_ATTR record
        // is written.
        EXPECT_FALSE(Records(made, L"KX_ATTR"));
        EXPECT_FALSE(Records(made, L"KX_LINK"));
        (void)Drawing("ELB-02.dxf");
        (void)Drawing("ELB50A-02.dxf");
    }
}

TEST_F(PipePartBlockTest, WithANeighbourThePartTurnsWithItAndMeetsItsNearestEnd)
{
    // The drawing's connection points are (0,0) and (400,400); the neighbour's lie at
    // (1000,-400) and (1400,0).
    host::ObjectId out;
    const host::ObjectId neighbour = KxceComn_MakePipePartBlock(out, Request({1000, -400, 0}));
    ASSERT_FALSE(neighbour.IsNull());
    PipePartRequest request = Request({0, 0, 0});
    request.neighbour = neighbour;
    // Of the four pairs of points, (400,400) to (1000,-400) is the closest at 1000; the others are
    // about 1077, 1077 and 1400 apart. Joining that pair shifts the part by (600,-800).
    const host::ObjectId made = KxceComn_MakePipePartBlock(out, request);
    ASSERT_FALSE(made.IsNull());
    // Its second point was the nearer one, 1000 from the neighbour's first.
    std::vector<host::Point3d> points;
    host::ObjectId part = made;
    ASSERT_EQ(KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr), 0);
    // Fatal, because the next lines index the list.
    ASSERT_EQ(points.size(), 2u);
    // Points come in the drawing's order, so the joined one is second: (400,400) moved by
    // (600,-800) is (1000,-400), and (0,0) goes to (600,-800).
    EXPECT_TRUE(points[1].IsEqualTo({1000, -400, 0}));
    EXPECT_TRUE(points[0].IsEqualTo({600, -800, 0}));

    // A turned neighbour lends its rotation unless one is given.
    {
        auto turned = host::OpenForWrite<host::BlockReference>(neighbour);
        ASSERT_EQ(turned->SetRotationRad(std::numbers::pi), host::Status::Ok);
    }
    for (const std::optional<double> given : {std::optional<double>(), std::optional<double>(30)}) {
        SCOPED_TRACE(given ? "a rotation given" : "the neighbour's rotation");
        // An empty optional stands for "not given" and lets the neighbour's pi through; 30 degrees
        // overrides it with pi/6.
        request.rotationDeg = given;
        const host::ObjectId joined = KxceComn_MakePipePartBlock(out, request);
        auto reference = host::OpenForRead<host::BlockReference>(joined);
        ASSERT_TRUE(reference);
        EXPECT_NEAR(reference->RotationRad(), given ? std::numbers::pi / 6 : std::numbers::pi,
                    1e-12);
    }
}

TEST_F(PipePartBlockTest, AGivenBlockRecordTakesThePart)
{
    host::ObjectId owner;
    {
        // The scope closes the block table, open for writing, before the part is made.
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        owner = *table->Add(std::make_unique<host::BlockRecord>(L"HOLDER"));
    }
    PipePartRequest request = Request({0, 0, 0});
    request.owner = owner;
    host::ObjectId out;
    const host::ObjectId made = KxceComn_MakePipePartBlock(out, request);
    ASSERT_FALSE(made.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(made);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->OwnerId(), owner);
}

TEST_F(PipePartBlockTest, NothingIsMadeWithoutTheFolderTheRecordOrTheDrawing)
{
    struct Case {
        const char* name;
        const wchar_t* table;
        const wchar_t* viewCode;
        bool folder;
    };
    const Case cases[] = {
        {"no route-part index folder", L"配管\\エルボ.csv", L"02", false},
        {"a table without records", L"配管\\空.csv", L"02", true},
        {"a missing table", L"配管\\無い.csv", L"02", true},
        {"no drawing of the view", L"配管\\エルボ.csv", L"05", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.folder)
            UseOptions("PROG_PARTS_SINGLE=ON");
        else
            UseSettingsText("", "PROG_PARTS_SINGLE=ON");
        PipePartRequest request = Request({0, 0, 0});
        request.table = c.table;
        request.viewCode = c.viewCode;
        // Preset to a valid id, so the null found afterwards proves that a failed call clears it.
        host::ObjectId out = Db().ModelSpaceId();
        EXPECT_TRUE(KxceComn_MakePipePartBlock(out, request).IsNull());
        EXPECT_TRUE(out.IsNull());
    }
}

TEST_F(PipePartBlockTest, TheFirstAttributeRecordOfATableIsLoaded)
{
    // The loader takes the full path of the table, whereas a request names it relative to the
    // index folder.
    const std::wstring folder = L"C:\\kx\\Parts\\索引\\配管\\";
    host::StringList record;
    ASSERT_EQ(KxceComn_LoadPartAttributes(folder + L"エルボ.csv", record), 0);
    // One heading string and then one string for each of the table's three attributes.
    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record[0], L"3|配管|1.00|") << "three attributes, the table's folder, scale 1";
    EXPECT_EQ(AttributeValue(record, L"SDNM"), L"ELB");
    // On failure the caller's list must come back as it was, so it starts with something to lose.
    host::StringList kept{L"kept"};
    EXPECT_EQ(KxceComn_LoadPartAttributes(folder + L"空.csv", kept), -1);
    EXPECT_EQ(KxceComn_LoadPartAttributes(folder + L"無い.csv", kept), -1);
    EXPECT_EQ(kept, host::StringList{L"kept"});
}

}  // namespace
}  // namespace tarvo::testing
