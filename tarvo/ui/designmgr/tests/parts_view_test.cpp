// The drawing list: its rows from a folder, each row opening its own file, the heading and the
// remembered place of each context, the placement it sends and the drops it refuses.
#include "tarvo/ui/designmgr/parts_view.h"

#include "drawing_panes_fixture.h"

#include "host/editor/command_line.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/transcript.h"

namespace tarvo::ui::testing {
namespace {

// Each test starts from the folder SetUp fills: three DXF files, one DWG and a text file. Tests
// make a PaneFrame, point its list at the folder, select rows through the list control and then
// read the preview, the remembered places or the sent commands. The row numbers used in the tests
// depend on these file names and their sort order, so a file added here shifts them.
class PartsViewTest : public DrawingPanesTest {
protected:
    void SetUp() override
    {
        DrawingPanesTest::SetUp();
        UseSettings("");
        // B.dxf and B.dwg share a base name, so two rows read "B" and only RowPath tells them
        // apart.
        WriteDrawingFile(FolderPath() / "B.dxf", {{{0, 0, 0}, {10, 0, 0}}});
        WriteDrawingFile(FolderPath() / "B-beside.dxf", {{{0, 0, 0}, {0, 30, 0}}});
        // These bytes are no drawing, so the preview can show something for B.dwg only through the
        // B.dxf beside it.
        WriteBytes(FolderPath() / "B.dwg", "a drawing this host cannot read");
        WriteDrawingFile(FolderPath() / "A.dxf", {{{0, 0, 0}, {20, 0, 0}}});
        WriteBytes(FolderPath() / "notes.txt", "not a drawing");
    }
    static std::vector<std::wstring> Rows(CPartsView& view)
    {
        // The texts come from the list control itself, so a test compares what the list displays.
        std::vector<std::wstring> rows;
        for (int i = 0; i < view.List().Count(); ++i)
            rows.push_back(view.List().ItemText(i));
        return rows;
    }
    static void Select(CPartsView& view, int row)
    {
        (void)view.List().SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    }
};

TEST_F(PartsViewTest, ListsDwgAndDxfByBaseNameSortedEachRowItsOwnFile)
{
    PaneFrame frame(DrawingPaneHost::Kind::DesignManager);
    ASSERT_TRUE(frame.Make());
    // Both spellings run on one frame, so the second pass also proves that showing a folder again
    // replaces the rows: four are expected each time, not eight.
    for (const std::wstring& folder : {Folder(), Folder() + L"\\"}) {
        SCOPED_TRACE(host::ToUtf8(folder));
        frame.list.ShowFolder(folder);
        EXPECT_EQ(frame.list.Folder(), Folder() + L"\\") << "with or without the closing \\";
        EXPECT_EQ(Rows(frame.list), (std::vector<std::wstring>{L"A", L"B", L"B", L"B-beside"}));
        EXPECT_EQ(frame.shownFolder, Folder() + L"\\");
        // Among equal base names the .dwg row comes before the .dxf row; the composite case in
        // PlacingSendsTheFramesCommand relies on this too.
        EXPECT_EQ(frame.list.RowPath(1), Folder() + L"\\B.dwg");
        EXPECT_EQ(frame.list.RowPath(2), Folder() + L"\\B.dxf");
    }
    // Selecting a row shows its own file: the DWG takes the DXF of its base name beside it here.
    Select(frame.list, 2);
    EXPECT_EQ(frame.preview.DrawingPath(), Folder() + L"\\B.dxf");
    Select(frame.list, 1);
    EXPECT_EQ(frame.preview.DrawingPath(), Folder() + L"\\B.dwg");
    ASSERT_NE(frame.preview.ShownDrawing(), nullptr);

    // The drawing asserted just above is still in the preview here, so the null below can only
    // come from the change of folder.
    frame.list.ShowFolder(Folder() + L"\\none");
    EXPECT_TRUE(Rows(frame.list).empty()) << "a missing folder lists nothing";
    EXPECT_EQ(frame.preview.ShownDrawing(), nullptr) << "a new folder empties the preview";
}

TEST_F(PartsViewTest, ARowWhoseFileCannotBeReadLeavesThePreviewEmpty)
{
    // Removed before the folder is shown, so its row goes as well: three rows are left, and row 1
    // is B.dwg.
    fs::remove(FolderPath() / "B.dxf");
    PaneFrame frame(DrawingPaneHost::Kind::DesignManager);
    ASSERT_TRUE(frame.Make());
    frame.list.ShowFolder(Folder());
    ASSERT_EQ(Rows(frame.list), (std::vector<std::wstring>{L"A", L"B", L"B-beside"}));
    // Row 0 fills the preview first; without that, the null after row 1 would not prove that a
    // failed read clears the earlier drawing.
    Select(frame.list, 0);
    ASSERT_NE(frame.preview.ShownDrawing(), nullptr);
    Select(frame.list, 1);
    EXPECT_EQ(frame.preview.ShownDrawing(), nullptr) << "B.dwg has no DXF beside it any more";
}

TEST_F(PartsViewTest, EachContextHasItsHeadingAndReturnsToItsLastPlace)
{
    PaneFrame frame(DrawingPaneHost::Kind::CompositeDrawings);
    ASSERT_TRUE(frame.Make());
    EXPECT_EQ(frame.list.List().Column(0)->text, L"部品名");
    // SwitchContext returns the place stored for the context being entered, so a first visit gives
    // an empty string.
    EXPECT_EQ(frame.list.SwitchContext(L"複合図"), L"") << "a new context remembers nothing";
    EXPECT_EQ(frame.list.List().Column(0)->text, L"複合図名");
    frame.list.ShowFolder(Folder());
    // Selecting row 0 makes A.dxf the current place, which the next switch stores under 複合図.
    Select(frame.list, 0);
    EXPECT_EQ(frame.list.SwitchContext(L"標準図"), L"");
    EXPECT_EQ(frame.list.List().Column(0)->text, L"標準図名");
    // No row is selected after this, so the place kept for 標準図 is the folder itself, told from a
    // file by its closing backslash.
    frame.list.ShowFolder(Folder() + L"\\none");
    EXPECT_EQ(frame.list.SwitchContext(L"複合図"), Folder() + L"\\A.dxf") << "its last file";
    EXPECT_EQ(frame.list.SwitchContext(L"標準図"), Folder() + L"\\none\\") << "its last folder";
    // Returning to a context adds no second entry, and the list's state before the first switch is
    // not counted: only 複合図 and 標準図 remain.
    EXPECT_EQ(frame.list.Contexts().size(), 2u);
}

TEST_F(PartsViewTest, PlacingSendsTheFramesCommand)
{
    PaneFrame manager(DrawingPaneHost::Kind::DesignManager);
    ASSERT_TRUE(manager.Make());
    manager.list.ShowFolder(Folder());
    // Placing with no selection must send nothing at all, not a command with an empty path.
    manager.list.PlaceSelected();
    EXPECT_TRUE(TakeSentCommands().empty()) << "no row selected";
    Select(manager.list, 0);
    (void)host::Send(manager.list.Handle(), kxcomn::kListDoubleClickMessage, 0, 0);
    EXPECT_EQ(TakeSentCommands(),
              std::vector<std::wstring>{L"KX_PLACE_DWG \"" + Folder() + L"\\A.dxf\" "});

    PaneFrame composite(DrawingPaneHost::Kind::CompositeDrawings);
    ASSERT_TRUE(composite.Make());
    composite.list.ShowFolder(Folder());
    // The message carries only a pointer to these characters, so the string needs a name and must
    // live until Send returns.
    const std::wstring b = Folder() + L"\\B.dxf";
    (void)host::Send(composite.list.Handle(), CPartsView::kSelectFileMessage, 1,
                     host::LParamFromPointer(b.c_str()));
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_DWG_DRAW "});
    // B.dxf was asked for but B.dwg is chosen: the match goes by base name, and row 1 comes before
    // row 2.
    EXPECT_EQ(composite.chosen, Folder() + L"\\B.dwg") << "the first row of the name";
}

TEST_F(PartsViewTest, APathThatWouldEndTheCommandWordIsRefused)
{
    // The flag sent serves three checks: the return value, whether a command went out, and whether
    // the transcript stayed empty.
    struct Case {
        const char* what;
        std::wstring path;
        bool sent;
    };
    const Case cases[] = {
        {"a blank is quoted", L"C:\\a b\\x.dxf", true},
        {"a quote would end the word", L"C:\\a\"\\x.dxf", false},
        {"a line break would start another command", L"C:\\a\n_ERASE\\x.dxf", false},
        {"a carriage return too", L"C:\\a\r\\x.dxf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so a refusal written by an earlier one cannot satisfy the
        // transcript check of this one.
        host::Transcript::Get().Clear();
        EXPECT_EQ(SendPlaceDrawing(c.path), c.sent);
        const std::vector<std::wstring> sent = TakeSentCommands();
        if (c.sent)
            EXPECT_EQ(sent, std::vector<std::wstring>{L"KX_PLACE_DWG \"" + c.path + L"\" "});
        else
            EXPECT_TRUE(sent.empty());
        EXPECT_EQ(host::Transcript::Get().Lines().empty(), c.sent) << "a refusal is said";
    }
}

TEST_F(PartsViewTest, TheListIsADropTargetThatTakesNothing)
{
    PaneFrame frame(DrawingPaneHost::Kind::DesignManager);
    ASSERT_TRUE(frame.Make());
    EXPECT_TRUE(frame.list.DropTarget().IsRegistered());
    EXPECT_EQ(host::RegisteredDropTarget(frame.list.Handle()), &frame.list.DropTarget());
    // A.dxf is a file the list does show as a row, so the refusal cannot be put down to an
    // unsuitable file type.
    EXPECT_EQ(host::DropFiles(frame.list.Handle(), {Folder() + L"\\A.dxf"}, {5, 5}),
              host::DropEffect::None);
    frame.list.ShowFolder(Folder());
    EXPECT_EQ(frame.list.List().Count(), 4) << "nothing was added by the drop";
}

}  // namespace
}  // namespace tarvo::ui::testing
