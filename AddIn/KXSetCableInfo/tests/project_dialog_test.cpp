// The project dialog in its three modes and the start row dialog, worked through queued actions
// as a user works them: a load reading the chosen list, new folders, and a delete that removes
// only a listed facility folder.
#include "AddIn/KXSetCableInfo/ui/project_dialog.h"

#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"

#include "host/ui/image.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/png_compare.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace cableinfo_test {
namespace {

namespace projectIds = cableinfo::project_dialog;
using cableinfo::ProjectMode;

// Fixture for the modal dialogs. RunModal takes its input from the host's queue, so a case pushes
// the whole conversation first, in the order the dialogs will ask for it, and runs the dialog
// last.
class ProjectDialog : public CableFixture {
protected:
    void SetUp() override
    {
        CableFixture::SetUp();
        cableinfo::LoadCableInfoSettings(cableinfo::Session().settings);
        // The root folder has to exist before a case copies files into it, and before Tree
        // iterates it, because the directory iterator throws on a missing folder.
        fs::create_directories(RootFolder());
    }
    // The event is moved into the queue and waits there until a running dialog takes it, so the
    // order of the calls is the order of the user's steps.
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // An action on the start row dialog (by caption) or the project dialog (by its template's
    // id, since its caption names the mode).
    static void Act(const wchar_t* caption, int control, host::UiVerb verb,
                    std::variant<std::monostate, int, std::wstring> value = {})
    {
        // The captions are compared as text, not as pointers. For the project dialog the given
        // caption serves just this test: the action then carries an empty caption and finds its
        // window by kResource.
        const bool startRow = std::wstring(caption) == L"読込開始行設定";
        Queue(host::UiAction{.windowCaption = startRow ? caption : L"",
                             .windowId = startRow ? 0 : projectIds::kResource,
                             .controlId = control,
                             .verb = verb,
                             .value = std::move(value)});
    }
    // Answers wait in the same queue as the actions, so an answer must stand directly after the
    // action that brings up its message box.
    static void Answer(int id) { Queue(host::MessageBoxAnswer{id}); }
    // Every folder and file below the project root, as relative paths.
    std::vector<std::string> Tree() const
    {
        std::vector<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(RootFolder()))
            entries.push_back(fs::relative(entry.path(), RootFolder()).string());
        // Directory iteration has no defined order. Without the sort two equal trees could compare
        // as different.
        std::sort(entries.begin(), entries.end());
        return entries;
    }
};

constexpr wchar_t kNewCaption[] = L"プロジェクト新規作成";
constexpr wchar_t kDeleteCaption[] = L"プロジェクト削除";
constexpr wchar_t kStartRowCaption[] = L"読込開始行設定";

// No plant or facility is set before OK. Message 107 comes first, then the file dialog supplies
// the list from the root folder, then the start row dialog opens on top.
TEST_F(ProjectDialog, ALoadWithNothingChosenStillReadsTheListWithTheRootsDefinition)
{
    const fs::path sample = fs::path(KX_SAMPLE_DATA_DIR) / "System" / fs::u8path("プロジェクト") /
                            "PLANT1" / fs::u8path("B棟");
    fs::copy_file(sample / "CablelistDefine.ini", RootFolder() / "CablelistDefine.ini");
    fs::copy_file(sample / "cables.csv", RootFolder() / "cables.csv");
    ProjectDlg dialog(ProjectMode::Load);
    Act(L"プロジェクト読込み", host::kIdOk, host::UiVerb::Click);
    Answer(host::kIdOk);  // 107
    Queue(host::FileDialogAnswer{.paths = {RootText() + L"cables.csv"}});
    Act(kStartRowCaption, projectIds::kStartRowEdit, host::UiVerb::Set, std::wstring(L"3"));
    Act(kStartRowCaption, host::kIdOk, host::UiVerb::Click);
    Answer(host::kIdOk);  // 111
    // Cleared after queueing and just before the run, so that Boxes holds the messages of this run
    // alone.
    host::Transcript::Get().Clear();
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{Msg(107), Msg(111)}));
    EXPECT_EQ(dialog.Loaded().rows.size(), 6u);
    EXPECT_EQ(dialog.Loaded().startRow, 3);
    // The accepted start row is also written back into the definition file beside the list, not
    // just kept in the loaded project.
    EXPECT_EQ(host::ReadProfileString(RootFolder() / "CablelistDefine.ini", L"StartRow",
                                      L"RowNumber", L""),
              L"3");
}

