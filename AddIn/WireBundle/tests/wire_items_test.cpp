// The multiple-wire layout on a piece's item list, written and read by both builds: first wire,
// further wires, automatic numbering, conduit kinds and line kind codes.
#include "AddIn/WireBundle/common/wire_items.h"

#include <gtest/gtest.h>

namespace {

using wirebundle::BuildKind;
using wirebundle::Wire;

const char* NameOf(BuildKind build)
{
    return build == BuildKind::General ? "general" : "customer";
}

// A piece's list as the wiring part tables give it, with an old bundle of two further wires.
host::StringList PieceItems()
{
    // The head starts with 8, the number of items after it. S501 starts at 7 and S004 at "-", so a
    // test can tell a value that was written or lent from one left alone. MW02 and MW03 hold
    // filler that must vanish once a bundle is written.
    return {L"8|RT-001|1.00|",   L"S004|-|1|0|99|1|",         L"S002||1|0|99|1|",
            L"S3B9||1|0|99|1|",  L"S501|7|1|0|99|1|",         L"S020|0|1|0|99|1|",
            L"S021|0|1|0|99|1|", L"MW02|x!y!z!1!0|2|1|55|0|", L"MW03|x!y!z!1!0|2|1|55|0|"};
}

std::vector<std::wstring> FurtherItems(const host::StringList& items)
{
    // Items are kept in list order, so comparing the result with an expected vector also checks
    // the order in which the wires were written.
    std::vector<std::wstring> further;
    for (const std::wstring& item : items)
        if (wirebundle::IsFurtherWireItem(item))
            further.push_back(item);
    return further;
}

TEST(WireItems, ABundleIsWrittenInEachBuildsLayout)
{
    // An empty further list means that the old MW02 and MW03 of PieceItems must be gone, not
    // merely left unused.
    struct Case {
        const char* what;
        BuildKind build;
        std::vector<Wire> wires;
        std::vector<std::wstring> further;
        const wchar_t* workCode;  // S501 after the write
    };
    // The empty work code of the first wire must leave S501 as it stands, so 7 is expected after
    // each write.
    const Wire first{L"1", L"IV2.0", L"P-1", L"", L""};
    // The last field shows the difference between the builds: general writes "3!4", while customer
    // ends after the work code with "3!" and drops the 4.
    const Wire second{L"2", L"IV1.6", L"P-2", L"3", L"4"};
    // With no work code of its own this wire takes the 7 of S501. Its empty last field becomes 0
    // in the general build, giving "7!0", and is left out by the customer build, giving "7!".
    const Wire third{L"3", L"CV5.5", L"P-3", L"", L""};
    const Case cases[] = {
        {"one wire removes the old further wires", BuildKind::General, {first}, {}, L"7"},
        {"one wire removes the old further wires", BuildKind::Customer, {first}, {}, L"7"},
        {"three wires give MW02 and MW03, an empty work code lent from the piece",
         BuildKind::General,
         {first, second, third},
         {L"MW02|2!IV1.6!P-2!3!4|2|1|55|0|", L"MW03|3!CV5.5!P-3!7!0|2|1|55|0|"},
         L"7"},
        {"three wires give MW02 and MW03 with four ended fields",
         BuildKind::Customer,
         {first, second, third},
         {L"MW02|2!IV1.6!P-2!3!|2|1|55|0|", L"MW03|3!CV5.5!P-3!7!|2|1|55|0|"},
         L"7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.build)) + ": " + c.what);
        // WriteBundle changes the list in place, so each case needs a fresh one; otherwise the
        // further wires of one case would be the old wires of the next.
        host::StringList items = PieceItems();
        const auto result = wirebundle::WriteBundle(c.build, c.wires, L"CONTINUOUS", items);
        EXPECT_FALSE(result.panelMissing);
        EXPECT_EQ(wirebundle::ItemValue(items, L"S004"), L"1");
        EXPECT_EQ(wirebundle::ItemValue(items, L"S002"), L"IV2.0");
        EXPECT_EQ(wirebundle::ItemValue(items, L"S3B9"), L"P-1");
        EXPECT_EQ(wirebundle::ItemValue(items, L"S501"), c.workCode);
        EXPECT_EQ(FurtherItems(items), c.further);
        if (c.build == BuildKind::Customer)
            EXPECT_EQ(wirebundle::ItemValue(items, L"S021"), L"0") << "line codes are general only";
    }
}

TEST(WireItems, TheWrittenBundleReadsBackInOrder)
{
    // Every wire has a work code here, so none is lent from S501 and the codes must come back
    // exactly as given.
    host::StringList items = PieceItems();
    const std::vector<Wire> wires = {{L"1", L"IV2.0", L"P-1", L"5", L"6"},
                                     {L"2", L"IV1.6", L"P-2", L"3", L"4"},
                                     {L"3", L"CV5.5", L"P-3", L"8", L"9"}};
    (void)wirebundle::WriteBundle(BuildKind::General, wires, L"", items);
    const std::vector<Wire> read = wirebundle::ReadBundle(items);
    // The size is asserted, not just expected, because the loop below indexes three wires.
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read[i].trunk, wires[i].trunk);
        EXPECT_EQ(read[i].size, wires[i].size);
        EXPECT_EQ(read[i].panel, wires[i].panel);
        EXPECT_EQ(read[i].workCode, wires[i].workCode);
    }
}

