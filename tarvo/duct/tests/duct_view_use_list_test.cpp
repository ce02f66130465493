// The palette's division and use lists, the use filter by product files and the size-table path,
// on the sample duct parts library and on projects written by the tests.
#include "duct_library_fixture.h"

#include "tarvo/common/records/current_project.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/encoding.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <utility>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

const std::wstring kDuctFolder = L"C:\\kx\\Parts\\経路\\ダクト";

// The commands the palette window is sent, seen before its own procedure handles them.
struct CommandLog {
    std::vector<host::WParam> seen;
    host::WindowProc palette = nullptr;
};
CommandLog& Log()
{
    static CommandLog log;
    return log;
}
host::LResult RecordCommands(host::WindowHandle w, host::MessageId id, host::WParam wParam,
                             host::LParam lParam)
{
    if (id == host::msg::kCommand)
        Log().seen.push_back(wParam);
    return Log().palette(w, id, wParam, lParam);
}

class DuctViewUseListTest : public DuctLibraryTest {
protected:
    void SetUp() override
    {
        DuctLibraryTest::SetUp();
        (void)AddRunTimeList(ids::kDivisionList, {});
        (void)AddRunTimeList(ids::kUseList, {});
        WriteBytes(SystemDir() / "KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=C:\\kx\\Projects\n");
    }
    // A project of the store, current from now on.
    void UseProject(const std::string& name, const std::wstring& text)
    {
        auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(Installation() / "Projects" / (name + ".prj"), *bytes);
        CurrentProjectName() = host::FromUtf8(name);
    }
    std::vector<std::wstring> UseCodes()
    {
        std::vector<std::wstring> codes;
        for (int row = 0; row < static_cast<int>(Items(ids::kUseList).size()); ++row)
            codes.push_back(Palette().GetUseCode(row));
        return codes;
    }
};

TEST_F(DuctViewUseListTest, DivisionsComeInTheOrderFileOrder)
{
    Palette().LoadDivisionList(true);
    // ダクト.odr: 角ダクト, 丸ダクト, then the use folders of the part drawings.
    EXPECT_EQ(Items(ids::kDivisionList),
              (std::vector<std::wstring>{L"角ダクト", L"丸ダクト", L"給気", L"還気", L"排気"}));
    EXPECT_EQ(Chosen(ids::kDivisionList), 0);

    UseProject("DP", L"[PROJECT]\nNAME=DP\n[DUCT-001]\nKIND=丸ダクト\nUSED=給気\n"
                     L"[DUCT-002]\nKIND=角ダクト\nUSED=給気\n[DUCT-003]\nKIND=丸ダクト\nUSED=一般\n");
    Palette().LoadDivisionList(true);
    EXPECT_EQ(Items(ids::kDivisionList), (std::vector<std::wstring>{L"丸ダクト", L"角ダクト"}));
    duct::DuctPaletteGlobals().busDuctMode = 1;  // bus ducts list no project
    Palette().m_strRouteFolder = L"\\経路\\バスダクト";
    Palette().LoadDivisionList(false);
    EXPECT_EQ(Items(ids::kDivisionList), (std::vector<std::wstring>{L"幹線"}));
}

TEST_F(DuctViewUseListTest, TheDivisionChangeRunsAtOnceOrFromTheQueue)
{
    Log() = {};
    Log().palette = Palette().Handle().ReplaceProcedure(&RecordCommands);
    const host::WParam change = host::MakeWParam(ids::kDivisionList, host::notify::kComboSelChange);
    DuctView_ReloadDivisionList();  // the open palette, directly
    EXPECT_EQ(Log().seen, (std::vector<host::WParam>{change}));
    EXPECT_EQ(Items(ids::kDivisionList).size(), 5u);
    Log().seen.clear();
    Palette().LoadDivisionList(false);
    EXPECT_TRUE(Log().seen.empty());
    host::PumpUntilIdle();
    EXPECT_EQ(Log().seen, (std::vector<host::WParam>{change}));
    (void)Palette().Handle().ReplaceProcedure(Log().palette);
}

