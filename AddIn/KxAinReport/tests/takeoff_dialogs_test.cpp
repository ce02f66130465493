// The take-off dialog 205 and the file-output dialog 209 in this process: the filter combo
// boxes refilled from the tree, the header sort with its option, the leader box with its
// option, a stored text size that is no preset, and dialog 209's unit, code sets, separator,
// customer form and its settings with and without a system folder.
#include "AddIn/KxAinReport/ui/file_select_dialog.h"
#include "AddIn/KxAinReport/ui/takeoff_dialog.h"

#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/tests/takeoff_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/profile.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/ui/combo_box.h"
#include "host/ui/header_bar.h"
#include "host/ui/input_events.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/template_fit.h"
#include "host/ui/transcript.h"

#include <memory>

namespace kxreport {
namespace {

namespace ids = takeoff_dialog;
namespace fileIds = file_select_dialog;

// Drives the two dialogs as a user would, through control ids, UI actions and header mouse
// messages. The usual order in a test is: settings and tree first, then Start to load the stub,
// then OpenReport or OpenFiles, because the dialogs fill their controls from that state while they
// are created.
class TakeOffDialogsTest : public testing::TakeOffFixture {
protected:
    void SetUp() override
    {
        TakeOffFixture::SetUp();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Both dialogs are destroyed before the base class unloads the stub module and resets the
        // process state, so no window outlives what it was built on.
        m_report.reset();
        m_files.reset();
        TakeOffFixture::TearDown();
    }
    // The main settings with these options and customer, then the stub that reads them.
    void Start(const std::string& options, const std::string& customer = "")
    {
        // Appending keeps the [環境設定] section that SetUp or the test wrote before. The stub is
        // loaded only after the file is complete, and the temporary stream is closed by the end of
        // this statement.
        std::ofstream(m_root / "main.ini", std::ios::app)
            << "[ｵﾌﾟｼｮﾝ]\n" << options << "[CUSTOM]\nCUSTOMNAME=" << customer << "\n";
        LoadMainStub();
    }
    // The settings file inside the test's own "ok" copy; it is the file the dialogs use only while
    // main.ini names that copy's System folder.
    fs::path Settings() const { return m_root / "ok" / "System" / "KxConfig.ini"; }
    // An item under the seven titles, each level's node made on first use.
    static void AddItem(const std::array<const wchar_t*, kTakeOffLevels>& titles,
                        const wchar_t* name, int count)
    {
        // Level holds the address of a link, not of a node, so an empty tree and an empty child
        // list are extended by the same code as a filled one.
        TakeOffGroup** level = &TakeOffWork().root;
        TakeOffGroup* node = nullptr;
        for (const wchar_t* title : titles) {
            // The walk stops at the node with this title or at the null link after the last
            // sibling. New nodes therefore go to the end, and the combo boxes and rows that the
            // tests expect follow the order of the AddItem calls.
            TakeOffGroup** link = level;
            while (*link != nullptr && (*link)->title != title)
                link = &(*link)->next;
            if (*link == nullptr) {
                *link = NewGroupNode();
                (*link)->title = title;
            }
            node = *link;
            level = &node->firstChild;
        }
        // Items are appended without a search for the same name, so two calls with equal arguments
        // give two items.
        TakeOffItem** items = &node->firstItem;
        while (*items != nullptr)
            items = &(*items)->next;
        *items = NewTakeOffItem();
        (*items)->name = name;
        (*items)->count = count;
        (*items)->unit = L"個";
    }
    void OpenReport()
    {
        // On a second call the new dialog is constructed before the assignment destroys the old
        // one, and its window is created after that. A failed assertion here leaves only this
        // helper; the test goes on.
        m_report = std::make_unique<CAinReport>(nullptr);
        ASSERT_TRUE(m_report->CreateModeless());
    }
    void OpenFiles()
    {
        m_files = std::make_unique<CAinFileSelect>(nullptr);
        ASSERT_TRUE(m_files->CreateModeless());
    }
    // Reads the texts back through combo box messages, so the tests compare what the control
    // really holds and not the data it was filled from.
    static std::vector<std::wstring> Items(const host::Dialog& dialog, int id)
    {
        const host::WindowHandle combo = dialog.Item(id);
        std::vector<std::wstring> items;
        const auto count = host::Send(combo, host::msg::kComboGetCount);
        for (host::LResult i = 0; i < count; ++i) {
            const auto length = host::Send(combo, host::msg::kComboGetItemTextLength,
                                           static_cast<host::WParam>(i));
            // The length leaves out the terminating null that the text message writes, so the
            // buffer gets one more character, which the resize below cuts off again.
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text.data()));
            text.resize(static_cast<std::size_t>(length));
            items.push_back(text);
        }
        return items;
    }
    // The index counts from zero; in the filter boxes 0 is すべて, so the first real title is 1.
    static int Selection(const host::Dialog& dialog, int id)
    {
        return static_cast<int>(host::Send(dialog.Item(id), host::msg::kComboGetCurSel));
    }
    // Value is the index for a Select, a combo box entry or a list row, and stays 0 for a Click.
    // The control id is printed when the dialog refuses the action.
    static void Act(host::Dialog& dialog, int id, host::UiVerb verb, int value = 0)
    {
        host::UiAction action;
        action.controlId = id;
        action.verb = verb;
        action.value = value;
        ASSERT_TRUE(dialog.ApplyAction(action)) << id;
    }
    // A press and release on the list's header over the column, as a user clicks it.
    void ClickHeader(int column)
    {
        // The header is a child window of the list control and is taken as its first child; the
        // clicks go to it directly, not to the list.
        const host::WindowHandle header = m_report->List().Handle().Children().front();
        host::RectPx cell{};
        ASSERT_NE(host::Send(header, host::msg::kHeaderGetItemRect,
                             static_cast<host::WParam>(column), host::LParamFromPointer(&cell)),
                  0);
        // The point is 8 pixels right of the cell's left edge and 5 down, with x in the low word
        // and y in the high word, as mouse messages pack it.
        const auto at = static_cast<host::LParam>(
            host::MakeWParam(static_cast<unsigned>(cell.left + 8), 5u));
        (void)host::Send(header, host::msg::kLeftButtonDown, 0, at);
        (void)host::Send(header, host::msg::kLeftButtonUp, 0, at);
    }
    // Column 1 holds the item name, or 小計 on a subtotal row, read in the order the list shows now.
    std::vector<std::wstring> NameColumn()
    {
        std::vector<std::wstring> names;
        for (int i = 0; i < m_report->List().Count(); ++i)
            names.push_back(m_report->List().ItemText(i, 1));
        return names;
    }

