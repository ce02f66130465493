// The editor's model on references built here: the pattern files' format, values and flags as
// written back, deleting everything, a header-only record, moves by ordinal, blocks whose orders
// differ, the hidden "$" items, a block longer than any fixed table, and the splitting rule.
#include "AddIn/KXRVMAttrEdit/model/attr_edit_model.h"

#include "AddIn/KXRVMAttrEdit/tests/attr_edit_fixture.h"

namespace {

using kxattredit::AttrFields;
using kxattredit_test::IdsOf;
using kxattredit_test::Item;

class AttrEditModel : public kxattredit_test::AttrEditFixture {
protected:
    // The IDs of the first block's shown items, in order.
    std::vector<std::wstring> ShownIds()
    {
        m_model.BuildView();
        std::vector<std::wstring> ids;
        for (const auto* item : m_model.ShownItems())
            ids.push_back(item->fields.id);
        return ids;
    }
    int OrdinalOf(const std::wstring& id)
    {
        m_model.BuildView();
        for (const auto* item : m_model.ShownItems())
            if (item->fields.id == id)
                return item->ordinal;
        return 0;
    }
};

TEST_F(AttrEditModel, APatternLineMustEndItsEighthFieldWithABar)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> lines;
        bool read;
    };
    const Case cases[] = {
        {"eight fields, each ending with a bar",
         {L"1|a|S120|100|0|1|1|1|", L"2|b|S501|P01|9|1|2|1|"},
         true},
        {"the last line's eighth field unterminated",
         {L"1|a|S120|100|0|1|1|1|", L"2|b|S501|P01|9|1|2|1"},
         false},
        {"comments and blank lines only", {L"# 番号|名称", L""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId block = Block({Item(L"S401", L"1200")});
        auto& model = Model({block});
        WritePattern("case", c.lines);
        EXPECT_EQ(model.ReadPattern(PatternPath("case")), c.read);
        const std::vector<std::wstring> shown = c.read ? std::vector<std::wstring>{L"S120", L"S501"}
                                                       : std::vector<std::wstring>{L"S401"};
        EXPECT_EQ(ShownIds(), shown);
    }
    EXPECT_FALSE(m_model.ReadPattern(PatternPath("missing")));
    // The shipped patterns: 基本 reads, the one cut short does not.
    EXPECT_TRUE(m_model.ReadPattern(PatternPath("基本")));
    EXPECT_FALSE(m_model.ReadPattern(PatternPath("末尾未終端")));
    EXPECT_EQ(ShownIds().front(), L"S120");
}

TEST_F(AttrEditModel, AnEmptyPatternValueKeepsEachBlocksOwnAndANewIdIsWrittenAsThePatternHasIt)
{
    const host::ObjectId first = Block({Item(L"S120", L"200", L"0", L"1", L"1", L"1")});
    const host::ObjectId second = Block({Item(L"S120", L"250", L"0", L"1", L"1", L"1")});
    auto& model = Model({first, second});
    WritePattern("p", {L"1|口径|S120||0|1|1|1|", L"2|新規|SNEW||0|1|  2 |0|"});
    ASSERT_TRUE(model.ReadPattern(PatternPath("p")));
    EXPECT_EQ(model.WriteBlocks(), 2);
    EXPECT_EQ(Record(first), (host::StringList{L"2|空調機|1.0|", Item(L"S120", L"200"),
                                               Item(L"SNEW", L"", L"0", L"1", L"2", L"0")}));
    EXPECT_EQ(Record(second)[1], Item(L"S120", L"250"));
}

TEST_F(AttrEditModel, FlagsTheItemHoldsAreWrittenAsZeroOrOne)
{
    struct Case {
        const wchar_t* input;
        const wchar_t* display;
        const wchar_t* writtenInput;
        const wchar_t* writtenDisplay;
    };
    const Case cases[] = {{L"5", L"0", L"1", L"0"},
                          {L"0", L"1", L"0", L"1"},
                          {L"-1", L"7", L"1", L"1"},
                          {L"1x", L"0", L"1x", L"0"}};  // its integer value is 1
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.input));
        const host::ObjectId block = Block({Item(L"S120", L"200")});
        auto& model = Model({block});
        model.SetField(L"S120", kxattredit::AttrField::Input, c.input);
        model.SetField(L"S120", kxattredit::AttrField::Display, c.display);
        EXPECT_EQ(model.WriteBlocks(), 1);
        EXPECT_EQ(Record(block)[1],
                  Item(L"S120", L"200", L"0", c.writtenInput, L"1", c.writtenDisplay));
    }
    // A flag only taken from the record as read is written back as it was.
    const host::ObjectId block = Block({Item(L"S120", L"200", L"0", L"5", L"1", L"1")});
    auto& model = Model({block});
    model.SetField(L"S120", kxattredit::AttrField::Input, L"");
    EXPECT_EQ(model.WriteBlocks(), 1);
    EXPECT_EQ(Record(block)[1], Item(L"S120", L"200", L"0", L"5"));
}

