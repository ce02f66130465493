/*
 * Drives the information dialog of a sheet number text and checks both what it shows and what ends
 * up on the text. The records live in extended data, one application name per group, with two
 * header records before the item lines. Store puts them there, Run opens the dialog and lets a
 * step act on it at its first wait, and Stored reads them back. Within a step, Click and Type take
 * effect at once, whereas Close and Answer only queue input for later, so their order matters.
 */
#include "AddIn/KXOStdInfo/ui/info_dialog.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "AddIn/KXOStdInfo/ui/takeoff_check_dialog.h"
#include "hostutil/xdata_core.h"

#include "host/dxf/dxf_file.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <functional>

namespace kxostd_test {
namespace {

namespace infoIds = kxostd::info_ids;

// An item record: labels, work item and member.
std::wstring ItemText(const std::wstring& symbol, const std::wstring& name,
                      const std::wstring& workItem, const std::wstring& member = L"")
{
    // Fields 0 and 1 are the labels, which belong to the line's place, while the work item and
    // member move with the details.
    kxostd::InfoRecord record;
    record[0] = symbol;
    record[1] = name;
    record[2] = workItem;
    record[5] = member;
    return kxostd::JoinInfoRecord(record);
}

class InfoDialogTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        const fs::path system = fs::path(KX_TEST_DATA_DIR) / "stdinfo";
        SetMain(L"環境設定", L"ｼｽﾃﾑ", host::PathToText(system));
        SetMain(L"環境設定", L"標準部品", host::PathToText(system / "Parts"));
        std::ofstream(DataFolder() / fs::u8path("記号サイズデータ.dat")) << "[サイズ]\n25\n50*\n";
        text = AddText(100, 100, L"A-1");
    }
    void Store(const host::StringList& items, int group = 1)
    {
        // Two header records come first, so item line k is stored record k + 2.
        host::StringList records = {L"h1", L"h2"};
        records.insert(records.end(), items.begin(), items.end());
        ASSERT_EQ(hostutil::WriteXDataStrings(text, kxostd::InfoAppName(group), records),
                  hostutil::XDataWrite::Written);
    }
    host::StringList Stored(int group = 1) const
    {
        host::StringList records;
        (void)hostutil::ReadXDataStrings(text, kxostd::InfoAppName(group), records);
        return records;
    }
    // Runs the dialog; when it first waits, step acts on it and queues how it ends.
    int Run(const std::function<void(host::Dialog&)>& step)
    {
        bool first = true;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            if (first && step) {
                // Cleared before step runs, so a further wait, even one that step itself causes,
                // does not start it again.
                first = false;
                step(dialog);
            }
        });
        CAttrInfJob dialog;
        const int result = dialog.DoModal(text);
        // Removed because it refers to locals that end with this call.
        host::SetModalDialogWaitHook({});
        return result;
    }
    static bool Click(host::Dialog& dialog, int id)
    {
        return dialog.ApplyAction({.windowId = infoIds::kResource, .controlId = id});
    }
    // Applied directly, so the next statement can already look at the result. True does not mean
    // that the dialog accepted the text: a value refused for its comma also gives true.
    static bool Type(host::Dialog& dialog, int id, const std::wstring& value)
    {
        return dialog.ApplyAction({.windowId = infoIds::kResource,
                                   .controlId = id,
                                   .verb = host::UiVerb::Set,
                                   .value = value});
    }
    // Must be queued before the click that raises the question, since the box takes its answer
    // from the queue. Boxes with OK alone are raised here without one.
    static void Answer(int answer) { host::InputQueue::Get().Push(host::MessageBoxAnswer{answer}); }
    // Queued so that the dialog ends after step has returned. Cancel raises the discard question,
    // hence the OK pushed after it; the tests that end with OK need none.
    static void Close(int id)
    {
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = infoIds::kResource, .controlId = id});
        if (id == host::kIdCancel)
            Answer(host::kIdOk);
    }
    static host::ListView& List(host::Dialog& dialog)
    {
        return *dynamic_cast<host::ListView*>(
            host::Window::FromHandle(dialog.Item(infoIds::kList)));
    }
    static void Select(host::Dialog& dialog, int line)
    {
        // The whole list is deselected first, so -1 means no selection at all and a line number
        // exactly one.
        host::ListView& list = List(dialog);
        (void)list.SetItemState(-1, 0, host::kListStateSelected);
        if (line >= 0)
            (void)list.SetItemState(line, host::kListStateSelected, host::kListStateSelected);
    }
    static int Selected(host::Dialog& dialog)
    {
        return List(dialog).GetNextItem(-1, host::kListNextSelected);
    }
    static std::vector<std::wstring> WorkItems(host::Dialog& dialog)
    {
        std::vector<std::wstring> items;
        for (int k = 0; k < List(dialog).Count(); ++k)
            items.push_back(List(dialog).ItemText(k, 2));
        return items;
    }
    host::ObjectId text;
};

