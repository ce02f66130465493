// The import option dialog and its cell drop-down on the sample material files of the tests:
// the start without a material file, the cells a click opens, picks with the mouse and with the
// keys, Escape, the narrow and the off-screen column, OK storing the tables, and 保存's names.
#include "AddIn/KXCeq/tables/option_files.h"
#include "AddIn/KXCeq/tests/ceq_test_support.h"
#include "AddIn/KXCeq/ui/option_dialog.h"

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/input_queue.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using kxceq::CDlgOption;
using kxceq::OptionPage;

class OptionDialog : public kxceq_test::CeqFixture {
protected:
    void SetUp() override
    {
        CeqFixture::SetUp();
        kxceq_test::WriteCp932(root / "Parts/経路/配管/給水/鋼管/材質定義.mtl", L"SGP|VLP|\n");
        fs::remove(root / "System/KXCeq/Option/default/default_option.ini");
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        state.optionPaths = kxceq::StartingOptionPaths();
        dialog = std::make_unique<CDlgOption>(state);
        ASSERT_TRUE(dialog->CreateModeless());
    }
    void TearDown() override
    {
        dialog.reset();
        host::InputQueue::Get().Clear();
        CeqFixture::TearDown();
    }
    std::vector<std::wstring> Boxes() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    OptionPage& Duct() { return dialog->DuctPage(); }
    std::wstring DuctCell(int row, int column) { return Duct().List().ItemText(row, column); }
    std::vector<std::wstring> Entries()
    {
        std::vector<std::wstring> entries;
        for (int i = 0; i < Duct().Editor().Count(); ++i)
            entries.push_back(Duct().Editor().ItemText(i));
        return entries;
    }
    static void Key(host::WindowHandle window, int key)
    {
        host::Post(window, host::msg::kKeyDown, static_cast<host::WParam>(key));
        host::PumpUntilIdle();
    }
    std::unique_ptr<CDlgOption> dialog;
};

class OptionDialogStart : public kxceq_test::CeqFixture {};

TEST_F(OptionDialogStart, AMissingDuctMaterialFileIsSaidAndTheDialogEndsWithZero)
{
    fs::remove(root / "System/KXCeq/Option/ダクト_材質.ini");
    host::Transcript::Get().Clear();
    EXPECT_EQ(kxceq::RunImportOptionDialog(state), 0);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"「ダクト_材質.ini」ファイルを見つけません！");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Error);
}

TEST_F(OptionDialog, OnlyTheEditableCellsOpenTheDropDownWithTheirEntries)
{
    ASSERT_EQ(Duct().List().Count(), 16);
    EXPECT_EQ(DuctCell(0, 2), L"給気");
    for (int column : {0, 1}) {
        Duct().OnCellClick(0, column);
        EXPECT_FALSE(Duct().Editor().Handle().IsVisible()) << column;
        EXPECT_EQ(Duct().Editor().Count(), 0) << column;
    }
    Duct().OnCellClick(0, 2);
    EXPECT_TRUE(Duct().Editor().Handle().IsVisible());
    EXPECT_EQ(Entries(), (std::vector<std::wstring>{L"給気", L"給気ダクト"}));
    EXPECT_EQ(Duct().Editor().Selection(), 0);
    // The round row of the pair takes the use items of its rectangular row's CEQ use.
    Duct().OnCellClick(1, 3);
    EXPECT_EQ(Entries(), std::vector<std::wstring>{L"スパイラル"});
}

TEST_F(OptionDialog, ATextNotListedSelectsTheFirstEntryAndEscapeLeavesTheCell)
{
    Duct().List().SetItemText(0, 3, L"特注");
    Duct().OnCellClick(0, 3);
    EXPECT_EQ(Duct().Editor().Selection(), 0);
    Key(Duct().Editor().Handle(), 0x28);  // Down: the selection moves only
    EXPECT_EQ(Duct().Editor().Selection(), 1);
    Key(Duct().Editor().Handle(), 0x1B);
    EXPECT_FALSE(Duct().Editor().Handle().IsVisible());
    EXPECT_EQ(DuctCell(0, 3), L"特注");
    EXPECT_TRUE(dialog->Handle().Exists()) << "Escape closes neither page nor dialog";
    // Escape in the list itself does not close the dialog either.
    Key(Duct().List().Handle(), 0x1B);
    EXPECT_TRUE(dialog->Handle().Exists());
}