TEST_F(DuctViewUseListTest, UsesComeInOrderWithoutHyphenatedTablesAndWithTheirCodes)
{
    // An order that puts the wanted use second; 給気-2 is never offered.
    WriteTable("角ダクト/角ダクト.odr", L"# order\n排気|1\n給気|2\n給気-2|3\n一般|4\n");
    Palette().LoadUseList(L"角ダクト", L"sa");
    EXPECT_EQ(Items(ids::kUseList), (std::vector<std::wstring>{L"排気", L"給気", L"一般"}));
    EXPECT_EQ(UseCodes(), (std::vector<std::wstring>{L"排気", L"SA", L"一般"}));
    EXPECT_EQ(Chosen(ids::kUseList), 1) << "the wanted use code, ignoring case";
    EXPECT_EQ(Palette().m_strUseCode, L"SA");
    EXPECT_EQ(Palette().m_strUse, L"給気");
    EXPECT_EQ(Palette().m_strPartsTable, kDuctFolder + L"\\角ダクト\\給気\\給気.csv");
    EXPECT_TRUE(Control(ids::kUseList).IsEnabled());
    EXPECT_TRUE(Control(ids::kWidthList).IsVisible());
    EXPECT_FALSE(Control(ids::kDiameterList).IsVisible());

    // A use table without S303 gives two blanks, one without data an empty code; no wanted
    // code chooses the first.
    WriteTable("角ダクト/排気/排気.csv", L"排気|角ダクト|S016|KAKU\n");
    WriteTable("角ダクト/一般/一般.csv", L"# nothing\n");
    Palette().LoadUseList(L"角ダクト", L"XX");
    EXPECT_EQ(Items(ids::kUseList), (std::vector<std::wstring>{L"排気", L"給気", L"一般"}));
    EXPECT_EQ(UseCodes(), (std::vector<std::wstring>{L"  ", L"SA", L""}));
    EXPECT_EQ(Chosen(ids::kUseList), 0);

    Palette().LoadUseList(L"丸ダクト", L"SA");
    EXPECT_EQ(Items(ids::kUseList), (std::vector<std::wstring>{L"一般", L"フレキ", L"給気"}));
    EXPECT_EQ(Chosen(ids::kUseList), 2);
    EXPECT_TRUE(Control(ids::kDiameterList).IsVisible());
}

TEST_F(DuctViewUseListTest, AProjectKeepsItsOwnUsesInItsOrder)
{
    UseProject("DP", L"[PROJECT]\nNAME=DP\n[DUCT-001]\nKIND=角ダクト\nUSED=一般\n"
                     L"[DUCT-002]\nKIND=角ダクト\nUSED=給気\n[DUCT-003]\nKIND=丸ダクト\nUSED=フレキ\n");
    Palette().LoadUseList(L"角ダクト", L"");
    EXPECT_EQ(Items(ids::kUseList), (std::vector<std::wstring>{L"一般", L"給気"}));
    EXPECT_EQ(Palette().m_strUse, L"一般");

    // A division whose tables the project does not use: an empty, disabled list.
    UseProject("DP", L"[PROJECT]\nNAME=DP\n[DUCT-001]\nKIND=角ダクト\nUSED=還気\n");
    Palette().m_strUse = L"kept";
    Palette().LoadUseList(L"角ダクト", L"");
    EXPECT_TRUE(Items(ids::kUseList).empty());
    EXPECT_FALSE(Control(ids::kUseList).IsEnabled());
    EXPECT_EQ(Palette().m_strUse, L"kept");
}

TEST_F(DuctViewUseListTest, WithoutThePartsSettingTheUseListStaysAsItWas)
{
    UseSettingsText("");
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n");
    Fill(ids::kUseList, {L"old"});
    Palette().LoadUseList(L"角ダクト", L"SA");
    EXPECT_EQ(Items(ids::kUseList), (std::vector<std::wstring>{L"old"}));
}

