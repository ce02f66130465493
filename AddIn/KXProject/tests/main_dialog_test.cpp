// The main project dialog run as a user runs it (its actions queued, rows selected when it first
// waits): the store it opens on or refuses, set and release, create, edit, rename and copy with
// their name checks, the delete, and the RVM variant's close.
#include "AddIn/KXProject/ui/main_dialog.h"

#include "AddIn/KXProject/tests/project_fixture.h"
#include "AddIn/KXProject/ui/name_dialogs.h"
#include "AddIn/KXProject/ui/settings_dialog.h"
#include "AddIn/shared/xdata_strings.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <variant>

namespace {

namespace fs = std::filesystem;
namespace ids = kxproject::main_ids;
namespace nids = kxproject::name_ids;
using kxproject_test::ProjectFixture;
using kxproject_test::ReadBytes;
using kxproject_test::WriteBytes;

host::UiAction Click(int window, int control)
{
    return host::UiAction{.windowId = window, .controlId = control, .verb = host::UiVerb::Click};
}

host::UiAction Type(int window, int control, const std::wstring& text)
{
    return host::UiAction{
        .windowId = window, .controlId = control, .verb = host::UiVerb::Set, .value = text};
}

// Holds what Run saw: the project names as they stood before the actions, and the name shown in
// each settings dialog that waited. What the actions did is read afterwards from the files, the
// xdata and the transcript.
class MainDialogTest : public ProjectFixture {
protected:
    void TearDown() override
    {
        host::SetModalDialogWaitHook({});
        ProjectFixture::TearDown();
    }
    // Runs the dialog: when it first waits, selects rows (indices) and queues actions; it ends
    // when they run out. Answers the dialog's result.
    int Run(std::vector<int> rows, std::vector<host::InputEvent> actions)
    {
        bool prepared = false;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            // This comes before the check below, which returns once the main dialog is prepared:
            // the settings dialog opens later than that, from a queued Edit or double click.
            if (dialog.Template().id == kxproject::settings_ids::kDialog)
                m_settingsFor.push_back(dialog.Item(kxproject::settings_ids::kName).Text());
            if (prepared || dialog.Template().id != ids::kDialog)
                return;
            prepared = true;
            auto& main = static_cast<CMainDlg&>(dialog);
            // Cleared only when the main dialog waits. A test can put a marker into m_listed
            // beforehand and find it unchanged if the dialog gave up before its first wait.
            m_listed.clear();
            for (int row = 0; row < main.List().Count(); ++row)
                m_listed.push_back(main.List().ItemText(row, 0));
            for (int row : rows)
                (void)main.List().SetItemState(row, host::kListStateSelected,
                                               host::kListStateSelected);
            // Runs when the list is filled but no action has been taken yet, so a file written
            // here is on disk and still not in the list.
            if (m_beforeActions)
                m_beforeActions();
            for (auto& action : actions)
                host::InputQueue::Get().Push(action);
        });
        CMainDlg dialog(2);
        return dialog.RunModal();
    }
    std::vector<std::wstring> Boxes() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    std::string Printed() const { return host::ToUtf8(host::Transcript::Get().Text()); }
    // Puts a reference to a new block KX_WAKU into the model space and marks it with xdata, but
    // sets no project. Each call adds the block record again, so the tests call it once. The
    // checks are EXPECT because ASSERT can't be used in a function that returns a value.
    host::ObjectId AddFrame()
    {
        host::Database& db = *host::WorkingDatabase();
        host::ObjectId block;
        {
            auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = blocks->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU")).value();
        }
        auto reference = std::make_unique<host::BlockReference>();
        EXPECT_EQ(reference->SetBlockRecordId(block), host::Status::Ok);
        host::ObjectId id;
        {
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            id = space->AppendEntity(std::move(reference)).value();
        }
        EXPECT_TRUE(kxaddin::WriteXDataStrings(id, {L"A3"}, L"KX_WAKU"));
        return id;
    }

    std::vector<std::wstring> m_listed;
    std::function<void()> m_beforeActions;
    std::vector<std::wstring> m_settingsFor;  // the projects the settings dialog opened for
};

