// The link dialog and the commands around it: files added once each and only from the drawing's
// drive, the row moves, the reference's file opening (a picture keeps the dialog and the record,
// a drawing writes the rows first), 更新 with every row deleted, both modes pictured, the one
// launcher, an unsaved drawing, and KX_SAVE_FILE on entities already linked.
#include "AddIn/KxLinkFile/dialogs/launcher_dialog.h"
#include "AddIn/KxLinkFile/links/link_record.h"
#include "AddIn/KxLinkFile/tests/link_fixture.h"

#include "host/db/symbol_table.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"
#include "host/ui/windows.h"

namespace {

namespace ids = kxlinkfile::link_dialog_ids;
using kxlinkfile::CLinkFileDlg;
using kxlinkfile::LinkDialogMode;
using kxlinkfile::LinkFileState;
using LinkDialog = kxlinkfile_test::LinkFixture;

// The relative paths in row order, so that one comparison checks both which links there are and
// how they are sorted.
std::vector<std::wstring> Paths(const kxlinkfile::LinkList& links)
{
    std::vector<std::wstring> paths;
    for (const auto& link : links)
        paths.push_back(link.relativePath);
    return paths;
}

// One pick holds all three cases: a new file, the same file again, and a file on another drive.
// The drawing lies in C:\P, so the row kept for C:\P\doc\a.pdf reads ".\doc\a.pdf".
TEST_F(LinkDialog, AFileIsAddedOnceAndOnlyFromTheDrawingsDrive)
{
    CLinkFileDlg dialog(LinkDialogMode::Definition, {});
    ASSERT_TRUE(dialog.CreateModeless());
    // Queued before the click, because the click itself opens the file dialog that takes this
    // answer.
    host::InputQueue::Get().Push(host::FileDialogAnswer{
        .paths = {L"C:\\P\\doc\\a.pdf", L"C:\\P\\doc\\a.pdf", L"D:\\other\\c.pdf"}});
    // Boxes collects from the last Clear on, so just the messages of this click are compared.
    host::Transcript::Get().Clear();
    Click(dialog, ids::kAdd);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{
                           L"C:\\P\\doc\\a.pdf : 既に登録されています。",
                           L"D:\\other\\c.pdf : カレント図面と同一ドライブに存在しません。"}));
    EXPECT_EQ(Paths(dialog.Rows()), std::vector<std::wstring>{L".\\doc\\a.pdf"});
    EXPECT_EQ(dialog.Rows()[0].fileName, L"a.pdf");
    EXPECT_TRUE(dialog.Item(ids::kDelete).IsEnabled());
    EXPECT_FALSE(dialog.Item(ids::kUp).IsEnabled()) << "one row moves nowhere";
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                      host::PathToText(Folder() / "link_definition.png")),
              host::Status::Ok);
    dialog.End(host::kIdCancel);
}

// Three rows a, b, c are moved in turn with a gap in the selection, from the top, and as a block.
TEST_F(LinkDialog, OnlyAnUnbrokenRunOfRowsMovesAndTheFirstRowMovesNoHigher)
{
    // Set before the dialog is made, which takes its rows from this state.
    LinkFileState::Get().links = {{L"a", L".\\a"}, {L"b", L".\\b"}, {L"c", L".\\c"}};
    CLinkFileDlg dialog(LinkDialogMode::Reference, line);
    ASSERT_TRUE(dialog.CreateModeless());
    host::Transcript::Get().Clear();
    // Rows 0 and 2 leave row 1 out, so the move is refused with a message and the order stays.
    Select(dialog, {0, 2});
    Click(dialog, ids::kUp);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"行の選択が不正です。"});
    // Already at the top: nothing moves, and unlike the gap this brings no message.
    Select(dialog, {0});
    Click(dialog, ids::kUp);
    EXPECT_EQ(Paths(dialog.Rows()), (std::vector<std::wstring>{L".\\a", L".\\b", L".\\c"}));
    // The block b, c passes a as one, giving b, c, a.
    Select(dialog, {1, 2});
    Click(dialog, ids::kUp);
    EXPECT_EQ(Paths(dialog.Rows()), (std::vector<std::wstring>{L".\\b", L".\\c", L".\\a"}));
    // No new Select before this click: the selection has moved along with the rows to 0 and 1, so
    // moving down restores a, b, c. Had it stayed on rows 1 and 2, the block would already be at
    // the end.
    Click(dialog, ids::kDown);
    EXPECT_EQ(Paths(dialog.Rows()), (std::vector<std::wstring>{L".\\a", L".\\b", L".\\c"}));
    // Still the one box from the broken selection; the later moves added none.
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(
        host::RenderWindowToPng(dialog.Handle(), host::PathToText(Folder() / "link_reference.png")),
        host::Status::Ok);
    dialog.End(host::kIdCancel);
}

