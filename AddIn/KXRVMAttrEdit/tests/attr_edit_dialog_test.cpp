// The editor dialog opened on blocks built here and driven as a user drives it: the fifteen rows
// and their scrolling (pictured), rows with nothing in common, differing values, choice values
// without a text, the add row and its checks, an ID that only another block has, the digit rule,
// going back after a pattern, and 終了 writing nothing.
#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_dialog.h"

#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_template.h"
#include "AddIn/KXRVMAttrEdit/tests/attr_edit_fixture.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

namespace {

namespace ids = kxattredit::edit_ids;
using kxattredit::CAttrEditDlg;
using kxattredit_test::IdsOf;
using kxattredit_test::Item;

constexpr int kBottom = 7;

class AttrEditDialog : public kxattredit_test::AttrEditFixture {
protected:
    void TearDown() override
    {
        m_dialog.reset();
        AttrEditFixture::TearDown();
    }
    CAttrEditDlg& Open(const host::ObjectIdList& blocks)
    {
        m_dialog = std::make_unique<CAttrEditDlg>(blocks, host::PathToText(MainFile()), nullptr);
        EXPECT_TRUE(m_dialog->CreateModeless());
        return *m_dialog;
    }
    host::WindowHandle Control(int id) const { return m_dialog->Item(id); }
    std::wstring Text(int id) const { return Control(id).Text(); }
    bool Act(int id, host::UiVerb verb, std::variant<std::monostate, int, std::wstring> value = {})
    {
        return m_dialog->ApplyAction({.controlId = id, .verb = verb, .value = std::move(value)});
    }
    // Clicks the control with the message boxes it asks answered so; the texts they showed.
    std::vector<std::wstring> Click(int id, std::vector<int> answers = {})
    {
        host::Transcript::Get().Clear();
        for (int answer : answers)
            host::InputQueue::Get().Push(host::MessageBoxAnswer{answer});
        EXPECT_TRUE(Act(id, host::UiVerb::Click));
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // The ordinals the rows show, "" for an empty row.
    std::vector<std::wstring> Ordinals() const
    {
        std::vector<std::wstring> ordinals;
        for (int r = 0; r < ids::kRowCount; ++r)
            ordinals.push_back(Text(ids::kRowOrdinal + r));
        return ordinals;
    }
    std::pair<int, int> ScrollRange() const
    {
        int min = -1, max = -1;
        (void)host::Send(Control(ids::kScrollBar), host::msg::kScrollBarGetRange,
                         host::WParamFromPointer(&min), host::LParamFromPointer(&max));
        return {min, max};
    }
    int ListSelection(int id) const
    {
        return static_cast<int>(host::Send(Control(id), host::msg::kComboGetCurSel));
    }
    void Picture(const char* name) const
    {
        EXPECT_EQ(host::RenderWindowToPng(m_dialog->Handle(), host::PathToText(Folder() / name)),
                  host::Status::Ok);
    }
    bool Ended() const { return !m_dialog->Handle().Exists(); }

    std::unique_ptr<CAttrEditDlg> m_dialog;
};

TEST_F(AttrEditDialog, TwentyItemsWithThreeHiddenScrollOverSeventeenInFifteenRows)
{
    std::vector<std::wstring> items;
    for (int i = 0; i < 20; ++i)
        items.push_back(Item((i % 7 == 3 ? L"$" : L"S") + std::to_wstring(100 + i)));
    Open({Block(items)});
    EXPECT_EQ(ScrollRange(), std::make_pair(0, 2));
    EXPECT_EQ(Ordinals().front(), L"1");
    EXPECT_EQ(Ordinals().back(), L"15");
    (void)host::Send(m_dialog->Handle(), host::msg::kVScroll, kBottom,
                     Control(ids::kScrollBar).AsLParam());
    EXPECT_EQ(m_dialog->ScrollPosition(), 2);
    EXPECT_EQ(Ordinals().front(), L"3");
    EXPECT_EQ(Ordinals().back(), L"17");
    EXPECT_EQ(host::Send(Control(ids::kScrollBar), host::msg::kScrollBarGetPos), 2);
    Picture("attr_edit_scrolled.png");
}

TEST_F(AttrEditDialog, BlocksWithNoCommonIdLeaveEveryRowDisabled)
{
    Open({Block({Item(L"S120")}), Block({Item(L"S401")})});
    EXPECT_EQ(ScrollRange(), std::make_pair(0, 0));
    for (int r = 0; r < ids::kRowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(Control(ids::kRowCheck + r).IsEnabled());
        EXPECT_FALSE(Control(ids::kRowValueEdit + r).IsEnabled());
        EXPECT_EQ(Text(ids::kRowOrdinal + r), L"");
    }
}

TEST_F(AttrEditDialog, DifferingValuesShowBlankAndATypedValueGoesToBothBlocks)
{
    const host::ObjectId first = Block({Item(L"S120", L"200"), Item(L"S501", L"A01", L"9")});
    const host::ObjectId second = Block({Item(L"S120", L"250"), Item(L"S501", L"A02", L"9")});
    Open({first, second});
    EXPECT_EQ(Text(ids::kRowTitle), L"口径");
    EXPECT_EQ(Text(ids::kRowValueEdit), L"");
    EXPECT_EQ(Text(ids::kRowInput), L"1") << "agreeing flags are shown";
    EXPECT_TRUE(Control(ids::kRowValueList + 1).IsVisible());
    EXPECT_EQ(ListSelection(ids::kRowValueList + 1), -1);
    Picture("attr_edit_differing.png");
    ASSERT_TRUE(Act(ids::kRowValueEdit, host::UiVerb::Set, std::wstring(L"300")));
    ASSERT_TRUE(Act(ids::kRowValueList + 1, host::UiVerb::Select, std::wstring(L"排気")));
    EXPECT_EQ(Click(host::kIdOk, {host::kIdOk}),
              std::vector<std::wstring>{L"図面に反映してもよろしいですか？　"});
    EXPECT_TRUE(Ended());
    for (host::ObjectId block : {first, second}) {
        EXPECT_EQ(Record(block)[1], Item(L"S120", L"300"));
        EXPECT_EQ(Record(block)[2], Item(L"S501", L"A02", L"9"));
    }
}

TEST_F(AttrEditDialog, AChoiceValueWithoutTextShowsTheEmptyEntryWhichEmptiesIt)
{
    const host::ObjectId block = Block({Item(L"S501", L"X99", L"9"), Item(L"SINS", L"2", L"9")});
    Open({block});
    EXPECT_EQ(ListSelection(ids::kRowValueList), 0);
    EXPECT_EQ(ListSelection(ids::kRowValueList + 1), 3) << "防露 after the empty entry";
    ASSERT_TRUE(Act(ids::kRowValueList, host::UiVerb::Select, 1));
    ASSERT_TRUE(Act(ids::kRowValueList, host::UiVerb::Select, 0));
    EXPECT_EQ(m_dialog->Model().Blocks().front().items[0].fields.value, L"");
}

TEST_F(AttrEditDialog, AnAddedItemGoesBeforeTheOrdinalTypedOrToTheEnd)
{
    struct Case {
        const wchar_t* before;
        std::vector<std::wstring> order;
    };
    const Case cases[] = {{L"3", {L"S120", L"S401", L"S303", L"SZAI"}},
                          {L"1", {L"S303", L"S120", L"S401", L"SZAI"}},
                          {L"0", {L"S120", L"S401", L"SZAI", L"S303"}},
                          {L"", {L"S120", L"S401", L"SZAI", L"S303"}},
                          {L"9", {L"S120", L"S401", L"SZAI", L"S303"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.before));
        const host::ObjectId block = Block({Item(L"S120"), Item(L"S401"), Item(L"SZAI")});
        Open({block});
        ASSERT_TRUE(Act(ids::kAddMode, host::UiVerb::Check, 1));
        EXPECT_EQ(Text(ids::kDeleteOrAdd), L"項目追加");
        ASSERT_TRUE(Act(ids::kAddItem, host::UiVerb::Select, std::wstring(L"S303|用途")));
        EXPECT_EQ(Text(ids::kAddType), L"9") << "S303 has choices";
        EXPECT_TRUE(Control(ids::kAddValueList).IsVisible());
        ASSERT_TRUE(Act(ids::kAddValueList, host::UiVerb::Select, std::wstring(L"衛生")));
        ASSERT_TRUE(Act(ids::kAddBefore, host::UiVerb::Set, std::wstring(c.before)));
        EXPECT_TRUE(Click(ids::kDeleteOrAdd).empty());
        EXPECT_EQ(Click(host::kIdOk, {host::kIdOk}).size(), 1u);
        EXPECT_EQ(IdsOf(Record(block)), c.order);
        EXPECT_NE(std::find(Record(block).begin(), Record(block).end(), Item(L"S303", L"2", L"9")),
                  Record(block).end());
    }
}

TEST_F(AttrEditDialog, TheAddRowIsCheckedAndAnIdOnlyTheSecondBlockHasIsRefused)
{
    Open({Block({Item(L"S120")}), Block({Item(L"S120"), Item(L"S401")})});
    ASSERT_TRUE(Act(ids::kAddMode, host::UiVerb::Check, 1));
    EXPECT_EQ(m_dialog->CheckAddRow(), -1);
    ASSERT_TRUE(Act(ids::kAddItem, host::UiVerb::Select, std::wstring(L"S401|取付高さ")));
    EXPECT_EQ(Text(ids::kAddType), L"1") << "S401 is free text";
    EXPECT_TRUE(Control(ids::kAddValueEdit).IsVisible());
    struct Case {
        int control;
        const wchar_t* text;
        int code;
    };
    const Case cases[] = {{ids::kAddInput, L"", -2},   {ids::kAddInput, L"01", -3},
                          {ids::kAddDisplay, L"", -4}, {ids::kAddDisplay, L"x", -5},
                          {ids::kAddNumber, L"", -9},  {ids::kAddType, L"", -9}};
    for (const Case& c : cases) {
        const std::wstring kept = Text(c.control);
        ASSERT_TRUE(Control(c.control).SetText(c.text));
        EXPECT_EQ(m_dialog->CheckAddRow(), c.code);
        ASSERT_TRUE(Control(c.control).SetText(kept));
    }
    EXPECT_EQ(m_dialog->CheckAddRow(), 0);
    EXPECT_EQ(Click(ids::kDeleteOrAdd),
              std::vector<std::wstring>{L"指定した項目は、既に定義されています。　"});
    EXPECT_EQ(m_dialog->Model().Blocks().front().items.size(), 1u);
}

TEST_F(AttrEditDialog, DigitTextsAreDecimalWithoutALeadingZero)
{
    for (const wchar_t* text : {L"", L"0", L"10", L"123"})
        EXPECT_TRUE(kxattredit::IsDigitText(text)) << host::ToUtf8(text);
    for (const wchar_t* text : {L"01", L"-1", L"1.5", L"1 ", L"a"})
        EXPECT_FALSE(kxattredit::IsDigitText(text)) << host::ToUtf8(text);
}

TEST_F(AttrEditDialog, AFlagThatIsNoDigitTextStopsTheWriteWithItsMessage)
{
    const host::ObjectId block = Block({Item(L"S120")});
    Open({block});
    ASSERT_TRUE(Act(ids::kRowDisplay, host::UiVerb::Set, std::wstring(L"x")));
    EXPECT_EQ(Click(host::kIdOk),
              std::vector<std::wstring>{L"表示ﾌﾗｸﾞは、数値以外入力できません。　"});
    EXPECT_FALSE(Ended());
    EXPECT_EQ(Record(block)[1], Item(L"S120"));
}

TEST_F(AttrEditDialog, GoingBackAfterAPatternBringsTheItemsAsReadInDeleteMode)
{
    Open({Block({Item(L"S401", L"1200"), Item(L"SNOTE", L"memo")})});
    EXPECT_EQ(Click(ids::kReadPattern),
              std::vector<std::wstring>{L"ﾌｧｲﾙを選択してから、読込ﾎﾞﾀﾝをｸﾘｯｸしてください。　"});
    ASSERT_TRUE(Act(ids::kPatternList, host::UiVerb::Select, std::wstring(L"末尾未終端")));
    EXPECT_EQ(Click(ids::kReadPattern, {host::kIdOk}).back(),
              L"CSVﾌｧｲﾙのﾌｫｰﾏｯﾄが不正です。ﾌｧｲﾙを読み込めませんでした。　");
    EXPECT_EQ(Text(ids::kRowId), L"S401");
    ASSERT_TRUE(Act(ids::kPatternList, host::UiVerb::Select, std::wstring(L"基本")));
    EXPECT_EQ(Click(ids::kReadPattern, {host::kIdOk}),
              std::vector<std::wstring>{L"これまでの編集が破棄されますが、よろしいですか？　"});
    EXPECT_EQ(Text(ids::kRowId), L"S120");
    EXPECT_EQ(Text(ids::kRowOrdinal + 6), L"7");
    Picture("attr_edit_pattern.png");
    ASSERT_TRUE(Act(ids::kAddMode, host::UiVerb::Check, 1));
    EXPECT_EQ(Click(ids::kRestore, {host::kIdOk}).size(), 1u);
    EXPECT_EQ(Text(ids::kRowId), L"S401");
    EXPECT_EQ(Text(ids::kRowId + 1), L"SNOTE");
    EXPECT_EQ(Text(ids::kRowOrdinal + 2), L"");
    EXPECT_EQ(Text(ids::kDeleteOrAdd), L"項目削除");
    EXPECT_FALSE(Control(ids::kAddItem).IsEnabled());
}

TEST_F(AttrEditDialog, QuittingAfterEditsWritesNothing)
{
    const host::ObjectId block = Block({Item(L"S120", L"200")});
    Open({block});
    ASSERT_TRUE(Act(ids::kRowValueEdit, host::UiVerb::Set, std::wstring(L"999")));
    ASSERT_TRUE(Act(ids::kRowCheck, host::UiVerb::Check, 1));
    EXPECT_TRUE(Click(ids::kDeleteOrAdd).empty());
    EXPECT_TRUE(Click(host::kIdCancel).empty());
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Record(block), (host::StringList{L"1|空調機|1.0|", Item(L"S120", L"200")}));
}

TEST_F(AttrEditDialog, DeletingWithoutAMarkWarns)
{
    Open({Block({Item(L"S120")})});
    EXPECT_EQ(Click(ids::kDeleteOrAdd),
              std::vector<std::wstring>{L"削除したい項目のﾁｪｯｸﾎﾞｯｸｽにﾁｪｯｸを入れてください。　"});
    EXPECT_EQ(Click(ids::kMove),
              std::vector<std::wstring>{
                  L"ﾁｪｯｸﾎﾞｯｸｽを1つだけ選択して、項目移動ﾎﾞﾀﾝをｸﾘｯｸしてください。　"});
}

}  // namespace