    std::unique_ptr<CAinReport> m_report;
    std::unique_ptr<CAinFileSelect> m_files;
};

using Texts = std::vector<std::wstring>;

TEST_F(TakeOffDialogsTest, ChoosingALevelThreeTitleRefillsTheFourComboBoxesBelowIt)
{
    // The three items are laid out so that 配管 occurs under both 電気 and 衛生. A refill that also
    // obeyed the level 1 choice would lose 1F西, 細目C, 共通C and VP管.
    Start("");
    AddItem({L"電気", L"幹線", L"配管", L"1F東", L"-", L"細目A", L"共通A"}, L"PF管", 1);
    AddItem({L"電気", L"幹線", L"配線", L"1F西", L"-", L"細目B", L"共通B"}, L"IV線", 1);
    AddItem({L"衛生", L"給水", L"配管", L"1F西", L"-", L"細目C", L"共通C"}, L"VP管", 1);
    OpenReport();
    EXPECT_EQ(Items(*m_report, ids::kFilterLevel3), (Texts{L"すべて", L"配管", L"配線"}));
    EXPECT_EQ(m_report->List().Count(), 6) << "three items, each with its subtotal";

    Act(*m_report, ids::kFilterLevel1, host::UiVerb::Select, 1);  // 電気: does not narrow 214's refill
    Act(*m_report, ids::kFilterLevel3, host::UiVerb::Select, 1);  // 配管
    // 1F東 comes from the 電気 branch and 1F西 from the 衛生 branch, although 電気 is still selected in
    // the level 1 box.
    EXPECT_EQ(Items(*m_report, ids::kFilterArea), (Texts{L"すべて", L"1F東", L"1F西"}));
    EXPECT_EQ(Items(*m_report, ids::kFilterDetail), (Texts{L"すべて", L"細目A", L"細目C"}));
    EXPECT_EQ(Items(*m_report, ids::kFilterCommon), (Texts{L"すべて", L"共通A", L"共通C"}));
    EXPECT_EQ(Items(*m_report, ids::kFilterName), (Texts{L"すべて", L"PF管", L"VP管"}));
    EXPECT_EQ(Selection(*m_report, ids::kFilterName), 0);
    EXPECT_EQ(Items(*m_report, ids::kFilterLevel2), (Texts{L"すべて", L"幹線"}))
        << "refilled under 電気 by 211, then kept by 214's choice";

    // Executing applies all the filters together, unlike the refill: VP管 is offered in the name
    // box but fails on 電気, and IV線 fails on 配管.
    Act(*m_report, ids::kExecute, host::UiVerb::Click);
    EXPECT_EQ(NameColumn(), (Texts{L"PF管", L"小計"})) << "電気 and 配管 pass only PF管";
    Act(*m_report, ids::kFilterLevel3, host::UiVerb::Select, 0);  // すべて
    EXPECT_EQ(Items(*m_report, ids::kFilterName), (Texts{L"すべて", L"PF管", L"IV線", L"VP管"}));
}

