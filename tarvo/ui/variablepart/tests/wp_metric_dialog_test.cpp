// The variable-part dimension dialog as a user meets it: the patterns and rows it opens with, the
// modes, the grid's editors, the height and EL fields, the diagonal drawing, the advice program,
// the sleeve rows and OK and Cancel. The plug-in's answers come from hooks each test sets.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "kxcomn/ui/grid/grid_notify.h"
#include "tarvo/ui/variablepart/pattern_choice.h"
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/draw_op.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"
#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::ui::variablepart {
namespace {

namespace fs = std::filesystem;

// SBNM gives the name under which the pattern and parameter files are looked up, and SPNM the
// drawing for the preview.
constexpr char kAttributes[] = "SPNM|VP-1.dxf|\nSBNM|VP-1|\n";
// The $2 line chooses the second pattern, counted from 1, so the dialog opens with
// CurrentPattern() at 1, counted from 0. In a pattern line the model and its number come first,
// then title, id and value for each row.
constexpr char kPatterns[] =
    "# VP-1 models\n$2\nVP-1A|1|幅|SSW0|1600|奥行|SSL0|800|高さ|SSH0|700\n"
    "VP-1B|2|幅|SSW0|2000|奥行|SSL0|1000|高さ|SSH0|900\n";
// The values for width, depth and height differ from those of the second pattern on purpose or
// not, but the rows show the pattern's: 2000, not 1600. From this file a new part takes S001 as
// its number, AHU-1, and S401 as its height, 2500.
constexpr char kParameters[] =
    "SSW0|1600|1|0|0|0|\nSSL0|800|1|0|0|0|\nSSH0|700|1|0|0|0|\nTAI2|5/L/100|0|0|0|0|\n"
    "S001|AHU-1|900|0|0|0|\nS401|2500|1|0|0|0|\n";

// Puts the part VP-1 on disk and answers the dialog's hooks from its own members. A test changes
// m_env before it creates the dialog, and the hook hands out the values as they are at the time of
// the call.
class MetricDialogTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TarvoTest::SetUp());
        Write("VP-1.csv", kAttributes);
        Write("VP-1.pat", kPatterns);
        // One parameter file per pattern, named by the part name and the pattern number: VP-1 with
        // 1, and VP-1 with 2.
        Write("VP-11.csw", kParameters);
        Write("VP-12.csw", kParameters);
        m_env.systemFolder = L"C:\\kx\\System";
        m_env.standardPartsFolder = L"C:\\kx\\Parts";
        m_env.realDigits = 0;
        Install();
    }
    void TearDown() override
    {
        // The dialog goes first, while the folders and the window system of the base fixture are
        // still up.
        m_dialog.reset();
        TarvoTest::TearDown();
    }
    fs::path Folder() const { return Installation() / "Parts" / "機器"; }
    void Write(const std::string& name, const std::string& text)
    {
        tarvo::testing::WriteBytes(Folder() / name, text);
    }
    // Replaces the whole set of hooks, so one that a test added by itself is gone afterwards. The
    // lambdas hold this fixture's address and must not be called once it is destroyed.
    void Install()
    {
        VariablePartHooks hooks;
        hooks.environment = [this] { return m_env; };
        // The fraction in 3500.4 makes the rounding of the EL visible when realDigits is 0.
        hooks.floorLevel = [](const std::wstring& floor, const host::StringList&,
                              const host::StringList&) { return floor == L"2F" ? 3500.4 : 0.0; };
        hooks.cancelEdit = [this] { ++m_cancels; };
        hooks.setNozzleRequest = [this](bool place, const std::wstring& number) {
            m_nozzle = {place, number};
        };
        SetVariablePartHooks(std::move(hooks));
    }
    // Opens the modeless dialog on VP-1 (or the part file given).
    CWPMetricDlg& Open(const std::wstring& part = L"C:\\kx\\Parts\\機器\\VP-1.csv")
    {
        // Installing again drops hooks left from an earlier round of the same test. The preview
        // test counts on it: its last case needs drawPreviewImage to be empty after two rounds
        // that set it.
        Install();
        m_dialog = std::make_unique<CWPMetricDlg>();
        m_dialog->m_strPartFile = part;
        m_dialog->m_bModal = 0;
        // The global follows the new dialog only after the assignment above has destroyed the one
        // before it.
        g_pVariableDlg = m_dialog.get();
        EXPECT_TRUE(m_dialog->CreateModeless());
        return *m_dialog;
    }
    std::wstring Cell(int column, int row)
    {
        return m_dialog->Grid().GetCellText({column, row});
    }
    std::vector<std::wstring> Column(int column)
    {
        std::vector<std::wstring> texts;
        for (int row = 0; row < m_dialog->Grid().GetRowCount(); ++row)
            texts.push_back(Cell(column, row));
        return texts;
    }
    // Hands the record straight to the dialog's handler, so no mouse position has to be worked out
    // for a cell.
    host::LResult Notify(int code, int column, int row)
    {
        NMVIRTUALGRID record;
        record.hdr.code = code;
        record.column = column;
        record.row = row;
        return m_dialog->OnGridNotify(record);
    }
    // An open cell editor is a child window of the grid, so the number of children tells whether
    // one is open.
    int EditorCount() { return static_cast<int>(m_dialog->Grid().Handle().Children().size()); }
    bool Checked(int id) const
    {
        return host::Send(m_dialog->Item(id), host::msg::kButtonGetCheck) == host::kChecked;
    }
    // The box changes state before the command message goes out, as with an automatic check box,
    // so a handler that reads the box finds the new state.
    void Click(int id)
    {
        (void)host::Send(m_dialog->Item(id), host::msg::kButtonSetCheck,
                         Checked(id) ? host::kUnchecked : host::kChecked);
        (void)host::Send(m_dialog->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id),
                                          static_cast<unsigned>(host::notify::kButtonClicked)),
                         m_dialog->Item(id).AsLParam());
    }
    // Searches every message box recorded so far for part of its text; it does not tell which step
    // raised it.
    static bool BoxShown(std::wstring_view text)
    {
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            if (box.text.find(text) != std::wstring::npos)
                return true;
        return false;
    }

    VariablePartEnvironment m_env;
    std::unique_ptr<CWPMetricDlg> m_dialog;
    int m_cancels = 0;
    // Starts with a value that clearing the request cannot give, so {false, ""} proves that the
    // hook was called.
    std::pair<bool, std::wstring> m_nozzle{true, L"unset"};
};

