// The handrail dialog 手摺作図 as the user meets it: the steel kinds and sizes it opens with and a
// kind change, the grid's answers, 配置's checks of the seven rows with their messages and the
// numbers stored, Enter doing nothing, and the sketch in its frame.
#include "AddIn/3DDeck/dialog/handrail_dialog.h"

#include "AddIn/3DDeck/dialog/handrail_dialog_template.h"
#include "AddIn/3DDeck/dialog/handrail_sketch.h"
#include "AddIn/3DDeck/settings/handrail_settings.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/ui/canvas.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

namespace ids = deck::handrail_ids;
namespace fs = std::filesystem;
using deck::Handrail;

// Gives each test known steel lists, seven acceptable rows and empty input and message records,
// since the settings, catalogues, transcript and input queue are shared state that outlives a
// single dialog.
class HandrailDialogTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the deck state is filled and reset
        // within its lifetime.
        SteelTest::SetUp();
        deck::ResetHandrailSettings();
        deck::ResetStageCatalogues();
        deck::StageCatalogues& lists = deck::StageCatalogueLists();
        // A size is offered only when it is in these lists and in memberStyles, so the names
        // overlap just partly. That leaves RBφ16 and RBφ19 for 丸鋼, 25A and 50A for パイプ, in the
        // order given here and not in that of the styles.
        lists.rodNames = {L"RBφ16", L"RBφ19", L"RBφ22"};
        lists.pipeNames = {L"25A", L"40A", L"50A"};
        // RBφ22 and 40A have no style, ONLYSTYLE no catalogue entry.
        steel3d::Steel3D_State().memberStyles = {L"50A", L"RBφ19", L"ONLYSTYLE", L"RBφ16", L"25A"};
        FillGoodRows();
        // The sketch control has to be registered before a test creates the dialog that contains
        // it.
        deck::RegisterHandrailSketch(host::ThisModule());
        m_resources.emplace(host::ThisModule());
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        // Reset by hand because the fixture's members are destroyed only after TearDown, which
        // would leave the module's resources selected while the base cleans up.
        m_resources.reset();
        host::InputQueue::Get().Clear();
        deck::ResetHandrailSettings();
        deck::ResetStageCatalogues();
        SteelTest::TearDown();
    }
    // The sample's seven values, every one of which 配置 takes.
    static void FillGoodRows()
    {
        // Lets a test looping over cases start each one anew, without numbers or edits left from
        // the case before.
        deck::ResetHandrailSettings();
        const std::array<const wchar_t*, 7> values = {L"1000.00", L"500.00", L"1000.00", L"1",
                                                      L"2",       L"1",      L"2"};
        for (std::size_t row = 0; row < values.size(); ++row)
            Handrail().rows[row].valueText = values[row];
    }
    static host::StringList Items(const host::ComboBox& combo)
    {
        host::StringList items;
        for (int i = 0; i < combo.Count(); ++i)
            items.push_back(combo.ItemText(i));
        return items;
    }
    // Sends the dialog the command a button click would produce, so its handler runs at once
    // without a modal loop.
    static void Click(deck::CHrailDlg& dialog, int id)
    {
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked),
                         0);
    }
    // Sets the selection first because the handler reads the combo when the notification arrives;
    // the notification is sent separately to stand for the user's choice.
    static void Choose(deck::CHrailDlg& dialog, int id, int index)
    {
        (void)dialog.Combo(id).SetSelection(index);
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kComboSelChange),
                         0);
    }
    // A combo without a selection gives a marker text, so a failed comparison reads clearly and
    // ItemText is not asked for index -1.
    static std::wstring Selected(const host::ComboBox& combo)
    {
        return combo.Selection() < 0 ? L"(none)" : combo.ItemText(combo.Selection());
    }
    // Optional so that the resource scope can begin in SetUp and end in TearDown instead of
    // following the fixture's own construction.
    std::optional<host::ScopedResourceModule> m_resources;
};