TEST_F(AttrEditModel, DeletingEveryItemLeavesAHeaderOfCountZero)
{
    const host::ObjectId block = Block({Item(L"S120"), Item(L"S401")});
    auto& model = Model({block});
    EXPECT_EQ(model.DeleteMarked(), 0) << "nothing marked";
    model.ToggleMark(L"S120");
    model.ToggleMark(L"S401");
    EXPECT_EQ(model.DeleteMarked(), 2);
    EXPECT_EQ(model.WriteBlocks(), 1);
    EXPECT_EQ(Record(block), host::StringList{L"0|空調機|1.0|"});
}

TEST_F(AttrEditModel, AHeaderOnlyRecordGetsTheAddedItemsAfterItsHeaderAndAMissingOneNothing)
{
    const host::ObjectId headerOnly = Block(std::vector<std::wstring>{});
    auto& model = Model({headerOnly});
    model.AddItem({L"S120", L"100", L"0", L"1", L"1", L"1"}, L"");
    EXPECT_EQ(model.WriteBlocks(), 1);
    EXPECT_EQ(Record(headerOnly), (host::StringList{L"1|空調機|1.0|", Item(L"S120", L"100")}));

    const host::ObjectId none = Block(nullptr);
    const host::ObjectId other = Block({Item(L"S120")});
    auto& two = Model({other, none});
    EXPECT_TRUE(ShownIds().empty()) << "a block without a record leaves nothing in common";
    two.AddItem({L"S401", L"1", L"0", L"1", L"1", L"1"}, L"");
    EXPECT_EQ(two.WriteBlocks(), 1);
    EXPECT_TRUE(Record(none).empty());
    EXPECT_EQ(IdsOf(Record(other)), (std::vector<std::wstring>{L"S120", L"S401"}));
}

