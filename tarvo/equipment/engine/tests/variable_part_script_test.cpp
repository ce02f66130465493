// Variable parts as a user meets them in hostcad with Tarvo.arx on a copy of the sample
// installation: VP-1, a variable part of the 桝配置 pane, double-clicked there, opens its
// dimension window, which finds no pattern file for it in this installation; with a double of
// that window in its place
// the same choice places the part, and a tower of the folder places its three blocks.
#include "tarvo/equipment/engine/tests/placement_script_fixture.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/equipment/tower_link.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

constexpr char kBoxDrawing[] =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n-500\n20\n-400\n11\n500\n21\n-400\n"
    "0\nLINE\n8\n0\n10\n500\n20\n-400\n11\n500\n21\n400\n"
    "0\nENDSEC\n0\nEOF\n";

class VariablePartScriptTest : public PlacementScriptFixture {
protected:
    void SetUp() override
    {
        PlacementScriptFixture::SetUp();
        const fs::path folder = Data() / "Parts" / "機器" / fs::u8path("可変");
        fs::create_directories(folder);
        WriteBytes(folder / "VP-1-01.dxf", kBoxDrawing);
        std::string rows;
        for (const char* item :
             {"SSNM|P001", "SDNM|P001", "SPRM|VP-1", "SPNM|VP-1.dxf", "SSCL|1", "S001|AHU"})
            rows += std::string("VP|Equipment|") + item + "|1|0|1|1|\r\n";
        WriteBytes(folder / "VP-1.csv", rows);
        // A tower of the same folder: a vessel on a skirt over an octagonal base.
        WriteBytes(folder / "TW100-01.dxf", kBoxDrawing);
        WriteBytes(folder / "TW100.csv",
                   "TW100|塔|SSNM|P391|0|0|1|0|\nTW100|塔|SDNM|P391|0|0|1|0|\n"
                   "TW100|塔|SPRM|TW|0|0|1|0|\nTW100|塔|SSCL|1|0|0|1|0|\n"
                   "TW100|塔|S401|0|0|0|1|1|\nTW100|塔|P1|0|0|0|1|0|\nTW100|塔|P2|0|0|0|1|0|\n");
        WriteBytes(folder / "TW100-1.csw", "SDNM|P391|6|0|99|0|\n");
        WriteBytes(folder / fs::u8path("塔配置定義.csv"), "TW050|TW100\n");
        WriteBytes(folder / fs::u8path("スカート.csv"), "スカート|塔|SSCL|1|0|0|1|0|\n");
        WriteBytes(folder / fs::u8path("基礎(八角形).csv"), "基礎|塔|SSCL|1|0|0|1|0|\n");
        ASSERT_EQ(host::WriteTextFile(folder / "ソート順定義.csv",
                                      L"VP-1|空調機|1\r\nTW100|塔|2\r\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
        ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"環境設定",
                                             L"桝部品", L"data\\Parts\\機器\\可変"));
    }
};

TEST_F(VariablePartScriptTest, AVariablePartFromThePaneOpensItsWindowWhichMissesItsPatternFile)
{
    const fs::path out = Out("variable");
    const auto run = Run("@key ESC\nKX_BOX_PARTS\n@picture \"桝配置\" \"OUT/pane.png\"\n"
                         "@ui \"桝配置\" 102 dblclick \"VP\"\n",
                         out);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("message box \"Tarvo\" (error): パターンファイルのコピーに失敗しました(2)."),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    ExpectAuditedAndPictured(out, {"pane.png"});
}

// A placed P001 variable part double-clicked with Alt in a drawing Tarvo.arx opens: the
// parametric editor's preparation leads to the variable-part edit, which opens the part's
// window; it finds no pattern file for the part in this installation.
TEST_F(VariablePartScriptTest, ADoubleClickOnAPlacedVariablePartReachesItsEdit)
{
    ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"ｵﾌﾟｼｮﾝ",
                                         L"自動ｺﾏﾝﾄﾞ", L"ON"));
    {
        auto drawing = host::Database::CreateDefault();
        kxcomn_test::RouteDrawingBuilder builder(drawing);
        kxcomn_test::PartSpec part;
        part.name = L"KK-VP";
        part.at = {1000, 1000, 0};
        part.codeLayerLines = {{L"0", {200, 0, 0}}, {L"0", {0, 100, 0}}};
        part.linkRecord = L"0|機器\\可変\\VP-1.pat|空調機|01|0|0|";
        part.attributes = {{L"S501", L"A1"}, {L"SSNM", L"P001"}, {L"S001", L"AHU"}};
        part.referenceAttributes = {{L"SSNM", L"P001"}, {L"SPNM", L"VP-1.dxf"}};
        (void)builder.Place(part);
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "placed.dxf"));
    }
    const fs::path out = Out("edit");
    fs::create_directories(out);
    WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    WriteBytes(Root() / "edit.scr", "ZOOM W 0,0 2000,2000\nKX_MAIN_AWAKU\n@dblclick 1100,1000 alt\n");
    const fs::path was = fs::current_path();
    fs::current_path(Root() / "root");
    const host::test::HostcadRun run = host::test::RunHostcad(
        {"--root", Data().string(), "--open", (Root() / "placed.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "edit.scr").string(), "--save-as",
         (out / "route.dxf").string()},
        Root() / "stderr.txt");
    fs::current_path(was);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("message box \"Tarvo\" (error): パターンファイルのコピーに失敗しました(2)."),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    ExpectAuditedAndPictured(out, {});
}