TEST_F(InfoDialogTest, ATextWithoutGroupsSaysSoAndEnds)
{
    // An empty step is allowed; the dialog ends by itself with 0 after its one message.
    EXPECT_EQ(Run({}), 0);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kxostd::kNoInformationMessage);
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
}

// Goes through the refusals in one session and compares the boxes afterwards in the order they
// came up. Seven are expected; moving up without a selection adds none, and neither does 戻る.
TEST_F(InfoDialogTest, EachRefusalAndQuestionShowsOnceAndChangesNothing)
{
    Store({ItemText(L"P-1", L"ポンプ", L"機器据付"), ItemText(L"", L"", L"配管"),
           ItemText(L"", L"", L"配管", L"鋼管")});
    const host::StringList before = Stored();
    std::vector<std::wstring> workItems;
    EXPECT_EQ(Run([&](host::Dialog& dialog) {
                  Select(dialog, -1);
                  ASSERT_TRUE(Click(dialog, infoIds::kDelete));
                  ASSERT_TRUE(Click(dialog, infoIds::kUp));  // nothing selected: nothing happens
                  Select(dialog, 0);
                  ASSERT_TRUE(Click(dialog, infoIds::kUp));
                  Select(dialog, 2);
                  ASSERT_TRUE(Click(dialog, infoIds::kDown));
                  // Answers the delete question with Cancel, so the line must stay.
                  Answer(host::kIdCancel);
                  ASSERT_TRUE(Click(dialog, infoIds::kDelete));
                  // The first click starts an addition, the second below tries to save it and is
                  // refused, because a single space counts as no work item.
                  ASSERT_TRUE(Click(dialog, infoIds::kAdd));
                  ASSERT_TRUE(Type(dialog, infoIds::kWorkItem, L" "));
                  ASSERT_TRUE(Click(dialog, infoIds::kAdd));
                  ASSERT_TRUE(Click(dialog, infoIds::kBack));
                  // Cancel to the discard question keeps the dialog open, so the lines can still
                  // be read; Close then raises the question a second time, with OK as the answer.
                  Answer(host::kIdCancel);
                  ASSERT_TRUE(Click(dialog, host::kIdCancel));
                  workItems = WorkItems(dialog);
                  Close(host::kIdCancel);
              }),
              host::kIdCancel);
    EXPECT_EQ(workItems, (std::vector<std::wstring>{L"機器据付", L"配管", L"配管"}));
    const struct {
        const wchar_t* text;
        host::MessageBoxIcon icon;
        host::MessageBoxButtons buttons;
    } expected[] = {
        {kxostd::kSelectLineToDeleteMessage, host::MessageBoxIcon::None,
         host::MessageBoxButtons::Ok},
        {kxostd::kCannotMoveUpMessage, host::MessageBoxIcon::None, host::MessageBoxButtons::Ok},
        {kxostd::kCannotMoveDownMessage, host::MessageBoxIcon::None, host::MessageBoxButtons::Ok},
        {kxostd::kDeleteLineQuestion, host::MessageBoxIcon::None,
         host::MessageBoxButtons::OkCancel},
        {kxostd::kWorkItemMissingMessage, host::MessageBoxIcon::Error, host::MessageBoxButtons::Ok},
        {kxostd::kDiscardQuestion, host::MessageBoxIcon::None, host::MessageBoxButtons::OkCancel},
        {kxostd::kDiscardQuestion, host::MessageBoxIcon::None, host::MessageBoxButtons::OkCancel},
    };
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    // Fatal when the numbers differ, since the loop below indexes expected by the boxes.
    ASSERT_EQ(boxes.size(), std::size(expected));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(host::ToUtf8(expected[i].text));
        EXPECT_EQ(boxes[i].text, expected[i].text);
        EXPECT_EQ(boxes[i].icon, expected[i].icon);
        EXPECT_EQ(boxes[i].buttons, expected[i].buttons);
    }
    EXPECT_EQ(Stored(), before);
}

