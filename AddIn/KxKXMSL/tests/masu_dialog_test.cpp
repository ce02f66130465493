// The pit-list dialog opened by KX_MSL_MASU on picked entities: its rows, the edit row, the
// attribute writes, the check colour and what closing it does.
#include "AddIn/KxKXMSL/tests/masu_fixture.h"
#include "AddIn/KxKXMSL/ui/masu_dialog_template.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

namespace {

namespace ids = kxmsl::masu_ids;
using kxmsl_test::MasuFixture;

// Drives the dialog through ApplyAction, as a user's clicks and entries would, and reads results
// from the list, the pits' records and their colours.
class MasuDialog : public MasuFixture {
protected:
    static bool Act(cKXMSL_Masudlg& dialog, int control, host::UiVerb verb,
                    std::variant<std::monostate, int, std::wstring> value = {})
    {
        return dialog.ApplyAction(
            host::UiAction{.controlId = control, .verb = verb, .value = std::move(value)});
    }
    static std::vector<std::wstring> Row(const cKXMSL_Masudlg& dialog, int row)
    {
        std::vector<std::wstring> cells;
        // Reads the eleven titled columns; the twelfth has no title and is left out.
        for (int sub = 0; sub < 11; ++sub)
            cells.push_back(dialog.List().ItemText(row, sub));
        return cells;
    }
    static void Deselect(const cKXMSL_Masudlg& dialog)
    {
        // An item index of -1 applies the change to every row. The mask names only the selected
        // bit, and a state of 0 clears it.
        host::ListViewItem none{
            .mask = host::kListItemState, .state = 0, .stateMask = host::kListStateSelected};
        (void)host::Send(dialog.List().Handle(), host::msg::kListViewSetItemState,
                         static_cast<host::WParam>(-1), host::LParamFromPointer(&none));
    }
    static int Colour(host::ObjectId id)
    {
        return host::OpenForRead<host::BlockReference>(id)->ColorIndex();
    }
};

TEST_F(MasuDialog, ListsThePitsSortedWithTheirDisplayTexts)
{
    // Each item carries a different value, so a swapped column would show up in the row comparison
    // below.
    const host::ObjectId rain = Pit(L"1", L"1",
                                    {{L"SSL0", L"300"},
                                     {L"SSW0", L"0"},
                                     {L"SM02", L"1"},
                                     {L"SM03", L"T-25"},
                                     {L"SM04", L"2"},
                                     {L"SM05", L"-150"},
                                     {L"SM06", L"-900"},
                                     {L"S315", L"角"}});
    // Picked second but listed first: the kind decides the order here, with code 2 ahead of code
    // 1.
    const host::ObjectId sewage = Pit(L"2", L"2", {{L"SM07", L"1"}});
    cKXMSL_Masudlg* dialog = OpenList({rain, sewage});
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->List().Count(), 2);
    EXPECT_EQ(dialog->List().ColumnCount(), 12) << "eleven titled columns and the untitled one";
    std::vector<host::ObjectId> ids;
    dialog->GetMasuIds(ids);
    // Edits and writes go from a row to its pit, so the ids must be sorted together with the rows.
    EXPECT_EQ(ids, (std::vector<host::ObjectId>{sewage, rain})) << "ids follow the rows";
    EXPECT_EQ(Row(*dialog, 0)[1], L"汚水桝");
    EXPECT_EQ(Row(*dialog, 0)[7], L"防臭有");
    // The columns do not follow the ID order: SM06 (-900) stands before SM05 (-150). Codes become
    // texts, so SM02 = 1 shows 格子有 and SM04 = 2 shows 化粧無, and the absent SM07 shows 防臭無.
    EXPECT_EQ(Row(*dialog, 1),
              (std::vector<std::wstring>{L"1", L"雨水桝", L"300", L"0", L"-900", L"-150", L"格子有",
                                         L"防臭無", L"T-25", L"化粧無", L"角"}));
    EXPECT_EQ(dialog->CheckColour(), 3) << "from the check colour file";
    EXPECT_EQ(dialog->HighlightedMasu(), sewage) << "the first row is shown at once";
    EXPECT_EQ(Colour(sewage), 3);
    EXPECT_EQ(dialog->Item(ids::kKind).Text(), L"汚水桝");
}