TEST(WireItems, AMissingPanelItemIsToldAndTheOthersAreWritten)
{
    // S3B9 is left out on purpose, so the panel name P-1 of the first wire has no item to go to.
    host::StringList items = {L"2|RT-001|1.00|", L"S004|-|1|0|99|1|", L"S002||1|0|99|1|"};
    const auto result = wirebundle::WriteBundle(
        BuildKind::General, {{L"9", L"IV2.0", L"P-1", L"", L""}, {L"8", L"IV1.6", L"", L"", L""}},
        L"", items);
    EXPECT_TRUE(result.panelMissing);
    EXPECT_EQ(wirebundle::ItemValue(items, L"S004"), L"9");
    EXPECT_EQ(wirebundle::ItemValue(items, L"S002"), L"IV2.0");
    EXPECT_FALSE(wirebundle::ItemValue(items, L"S3B9")) << "standard items are never added";
    // The second wire still gets its item although the list had no MW item before: further wires
    // are appended, while standard items are only filled in.
    EXPECT_EQ(FurtherItems(items).size(), 1u);
}

TEST(WireItems, TheAutomaticRunFillsTheFirstWireThenNumbersOnFromTheHighest)
{
    host::StringList items = PieceItems();
    const Wire wire{L"1", L"IV2.0", L"P-1", L"2", L""};
    // True marks the first write of a run: the wire goes into the standard items and its number is
    // 1. Later writes pass false and append MW items, returning 2, 3 and 4.
    EXPECT_EQ(wirebundle::WriteAutomaticWire(wire, true, items), 1);
    EXPECT_TRUE(FurtherItems(items).empty()) << "the first write of a run clears the old wires";
    EXPECT_EQ(wirebundle::NextWireItemNumber(items), 2);
    EXPECT_EQ(wirebundle::WriteAutomaticWire(wire, false, items), 2);
    EXPECT_EQ(wirebundle::WriteAutomaticWire(wire, false, items), 3);
    EXPECT_EQ(wirebundle::WriteAutomaticWire(wire, false, items), 4);
    // The function takes no build, and the expected item has the layout with four ended fields:
    // the work code 2 is followed by "!" and then by the bar.
    EXPECT_EQ(FurtherItems(items).back(), L"MW04|1!IV2.0!P-1!2!|2|1|55|0|");
    // The next number follows the highest, not the count.
    host::StringList gap = {L"0|RT|1|", L"MW07|a!b!c!d!|2|1|55|0|", L"MW02|a!b!c!d!|2|1|55|0|"};
    // MW07 stands before MW02, so taking the last item would give 3, as would counting two items;
    // the highest number gives 7 + 1 = 8.
    EXPECT_EQ(wirebundle::NextWireItemNumber(gap), 8);
}

