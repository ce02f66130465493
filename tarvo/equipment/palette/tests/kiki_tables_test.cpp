// The palette's tables and names: the layer table look-up, the names a part drawing's path
// gives, the route-end symbol prefix, the settings taken from the pick-first set and the
// linetype samples.
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_linetype_sample.h"
#include "tarvo/equipment/palette/kiki_part_paths.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/text.h"
#include "host/ui/transcript.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/canvas.h"
#include "host/ui/draw_op.h"
#include "host/ui/frame_window.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;

// Runs the palette's table and name routines against small files that each test writes into its
// own system folder. A test writes KxConfig.ini and the tables first, then calls the palette or a
// free routine and compares the outputs. The palette's members and KikiPlacement() carry state
// from one call to the next within a test, so the order of calls counts. Where an output may stay
// untouched, it is given a marker such as "kept" or "KEPT" beforehand.
class KikiTablesTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // The tables and attribute records of these tests part their fields with "|", so this has
        // to be the separator in force.
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        // The palette is destroyed before the base fixture is torn down, so its destructor does
        // not run after that. The ini path outlives the test object and is cleared so that the
        // next test does not start with this one's file.
        palette.reset();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    // The equipment layer table: two heading lines, then rows of layer, colour, red, green,
    // blue, a note and the folder key.
    void WriteLayerTable(const std::string& rows)
    {
        // The table is named by its bare file name, which is looked up in the system folder, where
        // the next line puts it.
        WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n機器画層=機器画層.csv\n");
        // The rows follow the two heading lines directly, so each row has to bring its own line
        // end.
        WriteBytes(SystemDir() / "機器画層.csv", "画層|色|R|G|B|備考|フォルダ\n----\n" + rows);
    }
    CKikiDlg& Palette()
    {
        // Built on first use, so a test can write its files before the constructor runs. Later
        // calls return the same object, and values set in its members stay.
        if (!palette)
            palette = std::make_unique<CKikiDlg>();
        return *palette;
    }
    // The texts start empty, so a look-up that fails without writing its outputs shows as empty
    // layer and colour.
    struct Row {
        bool found;
        std::wstring layer, colour, red, green, blue;
    };
    Row LookUp(const std::wstring& key)
    {
        Row row;
        row.found = Palette().LookUpLayerSettings(key, row.layer, row.colour, row.red, row.green,
                                                  row.blue, 0);
        return row;
    }

    std::unique_ptr<CKikiDlg> palette;
};

TEST_F(KikiTablesTest, TheLongestFolderKeyOfTheLayerTableWins)
{
    // The rows are made to compete: "\機器\" is the start of "\機器\空調\", which stands twice; the "短い"
    // row ends before its folder key; the key "\A" has no closing backslash; and the last key is a
    // whole path in another letter case.
    WriteLayerTable(
        "機器|3|0|255|0|全般|\\機器\\\n"
        "空調|4|0|255|255|空調|\\機器\\空調\\\n"
        "空調2|5|0|0|255|同じ鍵の二行目|\\機器\\空調\\\n"
        "短い|6|1|1\n"
        "A|1|255|0|0|A|\\A\n"
        "給排水|7|0|0|255|大小文字の違う全体|c:\\KX\\pARTS\\機器\\給排水\\\n");
    struct Case {
        const wchar_t* key;
        bool found;
        const wchar_t* layer;
        const wchar_t* colour;
    };
    // "\機器\空調\ファン\" lies below both "\機器\" and "\機器\空調\"; the longer key wins and gives layer 空調,
    // colour 4. Of the two rows with that same key the first counts, so 空調2 is not returned.
    // "\機器\衛生\" has no key of its own and falls back to the row of "\機器\".
    const Case cases[] = {
        {L"\\機器\\空調\\ファン\\", true, L"空調", L"4"},
        {L"\\機器\\衛生\\", true, L"機器", L"3"},
        {L"\\機器\\空調\\", true, L"空調", L"4"},
        {L"\\A\\B\\", true, L"A", L"1"},
        {L"\\A2\\", false, L"", L""},  // "A" ends inside the folder name "A2"
        {L"\\電気\\", false, L"", L""},
        // A folder compares without case, named whole or below the standard-parts folder.
        {L"C:\\kx\\Parts\\機器\\給排水\\ポンプ\\", true, L"給排水", L"7"},
        {L"\\機器\\給排水\\", true, L"給排水", L"7"},
        {L"C:\\kx\\Parts\\機器\\空調\\", true, L"空調", L"4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.key));
        const Row row = LookUp(c.key);
        EXPECT_EQ(row.found, c.found);
        EXPECT_EQ(row.layer, c.layer);
        EXPECT_EQ(row.colour, c.colour);
    }
    const Row row = LookUp(L"\\機器\\空調\\ファン\\");
    EXPECT_EQ(row.red, L"0");
    EXPECT_EQ(row.green, L"255");
    EXPECT_EQ(row.blue, L"255");
    // A successful look-up also leaves the row in the palette's work settings, with the layer at
    // index 0.
    EXPECT_EQ(Palette().m_work.layerSettings[0], L"空調");
    EXPECT_EQ(Palette().m_work.layerSettings[4], L"255");
}

// Whether a line of the command line holds text.
bool TranscriptHolds(const std::wstring& text)
{
    // The text may stand anywhere in a line, and every line still held by the transcript is
    // searched, not just the newest.
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(text) != std::wstring::npos)
            return true;
    return false;
}

