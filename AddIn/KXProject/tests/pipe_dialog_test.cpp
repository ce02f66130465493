// The pipe system dialog on a parts folder with the uses 給水 (systems ポリ管: PL, PLH; 鋼管: a
// material file with a two-kind line, a "#" line and lines after END) and 通気 (no kind files):
// the pipe kinds read, the lists a use without kind files keeps, the in-place base choices, and
// the モルヴァン form's sizes and models from a copy of mv.ini with the project file it saves.
#include "AddIn/KXProject/ui/pipe_dialog.h"

#include "AddIn/KXProject/project/mv_sizes.h"
#include "AddIn/KXProject/tests/system_dialog_fixture.h"
#include "AddIn/KXProject/ui/combo_list_ctrl.h"

#include "host/ui/messages.h"
#include "host/ui/window_render.h"

#include <cstdio>

namespace {

namespace fs = std::filesystem;
namespace pipeids = kxproject::system_ids;
namespace pids = kxproject::pipe_ids;
using kxproject_test::DialogClick;
using kxproject_test::DialogSet;
using kxproject_test::ReadBytes;
using kxproject_test::WriteBytes;

// Builds the event and does nothing else; it takes effect when a test hands it to Run or pushes it
// on host::InputQueue, as Steps does with Cancel.
host::UiAction PipeClick(int control)
{
    return DialogClick(pids::kDialog, control);
}

host::UiAction PipeSet(int control, const std::wstring& text)
{
    return DialogSet(pids::kDialog, control, text);
}

// Chooses the item in the dialog's combo and tells the dialog, as a user's choice does.
void Choose(CPipeDlg& dialog, int id, const std::wstring& item)
{
    host::ComboBox& combo = dialog.Combo(id);
    // An ASSERT in a helper leaves only Choose, not the test: a missing item is recorded as a
    // failure and the calling step goes on with the old selection.
    ASSERT_GE(combo.FindStringExact(-1, item), 0) << host::ToUtf8(item);
    (void)combo.SetSelection(combo.FindStringExact(-1, item));
    (void)host::Send(dialog.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(id), host::notify::kComboSelChange));
}

// Sends the click straight to the dialog instead of queueing it like PipeClick, so a step can look
// at the list on its next line.
void Press(CPipeDlg& dialog, int id)
{
    (void)host::Send(dialog.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked));
}

class PipeDialogTest : public kxproject_test::SystemDialogFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; what follows adds to its parts tree and its System
        // folder.
        SystemDialogFixture::SetUp();
        Touch("経路/配管/給水/鋼管/鋼管.csv");
        // Read line by line: "SGP|VLP" gives two kinds, "#PLX" and the empty line give none, "PL"
        // gives one, and the lower-case "end" closes the list, so PE must never show up. The tests
        // below therefore expect SGP, VLP, PL.
        Touch("経路/配管/給水/鋼管/材質定義.mtl", "SGP|VLP\r\n#PLX\r\n\r\nPL\r\nend\r\nPE\r\n");
        Touch("経路/配管/給水/ポリ管/ポリ管.csv");
        Touch("経路/配管/給水/ポリ管/材質定義.mtl", "PL|PLH\r\n");
        // The use exists as a bare folder, with no system below it; that is enough for the use
        // combo to offer it.
        fs::create_directories(Parts() / fs::u8path("経路/配管/通気"));
        // Overwriting keeps the copy from failing when a mv.ini already lies in the target folder.
        fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "mv.ini", System() / "Custom" / "mv.ini",
                      fs::copy_options::overwrite_existing);
    }
    // The callback gets the live dialog, so a test copies what it needs into its own variables
    // there and checks them after Run has returned.
    void Run(std::vector<host::InputEvent> actions, const std::function<void(CPipeDlg&)>& atEnd)
    {
        SystemDialogFixture::Run<CPipeDlg>({}, std::move(actions), atEnd);
    }
    // Opens the dialog and runs steps on it at its first wait, then closes it (No to saving).
    void Steps(const std::function<void(CPipeDlg&)>& steps)
    {
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            // Cleared before the steps run, so that a later wait does not run them a second time.
            host::SetModalDialogWaitHook({});
            // The cast is unchecked: the hook hands over a plain host::Dialog, and it holds
            // because the dialog run below is a CPipeDlg.
            auto& pipes = static_cast<CPipeDlg&>(dialog);
            steps(pipes);
            // Queued rather than sent, so the dialog closes after the hook has returned and not in
            // the middle of the steps.
            host::InputQueue::Get().Push(PipeClick(host::kIdCancel));
            // The question about saving comes only with unsaved changes; an answer queued without
            // it would have no message box to go to.
            if (pipes.Modified())
                host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
        });
        CPipeDlg dialog(m_store, L"S");
        (void)dialog.RunModal();
        // Needed when the dialog ended without ever waiting: the hook refers to the local steps
        // and must not outlive this call.
        host::SetModalDialogWaitHook({});
    }
};