TEST_F(MetricDialogTest, OpensOnTheChosenPatternWithItsRowsAndTheWorkingCopy)
{
    CWPMetricDlg& dialog = Open();
    ASSERT_EQ(dialog.PatternCount(), 2);
    EXPECT_EQ(dialog.CurrentPattern(), 1);
    EXPECT_EQ(dialog.m_strPartName, L"VP-1");
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"幅", L"奥行", L"高さ"}));
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"2000.0", L"1000.0", L"900.0"}));
    // Opening the dialog copies the pattern file to the system folder. The copy's name joins the
    // part's folder and the file name, 機器 and VP-1.pat.
    EXPECT_TRUE(fs::exists(SystemDir() / "パラメトリック部品" / "機器VP-1.pat"));
    // Loading clears the nozzle request; a new part takes number and height from its first file.
    EXPECT_EQ(m_nozzle, (std::pair<bool, std::wstring>{false, L""}));
    EXPECT_EQ(dialog.Item(ids::kNumber).Text(), L"AHU-1");
    EXPECT_EQ(dialog.Item(ids::kHeight).Text(), L"2500");
}

TEST_F(MetricDialogTest, KeepFocusAnswersOneWhenModelessAndZeroWhenModal)
{
    CWPMetricDlg& dialog = Open();
    EXPECT_EQ(host::Send(dialog.Handle(), host::msg::kKeepFocus), 1);
    // The answer follows m_bModal as it stands when the message arrives, so changing the flag on
    // an open window is enough.
    dialog.m_bModal = 1;
    EXPECT_EQ(host::Send(dialog.Handle(), host::msg::kKeepFocus), 0);
}