TEST_F(AttrEditModel, MovesGoRightBeforeTheTargetOrToTheEnd)
{
    struct Case {
        const char* what;
        const wchar_t* target;
        std::vector<std::wstring> order;
        int ordinal;  // of the moved item afterwards
        bool moved;
    };
    const Case cases[] = {
        {"ordinal 2 before ordinal 5", L"E", {L"A", L"C", L"D", L"B", L"E"}, 4, true},
        {"ordinal 2 to the end", L"", {L"A", L"C", L"D", L"E", L"B"}, 5, true},
        {"ordinal 2 before ordinal 1", L"A", {L"B", L"A", L"C", L"D", L"E"}, 1, true},
        {"ordinal 2 before the one after it", L"C", {L"A", L"B", L"C", L"D", L"E"}, 2, true},
        {"onto itself", L"B", {L"A", L"B", L"C", L"D", L"E"}, 2, false},
        {"before an ID no block has", L"Z", {L"A", L"B", L"C", L"D", L"E"}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId block =
            Block({Item(L"A"), Item(L"B"), Item(L"C"), Item(L"D"), Item(L"E")});
        auto& model = Model({block});
        model.ToggleMark(L"B");
        EXPECT_EQ(model.MoveItem(L"B", c.target), c.moved);
        EXPECT_EQ(ShownIds(), c.order);
        EXPECT_EQ(OrdinalOf(L"B"), c.ordinal);
        EXPECT_EQ(model.MarkedCount(), c.moved ? 0 : 1);
    }
}

TEST_F(AttrEditModel, BlocksOfDifferentOrdersShowTheFirstsOrderAndTakeAnAddBeforeTheSameItem)
{
    const host::ObjectId first = Block({Item(L"A"), Item(L"B"), Item(L"C")});
    const host::ObjectId second = Block({Item(L"C"), Item(L"A")});
    auto& model = Model({first, second});
    EXPECT_EQ(ShownIds(), (std::vector<std::wstring>{L"A", L"C"}));
    model.AddItem({L"X", L"", L"1", L"1", L"1", L"1"}, L"C");
    EXPECT_EQ(model.WriteBlocks(), 2);
    EXPECT_EQ(IdsOf(Record(first)), (std::vector<std::wstring>{L"A", L"B", L"X", L"C"}));
    EXPECT_EQ(IdsOf(Record(second)), (std::vector<std::wstring>{L"X", L"C", L"A"}));
}

TEST_F(AttrEditModel, DollarItemsAreNeverShownAndKeepTheirPlaceAmongTheOthers)
{
    const host::ObjectId block =
        Block({Item(L"A"), Item(L"$P01", L"keep"), Item(L"B"), Item(L"$P02"), Item(L"C")});
    auto& model = Model({block});
    EXPECT_EQ(ShownIds(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
    model.ToggleMark(L"B");
    EXPECT_EQ(model.DeleteMarked(), 1);
    model.AddItem({L"X", L"", L"1", L"1", L"1", L"1"}, L"C");
    EXPECT_TRUE(model.MoveItem(L"A", L""));
    EXPECT_EQ(model.WriteBlocks(), 1);
    const host::StringList record = Record(block);
    EXPECT_EQ(IdsOf(record), (std::vector<std::wstring>{L"$P01", L"$P02", L"X", L"C", L"A"}));
    EXPECT_EQ(record[1], Item(L"$P01", L"keep"));
}

TEST_F(AttrEditModel, TwentyItemsWithThreeHiddenShowSeventeenAndNoCommonIdShowsNone)
{
    std::vector<std::wstring> items;
    for (int i = 0; i < 20; ++i)
        items.push_back(Item((i % 7 == 3 ? L"$" : L"S") + std::to_wstring(100 + i)));
    auto& model = Model({Block(items)});
    model.BuildView();
    ASSERT_EQ(model.ShownItems().size(), 17u);
    EXPECT_EQ(model.ShownItems().back()->ordinal, 17);
    EXPECT_EQ(model.Blocks().front().shownCount, 17);

    auto& apart = Model({Block({Item(L"A")}), Block({Item(L"B")})});
    apart.BuildView();
    EXPECT_TRUE(apart.ShownItems().empty());
}

TEST_F(AttrEditModel, ABlockLongerThanTwoHundredItemsIsReadAndWrittenWhole)
{
    std::vector<std::wstring> items;
    for (int i = 0; i < 250; ++i)
        items.push_back(Item(L"N" + std::to_wstring(i), std::to_wstring(i)));
    const host::ObjectId block = Block(items);
    auto& model = Model({block});
    model.BuildView();
    EXPECT_EQ(model.ShownItems().size(), 250u);
    model.AddItem({L"LAST", L"x", L"1", L"1", L"1", L"1"}, L"");
    EXPECT_EQ(model.WriteBlocks(), 1);
    const host::StringList record = Record(block);
    ASSERT_EQ(record.size(), 252u);
    EXPECT_EQ(record[0], L"251|空調機|1.0|");
    EXPECT_EQ(record[250], Item(L"N249", L"249"));
    // A pattern of as many lines is read whole too.
    std::vector<std::wstring> lines;
    for (int i = 0; i < 260; ++i)
        lines.push_back(L"|" + std::to_wstring(i) + L"|P" + std::to_wstring(i) + L"|v|0|1|1|1|");
    WritePattern("long", lines);
    ASSERT_TRUE(model.ReadPattern(PatternPath("long")));
    EXPECT_EQ(ShownIds().size(), 260u);
}

TEST_F(AttrEditModel, FieldsAreSplitAtEveryBarWithAnEmptyLastFieldAfterAFinalOne)
{
    struct Case {
        const wchar_t* text;
        host::StringList fields;
    };
    const Case cases[] = {
        {L"", {}}, {L"abc", {L"abc"}}, {L"a|b", {L"a", L"b"}}, {L"a||b|", {L"a", L"", L"b", L""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(kxattredit::SplitFields(c.text, L'|'), c.fields);
    }
    // A quoted element loses one quote at each end before it is split.
    const auto items = kxattredit::ItemsOfRecord({L"1|p|1|", L"\"S120|1|0|1|1|1|\"", L"S401|2"});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].fields.display, L"1");
    EXPECT_EQ(items[1].fields.value, L"2");
    EXPECT_EQ(items[1].fields.display, L"");
}

TEST_F(AttrEditModel, TheTablesGiveTitlesAndChoicesExactly)
{
    auto& model = Model({Block({Item(L"S120")})});
    EXPECT_EQ(model.LookupTitle(L"S120"), L"口径");
    EXPECT_EQ(model.LookupTitle(L"ZZZZ"), L"");
    EXPECT_EQ(model.TextOfValue(L"S501", L"A01"), L"給気");
    EXPECT_EQ(model.TextOfValue(L"S501", L"a01"), L"") << "case-sensitive";
    EXPECT_EQ(model.ValueOfText(L"SINS", L"防露"), L"2");
    EXPECT_EQ(model.ParameterTexts(L"STYP"), (host::StringList{L"横型", L"立型", L"天吊型"}));
    EXPECT_EQ(model.PatternNames(), (host::StringList{L"基本", L"末尾未終端"}));
    // Without the main settings file every folder is empty and nothing is read.
    kxattredit::AttrEditModel none;
    none.ResolvePaths(L"0");
    EXPECT_EQ(none.TitleTablePath(), L"\\属性IDタイトル.csv");
    EXPECT_EQ(none.PatternFolder(), L"\\Custom\\パターンファイル\\");
    EXPECT_FALSE(none.LoadTables());
}

}  // namespace