TEST(WireItems, ConduitKindsFollowTheParenthesisedConduit)
{
    // Kind 2 is a known conduit name in parentheses, 1 is parentheses with other or no text, and 0
    // is no such pair after the wire size. A leading "(PF22)" and the reversed ")x(" therefore
    // both give 0.
    struct Case {
        const wchar_t* size;
        int kind;
    };
    const Case cases[] = {
        {L"IV2.0(PF22)", 2}, {L"  IV2.0(CD16)", 2}, {L"IV2.0(FEP30)", 2}, {L"IV2.0(XYZ)", 1},
        {L"IV2.0()", 1},     {L"IV2.0", 0},         {L"(PF22)IV2.0", 0},  {L"IV2.0)x(", 0},
        {L"IV2.0(pf22)", 1},  // the names are compared as written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.size));
        EXPECT_EQ(wirebundle::ConduitKind(c.size), c.kind);
    }
}

TEST(WireItems, LineKindCodesFollowTheLineTypeAndTheBundlesConduit)
{
    // The first expected code is for S020 and the second for S021. E-CENT shows how they depend on
    // the conduit: with PF22 they are 2 and 12, without a conduit 5 and 0. The lower-case
    // "e-phant" shows that line type names match in either case.
    struct Case {
        const wchar_t* linetype;
        const wchar_t* size;
        const wchar_t* kind;
        const wchar_t* pattern;
    };
    const Case cases[] = {
        {L"E-CENT", L"IV2.0(PF22)", L"2", L"12"}, {L"e-phant", L"IV2.0", L"6", L"0"},
        {L"E-HIDD", L"IV2.0(VE16)", L"1", L"13"}, {L"CONTINUOUS", L"IV2.0(PF16)", L"2", L"11"},
        {L"E-DASH", L"IV2.0", L"0", L"0"},        {L"E-CENT", L"IV2.0", L"5", L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.linetype) + L" " + c.size));
        host::StringList items = PieceItems();
        (void)wirebundle::WriteBundle(BuildKind::General, {{L"1", c.size, L"P", L"", L""}},
                                      c.linetype, items);
        EXPECT_EQ(wirebundle::ItemValue(items, L"S020"), c.kind);
        EXPECT_EQ(wirebundle::ItemValue(items, L"S021"), c.pattern);
    }
    // The largest conduit kind over the bundle decides.
    host::StringList items = PieceItems();
    (void)wirebundle::WriteBundle(
        BuildKind::General,
        {{L"1", L"IV2.0", L"", L"", L""}, {L"2", L"IV2.0(PF22)", L"", L"", L""}}, L"E-CENT", items);
    // Alone, the first wire would give 5 for E-CENT without a conduit; the PF22 of the second wire
    // turns the code into 2.
    EXPECT_EQ(wirebundle::ItemValue(items, L"S020"), L"2");
}

TEST(WireItems, ValuesAndFurtherItemsAreFoundByTheirExactId)
{
    // The head carries MW02 as its second field, and S40 is the beginning of S401, so a search by
    // substring or prefix would return wrong values.
    const host::StringList items = {L"3|MW02|1|", L"S40|a|", L"S401|b|1|", L"|MW|", L"MWX|c|"};
    EXPECT_EQ(wirebundle::ItemValue(items, L"S401"), L"b");
    EXPECT_EQ(wirebundle::ItemValue(items, L"S40"), L"a");
    EXPECT_FALSE(wirebundle::ItemValue(items, L"MW02")) << "the record head is no item";
    // An item without a bar has an empty value, and one without a closing bar still gives the text
    // after the first bar.
    EXPECT_EQ(wirebundle::GetAttributeValue(L"S004"), L"");
    EXPECT_EQ(wirebundle::GetAttributeValue(L"S004|7"), L"7");
    // The id must begin with MW: a leading bar makes it empty, while MWX counts although no number
    // follows.
    EXPECT_FALSE(wirebundle::IsFurtherWireItem(L"|MW|"));
    EXPECT_TRUE(wirebundle::IsFurtherWireItem(L"MWX|c|"));
}

}  // namespace