TEST_F(MetricDialogTest, DoModalModeTakesTheHeightOnlyInHeightMode)
{
    struct Case {
        int mode;
        double height;
        int expectedMode;
        const wchar_t* expectedHeight;
    };
    // Outside the height mode a new part's height comes from its first parameter file.
    const Case cases[] = {{10, 1234.567, 10, L"1234.57"}, {0, 99.0, 0, L"2500"}, {3, 5.0, 0, L"2500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CWPMetricDlg dialog;
        dialog.m_strPartFile = L"C:\\kx\\Parts\\機器\\VP-1.csv";
        dialog.m_strHeight = L"kept";
        // Nothing queued: the modal dialog ends with Cancel once it has loaded.
        EXPECT_EQ(dialog.DoModalMode(c.mode, c.height), host::kIdCancel);
        EXPECT_EQ(dialog.m_nMode, c.expectedMode);
        EXPECT_EQ(dialog.m_strHeight, c.expectedHeight);
    }
}

TEST_F(MetricDialogTest, AMissingParameterFileMakesEveryRowNumeric)
{
    // The $2 below opens pattern 2, whose parameter file is the one removed. Without it the rows
    // have no types and all count as numbers: x7 becomes 0.0 and 12.34 becomes 12.3.
    fs::remove(Folder() / "VP-12.csw");
    Write("VP-1.pat", "$2\nA|1|幅|SSW0|1600\nB|2|仕様|SPEC|x7|幅|SSW0|12.34\n");
    Open();
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"0.0", L"12.3"}));
    EXPECT_EQ(m_dialog->Patterns()[1].rows[0].type, kUnnamedType);
}

TEST_F(MetricDialogTest, ClicksOpenTheRowsEditorOnlyInTheValueColumn)
{
    Open();
    struct Case {
        int code, column, row, editors;
    };
    // The case that opens an editor stands last, because an editor left open would spoil the count
    // of 0 the others expect.
    const Case cases[] = {
        {GVN_CELLCLICK, 0, 0, 0},     // the title column opens nothing
        {GVN_CELLDBLCLICK, 1, 0, 0},  // a double-click opens nothing at all
        {GVN_CELLCLICK, 1, 0, 1},     // a numeric row opens an edit box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code * 100 + c.column);
        (void)Notify(c.code, c.column, c.row);
        EXPECT_EQ(EditorCount(), c.editors);
    }
}

TEST_F(MetricDialogTest, TypedValuesAreKeptAsNumbersAndHandedBackAtOk)
{
    Open();
    // A text that is no number is not refused but becomes 0.0, and it is handed back that way at
    // OK.
    std::wstring width = L"1750", depth = L"abc";
    m_dialog->Grid().SetCellText(1, 0, &width);
    m_dialog->Grid().SetCellText(1, 1, &depth);
    EXPECT_EQ(Cell(1, 0), L"1750.0");
    EXPECT_EQ(Cell(1, 1), L"0.0");
    m_dialog->OnAccept();
    EXPECT_EQ(m_dialog->m_nParamCount, 3);
    EXPECT_EQ(m_dialog->m_aParamIds, (host::StringList{L"SSW0", L"SSL0", L"SSH0"}));
    EXPECT_EQ(m_dialog->m_aParamValues, (host::StringList{L"1750.0", L"0.0", L"900.0"}));
    // The member goes in as the part's .csv and comes out as the parameter file of the chosen
    // pattern, here number 2. The choice kept for the pattern files is the index counted from 0.
    EXPECT_EQ(m_dialog->m_strPartFile, L"C:\\kx\\Parts\\機器\\VP-12.csw");
    EXPECT_EQ(PatternFiles().choice, 1);
    // The modeless window only hides, so the command that follows can read its members.
    EXPECT_TRUE(m_dialog->Handle().Exists());
    EXPECT_FALSE(m_dialog->Handle().IsVisible());
}

