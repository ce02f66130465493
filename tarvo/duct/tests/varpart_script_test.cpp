// The variable duct part cut into a drawn route as a user runs it in hostcad: the test plug-in
// chooses the part the parts dialog offers (as the parts palette does), the script runs
// KX_DUCT_VARIABLE, presses "割込" and picks the two pieces of a corner; the saved drawing is read
// back and audited by an independent reader, and the drawing and the dialog are pictured.
#include "duct_route_builder.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/insertion_geometry.h"
#include "tarvo/duct/parts/size_rules.h"
#include "tools/testing/hostcad_run.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Runs hostcad as a separate process on a drawing and a parts folder written by the fixture, then
// opens the saved file here and checks the result. The handles noted while writing link the
// script's picks to the pieces, and the links noted then are compared with those of the placed
// elbow. A second, plain test checks the same corner in memory, from junction to measured bend.
// This constant is the route kind passed to the group queries.
constexpr int kDuctRoute = 2;

// The sample elbow of the parts library: its table, its sizes and the plan preview.
constexpr wchar_t kPartTable[] =
    L"角エルボ|角ダクト継手|SPNM|ダクト継手\\可変継手\\LJD120|1|0|1|1|\r\n"
    L"角エルボ|角ダクト継手|S016|KAKU|1|0|1|1|\r\n"
    L"角エルボ|角ダクト継手|S303|給気|1|1|4|1|\r\n"
    L"角エルボ|角ダクト継手|S401|2500|6|1|6|1|\r\n";
// The rows are name, value and a third column, under a heading whose name is empty, as in the
// state's size table. The 400 x 300 sizes equal those of the drawn pieces.
constexpr wchar_t kSizes[] =
    L"|P120|角エルボ\r\nW1|400|1\r\nH1|300|1\r\nW2|400|1\r\nH2|300|1\r\nl1|100|1\r\n"
    L"l2|100|1\r\nR2|200|1\r\nA2|90|1\r\nZ2|0|0\r\n-9|-99999|0\r\nF1|30|0\r\nF2|30|0\r\n";
// DXF pairs of group code and value: two lines, (0,0) to (100,0) and on to (100,100).
constexpr char kPlanPreview[] =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n0\n"
    "0\nLINE\n8\n0\n10\n100\n20\n0\n11\n100\n21\n100\n"
    "0\nENDSEC\n0\nEOF\n";

// The status is dropped, so callers judge by the list itself; WriteDrawing insists that it is not
// empty.
host::StringList Records(host::ObjectId id, const wchar_t* app)
{
    host::StringList list;
    (void)ApiComn_extractAttributesArrayID(id, app, &list, false);
    return list;
}

// Compares the beginning only, so a test can ask for a key such as ARM1: without fixing the value
// behind it.
bool HasItemStartingWith(const host::StringList& list, std::wstring_view start)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const std::wstring& item) { return item.starts_with(start); });
}