// Opening the dialog already writes to the state: the kind text is stored each time, but a size
// name is stored only where the name was empty. A name that is not offered stays as it is,
// although the combo shows the first size.
TEST_F(HandrailDialogTest, TheSteelItOpensWithFollowsTheStoredKindsAndNames)
{
    struct Case {
        const char* what;
        int railIndex;
        const wchar_t* railName;
        int postIndex;
        const wchar_t* postName;
        const wchar_t* railKindShown;
        const wchar_t* railSizeShown;
        const wchar_t* railNameAfter;
        const wchar_t* postKindShown;
        const wchar_t* postSizeShown;
        const wchar_t* postNameAfter;
    };
    // In the last case 40A has no style, so the rail combo shows 25A while the state still says
    // 40A; the user has to choose before the stored name changes.
    const Case cases[] = {
        {"kind index 2 and -1 open as 丸鋼, empty names take the first size", 2, L"", -1, L"",
         L"丸鋼", L"RBφ16", L"RBφ16", L"丸鋼", L"RBφ16", L"RBφ16"},
        {"stored names in the lists are selected", 0, L"RBφ19", 1, L"50A", L"丸鋼", L"RBφ19",
         L"RBφ19", L"パイプ", L"50A", L"50A"},
        {"a stored name not in the list shows the first size and stays", 1, L"40A", 0, L"RBφ22",
         L"パイプ", L"25A", L"40A", L"丸鋼", L"RBφ16", L"RBφ22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Handrail().railKindIndex = c.railIndex;
        Handrail().postKindIndex = c.postIndex;
        // The kind text starts empty, so the text found afterwards must have been written by the
        // dialog from the index.
        steel3d::Steel3D_State().stageRail = {L"", c.railName};
        steel3d::Steel3D_State().stagePost = {L"", c.postName};
        deck::CHrailDlg dialog;
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_EQ(Items(dialog.Combo(ids::kRailKind)), (host::StringList{L"丸鋼", L"パイプ"}));
        EXPECT_EQ(Selected(dialog.Combo(ids::kRailKind)), c.railKindShown);
        EXPECT_EQ(Selected(dialog.Combo(ids::kRailMember)), c.railSizeShown);
        EXPECT_EQ(steel3d::Steel3D_State().stageRail.kind, c.railKindShown);
        EXPECT_EQ(steel3d::Steel3D_State().stageRail.name, c.railNameAfter);
        EXPECT_EQ(Selected(dialog.Combo(ids::kPostKind)), c.postKindShown);
        EXPECT_EQ(Selected(dialog.Combo(ids::kPostMember)), c.postSizeShown);
        EXPECT_EQ(steel3d::Steel3D_State().stagePost.kind, c.postKindShown);
        EXPECT_EQ(steel3d::Steel3D_State().stagePost.name, c.postNameAfter);
        // The first case stores index 2, so these bounds show that the index itself is corrected
        // and not merely the selection shown.
        EXPECT_GE(Handrail().railKindIndex, 0);
        EXPECT_LE(Handrail().railKindIndex, 1);
    }
}

TEST_F(HandrailDialogTest, TheSizesAreTheCatalogueEntriesWithStylesInCatalogueOrder)
{
    deck::CHrailDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(Items(dialog.Combo(ids::kRailMember)), (host::StringList{L"RBφ16", L"RBφ19"}));
    host::ComboBox& sizes = dialog.Combo(ids::kPostMember);
    // Called on a combo the dialog has already filled: the exact list afterwards shows that the
    // old sizes are removed first.
    deck::FillHandrailSizes(sizes, L"パイプ");
    EXPECT_EQ(Items(sizes), (host::StringList{L"25A", L"50A"}));
    deck::FillHandrailSizes(sizes, L"平鋼");
    EXPECT_TRUE(Items(sizes).empty()) << "only the two handrail kinds have sizes";
}

// Unlike opening the dialog, a change of kind always replaces the stored name, since a size of the
// old kind would not fit the new one.
TEST_F(HandrailDialogTest, AKindChangeSelectsAndStoresTheFirstSizeAndAPickStoresTheSize)
{
    steel3d::Steel3D_State().stageRail = {L"", L"RBφ22"};  // not in the list
    deck::CHrailDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(steel3d::Steel3D_State().stageRail.name, L"RBφ22");
    // Index 1 of RBφ16 and RBφ19, the two sizes offered for 丸鋼.
    Choose(dialog, ids::kRailMember, 1);
    EXPECT_EQ(steel3d::Steel3D_State().stageRail.name, L"RBφ19") << "picked";
    Choose(dialog, ids::kRailKind, 1);
    EXPECT_EQ(Handrail().railKindIndex, 1);
    EXPECT_EQ(steel3d::Steel3D_State().stageRail.kind, L"パイプ");
    EXPECT_EQ(Selected(dialog.Combo(ids::kRailMember)), L"25A");
    EXPECT_EQ(steel3d::Steel3D_State().stageRail.name, L"25A");
    // The rail already has 25A from its own change, so the last check can only show that the
    // post's handler does not disturb it.
    Choose(dialog, ids::kPostKind, 1);
    EXPECT_EQ(steel3d::Steel3D_State().stagePost.name, L"25A");
    EXPECT_EQ(steel3d::Steel3D_State().stageRail.name, L"25A") << "the rail stays";
}

// Grid cells are addressed as column, then row: column 0 holds the fixed titles and column 1 the
// values, with grid row n backed by settings row n.
TEST_F(HandrailDialogTest, TheGridShowsTheSevenTitlesReadOnlyAndTakesEditedValues)
{
    deck::CHrailDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    CVirtualGridCtrl& grid = dialog.Grid();
    EXPECT_EQ(Handrail().rowCount, 7);
    ASSERT_EQ(grid.GetRowCount(), 7);
    ASSERT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetColumn(0)->GetWidth(), 152);
    EXPECT_EQ(grid.GetColumn(1)->GetWidth(), 55);
    EXPECT_TRUE(grid.GetColumn(0)->GetFixedSize());
    const wchar_t* titles[] = {
        L"手摺高さ:Ｈ",      L"水平支持材高さ:Ｓ", L"開口幅:Ｗ",       L"Ａ辺(開口部)垂直支持材数",
        L"Ｂ辺垂直支持材数", L"Ｃ辺垂直支持材数",  L"Ｄ辺垂直支持材数"};
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.GetCellText({0, row}), titles[row]);
        EXPECT_EQ(grid.GetCellText({1, row}),
                  Handrail().rows[static_cast<std::size_t>(row)].valueText);
        EXPECT_TRUE(grid.IsCellReadOnly({0, row}));
        EXPECT_FALSE(grid.IsCellReadOnly({1, row}));
    }
    // An edit reaches the row's text at once, while its number stays 0 until the rows are checked.
    std::wstring edited = L"1200";
    grid.SetEditText({1, 2}, edited);
    EXPECT_EQ(Handrail().rows[2].valueText, L"1200");
    EXPECT_EQ(Handrail().rows[2].realValue, 0) << "numbers change only on 配置";
    // Writing to the title column is tried directly, past the read-only flag, and must still leave
    // the stored title alone.
    std::wstring title = L"changed";
    grid.SetEditText({0, 2}, title);
    EXPECT_EQ(Handrail().rows[2].title, L"開口幅:Ｗ");
}