TEST_F(MetricDialogTest, HeightTextsAndTheElOfAFloor)
{
    m_env.projectName = L"PF";
    m_env.floorNames = {L"1F", L"2F"};
    m_env.floorHeights = {L"3500", L"3500"};
    m_env.currentFloor = L"2F";
    Open();
    struct Case {
        const wchar_t* typed;
        const wchar_t* kept;
        const wchar_t* el;
    };
    // The EL is the floor's level plus the height, rounded to a whole number: 3500.4 - 12 = 3488.4
    // gives 3488, and 3500.4 + 1200 = 4700.4 gives 4700. A height that is empty or no number
    // becomes 0, which leaves the level itself, 3500.
    const Case cases[] = {{L"-12", L"-12", L"3488"}, {L"a1", L"0", L"3500"},
                          {L"1200", L"1200", L"4700"}, {L"", L"0", L"3500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        (void)m_dialog->Item(ids::kHeight).SetText(c.typed);
        // Setting the text does not move the focus, so the handler that tidies the height and
        // works out the EL is called directly.
        m_dialog->OnHeightKillFocus();
        EXPECT_EQ(m_dialog->Item(ids::kHeight).Text(), c.kept);
        EXPECT_EQ(m_dialog->Item(ids::kEl).Text(), c.el);
    }
}

TEST_F(MetricDialogTest, WithoutAProjectTheFloorAndElAreDisabled)
{
    // The environment has no project name here, and without one there are no floors to choose
    // from. The height does not depend on a floor and stays open.
    Open();
    EXPECT_FALSE(m_dialog->Item(ids::kFloor).IsEnabled());
    EXPECT_FALSE(m_dialog->Item(ids::kEl).IsEnabled());
    EXPECT_TRUE(m_dialog->Item(ids::kHeight).IsEnabled());
}

TEST_F(MetricDialogTest, TheDiagonalDrawingMakesWidthAndLengthReadOnlyInPlan)
{
    Open();
    ASSERT_TRUE(m_dialog->Item(ids::kDiagonal).IsVisible());
    // Reads the types afresh at each call, from the pattern that $2 opened. The box changes the
    // rows in place, and the second click has to bring the earlier types back.
    const auto types = [&] {
        std::vector<int> list;
        for (const ParamRow& row : m_dialog->Patterns()[1].rows)
            list.push_back(row.type);
        return list;
    };
    EXPECT_EQ(types(), (std::vector<int>{1, 1, 1}));
    Click(ids::kDiagonal);
    EXPECT_EQ(types(), (std::vector<int>{kReadOnlyType, kReadOnlyType, 1}));
    (void)Notify(GVN_CELLCLICK, 1, 0);
    // A read-only row opens no editor, though the same click on a numeric row does.
    EXPECT_EQ(EditorCount(), 0);
    Click(ids::kDiagonal);
    EXPECT_EQ(types(), (std::vector<int>{1, 1, 1}));
}

TEST_F(MetricDialogTest, AdviceIsOfferedOnlyForAnAirOutletOfTheCustomerVariant)
{
    struct Case {
        bool outlet, customer, shown;
    };
    // Both conditions are needed; either one alone leaves the button hidden.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outlet * 10 + c.customer);
        m_env.airOutlet = c.outlet;
        m_env.customerVariant = c.customer;
        Open();
        EXPECT_EQ(m_dialog->Item(ids::kAdvice).IsVisible(), c.shown);
    }
}