// The members are filled in two stages: pieceLink and pieceHandles while the input drawing is
// written, pieces and others once the saved drawing has been read back. The ids belong to that
// second drawing.
class VarPartScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The setting names the parts folder by the path that the script uses too, while the files
        // below are written under Installation(). The three must keep the same folder names.
        UseSettingsText("経路部品=C:\\kx\\Parts\\経路部品");
        const fs::path folder = Installation() / "Parts" / "経路部品" / "ダクト継手" / "可変継手";
        ASSERT_NO_FATAL_FAILURE(WriteCp932(folder / "LJD120.csv", kPartTable));
        ASSERT_NO_FATAL_FAILURE(WriteCp932(folder / "LJD120.siz", kSizes));
        WriteBytes(folder / "LJD120-01.dxf", kPlanPreview);
        ASSERT_NO_FATAL_FAILURE(WriteDrawing());
    }

    // The assertion ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE. The part
    // table and the sizes hold Japanese text and go out as code page 932; the preview is plain
    // ASCII and is written directly.
    static void WriteCp932(const fs::path& path, const std::wstring& text)
    {
        const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(path, *bytes);
    }

    // Two 400 x 300 pieces of one route group meeting at the corner (2000,0): one along x, one
    // leaving along y.
    void WriteDrawing()
    {
        host::Database drawing = host::Database::CreateDefault();
        for (const std::wstring& layer : {KXHIDE_LAYER, KXCONECT_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(drawing, layer));
        tarvo_test::DuctRouteBuilder builder(drawing);
        const host::ObjectId along =
            builder.DuctPiece(L"RT-D01", {500, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        const host::ObjectId up =
            builder.DuctPiece(L"RT-D02", {2000, 0, 0}, {2000, 1500, 0}, 400, 300, 2500);
        (void)builder.Group(L"RTGR00001", {along, up});
        // Noted before the run, to be compared with the links on the elbow afterwards.
        pieceLink = Records(along, L"KX_LINK");
        ASSERT_FALSE(pieceLink.empty());
        // Ids are good only inside this database, which ends with the function. Handles are
        // written to the DXF file, so the script can pick by them in the other process.
        for (const host::ObjectId id : {along, up})
            pieceHandles.push_back(host::ToUtf8(id.GetHandle().ToText()));
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }

    // The saved drawing, current and working, for the route queries.
    void OpenSaved(const fs::path& file)
    {
        auto read = host::dxf::Read(file);
        ASSERT_TRUE(read) << read.error().message;
        // The document manager takes over the database, so read->db must not be used after this
        // line.
        host::Document* doc = host::DocumentManager::Get().Adopt(std::move(read->db));
        ASSERT_NE(doc, nullptr);
        host::SetWorkingDatabase(&doc->GetDatabase());
        auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        ASSERT_TRUE(space);
        for (const host::ObjectId id : space->EntityIds()) {
            // Entities other than block references are passed over. The rest are sorted by part
            // name: route pieces begin with RT, and whatever else was placed goes to others.
            if (!host::OpenForRead<host::BlockReference>(id))
                continue;
            (host::StartsWithCaseless(duct::PartNameOf(id), L"RT") ? pieces : others)
                .push_back(id);
        }
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so that the working database no longer refers
        // to the drawing opened by the test.
        host::SetWorkingDatabase(nullptr);
        TarvoTest::TearDown();
    }

    host::StringList pieceLink;
    std::vector<std::string> pieceHandles;
    std::vector<host::ObjectId> pieces;
    std::vector<host::ObjectId> others;
};

TEST_F(VarPartScriptTest, AnElbowCutIntoTwoPickedPiecesOfADrawnCorner)
{
    // Pictures and drawing share one folder, because the audit at the end is given the folder and
    // not a single file.
    const fs::path out = Root() / "out";
    fs::create_directories(out);
    const fs::path dialogPicture = out / "parts_dialog.png";
    const fs::path drawingPicture = out / "variable_parts.png";
    const fs::path saved = out / "variable_parts.dxf";
    // The order matters: the part is chosen first, since the command works on the part on offer,
    // then the button starts the insertion and the two picks answer it. No Enter follows, as an
    // elbow is complete with two pieces. The check runs last, when the command is over.
    const std::string script =
        "KXTEST_VARPART_PART\n"
        "\"C:\\kx\\Parts\\経路部品\\ダクト継手\\可変継手\\LJD120.csv\"\n"
        "\"" + dialogPicture.string() + "\"\n"
        "KX_DUCT_VARIABLE\n"
        "@ui \"ダクト部品配置\" 9005 click\n"
        "@pick " + pieceHandles[0] + "\n"
        "@pick " + pieceHandles[1] + "\n"
        "KXTEST_VARPART_CHECK\n"
        "@picture drawing \"" + drawingPicture.string() + "\"\n";
    WriteBytes(Root() / "job.scr", script);
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    const auto result = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_VARPART_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         saved.string()},
        Root() / "stderr.txt");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    // Printed by the check command inside hostcad, the only place where a highlight left behind
    // could be seen.
    EXPECT_NE(result.out.find("KXTEST_VARPART: 0 highlighted, dialog pictured yes"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find("割込処理ができませんでした"), std::string::npos) << result.out;
    for (const fs::path& picture : {dialogPicture, drawingPicture}) {
        SCOPED_TRACE(picture.filename().string());
        ASSERT_TRUE(fs::exists(picture));
        // An empty or broken picture file would also exist, so a least size is asked for.
        EXPECT_GT(fs::file_size(picture), 1000u);
    }

    ASSERT_NO_FATAL_FAILURE(OpenSaved(saved));
    // Fatal, because others[0] is read next.
    ASSERT_EQ(others.size(), 1u) << "one fitting placed";
    ASSERT_EQ(pieces.size(), 2u);
    const host::ObjectId elbow = others[0];
    EXPECT_TRUE(host::StartsWithCaseless(duct::PartNameOf(elbow), L"RBL"));

    const host::StringList para = Records(elbow, L"KX_DUCTPARA");
    EXPECT_TRUE(HasItemStartingWith(para, L"複線PG:LJD120")) << host::ToUtf8(host::Join(para, L","));
    for (const wchar_t* key : {L"VsNo:", L"ARM1:", L"ARM2:"})
        EXPECT_TRUE(HasItemStartingWith(para, key)) << host::ToUtf8(key);
    // The elbow must carry the link of the piece it was cut into, so that it belongs to the same
    // route.
    EXPECT_EQ(Records(elbow, L"KX_LINK"), pieceLink);
    std::wstring level;
    DuctCore_GetAttrValue(elbow, L"S401", level);
    EXPECT_EQ(level, L"2500") << "the attributes come from the table with the piece's level";

    // The pieces now end at the elbow's ports, one each, and the three share one route group.
    host::Point3d port1;
    host::Point3d port2;
    ASSERT_EQ(GetPartEndPoints(elbow, port1, port2), 0);
    // Keeps the loop below meaningful: with both ports on one point it would test the same place
    // twice.
    EXPECT_GT(port1.DistanceTo(port2), 100.0);
    const host::ObjectId group = RuleComn_getGroupID(elbow, kDuctRoute);
    EXPECT_FALSE(group.IsNull());
    for (const host::Point3d& port : {port1, port2}) {
        SCOPED_TRACE(host::ToUtf8(host::Format(L"port %g,%g", port.x, port.y)));
        int meeting = 0;
        for (const host::ObjectId piece : pieces) {
            host::Point3d a;
            host::Point3d b;
            ASSERT_EQ(GetPartEndPoints(piece, a, b), 0);
            // Either end may meet the port, as the pieces were drawn in different directions. A
            // piece counts once per port, so the sum of 1 means that exactly one of the two ends
            // there, within 0.05.
            meeting += (a.DistanceTo(port) < 0.05 || b.DistanceTo(port) < 0.05) ? 1 : 0;
        }
        EXPECT_EQ(meeting, 1);
    }
    for (const host::ObjectId piece : pieces)
        EXPECT_EQ(RuleComn_getGroupID(piece, kDuctRoute), group);

    // The script's exit code is the verdict, and its report is shown when it is not 0.
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {out.string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}


// A route drawn as one line turns at a corner where one piece ends and the next begins: the piece
// drawn on from the corner has its first point at the junction, and still tells its side by its
// far end, as a piece drawn towards the corner does.
TEST(VarPartCornerPieces, APieceStartingAtTheCornerBendsAndOrdersLikeOneEndingThere)
{
    using duct::InsertionPiece;
    const InsertionPiece west{{}, {500, 0, 0}, {2000, 0, 0}};
    const InsertionPiece fromCorner{{}, {2000, 0, 0}, {2000, 1500, 0}};
    const InsertionPiece intoCorner{{}, {2000, 1500, 0}, {2000, 0, 0}};
    const InsertionPiece shortOfCorner{{}, {2000, 200, 0}, {2000, 1500, 0}};
    struct Case {
        const char* what;
        InsertionPiece north;
        int type;
        bool swapped;  // the north piece comes first
    };
    const Case cases[] = {
        {"drawn on from the corner, odd view", fromCorner, 1, true},
        {"drawn on from the corner, even view", fromCorner, 2, false},
        {"drawn into the corner, odd view", intoCorner, 1, true},
        {"ending short of the corner, odd view", shortOfCorner, 1, true},
        {"ending short of the corner, even view", shortOfCorner, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::ResetDuctPartState();
        // A2 starts at 0, so the 90 read below must have been written by WriteMeasuredSizes.
        duct::PartState().sizeTable = {{L"", L"P120"}, {L"A2", L"0", L"1"}};
        std::vector<InsertionPiece> pieces = {west, c.north};
        const host::Point3d j = duct::PlaceJunction(pieces, L"LJD120", 0, c.type, 0.0);
        EXPECT_NEAR(j.DistanceTo({2000, 0, 0}), 0.0, 1e-9);
        // Both ends are compared because the west piece also ends at x = 2000. Its start at 500 is
        // what tells it from the north piece.
        EXPECT_EQ(pieces[0].second.x == c.north.second.x && pieces[0].first.x == c.north.first.x,
                  c.swapped);
        // Takes the order and the junction that PlaceJunction left. In the odd view the north
        // piece leads, heading 270 into the corner, and the west piece heads 0: 180 - (0 - 270) =
        // 450, less a full turn 90.
        duct::WriteMeasuredSizes(pieces, j, L"LJD120", c.type, true, 0, false);
        std::wstring a2;
        ASSERT_EQ(DuctParts_GetTableSize(L"A2", a2), 0);
        EXPECT_NEAR(host::WtoF(a2), 90.0, 1e-9) << "the corner's right angle";
    }
    // The state outlives the test, so the one-row table is cleared for whatever runs next.
    duct::ResetDuctPartState();
}

}  // namespace
}  // namespace tarvo::testing
