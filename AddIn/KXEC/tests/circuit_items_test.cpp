// The circuit items of an appliance's KX_ATTR texts: finding, setting, the unset rule and the
// completeness order.
#include "AddIn/KXEC/records/circuit_items.h"

#include <gtest/gtest.h>

namespace kxec {
namespace {

// Every item is present and set. The power kind comes last, which the tests below use when they
// drop it with pop_back.
host::StringList CompleteItems()
{
    return {L"SNAM|照明A|6|0|1|1|", L"S728|100|6|0|2|1|", L"S007|1-1|6|0|3|1|",
            L"S308|100|6|0|4|1|", L"S306|A|6|0|5|1|"};
}

// Blanks around both the id and the value are ignored, so " S007 " matches and " 12 " comes back
// as 12. An item that is absent gives no value at all, which differs from an item whose value is
// empty.
TEST(CircuitItems, PaddedItemIsFoundWithItsTrimmedValue)
{
    const host::StringList items = {L"SNAM|x|6|0|1|1|", L" S007 | 12 |6|0|3|1|"};
    EXPECT_EQ(FindItemValue(items, kNumberId), L"12");
    EXPECT_FALSE(FindItemValue(items, kCapacityId).has_value());
}

// A separator inside quotes does not split the field, so the value is "A|B" with its quotes kept.
// Setting the item replaces the whole quoted field and leaves the fields after it in their places.
TEST(CircuitItems, QuotedNameHoldingTheSeparatorStaysOneField)
{
    host::StringList items = {L"SNAM|\"A|B\"|6|0|1|1|", L"S007|1|6|0|3|1|"};
    EXPECT_EQ(FindItemValue(items, kNameId), L"\"A|B\"");
    SetItemValue(items, kNameId, L"C");
    EXPECT_EQ(items[0], L"SNAM|C|6|0|1|1|");
}

// Setting an id that is absent adds a complete text with its own trailing fields, so that the new
// item can be read back like the others.
TEST(CircuitItems, MissingItemIsAppendedLastAndOthersStay)
{
    host::StringList items = CompleteItems();
    const host::StringList before = items;
    SetItemValue(items, kOwnColourId, L"7");
    // Has to stop the test on failure: the comparison below reads as many texts from the new list
    // as the old one had.
    ASSERT_EQ(items.size(), before.size() + 1);
    EXPECT_EQ(items.back(), L"$K01|7|6|0|99|0|");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), items.begin()));
}

// A repeated id is updated in every place, so the value found does not depend on which copy a
// reader meets first. The unrelated text between them stays untouched.
TEST(CircuitItems, EveryItemWithTheIdIsSet)
{
    host::StringList items = {L"S007|1|6|0|3|1|", L"X|y|", L"S007|2|6|0|3|1|"};
    SetItemValue(items, kNumberId, L"9");
    EXPECT_EQ(items, (host::StringList{L"S007|9|6|0|3|1|", L"X|y|", L"S007|9|6|0|3|1|"}));
}

TEST(CircuitItems, CompletenessReportsTheFirstUnsetItem)
{
    struct Case {
        const wchar_t* id;
        const wchar_t* value;
        MissingItem expected;
    };
    // Either dash counts as unset for the capacity and the number, but for the power kind a dash
    // is a value and only an empty text is unset.
    const Case cases[] = {
        {kCapacityId, L"－", MissingItem::Capacity}, {kCapacityId, L"", MissingItem::Capacity},
        {kNumberId, L"-", MissingItem::Number},      {kVoltageId, L"", MissingItem::Voltage},
        {kPowerKindId, L"", MissingItem::PowerKind}, {kPowerKindId, L"-", MissingItem::None},
        {kPowerKindId, L"－", MissingItem::None},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh complete list, so the one item it changes is the only one
        // that can be reported.
        host::StringList items = CompleteItems();
        SetItemValue(items, c.id, c.value);
        EXPECT_EQ(CheckCircuitInfo(items), c.expected) << c.id << L" = " << c.value;
    }
    EXPECT_EQ(CheckCircuitInfo(CompleteItems()), MissingItem::None);
    // With nothing present the capacity is reported, as it is the first item in the order of
    // checking.
    EXPECT_EQ(CheckCircuitInfo({}), MissingItem::Capacity);
    host::StringList noKind = CompleteItems();
    noKind.pop_back();
    EXPECT_EQ(CheckCircuitInfo(noKind), MissingItem::PowerKind);
}

// What counts is that the item is there, not that it has a value. With false only the number S007
// is asked for; with true it is capacity, voltage and power kind, and the last line passes without
// any S007.
TEST(CircuitItems, WriteNeedsItsItemsPresent)
{
    const host::StringList wiring = {L"S007||6|0|3|1|"};
    EXPECT_TRUE(HasCircuitItems(wiring, false));
    EXPECT_FALSE(HasCircuitItems(wiring, true));
    EXPECT_FALSE(HasCircuitItems({L"SNAM|x|"}, false));
    host::StringList noKind = CompleteItems();
    noKind.pop_back();
    EXPECT_FALSE(HasCircuitItems(noKind, true));
    EXPECT_TRUE(HasCircuitItems({L"S728||", L"S308||", L"S306||"}, true));
}

// With false only the number is written, so the capacity stays 100 although a power kind code is
// given. With true, empty values are written as well and clear what was there: capacity and power
// kind end up empty. The power kind comes from the separate code argument, not from the label 動力
// in the information.
TEST(CircuitItems, SetCircuitInfoWritesNumberAloneOrAllFour)
{
    const CircuitInfo info{L"回路100.dxf", L"", L"200", L"1-2", L"動力"};
    host::StringList wiring = CompleteItems();
    SetCircuitInfo(wiring, info, L"B", false);
    EXPECT_EQ(FindItemValue(wiring, kNumberId), L"1-2");
    EXPECT_EQ(FindItemValue(wiring, kCapacityId), L"100");

    host::StringList appliance = CompleteItems();
    SetCircuitInfo(appliance, info, L"", true);
    EXPECT_EQ(FindItemValue(appliance, kCapacityId), L"");
    EXPECT_EQ(FindItemValue(appliance, kVoltageId), L"200");
    EXPECT_EQ(FindItemValue(appliance, kPowerKindId), L"");
    EXPECT_EQ(FindItemValue(appliance, kNameId), L"照明A");
    // The items are changed in place; none is added or lost.
    EXPECT_EQ(appliance.size(), CompleteItems().size());
}

}  // namespace
}  // namespace kxec