TEST_F(MetricDialogTest, TheAdviceProgramFillsTheOutletSizes)
{
    // Length stands before width here, the same order as in the program's answer.
    Write("VP-1.pat", "$1\nA|1|長さ|SSL0|100|幅|SSW0|100|P1|PM01|1|P2|PM02|2\n");
    m_env.airOutlet = true;
    m_env.customerVariant = true;
    Open();
    const std::vector<std::wstring> before = Column(1);
    // No program in the advice folder: nothing changes.
    m_dialog->OnAdvice();
    EXPECT_EQ(Column(1), before);
    const fs::path advice = SystemDir() / "Custom" / "advice";
    fs::create_directories(advice);
    fs::copy_file(KX_KRV_STUB_PATH, advice / "KRV.exe");
    // The first line tells the program what to do and the second is the answer it gives. The first
    // two fields go to SSL0 and SSW0 and again to PM01 and PM02; the empty third field changes no
    // row, and fields four to six land in m_strAdvice4 to m_strAdvice6.
    tarvo::testing::WriteBytes(advice / "KRV-mode.txt", "answer\n450,300,,S1,S2,S3\n");
    // An answer from an earlier run. Its 9s must not turn up in the rows.
    tarvo::testing::WriteBytes(advice / "OutDuctSizeAdvice.txt", "9,9,9\n");
    m_dialog->OnAdvice();
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"450.0", L"300.0", L"450.0", L"300.0"}));
    EXPECT_EQ(m_dialog->m_strAdvice4, L"S1");
    EXPECT_EQ(m_dialog->m_strAdvice6, L"S3");
    // The program is told where to put its answer: the arguments are -p1, -f and the full path of
    // the answer file.
    EXPECT_EQ(tarvo::testing::ReadBytes(advice / "KRV-args.txt"),
              "-p1\n-f\n" + (advice / "OutDuctSizeAdvice.txt").string() + "\n");
    // A run that leaves no answer leaves the rows: the old answer was deleted first.
    tarvo::testing::WriteBytes(advice / "KRV-mode.txt", "silent\n");
    std::wstring width = L"10";
    // Row 0 gets a value that the last answer does not hold. Were that answer read again, the row
    // would show 450.0.
    m_dialog->Grid().SetCellText(1, 0, &width);
    m_dialog->OnAdvice();
    EXPECT_EQ(Cell(1, 0), L"10.0");
}

// Adds a sleeve part whose SBNM differs from its file name: S.csv is opened, but the pattern and
// parameter files carry the name 配管用貫通孔. The attribute table lists the choices for each id, and
// the size table gives 25A the diameter 34. The flag can be set after the base SetUp because the
// hook reads m_env when called.
class SleeveDialogTest : public MetricDialogTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MetricDialogTest::SetUp());
        Write("S.csv", "SPNM|S.dxf|\nSBNM|配管用貫通孔|\n");
        Write("配管用貫通孔.pat", "S1|1|a|PM01|1|b|PM02|2|c|PM03|3|d|PM05|4|e|PM06|5\n");
        Write("配管用貫通孔1.csw", "NKCA|1|9|0|0|0|\nNKSZ|1|9|0|0|0|\nNKTP|1|9|0|0|0|\n");
        tarvo::testing::WriteBytes(Installation() / "Parts" / "属性IDパラメータ.csv",
                                   "NKCA|1|給水|\nNKSZ|1|DUCT|\nNKSZ|2|25A|\nNKSZ|3|50A|\nNKTP|1|スリーブ|\n");
        tarvo::testing::WriteBytes(SystemDir() / "Custom" / "貫通孔_配管サイズテーブル.txt",
                                   "25A|34|\n");
        m_env.sleevePart = true;
    }
};

TEST_F(SleeveDialogTest, APipeSleeveShowsFourPatternRowsAndTheFourSleeveRows)
{
    Open(L"C:\\kx\\Parts\\機器\\S.csv");
    // The pattern line has five rows, but only the first four are shown, so e with PM06 drops out.
    // The sleeve rows follow as rows 4 to 7, which puts the size at row 5 and the sleeve number at
    // row 7.
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"カテゴリ名", L"サイズ",
                                                     L"タイプ", L"貫通孔番号"}));
    // A pipe sleeve keeps the sizes ending in "A"; the number starts empty.
    EXPECT_EQ(Cell(1, 5), L"25A");
    EXPECT_EQ(Cell(1, 7), L"");
    EXPECT_EQ(m_dialog->Patterns()[0].patternRowCount, 4);
}

