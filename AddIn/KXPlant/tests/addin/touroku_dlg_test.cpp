// The drawing registration dialog on the sample facility database: its lists at start, the same
// file twice, doubled backslashes, the preview of each kind of file and its box, removing rows,
// no facility table, no management folder, and pictures with the placeholder and a drawing.
#include "AddIn/KXPlant/ui/touroku_dlg.h"

#include "AddIn/KXPlant/tests/addin/registration_fixture.h"
#include "AddIn/KXPlant/ui/ex_list_messages.h"
#include "AddIn/KXPlant/ui/touroku_texts.h"

#include "host/base/format.h"
#include "host/editor/drawing_viewer.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_events.h"
#include "host/ui/list_view.h"
#include "host/ui/window_render.h"

namespace {

namespace touroku = kxplant::touroku;
using kxplant_test::fs::path;

// Tests call Open themselves, after they have written files or changed tables, so that the dialog
// sees that state when it is created. They act on it through queued answers, direct calls and sent
// messages, and read the result from its lists, its controls and the transcript.
class TourokuDlgTest : public kxplant_test::RegistrationFixture {
protected:
    // A failed ASSERT_TRUE here ends only this helper, not the test that called it; the test then
    // goes on with a dialog that was not created properly.
    void Open()
    {
        dialog = std::make_unique<CTourokuDlg>();
        ASSERT_TRUE(dialog->CreateModeless());
    }
    void TearDown() override
    {
        // The dialog has to go while the base fixture is still set up. Left to the member's
        // destructor, it would be destroyed only after the base TearDown had run.
        dialog.reset();
        RegistrationFixture::TearDown();
    }
    void Choose(const std::vector<path>& files)
    {
        std::vector<std::wstring> paths;
        for (const path& file : files)
            paths.push_back(Text(file));
        // The answer is queued before the call because AddFiles takes it while it runs. If it were
        // pushed afterwards, it would still be waiting for the next file dialog.
        host::InputQueue::Get().Push(host::FileDialogAnswer{paths});
        dialog->AddFiles();
    }
    // Sends the list's notification straight to the dialog, so the preview code runs for a row
    // without this helper selecting that row in the list.
    void ChangeRow(int row)
    {
        (void)host::Send(dialog->Handle(), kxplant::kListRowChangedMessage, touroku::kFileList,
                         row);
    }
    // A dialog without a viewer counts as not showing one. The null test has to stand first, since
    // the second half goes through the pointer.
    bool ViewerShown() const
    {
        return dialog->Viewer() != nullptr && dialog->Viewer()->ChildWindow().IsVisible();
    }
    bool AreaShown() const { return dialog->Item(touroku::kPreviewArea).IsVisible(); }
    // Saves the dialog as a picture in the output folder. Only the success of the rendering is
    // checked; the pixels are not compared with anything.
    void Picture(const char* name) const
    {
        const path png = path(KX_TEST_OUTPUT_DIR) / name;
        EXPECT_EQ(host::RenderWindowToPng(dialog->Handle(), Text(png)), host::Status::Ok);
    }

    std::unique_ptr<CTourokuDlg> dialog;
};

TEST_F(TourokuDlgTest, TheListsComeFromTheCodeTables)
{
    Open();
    EXPECT_EQ(dialog->FacilityBox().Count(), 3);
    EXPECT_EQ(dialog->FacilityBox().ItemText(2), L"機械棟");
    EXPECT_EQ(dialog->FacilityCodes(), (std::vector<unsigned>{1, 2, 3}));
    EXPECT_EQ(dialog->KindNames(), (host::StringList{L"平面図", L"系統図"}));
    EXPECT_EQ(dialog->KindCodes(), (std::vector<unsigned>{1, 2}));
    // The viewer is there as soon as the dialog opens, before a file has been chosen.
    EXPECT_NE(dialog->Viewer(), nullptr);
    EXPECT_FALSE(dialog->Item(touroku::kProgressBar).IsVisible());
    EXPECT_EQ(dialog->Handle().Text(), touroku::kTourokuCaption);
}

TEST_F(TourokuDlgTest, TheSameFileTwiceIsRefusedAndDoubledBackslashesAreListedSingle)
{
    const path plan = WriteDrawing(m_root / "src" / "plan.dxf", 0, false);
    Open();
    // Both copies arrive in one answer, so the duplicate check must also cover files added earlier
    // in the same AddFiles call: the first is listed, the second refused, and the count is 1.
    Choose({plan, plan});
    EXPECT_EQ(dialog->FileCount(), 1);
    const std::wstring refusal = host::Format(touroku::kAlreadyListed, Text(plan));
    // This is an assertion and not an expectation because back() on an empty list of boxes is
    // undefined.
    ASSERT_FALSE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().back().text, refusal);
    EXPECT_NE(host::Transcript::Get().Text().find(host::ToUtf8(refusal).empty() ? L"" : refusal),
              std::wstring::npos);