TEST_F(MasuDialog, ClickingARowShowsItsPitAndPutsTheOtherBack)
{
    const host::ObjectId first = Pit(L"1", L"2");
    const host::ObjectId second = Pit(L"2", L"2");
    cKXMSL_Masudlg* dialog = OpenList({first, second});
    ASSERT_NE(dialog, nullptr);
    // Row 1 is the second pit. Opening the list had already highlighted the first, so this one
    // click has to restore one pit and colour the other.
    ASSERT_TRUE(Act(*dialog, ids::kList, host::UiVerb::Select, 1));
    EXPECT_EQ(dialog->HighlightedMasu(), second);
    EXPECT_EQ(Colour(second), 3);
    // Index 256 means by layer.
    EXPECT_EQ(Colour(first), 256) << "back to its own colour (by layer)";
    // The second pit's own index was stored before it was coloured.
    EXPECT_EQ(Value(second, L"$K01"), L"256");
    EXPECT_EQ(dialog->Item(ids::kNumber).Text(), L"2");
}

// An edit travels in two steps: kUpdate copies the edit row into the selected list row, and
// kWriteRow copies that list row into the pit's record.
TEST_F(MasuDialog, UpdateAndWriteCarryTheEditRowIntoTheRecord)
{
    const host::ObjectId pit = Pit(L"4", L"1", {{L"SSL0", L"300"}});
    cKXMSL_Masudlg* dialog = OpenList({pit});
    ASSERT_NE(dialog, nullptr);
    // The blanks are there to be trimmed: the record ends up with 7.
    ASSERT_TRUE(Act(*dialog, ids::kNumber, host::UiVerb::Set, std::wstring(L" 7 ")));
    ASSERT_TRUE(Act(*dialog, ids::kKind, host::UiVerb::Select, std::wstring(L"排水桝")));
    ASSERT_TRUE(Act(*dialog, ids::kWidth, host::UiVerb::Set, std::wstring(L"")));
    ASSERT_TRUE(Act(*dialog, ids::kUpdate, host::UiVerb::Click));
    EXPECT_EQ(Value(pit, L"S001"), L"4") << "更新 changes the list only";
    ASSERT_TRUE(Act(*dialog, ids::kWriteRow, host::UiVerb::Click));
    EXPECT_EQ(Value(pit, L"S001"), L"7");
    // The chosen text 排水桝 is turned back into its code.
    EXPECT_EQ(Value(pit, L"SM01"), L"3");
    EXPECT_EQ(Value(pit, L"SSL0"), L"0") << "an empty number is written as 0";
    // The pit had no SM07 at all; writing the row adds it with the code 2.
    EXPECT_EQ(Value(pit, L"SM07"), L"2");
}

// Code 7 has no text, so the cell stays empty. The write starts from the cell, so writing even an
// unedited row replaces the 7 with nothing.
TEST_F(MasuDialog, AnUnknownKindShowsEmptyAndIsWrittenEmpty)
{
    const host::ObjectId pit = Pit(L"1", L"7");
    cKXMSL_Masudlg* dialog = OpenList({pit});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Row(*dialog, 0)[1], L"");
    ASSERT_TRUE(Act(*dialog, ids::kWriteAll, host::UiVerb::Click));
    EXPECT_EQ(Value(pit, L"SM01"), L"");
    EXPECT_TRUE(CAttributeData().GetValueAttID(pit, L"SM01").empty());
}

TEST_F(MasuDialog, WithoutASelectedRowNothingIsWrittenOrCleared)
{
    const host::ObjectId pit = Pit(L"1", L"1");
    cKXMSL_Masudlg* dialog = OpenList({pit});
    ASSERT_NE(dialog, nullptr);
    // Opening the list leaves its first row selected, so the selection has to be removed by hand.
    Deselect(*dialog);
    ASSERT_TRUE(Act(*dialog, ids::kNumber, host::UiVerb::Set, std::wstring(L"9")));
    ASSERT_TRUE(Act(*dialog, ids::kUpdate, host::UiVerb::Click));
    ASSERT_TRUE(Act(*dialog, ids::kWriteRow, host::UiVerb::Click));
    // Neither step took effect: the 9 reached neither the list row nor the record.
    EXPECT_EQ(dialog->List().ItemText(0, 0), L"1");
    EXPECT_EQ(Value(pit, L"S001"), L"1");
}