TEST_F(SleeveDialogTest, AnUnfinishedSleeveStaysOpenAndAFinishedOneGetsItsDiameter)
{
    Open(L"C:\\kx\\Parts\\機器\\S.csv");
    // The sleeve number is still empty, so OK shows the message and keeps the window open for
    // another try.
    m_dialog->OnAccept();
    EXPECT_TRUE(BoxShown(L"貫通孔情報を設定してください。"));
    EXPECT_TRUE(m_dialog->Handle().IsVisible());
    std::wstring number = L"H1";
    m_dialog->Grid().SetCellText(1, 7, &number);
    m_dialog->OnAccept();
    EXPECT_FALSE(m_dialog->Handle().IsVisible());
    EXPECT_EQ(m_dialog->m_strSleeveNo, L"H1");
    // The four pattern rows shown, plus PM04 added at the end. Its value is the size table's 34
    // for the chosen 25A, written with two decimals where the grid uses one.
    EXPECT_EQ(m_dialog->m_nParamCount, 5);
    EXPECT_EQ(m_dialog->m_aParamIds.back(), L"PM04");
    EXPECT_EQ(m_dialog->m_aParamValues.back(), L"34.00");
}

TEST_F(MetricDialogTest, CancelAsksThePlugInToDropTheEditAndClosesTheModelessWindow)
{
    Open();
    m_dialog->OnCancelButton();
    EXPECT_EQ(m_cancels, 1);
    // Cancel destroys the window, whereas OK only hides it. The dialog object itself lives on in
    // m_dialog and can still be asked.
    EXPECT_FALSE(m_dialog->Handle().Exists());
}

TEST_F(MetricDialogTest, TheModelLineEditorGivesBackTheEditedLine)
{
    m_env.paramEditMode = 3;
    CWPMetricDlg& dialog = Open();
    dialog.m_strModelLine.clear();
    m_dialog.reset();
    m_dialog = std::make_unique<CWPMetricDlg>();
    m_dialog->m_strPartFile = L"C:\\kx\\Parts\\機器\\VP-1.csv";
    // The rows come from this line and not from the pattern file: two rows instead of three, and
    // the number 7, which no pattern in the file has. It must be set before the window is created.
    m_dialog->m_strModelLine = L"VP-1A|7|幅|SSW0|1600|奥行|SSL0|800";
    m_dialog->m_bModal = 0;
    ASSERT_TRUE(m_dialog->CreateModeless());
    EXPECT_FALSE(m_dialog->Item(ids::kModel).IsEnabled());
    EXPECT_TRUE(m_dialog->Item(ids::kModelLabel).IsVisible());
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"1600.0", L"800.0"}));
    std::wstring width = L"1650";
    m_dialog->Grid().SetCellText(1, 0, &width);
    // The window was created without a modal loop so that the test can type into it. The flag is
    // set just before OK, which then acts as in the modal dialog and writes the result line.
    m_dialog->m_bModal = 1;
    m_dialog->OnAccept();
    EXPECT_EQ(m_dialog->m_strResultLine, L"VP-1A|7|幅|SSW0|1650.0|奥行|SSL0|800.0");
}

TEST_F(MetricDialogTest, AddingAModelRefusesOneThatBeginsAnExistingModel)
{
    m_env.paramEditMode = 2;
    m_dialog = std::make_unique<CWPMetricDlg>();
    Install();
    m_dialog->m_strPartFile = L"C:\\kx\\Parts\\機器\\VP-1.csv";
    m_dialog->m_strModelLine = L"VP-1A|1|幅|SSW0|1600";
    m_dialog->m_nNewNumber = 9;
    // VP-1 is refused because VP-1A begins with it, although the two are not equal. VP-2 begins
    // neither model and passes. The result takes its number from m_nNewNumber, so 9 replaces the 1
    // of the line it started from.
    m_dialog->m_aExistingModels = {L"VP-1A", L"VP-1B"};
    m_dialog->m_bModal = 1;
    ASSERT_TRUE(m_dialog->CreateModeless());
    (void)m_dialog->Item(ids::kModelEdit).SetText(L"VP-1");
    m_dialog->OnAccept();
    EXPECT_TRUE(BoxShown(L"型番が重複しています。"));
    EXPECT_TRUE(m_dialog->m_strResultLine.empty());
    (void)m_dialog->Item(ids::kModelEdit).SetText(L"VP-2");
    m_dialog->OnAccept();
    EXPECT_EQ(m_dialog->m_strResultLine, L"VP-2|9|幅|SSW0|1600.0");
}

}  // namespace
}  // namespace tarvo::ui::variablepart