    // In these literals four backslashes stand for two and two stand for one. The first path
    // therefore has doubled separators and the second single ones. Once folded they are equal, so
    // this answer adds one row to the one already listed, which makes 2.
    host::InputQueue::Get().Push(
        host::FileDialogAnswer{{L"C:\\\\dwg\\\\a.dxf", L"C:\\dwg\\a.dxf"}});
    dialog->AddFiles();
    EXPECT_EQ(dialog->FileCount(), 2) << "both forms are one path";
    EXPECT_EQ(dialog->Paths().back(), L"C:\\dwg\\a.dxf");
    // Column 0 shows the bare file name, while Paths() keeps the full path at the same index.
    EXPECT_EQ(dialog->List().ItemText(1, 0), L"a.dxf");
}

TEST_F(TourokuDlgTest, EachKindOfFileIsPreviewedAsTheViewerCanShowIt)
{
    const path plan = WriteDrawing(m_root / "src" / "plan.dxf", 0, false);
    std::ofstream(m_root / "src" / "model.p21") << "ISO-10303-21;";
    // The same kind of file with its extension in capitals: row 2 must behave like row 1, so the
    // extension is matched without regard to case.
    std::ofstream(m_root / "src" / "MODEL2.P21") << "ISO-10303-21;";
    std::ofstream(m_root / "src" / "notes.txt") << "notes";
    Open();
    Choose({plan, m_root / "src" / "model.p21", m_root / "src" / "MODEL2.P21",
            m_root / "src" / "notes.txt"});
    // For each row: whether the viewer is visible, and whether what it shows is a drawing. The
    // .p21 rows have the first without the second, because the viewer then shows its placeholder.
    struct Case {
        int row;
        bool viewer;
        bool drawing;
    };
    // Row 0 comes round again after the text file, which proves that the preview recovers from a
    // file it can't show. It also leaves plan.dxf as the last good file for the steps after the
    // loop.
    for (const Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, true, false},
                         Case{3, false, false}, Case{0, true, true}}) {
        SCOPED_TRACE(c.row);
        ChangeRow(c.row);
        EXPECT_EQ(ViewerShown(), c.viewer);
        // The viewer and the plain preview area take turns: exactly one of them is visible for
        // every row tried here.
        EXPECT_EQ(AreaShown(), !c.viewer);
        EXPECT_EQ(dialog->ViewerFailed(), !c.viewer);
        // What the viewer holds is asked only when it is expected to be visible. For notes.txt the
        // check above, that the viewer failed, is enough.
        if (c.viewer)
            EXPECT_EQ(dialog->Viewer()->ShowsDrawing(), c.drawing);
        if (c.row == 1)
            Picture("touroku_placeholder.png");
    }
    Picture("touroku_drawing.png");
    // The load is logged as ok even though row 1 shows no drawing, so a successful load and a
    // drawn picture are two separate results.
    EXPECT_NE(host::Transcript::Get().Text().find(L"viewer: load model.p21 -> ok"),
              std::wstring::npos);

    (void)host::Send(dialog->Item(touroku::kPreviewBox), host::msg::kButtonSetCheck, 0);
    (void)host::Send(dialog->Handle(), host::msg::kCommand,
                     host::MakeWParam(touroku::kPreviewBox, host::notify::kButtonClicked), 0);
    // The box's state was set first and its click sent afterwards, so the handler finds the new
    // state when it runs. Unchecked, the box hides the viewer and brings the area back.
    EXPECT_FALSE(ViewerShown());
    EXPECT_TRUE(AreaShown());
    (void)host::Send(dialog->Item(touroku::kPreviewBox), host::msg::kButtonSetCheck, 1);
    (void)host::Send(dialog->Handle(), host::msg::kCommand,
                     host::MakeWParam(touroku::kPreviewBox, host::notify::kButtonClicked), 0);
    EXPECT_TRUE(ViewerShown()) << "the last good file shows again";
    EXPECT_EQ(dialog->PreviewedPath(), Text(plan));
}

TEST_F(TourokuDlgTest, RemovingRowsZeroAndTwoOfThreeLeavesRowOne)
{
    std::vector<path> files;
    for (const char* name : {"a.dxf", "b.dxf", "c.dxf"})
        files.push_back(WriteDrawing(m_root / "src" / name, 0, false));
    Open();
    Choose(files);
    (void)dialog->List().SetItemState(-1, 0, host::kListStateSelected);
    // Rows 0 and 2 are selected with a gap between them. Once row 0 is gone, c.dxf moves from
    // index 2 to 1, so a removal that went upwards with the old indices would miss it.
    for (const int row : {0, 2})
        (void)dialog->List().SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    dialog->RemoveSelected();
    EXPECT_EQ(dialog->FileCount(), 1);
    // The list rows and Paths() must shrink together, since a row finds its path by index. Both
    // are checked for b.dxf, the file that was not selected.
    EXPECT_EQ(dialog->Paths(), host::StringList{Text(files[1])});
    EXPECT_EQ(dialog->List().ItemText(0, 0), L"b.dxf");
    // After the removal no row is current, so the remaining row does not inherit the place of a
    // deleted one.
    EXPECT_EQ(dialog->List().GetCurrentRow(), -1);
    dialog->RemoveAll();
    EXPECT_EQ(dialog->FileCount(), 0);
    EXPECT_TRUE(dialog->Paths().empty());
}