TEST_F(InfoDialogTest, EditWithoutASelectionEditsLineZeroAndRegisterWaitsForItsSave)
{
    Store({ItemText(L"P-1", L"ポンプ", L"機器据付", L"ポンプ"), ItemText(L"", L"", L"配管")});
    std::wstring shown;
    bool registerWhileEditing = true;
    bool registerAfter = false;
    EXPECT_EQ(Run([&](host::Dialog& dialog) {
                  Select(dialog, -1);
                  ASSERT_TRUE(Click(dialog, infoIds::kEdit));
                  shown = dialog.Item(infoIds::kWorkItem).Text();
                  EXPECT_EQ(Selected(dialog), 0);
                  EXPECT_EQ(dialog.Item(infoIds::kEdit).Text(), L"保存");
                  // Registering is blocked while an edit is open, so half-typed fields cannot be
                  // written.
                  registerWhileEditing = dialog.Item(host::kIdOk).IsEnabled();
                  ASSERT_TRUE(Type(dialog, infoIds::kWorkItem, L"据付"));
                  ASSERT_TRUE(Click(dialog, infoIds::kEdit));
                  registerAfter = dialog.Item(host::kIdOk).IsEnabled();
                  Close(host::kIdOk);
              }),
              host::kIdOk);
    EXPECT_EQ(shown, L"機器据付");
    EXPECT_FALSE(registerWhileEditing);
    EXPECT_TRUE(registerAfter);
    const host::StringList stored = Stored();
    // Two headers and two items: an edit replaces its line and adds none.
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(kxostd::SplitInfoRecord(stored[2])[2], L"据付");
    EXPECT_EQ(kxostd::SplitInfoRecord(stored[2])[5], L"ポンプ");
    EXPECT_EQ(stored[0], L"h1") << "header records as stored";
}

TEST_F(InfoDialogTest, AWorkItemOfOneSpaceIsRefusedAndTwoSpacesAreAccepted)
{
    Store({ItemText(L"P-1", L"ポンプ", L"機器据付")});
    std::vector<std::wstring> afterOne, afterTwo;
    EXPECT_EQ(Run([&](host::Dialog& dialog) {
                  ASSERT_TRUE(Click(dialog, infoIds::kAdd));
                  ASSERT_TRUE(Type(dialog, infoIds::kWorkItem, L" "));
                  ASSERT_TRUE(Click(dialog, infoIds::kAdd));
                  afterOne = WorkItems(dialog);
                  // The refusal left the addition open, so the field can be typed again without
                  // another start.
                  ASSERT_TRUE(Type(dialog, infoIds::kWorkItem, L"  "));
                  ASSERT_TRUE(Click(dialog, infoIds::kAdd));
                  afterTwo = WorkItems(dialog);
                  Close(host::kIdCancel);
              }),
              host::kIdCancel);
    EXPECT_EQ(afterOne, (std::vector<std::wstring>{L"機器据付"}));
    // Line 0 was selected and 上へ is on: the new line goes above it, the labels stay on line 0.
    EXPECT_EQ(afterTwo, (std::vector<std::wstring>{L"  ", L"機器据付"}));
    EXPECT_EQ(Boxes().front(), host::ToUtf8(kxostd::kWorkItemMissingMessage));
}

TEST_F(InfoDialogTest, AddingFillsTheFirstOfTheTrailingLinesWithoutAWorkItem)
{
    Store({ItemText(L"P-1", L"ポンプ", L"機器据付"), ItemText(L"", L"", L""),
           ItemText(L"", L"", L" ")});
    std::vector<std::wstring> items;
    std::wstring quantity;
    EXPECT_EQ(Run([&](host::Dialog& dialog) {
                  Select(dialog, 0);
                  ASSERT_TRUE(Click(dialog, infoIds::kAdd));
                  ASSERT_TRUE(Click(dialog, infoIds::kBelow));
                  ASSERT_TRUE(Type(dialog, infoIds::kWorkItem, L"配管"));
                  ASSERT_TRUE(Click(dialog, infoIds::kAdd));
                  items = WorkItems(dialog);
                  quantity = List(dialog).ItemText(1, 14);
                  Close(host::kIdOk);
              }),
              host::kIdOk);
    EXPECT_EQ(items, (std::vector<std::wstring>{L"機器据付", L"配管", L" "}));
    EXPECT_EQ(quantity, L"1") << "an addition starts from the first entry of 数量.txt";
    // Two headers and three lines, as before the addition.
    EXPECT_EQ(Stored().size(), 5u);
}