// Each case spoils or varies one row of an otherwise good set, so the message and the result can
// come from that row alone.
TEST_F(HandrailDialogTest, PlaceChecksEachRowAndClosesOnlyWhenAllPass)
{
    struct Case {
        const char* what;
        int row;
        const wchar_t* text;
        const wchar_t* message;  // null: the dialog closes with OK
        double real;             // the row's number afterwards (rows 0-2)
        int whole;               // (rows 3-6)
    };
    // The number is stored even when the row is refused: 0.4 stays 0.4 and a count of 10 stays 10.
    // Text that does not read as a number, such as "1,000", leaves 0, as does the count -1. A
    // height passes from 0.5, a count from 0 to 9, and 1.5 is cut to 1.
    const Case cases[] = {
        {"height 0.4", 0, L"0.4", L"手摺高さを正しく入力して下さい。　", 0.4, 0},
        {"height 0.5", 0, L"0.5", nullptr, 0.5, 0},
        {"empty height", 0, L"", L"手摺高さを正しく入力して下さい。　", 0, 0},
        {"support height 0", 1, L"0", L"水平支持材高さを正しく入力して下さい。　", 0, 0},
        {"opening with a comma", 2, L"1,000", L"開口幅を正しく入力して下さい。　", 0, 0},
        {"side A 10", 3, L"10", L"Ａ辺垂直支持材数は９本以内を指定して下さい。　", 0, 10},
        {"side B 10", 4, L"10", L"Ｂ辺垂直支持材数を９本以内を指定して下さい。　", 0, 10},
        {"side C minus", 5, L"-1", L"Ｃ辺垂直支持材数を正しく入力して下さい。　", 0, 0},
        {"side D 10", 6, L"10", L"Ｄ辺垂直支持材数を９本以内を指定して下さい。　", 0, 10},
        {"side D 9", 6, L"9", nullptr, 0, 9},
        {"side B 1.5 is 1", 4, L"1.5", nullptr, 0, 1},
        {"empty count is 0", 5, L"", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillGoodRows();
        Handrail().rows[static_cast<std::size_t>(c.row)].valueText = c.text;
        // Cleared for each case so that the box count below covers this run only.
        host::Transcript::Get().Clear();
        // Queued before RunModal, which does not return until the dialog ends. When the check
        // refuses the row, no further input is waiting and the run ends as a cancel.
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = ids::kResource, .controlId = ids::kPlace});
        deck::CHrailDlg dialog;
        const int result = dialog.RunModal();
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        const deck::HandrailRow& row = Handrail().rows[static_cast<std::size_t>(c.row)];
        if (c.message == nullptr) {
            EXPECT_EQ(result, host::kIdOk);
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_EQ(result, host::kIdCancel) << "open until the inputs ran out";
            // Exactly one box means that checking stops at the refused row. The text is compared
            // whole, including its trailing full-width space.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
        }
        if (c.row <= 2)
            EXPECT_EQ(row.realValue, c.real);
        else
            EXPECT_EQ(row.intValue, c.whole);
        // Row 0 passed before the refused row was reached, so its "1000.00" has already become a
        // number; a refusal does not take that back.
        if (c.message != nullptr && c.row > 0)
            EXPECT_EQ(Handrail().rows[0].realValue, 1000) << "rows before keep their numbers";
    }
}