TEST_F(PipeDialogTest, AMaterialFileGivesEveryFieldBeforeEndAndSkipsCommentLines)
{
    host::StringList systems;
    host::StringList kinds;
    Run({PipeSet(pids::kSystem, L"鋼管")}, [&](CPipeDlg& dialog) {
        systems = Items(dialog.Combo(pids::kSystem));
        kinds = Items(dialog.Combo(pids::kKind));
    });
    EXPECT_EQ(systems, (host::StringList{L"ポリ管", L"鋼管"}));
    EXPECT_EQ(kinds, (host::StringList{L"SGP", L"VLP", L"PL"}));
}

TEST_F(PipeDialogTest, AUseWithoutKindFilesKeepsTheListsOfThePreviousUse)
{
    host::StringList systems;
    host::StringList kinds;
    Run({PipeSet(pids::kSystem, L"鋼管"), PipeSet(pids::kUse, L"通気")}, [&](CPipeDlg& dialog) {
        EXPECT_EQ(dialog.Combo(pids::kUse).Handle().Text(), L"通気");
        systems = Items(dialog.Combo(pids::kSystem));
        kinds = Items(dialog.Combo(pids::kKind));
    });
    // These are the lists of 給水 with 鋼管 chosen, unchanged although the use combo now shows 通気.
    EXPECT_EQ(systems, (host::StringList{L"ポリ管", L"鋼管"}));
    EXPECT_EQ(kinds, (host::StringList{L"SGP", L"VLP", L"PL"}));
}

TEST_F(PipeDialogTest, TheBaseCellIsEditedWithExactlyTheThreeBases)
{
    host::StringList baseChoices;
    host::StringList otherChoices;
    // The request is sent by hand, with the column in wParam and a pointer to the list to fill in
    // lParam, so the choices can be checked without opening a cell editor. Column 6 is the last of
    // the seven, the base; column 5 stands for the columns that offer nothing.
    Steps([&](CPipeDlg& dialog) {
        Press(dialog, pipeids::kAdd);
        (void)dialog.List().Handle().TakeFocus();
        (void)host::Send(dialog.Handle(), UM_CELL_COMBO_ITEMS, 6,
                         host::LParamFromPointer(&baseChoices));
        (void)host::Send(dialog.Handle(), UM_CELL_COMBO_ITEMS, 5,
                         host::LParamFromPointer(&otherChoices));
        EXPECT_TRUE(dialog.List().IsComboColumn(6));
        EXPECT_TRUE(dialog.List().IsReadOnlyColumn(5));
    });
    EXPECT_EQ(baseChoices, (host::StringList{L"自階", L"天井", L"上階"}));
    // The dialog must leave the list of a column without choices as it got it, here empty.
    EXPECT_TRUE(otherChoices.empty());
}

TEST_F(PipeDialogTest, MvSizesFollowTheClassAndUse)
{
    const std::wstring file = host::PathToText(System() / "Custom" / "mv.ini");
    struct Case {
        const wchar_t* information;
        host::StringList sizes;
    };
    const Case cases[] = {
        {L"サヤ管", {L"13A", L"20A", L"25A"}},
        // "13A-保温材10mm" follows a hyphen; "20A" holds only 保温材5mm.
        {L"保温材10mm", {L"13A"}},
        {L"保温材5mm", {L"13A", L"20A"}},
        {L"なし", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.information));
        EXPECT_EQ(kxproject::MvSizes(file, c.information, L"給水"), c.sizes);
    }
    EXPECT_EQ(kxproject::MvModels(file, L"サヤ管", L"給水", L"13A"),
              (host::StringList{L"SY-13", L"SY-13L"}));
    EXPECT_EQ(kxproject::MvModels(file, L"保温材10mm", L"給水", L"13A"),
              (host::StringList{L"HI-13"}));
    // 25A is among the sizes of サヤ管 above and still has no model for 給水. A size without models is
    // therefore a normal state, and the form test below builds on it.
    EXPECT_TRUE(kxproject::MvModels(file, L"サヤ管", L"給水", L"25A").empty());
    // A file that does not exist gives an empty list and not an error.
    EXPECT_TRUE(kxproject::MvModels(L"C:\\kx\\System\\Custom\\none.ini", L"サヤ管", L"給水", L"13A")
                    .empty());
}