TEST_F(TakeOffDialogsTest, HeaderClicksSortDescendingThenAscendingOnlyWithTheOption)
{
    // The names are added neither ascending nor descending, so a click without effect can be told
    // from either sort. Their counts 1, 2 and 3 serve the sort by column 8 further down.
    AddItem({L"a", L"b", L"c", L"d", L"-", L"f", L"g"}, L"B管", 1);
    AddItem({L"a", L"b", L"c", L"d", L"-", L"f", L"g"}, L"C管", 2);
    AddItem({L"a", L"b", L"c", L"d", L"-", L"f", L"g"}, L"A管", 3);
    struct Case {
        const char* what;
        std::string option;
        bool sorts;
    } cases[] = {{"EXREPORT ON", "EXREPORT=ON\n", true},
                 {"EXREPORT missing", "", false},
                 {"EXREPORT OFF", "EXREPORT=OFF\n", false}};
    const Texts unsorted{L"B管", L"小計", L"C管", L"小計", L"A管", L"小計"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp loads no stub, so the handle is empty in the first pass. Later passes unload the
        // old module before Start loads it again with the new settings.
        if (m_stub)
            (void)host::UnloadModule(m_stub);
        // Opened without append, this drops the option section of the pass before; otherwise
        // EXREPORT=ON would still stand in the file for the two cases that must not sort.
        std::ofstream(m_root / "main.ini") << "[環境設定]\nｼｽﾃﾑ=" << (m_root / "ok" / "System").string()
                                           << "\n";
        Start(c.option);
        OpenReport();
        ClickHeader(1);
        if (!c.sorts) {
            EXPECT_EQ(NameColumn(), unsorted);
            EXPECT_EQ(m_report->List().SortArrow(1), host::kListSortNone);
            continue;
        }
        // The cells compare as text, and 小 has a higher character code than the Latin letters, so
        // the three subtotals come first when descending. Sorting thus parts them from their
        // items.
        EXPECT_EQ(NameColumn(), (Texts{L"小計", L"小計", L"小計", L"C管", L"B管", L"A管"}));
        EXPECT_EQ(m_report->List().SortArrow(1), host::kListSortDescending);
        // The row numbers move along with the rows: C管 was the second item, stands at index 3
        // after the three subtotals, and still has number 2.
        EXPECT_EQ(TakeOffWork().listNumbers[3], L"2") << "C管 keeps its number";
        ClickHeader(1);
        EXPECT_EQ(NameColumn(), (Texts{L"A管", L"B管", L"C管", L"小計", L"小計", L"小計"}));
        EXPECT_EQ(m_report->List().SortArrow(1), host::kListSortAscending);
        // The direction belongs to the dialog and not to a column. This is the third click, so it
        // sorts descending again although column 8 was not sorted before, and the arrow leaves
        // column 1.
        ClickHeader(8);  // the alternation goes on across columns: descending
        EXPECT_EQ(m_report->List().ItemText(0, 8), L"3");
        EXPECT_EQ(m_report->List().SortArrow(8), host::kListSortDescending);
        EXPECT_EQ(m_report->List().SortArrow(1), host::kListSortNone);
    }
}