TEST_F(HandrailDialogTest, ARefusedRowGetsTheGridsFocusOnItsValue)
{
    // Side B with 12 is above the limit of 9, while the rows before it pass, so the focus must
    // land on column 1, row 4.
    Handrail().rows[4].valueText = L"12";
    deck::CHrailDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    Click(dialog, ids::kPlace);
    EXPECT_EQ(dialog.Grid().GetFocusCell(), (kxcomn::GridCell{1, 4}));
    EXPECT_TRUE(dialog.Handle().Exists()) << "the dialog stays open";
}

TEST_F(HandrailDialogTest, ItOpensCentredOverTheMainFrame)
{
    deck::CHrailDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    const host::RectPx frame = host::MainFrame().Handle().ScreenRect();
    const host::RectPx own = dialog.Handle().ScreenRect();
    // The midpoints are whole pixels, so halving an odd sum may shift either one; a difference of
    // 1 is allowed.
    EXPECT_NEAR((own.left + own.right) / 2, (frame.left + frame.right) / 2, 1);
    EXPECT_NEAR((own.top + own.bottom) / 2, (frame.top + frame.bottom) / 2, 1);
}

TEST_F(HandrailDialogTest, EnterNeitherChecksNorCloses)
{
    Handrail().rows[0].valueText = L"0";  // a check would say so
    // 0x0D is the virtual key code of Enter.
    host::InputQueue::Get().Push(host::KeyPress{.virtualKey = 0x0D});
    deck::CHrailDlg dialog;
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel) << "open until the inputs ran out";
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    // Shows that the key was really taken from the queue; otherwise the absence of a message would
    // prove nothing.
    EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    EXPECT_EQ(Handrail().rows[0].realValue, 0);
}

TEST_F(HandrailDialogTest, TheSketchIsDrawnAtTheFramesTopLeftCornerAndThePictureIsWritten)
{
    deck::CHrailDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    // Loaded here separately to learn the picture's size, which the drawing recorded below is
    // matched against.
    const std::optional<host::Bitmap> bitmap =
        host::LoadModuleBitmap(host::ThisModule(), ids::kSketchBitmap);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Width(), 279);
    EXPECT_EQ(bitmap->Height(), 316);
    // A client rectangle starts at 0, 0, so its right and bottom serve as the canvas's width and
    // height.
    const host::RectPx client = dialog.Item(ids::kSketchFrame).ClientRect();
    host::Canvas canvas(client.right, client.bottom);
    (void)host::Send(dialog.Item(ids::kSketchFrame), host::msg::kPaint,
                     host::WParamFromPointer(&canvas));
    // Counts the image draws that have the sketch's width and start at the frame's origin; one is
    // expected, so a second drawing or a shifted one fails.
    int shown = 0;
    for (const host::DrawOp& op : canvas.Recording())
        if (op.kind == host::DrawOpKind::Blit && op.image != nullptr &&
            op.image->Width() == bitmap->Width() && op.rect.left == 0 && op.rect.top == 0)
            ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(dialog.Item(host::kIdOk).IsVisible()) << "the default button is hidden";
    const fs::path picture = Folder() / "handrail-dialog.png";
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), Text(picture)), host::Status::Ok);
    EXPECT_TRUE(fs::exists(picture));
}

}  // namespace