TEST_F(KikiTablesTest, AMissingKeyChangesNothingAndAMissingTableEmptiesTheOutputs)
{
    // The marker in layer tells an output left alone from one that was emptied; the failures below
    // differ in just that.
    std::wstring layer = L"kept", colour, red, green, blue;
    EXPECT_FALSE(Palette().LookUpLayerSettings(L"\\機器\\", layer, colour, red, green, blue, 0));
    EXPECT_EQ(layer, L"kept") << "no KxConfig.ini key";
    // The key now names a file that was not written. The outputs are emptied in this case, whereas
    // a missing key leaves them as they were.
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n機器画層=C:\\kx\\System\\無い.csv\n");
    EXPECT_FALSE(Palette().LookUpLayerSettings(L"\\機器\\", layer, colour, red, green, blue, 0));
    EXPECT_TRUE(layer.empty()) << "a missing table empties the outputs";
    EXPECT_TRUE(TranscriptHolds(L"無い.csv: not found; the part keeps the current layer"));

    // A table named outside the installation is not looked for.
    layer = L"kept";
    // The path climbs out of the host root, so it is refused before the outputs are emptied: layer
    // keeps its marker, and the message quotes the path as the ini file gives it.
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n機器画層=..\\..\\機器画層.csv\n");
    EXPECT_FALSE(Palette().LookUpLayerSettings(L"\\機器\\", layer, colour, red, green, blue, 0));
    EXPECT_EQ(layer, L"kept");
    EXPECT_TRUE(TranscriptHolds(L"KxConfig.ini: [環境設定] 機器画層: \"..\\..\\機器画層.csv\" leaves "
                                L"the host root; the part keeps the current layer"));
}

TEST_F(KikiTablesTest, APartDrawingPathGivesItsTableViewAndFolders)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* table;
        const wchar_t* view;
        const wchar_t* folder;
        const wchar_t* relative;
    };
    // "ポンプ-03.dxf" is cut at the hyphen into the table "ポンプ.csv" and the view "-03", hyphen
    // included. A .kxf name is not cut: "-03" stays in the table's name. A path that is already a
    // table comes back as it is, capitals included, and like .kxf it gives no folders.
    const Case cases[] = {
        {L"C:\\kx\\Parts\\機器\\ポンプ-03.dxf", L"C:\\kx\\Parts\\機器\\ポンプ.csv", L"-03",
         L"C:\\kx\\Parts\\機器\\", L"\\機器\\"},
        {L"C:\\kx\\Parts\\機器\\ポンプ.dxf", L"C:\\kx\\Parts\\機器\\ポンプ.csv", L"-99",
         L"C:\\kx\\Parts\\機器\\", L"\\機器\\"},
        {L"C:\\kx\\Parts\\機器\\ポンプ.CSV", L"C:\\kx\\Parts\\機器\\ポンプ.CSV", L"-99", L"", L""},
        {L"C:\\kx\\Parts\\機器\\ポンプ-03.kxf", L"C:\\kx\\Parts\\機器\\ポンプ-03.csv", L"-99", L"",
         L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        // The view starts as "-99", so a case that expects "-99" shows that a name without a view
        // leaves the caller's value alone.
        std::wstring table, view = L"-99", folder, relative;
        SplitPartFilePath(c.path, table, view, folder, relative);
        EXPECT_EQ(table, c.table);
        EXPECT_EQ(view, c.view);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(relative, c.relative);
    }
}

