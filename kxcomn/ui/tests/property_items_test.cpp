// The property item model: categories and items, look-ups by id and by key, building categories
// from descriptors, the record exchange, value painting and ownership.
#include "kxcomn/ui/property_items.h"

#include "kxcomn/ui/tests/property_list_fixture.h"

#include "host/base/text.h"
#include "host/ui/canvas.h"

#include <gtest/gtest.h>

namespace kxcomn::test {
namespace {

// An item that counts how often items of its kind were destroyed.
class CountedItem : public CPropertyItemString {
public:
    explicit CountedItem(std::wstring name) : CPropertyItemString(std::move(name), L"v") {}
    // Virtual through the base class, so it also runs when a category drops an item it holds as a
    // plain property item.
    ~CountedItem() override { ++destroyed; }
    // Static, so the count outlives every instance and carries over between tests; a test that
    // reads it has to reset it first.
    static inline int destroyed = 0;
};

// The lists are compared whole, so this pins the order as well: category by category, and within
// each one in the order of adding.
TEST(PropertyItemManager, GetAllListsEveryItemWithTheValueItsKindShows)
{
    CMyStaticPropertyItemManager manager;
    // Items go into first after second has been added, so the references AddCategory returns must
    // stay valid while the manager grows.
    CPropertyItemCategory& first = manager.AddCategory(L"Same");
    CPropertyItemCategory& second = manager.AddCategory(L"Same");  // equal names stay apart
    first.AddItem(std::make_unique<CPropertyItemString>(L"0 S1|Plain", L"plain value"));
    // A string item under kind digit 1: it does hold "coded", yet GetAll must give an empty text
    // for it. The digit in the name decides here, not the class.
    first.AddItem(std::make_unique<CPropertyItemString>(L"1 S2|From table", L"coded"));
    auto& hidden = first.AddItem(std::make_unique<CPropertyItemString>(L"0 S3|Hidden", L"h"));
    // Hiding affects only what the list control shows; GetAll still reports the item with its
    // value.
    hidden.SetShown(false);
    auto array = std::make_unique<CPropertyItemArray>(L"1 S4|Choice", host::StringList{L"a", L"b"});
    array->SetIndex(1);
    second.AddItem(std::move(array));
    auto pastTheEnd =
        std::make_unique<CPropertyItemArray>(L"1 S5|None chosen", host::StringList{L"a"});
    // With one choice the valid indexes end at 0, so index 1 equals the number of choices and
    // stands for "nothing chosen".
    pastTheEnd->SetIndex(1);
    second.AddItem(std::move(pastTheEnd));
    second.AddItem(std::make_unique<CPropertyItemList>(L"0 S6|No choices"));
    second.AddItem(std::make_unique<CPropertyItem>(L"0 S7|Bare"));

    // Both lists start with an entry to show that GetAll appends to what the caller passes and
    // does not clear it.
    host::StringList names{L"kept"};
    host::StringList values{L"kept"};
    manager.GetAll(names, values);
    EXPECT_EQ(manager.GetCategories().GetCount(), 2u);
    EXPECT_EQ(names, (host::StringList{L"kept", L"0 S1|Plain", L"1 S2|From table", L"0 S3|Hidden",
                                       L"1 S4|Choice", L"1 S5|None chosen", L"0 S6|No choices",
                                       L"0 S7|Bare"}));
    EXPECT_EQ(values, (host::StringList{L"kept", L"plain value", L"", L"h", L"b", L"", L"", L""}))
        << "kind digit 1 string items and items without a value give empty texts";
}

TEST(PropertyItemManager, LooksUpItemsByIdsPastTwoHundredFiftyFive)
{
    CMyStaticPropertyItemManager manager;
    PropertyCategoryDescriptor category{L"Long record", {}};
    // Each descriptor gives name, value text, choices, editable flag and colour. Ids are not part
    // of it: they follow from the position, so item i gets id i when numbering starts at 1.
    for (int i = 1; i <= 300; ++i)
        category.items.push_back({L"0 A" + std::to_wstring(i) + L"|Title " + std::to_wstring(i),
                                  std::to_wstring(i),
                                  {},
                                  true,
                                  0});
    // The result is the first id not used: 300 items starting at id 1 take 1 to 300, which leaves
    // 301.
    EXPECT_EQ(manager.AddCategoryFromDescriptors(category, 1), 301);

    struct Case {
        int id;
        bool found;
        std::wstring name;
        std::wstring value;
    };
    // Ids 0 and 301 lie just outside the range on either side. Their expected texts are the
    // starting values, because a failed look-up must not touch its output argument.
    const Case cases[] = {
        {1, true, L"0 A1|Title 1", L"1"},         {255, true, L"0 A255|Title 255", L"255"},
        {256, true, L"0 A256|Title 256", L"256"},  // would be id 0 in an 8-bit field
        {300, true, L"0 A300|Title 300", L"300"}, {0, false, L"unchanged", L"unchanged"},
        {301, false, L"unchanged", L"unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Set afresh for each case, so that a text left over from the previous look-up cannot pass
        // for a result.
        std::wstring name = L"unchanged";
        std::wstring value = L"unchanged";
        EXPECT_EQ(manager.FindNameById(c.id, name), c.found);
        EXPECT_EQ(manager.FindValueById(c.id, value), c.found);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(value, c.value);
    }
}

// The key is searched for inside the full item name. In each category the first item whose name
// holds it gets the value: a string item takes any text, a choice item only one of its choices.
TEST(PropertyItemManager, SetValueByKeyChangesOneItemPerCategory)
{
    struct Case {
        const char* what;
        std::wstring key;
        std::wstring value;
        bool taken;
        std::wstring firstText;
        int choiceIndex;
    };
    // In the second case "x" goes into the first string item of Basic and also matches choice 0 of
    // Extra, so the index moves from 2 to 0. In the third, "S9|Pick" occurs only in the choice
    // item's name, so Basic keeps "old", and with "X" refused nothing is taken and the call
    // returns false.
    const Case cases[] = {
        {"a choice behind an empty text is never reached", L"S9|", L"new", true, L"new", 2},
        {"a matching choice sets the index", L"S9|", L"x", true, L"x", 0},
        {"choices compare case-sensitively", L"S9|Pick", L"X", false, L"old", 2},
        {"a key no name holds", L"S8|", L"zzz", false, L"old", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both categories hold items whose names contain "S9|".
        CMyStaticPropertyItemManager manager;
        CPropertyItemCategory& basic = manager.AddCategory(L"Basic");
        auto& first = basic.AddItem(std::make_unique<CPropertyItemString>(L"0 S9|One", L"old"));
        auto& second = basic.AddItem(std::make_unique<CPropertyItemString>(L"0 S9|Two", L"old"));
        auto choices =
            std::make_unique<CPropertyItemArray>(L"1 S9|Pick", host::StringList{L"x", L"", L"new"});
        choices->SetIndex(2);
        // The choice item sits in a category of its own because only the first match per category
        // is changed; in Basic it would be hidden behind "One".
        auto& pick = static_cast<CPropertyItemArray&>(
            manager.AddCategory(L"Extra").AddItem(std::move(choices)));

        EXPECT_EQ(manager.SetValueByKey(c.key, c.value), c.taken);
        EXPECT_EQ(first.ValueText(), c.firstText);
        EXPECT_EQ(second.ValueText(), L"old") << "only the first item of a category";
        EXPECT_EQ(pick.GetIndex(), c.choiceIndex);
        EXPECT_FALSE(first.IsModified()) << "the modified flag is left alone";
    }

    CMyStaticPropertyItemManager manager;
    FillTwoCategories(manager);
    // Id 2 is the Kind item, which the fixture builds with "Return" chosen, so its index starts at
    // 1 and the step to 2 below is a real change.
    auto& kind = static_cast<CPropertyItemList&>(*manager.FindItemById(2));
    EXPECT_TRUE(manager.SetValueByKey(L"S102|", L"Exhaust"));
    EXPECT_EQ(kind.GetIndex(), 2);
    EXPECT_FALSE(manager.SetValueByKey(L"S102|", L"Steam")) << "no such choice";
    EXPECT_EQ(kind.GetIndex(), 2) << "the index stays";
}

TEST(StaticPropertyItemManager, BuildsArrayAndStringItemsFromDescriptors)
{
    CMyStaticPropertyItemManager manager;
    const host::StringList choices{L"Supply", L"Return", L"Exhaust"};
    PropertyCategoryDescriptor first{L"First", {}};
    // Building from descriptors matches the value without regard to case, unlike SetValueByKey:
    // "RETURN" finds "Return" at index 1.
    first.items.push_back({L"1 S1|Matched ignoring case", L"RETURN", choices, true, kBlue});
    first.items.push_back({L"1 S2|Not among the choices", L"Steam", choices, false, kBlack});
    first.items.push_back({L"0 S3|Empty text", L"", {}, true, kBlue});
    const int next = manager.AddCategoryFromDescriptors(first, 1);
    EXPECT_EQ(next, 4);
    PropertyCategoryDescriptor second{L"Second", {}};
    second.items.push_back({L"0 S4|After a gap", L"text", {}, true, kBlack});
    // Starting at next + 1 = 5 skips id 4. The single item takes 5, so the next free id is 6.
    EXPECT_EQ(manager.AddCategoryFromDescriptors(second, next + 1), 6);

    const CPropertyItemCategory& category = manager.GetCategories().GetAt(0);
    EXPECT_TRUE(category.IsShown());
    // Categories are built collapsed; it is the list control that expands them when it is filled.
    EXPECT_FALSE(category.IsExpanded());
    ASSERT_EQ(category.GetItems().GetCount(), 3u);

    // The cast checks which class the manager created, and the assertion after it stops the test
    // before a null pointer is used.
    const auto* matched = dynamic_cast<const CPropertyItemArray*>(&category.GetItems().GetAt(0));
    ASSERT_NE(matched, nullptr);
    EXPECT_EQ(matched->GetIndex(), 1);
    EXPECT_EQ(matched->GetChoices(), choices) << "a copy of the choices";
    EXPECT_EQ(matched->GetColour(), kBlue);
    EXPECT_EQ(matched->GetId(), 1);

    const auto* unmatched = dynamic_cast<const CPropertyItemArray*>(&category.GetItems().GetAt(1));
    ASSERT_NE(unmatched, nullptr);
    // A text that matches no choice still gives a choice item, not a string item. Its index is set
    // one past the last choice, here 3 for choices 0 to 2.
    EXPECT_EQ(unmatched->GetIndex(), 3) << "the number of choices";
    EXPECT_EQ(unmatched->ValueText(), L"") << "which shows an empty value";
    EXPECT_FALSE(unmatched->IsEditable());

    const auto* text = dynamic_cast<const CPropertyItemString*>(&category.GetItems().GetAt(2));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetValue(), L"");
    EXPECT_TRUE(text->IsShown());

    std::wstring name;
    EXPECT_FALSE(manager.FindNameById(4, name)) << "the gap the views leave between categories";
    EXPECT_TRUE(manager.FindNameById(5, name));
    EXPECT_EQ(name, L"0 S4|After a gap");
}

// The exchange goes by id, not by name: ids 1, 2 and 4 carry the texts, 3 the flag and 5 the first
// number. A category meant for it must therefore be numbered from 1 in this order.
TEST(StaticPropertyItemManager, ExchangesIdsOneToFiveWithARecord)
{
    CMyStaticPropertyItemManager manager;
    PropertyCategoryDescriptor category{L"Record", {}};
    category.items.push_back({L"0 R1|First text", L"", {}, true, 0});
    category.items.push_back({L"0 R2|Second text", L"", {}, true, 0});
    category.items.push_back({L"1 R3|Flag", L"", {L"No", L"Yes", L"Maybe"}, true, 0});
    category.items.push_back({L"0 R4|Third text", L"", {}, true, 0});
    category.items.push_back({L"1 R5|Number", L"", {L"a", L"b", L"c", L"d"}, true, 0});
    category.items.push_back({L"0 R6|Outside the exchange", L"six", {}, true, 0});
    manager.AddCategoryFromDescriptors(category, 1);

    CMyData record;
    record.m_text1 = L"one";
    record.m_text2 = L"two";
    // Loading uses the number directly as the choice index, so 2 shows "Maybe". Saving reduces it
    // to 0 or 1, so a flag of 2 does not survive a round trip.
    record.m_flag = 2;
    record.m_text3 = L"three";
    record.m_number1 = 3;
    // No item stands for this field; 77 must appear neither among the values nor in the saved
    // record.
    record.m_number2 = 77;
    EXPECT_TRUE(manager.LoadFromRecord(record));
    host::StringList names;
    host::StringList values;
    manager.GetAll(names, values);
    EXPECT_EQ(values, (host::StringList{L"one", L"two", L"Maybe", L"three", L"d", L"six"}));

    CMyData saved;
    // Differs from both 77 and zero, so copying or clearing the field during the save would be
    // noticed.
    saved.m_number2 = 9;
    EXPECT_TRUE(manager.SaveToRecord(saved));
    EXPECT_EQ(saved.m_text1, L"one");
    EXPECT_EQ(saved.m_text2, L"two");
    EXPECT_EQ(saved.m_flag, 1) << "a non-zero index saves as 1";
    EXPECT_EQ(saved.m_text3, L"three");
    EXPECT_EQ(saved.m_number1, 3);
    EXPECT_EQ(saved.m_number2, 9) << "fields beyond the first five are left alone";

    // Saves into the same record, whose flag is 1 by now, so the 0 has to be written and not
    // merely left as it was.
    static_cast<CPropertyItemList*>(manager.FindItemById(3))->SetIndex(0);
    EXPECT_TRUE(manager.SaveToRecord(saved));
    EXPECT_EQ(saved.m_flag, 0);
}

TEST(PropertyItem, ChoiceTextOutsideTheChoicesIsNoneAndShowsEmpty)
{
    CPropertyItemArray array(L"1 S1|Pick", {L"a", L"b"});
    EXPECT_EQ(array.ChoiceText(0), L"a");
    EXPECT_EQ(array.ChoiceText(2), std::nullopt);
    EXPECT_EQ(array.ChoiceText(-1), std::nullopt) << "a drop-down closed without a choice";
    // The index is stored without being checked against the choices; the reading side has to cope
    // with values below zero and past the end.
    array.SetIndex(-1);
    EXPECT_EQ(array.ValueText(), L"");
    host::Canvas canvas(100, 20);
    array.PaintValue(canvas, {0, 0, 100, 20});
    EXPECT_TRUE(canvas.Recording().empty()) << "nothing to paint, and no failure";
    CPropertyItemList plain(L"1 S2|Plain list");
    EXPECT_EQ(plain.ChoiceText(0), std::nullopt);
}

// Read-only is decided first, then modified, and the item's own colour is used only when neither
// applies.
TEST(PropertyItem, ValuesPaintInTheColourOfTheirState)
{
    struct Case {
        const char* what;
        bool editable;
        bool modified;
        host::Rgb expected;
    };
    const Case cases[] = {
        {"editable: the item colour", true, false, host::Rgb{0, 0, 255}},
        {"modified: magenta", true, true, host::Rgb{255, 0, 255}},
        {"read-only: red", false, false, host::Rgb{255, 0, 0}},
        {"read-only wins over modified", false, true, host::Rgb{255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPropertyItemString item(L"0 S1|Name", L"value");
        // The number is laid out as 0x00BBGGRR, so 0xFF0000 has its full byte in blue and comes
        // out as Rgb{0, 0, 255}.
        item.SetColour(kBlue);
        item.SetEditable(c.editable);
        item.SetModified(c.modified);
        host::Canvas canvas(100, 20);
        // A colour that none of the cases expects, so the check after painting can tell whether it
        // came back.
        canvas.SetTextRgb(host::Rgb{1, 2, 3});
        const host::RectPx cell{10, 2, 90, 18};
        item.PaintValue(canvas, cell);
        ASSERT_EQ(canvas.Recording().size(), 1u);
        const host::DrawOp& op = canvas.Recording()[0];
        EXPECT_EQ(op.text, L"value");
        EXPECT_EQ(op.textRgb, c.expected);
        EXPECT_EQ(op.rect, cell);
        // Masked so that only these two flags are required; alignment or clipping flags may be
        // added freely.
        EXPECT_EQ(op.flags & (host::text_flag::kSingleLine | host::text_flag::kVCenter),
                  host::text_flag::kSingleLine | host::text_flag::kVCenter);
        // The canvas is observed through what it records, so one more text is drawn to reveal the
        // current text colour.
        canvas.DrawTextAt({0, 0}, L"after");
        EXPECT_EQ(canvas.Recording().back().textRgb, (host::Rgb{1, 2, 3}))
            << "the previous colour is restored";
    }
}

TEST(PropertyItemManager, DestroyingTheManagerFreesEveryItemOnce)
{
    // Needed because the counter is shared by the whole test program; the totals below count from
    // zero.
    CountedItem::destroyed = 0;
    {
        CMyStaticPropertyItemManager manager;
        for (int c = 0; c < 3; ++c) {
            CPropertyItemCategory& category = manager.AddCategory(L"C" + std::to_wstring(c));
            for (int i = 0; i < 4; ++i)
                category.AddItem(std::make_unique<CountedItem>(L"0 X|Item"));
        }
        // Frees 3 categories of 4 items at once, not when the manager ends, and leaves the manager
        // usable for the category added next.
        manager.RemoveAllCategories();
        EXPECT_EQ(CountedItem::destroyed, 12);
        EXPECT_TRUE(manager.GetCategories().IsEmpty());
        manager.AddCategory(L"Again").AddItem(std::make_unique<CountedItem>(L"0 X|Item"));
    }
    EXPECT_EQ(CountedItem::destroyed, 13) << "the manager's end frees what it still holds";
}

TEST(PropertyItem, SetShownReportsAChangeAndCategoriesCountShownItems)
{
    CPropertyItemCategory category(L"Category");
    // The item lives on the heap and the category owns it, so this reference stays good when the
    // next item is added.
    CPropertyItem& a = category.AddItem(std::make_unique<CPropertyItemString>(L"0 A|a"));
    category.AddItem(std::make_unique<CPropertyItemString>(L"0 B|b"));
    EXPECT_EQ(category.ShownItemCount(), 2);
    // The result tells whether the state changed, not what the state is now.
    EXPECT_FALSE(a.SetShown(true)) << "already shown";
    EXPECT_TRUE(a.SetShown(false));
    EXPECT_EQ(category.ShownItemCount(), 1);
    EXPECT_EQ(a.DisplayName(), L"a");
    EXPECT_EQ(CPropertyItem(L"no bar").DisplayName(), L"no bar");
    EXPECT_EQ(CPropertyItem(L"k|a|b").DisplayName(), L"a|b") << "after the first bar";
}

}  // namespace
}  // namespace kxcomn::test