namespace tarvo::ui::variablepart {
namespace {

// The picture of the dialog for a new part without a project: the level row and the buttons lie
// inside the narrowed window.
TEST_F(MetricDialogTest, TheLevelRowAndTheButtonsLieInsideTheNarrowedWindow)
{
    Open();
    const host::RectPx client = m_dialog->Handle().ClientRect();
    for (int id : {ids::kFloor, ids::kHeightButton, ids::kHeight, ids::kEl, ids::kNumber,
                   host::kIdOk, host::kIdCancel}) {
        SCOPED_TRACE(id);
        // Only the right and bottom edges are compared, since narrowing the window could cut
        // controls off there.
        const host::RectPx at = m_dialog->Item(id).PlacedRect();
        EXPECT_LE(at.right, client.right);
        EXPECT_LE(at.bottom, client.bottom);
    }
    // The picture is written for looking at; the test checks only that it could be rendered, not
    // what it shows.
    EXPECT_EQ(host::RenderWindowToPng(m_dialog->Handle(),
                                      host::PathToText(Root() / "variable-part-dialog.png")),
              host::Status::Ok);
}

// The part preview of control 370: white, then the picture beside the drawing when the shell's
// routine draws one, else the part drawing itself.
TEST_F(MetricDialogTest, ThePreviewShowsThePartsPictureElseItsDrawing)
{
    // A drawing of one line from (0, 0) to (1600, 800), enough to leave a line in the canvas
    // recording when the part drawing is painted.
    Write("VP-1.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1600\n21\n"
                      "800\n0\nENDSEC\n0\nEOF\n");
    struct Case {
        const char* name;
        bool hook, picture;
        int pictureCalls;
        bool drawingDrawn;
    };
    const Case cases[] = {
        {"a picture stands beside the drawing", true, true, 1, false},
        {"no picture: the drawing", true, false, 1, true},
        {"no routine handed over: the drawing", false, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWPMetricDlg& dialog = Open();
        EXPECT_EQ(dialog.m_strPreviewDxf, L"C:\\kx\\Parts\\機器\\VP-1.dxf");
        std::vector<std::wstring> asked;
        if (c.hook) {
            // Starts from a copy of the hooks in force, because setting a fresh set would lose the
            // environment answer.
            VariablePartHooks hooks = CurrentVariablePartHooks();
            // The lambda refers to asked and c, which live for this round only; the next Open puts
            // other hooks in its place before anything is painted again. It draws nothing itself,
            // so any line recorded comes from the part drawing.
            hooks.drawPreviewImage = [&asked, &c](const std::wstring& drawing,
                                                  const host::RectPx&, host::Canvas&) {
                asked.push_back(drawing);
                return c.picture;
            };
            SetVariablePartHooks(std::move(hooks));
        }
        const host::WindowHandle preview = dialog.Item(ids::kPreview);
        const host::SizePx size = preview.ClientRect().Size();
        host::Canvas canvas(size.cx, size.cy, {10, 20, 30});
        (void)host::Send(preview, host::msg::kPaint, host::WParamFromPointer(&canvas));
        EXPECT_EQ(static_cast<int>(asked.size()), c.pictureCalls);
        if (!asked.empty())
            EXPECT_EQ(asked[0], dialog.m_strPreviewDxf);
        bool white = false, lines = false;
        for (const host::DrawOp& op : canvas.Recording()) {
            // The white box must span the preview to within two pixels, so a small white patch
            // does not count as the background.
            if (op.kind == host::DrawOpKind::FillBox && op.brush.color == host::Rgb{255, 255, 255} &&
                op.rect.Width() >= size.cx - 2)
                white = true;
            if (op.kind == host::DrawOpKind::Line || op.kind == host::DrawOpKind::Polyline)
                lines = true;
        }
        EXPECT_TRUE(white) << "the frame is filled white first";
        EXPECT_EQ(lines, c.drawingDrawn);
        m_dialog.reset();
    }
}

}  // namespace
}  // namespace tarvo::ui::variablepart
