// The table dialog on rows collected from a drawing: its grid's texts and edits, moving rows,
// one dialog at a time, a cancelled placement, and pictures of the dialog and both tables.
#include "AddIn/KXLGTList/common/symboltable/symbol_table_dialog.h"

#include "AddIn/KXLGTList/tests/symbol_table_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/profile.h"
#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/canvas_world_draw.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialog.h"
#include "host/ui/message.h"
#include "host/ui/message_filters.h"
#include "host/ui/messages.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

namespace {

namespace fs = std::filesystem;
using symboltable::Session;
using symboltable_test::Symbol;
using symboltable_test::SymbolTableTest;

// Opens the dialog through the table command and reads results back from the grid or the session.
// Input has to be queued before the call that consumes it, since the drag and the detail dialog
// run inside that call.
class SymbolTableDialogTest : public SymbolTableTest {
protected:
    // The activations posted to drawing windows, whether a nested loop or the test takes them.
    static int& ActivationsSeen()
    {
        // Static because the message filter is a plain function without access to the fixture. The
        // count outlives a test, so a test that uses it must set it to zero first.
        static int seen = 0;
        return seen;
    }
    static void CountActivations(const host::Message& m)
    {
        // Matches the message that PlaceTable posts, wParam 1 included. A document must be current
        // whenever this filter is installed.
        if (m.id == host::msg::kActivate && m.wParam == 1 &&
            m.window == host::DocumentManager::Get().Current()->ViewHandle())
            ++ActivationsSeen();
    }
    symboltable::SymbolTableDialog& Open(const symboltable::TableKind& kind)
    {
        // Queued first because the command takes its input while it collects the symbols.
        Queue(host::EnterKey{});
        symboltable::RunTableCommand(kind);
        EXPECT_TRUE(symboltable::IsDialogOpen());
        // The session owns the dialog, so the reference is good only until that dialog is replaced
        // or reset.
        return *Session().dialog;
    }
    static std::vector<std::wstring> Names()
    {
        std::vector<std::wstring> names;
        for (const auto& row : Session().rows.Rows())
            names.push_back(row.fixtureName);
        return names;
    }
    // The grid's edit of a cell as the in-place editor reports it.
    static void EditCell(symboltable::SymbolTableDialog& dialog, int column, int row,
                         const std::wstring& text)
    {
        // The record can live on the stack because the message is sent, not posted, and is handled
        // before Send returns.
        NMVIRTUALGRID record;
        record.hdr = {dialog.Grid().Handle(), symboltable::dialog_ids::kGrid, GVN_SETCELLTEXT};
        record.column = column;
        record.row = row;
        record.text = text;
        (void)host::Send(dialog.Handle(), host::msg::kNotify, symboltable::dialog_ids::kGrid,
                         host::LParamFromPointer(&record));
    }
    static void FocusRow(symboltable::SymbolTableDialog& dialog, int row)
    {
        dialog.Grid().SetFocusCell({0, row}, true, true);
    }
    std::wstring Picture(const char* name) const { return host::PathToText(Folder() / name); }
};

TEST_F(SymbolTableDialogTest, ShowsTheRowsAndTakesEditedCells)
{
    // Two equal symbols must share one row, which then shows a count of 2.
    Place({.category = L"照明", .name = L"DL"});
    Place({.category = L"照明", .name = L"DL"});
    auto& dialog = Open(symboltable::ElectricalTable());
    EXPECT_EQ(dialog.Grid().GetRowCount(), 1);
    EXPECT_EQ(dialog.Grid().GetCellText({1, 0}), L"DL");
    EXPECT_EQ(dialog.Grid().GetCellText({2, 0}), L"2");
    EXPECT_EQ(dialog.Title(), L"電気シンボル表");
    EditCell(dialog, 2, 0, L"abc");
    EXPECT_EQ(Session().rows[0].count, 0) << "not a number";
    EditCell(dialog, 3, 0, L"天井埋込");
    EXPECT_EQ(Session().rows[0].remark, L"天井埋込");
    // The table has one row, so row 5 does not exist. Nothing is compared afterwards; the edit
    // just has to be ignored without harm to the rows.
    EditCell(dialog, 1, 5, L"past the rows");
    EXPECT_FALSE(dialog.Item(host::kIdOk).IsVisible()) << "the OK button is never shown";
    const CGridHeaderSections& sections = dialog.Grid().GetHeader().GetSections();
    // The grid has no column for the symbol picture, so it shows four where the drawn electrical
    // table has five.
    ASSERT_EQ(sections.GetCount(), 4);
    EXPECT_EQ(sections.GetAt(1).GetCaption(), L"器具名称");
}

TEST_F(SymbolTableDialogTest, MovesRowsButNotPastEitherEnd)
{
    for (const wchar_t* name : {L"A", L"B", L"C"})
        Place({.name = name});
    auto& dialog = Open(symboltable::ElectricalTable());
    // Moving the first row up and the last row down must both leave the order as it was.
    FocusRow(dialog, 0);
    dialog.MoveCurrentRow(-1);
    FocusRow(dialog, 2);
    dialog.MoveCurrentRow(+1);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
    FocusRow(dialog, 0);
    dialog.MoveCurrentRow(+1);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"B", L"A", L"C"}));
    // The focus goes along with the moved row A, which is why the next move can bring it back
    // without focusing a row again.
    EXPECT_EQ(dialog.Grid().GetFocusCell().row, 1);
    dialog.MoveCurrentRow(-1);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
}