TEST_F(MainDialogTest, ItListsTheStoresProjectsAndClosesWithoutASystemFolder)
{
    (void)Run({}, {});
    EXPECT_EQ(m_listed, (std::vector<std::wstring>{L"P1", L"TOWER"}));
    // The section is left without entries, so no system path can be read and the dialog must end
    // before its first wait.
    WriteBytes(MainFile(), "[環境設定]\r\n");
    host::Transcript::Get().Clear();
    m_listed = {L"untouched"};
    EXPECT_EQ(Run({}, {}), host::kIdCancel);
    EXPECT_EQ(
        Boxes(),
        (std::vector<std::wstring>{L"システムパスが取得出来ません。\n処理を継続出来ません。"}));
    EXPECT_EQ(m_listed, (std::vector<std::wstring>{L"untouched"})) << "it never waited";
}

TEST_F(MainDialogTest, WithoutAStoreTheFolderBrowserAsksAndACancelCloses)
{
    WriteBytes(System() / "KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=\r\n");
    // Queued before Run, because the folder browser comes up before the main dialog's first wait,
    // where Run queues its actions. The cancel leaves the store entry empty, so the second run
    // asks again.
    host::InputQueue::Get().Push(host::FileDialogAnswer{.cancel = true});
    m_listed = {L"untouched"};
    EXPECT_EQ(Run({}, {}), host::kIdCancel);
    EXPECT_EQ(m_listed, (std::vector<std::wstring>{L"untouched"}));
    host::InputQueue::Get().Push(
        host::FileDialogAnswer{.paths = {L"C:\\kx\\System\\プロジェクト"}});
    (void)Run({}, {});
    EXPECT_EQ(m_listed, (std::vector<std::wstring>{L"P1", L"TOWER"}));
    EXPECT_EQ(host::ReadProfileString(System() / "KxConfig.ini", L"ﾌﾟﾛｼﾞｪｸﾄ管理", L"保管場所", L""),
              L"C:\\kx\\System\\プロジェクト");
}

TEST_F(MainDialogTest, WithTwoRowsSelectedSetAndEditTakeTheLowerAndRenameAndCopyNothing)
{
    const host::ObjectId frame = AddFrame();
    (void)Run({0, 1}, {Click(ids::kDialog, ids::kSet), Click(ids::kDialog, ids::kRename),
                       Click(ids::kDialog, ids::kCopy), Click(ids::kDialog, ids::kEdit)});
    host::StringList project;
    ASSERT_TRUE(kxaddin::ReadXDataStrings(frame, L"KX_PROJECT", project));
    // Rows 0 and 1 are P1 and TOWER; the set took index 1, the one further down the list.
    EXPECT_EQ(project, (host::StringList{L"TOWER|0|0"}));
    EXPECT_EQ(m_settingsFor, (std::vector<std::wstring>{L"TOWER"}));
    EXPECT_TRUE(Boxes().empty()) << "rename and copy open nothing and say nothing";
}

TEST_F(MainDialogTest, ANameDifferingInCaseOnlyIsRefusedAsExisting)
{
    (void)Run({}, {Click(ids::kDialog, ids::kCreate), Type(nids::kNewDialog, nids::kName, L"p1"),
                   Click(nids::kNewDialog, host::kIdOk)});
    // The message gives the name as listed, P1, and not p1 as typed.
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"P1 は既に存在します。"}));
}

TEST_F(MainDialogTest, RenamingOntoAnExistingProjectFailsWithItsCode)
{
    (void)Run({0}, {Click(ids::kDialog, ids::kRename),
                    Type(nids::kRenameDialog, nids::kNewName, L"TOWER"),
                    Click(nids::kRenameDialog, host::kIdOk)});
    // The code in brackets is part of the compared text, so a rename that fails with another code
    // doesn't pass.
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"プロジェクト名の変更に失敗しました。(80)"}));
    EXPECT_TRUE(fs::exists(Store() / "P1.prj"));
    (void)Run({0},
              {Click(ids::kDialog, ids::kRename), Type(nids::kRenameDialog, nids::kNewName, L"P9"),
               Click(nids::kRenameDialog, host::kIdOk)});
    EXPECT_TRUE(fs::exists(Store() / "P9.prj"));
    EXPECT_FALSE(fs::exists(Store() / "P1.prj"));
}