// VP-1 placed from the pane through its dimension window (the module's double) and then
// double-clicked with Alt: the placed block's own records lead to its table in the part folder,
// the variable-part edit opens the window for it, and the larger box entered there is drawn into
// the same block in place.
TEST_F(VariablePartScriptTest, APartPlacedFromThePaneIsEditedByADoubleClick)
{
    ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"ｵﾌﾟｼｮﾝ",
                                         L"自動ｺﾏﾝﾄﾞ", L"ON"));
    const fs::path out = Out("placed-edit");
    const auto run = Run("@key ESC\nKXTEST_DIALOG_DOUBLE\nKX_BOX_PARTS\n"
                         "@ui \"桝配置\" 102 dblclick \"VP\"\n"
                         "@move 990,990\n@move 1000,1000\n@click 1000,1000\n@esc\n"
                         "KXTEST_PARTS\nKXTEST_DIALOG_LARGER\n"
                         "ZOOM W 0,0 3000,2000\nKX_MAIN_AWAKU\nKXTEST_PARAM_EDIT\n"
                         "@dblclick 1800,1000 alt\nKXTEST_PARAM_EDIT\nKXTEST_PARTS\n",
                         out, KX_VARIABLE_PART_MODULE_PATH);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("画面の新規作成に失敗しました"), std::string::npos) << run.out;
    const auto lineAt = [&](std::size_t at) {
        return run.out.substr(at, run.out.find('\n', at) - at);
    };
    const std::size_t placed = run.out.find("KXTEST_PART ");
    ASSERT_NE(placed, std::string::npos) << run.out;
    const std::string placedLine = lineAt(placed);
    const std::string handle = placedLine.substr(12, placedLine.find(' ', 12) - 12);
    EXPECT_EQ(placedLine, "KXTEST_PART " + handle + " 1600x800") << "placed from the first window";

    const std::size_t before =
        run.out.find("KXTEST_PARAM_EDIT csv= drawing= number=0 requested=0 edited=none");
    ASSERT_NE(before, std::string::npos) << "nothing prepared before the click\n" << run.out;
    const std::size_t after = run.out.find("KXTEST_PARAM_EDIT csv=", before + 1);
    ASSERT_NE(after, std::string::npos) << run.out;
    const std::string line = lineAt(after);
    // Prepared from the block's own records: the table of its name in its part folder, its
    // drawing there and its view as the number.
    EXPECT_NE(line.find("\\機器\\可変\\VP-1.csv drawing="), std::string::npos) << line;
    EXPECT_NE(line.find("\\機器\\可変\\VP-1-01.dxf number=1 "), std::string::npos) << line;
    // The edit met the request, opened the window for that table and, on its OK, rebuilt the
    // part and let it go.
    EXPECT_NE(line.find(" requested=0 edited=none "), std::string::npos) << line;
    const std::size_t csv = line.find("csv=") + 4;
    const std::string table = line.substr(csv, line.find(' ', csv) - csv);
    EXPECT_NE(line.find(" table=" + table), std::string::npos) << line;
    const std::size_t window = run.out.find("KXTEST_DIALOG " + table + " P001", before);
    EXPECT_LT(window, after) << "the edit's window, for the part's table\n" << run.out;

    const std::size_t rebuilt = run.out.find("KXTEST_PART ", after);
    ASSERT_NE(rebuilt, std::string::npos) << run.out;
    EXPECT_EQ(lineAt(rebuilt), "KXTEST_PART " + handle + " 2000x1000") << "the same block, larger";
    EXPECT_EQ(run.out.find("KXTEST_PART ", rebuilt + 1), std::string::npos) << "no second part";

    ExpectAuditedAndPictured(out, {});
    const std::map<std::string, SavedPart> parts = OpenSaved(out / "route.dxf");
    ASSERT_EQ(parts.size(), 1u) << run.out;
    ASSERT_EQ(parts.begin()->first, handle);
    auto reference = host::OpenForRead<host::BlockReference>(parts.begin()->second.id);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->Position().IsEqualTo({1000, 1000, 0})) << "in place";
    const auto extents = reference->GeomExtents();
    ASSERT_TRUE(extents && extents->IsValid());
    EXPECT_NEAR(extents->Max().x - extents->Min().x, 2000, 1) << "the edit's W";
    EXPECT_NEAR(extents->Max().y - extents->Min().y, 1000, 1) << "and D";
    // Its link names the folder its table was found in.
    const auto link = hostutil::XDataStrings(parts.begin()->second.id, L"KX_LINK");
    ASSERT_TRUE(link && !link->empty());
    const host::StringList fields = host::Split(link->front(), L"|");
    ASSERT_GE(fields.size(), 6u) << host::ToUtf8(link->front());
    EXPECT_TRUE(fields[1].empty()) << host::ToUtf8(link->front());
    EXPECT_EQ(fields[4], L"\\機器\\可変\\") << host::ToUtf8(link->front());
}

