// The master-attribute page on a small master tree: the levels read from their list files, index
// 0 below level 1 as "not specified", the result folder and table of the deepest chosen level,
// the electrical-equipment switch on 次へ, and the missing system folder treated as cancel.
#include "AddIn/KXUserParts/pages/master_page.h"

#include "AddIn/KXUserParts/tests/up_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

namespace kxup_test {
namespace {

namespace master_ids = kxup::master_page;
using Indexes = std::array<int, kxup::kMasterLevels>;
using Names = std::vector<std::wstring>;

// M\ﾏｽﾀCSV.odr: 空調設備, 電気設備. Below 空調設備: 00指定しない, 送風機, ﾀﾞﾝﾊﾟ; below ﾀﾞﾝﾊﾟ:
// 00指定しない, VD, FD.
class MasterPageTest : public UpFixture {
protected:
    void SetUp() override
    {
        UpFixture::SetUp();
        WriteCp932(Master() / "ﾏｽﾀCSV.odr", L"空調設備|電気設備\r\n");
        WriteCp932(Master() / "空調設備" / "空調設備.odr", L"00指定しない\r\n送風機\r\nﾀﾞﾝﾊﾟ\r\n");
        WriteCp932(Master() / "空調設備" / "ﾀﾞﾝﾊﾟ" / "ﾀﾞﾝﾊﾟ.odr", L"00指定しない|VD|FD\r\n");
        WriteCp932(Master() / "電気設備" / "電気設備.odr", L"00指定しない\r\n照明\r\n");
    }
    fs::path Master() const { return SystemFolder() / "ﾕｰｻﾞ部品" / "ﾏｽﾀCSV"; }
    std::wstring MasterText(const std::wstring& below = {}) const
    {
        return host::PathToText(SystemFolder()) + L"\\ﾕｰｻﾞ部品\\ﾏｽﾀCSV" + below;
    }
    static Names NotSpecified() { return {L"00指定しない"}; }
};

TEST_F(MasterPageTest, AllIndexesZeroChooseTheFirstFieldAndItsTable)
{
    kxup::MasterChoice choice;
    ASSERT_TRUE(choice.Show({0, 0, 0, 0, 0}));
    EXPECT_EQ(choice.Level(1).shown, (Names{L"空調設備", L"電気設備"}));
    EXPECT_EQ(choice.Level(1).shownChoice, L"空調設備");
    EXPECT_EQ(choice.Level(2).shown, (Names{L"00指定しない", L"送風機", L"ﾀﾞﾝﾊﾟ"}));
    EXPECT_EQ(choice.Level(2).shownChoice, L"00指定しない");
    for (int level = 3; level <= 5; ++level)
        EXPECT_EQ(choice.Level(level).shown, NotSpecified()) << level;
    EXPECT_EQ(choice.ResultFolder(), MasterText(L"\\空調設備"));
    EXPECT_EQ(choice.ResultTable(), MasterText(L"\\空調設備\\空調設備.csv"));
}

TEST_F(MasterPageTest, ChoosingALevelReadsTheNextFromItsFolderAndZeroGoesBack)
{
    kxup::MasterChoice choice;
    ASSERT_TRUE(choice.Show({0, 0, 0, 0, 0}));
    ASSERT_TRUE(choice.Select(2, 2));
    EXPECT_EQ(choice.Level(3).shown, (Names{L"00指定しない", L"VD", L"FD"}));
    EXPECT_EQ(choice.Level(4).shown, NotSpecified());
    EXPECT_EQ(choice.Level(5).shown, NotSpecified());
    EXPECT_EQ(choice.ResultFolder(), MasterText(L"\\空調設備\\ﾀﾞﾝﾊﾟ"));
    EXPECT_EQ(choice.ResultTable(), MasterText(L"\\空調設備\\ﾀﾞﾝﾊﾟ\\ﾀﾞﾝﾊﾟ.csv"));
    EXPECT_EQ(choice.Indexes(), (Indexes{0, 2, 0, 0, 0}));

    ASSERT_TRUE(choice.Select(2, 0));
    EXPECT_EQ(choice.Level(3).shown, NotSpecified());
    EXPECT_EQ(choice.ResultFolder(), MasterText(L"\\空調設備")) << "back to level 1";

    ASSERT_TRUE(choice.Select(2, 2));
    ASSERT_TRUE(choice.Select(1, 1));
    EXPECT_EQ(choice.Level(2).shown, (Names{L"00指定しない", L"照明"}));
    EXPECT_EQ(choice.Indexes(), (Indexes{1, 0, 0, 0, 0})) << "the levels below start again";
    EXPECT_EQ(choice.ResultFolder(), MasterText(L"\\電気設備"));
}

TEST_F(MasterPageTest, HandedInIndexesAreShownAndOnesBeyondTheirListBecomeZero)
{
    kxup::MasterChoice choice;
    ASSERT_TRUE(choice.Show({0, 2, 1, 0, 0}));
    EXPECT_EQ(choice.Level(3).shownChoice, L"VD");
    EXPECT_EQ(choice.ResultFolder(), MasterText(L"\\空調設備\\ﾀﾞﾝﾊﾟ\\VD"));

    ASSERT_TRUE(choice.Show({7, 9, 0, 0, 0}));
    EXPECT_EQ(choice.Indexes()[0], 0);
    EXPECT_EQ(choice.Indexes()[1], 0);
    EXPECT_EQ(choice.ResultFolder(), MasterText(L"\\空調設備"));
}

TEST_F(MasterPageTest, TheMasterFolderKeyWins)
{
    const fs::path own = Folder() / "own" / "ﾏｽﾀ";
    WriteCp932(own / "ﾏｽﾀ.odr", L"衛生設備\r\n");
    SetMain(L"ﾕｰｻﾞﾏｽﾀCSV", host::PathToText(own));
    kxup::MasterChoice choice;
    ASSERT_TRUE(choice.Show({0, 0, 0, 0, 0}));
    EXPECT_EQ(choice.ResultFolder(), host::PathToText(own) + L"\\衛生設備");
    EXPECT_TRUE(choice.Level(2).shown.empty()) << "no list file below it";
}

class MasterPageRunTest : public MasterPageTest {
protected:
    int Run(std::vector<host::InputEvent> inputs, CUserPartsdlg4& page)
    {
        for (const host::InputEvent& input : inputs)
            host::InputQueue::Get().Push(input);
        const int code = page.DoModal();
        EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
        return code;
    }
    static host::UiAction Click(int id)
    {
        return host::UiAction{.windowId = master_ids::kResource, .controlId = id};
    }
    static host::UiAction Choose(int level, int index)
    {
        return host::UiAction{.windowId = master_ids::kResource,
                              .controlId = master_ids::kFirstCombo + level - 1,
                              .verb = host::UiVerb::Select,
                              .value = index};
    }
};

TEST_F(MasterPageRunTest, TheElectricalSwitchIsSetOnNextAndClearedByAnotherField)
{
    CUserPartsdlg4 page;
    EXPECT_EQ(Run({Choose(1, 1), Click(host::kIdOk)}, page), 1);
    EXPECT_EQ(kxup::ModuleState().electricalEquipment, 1);
    EXPECT_EQ(page.Choice().ResultFolder(), MasterText(L"\\電気設備"));
    int field = -1, major = -1, middle = -1, minor = -1, detail = -1;
    page.GetLevelIndexes(field, major, middle, minor, detail);
    EXPECT_EQ((Indexes{field, major, middle, minor, detail}), (Indexes{1, 0, 0, 0, 0}));

    CUserPartsdlg4 back;
    back.SetLevelIndexes(0, 2, 0, 0, 0);
    EXPECT_EQ(Run({Click(master_ids::kBack)}, back), 3);
    EXPECT_EQ(kxup::ModuleState().electricalEquipment, 1) << "戻る leaves it";
    EXPECT_EQ(back.Choice().ResultFolder(), MasterText(L"\\空調設備\\ﾀﾞﾝﾊﾟ"));

    CUserPartsdlg4 other;
    EXPECT_EQ(Run({Click(host::kIdOk)}, other), 1);
    EXPECT_EQ(kxup::ModuleState().electricalEquipment, 0);
}

TEST_F(MasterPageRunTest, ThePageShowsTheChosenLevelsAnEmptyListAndNotSpecifiedBelow)
{
    struct Pictured : CUserPartsdlg4 {
        fs::path picture;
        bool OnInit() override
        {
            const bool focus = CUserPartsdlg4::OnInit();
            EXPECT_EQ(host::RenderWindowToPng(Handle(), host::PathToText(picture)),
                      host::Status::Ok);
            for (int i = 0; i < kxup::kMasterLevels; ++i)
                texts.push_back(Item(master_ids::kFirstCombo + i).Text());
            return focus;
        }
        Names texts;
    } page;
    page.picture = Folder() / "master-page.png";
    page.SetLevelIndexes(0, 2, 1, 0, 0);
    EXPECT_EQ(Run({Click(host::kIdCancel)}, page), 2);
    // VD has no list file: level 4 stays empty; level 5 is not specified below it.
    EXPECT_EQ(page.texts, (Names{L"空調設備", L"ﾀﾞﾝﾊﾟ", L"VD", L"", L"00指定しない"}));
}

TEST_F(MasterPageRunTest, WithoutASystemFolderThePageEndsAtOnceAndTheJobIsCancelled)
{
    RemoveMain(L"ｼｽﾃﾑ");
    CUserPartsdlg4 page;
    EXPECT_EQ(Run({}, page), -1);
    EXPECT_EQ(kxup::MasterPageStepResult(-1), -1) << "not shown again";
    EXPECT_EQ(kxup::MasterPageStepResult(1), 0);
    EXPECT_EQ(kxup::MasterPageStepResult(2), -1);
    EXPECT_EQ(kxup::MasterPageStepResult(3), 2);
    EXPECT_EQ(kxup::MasterPageStepResult(7), 1);
}

}  // namespace
}  // namespace kxup_test