TEST_F(MainDialogTest, ACopyOntoAnUnlistedProjectFileIsRefusedAndTheFileKept)
{
    // NEW.prj appears after the list is filled, so a check against the listed names alone would
    // miss it; the refusal has to come from the store itself.
    m_beforeActions = [this] { WriteBytes(Store() / "NEW.prj", "[PROJECT]\r\nNAME=NEW\r\n"); };
    (void)Run({0}, {Click(ids::kDialog, ids::kCopy), Type(nids::kNewDialog, nids::kName, L"NEW"),
                    Click(nids::kNewDialog, host::kIdOk)});
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"NEW は既に存在します。"}));
    EXPECT_EQ(ReadBytes(Store() / "NEW.prj"), "[PROJECT]\r\nNAME=NEW\r\n");
    // Taken off so that the next run doesn't write NEW.prj again. That file is now listed ahead of
    // P1, giving NEW, P1, TOWER, which is why the copy made from row 1 has the bytes of P1.
    m_beforeActions = {};
    host::Transcript::Get().Clear();
    (void)Run({1}, {Click(ids::kDialog, ids::kCopy), Type(nids::kNewDialog, nids::kName, L"P2"),
                    Click(nids::kNewDialog, host::kIdOk)});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(ReadBytes(Store() / "P2.prj"), ReadBytes(Store() / "P1.prj"));
}

TEST_F(MainDialogTest, NamesThatAreNoPlainFileNamesAreRefusedEverywhere)
{
    // A separator, a parent step or a drive prefix would lead out of the store; the fifth name is
    // empty. With three buttons this makes 15 runs, each with row 0 selected.
    for (const wchar_t* name : {L"a\\b", L"a/b", L"..", L"C:x", L""}) {
        SCOPED_TRACE(host::ToUtf8(name));
        for (const auto& [button, dialog, edit] :
             {std::tuple{ids::kCreate, nids::kNewDialog, nids::kName},
              std::tuple{ids::kCopy, nids::kNewDialog, nids::kName},
              std::tuple{ids::kRename, nids::kRenameDialog, nids::kNewName}}) {
            host::Transcript::Get().Clear();
            (void)Run({0}, {Click(ids::kDialog, button), Type(dialog, edit, name),
                            Click(dialog, host::kIdOk)});
            // Rename takes an empty name as nothing to do and shows no box, so the checks below
            // are skipped for it; Create and Copy do complain.
            if (*name == L'\0' && button == ids::kRename) {
                EXPECT_TRUE(Boxes().empty()) << "an empty new name renames nothing";
                continue;
            }
            ASSERT_EQ(Boxes().size(), 1u);
            // For the empty name *name is the terminating zero, so that case looks for the message
            // about missing input and the other four for the one about unusable characters.
            EXPECT_NE(Boxes().front().find(*name ? L"使えません" : L"入力されていません"),
                      std::wstring::npos);
        }
    }
    EXPECT_EQ(FilesOf(Store()), SampleStoreFiles()) << "no file made, renamed or removed";
}

TEST_F(MainDialogTest, DeletingAsksThenRemovesTheSelectedProjects)
{
    (void)Run({0, 1}, {Click(ids::kDialog, ids::kDelete), host::MessageBoxAnswer{host::kIdNo}});
    // After the No both files stay, so the next run still finds TOWER at index 1 and deletes it
    // alone.
    EXPECT_TRUE(fs::exists(Store() / "P1.prj"));
    (void)Run({1}, {Click(ids::kDialog, ids::kDelete), host::MessageBoxAnswer{host::kIdYes}});
    EXPECT_FALSE(fs::exists(Store() / "TOWER.prj"));
    EXPECT_TRUE(fs::exists(Store() / "P1.prj"));
}