// VP-1 placed from the pane and edited by a double-click with Alt, the window now asking for a
// larger box drawn by two corners at another level and number: an edit cancelled at the direction
// line, at the first corner or while the second is dragged ends the command and leaves the drawing
// as it was (the placed part keeps its size, level and number); an outline drawn takes the edit.
TEST_F(VariablePartScriptTest, ACancelledCornerPickOfAnEditLeavesThePlacedPartAsItWas)
{
    ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"ｵﾌﾟｼｮﾝ",
                                         L"自動ｺﾏﾝﾄﾞ", L"ON"));
    constexpr char kLine[] = "@pick 2500,3000\n", kCorner[] = "100,2000\n",
                   kDrag[] = "@move 400,2300\n@move 500,2500\n";
    struct Case {
        const char* name;
        std::string answers;  // to the direction line, first corner and second corner prompts
        const char* lastPrompt;
        double width;
        const wchar_t* number;
        int level;
    };
    const Case cases[] = {
        {"line", "@esc\n", "線分を選択", 1600, L"AHU-1", 0},
        {"first", std::string(kLine) + "@esc\n", "１点目を指示", 1600, L"AHU-1", 0},
        {"second", std::string(kLine) + kCorner + kDrag + "@esc\n", "２点目を指示", 1600, L"AHU-1",
         0},
        {"drawn", std::string(kLine) + kCorner + kDrag + "500,2500\n", "２点目を指示", 2000,
         L"AHU-2", 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = Out(c.name);
        const auto run = Run(std::string("@key ESC\nLINE\n0,3000\n5000,3000\n\n"
                                         "KXTEST_DIALOG_DOUBLE\nKX_BOX_PARTS\n"
                                         "@ui \"桝配置\" 102 dblclick \"VP\"\n"
                                         "@move 990,990\n@move 1000,1000\n@click 1000,1000\n@esc\n"
                                         "KXTEST_DIALOG_LARGER\nKXTEST_DIALOG_BY_CORNERS\n"
                                         "ZOOM W 0,0 5000,4000\nKX_MAIN_AWAKU\n"
                                         "@dblclick 1800,1000 alt\n") +
                                 c.answers,
                             out, KX_VARIABLE_PART_MODULE_PATH);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(c.lastPrompt), std::string::npos) << run.out;
        ExpectAuditedAndPictured(out, {});
        const std::map<std::string, SavedPart> parts = OpenSaved(out / "route.dxf");
        ASSERT_EQ(parts.size(), 1u) << run.out;
        const host::ObjectId part = parts.begin()->second.id;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        const auto extents = reference->GeomExtents();
        ASSERT_TRUE(extents && extents->IsValid());
        EXPECT_NEAR(extents->Max().x - extents->Min().x, c.width, 1);
        reference.Close();
        const auto item = [&](const wchar_t* name) {
            std::wstring text;
            DuctCore_GetAttrValue(part, name, text);
            return text;
        };
        EXPECT_EQ(item(L"S001"), c.number);
        EXPECT_EQ(host::WtoI(item(L"SELV")), c.level);
    }
}