TEST_F(ProjectDialog, TheStartRowMustBeAWholeNumberFromOne)
{
    // The refused texts are zero, a negative number, letters and an empty field. The first two are
    // numbers but lie below the lowest row, 1.
    for (const wchar_t* refused : {L"0", L"-3", L"ab", L""}) {
        SCOPED_TRACE(host::ToUtf8(refused));
        StartRowDlg dialog(5);
        Act(kStartRowCaption, projectIds::kStartRowEdit, host::UiVerb::Set, std::wstring(refused));
        Act(kStartRowCaption, host::kIdOk, host::UiVerb::Click);
        Answer(host::kIdOk);
        host::Transcript::Get().Clear();
        // The refusal must not close the dialog. Had OK gone through, the result would be kIdOk;
        // kIdCancel shows that it was still waiting for input after message 163.
        EXPECT_EQ(dialog.RunModal(), host::kIdCancel);  // still open when the queue ran dry
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(163)});
    }
    // Built with 5 and set to 2, so an accepted 2 can come from the edit field but not from the
    // starting value.
    StartRowDlg dialog(5);
    Act(kStartRowCaption, projectIds::kStartRowEdit, host::UiVerb::Set, std::wstring(L"2"));
    Act(kStartRowCaption, host::kIdOk, host::UiVerb::Click);
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(dialog.AcceptedRow(), 2);
}

// Each case runs a new dialog on the tree that the cases before it left behind. The wanted outcome
// is one message, and either the new folder or an unchanged tree.
TEST_F(ProjectDialog, NewModeMakesTypedFoldersAndRefusesWhatExistsOrIsNoName)
{
    fs::create_directories(RootFolder() / "PLANT1" / fs::u8path("B棟"));
    struct Case {
        const wchar_t* plant;
        const wchar_t* facility;
        unsigned message;
        const char* made;  // the facility folder, relative to the root; "" none
    };
    // PLANT2/A棟 needs both levels made, PLANT1/C棟 just the lower one. B棟 exists already, ".."
    // would leave the root and "a\b" holds a separator, so these three share message 112. An empty
    // facility counts as nothing chosen and gives 107.
    const Case cases[] = {
        {L"PLANT2", L"A棟", 113, "PLANT2/A棟"}, {L"PLANT1", L"C棟", 113, "PLANT1/C棟"},
        {L"PLANT1", L"B棟", 112, ""},           {L"..", L"X", 112, ""},
        {L"PLANT1", L"a\\b", 112, ""},          {L"PLANT1", L"", 107, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.plant) + L"/" + c.facility));
        // Taken anew for each case, because the first two add folders: by the third case the tree
        // also holds PLANT2, PLANT2/A棟 and PLANT1/C棟.
        const std::vector<std::string> before = Tree();
        ProjectDlg dialog(ProjectMode::New);
        Act(kNewCaption, projectIds::kPlant, host::UiVerb::Set, std::wstring(c.plant));
        Act(kNewCaption, projectIds::kFacility, host::UiVerb::Set, std::wstring(c.facility));
        Act(kNewCaption, host::kIdOk, host::UiVerb::Click);
        Answer(host::kIdOk);
        host::Transcript::Get().Clear();
        (void)dialog.RunModal();
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(c.message)});
        // The first character is tested, so "" stands for a case that must leave the tree as it
        // was.
        if (*c.made != 0)
            EXPECT_TRUE(fs::is_directory(RootFolder() / fs::u8path(c.made)));
        else
            EXPECT_EQ(Tree(), before);
    }
}

