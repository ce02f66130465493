// The material editor run modally on a small information folder, driven by queued user actions:
// its refusals and messages, what each change writes to Material.csv, the KX element a chosen
// part table makes, the columns that cannot be widened and the start failures; the texts of both
// spec dialogs fit their controls.
#include "kxspec/dialogs/modify_material_dlg.h"
#include "kxspec/dialogs/setup_dlg.h"
#include "kxspec/tables/table_readers.h"
#include "kxspec/tests/spec_test_support.h"

#include "host/ui/header_bar.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/template_fit.h"
#include "host/ui/transcript.h"

#include <memory>
#include <variant>

namespace kxspec::testing {
namespace {

namespace materialIds = kxspec::material_dialog;
using host::UiVerb;

// Drives a modal CModifyMaterialDlg from a queue of user actions and compares what it leaves
// behind in Material.csv, in State() and in the transcript of message boxes. SetUp writes a small
// information folder and loads its materials into State(); a test then queues actions and box
// answers in the order the dialog will consume them, and Run opens the dialog and returns the box
// texts. What can only be seen or sent while the dialog is open goes through the modal wait hook.
// The last test needs none of this and only measures the dialog templates.
constexpr wchar_t kEditorMaterials[] =
    L"# カテゴリ|種別|材質|KX要素\r\n継手|1|SGP|継手/SGP|※継手/SGP白\r\n継手|1|SUS|継手/SUS\r\n"
    L"配管|0|SGP\r\n";

// Keeps the dialog as a member so that a test can still ask it Changed() after RunModal has
// returned. The queue, the transcript and the wait hook outlive a test, which is why the fixture
// resets them.
class MaterialEditorTest : public SpecTest {
protected:
    void SetUp() override
    {
        SpecTest::SetUp();
        m_root = FreshFolder("material");
        fs::create_directories(m_root / "System" / "スペック" / "Info");
        fs::create_directories(m_root / "System" / "材質");
        m_info = m_root / "System" / "スペック" / "Info";
        // Row 0 is SGP with two elements, the second marked as current by ※; row 1 is SUS with one
        // unmarked element; row 2 is 配管, with 0 in its second field and no element. Tests select
        // rows by these indexes, so a change of the order breaks them.
        WriteCp932(m_info / "Material.csv", kEditorMaterials);
        // The start of the dialog needs a data row here; without one RunModal returns -1.
        WriteCp932(m_info / "AttrDef.csv", L"SPJT|継手|N,W\r\n");
        WriteCp932(m_info / "PIPE-RB.csv", L"x|y\r\n");
        WriteCp932(m_info / "PIPE-RT.csv", L"15|x\r\n");
        // The definition names of 継手. An add without an element writes all of them and marks the
        // first, A.
        WriteCp932(m_info / "継手.csv", L"A|B|C\r\n");
        WriteCp932(m_root / "System" / "材質" / "SGP-RB.csv", L"x\r\n");
        WriteCp932(m_root / "System" / "材質" / "STPG-RB.csv", L"x\r\n");
        SpecFolders& folders = State().folders;
        folders.system = Text(m_root / "System") + L"\\";
        folders.spec = folders.system + L"スペック\\";
        folders.info = folders.spec + L"Info\\";
        folders.parts = L"C:\\parts\\";
        // Has to follow the writing of Material.csv and the setting of the folders. The tests
        // count State().materials from these three rows.
        ASSERT_TRUE(SpecTable_ReadMaterials(folders.info + L"Material.csv", State().materials));
        // Drops leftovers of an earlier test, which Run would otherwise consume or report as its
        // own.
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        // The hooks capture locals of the test body by reference, so none may stay set once the
        // test has returned.
        host::SetModalDialogWaitHook({});
        SpecTest::TearDown();
    }
    // The value stays empty for a click, is an index for a list row and a text for a field or a
    // category. Actions and box answers share one queue, so an Answer has to be pushed after the
    // action whose box it closes.
    static void Ui(int id, UiVerb verb, std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(
            host::UiAction{L"", materialIds::kResource, id, L"", verb, value});
    }
    static void Answer(int answer) { host::InputQueue::Get().Push(host::MessageBoxAnswer{answer}); }
    // Runs the editor over the queued actions; the texts of the boxes it showed.
    std::vector<std::wstring> Run()
    {
        m_dialog = std::make_unique<CModifyMaterialDlg>();
        m_result = m_dialog->RunModal();
        std::vector<std::wstring> texts;
        // The transcript holds the boxes since its last Clear, so a test that runs the dialog
        // repeatedly must clear it in between to see one run alone.
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    std::string Materials() const { return ReadBytes(m_info / "Material.csv"); }

    fs::path m_root, m_info;
    std::unique_ptr<CModifyMaterialDlg> m_dialog;
    int m_result = 0;
};

TEST_F(MaterialEditorTest, ACaseOnlyDuplicateIsRefusedAndNothingIsWritten)
{
    Ui(materialIds::kCategory, UiVerb::Select, std::wstring(L"継手"));
    // Differs from the stored 継手 material SGP in case alone.
    Ui(materialIds::kMaterial, UiVerb::Set, std::wstring(L"sgp"));
    Ui(materialIds::kAdd, UiVerb::Click);
    const auto boxes = Run();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"入力されている情報は既に存在します。");
    // Compared byte for byte in CP932, the encoding SetUp wrote, so even a rewrite that only
    // changed the padding would fail.
    EXPECT_EQ(Materials(), Cp932(kEditorMaterials));
    EXPECT_FALSE(m_dialog->Changed());
}

TEST_F(MaterialEditorTest, AnAddWithoutElementMakesTheFirstDefinitionNameCurrent)
{
    Ui(materialIds::kCategory, UiVerb::Select, std::wstring(L"継手"));
    Ui(materialIds::kMaterial, UiVerb::Set, std::wstring(L"STPG"));
    Ui(materialIds::kAdd, UiVerb::Click);
    Answer(host::kIdOk);
    const auto boxes = Run();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"[継手-STPG]を追加しました。");
    // The expected text runs on into the 配管 row to pin the place: the new row goes behind the last
    // row of its own category, not to the end of the file. It is padded, while the 配管 row keeps
    // its unpadded form.
    EXPECT_NE(Materials().find(Cp932(L"継手        |1                      |STPG        |※A|B|C\r\n"
                                     L"配管|0|SGP")),
              std::string::npos)
        << Materials();
    EXPECT_TRUE(m_dialog->Changed());
    ASSERT_EQ(State().materials.size(), 4u);
    // Index 2 is the new row, behind SGP and SUS; 配管 has moved on to 3.
    EXPECT_EQ(State().materials[2].currentElement, L"A");
}

TEST_F(MaterialEditorTest, AnUnchangedModifyDoesNothingAndSaysNothing)
{
    // The row is selected and no field is edited. No answer is queued, because no box may appear.
    Ui(materialIds::kList, UiVerb::Select, 1);
    Ui(materialIds::kModify, UiVerb::Click);
    EXPECT_TRUE(Run().empty());
    EXPECT_FALSE(m_dialog->Changed());
    EXPECT_EQ(Materials(), Cp932(kEditorMaterials));
}

TEST_F(MaterialEditorTest, ModifyAndDeleteChangeTheSelectedRow)
{
    Ui(materialIds::kList, UiVerb::Select, 1);
    Ui(materialIds::kMaterial, UiVerb::Set, std::wstring(L"SUS304"));
    Ui(materialIds::kModify, UiVerb::Click);
    Answer(host::kIdOk);
    Ui(materialIds::kList, UiVerb::Select, 0);
    // Deleting shows two boxes, the question and then the report, so it takes two answers where
    // the modify took one.
    Ui(materialIds::kDelete, UiVerb::Click);
    Answer(host::kIdOk);
    Answer(host::kIdOk);
    const auto boxes = Run();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], L"材質情報を更新しました。");
    EXPECT_EQ(boxes[1], L"材質情報を削除します。");
    EXPECT_EQ(boxes[2], L"材質情報を削除しました。");
    const std::string text = Materials();
    // Searched together with its element, since the 配管 row also holds SGP and stays.
    EXPECT_EQ(text.find(Cp932(L"|SGP|継手/SGP")), std::string::npos) << text;
    EXPECT_NE(text.find(Cp932(L"|SUS304")), std::string::npos) << text;
    // Three rows less the deleted one; SUS304 has moved up from index 1 to 0.
    ASSERT_EQ(State().materials.size(), 2u);
    EXPECT_EQ(State().materials[0].material, L"SUS304");
    EXPECT_TRUE(m_dialog->Changed());
}