TEST_F(TakeOffDialogsTest, WithoutTheLeaderOptionBox236IsHiddenAndClearedAnd209Is210Sized)
{
    // The stored 1 would tick the box, so the two cases without the option prove that the stored
    // value is overridden and not merely absent.
    ASSERT_TRUE(host::WriteProfileString(Settings(), L"REPORTOUT", L"LEADER", L"1"));
    struct Case {
        const char* what;
        std::string option;
        // Offered stands for three results at once: the box is visible, it is ticked, and control
        // 209 keeps a size different from 210. The lower-case "on" shows that the case of the
        // value does not matter.
        bool offered;
    } cases[] = {{"ON", "REPORT_SERIALNO_LEADER=on\n", true},
                 {"unset", "", false},
                 {"OFF", "REPORT_SERIALNO_LEADER=OFF\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (m_stub)
            (void)host::UnloadModule(m_stub);
        std::ofstream(m_root / "main.ini") << "[環境設定]\nｼｽﾃﾑ=" << (m_root / "ok" / "System").string()
                                           << "\n";
        Start(c.option);
        OpenReport();
        const host::WindowHandle box = m_report->Item(ids::kLeaders);
        EXPECT_EQ(box.IsVisible(), c.offered);
        EXPECT_EQ(host::Send(box, host::msg::kButtonGetCheck) == 1, c.offered);
        const host::RectPx numbers = m_report->Item(ids::kSerialNumbers).PlacedRect();
        const host::RectPx edit = m_report->Item(ids::kAttributeEdit).PlacedRect();
        // The size is compared both ways: equal when the leader box is hidden, and different in
        // width or height when it is shown.
        EXPECT_EQ(numbers.Width() == edit.Width() && numbers.Height() == edit.Height(),
                  !c.offered);
    }
}

// With 1.75 stored the list has 7 entries, with 3.00 it has 8: the extra entry is the stored text
// itself. In both cases the stored text must be the one selected.
TEST_F(TakeOffDialogsTest, AStoredTextSizeThatIsNoPresetIsAppendedAndSelected)
{
    Start("");
    struct Case {
        const wchar_t* stored;
        std::size_t items;
    } cases[] = {{L"1.75", 7}, {L"3.00", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.stored));
        ASSERT_TRUE(host::WriteProfileString(Settings(), L"REPORTOUT", L"TEXTSIZE", c.stored));
        OpenReport();
        const Texts items = Items(*m_report, ids::kTextSize);
        EXPECT_EQ(items.size(), c.items);
        const int chosen = Selection(*m_report, ids::kTextSize);
        // Having no selection gives a negative index, which the cast below would turn into a huge
        // one, so the test stops here first.
        ASSERT_GE(chosen, 0);
        EXPECT_EQ(items[static_cast<std::size_t>(chosen)], c.stored);
    }
}

