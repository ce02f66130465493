// The file-link cases: a drawing "C:\P\plan.dxf" of the case's host root with a line, files
// beside it to link, the main settings file kept as the frame keeps it, and the link dialog's
// list reached through its control.
#pragma once

#include "AddIn/KxLinkFile/app/link_commands.h"
#include "AddIn/KxLinkFile/app/link_state.h"
#include "AddIn/KxLinkFile/dialogs/link_file_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"

#include <fstream>

namespace kxlinkfile_test {

namespace fs = std::filesystem;

// Base class of the link tests. Each case starts from a fresh LinkFileState and a saved drawing
// with one line, whose id is kept for picks and records.
class LinkFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxlinkfile::LinkFileState::Reset();
        // The folders come first: a stream does not create them, and the files below would
        // silently be missing.
        fs::create_directories(Drive() / "P" / "doc");
        for (const char* file : {"doc/a.pdf", "doc/b.txt", "sheet.dxf"})
            std::ofstream(Drive() / "P" / file) << "x";
        host::DocumentManager::Get().Current()->SetFileName(L"C:\\P\\plan.dxf");
        // The settings path must be in place before LoadLinkSettings reads from it.
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        kxlinkfile::LoadLinkSettings();
        ASSERT_TRUE(kxlinkfile::TakeDrawingPath());
        host::Database* db = host::WorkingDatabase();
        auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}));
    }
    void TearDown() override
    {
        // The add-in is unloaded while the frame still stands; the base tears that down last.
        // Answers left in the queue are dropped so that they cannot reach the next case.
        kxlinkfile::UnloadLinkFile();
        host::InputQueue::Get().Clear();
        FrameFixture::TearDown();
    }
    fs::path Drive() const { return Folder() / "drive-c"; }
    static kxlinkfile::CEditListCtrlEx& List(kxlinkfile::CLinkFileDlg& dialog)
    {
        // The casts hold because the control with this id is the dialog's own CEditListCtrlEx.
        return *static_cast<kxlinkfile::CEditListCtrlEx*>(
            host::Window::FromHandle(dialog.Item(kxlinkfile::link_dialog_ids::kList)));
    }
    static void Select(kxlinkfile::CLinkFileDlg& dialog, std::initializer_list<int> rows)
    {
        // Row -1 addresses all rows: the old selection is cleared first, so exactly the given rows
        // end up selected.
        auto& list = List(dialog);
        (void)list.SetItemState(-1, 0, host::kListStateSelected);
        for (const int row : rows)
            (void)list.SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    }
    static void Click(kxlinkfile::CLinkFileDlg& dialog, int id)
    {
        // A click that the dialog does not accept fails the test here, not later at some missing
        // effect.
        EXPECT_TRUE(dialog.ApplyAction({.controlId = id, .verb = host::UiVerb::Click}));
    }
    // The texts of the message boxes since the transcript was last cleared, in the order shown.
    std::vector<std::wstring> Boxes() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // The line from (0, 0) to (100, 0) in model space.
    host::ObjectId line;
};

}  // namespace kxlinkfile_test