TEST_F(SymbolTableDialogTest, RunsOneDialogAtATime)
{
    Place({.name = L"A"});
    auto& first = Open(symboltable::ElectricalTable());
    Place({.name = L"B"});
    auto& second = Open(symboltable::ElectricalTable());
    // The same address shows that the second command reused the open dialog and did not build
    // another.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.Grid().GetRowCount(), 2) << "the rows collected again";
    EXPECT_EQ(host::ModelessDialogs().size(), 1u);
}

TEST_F(SymbolTableDialogTest, ACancelledPlacementShowsTheDialogUnchangedAndWritesTheOrder)
{
    // Placed out of alphabetical order, so that any sorting on the way to the grid or the file
    // would show.
    for (const wchar_t* name : {L"C", L"A", L"B"})
        Place({.name = name});
    auto& dialog = Open(symboltable::ElectricalTable());
    const host::WindowHandle view = host::DocumentManager::Get().Current()->ViewHandle();
    ASSERT_TRUE(view.Exists());
    // Reset before the filter goes in, as the counter is shared by the whole class.
    ActivationsSeen() = 0;
    ASSERT_EQ(host::AddWindowMessageFilter(&CountActivations), host::Status::Ok);
    // The move makes FollowCursor set the busy flag before Escape ends the drag; without it the
    // later check of that flag would prove little.
    Queue(host::CursorMove{{10, 10, 0}});
    Queue(host::EscapeKey{});
    dialog.OnMakeTable();
    // The activation is posted, so it may still be waiting if the drag's loop did not take it.
    // Draining the queue here passes it through the filter, and it is counted either way.
    host::Message left;
    while (host::PeekNext(left, view, host::msg::kActivate, host::msg::kActivate)) {
    }
    (void)host::RemoveWindowMessageFilter(&CountActivations);
    EXPECT_EQ(ActivationsSeen(), 1) << "the drawing is activated for the drag";
    ASSERT_TRUE(symboltable::IsDialogOpen());
    EXPECT_TRUE(dialog.Handle().IsVisible());
    EXPECT_FALSE(Session().busy);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"C", L"A", L"B"}));
    EXPECT_TRUE(Tables().empty());
    // Opened as binary so that the CR LF pairs reach the comparison. Each name has its own line
    // ending, the last one too.
    std::ifstream in(RowOrderFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, "C\r\nA\r\nB\r\n");
}