TEST_F(TakeOffDialogsTest, AttributeEditPicksTheRowsElementAndSendsKxAttrEditOnlyForAnElementRow)
{
    Start("");
    kxcomn_test::RouteDrawingBuilder builder(*host::WorkingDatabase());
    const host::ObjectId part = builder.PartAt(L"KK-1", {0, 0, 0}, {}, 0);
    AddItem({L"a", L"b", L"c", L"d", L"-", L"f", L"g"}, L"ポンプ", 1);
    // The item must carry the part's handle before the dialog opens, since the list rows take
    // their handles from the tree. Six steps down from the root reach the level 7 node that holds
    // the only item.
    const std::uint64_t handle = part.GetHandle().Value();
    TakeOffWork().root->firstChild->firstChild->firstChild->firstChild->firstChild->firstChild
        ->firstItem->handleLow = static_cast<std::uint32_t>(handle);
    OpenReport();
    struct Case {
        const char* what;
        int row;
        bool sent;
    } cases[] = {{"the subtotal row", 1, false}, {"the pump's row", 0, true}};
    // Row 1 is the subtotal under the pump in row 0. It stands for no element, so the button must
    // leave both the command queue and the pick-first set empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both are emptied for each case, so whatever is found afterwards comes from this click.
        Doc().PendingStrings().clear();
        Doc().SetPickFirst({});
        Act(*m_report, ids::kList, host::UiVerb::Select, c.row);
        Act(*m_report, ids::kAttributeEdit, host::UiVerb::Click);
        if (!c.sent) {
            EXPECT_TRUE(Doc().PendingStrings().empty());
            EXPECT_TRUE(Doc().PickFirst().empty());
            continue;
        }
        ASSERT_EQ(Doc().PendingStrings().size(), 1u);
        EXPECT_EQ(Doc().PendingStrings().front().text, L"KX_ATTR_EDIT ");
        EXPECT_FALSE(Doc().PendingStrings().front().options.activate);
        EXPECT_FALSE(Doc().PendingStrings().front().options.echo);
        // The command string names no element; the part reaches the command through the pick-first
        // set, which must hold exactly this one.
        EXPECT_EQ(Doc().PickFirst(), host::ObjectIdList{part});
    }
}

TEST_F(TakeOffDialogsTest, MillimetresDisableTheDecimalsAndMetresEnableThem)
{
    Start("");
    // The stored unit 1 means millimetres. It must be in the file before the dialog opens; the
    // clicks below then show that the state also follows the radio buttons.
    ASSERT_TRUE(host::WriteProfileString(Settings(), L"REPORTOUT", L"TAN'I", L"1"));
    OpenFiles();
    const auto enabled = [&] {
        return m_files->Item(fileIds::kDecimals).IsEnabled() &&
               m_files->Item(fileIds::kDecimalsLabel).IsEnabled();
    };
    EXPECT_FALSE(enabled()) << "millimetres stored";
    Act(*m_files, fileIds::kMetres, host::UiVerb::Click);
    EXPECT_TRUE(enabled());
    Act(*m_files, fileIds::kMillimetres, host::UiVerb::Click);
    EXPECT_FALSE(enabled());
}

TEST_F(TakeOffDialogsTest, TwoCodeSetsShowTheFirstChosenAndOkGivesItsCodeFile)
{
    Start("");
    const fs::path table = m_root / "ok" / "System" / "拾い" / "CI-NETコード.odr";
    // Binary mode keeps the bytes and the CR LF line ends exactly as given. Each line is a shown
    // name, a bar and a folder name; the last one is refused because its folder climbs out with
    // "..".
    std::ofstream(table, std::ios::binary)
        << "\x95\x57\x8f\x80|STD\r\n"  // 標準
        << "\x89\xfc\x8f\x43|R1\r\n"                                  // 改修
        << "bad|..\\up\r\n";                                          // refused: leaves 拾い
    OpenFiles();
    EXPECT_EQ(Items(*m_files, fileIds::kCodeSet), (Texts{L"標準", L"改修"}));
    EXPECT_EQ(Selection(*m_files, fileIds::kCodeSet), 0);
    EXPECT_TRUE(m_files->Item(fileIds::kCodeSet).IsEnabled());
    Act(*m_files, fileIds::kTab, host::UiVerb::Click);
    // Accepting turns the selected set into a path, with the folder name STD between 拾い and the
    // file name. It also stores the tab as choice 2, in the work record and under KUGIRI.
    m_files->OnAccept();
    const TakeOffWorkRecord& work = TakeOffWork();
    EXPECT_EQ(work.codeTablePath, L"\\拾い\\STD\\CI-NETコード.csv");
    EXPECT_EQ(work.separatorChoice, 2);
    EXPECT_EQ(work.separatorText, L"\t");
    EXPECT_EQ(host::ReadProfileString(Settings(), L"REPORTOUT", L"KUGIRI", L"?"), L"2");

    // The table is read again for each dialog, so removing it shows in the next one. Accepting
    // then also clears the path left in the work record by the first half.
    fs::remove(table);
    OpenFiles();
    EXPECT_FALSE(m_files->Item(fileIds::kCodeSet).IsEnabled()) << "no table, no code sets";
    m_files->OnAccept();
    EXPECT_TRUE(TakeOffWork().codeTablePath.empty());
}