TEST_F(LinkDialog, OpeningAPictureKeepsTheDialogAndADrawingWritesTheRowsFirst)
{
    // The extension alone makes this a picture, in capitals too; the content cannot be decoded, so
    // the preview opens with an empty frame.
    std::ofstream(Drive() / "P" / "doc" / "photo.JPG") << "not a picture";
    const kxlinkfile::LinkList links = {{L"photo.JPG", L".\\doc\\photo.JPG"},
                                        {L"sheet.dxf", L".\\sheet.dxf"}};
    // The record and the state start out equal, so a later difference in the record shows that the
    // dialog wrote it.
    ASSERT_TRUE(kxlinkfile::WriteLinkRecord(line, links));
    LinkFileState::Get().links = links;
    CLinkFileDlg dialog(LinkDialogMode::Reference, line);
    ASSERT_TRUE(dialog.CreateModeless());
    Select(dialog, {0});
    host::Transcript::Get().Clear();
    Click(dialog, ids::kOpenFile);
    EXPECT_TRUE(dialog.Handle().Exists()) << "a picture keeps the dialog";
    EXPECT_TRUE(Boxes().empty()) << "an undecodable picture shows an empty preview";
    EXPECT_EQ(Paths(kxlinkfile::ReadLinkRecord(line)), Paths(links)) << "the record untouched";
    Select(dialog, {1});
    Click(dialog, ids::kUp);  // the drawing first, then open it
    // After the move sheet.dxf is row 0 and photo.JPG row 1. The record still has the old order
    // until the file is opened.
    Select(dialog, {0});
    Click(dialog, ids::kOpenFile);
    // The full path: ".\sheet.dxf" resolved against the drawing's folder C:\P.
    EXPECT_EQ(dialog.ChosenFile(), L"C:\\P\\sheet.dxf");
    EXPECT_FALSE(dialog.Handle().Exists()) << "a drawing ends the dialog";
    EXPECT_EQ(Paths(kxlinkfile::ReadLinkRecord(line)),
              (std::vector<std::wstring>{L".\\sheet.dxf", L".\\doc\\photo.JPG"}))
        << "the reordered rows are written first";
}

// Row 1 is edited twice: first to the path that row 0 holds, then to a free one.
TEST_F(LinkDialog, AnEditedPathThatAnotherRowHoldsIsRefusedAndPutBack)
{
    LinkFileState::Get().links = {{L"a", L".\\a"}, {L"b", L".\\b"}};
    CLinkFileDlg dialog(LinkDialogMode::Reference, line);
    ASSERT_TRUE(dialog.CreateModeless());
    auto& list = List(dialog);
    EXPECT_EQ(list.ColumnWidth(kxlinkfile::kPathColumn), 0) << "hidden until widened";
    // The path column starts at width 0, so it is widened before its cell is edited.
    ASSERT_TRUE(list.SetColumnWidth(kxlinkfile::kPathColumn, 120));
    struct Case {
        const wchar_t* typed;
        const wchar_t* kept;
        std::size_t boxes;
    };
    // The order matters: the refused ".\a" leaves ".\b" in the row, and the second case starts
    // from there. The transcript is cleared for each case, so boxes counts that case's messages
    // alone.
    for (const Case c : {Case{L".\\a", L".\\b", 1}, Case{L".\\c", L".\\c", 0}}) {
        host::Transcript::Get().Clear();
        list.EditPath(1);
        // The in-place editor is a child window of the list, found by its control id.
        const host::WindowHandle editor = list.Handle().Child(2222);
        ASSERT_FALSE(editor.IsNull());
        (void)editor.SetText(c.typed);
        // The carriage return ends the edit as Enter would; the pump then lets the outcome settle
        // before the cell is read.
        host::Send(editor, host::msg::kChar, static_cast<host::WParam>(0x0D));
        host::PumpUntilIdle();
        EXPECT_EQ(list.ItemText(1, kxlinkfile::kPathColumn), c.kept);
        EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), c.boxes);
    }
    EXPECT_EQ(Boxes().size(), 0u);
    dialog.End(host::kIdCancel);
}

// Deleting the last link through the dialog keeps the entity's record but empties it.
// HasLinkRecord and ReadLinkRecord are both checked because an empty record and no record read
// alike as an empty list.
TEST_F(LinkDialog, UpdateWithEveryRowDeletedWritesAnEmptyRecord)
{
    ASSERT_TRUE(kxlinkfile::WriteLinkRecord(line, {{L"a.pdf", L".\\doc\\a.pdf"}}));
    LinkFileState::Get().links = kxlinkfile::ReadLinkRecord(line);
    CLinkFileDlg dialog(LinkDialogMode::Reference, line);
    ASSERT_TRUE(dialog.CreateModeless());
    Select(dialog, {0});
    Click(dialog, ids::kDelete);
    // With no row left there is nothing to delete, so the button is disabled.
    EXPECT_FALSE(dialog.Item(ids::kDelete).IsEnabled());
    // Answers the message box that the update brings up, so it must be in the queue before the
    // click.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Click(dialog, ids::kUpdate);
    EXPECT_TRUE(kxlinkfile::HasLinkRecord(line));
    EXPECT_TRUE(kxlinkfile::ReadLinkRecord(line).empty());
    dialog.End(host::kIdCancel);
}