TEST_F(OptionDialog, AMousePickRefreshesTypeThenMaterialButDownAndReturnOnlyTheItem)
{
    // Keys: Down + Return writes 給気ダクト and nothing else.
    Duct().OnCellClick(0, 2);
    Key(Duct().Editor().Handle(), 0x28);
    Key(Duct().Editor().Handle(), 0x0D);
    EXPECT_EQ(DuctCell(0, 2), L"給気ダクト");
    EXPECT_EQ(DuctCell(0, 3), L"一般");
    EXPECT_EQ(DuctCell(0, 4), L"亜鉛鉄板");
    EXPECT_FALSE(Duct().Editor().Handle().IsVisible());

    // The mouse: the use item 給気 again, then its type and material follow; the type 低圧's pick
    // refreshes the material only.
    Duct().List().SetItemText(0, 3, L"X");
    Duct().List().SetItemText(0, 4, L"Y");
    Duct().OnCellClick(0, 2);
    host::UiAction pick{.windowId = 219, .controlId = -1, .verb = host::UiVerb::Select, .value = 0};
    ASSERT_TRUE(Duct().ApplyAction(pick));
    EXPECT_EQ(DuctCell(0, 2), L"給気");
    EXPECT_EQ(DuctCell(0, 3), L"一般");
    EXPECT_EQ(DuctCell(0, 4), L"亜鉛鉄板");
    EXPECT_FALSE(Duct().Editor().Handle().IsVisible());
}

TEST_F(OptionDialog, ANarrowColumnNeverShowsAndAnOffScreenOneScrollsIntoView)
{
    CListCtrlEx& list = Duct().List();
    const host::RectPx unplaced = Duct().Editor().Handle().PlacedRect();
    list.SetColumnWidth(3, 4);
    Duct().OnCellClick(0, 3);
    EXPECT_EQ(Duct().Editor().Row(), -1) << "never shown";
    EXPECT_EQ(Duct().Editor().Handle().PlacedRect(), unplaced);
    list.SetColumnWidth(3, 120);

    // Column 4 starts at 90 + 60 + 95 + 120 = 365 px, beyond a list 300 px wide: the list scrolls
    // it to its left edge and the drop-down opens 1 px inside it.
    list.SetColumnWidth(4, 400);
    const host::RectPx placed = list.Handle().PlacedRect();
    ASSERT_TRUE(list.Handle().Place({placed.left, placed.top, placed.left + 300, placed.bottom}));
    Duct().OnCellClick(2, 4);
    ASSERT_EQ(Duct().Editor().Row(), 2);
    EXPECT_EQ(list.ScrollX(), 365);
    const host::RectPx editor = Duct().Editor().Handle().PlacedRect();
    EXPECT_EQ(editor.left, list.ItemRect(2)->left + 365 + 1);
    EXPECT_LE(editor.right, list.Handle().ClientRect().right);

    // Near the list's end it scrolls as far as it goes, and the drop-down follows.
    list.Scroll(-list.ScrollX());
    list.SetColumnWidth(4, 132);
    Duct().OnCellClick(4, 4);
    const int scrolled = list.ScrollX();
    EXPECT_GT(scrolled, 0);
    EXPECT_LT(scrolled, 365);
    EXPECT_EQ(Duct().Editor().Handle().PlacedRect().left, 365 - scrolled + 1);
}

TEST_F(OptionDialog, OkStoresEveryCellAndAFailingPipeRowKeepsTheDuctRowsStored)
{
    dialog->PipePage().List().SetItemText(3, 1, L"不明");
    host::Send(dialog->Handle(), host::msg::kCommand, host::kIdOk);
    EXPECT_TRUE(dialog->Handle().Exists()) << "stays open after the failed cell";
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"配管リストの3行目の「区分」に誤りを見つけました！"});
    EXPECT_EQ(state.RectDuctOptions[0], (host::StringList{L"角ダクト", L"給気", L"一般", L"亜鉛鉄板"}));
    EXPECT_EQ(state.RoundDuctOptions[7][0], L"丸ダクト");

    dialog->PipePage().List().SetItemText(3, 1, L"給水");
    host::Send(dialog->Handle(), host::msg::kCommand, host::kIdOk);
    EXPECT_FALSE(dialog->Handle().Exists()) << "ended with OK";
    EXPECT_EQ(state.PipeOptions[3], (host::StringList{L"給水", L"鋼管", L"SGP"}));
}

TEST_F(OptionDialog, SavingAddsIniToANameWithoutItAndToACapitalExtension)
{
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"mine", "mine.ini"}, {"X.INI", "X.INI.ini"}, {"y.ini", "y.ini"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(root / c.typed)}});
        host::Send(dialog->Handle(), host::msg::kCommand, kxceq::option_ids::kSave);
        EXPECT_TRUE(fs::exists(root / c.written));
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"保存成功しました！"});
    }
    // The saved file loads back into the same cells.
    const auto before = Duct().Rows();
    Duct().List().SetItemText(0, 3, L"changed");
    host::InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(root / "mine.ini")}});
    host::Send(dialog->Handle(), host::msg::kCommand, kxceq::option_ids::kLoad);
    EXPECT_EQ(Duct().Rows(), before);
    EXPECT_EQ(state.optionPaths.optionFileInUse, 1);
}

}  // namespace