TEST_F(InfoDialogTest, AddingBelowTheLastLineAppendsItWithoutLabels)
{
    Store({ItemText(L"P-1", L"ポンプ", L"機器据付"), ItemText(L"P-2", L"送風機", L"機器据付")});
    EXPECT_EQ(Run([&](host::Dialog& dialog) {
                  Select(dialog, 1);
                  // Starts the addition, whose place is chosen next; the second click, after the
                  // work item is typed, saves it.
                  ASSERT_TRUE(Click(dialog, infoIds::kAdd));
                  ASSERT_TRUE(Click(dialog, infoIds::kBelow));
                  ASSERT_TRUE(Type(dialog, infoIds::kWorkItem, L"配管"));
                  ASSERT_TRUE(Click(dialog, infoIds::kAdd));
                  Close(host::kIdOk);
              }),
              host::kIdOk);
    const host::StringList stored = Stored();
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(kxostd::SplitInfoRecord(stored[3])[0], L"P-2");
    const kxostd::InfoRecord added = kxostd::SplitInfoRecord(stored[4]);
    // The labels of P-2 stay on its own line; the added line starts with none.
    EXPECT_EQ(added[0], L"");
    EXPECT_EQ(added[1], L"");
    EXPECT_EQ(added[2], L"配管");
}

TEST_F(InfoDialogTest, DeletingTheLastOfFiveLinesSelectsByWhetherItHadLabels)
{
    // Deleting an unlabelled line removes it, so five become four and the new last line, 3, is
    // selected. A labelled line stays because its labels hold the place: five remain, 4 stays
    // selected and its work item is empty.
    const struct {
        const char* what;
        std::wstring lastSymbol;
        int lines;
        int selected;
    } cases[] = {{"an unlabelled line goes", L"", 4, 3},
                 {"a labelled line stays with empty details", L"P-5", 5, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, since the label of the last line differs.
        Store({ItemText(L"P-1", L"ポンプ", L"a"), ItemText(L"", L"", L"b"),
               ItemText(L"", L"", L"c"), ItemText(L"", L"", L"d"),
               ItemText(c.lastSymbol, L"", L"e")});
        // Start values that no case expects, so a step that did not run cannot pass.
        int lines = 0, selected = -1;
        std::wstring lastWorkItem = L"?";
        EXPECT_EQ(Run([&](host::Dialog& dialog) {
                      Select(dialog, 4);
                      Answer(host::kIdOk);
                      ASSERT_TRUE(Click(dialog, infoIds::kDelete));
                      lines = List(dialog).Count();
                      selected = Selected(dialog);
                      lastWorkItem = List(dialog).ItemText(lines - 1, 2);
                      Close(host::kIdCancel);
                  }),
                  host::kIdCancel);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(lastWorkItem, c.lastSymbol.empty() ? L"d" : L"");
    }
}

TEST_F(InfoDialogTest, ATypedCommaIsRefusedWithABeepAndTheFieldKeepsItsText)
{
    Store({ItemText(L"P-1", L"ポンプ", L"機器据付")});
    std::wstring workItem, symbol;
    EXPECT_EQ(Run([&](host::Dialog& dialog) {
                  ASSERT_TRUE(Click(dialog, infoIds::kAdd));
                  ASSERT_TRUE(Type(dialog, infoIds::kWorkItem, L"配管"));
                  // Set as a whole text, the comma makes the dialog refuse all of it and 配管 stays;
                  // the single character sent to the other field below is refused too. That makes
                  // the two beeps counted at the end.
                  ASSERT_TRUE(Type(dialog, infoIds::kWorkItem, L"配,管"));
                  ASSERT_TRUE(Type(dialog, infoIds::kDrawingSymbol, L"P"));
                  (void)host::Send(dialog.Item(infoIds::kDrawingSymbol), host::msg::kChar, L',');
                  workItem = dialog.Item(infoIds::kWorkItem).Text();
                  symbol = dialog.Item(infoIds::kDrawingSymbol).Text();
                  ASSERT_TRUE(Click(dialog, infoIds::kAdd));
                  Close(host::kIdOk);
              }),
              host::kIdOk);
    EXPECT_EQ(workItem, L"配管");
    EXPECT_EQ(symbol, L"P");
    const auto& lines = host::Transcript::Get().Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L"beep (exclamation)"), 2);
    EXPECT_EQ(kxostd::SplitInfoRecord(Stored()[2])[4], L"P") << "added above the selected line 0";
}