TEST_F(SymbolTableDialogTest, PicturesOfTheDialogAndBothTables)
{
    // Must come before the command, which reads the scale when it starts.
    KxComn_SetScale(100);
    Place({.category = L"照明器具", .name = L"ダウンライト", .remark = L"LED"});
    // Five equal symbols end up as one row with a count of 5.
    for (int i = 0; i < 5; ++i)
        Place({.category = L"照明器具", .name = L"ブラケット", .width = 100, .height = 200});
    Place(
        {.s502 = L"E050", .category = L"電灯分電盤", .name = L"L-1", .width = 300, .height = 150});
    // Both kinds share the drawing; class P020 puts these two in the sanitary table and keeps them
    // out of the electrical one.
    Place({.s502 = L"P020", .category = L"衛生器具", .name = L"洗面器", .remark = L"壁掛"});
    Place({.s502 = L"P020", .category = L"衛生器具", .name = L"大便器"});
    auto& dialog = Open(symboltable::ElectricalTable());
    // Taken before the placement, because a drawn table closes the dialog.
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), Picture("electrical_dialog.png")),
              host::Status::Ok);
    Queue(host::CursorMove{{0, 0, 0}});
    Queue(host::PickAtPoint{{0, 0, 0}, std::nullopt});
    dialog.OnMakeTable();
    EXPECT_FALSE(symboltable::IsDialogOpen()) << "a drawn table closes it";
    ASSERT_EQ(Tables().size(), 1u);
    host::EntityPicture picture;
    picture.size = {1200, 400};
    {
        // The inner scope ends the read access before the next command works on the drawing.
        auto table = host::OpenForRead<host::BlockReference>(Tables()[0]);
        ASSERT_EQ(host::RenderEntityPng(*table, picture, Folder() / "electrical_table.png"),
                  host::Status::Ok);
    }
    // The electrical dialog is closed by now, so this makes a new one for the other kind.
    auto& sanitary = Open(symboltable::SanitaryTable());
    ASSERT_EQ(host::RenderWindowToPng(sanitary.Handle(), Picture("sanitary_dialog.png")),
              host::Status::Ok);
    // RunMakeTableCommand goes straight to the placement and takes row count and title from the
    // session, so the test has to fill in both.
    Session().tableRows = Session().rows.Count();
    Session().title = sanitary.Title();
    // Far enough down to clear the first table: its three rows at 7 mm spacing and scale 100 make
    // it (3 + 2) * 700 = 3500 high.
    Queue(host::CursorMove{{0, -5000, 0}});
    Queue(host::PickAtPoint{{0, -5000, 0}, std::nullopt});
    symboltable::RunMakeTableCommand();
    ASSERT_EQ(Tables().size(), 2u);
    {
        auto table = host::OpenForRead<host::BlockReference>(Tables()[1]);
        ASSERT_EQ(host::RenderEntityPng(*table, picture, Folder() / "sanitary_table.png"),
                  host::Status::Ok);
    }
    EXPECT_EQ(host::dxf::Write(Db(), Folder() / "both_tables.dxf").status(), host::Status::Ok);
}

}  // namespace

namespace {

using symboltable_test::SymbolTableTest;

// Has none of the helpers above, so each test queues the Enter and opens the dialog itself.
class SymbolTableDialogFailures : public SymbolTableTest {};

TEST_F(SymbolTableDialogFailures, AFailingPictureLeavesNoTableAndShowsTheDialogAgain)
{
    Place({.name = L"DL"});
    Queue(host::EnterKey{});
    symboltable::RunTableCommand(symboltable::ElectricalTable());
    ASSERT_TRUE(symboltable::IsDialogOpen());
    {
        // A row whose symbol is no block reference cannot be pictured.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // Swapped only once the dialog is open, because collecting fills the rows again. The row's
        // texts stay valid, so the picture is the one thing that can fail.
        symboltable::Session().rows[0].symbol = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 1, 0}));
    }
    // The placement itself succeeds, which takes the test past the drag and into the drawing step.
    Queue(host::CursorMove{{0, 0, 0}});
    Queue(host::PickAtPoint{{0, 0, 0}, std::nullopt});
    symboltable::Session().dialog->OnMakeTable();
    ASSERT_TRUE(symboltable::IsDialogOpen());
    EXPECT_TRUE(symboltable::Session().dialog->Handle().IsVisible());
    // Neither a placed table nor its block definition may be left behind, so both are checked.
    EXPECT_TRUE(Tables().empty());
    EXPECT_FALSE(HasTableBlock());
}

TEST_F(SymbolTableDialogFailures, TheDetailButtonStoresConfirmedSettings)
{
    Place({.name = L"DL"});
    Queue(host::EnterKey{});
    symboltable::RunTableCommand(symboltable::ElectricalTable());
    ASSERT_TRUE(symboltable::IsDialogOpen());
    host::UiAction set;
    // Control 204 is the line spacing edit, the same id that CheckTableSettings reports for a
    // wrong spacing.
    set.windowId = 201;
    set.controlId = 204;
    set.verb = host::UiVerb::Set;
    set.value = std::wstring(L"9");
    // The new value and the OK press are both queued before OnDetail, which does not return until
    // the detail dialog is finished.
    Queue(set);
    Queue(host::UiAction{.windowId = 201, .controlId = host::kIdOk});
    symboltable::Session().dialog->OnDetail();
    // The session must take the value at once, since the next placement sizes its table from there
    // and does not read the file.
    EXPECT_DOUBLE_EQ(symboltable::Session().settings.lineSpacingMm, 9);
    EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"電気シンボル表", L"行間隔", L""), L"9.0");
    // This key was not edited, yet it is stored as well: confirming writes the whole set, here the
    // default 10 with one decimal.
    EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"電気シンボル表", L"シンボル幅", L""),
              L"10.0");
}

}  // namespace