TEST_F(KikiTablesTest, NamesReadBackFromDrawingsStayBelowTheirFolder)
{
    struct Case {
        const wchar_t* name;
        bool below;
    };
    // Only a ".." that is a whole path step climbs, so "a..b" passes. "機器/../../x" goes one folder
    // down and two up, which ends above its start. A single leading backslash is accepted, but a
    // drive or a server name is not.
    const Case cases[] = {
        {L"RBS", true},           {L"その他部品/RBS", true}, {L"\\機器\\空調機器\\", true},
        {L"", true},              {L"a..b", true},           {L"..", false},
        {L"..\\System", false}, {L"機器/../../x", false},  {L"C:\\kx", false},
        {L"\\\\server\\x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(StaysBelowFolder(c.name), c.below);
    }
    // Slashes become backslashes, doubled separators become one and "." steps vanish. The two
    // backslashes that open a server path must survive, since with one the path would name
    // something else.
    EXPECT_EQ(NormalisedFolderPath(L"C:/kx//Parts\\.\\機器/"), L"C:\\kx\\Parts\\機器\\");
    EXPECT_EQ(NormalisedFolderPath(L"\\\\server\\share"), L"\\\\server\\share");
}

TEST_F(KikiTablesTest, TheRelativeFolderIsComputedOnNormalisedPaths)
{
    std::wstring table, view, folder, relative;
    // The doubled separator and the "." step have to go before the folder is compared with the
    // standard-parts folder; as raw text the two would not match.
    SplitPartFilePath(L"C:\\kx\\\\Parts\\.\\機器\\ポンプ-03.dxf", table, view, folder, relative);
    EXPECT_EQ(relative, L"\\機器\\");
    relative.clear();
    // "PartsX" begins with the letters of "Parts", so the comparison has to end at a separator. A
    // folder outside comes back whole instead of as a relative one.
    SplitPartFilePath(L"C:\\kx\\PartsX\\機器\\ポンプ-03.dxf", table, view, folder, relative);
    EXPECT_EQ(relative, L"C:\\kx\\PartsX\\機器\\")
        << "a folder beside the standard-parts folder is not below it";
}

TEST_F(KikiTablesTest, TheSsclNumberChoosesTheRouteEndSymbolPrefix)
{
    const fs::path folder = Installation() / "Parts" / "配管部品";
    struct Case {
        const char* sscl;
        const wchar_t* prefix;
    };
    // The numbers 1, 6 and 7 after the slash each choose a prefix. Another number, a value without
    // a slash or an empty value leaves the caller's text unchanged.
    const Case cases[] = {{"P/1", L"RBRD"}, {"P/6", L"RBT4"}, {"P/7", L"RBC"},
                          {"P/8", L"KEPT"}, {"P", L"KEPT"},   {"", L"KEPT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sscl);
        // The same file is rewritten for each case, so the expected prefixes come out only if the
        // table is read anew on each call.
        WriteBytes(folder / "継手.csv", std::string("SSNM|継手|\nSSCL|") + c.sscl + "|\n");
        // The table is found through the current part's drawing: "継手-01.dxf" leads to "継手.csv" in
        // the same folder.
        KikiPlacement().currentPart.drawing = L"C:\\kx\\Parts\\配管部品\\継手-01.dxf";
        std::wstring prefix = L"KEPT";
        GetRouteEndSymbolPrefix(prefix);
        EXPECT_EQ(prefix, c.prefix);
    }
    KikiPlacement().currentPart.drawing = L"C:\\kx\\Parts\\配管部品\\無い-01.dxf";
    std::wstring prefix = L"KEPT";
    GetRouteEndSymbolPrefix(prefix);
    EXPECT_EQ(prefix, L"KEPT") << "an unreadable table";
}

TEST_F(KikiTablesTest, ThePickFirstSetGivesTheSettingsOfItsFirstPart)
{
    auto addLine = [&](const wchar_t* layer, int colour) {
        // The record open for writing is released when the lambda returns, so model space is free
        // again for the next line.
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0});
        (void)line->SetLayer(layer);
        (void)line->SetColorIndex(colour);
        return *model->AppendEntity(std::move(line));
    };
    (void)builder;
    const host::ObjectId plain = addLine(L"0", 1);
    const host::ObjectId part = addLine(L"0", 3);
    // The third field of the first line, 2.5, is the scale, and the S401 line holds the height,
    // 1800.
    const host::StringList record = {L"2|ポンプ|2.5", L"S401|1800|", L"SSNM|P|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(part, kxcomn::kAttributeApp, &record, false), 0);
    CKikiDlg& p = Palette();
    EXPECT_EQ(p.ReadImpliedSelection(), -1) << "no pick-first set";
    // A height that differs from the record's 1800 shows whether the next reading takes the part's
    // height.
    p.m_work.heightText = L"900";
    // The plain line comes first and has colour 1, yet colour 3 and scale 2.5 are taken from the
    // part behind it. The height is read only when the part itself heads the set, so 900 stays.
    doc->SetPickFirst({plain, part});
    EXPECT_EQ(p.ReadImpliedSelection(), 0);
    EXPECT_EQ(p.m_colourIndex, L"3");
    EXPECT_EQ(p.m_layer, L"0");
    EXPECT_EQ(p.m_work.scaleText, L"2.5");
    EXPECT_EQ(p.m_work.heightText, L"900") << "the part was not the first of the set";
    EXPECT_EQ(KikiPlacement().selectedAttributes.size(), 3u);

    // With the order reversed the part heads the set, and its height of 1800 replaces 900.
    doc->SetPickFirst({part, plain});
    EXPECT_EQ(p.ReadImpliedSelection(), 0);
    EXPECT_EQ(p.m_work.heightText, L"1800");
    EXPECT_EQ(p.ReadPartSettings(part), 0);
    EXPECT_EQ(p.m_work.heightText, L"1800");
}

TEST(KikiLinetypeSample, DrawsTheDashesAcrossAWhiteField)
{
    struct Case {
        const char* name;
        const wchar_t* definition;
        std::size_t minLines;
    };
    // In a linetype definition a positive number is a dash and a negative one a gap, so "A,1,-0.5"
    // is repeated across the field. A list whose steps add up to no movement could never reach the
    // right edge, hence the solid line. The counts are lower limits, not exact numbers of dashes.
    const Case cases[] = {
        {"a dashed line repeats", L"A,1,-0.5", 5},
        {"a list that moves by nothing draws a solid line", L"A,0,-0.1", 1},
        {"no comma: the text is its own list", L"2", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Canvas canvas(100, 20);
        DrawLinetypeSample({0, 0, 100, 20}, canvas, c.definition);
        std::size_t lines = 0;
        // Holds the rightmost x of all line points. The field is 100 wide, so drawing has to end
        // at 100 - 3 = 97 for every definition, even if that falls within a dash.
        int reach = 0;
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::Line) {
                ++lines;
                EXPECT_EQ(op.pen.color, (host::Rgb{0, 0, 0}));
                for (const host::PointPx& point : op.points)
                    reach = std::max(reach, point.x);
            }
        EXPECT_GE(lines, c.minLines);
        EXPECT_EQ(reach, 97) << "drawn up to right - 3";
    }
    host::Canvas canvas(100, 20);
    // Only lines are ruled out here; other drawing operations, such as filling the field, may
    // still be recorded.
    DrawLinetypeSample({0, 0, 100, 20}, canvas, L"");
    for (const host::DrawOp& op : canvas.Recording())
        EXPECT_NE(op.kind, host::DrawOpKind::Line) << "an empty definition draws no line";
}

}  // namespace
}  // namespace tarvo::testing