TEST_F(MaterialEditorTest, SetCurrentRefusesAMaterialCategoryBeforeAnyOtherCheck)
{
    // The enabling rules disable 登録 for a material category; the handler refuses it all the
    // same when it is reached.
    bool disabled = false;
    host::SetModalDialogWaitHook([&disabled](host::Dialog& dialog) {
        if (disabled)
            return;
        // Noted before the command is sent, because the flag also stops the hook: a further wait
        // would otherwise send the command again.
        disabled = !dialog.Item(materialIds::kSetCurrent).IsEnabled();
        // Sent to the dialog directly, because a disabled button gives no click of its own.
        host::Send(dialog.Handle(), host::msg::kCommand,
                   host::MakeWParam(materialIds::kSetCurrent, host::notify::kButtonClicked),
                   dialog.Item(materialIds::kSetCurrent).AsLParam());
    });
    Ui(materialIds::kCategory, UiVerb::Select, std::wstring(L"配管"));
    const auto boxes = Run();
    EXPECT_TRUE(disabled);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], L"配管カテゴリは登録できません。");
}

TEST_F(MaterialEditorTest, SetCurrentMarksTheElementAndTwiceSaysSo)
{
    Ui(materialIds::kList, UiVerb::Select, 1);
    // Not yet an element of the SUS row, which has only 継手/SUS, so registering must also bring it
    // into the row.
    Ui(materialIds::kElement, UiVerb::Set, std::wstring(L"継手/SUS黒"));
    Ui(materialIds::kSetCurrent, UiVerb::Click);
    Answer(host::kIdOk);
    Ui(materialIds::kSetCurrent, UiVerb::Click);
    const auto boxes = Run();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], L"[継手/SUS黒]をカレントとして登録しました。");
    EXPECT_EQ(boxes[1], L"[継手/SUS黒]は既にカレントとして登録しています。");
    EXPECT_NE(Materials().find(Cp932(L"|※継手/SUS黒")), std::string::npos) << Materials();
    EXPECT_EQ(State().materials[1].currentElement, L"継手/SUS黒");
}