TEST_F(MasuDialog, NonPitsOpenAnEmptyListThatDoesNothing)
{
    kxcomn_test::PartSpec other;
    other.name = L"RT-1";
    other.attributes = {{L"S001", L"1"}};
    const host::ObjectId notAPit = m_drawing->Place(other);
    cKXMSL_Masudlg* dialog = OpenList({notAPit});
    ASSERT_NE(dialog, nullptr) << "a selection without pits still opens the list";
    EXPECT_EQ(dialog->List().Count(), 0);
    ASSERT_TRUE(Act(*dialog, ids::kWriteAll, host::UiVerb::Click));
    // Asks for a row that does not exist; the call must leave no pit highlighted and store no
    // colour.
    dialog->HighlightMasu(0);
    EXPECT_TRUE(dialog->HighlightedMasu().IsNull());
    EXPECT_EQ(Value(notAPit, L"$K01"), L"");
    EXPECT_EQ(Value(notAPit, L"SM01"), L"") << "nothing was written";
}

TEST_F(MasuDialog, ACancelledSelectionMakesNoDialogAndForgetsTheLastOne)
{
    // A first list makes the current dialog non-null, so the null below can only come from the
    // cancelled command.
    ASSERT_NE(OpenList({Pit(L"1", L"1")}), nullptr);
    Queue(host::EscapeKey{});
    kxmsl::MasuCommand();
    EXPECT_EQ(kxmsl::CurrentMasuDialog(), nullptr);
}

TEST_F(MasuDialog, ASecondListReplacesTheFirstWhoseWindowStays)
{
    cKXMSL_Masudlg* first = OpenList({Pit(L"1", L"1")});
    ASSERT_NE(first, nullptr);
    // Taken while the first dialog is current, so that its window can be checked later without
    // going through the first pointer.
    const host::WindowHandle firstWindow = first->Handle();
    cKXMSL_Masudlg* second = OpenList({Pit(L"2", L"2")});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(kxmsl::CurrentMasuDialog(), second);
    EXPECT_TRUE(firstWindow.Exists() && firstWindow.IsVisible()) << "left as the user had it";
}

TEST_F(MasuDialog, ClosingRestoresThePitAndSendsThePitTool)
{
    const host::ObjectId pit = Pit(L"1", L"1");
    cKXMSL_Masudlg* dialog = OpenList({pit});
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(Colour(pit), 3);
    // Drops whatever opening the list has sent, so that Sent() holds only what closing sends.
    Doc().PendingStrings().clear();
    ASSERT_TRUE(
        dialog->ApplyAction(host::UiAction{.verb = host::UiVerb::Close, .value = host::kIdCancel}));
    // The window is gone while the dialog object lives on, still the current one, until
    // FreeMasuDialogs runs in TearDown.
    EXPECT_FALSE(dialog->Handle().Exists());
    EXPECT_EQ(Colour(pit), 256);
    ASSERT_FALSE(Sent().empty());
    EXPECT_NE(Sent().back().find(L"KX_BOX_TOOL"), std::wstring::npos);
    EXPECT_EQ(kxmsl::CurrentMasuDialog(), dialog) << "still the most recent dialog";
}

TEST_F(MasuDialog, PictureShowsEveryColumnTitle)
{
    cKXMSL_Masudlg* dialog = OpenList({Pit(L"1", L"1"), Pit(L"2", L"3")});
    ASSERT_NE(dialog, nullptr);
    const fs::path png = Folder() / "masu_list.png";
    ASSERT_EQ(host::RenderWindowToPng(dialog->Handle(), host::PathToText(png)), host::Status::Ok);
    // Proves only that a picture was written; the width checks below are what catch a hidden
    // column.
    EXPECT_GT(fs::file_size(png), 0u);
    const int width = dialog->List().Handle().ClientRect().right;
    for (int i = 0; i < 11; ++i)
        EXPECT_GT(dialog->List().ColumnWidth(i), 0) << i;
    // Column 10, the remarks, takes a sixth of the list's inner width, in whole pixels.
    EXPECT_EQ(dialog->List().ColumnWidth(10), width / 6);
}

}  // namespace