TEST_F(MainDialogTest, UnderRvmADeleteReleasesTheDrawingOnlyWhenItsOwnProjectWent)
{
    UseVariant("RVM");
    // Under RVM a project is a folder below Custom that holds RVM.prj, not a single file in the
    // store, and a delete removes the whole folder.
    for (const char* name : {"R1", "R2"})
        WriteBytes(System() / "Custom" / name / "RVM.prj",
                   std::string("[PROJECT]\r\nNAME=") + name + "\r\n");
    const host::ObjectId frame = AddFrame();
    ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"R1|0|0"}, L"KX_PROJECT"));
    (void)Run({1}, {Click(ids::kDialog, ids::kDelete), host::MessageBoxAnswer{host::kIdYes}});
    EXPECT_FALSE(fs::exists(System() / "Custom" / "R2"));
    host::StringList project;
    ASSERT_TRUE(kxaddin::ReadXDataStrings(frame, L"KX_PROJECT", project));
    EXPECT_EQ(project, (host::StringList{L"R1|0|0"}))
        << "another project went: the drawing keeps R1";
    (void)Run({0}, {Click(ids::kDialog, ids::kDelete), host::MessageBoxAnswer{host::kIdYes}});
    // The read must still answer true after the release: a released drawing shows as an empty list
    // and not as a failed read.
    ASSERT_TRUE(kxaddin::ReadXDataStrings(frame, L"KX_PROJECT", project));
    EXPECT_TRUE(project.empty()) << "its own project went: the drawing is released";
    EXPECT_NE(Printed().find("ﾌﾟﾛｼﾞｪｸﾄ情報を解除しました。"), std::string::npos);
}

TEST_F(MainDialogTest, UnderRvmTheCloseStampsTheSetProjectAgain)
{
    UseVariant("RVM");
    WriteBytes(System() / "Custom" / "R1" / "RVM.prj", "[PROJECT]\r\nNAME=R1\r\n");
    (void)AddFrame();
    (void)Run({0}, {Click(ids::kDialog, ids::kSet), Click(ids::kDialog, host::kIdCancel)});
    const std::string printed = Printed();
    std::size_t count = 0;
    // The ++at steps past the start of the last match; without it find would return the same place
    // forever.
    for (std::size_t at = 0;
         (at = printed.find("ﾌﾟﾛｼﾞｪｸﾄ情報を設定しました。", at)) != std::string::npos; ++at)
        ++count;
    // Set prints the message once and the close prints it again for the same project, hence two.
    EXPECT_EQ(count, 2u) << printed;
    EXPECT_EQ(
        host::ReadProfileString(System() / "Custom" / "RVM.ini", L"プロジェクト", L"カレント", L""),
        L"R1");
}

// The row is named by its text here and none is selected beforehand, so the double click alone has
// to pick TOWER.
TEST_F(MainDialogTest, ADoubleClickOnOneRowEditsThatProject)
{
    (void)Run({}, {host::UiAction{.windowId = ids::kDialog,
                                  .controlId = ids::kList,
                                  .verb = host::UiVerb::DoubleClick,
                                  .value = std::wstring(L"TOWER")}});
    EXPECT_EQ(m_settingsFor, (std::vector<std::wstring>{L"TOWER"}));
}

TEST_F(MainDialogTest, TheDialogIsPicturedWithItsProjectsAndFolder)
{
    const fs::path picture = Root() / "main_dialog.png";
    m_beforeActions = [] {};
    // Stands in for Run, since the window must be drawn while it waits. Nothing is queued, so the
    // dialog ends as in a Run without actions.
    host::SetModalDialogWaitHook([&picture](host::Dialog& dialog) {
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
                  host::Status::Ok);
    });
    CMainDlg dialog(2);
    (void)dialog.RunModal();
    EXPECT_TRUE(fs::exists(picture));
}

}  // namespace