TEST_F(DuctViewUseListTest, OnlyUsesWithAProductFileStay)
{
    fs::remove(DuctFolder() / fs::u8path("角ダクト/排気/低圧/亜鉛鉄板/亜鉛鉄板.pro"));
    Palette().LoadUseList(L"角ダクト", L"SA");
    Palette().FilterUseCombo(L"C:\\kx\\Parts", L"角ダクト");
    // Only 給気 (低圧\GI\GI.pro) and 一般 (低圧\亜鉛鉄板\亜鉛鉄板.pro) have a product file; its
    // first field becomes the use code. 排気's is taken away.
    EXPECT_EQ(Items(ids::kUseList), (std::vector<std::wstring>{L"給気", L"一般"}));
    EXPECT_EQ(UseCodes(), (std::vector<std::wstring>{L"GI", L"x"}));
    EXPECT_EQ(Chosen(ids::kUseList), 0);

    // A product file without data removes its use too; then the list is empty.
    WriteTable("角ダクト/給気/低圧/GI/GI.pro", L"製品ファイル\n製品名|線幅|線種|\n");
    WriteTable("角ダクト/一般/低圧/亜鉛鉄板/亜鉛鉄板.pro", L"製品ファイル\n製品名|線幅|線種|\n");
    Palette().LoadUseList(L"角ダクト", L"SA");
    Palette().FilterUseCombo(L"C:\\kx\\Parts", L"角ダクト");
    EXPECT_TRUE(Items(ids::kUseList).empty());
    EXPECT_EQ(Chosen(ids::kUseList), -1);
}

TEST_F(DuctViewUseListTest, TheSizeTablePathNamesTheChosenTable)
{
    Palette().LoadUseList(L"角ダクト", L"SA");
    Fill(ids::kDivisionList, {L"角ダクト", L"丸ダクト"});
    Choose(ids::kDivisionList, 0);
    Fill(ids::kTypeList, {L"低圧", L"高圧"});
    Choose(ids::kTypeList, 0);
    Fill(ids::kMaterialList, {L"GI"});
    Choose(ids::kMaterialList, 0);
    std::wstring path;
    std::wstring division;
    EXPECT_EQ(Palette().BuildSizeTablePath(path, division), 0);
    EXPECT_EQ(division, L"角ダクト");
    EXPECT_EQ(path, kDuctFolder + L"\\角ダクト\\給気\\低圧\\GI\\GI.csv");
    EXPECT_EQ(Palette().m_strPartsTable, path);
    // It names the sample's table, whose rows give the palette's defaults: each id is followed by
    // its value.
    const host::StringList fields = duct::ReadFlatTable(path);
    for (const auto& [id, value] : {std::pair{L"S401", L"2700"}, {L"S121", L"400"}, {L"S122", L"300"}}) {
        const auto at = std::find(fields.begin(), fields.end(), id);
        EXPECT_TRUE(at != fields.end() && at + 1 != fields.end() && *(at + 1) == value)
            << host::ToUtf8(id);
    }

    Palette().m_strDivision = L"丸ダクト";
    Palette().m_strUse = L"給気";
    Palette().m_strType = L"高圧";
    Palette().m_strMaterial = L"GI";
    Palette().MakeSizeTablePath();
    EXPECT_EQ(Palette().m_strPartsTable, kDuctFolder + L"\\丸ダクト\\給気\\高圧\\GI\\GI.csv");

    DuctView_ShowSizeTableInManager();
    EXPECT_EQ(duct::DuctPaletteGlobals().managerTablePath,
              L"C:\\kx\\Parts\\\\経路\\ダクト\\角ダクト\\給気\\低圧\\GI\\GI.csv");
}

}  // namespace
}  // namespace tarvo::testing