TEST_F(TourokuDlgTest, TheKindGoesToAllOrToTheSelectedRowsOnceConfirmed)
{
    std::vector<path> files;
    for (const char* name : {"a.dxf", "b.dxf", "c.dxf"})
        files.push_back(WriteDrawing(m_root / "src" / name, 0, false));
    Open();
    Choose(files);
    // Reads column 1, the kind of each row from top to bottom. A row that has not been given a
    // kind yields an empty string.
    const auto kinds = [this] {
        std::vector<std::wstring> texts;
        for (int row = 0; row < dialog->List().Count(); ++row)
            texts.push_back(dialog->List().ItemText(row, 1));
        return texts;
    };
    // Sets the radio button and the kind, then queues the reply before ApplyKind asks for
    // confirmation. The kind is an index into the box: 0 is 平面図 and 1 is 系統図.
    const auto apply = [this](int radio, int kind, int answer) {
        (void)host::Send(dialog->Item(radio), host::msg::kButtonSetCheck, host::kChecked);
        (void)host::Send(dialog->Item(touroku::kKindBox), host::msg::kComboSetCurSel, kind);
        host::InputQueue::Get().Push(host::MessageBoxAnswer{answer});
        dialog->ApplyKind();
    };
    (void)dialog->List().SetItemState(-1, 0, host::kListStateSelected);
    for (const int row : {0, 2})
        (void)dialog->List().SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    // With rows 0 and 2 selected, kind 1 goes to those two and row 1 stays empty.
    apply(touroku::kSelectedRows, 1, host::kIdOk);
    EXPECT_EQ(kinds(), (std::vector<std::wstring>{L"系統図", L"", L"系統図"}));
    // A confirmed change clears the radio button and the kind box, so each call of apply has to
    // set both again.
    EXPECT_EQ(host::Send(dialog->Item(touroku::kSelectedRows), host::msg::kButtonGetCheck),
              host::kUnchecked);
    EXPECT_EQ(host::Send(dialog->Item(touroku::kKindBox), host::msg::kComboGetCurSel), -1);
    (void)host::Send(dialog->Item(touroku::kSelectedRows), host::msg::kButtonSetCheck,
                     host::kUnchecked);
    apply(touroku::kAllRows, 0, host::kIdCancel);
    EXPECT_EQ(kinds(), (std::vector<std::wstring>{L"系統図", L"", L"系統図"})) << "cancelled";
    apply(touroku::kAllRows, 0, host::kIdOk);
    EXPECT_EQ(kinds(), (std::vector<std::wstring>{L"平面図", L"平面図", L"平面図"}));
    // The question names the kind that was chosen, here entry 0 for all rows.
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().back().text,
              L"全ての図面種類を[平面図]に変更します。");
}

TEST_F(TourokuDlgTest, WithoutAFacilityTableTheBoxIsEmptyAndTheRunStopsAtOnce)
{
    // Only the definition that leads from the field to its code table is removed. This has to
    // happen before Open, because the facility box is filled when the dialog is created.
    Sql("DELETE FROM T_TABLE_DEFINE WHERE field_name = 'F002';");
    const path plan = WriteDrawing(m_root / "src" / "plan.dxf", 0, false);
    Open();
    EXPECT_EQ(dialog->FacilityBox().Count(), 0);
    Choose({plan});
    (void)dialog->List().SetItemText(0, 1, L"平面図");
    // Clears what opening and choosing wrote, so that the count of one box below belongs to the
    // register click alone. The row already has a file and a kind, which leaves the facility as
    // the choice still missing.
    host::Transcript::Get().Clear();
    (void)host::Send(dialog->Handle(), host::msg::kCommand,
                     host::MakeWParam(touroku::kRegister, host::notify::kButtonClicked), 0);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, touroku::kChooseFacility);
    // The run ended before it created this folder, so a refused registration leaves no trace
    // there.
    EXPECT_FALSE(fs::exists(m_root / "D"));
}

TEST_F(TourokuDlgTest, WithoutAManagementFolderTheDialogEndsWithItsMessage)
{
    // The settings are rewritten before the dialog is built. No answer is queued: RunModal must
    // come back with cancel by itself.
    WriteSettings(false);
    CTourokuDlg modal;
    EXPECT_EQ(modal.RunModal(), host::kIdCancel);
    ASSERT_FALSE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().back().text, touroku::kNoManagementFolder);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().back().caption, touroku::kSystemErrorCaption);
}

TEST_F(TourokuDlgTest, AnEmptyListHasNothingToRegister)
{
    Open();
    (void)host::Send(dialog->Handle(), host::msg::kCommand,
                     host::MakeWParam(touroku::kRegister, host::notify::kButtonClicked), 0);
    ASSERT_FALSE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().back().text, touroku::kNothingToRegister);
}

}  // namespace
