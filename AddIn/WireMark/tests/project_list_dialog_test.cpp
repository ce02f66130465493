// The project list run as a user runs it: picking, sorting by a date column, and deleting with
// the second question for the open project.
#include "AddIn/WireMark/projects/project_list_dialog.h"

#include "AddIn/WireMark/projects/name_prompt_dialog.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/header_bar.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <functional>

namespace {

namespace fs = std::filesystem;
namespace project_list = wiremark::project_list;

// A dialog that acts on itself once its list is up, before the queued actions run.
class ScriptedProjectList : public CProjList {
public:
    // The action may be empty, as in the empty-folder test; it is tested before it is called.
    ScriptedProjectList(std::wstring current, std::function<void(CProjList&)> act)
        : CProjList(std::move(current)), m_act(std::move(act))
    {
    }
    bool OnInit() override
    {
        // The base class has to run first, because it fills the list that the action selects in or
        // sorts. Its result is passed on unchanged, so the script does not alter whether the
        // dialog opens.
        const bool result = CProjList::OnInit();
        if (m_act)
            m_act(*this);
        return result;
    }
    // Reads the cells from the top row down, so the result shows the order the list has at that
    // moment.
    std::vector<std::wstring> Column(int column)
    {
        std::vector<std::wstring> texts;
        for (int row = 0; row < List().Count(); ++row)
            texts.push_back(List().ItemText(row, column));
        return texts;
    }

private:
    std::function<void(CProjList&)> m_act;
};

// Leaves exactly the named rows selected: each row is either set or cleared, so an earlier
// selection does not survive. Names are compared exactly with column 0, and a name that is not
// listed selects nothing.
void SelectByName(CProjList& dialog, const std::vector<std::wstring>& names)
{
    for (int row = 0; row < dialog.List().Count(); ++row) {
        const std::wstring name = dialog.List().ItemText(row, 0);
        const bool wanted = std::find(names.begin(), names.end(), name) != names.end();
        (void)dialog.List().SetItemState(row, wanted ? host::kListStateSelected : 0,
                                         host::kListStateSelected);
    }
}

class ProjectListDialogTest : public wiremark_test::WireMarkFixture {
protected:
    // Sorted by name the projects run Alpha, Beta, Gamma; by date, newest first, they run Alpha,
    // Gamma, Beta. The difference lets a test see that a date sort took place. Beta has no update
    // date and stands for the empty cell.
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        Project("Alpha", "2024/03/01 10:00:00", "2024/03/05 09:00:00");
        Project("Beta", "2023/12/31 23:59:59", "");
        Project("Gamma", "2024/01/15 08:00:00", "2024/02/01 12:00:00");
    }
    void TearDown() override
    {
        // The queue is shared by the whole process, so an event left unused here would reach the
        // dialog of the next test.
        host::InputQueue::Get().Clear();
        WireMarkFixture::TearDown();
    }
    // Writes the file under the project's own name, so a second call with the same name puts a
    // deleted project back.
    void Project(const std::string& name, const std::string& created, const std::string& updated)
    {
        WriteBytes(ProjectFolder() / (name + ".prj"), "[PROJECT]\nNAME=" + name +
                                                          "\nCREATEDATE=" + created +
                                                          "\nUPDATEDATE=" + updated + "\n");
    }
    void Push(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    void Click(int control)
    {
        // The click is only queued. It takes effect once the dialog with this resource runs, which
        // is why tests push it before RunModal.
        Push(host::UiAction{.windowId = project_list::kResource, .controlId = control});
    }
    std::vector<std::wstring> BoxTexts() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(ProjectListDialogTest, OkPicksExactlyOneSelectedRow)
{
    Click(host::kIdOk);
    ScriptedProjectList two(L"", [](CProjList& d) { SelectByName(d, {L"Alpha", L"Beta"}); });
    EXPECT_EQ(two.RunModal(), host::kIdCancel);  // OK did nothing; the queue ran dry
    EXPECT_EQ(two.Chosen(), L"");

    // The first dialog has used up the earlier click, so the second one needs its own.
    Click(host::kIdOk);
    ScriptedProjectList one(L"", [](CProjList& d) { SelectByName(d, {L"Gamma"}); });
    EXPECT_EQ(one.RunModal(), host::kIdOk);
    EXPECT_EQ(one.Chosen(), L"Gamma");
}

TEST_F(ProjectListDialogTest, DateColumnClicksSortDescendingThenAscendingWithEmptyFirst)
{
    std::vector<std::wstring> first, second;
    ScriptedProjectList dialog(L"", [&](CProjList& d) {
        // The cast holds because OnInit passes the scripted dialog itself; Column exists only in
        // that class.
        auto& self = static_cast<ScriptedProjectList&>(d);
        // A header click is imitated by the notification the list would send to its dialog. The
        // column counts from 0, so 2 is the third one.
        host::ListViewNotify note{};
        note.header.from = d.List().Handle();
        note.header.code = host::notify::kListColumnClick;
        note.subItem = 2;
        (void)host::Send(d.Handle(), host::msg::kNotify, project_list::kList,
                         host::LParamFromPointer(&note));
        // Send returns after the dialog has handled the message, so the new order can be read at
        // once and the second click can follow in the same action.
        first = self.Column(0);
        (void)host::Send(d.Handle(), host::msg::kNotify, project_list::kList,
                         host::LParamFromPointer(&note));
        second = self.Column(0);
    });
    (void)dialog.RunModal();
    // The update dates are 2024/03/05 for Alpha, 2024/02/01 for Gamma and empty for Beta.
    // Descending puts Beta last; ascending puts the empty date first.
    EXPECT_EQ(first, (std::vector<std::wstring>{L"Alpha", L"Gamma", L"Beta"}));
    EXPECT_EQ(second, (std::vector<std::wstring>{L"Beta", L"Gamma", L"Alpha"}));
}

TEST_F(ProjectListDialogTest, DeletingTheOpenProjectAsksTwiceAndACaseOnlyNameOnce)
{
    struct Case {
        const char* sentence;
        const wchar_t* current;
        std::vector<int> answers;
        std::size_t questions;
        bool deleted;
    };
    // The second question depends on an exact match with the open project's name: with "alpha"
    // open, deleting "Alpha" asks once and deletes. Each row has as many answers as questions, so
    // no answer is left over for the next case.
    const Case cases[] = {
        {"the open project, Yes twice", L"Alpha", {host::kIdYes, host::kIdYes}, 2, true},
        {"the open project, No the second time", L"Alpha", {host::kIdYes, host::kIdNo}, 2, false},
        {"a name differing only in case", L"alpha", {host::kIdYes}, 1, true},
        {"No to the first question", L"", {host::kIdNo}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        // A case that answers Yes removes the file, so it is written again before each run.
        Project("Alpha", "2024/03/01 10:00:00", "");
        host::Transcript::Get().Clear();
        // The order matters: the delete click comes first, then the answers in the order in which
        // the questions appear.
        Click(project_list::kDelete);
        for (int answer : c.answers)
            Push(host::MessageBoxAnswer{answer});
        ScriptedProjectList dialog(c.current, [](CProjList& d) { SelectByName(d, {L"Alpha"}); });
        (void)dialog.RunModal();
        EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), c.questions);
        EXPECT_EQ(fs::exists(ProjectFolder() / "Alpha.prj"), !c.deleted);
    }
}

TEST_F(ProjectListDialogTest, AnEmptyFolderSaysSoAndLeavesOnlyCancel)
{
    // The folder itself goes, not just the files that SetUp wrote into it.
    fs::remove_all(ProjectFolder());
    host::Transcript::Get().Clear();
    ScriptedProjectList dialog(L"", nullptr);
    // Nothing is queued and no action is given, so the run can end only by Cancel.
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"プロジェクトは存在しません。"}));
}

TEST_F(ProjectListDialogTest, TheNamePromptReturnsTheTypedName)
{
    // The text has to be queued before OK; the other way round the prompt would close before the
    // name was typed.
    Push(host::UiAction{.windowId = wiremark::name_prompt::kResource,
                        .controlId = wiremark::name_prompt::kName,
                        .verb = host::UiVerb::Set,
                        .value = std::wstring(L"Delta")});
    Push(host::UiAction{.windowId = wiremark::name_prompt::kResource, .controlId = host::kIdOk});
    CNewDlg dialog;
    dialog.SetCaption(L"新規プロジェクトの登録");
    dialog.SetPrompt(L"プロジェクト名を入力して下さい。");
    EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(dialog.Name(), L"Delta");
}

}  // namespace