TEST_F(MaterialEditorTest, AChosenPartTableBecomesTheElementOfItsRelativePath)
{
    struct Case {
        const wchar_t* chosen;
        const wchar_t* element;  // in 228 afterwards
        const wchar_t* message;  // nullptr: none
    };
    // Paths are taken relative to 経路部品 under the parts folder, lose the .csv and get forward
    // slashes: C:\parts\sibling\name.csv lies one folder up, which gives ../sibling/name. The
    // drive is compared as written, so c: does not match C: and leaves the element empty, as D:
    // does.
    const Case cases[] = {
        {L"C:\\parts\\経路部品\\sub\\name.csv", L"sub/name", nullptr},
        {L"C:\\parts\\sibling\\name.csv", L"../sibling/name", nullptr},
        {L"D:\\parts\\経路部品\\x.csv", L"",
         L"選択したファイルは部品フォルダと同一ドライブに存在しません。"},
        {L"c:\\parts\\経路部品\\x.csv", L"",
         L"選択したファイルは部品フォルダと同一ドライブに存在しません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.chosen));
        host::Transcript::Get().Clear();
        // No case expects this text, so it shows up if the hook never ran.
        std::wstring element = L"?";
        host::SetModalDialogWaitHook([&element](host::Dialog& dialog) {
            element = dialog.Item(materialIds::kElement).Text();
        });
        Ui(materialIds::kCategory, UiVerb::Select, std::wstring(L"継手"));
        Ui(materialIds::kMaterial, UiVerb::Set, std::wstring(L"SGP"));
        Ui(materialIds::kBrowseElement, UiVerb::Click);
        host::InputQueue::Get().Push(host::FileDialogAnswer{{c.chosen}, false});
        // Queued only for the cases with a box; an unused answer would stay in the queue for the
        // next pass.
        if (c.message != nullptr)
            Answer(host::kIdOk);
        const auto boxes = Run();
        EXPECT_EQ(element, c.element);
        if (c.message != nullptr) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], c.message);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

TEST_F(MaterialEditorTest, TheHiddenBossColumnsCannotBeWidened)
{
    std::vector<host::LResult> answers;
    host::SetModalDialogWaitHook([&answers](host::Dialog& dialog) {
        // One round of ten notifications is enough; later waits must not append to the answers.
        if (!answers.empty())
            return;
        for (const int code :
             {host::notify::kHeaderBeginTrack, materialIds::kHeaderDividerDoubleClick})
            for (int column = 0; column < 5; ++column) {
                host::HeaderNotify notice;
                notice.header = {dialog.Item(materialIds::kList),
                                 static_cast<std::uintptr_t>(materialIds::kList), code};
                notice.item = column;
                answers.push_back(host::Send(dialog.Handle(), host::msg::kNotify,
                                             static_cast<host::WParam>(materialIds::kList),
                                             host::LParamFromPointer(&notice)));
            }
    });
    Run();
    // Five columns for the drag, then five for the divider double click. Columns 2 and 3 answer 1
    // in both rounds, and a nonzero answer to the begin of a drag forbids it.
    const std::vector<host::LResult> expected = {0, 0, 1, 1, 0, 0, 0, 1, 1, 0};
    EXPECT_EQ(answers, expected);
}

TEST_F(MaterialEditorTest, StartFailuresEndTheDialogBeforeItIsShown)
{
    WriteCp932(m_info / "AttrDef.csv", L"# no row\r\n");
    Run();
    EXPECT_EQ(m_result, -1);
    // Put back so that the missing PIPE-RT.csv alone decides the second result.
    WriteCp932(m_info / "AttrDef.csv", L"SPJT|継手|N,W\r\n");
    fs::remove(m_info / "PIPE-RT.csv");
    Run();
    EXPECT_EQ(m_result, -2);
}

TEST(SpecDialogTemplates, EveryControlShowsItsTextWhole)
{
    const host::DialogTemplate setUp = SetUpDialogTemplate();
    const auto setUpProblems = host::FindTemplateFitProblems(setUp);
    EXPECT_TRUE(setUpProblems.empty())
        << host::ToUtf8(host::DescribeFitProblems(setUp, setUpProblems));
    const host::DialogTemplate editor = ModifyMaterialDialogTemplate();
    // The lists of the combo boxes are not part of the template, so sample entries are handed in
    // to be measured.
    const auto problems =
        host::FindTemplateFitProblems(editor, {{materialIds::kCategory, {L"継手", L"配管"}},
                                               {materialIds::kMaterial, {L"SGP", L"STPG"}}});
    EXPECT_TRUE(problems.empty()) << host::ToUtf8(host::DescribeFitProblems(editor, problems));
}

}  // namespace
}  // namespace kxspec::testing