// Covers three lifetimes in turn: the launcher, which is kept and shown again; a definition
// dialog, found by its caption; and a drawing without a path, for which no dialog is made.
TEST_F(LinkDialog, TheLauncherIsMadeOnceAndAnUnsavedDrawingOpensNoDialog)
{
    kxlinkfile::LinkFile_Command();
    kxlinkfile::CMainDlg* launcher = kxlinkfile::Launcher();
    ASSERT_NE(launcher, nullptr);
    (void)launcher->Handle().Show(host::ShowCommand::Hide);
    kxlinkfile::LinkFile_Command();
    EXPECT_EQ(kxlinkfile::Launcher(), launcher);
    EXPECT_TRUE(launcher->Handle().IsVisible());
    launcher->End(host::kIdCancel);
    EXPECT_EQ(kxlinkfile::Launcher(), nullptr) << "closing it forgets it";

    // A definition dialog lives on its own and frees itself when its window goes.
    kxlinkfile::DefFile_Command();
    const host::WindowHandle definition = host::FindTopWindow(L"", L"リンク定義");
    ASSERT_FALSE(definition.IsNull());
    EXPECT_TRUE(definition.IsVisible());
    // No pointer to this dialog is at hand, so it is reached through its window handle.
    static_cast<host::Dialog*>(host::Window::FromHandle(definition))->End(host::kIdCancel);
    EXPECT_TRUE(host::FindTopWindow(L"", L"リンク定義").IsNull());

    (void)host::DocumentManager::Get().New();
    host::Transcript::Get().Clear();
    kxlinkfile::DefFile_Command();
    EXPECT_EQ(
        host::Transcript::Get().Text().find(L"図面パスが取得できません。\n") == std::wstring::npos,
        false);
    EXPECT_TRUE(host::FindTopWindow(L"", L"リンク定義").IsNull());
}

// The first run links the line with an empty list; the second tries to link the same line with one
// file and must leave the record as it was.
TEST_F(LinkDialog, SavingOnAnEntityAlreadyLinkedIsRefusedAndTheSelectionAskedAgain)
{
    LinkFileState::Get().links = {};
    host::InputQueue::Get().Push(host::PickByHandle{{line.GetHandle().ToText()}});
    // Each pick is followed by an Enter that ends the selection.
    host::InputQueue::Get().Push(host::EnterKey{});
    kxlinkfile::SaveFile_Command();
    EXPECT_TRUE(kxlinkfile::HasLinkRecord(line)) << "an empty list still links";
    LinkFileState::Get().links = {{L"a.pdf", L".\\doc\\a.pdf"}};
    host::Transcript::Get().Clear();
    // Two picks of the linked line are both refused and asked again; the lone Enter after them
    // selects nothing and ends the command. An empty queue at the end proves that all five inputs
    // were taken.
    for (int i = 0; i < 2; ++i) {
        host::InputQueue::Get().Push(host::PickByHandle{{line.GetHandle().ToText()}});
        host::InputQueue::Get().Push(host::EnterKey{});
    }
    host::InputQueue::Get().Push(host::EnterKey{});
    kxlinkfile::SaveFile_Command();
    const std::wstring printed = host::Transcript::Get().Text();
    EXPECT_NE(printed.find(L"リンクファイル情報が既に設定されています。"), std::wstring::npos);
    EXPECT_TRUE(kxlinkfile::ReadLinkRecord(line).empty()) << "nothing written over it";
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "asked again until Enter";
}

// A record with no rows counts as having no links, so the line gets an empty record here rather
// than none.
TEST_F(LinkDialog, AReferenceOnAnEntityWithoutLinksSaysSoAndAsksAgainAndEscErasesTheMarks)
{
    ASSERT_TRUE(kxlinkfile::WriteLinkRecord(line, {}));
    host::InputQueue::Get().Push(host::PickByHandle{{line.GetHandle().ToText()}});
    // After the refusal the selection is asked again, and this Esc answers it.
    host::InputQueue::Get().Push(host::EscapeKey{});
    host::Transcript::Get().Clear();
    kxlinkfile::LoadFile_Command();
    EXPECT_NE(host::Transcript::Get().Text().find(L"\nリンクファイルがありません。\n"),
              std::wstring::npos);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    // The mark was drawn (its block stays) and Esc erased its reference.
    auto table = host::OpenForRead<host::BlockTable>(host::WorkingDatabase()->BlockTableId());
    int markBlocks = 0;
    for (const host::ObjectId id : table->Records())
        if (auto block = host::OpenForRead<host::BlockRecord>(id))
            markBlocks += block->Name().rfind(L"*U", 0) == 0 ? 1 : 0;
    EXPECT_EQ(markBlocks, 1);
    auto space = host::OpenForRead<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
    EXPECT_EQ(space->EntityIds().size(), 1u) << "only the line is left";
}

}  // namespace