TEST_F(InfoDialogTest, PickingAMemberOfACodedBMaterialLineRecomputesItsCode)
{
    // OLD stands in field 18 so that a recomputed code can be told from a kept one; field 6 holds
    // the size it is built with.
    kxostd::InfoRecord coded;
    coded[2] = L"配管";
    coded[5] = L"保温材";
    coded[6] = L"50";
    coded[12] = L"SGP";
    coded[18] = L"OLD";
    Store({kxostd::JoinInfoRecord(coded)});
    EXPECT_EQ(Run([&](host::Dialog& dialog) {
                  ASSERT_TRUE(Click(dialog, infoIds::kEdit));
                  // Picking 鋼管 brings its template, and with size 50 the code becomes
                  // 1234567890ABCD&50A. It goes into the line at once, without a save.
                  ASSERT_TRUE(dialog.ApplyAction({.windowId = infoIds::kResource,
                                                  .controlId = infoIds::kMember,
                                                  .verb = host::UiVerb::Select,
                                                  .value = std::wstring(L"鋼管")}));
                  ASSERT_TRUE(Click(dialog, infoIds::kBack));  // the code stays all the same
                  Close(host::kIdOk);
              }),
              host::kIdOk);
    const kxostd::InfoRecord stored = kxostd::SplitInfoRecord(Stored()[2]);
    EXPECT_EQ(stored[18], L"1234567890ABCD&50A");
    EXPECT_EQ(stored[5], L"保温材") << "戻る takes nothing from the fields";
}

TEST_F(InfoDialogTest, RegisterWritesTheMovedLinesAndCancelLeavesTheDrawingAsItWas)
{
    Store({ItemText(L"P-1", L"ポンプ", L"a"), ItemText(L"", L"", L"b")});
    Store({ItemText(L"P-2", L"送風機", L"c")}, 2);
    // The whole drawing as DXF text, so that a trace left by Cancel would show outside the stored
    // groups too.
    const std::string drawing = host::dxf::WriteText(Db()).value();
    EXPECT_EQ(Run([&](host::Dialog& dialog) {
                  Select(dialog, 0);
                  ASSERT_TRUE(Click(dialog, infoIds::kDown));
                  Close(host::kIdCancel);
              }),
              host::kIdCancel);
    EXPECT_EQ(host::dxf::WriteText(Db()).value(), drawing);

    std::vector<std::wstring> secondGroup;
    EXPECT_EQ(Run([&](host::Dialog& dialog) {
                  Select(dialog, 0);
                  // Swaps the details of the two lines and leaves the labels where they are: P-1
                  // ends up with b, and a stands on the unlabelled line.
                  ASSERT_TRUE(Click(dialog, infoIds::kDown));
                  // Entry 1 is the second group, counting from zero. Changing the group must not
                  // lose the move made in the first.
                  ASSERT_TRUE(dialog.ApplyAction({.windowId = infoIds::kResource,
                                                  .controlId = infoIds::kSymbol,
                                                  .verb = host::UiVerb::Select,
                                                  .value = 1}));
                  secondGroup = WorkItems(dialog);
                  // OK writes the first group too, though the second is on show.
                  Close(host::kIdOk);
              }),
              host::kIdOk);
    EXPECT_EQ(secondGroup, (std::vector<std::wstring>{L"c"}));
    const host::StringList first = Stored(1);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[2], ItemText(L"P-1", L"ポンプ", L"b"));
    EXPECT_EQ(first[3], ItemText(L"", L"", L"a"));
    // The second group was only looked at, so it must come back the same.
    EXPECT_EQ(Stored(2)[2], ItemText(L"P-2", L"送風機", L"c"));
}

}  // namespace
}  // namespace kxostd_test
