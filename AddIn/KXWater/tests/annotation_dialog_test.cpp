// The annotation settings dialog: its pages filled from Kxwater.ini and the title table, the
// attribute rows moved, added, edited and deleted with their messages, and what "設定" writes.
#include "AddIn/KXWater/ui/annotation_dialog.h"

#include "AddIn/KXWater/tests/water_fixture.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <filesystem>

namespace kxwater {
namespace {

namespace aids = annotation_ids;

// The values let the tests tell things apart: 経路 lists S999, which the title table leaves out, 機器
// holds a single id, and the two sections differ in colour. The last value contains an equals sign
// of its own, so only the first one in the line may end the key.
constexpr wchar_t kDialogIni[] =
    L"[旗上げ]\r\n画層=_KX_旗\r\n色=1\r\n文字高さ=2.5\r\n引出し角=45\r\n引出し長=5\r\n"
    L"矢印=黒丸\r\n矢印サイズ=1\r\n区切り記号=/\r\n経路=S120,S999,S401\r\nエルボ=S120\r\n"
    L"チーズ=S120\r\n継手=S120\r\n機器=S401\r\nその他=\r\n"
    L"[ルート寸法]\r\n画層=_KX_ルート寸法\r\n色=2\r\n文字高さ=2.5\r\n文字はなれ量=0.5\r\n"
    L"補助線はなれ量=1\r\n矢印=黒丸\r\n矢印サイズ=1\r\n寸法文字1=L=\\%1m\r\n";

class AnnotationDialogTest : public testing::WaterDrawing {
protected:
    void SetUp() override
    {
        WaterDrawing::SetUp();
        // The settings, the title table and main.ini must all be written before the dialog is
        // made, since the pages are expected to show them right after creation.
        WriteWaterIni(kDialogIni);
        const std::filesystem::path parts = m_root / "Parts";
        std::filesystem::create_directories(parts);
        ASSERT_EQ(host::WriteTextFile(parts / "属性IDタイトル.csv",
                                      L"S120|口径|\r\nS401|高さ|\r\nS301|材質|\r\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
        ASSERT_EQ(host::WriteTextFile(m_root / "main.ini",
                                      L"[環境設定]\r\nｼｽﾃﾑ=" + m_root.wstring() + L"\r\n標準部品=" +
                                          parts.wstring() + L"\r\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
        // The transcript is one object shared by the whole process; messages of an earlier test
        // would otherwise turn up in LastBox.
        host::Transcript::Get().Clear();
        m_dialog = std::make_unique<CTabWater>();
        ASSERT_TRUE(m_dialog->CreateModeless());
    }
    void TearDown() override
    {
        // The dialog goes before the base class takes down what it was built on.
        m_dialog.reset();
        WaterDrawing::TearDown();
    }
    CHataDlg& Flag() { return m_dialog->FlagPage(); }
    std::wstring Saved(const wchar_t* section, const wchar_t* key)
    {
        const std::wstring file = (m_root / "Custom" / "Kxwater.ini").wstring();
        return KxComn_GetEnv(file.c_str(), section, key);
    }
    // Index -1 addresses all rows, so the old selection is dropped first; SelectRow(-1) therefore
    // leaves nothing selected.
    void SelectRow(int row)
    {
        CListCtrlEx& list = Flag().Attributes();
        (void)list.SetItemState(-1, 0, host::kListStateSelected);
        if (row >= 0)
            (void)list.SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    }
    // Setting a combo box selection by message sends no change notification, so a test that needs
    // the reaction calls the page's method itself.
    void SelectIn(int comboId, int index)
    {
        (void)host::Send(Flag().Item(comboId), host::msg::kComboSetCurSel,
                         static_cast<host::WParam>(index));
    }
    host::StringList Rows()
    {
        host::StringList rows;
        CListCtrlEx& list = Flag().Attributes();
        for (int row = 0; row < list.Count(); ++row)
            rows.push_back(list.ItemText(row, 0));
        return rows;
    }
    // No box gives an empty text and leaves icon untouched, so comparing with an empty string
    // checks that nothing was shown.
    static std::wstring LastBox(host::MessageBoxIcon* icon = nullptr)
    {
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (boxes.empty())
            return {};
        if (icon != nullptr)
            *icon = boxes.back().icon;
        return boxes.back().text;
    }
    std::unique_ptr<CTabWater> m_dialog;
};

TEST_F(AnnotationDialogTest, PagesShowTheSettingsAndTheTitlesOfTheFirstClass)
{
    EXPECT_EQ(Flag().Colors().Selection(), 2) << "colour 1 is the entry at position 2";
    EXPECT_EQ(Flag().Colors().SelectedColorIndex(), 1);
    EXPECT_EQ(Flag().Arrows().SelectedArrowHead(), L"黒丸");
    EXPECT_LT(Flag().Arrows().FindStringExact(-1, L"ユーザ矢印"), 0);
    EXPECT_EQ(Flag().ItemText(aids::kSeparator), L"/");
    EXPECT_EQ(Flag().ItemText(aids::kTextHeight), L"2.5");
    EXPECT_EQ(Rows(), (host::StringList{L"口径", L"", L"高さ"})) << "S999 has no title";
    EXPECT_EQ(m_dialog->DimPage().Colors().SelectedColorIndex(), 2);
    // The dimension page uses the control id of the leader angle for its text gap, hence the 0.5
    // from 文字はなれ量.
    EXPECT_EQ(m_dialog->DimPage().ItemText(aids::kLeaderAngle), L"0.5");
    EXPECT_FALSE(Flag().Item(host::kIdOk).IsEnabled());
}

TEST_F(AnnotationDialogTest, MovingRowsKeepsIdsWithoutTitleAndStopsAtTheEnds)
{
    SelectRow(-1);
    Flag().MoveSelected(-1);
    host::MessageBoxIcon icon{};
    EXPECT_EQ(LastBox(&icon), L"選択されていません。");
    EXPECT_EQ(icon, host::MessageBoxIcon::Error);
    // Cleared so that the empty LastBox below proves that the two moves at the ends gave no
    // message.
    host::Transcript::Get().Clear();

    SelectRow(0);
    Flag().MoveSelected(-1);  // the first row goes no higher
    SelectRow(2);
    Flag().MoveSelected(1);  // the last no lower
    EXPECT_EQ(LastBox(), L"");
    EXPECT_EQ(Flag().ClassIds(0), (host::StringList{L"S120", L"S999", L"S401"}));

    // S120, S999, S401 becomes S999, S120, S401. The untitled S999 shows as an empty row but is
    // moved and saved like the others.
    SelectRow(0);
    Flag().MoveSelected(1);
    EXPECT_EQ(Rows(), (host::StringList{L"", L"口径", L"高さ"}));
    EXPECT_EQ(Flag().ClassIds(0), (host::StringList{L"S999", L"S120", L"S401"}));
    m_dialog->OnAccept();
    EXPECT_EQ(LastBox(&icon), L"旗上げ環境を設定しました。");
    EXPECT_EQ(icon, host::MessageBoxIcon::Information);
    EXPECT_EQ(Saved(L"旗上げ", L"経路"), L"S999,S120,S401");
    EXPECT_EQ(Saved(L"旗上げ", L"色"), L"1") << "the unchanged colour is written back";
    EXPECT_EQ(Saved(L"旗上げ", L"矢印"), L"黒丸");
}

TEST_F(AnnotationDialogTest, AddingAndEditingRefuseATitleAlreadyListed)
{
    SelectIn(aids::kTitles, 0);  // 口径, in the list already
    Flag().AddSelectedTitle();
    EXPECT_EQ(LastBox(), L"既に登録されています。");
    SelectRow(1);
    Flag().EditSelected();
    EXPECT_EQ(LastBox(), L"既に登録されています。");
    // Both refusals leave the three ids as they were.
    EXPECT_EQ(Flag().ClassIds(0).size(), 3u);

    // Row 1 is still selected from the refused edit, so its id S999 gives way to S301, the third
    // line of the title table.
    SelectIn(aids::kTitles, 2);  // 材質
    Flag().EditSelected();
    EXPECT_EQ(Rows(), (host::StringList{L"口径", L"材質", L"高さ"}));
    EXPECT_EQ(Flag().ClassIds(0), (host::StringList{L"S120", L"S301", L"S401"}));
}

TEST_F(AnnotationDialogTest, DeletingTheOnlyRowSavesAnEmptyValue)
{
    SelectIn(aids::kClass, 2);  // 機器: S401 alone
    Flag().ChangeClass();
    EXPECT_EQ(Rows(), host::StringList{L"高さ"});
    SelectRow(0);
    Flag().DeleteSelected();
    EXPECT_TRUE(Rows().empty());
    Flag().Save();
    EXPECT_EQ(Saved(L"旗上げ", L"機器"), L"");
    // The section starts with fourteen keys; emptying one value must not cost the section its
    // other keys.
    EXPECT_TRUE(
        host::ReadProfileKeys((m_root / "Custom" / "Kxwater.ini").wstring(), L"旗上げ").size() >=
        13u);
}

TEST_F(AnnotationDialogTest, TheRouteTabSavesOnlyItsPage)
{
    (void)Flag().Item(aids::kTextHeight).SetText(L"9");
    (void)m_dialog->DimPage().Item(aids::kTextHeight).SetText(L"3.5");
    (void)m_dialog->Tabs().SetSelection(1);
    m_dialog->ShowPage(1);
    m_dialog->OnAccept();
    EXPECT_EQ(LastBox(), L"ルート寸法環境を設定しました。");
    EXPECT_EQ(Saved(L"ルート寸法", L"文字高さ"), L"3.5");
    EXPECT_EQ(Saved(L"ルート寸法", L"色"), L"2");
    // The 9 typed on the flag page is not written: only the page in view is saved, and the file
    // keeps 2.5.
    EXPECT_EQ(Saved(L"旗上げ", L"文字高さ"), L"2.5");
    EXPECT_EQ(Saved(L"ルート寸法", L"寸法文字1"), L"L=\\%1m") << "patterns are not touched";
}

TEST_F(AnnotationDialogTest, AFileThatCannotBeWrittenGivesTheFailureMessages)
{
    const std::filesystem::path ini = m_root / "Custom" / "Kxwater.ini";
    // The file has to go first, as a folder cannot be made under the name of an existing file.
    std::filesystem::remove(ini);
    std::filesystem::create_directories(ini);  // a folder in its place: nothing can be written
    host::MessageBoxIcon icon{};
    Flag().Save();
    EXPECT_EQ(LastBox(&icon), L"旗上げ環境の設定に失敗しました。");
    EXPECT_EQ(icon, host::MessageBoxIcon::Error);
    m_dialog->DimPage().Save();
    EXPECT_EQ(LastBox(&icon), L"ルート寸法環境の設定に失敗しました。");
}

TEST_F(AnnotationDialogTest, BothTabsArePictured)
{
    const std::filesystem::path out = m_root / "pictures";
    std::filesystem::create_directories(out);
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        (void)m_dialog->Tabs().SetSelection(tab);
        m_dialog->ShowPage(tab);
        const std::wstring path = (out / ("tab" + std::to_string(tab) + ".png")).wstring();
        ASSERT_EQ(host::RenderWindowToPng(m_dialog->Handle(), path), host::Status::Ok);
        // A lower bound on the size catches an empty picture; what the picture shows is not
        // compared.
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        // The variable names an existing folder that receives copies for viewing; when it is
        // unset, the pictures stay under m_root only. Overwriting lets the test run again into the
        // same folder.
        if (const char* keep = std::getenv("KXWATER_KEEP_PICTURES"))
            std::filesystem::copy_file(
                path,
                std::filesystem::path(keep) / ("annotation-tab" + std::to_string(tab) + ".png"),
                std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace kxwater