TEST_F(PipeDialogTest, MvFormAddsAnEmptyModelAsOwnFloorReplacesItAsEmptyAndSaves)
{
    // The parts are switched before Steps makes the dialog, which then comes up in the モルヴァン form.
    UseParts("モルヴァン");
    std::vector<std::wstring> rows;
    host::StringList sizes;
    std::wstring kind;
    Steps([&](CPipeDlg& dialog) {
        Choose(dialog, pids::kInformation, L"サヤ管");
        sizes = Items(dialog.Combo(pids::kSize));
        Choose(dialog, pids::kSize, L"25A");
        EXPECT_EQ(dialog.Combo(pids::kModel).Count(), 0);
        // Row 0 is added while the model combo is empty, and the add puts 自階 in the last column in
        // place of the missing model.
        Press(dialog, pipeids::kAdd);
        Choose(dialog, pids::kInformation, L"保温材10mm");
        // Choosing 保温材10mm has moved the kind to PLH; row 0 was added with PL, and the return to
        // サヤ管 below brings PL back.
        kind = dialog.Combo(pids::kKind).Handle().Text();
        // This add only supplies row 1, which the replace below overwrites completely.
        Press(dialog, pipeids::kAdd);
        Choose(dialog, pids::kInformation, L"サヤ管");
        Choose(dialog, pids::kSize, L"25A");
        (void)dialog.List().SetItemState(1, host::kListStateSelected, host::kListStateSelected);
        // The inputs are the same as for row 0, with 25A and no model, but a replace stores the
        // empty text where the add stored 自階. That is the one difference between the two expected
        // rows.
        Press(dialog, pipeids::kReplace);
        Press(dialog, pipeids::kSave);
        // The customer form as it looks, for the eye (its layout: three stacked inputs).
        EXPECT_EQ(
            host::RenderWindowToPng(dialog.Handle(), host::PathToText(Root() / "mv-form.png")),
            host::Status::Ok);
        for (int row = 0; row < dialog.List().Count(); ++row) {
            std::wstring line;
            // All seven columns are joined with slashes, so an empty last column shows as a slash
            // at the end of the line.
            for (int c = 0; c < 7; ++c)
                line += (c == 0 ? L"" : L"/") + dialog.List().ItemText(row, c);
            rows.push_back(line);
        }
    });
    EXPECT_EQ(sizes, (host::StringList{L"13A", L"20A", L"25A"}));
    EXPECT_EQ(kind, L"PLH");
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"給水/ポリ管/PL/0/サヤ管/25A/自階",
                                               L"給水/ポリ管/PL/0/サヤ管/25A/"}));
    // The notice of the successful save is the single entry, so neither the adds nor the replace
    // raised a message.
    EXPECT_EQ(Failures(), std::vector<std::wstring>{L"データを保存しました。"});

    // The saved file as Python's configparser reads it, against the golden file.
    const std::string script =
        "import configparser,sys\n"
        "def read(path):\n"
        "  c=configparser.ConfigParser(interpolation=None)\n"
        "  c.optionxform=str\n"
        "  c.read_string(open(path,'rb').read().decode('cp932'))\n"
        "  return {s:dict(c[s]) for s in c.sections()}\n"
        "a,b=read(sys.argv[1]),read(sys.argv[2])\n"
        "print('same' if a==b else repr(a))\n";
    // The script compares dictionaries, which ignores the order of sections and keys; the order of
    // a save is checked in the project file's own tests.
    WriteBytes(Root() / "compare.py", script);
    // The paths stand in single quotes so that the shell takes a path with spaces as one argument.
    const std::string command = "/usr/bin/python3 '" + (Root() / "compare.py").string() + "' '" +
                                ProjectFile().string() + "' '" +
                                (fs::path(KX_TEST_DATA_DIR) / "mv-systems.prj").string() + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        out += buffer;
    // The status is the script's own: bytes that are not CP932, or a section or key that occurs
    // twice, raise an exception in Python and make it nonzero.
    ASSERT_EQ(::pclose(pipe), 0) << out;
    EXPECT_EQ(out, "same\n");
}

TEST_F(PipeDialogTest, MvFormWithNoPipeKindRefusesToAdd)
{
    UseParts("モルヴァン");
    // Only the material files go; the system folders and their csv files stay, so a system can
    // still be chosen while the kind has nothing to offer.
    for (const char* file :
         {"経路/配管/給水/鋼管/材質定義.mtl", "経路/配管/給水/ポリ管/材質定義.mtl"})
        fs::remove(Parts() / fs::u8path(file));
    // Starts at -1 so that the 0 expected below also proves that the steps ran.
    int rows = -1;
    Steps([&](CPipeDlg& dialog) {
        Press(dialog, pipeids::kAdd);
        rows = dialog.List().Count();
    });
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(Failures(), std::vector<std::wstring>{L"管種が入力されていません。"});
}

TEST_F(PipeDialogTest, EmptyInputsAreNamedInOrder)
{
    struct Case {
        int emptied;
        const wchar_t* message;
    };
    const Case cases[] = {{pids::kUse, L"用途が入力されていません。"},
                          {pids::kSystem, L"系統が入力されていません。"},
                          {pids::kKind, L"管種が入力されていません。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emptied);
        // Without this the messages of the earlier cases would still be counted in the comparison
        // below.
        host::Transcript::Get().Clear();
        Steps([&](CPipeDlg& dialog) {
            // Each case empties one input, items and text alike, and leaves the other two with the
            // values the dialog opened with, so exactly one message is due.
            dialog.Combo(c.emptied).ResetContent();
            (void)dialog.Combo(c.emptied).Handle().SetText(L"");
            Press(dialog, pipeids::kAdd);
        });
        EXPECT_EQ(Failures(), std::vector<std::wstring>{c.message});
    }
}

}  // namespace
