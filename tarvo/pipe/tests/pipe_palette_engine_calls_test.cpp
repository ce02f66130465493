// The pipe palette's calls for the engines and the line-switch commands: the line-number list
// read again after a new number, flanged slope ends, and the riser drawings by size or single-line.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "pipe_palette_fixture.h"
#include "tarvo/common/settings_access.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;

// The parts built here differ only in two records, the link record and the attribute record, which
// are what the slope end test reads.
class PipePaletteEngineCallsTest : public PipePaletteTest {
protected:
    // A part whose link record has item 5 and whose attribute record has FGTP (none when null).
    host::ObjectId AddPart(const wchar_t* item5, const wchar_t* flange)
    {
        host::Database& db = doc->GetDatabase();
        host::ObjectId definition;
        {
            auto blocks = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            definition = *blocks->Add(
                std::make_unique<host::BlockRecord>(L"RB-" + std::to_wstring(++m_blocks)));
        }
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        const host::ObjectId part = *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d{}, definition));
        space.Close();
        // Items are counted from 0, so the value put in after the three zeros is item 5.
        const std::wstring link = std::wstring(L"2|給水|0|0|0|") + item5 + L"|";
        EXPECT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {link}),
                  hostutil::XDataWrite::Written);
        host::StringList attributes{L"1|RB|1|"};
        // With null the FGTP record is left out altogether, which is a different case from a
        // record holding "-".
        if (flange != nullptr)
            attributes.push_back(std::wstring(L"FGTP|") + flange + L"|9|1|9|1|");
        EXPECT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, attributes),
                  hostutil::XDataWrite::Written);
        return part;
    }

private:
    int m_blocks = 0;
};

TEST_F(PipePaletteEngineCallsTest, ANewLineNumberIsListedAndTheTypedTextKept)
{
    UseOptions("LINE_NUMBER=ON");
    CPipeView& palette = OpenPalette();
    const std::vector<std::wstring> before = Items(ids::kLineNumberList);
    ASSERT_EQ(before, (std::vector<std::wstring>{L"W-101", L"W-102", L"W-201", L"HW-101"}));
    // The number is typed before the refresh, because filling the list again could otherwise lose
    // the text in its edit field.
    ASSERT_TRUE(Control(ids::kLineNumberList).SetText(L"G-7"));
    WriteBytes(SystemDir() / "プロジェクト定義データ" / "ライン番号データ.dat",
               "W-101|W-102|W-201|HW-101|G-7\r\n");
    // The list was read from this file when the palette opened, so the cached text has to go
    // before the refresh can find G-7.
    host::ClearFileCache();
    CPipeView_LineNumberAdded(palette);
    // The entries keep the order of the file and are not sorted: HW-101 stays behind W-201 and the
    // new number comes last.
    EXPECT_EQ(Items(ids::kLineNumberList),
              (std::vector<std::wstring>{L"W-101", L"W-102", L"W-201", L"HW-101", L"G-7"}));
    EXPECT_EQ(Chosen(ids::kLineNumberList), L"G-7");
}

TEST_F(PipePaletteEngineCallsTest, WithoutTheLineNumberListTheRefreshDoesNothing)
{
    // Without the LINE_NUMBER option the palette has no such list, and the call must cope with the
    // missing control.
    CPipeView& palette = OpenPalette();
    CPipeView_LineNumberAdded(palette);
    EXPECT_TRUE(Control(ids::kLineNumberList).IsNull());
}

TEST_F(PipePaletteEngineCallsTest, AFlangedSlopeEndHasItsLinkItemAndAFlangeType)
{
    CPipeView& palette = OpenPalette();
    // Both conditions are needed: item 5 is 03 or 04, and FGTP is there with something other than
    // "-". So 03 with 7 is flanged, while 02 with the same 7 is not.
    const struct {
        const wchar_t* item5;
        const wchar_t* flange;
        bool flanged;
    } cases[] = {{L"03", L"7", true},  {L"04", L"12", true}, {L"03", L"-", false},
                 {L"04", nullptr, false}, {L"02", L"7", false}, {L"", L"7", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.item5) + L" " + (c.flange ? c.flange : L"none")));
        EXPECT_EQ(CPipeView_IsFlangedSlopeEnd(palette, AddPart(c.item5, c.flange)), c.flanged);
    }
    // A null id gives a plain false, so callers need not test for it first.
    EXPECT_FALSE(CPipeView_IsFlangedSlopeEnd(palette, host::ObjectId{}));
}

TEST_F(PipePaletteEngineCallsTest, TheRiserDrawingOfASizeOrTheSingleLineRiser)
{
    UseSettingsText("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\索引", "");
    // The shared settings code reads its file through this variable, so it is pointed at the same
    // file as the plug-in's settings.
    KXCE_INIFILE = Settings().settingsFile;
    host::ClearFileCache();
    CPipeView& palette = OpenPalette();
    // The seventh field, R50, is the name of the riser drawing; the sixth, SGP50, is not used for
    // the path.
    palette.m_sizeRows = {{L"50A", L"SGP", L"60.5", L"3.8", L"0", L"SGP50", L"R50", L"2B"}};
    std::wstring file;
    // The size is matched without regard to case, 50a finding 50A. The path is filled in even when
    // the result is 0 for a drawing that does not exist.
    EXPECT_EQ(CPipeView_GetRiserPartFile(palette, file, true, L"50a"), 0) << "no drawing yet";
    EXPECT_EQ(file, tarvo::SystemFolder() + L"\\立管\\R50.dxf");
    fs::create_directories(SystemDir() / "立管");
    WriteBytes(SystemDir() / "立管" / "R50.dxf", "0\nEOF\n");
    EXPECT_EQ(CPipeView_GetRiserPartFile(palette, file, true, L"50a"), 2);
    // The size 65A has no row, so the result is 0 although a riser drawing is in the folder.
    EXPECT_EQ(CPipeView_GetRiserPartFile(palette, file, true, L"65A"), 0);

    // Paths below C:\kx are looked up in the test's installation folder, so files written here are
    // found under the C:\kx names expected below.
    const fs::path others = Installation() / "Parts" / "索引" / "その他部品";
    fs::create_directories(others);
    EXPECT_EQ(CPipeView_GetRiserPartFile(palette, file, false, L""), 0);
    EXPECT_EQ(file, L"C:\\kx\\Parts\\索引\\その他部品\\単線立管-01.dxf");
    WriteBytes(others / "単線立管-01.dxf", "0\nEOF\n");
    EXPECT_EQ(CPipeView_GetRiserPartFile(palette, file, false, L""), 1);
    // In plant mode another drawing name is used, so the single-line riser just found no longer
    // counts and the result falls from 1 to 0.
    palette.m_bPlant = true;
    EXPECT_EQ(CPipeView_GetRiserPartFile(palette, file, false, L""), 0);
    WriteBytes(others / "単線実寸立管-01.kxf", "KXF");
    // The result 3 tells that the .kxf exists, but the name handed back still ends in .dxf; a
    // caller has to go by the result to know which file is there.
    EXPECT_EQ(CPipeView_GetRiserPartFile(palette, file, false, L""), 3) << "its figure file";
    EXPECT_EQ(file, L"C:\\kx\\Parts\\索引\\その他部品\\単線実寸立管-01.dxf");
}

}  // namespace
}  // namespace tarvo::testing
