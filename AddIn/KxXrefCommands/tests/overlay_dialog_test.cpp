// The drawing-overlay dialog opened by its command on a plan with references: the rows it starts
// with, files added from the file dialog, one checked row at most, and its buttons.
#include "AddIn/KxXrefCommands/overlay/overlay_dialog.h"

#include "AddIn/KxXrefCommands/overlay/overlay_actions.h"
#include "AddIn/KxXrefCommands/tests/xref_fixture.h"

#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/xref_attach.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

namespace {

using kxxref::OverlayRow;
using kxxref_test::XrefFixture;
namespace overlay_ids = kxxref::overlay_ids;

class OverlayDialog : public XrefFixture {
protected:
    // Three drawings of one line and no origin mark. Two share the file name arch.dxf in different
    // folders, to tell rows compared by folder from rows compared by name.
    void SetUp() override
    {
        XrefFixture::SetUp();
        m_plans = Folder() / "plans";
        fs::create_directories(m_plans / "other");
        for (const fs::path& file :
             {m_plans / "arch.dxf", m_plans / "equip.dxf", m_plans / "other" / "arch.dxf"}) {
            host::Database db = host::Database::CreateDefault();
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            ASSERT_TRUE(space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0})));
            // Model space is closed before the write, so the database is not saved while one of
            // its records is still open for writing.
            space.Close();
            ASSERT_TRUE(host::dxf::Write(db, file));
        }
        host::Transcript::Get().Clear();
    }
    static host::Database& Db() { return host::DocumentManager::Get().Current()->GetDatabase(); }
    std::wstring Path(const char* file) const { return host::PathToText(m_plans / file); }
    // Runs the command as a user would, then fetches the dialog it opened. A repeated call gives
    // the same dialog object, so a case may call this more than once.
    static CXrefAttach& Open()
    {
        kxxref::XrefAttach_Command();
        CXrefAttach* dialog = kxxref::OverlayDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static host::ListView& List(CXrefAttach& dialog)
    {
        return *dynamic_cast<host::ListView*>(
            host::Window::FromHandle(dialog.Item(overlay_ids::kList)));
    }
    // The click goes straight to the dialog and not through the input queue. The queue thus holds
    // only the answers to what the button's own handler asks, and they must be pushed before the
    // click.
    static void Click(CXrefAttach& dialog, int button)
    {
        EXPECT_TRUE(dialog.ApplyAction(
            host::UiAction{.windowId = overlay_ids::kResource, .controlId = button}));
    }
    // Keeps the row order and drops the folder, so the two arch drawings look alike in the result.
    static std::vector<std::wstring> Names(const std::vector<OverlayRow>& rows)
    {
        std::vector<std::wstring> names;
        for (const OverlayRow& row : rows)
            names.push_back(row.fileName);
        return names;
    }

    fs::path m_plans;
};

TEST_F(OverlayDialog, ItOpensListingTheDrawingsReferencesOnceEach)
{
    // Two references under different names lead to one file. The list has a row for each drawing,
    // not for each reference, so the second adds no row and brings up the message box.
    ASSERT_TRUE(host::AttachXref(Db(), {.path = Path("arch.dwg"), .name = L"arch"}));
    ASSERT_TRUE(host::AttachXref(Db(), {.path = Path("arch.dwg"), .name = L"arch2"}));
    // Pushed before the dialog opens, because the box appears while the list is being filled.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    CXrefAttach& dialog = Open();
    const std::vector<OverlayRow> rows = dialog.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (OverlayRow{.fileName = L"arch.dwg", .folder = host::PathToText(m_plans)}));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(L"すでに追加されています"), std::wstring::npos);
    EXPECT_EQ(&Open(), &dialog) << "one dialog";
}

TEST_F(OverlayDialog, FilesAreAddedOnceAndOneRowIsCheckedAtMost)
{
    CXrefAttach& dialog = Open();
    // The third path repeats the first and is refused with a box. The fourth has the same file
    // name in another folder and counts as a new drawing, so four paths give three rows.
    host::InputQueue::Get().Push(host::FileDialogAnswer{
        .paths = {Path("arch.dwg"), Path("equip.dwg"), Path("arch.dwg"), Path("other/arch.dwg")}});
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Click(dialog, overlay_ids::kAdd);
    EXPECT_EQ(Names(dialog.Rows()),
              (std::vector<std::wstring>{L"arch.dwg", L"equip.dwg", L"arch.dwg"}));
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u) << "the repeated file";

    host::ListView& list = List(dialog);
    // The second check has to take away the first. The rows are read from the dialog only after
    // both, which shows that its data follow the list control.
    ASSERT_TRUE(list.SetCheck(0, true));
    ASSERT_TRUE(list.SetCheck(1, true));
    const std::vector<OverlayRow> rows = dialog.Rows();
    EXPECT_FALSE(rows[0].checked);
    EXPECT_TRUE(rows[1].checked);
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(Folder() / "overlay.png")),
              host::Status::Ok);
}

TEST_F(OverlayDialog, TheButtonsAttachAndDetachTheListedDrawings)
{
    CXrefAttach& dialog = Open();
    host::InputQueue::Get().Push(
        host::FileDialogAnswer{.paths = {Path("arch.dwg"), Path("equip.dwg")}});
    Click(dialog, overlay_ids::kAdd);
    host::ListView& list = List(dialog);
    // With arch checked it is the drawing to be recorded; the check does not select the row, which
    // the detach further down depends on.
    ASSERT_TRUE(list.SetCheck(0, true));
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Click(dialog, overlay_ids::kAttach);
    EXPECT_EQ(kxxref::AttachedXrefNames(Db()), (host::StringList{L"arch", L"equip"}));

    // Drops the box shown by the attach, so that the count below is for the detach alone.
    host::Transcript::Get().Clear();
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Click(dialog, overlay_ids::kDetach);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"ﾃﾞﾀｯﾁする外部参照を選択してください");

    // Selects equip only; the state is given twice, as the new value and as the mask of the bits
    // to change.
    ASSERT_TRUE(list.SetItemState(1, host::kListStateSelected, host::kListStateSelected));
    // equip is attached, so its removal is asked about; Yes lets it go ahead.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdYes});
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Click(dialog, overlay_ids::kRemove);
    EXPECT_EQ(Names(dialog.Rows()), std::vector<std::wstring>{L"arch.dwg"});
    // Removing an attached row also detaches its reference from the drawing; the unselected arch
    // keeps both row and reference.
    EXPECT_EQ(kxxref::AttachedXrefNames(Db()), host::StringList{L"arch"});
}

}  // namespace