TEST_F(TakeOffDialogsTest, TheMorvanFormHidesTheMaterialDivisionAndNamesTheLinkFile)
{
    Start("", "モルヴァン");
    // The form follows this flag in the work record, which is set by hand before the dialog is
    // created and read while it is built.
    TakeOffWork().morvanCustomer = true;
    OpenFiles();
    EXPECT_FALSE(m_files->Item(fileIds::kMaterialDivision).IsVisible());
    EXPECT_FALSE(m_files->Item(fileIds::kMaterialLabel).IsVisible());
    EXPECT_EQ(m_files->Item(fileIds::kCodeOutput).Text(), L"タリモ連動ファイル");
    EXPECT_TRUE(host::FindControlFitProblems(m_files->Handle()).empty()) << "texts whole";
    // The first dialog is closed before the flag changes, so each form lives only under its own
    // value.
    m_files.reset();
    TakeOffWork().morvanCustomer = false;
    OpenFiles();
    EXPECT_TRUE(m_files->Item(fileIds::kMaterialDivision).IsVisible());
    EXPECT_EQ(m_files->Item(fileIds::kCodeOutput).Text(), L"_CI-NETコード");
    const auto problems = host::FindControlFitProblems(m_files->Handle());
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : host::ToUtf8(problems[0].text));
}

TEST_F(TakeOffDialogsTest, WithoutASystemFolderTheChoicesStayInMemoryOnly)
{
    // This replaces the file from SetUp with one that lacks the system folder key, so there is no
    // place to store settings. LoadMainStub is called directly because Start would append its
    // sections.
    std::ofstream(m_root / "main.ini") << "[環境設定]\n";
    LoadMainStub();
    OpenFiles();
    Act(*m_files, fileIds::kVerticalBar, host::UiVerb::Click);
    Act(*m_files, fileIds::kAggregate, host::UiVerb::Click);
    m_files->OnAccept();
    EXPECT_EQ(TakeOffWork().separatorText, L"|");
    EXPECT_EQ(TakeOffWork().outputClass, 1);
    // The check also relies on the copied fixture folder holding no KxConfig.ini of its own.
    EXPECT_FALSE(fs::exists(Settings())) << "nothing written";
}

}  // namespace
}  // namespace kxreport

namespace kxreport {
namespace {

TEST_F(TakeOffDialogsTest, BothTemplatesShowEveryTextWhole)
{
    // These lists are filled at run time and are not part of the templates, so sample entries are
    // passed in for the fit check to measure. No window and no stub is needed here.
    const std::vector<host::ListSample> choices = {
        {file_select_dialog::kSerialNumbers, {L"なし", L"あり"}},
        {file_select_dialog::kMaterialDivision, {L"A材", L"B材", L"A材・B材共"}},
        {file_select_dialog::kDecimals, {L"1", L"2", L"3"}},
    };
    const std::vector<host::ListSample> sizes = {
        {takeoff_dialog::kTextSize, {L"1.00", L"2.50"}},
        {takeoff_dialog::kFilterLevel1, {L"すべて"}},
    };
    // Each template is paired with the samples for its own controls; exchanging the two would
    // measure texts against ids of the other dialog.
    for (const auto& [made, lists] :
         {std::pair{TakeOffDialogTemplate(), sizes}, std::pair{FileSelectDialogTemplate(), choices}}) {
        const auto problems = host::FindTemplateFitProblems(made, lists);
        EXPECT_TRUE(problems.empty()) << host::ToUtf8(host::DescribeFitProblems(made, problems));
    }
}

}  // namespace
}  // namespace kxreport