// With a dimension window double in its place (the module's test command), the same choice
// places VP-1 as a P001 block from the parametric-part dispatcher, and TW100 a P391 tower of
// three blocks linked by KX_TOWER; the drawing is saved, audited and pictured.
TEST_F(VariablePartScriptTest, WithTheWindowsDoubleAVariablePartAndATowerArePlaced)
{
    const fs::path out = Out("placed");
    const auto run = Run("@key ESC\nKXTEST_DIALOG_DOUBLE\nKX_BOX_PARTS\n"
                         "@ui \"桝配置\" 102 dblclick \"VP\"\n"
                         "@move 990,990\n@move 1000,1000\n@click 1000,1000\n@esc\n"
                         "KX_BOX_PARTS\n@ui \"桝配置\" 102 dblclick \"TW100\"\n"
                         "@move 3990,990\n@move 4000,1000\n@click 4000,1000\n@esc\n"
                         "ZOOM W 0,0 5000,2000\n"
                         "@picture window 0,0 5000,2000 \"OUT/placed.png\"\n",
                         out, KX_VARIABLE_PART_MODULE_PATH);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("KXTEST_DIALOG"), std::string::npos) << run.out;
    ExpectAuditedAndPictured(out, {"placed.png"});
    const std::map<std::string, SavedPart> parts = OpenSaved(out / "route.dxf");
    ASSERT_EQ(parts.size(), 4u) << run.out;
    host::ObjectIdList towers;
    host::ObjectId box;
    for (const auto& [handle, part] : parts)
        if (hostutil::HasXData(part.id, L"KX_TOWER"))
            towers.push_back(part.id);
        else
            box = part.id;
    ASSERT_FALSE(box.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(box);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->Position().IsEqualTo({1000, 1000, 0}));
    const auto extents = reference->GeomExtents();
    ASSERT_TRUE(extents && extents->IsValid());
    EXPECT_NEAR(extents->Max().x - extents->Min().x, 1600, 1) << "drawn from the window's W";
    EXPECT_NEAR(extents->Max().y - extents->Min().y, 800, 1) << "and D";
    std::wstring code;
    DuctCore_GetAttrValue(box, L"SSNM", code);
    EXPECT_EQ(code, L"P001");
    std::wstring number;
    DuctCore_GetAttrValue(box, L"S001", number);
    EXPECT_EQ(number, L"AHU-1") << "the dialog's equipment number";

    ASSERT_EQ(towers.size(), 3u) << "body, skirt and base";
    for (const host::ObjectId id : towers) {
        const auto record = hostutil::XDataStrings(id, L"KX_TOWER");
        ASSERT_TRUE(record && record->size() == 4u);
        EXPECT_EQ(record->front(), id.GetHandle().ToText()) << "each block names itself first";
    }
    for (const host::ObjectId id : towers)
        for (int n = 0; n < 3; ++n) {
            EXPECT_FALSE(GetTowerLinkedId(id, n).IsNull()) << n;
            EXPECT_EQ(GetTowerLinkedId(id, n), GetTowerLinkedId(towers.front(), n)) << n;
        }
    const host::ObjectId body = GetTowerLinkedId(towers.front(), 0);
    const host::ObjectId skirt = GetTowerLinkedId(towers.front(), 1);
    const host::ObjectId base = GetTowerLinkedId(towers.front(), 2);
    const auto level = [](host::ObjectId id) {
        std::wstring text;
        DuctCore_GetAttrValue(id, L"S401", text);
        return host::WtoF(text);
    };
    EXPECT_DOUBLE_EQ(level(body) - level(base), 800) << "the skirt's 300 over the base's 500";
    EXPECT_DOUBLE_EQ(level(skirt) - level(base), 500);
    const auto item = [](host::ObjectId id, const wchar_t* name) {
        std::wstring text;
        DuctCore_GetAttrValue(id, name, text);
        return text;
    };
    // The skirt carries the body's values 1 and 3, the base 4 and 5.
    EXPECT_EQ(item(skirt, L"PM01"), L"1200");
    EXPECT_EQ(item(skirt, L"PM02"), L"300");
    EXPECT_EQ(item(base, L"PM01"), L"900");
    EXPECT_EQ(item(base, L"PM02"), L"500");
    // Each block links to the tower drawing, the skirt and base to their own names, below the
    // standard-parts folder.
    const auto link = [](host::ObjectId id) {
        const auto record = hostutil::XDataStrings(id, L"KX_LINK");
        return record && !record->empty() ? record->front() : std::wstring();
    };
    const host::StringList bodyLink = host::Split(link(body), L"|");
    ASSERT_GE(bodyLink.size(), 6u) << host::ToUtf8(link(body));
    EXPECT_EQ(bodyLink[0], L"0");
    EXPECT_TRUE(bodyLink[1].ends_with(L"TW100.dxf")) << host::ToUtf8(bodyLink[1]);
    EXPECT_EQ(bodyLink[1].find(L"C:\\kx\\Parts"), std::wstring::npos);
    EXPECT_EQ(bodyLink[2], L"2") << "the tower row";
    const std::wstring skirtLink = link(skirt), baseLink = link(base);
    EXPECT_NE(skirtLink.find(L"スカート.dxf|2|"), std::wstring::npos) << host::ToUtf8(skirtLink);
    EXPECT_NE(baseLink.find(L"基礎(八角形).dxf|2|"), std::wstring::npos) << host::ToUtf8(baseLink);
}

}  // namespace
}  // namespace tarvo::testing