// The refused names run first and must leave the tree untouched. The same steps with a listed
// facility then show that the delete does work, so the refusals are not passing for want of a
// working button.
TEST_F(ProjectDialog, DeleteRemovesOnlyAListedFacilityFolder)
{
    fs::create_directories(RootFolder() / "PLANT1" / fs::u8path("B棟"));
    fs::create_directories(RootFolder() / "PLANT1" / fs::u8path("C棟"));
    // C棟 gets a file so that the accepted delete at the end has to remove a folder with content,
    // while B棟 stays empty beside it.
    WriteBytes(RootFolder() / "PLANT1" / fs::u8path("C棟") / "cables.csv", "C1\n");
    // One snapshot serves the whole loop, since none of its cases may change the tree.
    const std::vector<std::string> before = Tree();
    struct Case {
        const wchar_t* plant;
        const wchar_t* facility;
    };
    // Joined to the root as a path, "PLANT1/.." is the root itself, and "PLANT1/.", "PLANT1/" and
    // "PLANT1/C棟\.." are the whole plant. D棟 is a proper name with no folder behind it.
    for (const Case c : {Case{L"PLANT1", L".."}, Case{L"PLANT1", L"."}, Case{L"..", L"PLANT1"},
                         Case{L"PLANT1", L"C棟\\.."}, Case{L"PLANT1", L"a\\b"},
                         Case{L"PLANT1", L""}, Case{L"PLANT1", L"D棟"}}) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.plant) + L"/" + c.facility));
        ProjectDlg dialog(ProjectMode::Delete);
        Act(kDeleteCaption, projectIds::kPlant, host::UiVerb::Set, std::wstring(c.plant));
        Act(kDeleteCaption, projectIds::kFacility, host::UiVerb::Set, std::wstring(c.facility));
        Act(kDeleteCaption, host::kIdOk, host::UiVerb::Click);
        // The question 114 is put before the name is refused, so even a refused name needs a Yes
        // here. Without it the OK meant for message 116 would answer the question.
        Answer(host::kIdYes);  // 114
        Answer(host::kIdOk);
        host::Transcript::Get().Clear();
        (void)dialog.RunModal();
        // The order matters as well as the contents: the question first, then the refusal.
        EXPECT_EQ(Boxes(), (std::vector<std::wstring>{Msg(114), Msg(116)}));
        EXPECT_EQ(Tree(), before);
    }
    ProjectDlg dialog(ProjectMode::Delete);
    Act(kDeleteCaption, projectIds::kPlant, host::UiVerb::Set, std::wstring(L"PLANT1"));
    Act(kDeleteCaption, projectIds::kFacility, host::UiVerb::Set, std::wstring(L"C棟"));
    Act(kDeleteCaption, host::kIdOk, host::UiVerb::Click);
    Answer(host::kIdYes);
    Answer(host::kIdOk);
    host::Transcript::Get().Clear();
    (void)dialog.RunModal();
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{Msg(114), Msg(117)}));
    // C棟 is gone together with its cables.csv, while its plant and the neighbouring facility
    // remain.
    EXPECT_EQ(Tree(), (std::vector<std::string>{"PLANT1", "PLANT1/B棟"}));
}

// Draws the dialogs into picture files and compares them with stored pictures of the same names.
TEST_F(ProjectDialog, PicturesOfTheProjectAndStartRowDialogs)
{
    // Made before a dialog is built, so that the pictures are taken with one plant and one
    // facility on disk.
    fs::create_directories(RootFolder() / "PLANT1" / fs::u8path("B棟"));
    struct Shot {
        // A factory instead of a finished dialog: each one is built inside the loop, when its turn
        // comes, and is destroyed at the end of that pass.
        std::function<std::unique_ptr<host::Dialog>()> make;
        const char* name;
    };
    const Shot shots[] = {
        {[] { return std::make_unique<ProjectDlg>(ProjectMode::Load); }, "project_load.png"},
        {[] { return std::make_unique<ProjectDlg>(ProjectMode::Delete); }, "project_delete.png"},
        {[] { return std::make_unique<StartRowDlg>(3); }, "start_row.png"},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        auto dialog = shot.make();
        // Modeless, because RunModal would not return while the window is still open to be drawn.
        ASSERT_TRUE(dialog->CreateModeless());
        // The new picture goes to the run's own folder under the name of the stored one, which is
        // read from KX_TEST_DATA_DIR and is not overwritten here.
        const fs::path picture = Folder() / shot.name;
        ASSERT_EQ(host::RenderWindowToPng(dialog->Handle(), host::PathToText(picture)),
                  host::Status::Ok);
        // The window is needed up to the rendering. From here on the test works on the picture
        // file.
        dialog->End(host::kIdCancel);
        auto actual = host::ReadImageFile(host::PathToText(picture));
        ASSERT_TRUE(actual);
        const host::PngCompareResult compared = host::ComparePng(
            *actual, host::PathToText(fs::path(KX_TEST_DATA_DIR) / shot.name), 8, 200,
            host::PathToText(Folder()));
        EXPECT_TRUE(compared.matches) << host::ToUtf8(compared.message);
    }
}

}  // namespace
}  // namespace cableinfo_test
