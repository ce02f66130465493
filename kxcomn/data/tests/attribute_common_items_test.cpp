/*
 * Checks how the items of an attribute table are sorted within their parts and gathered into one
 * list of common items. A derived class opens the functions under test, and small helpers build
 * nine-field items and read titles back. The tests compare whole lists, so order, counts and kept
 * values are checked together.
 */
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

using host::StringList;
using kxcomn::AttributeItem;
using kxcomn::AttributeTable;
using kxcomn::CommonItemList;

// Reaches the class's common-item functions.
class CommonItems : public CAttributeData {
public:
    using CAttributeData::AddCommon;
    using CAttributeData::AddCommonData;
    using CAttributeData::CheckCommon;
    using CAttributeData::CommonItemCreate;
    using CAttributeData::CommonItemSearch;
};

AttributeItem Item(const wchar_t* title, const wchar_t* number, const wchar_t* input = L"1")
{
    // The braces follow the field order of an item: title lands third, input seventh and number
    // eighth. The other fields are fixed fillers.
    return {L"P", L"1", title, L"ID", L"v", L"1", input, number, L"1"};
}

StringList TitlesOf(const kxcomn::AttributePart& part)
{
    StringList titles;
    for (const auto& item : part)
        titles.push_back(item.at(kxcomn::kItemTitle));
    return titles;
}

TEST(CommonItemCreate, OrdersEachPartByNumberAsText)
{
    const AttributeTable source = {
        {Item(L"b", L"20"), Item(L"a1", L"10"), Item(L"c", L"30"), Item(L"a2", L"10"),
         Item(L"d", L"9")},
        {Item(L"x", L"2"), Item(L"y", L"1")},
    };
    // The old part must be gone afterwards: the call replaces what the target held.
    AttributeTable target = {{Item(L"old", L"1")}};
    AttributeTable unused;
    CommonItems items;
    items.CommonItemCreate(0, unused, source, target);
    ASSERT_EQ(target.size(), 2u);
    // Numbers compare as text ("9" after "30"); equal numbers end in reverse source order.
    EXPECT_EQ(TitlesOf(target[0]), (StringList{L"a2", L"a1", L"b", L"c", L"d"}));
    EXPECT_EQ(TitlesOf(target[1]), (StringList{L"y", L"x"}));
    // The sort must not disturb the order of the table it reads.
    EXPECT_EQ(source[0].front().at(kxcomn::kItemTitle), L"b");
}

TEST(CommonItemSearch, CountsEveryTitleInKeyOrder)
{
    const AttributeTable table = {
        {Item(L"口径", L"1", L"1"), Item(L"材質", L"2", L"0")},
        {Item(L"口径", L"1", L"0"), Item(L"Abc", L"3", L"1")},
        {},
    };
    CommonItems items;
    CommonItemList common;
    // Four items carry three different titles, and the part without items adds nothing.
    EXPECT_EQ(items.CommonItemSearch(table, common), 3);
    // An entry is the count as text, the title and the input field. 口径 comes with input 1, then 0,
    // and keeps the first.
    const CommonItemList expected = {
        {L"1", L"Abc", L"1"}, {L"2", L"口径", L"1"}, {L"1", L"材質", L"0"}};
    EXPECT_EQ(common, expected);
    EXPECT_EQ(items.CheckCommon(common, L"口径"), 2);
    EXPECT_EQ(items.CheckCommon(common, L"ABC"), 1);
    EXPECT_EQ(items.CheckCommon(common, L"無い"), 0);
}

TEST(AddCommonData, InsertsBeforeTheFirstGreaterKeyIgnoringCase)
{
    CommonItems items;
    CommonItemList common;
    for (const wchar_t* key : {L"m", L"B", L"z", L"a", L"b"})
        items.AddCommonData(common, key, L"v");
    // M meets the entry m, so its count rises to 2 while the key's spelling and the value v stay.
    items.AddCommon(common, L"M", L"w");
    const CommonItemList expected = {
        {L"1", L"a", L"v"}, {L"2", L"B", L"v"}, {L"2", L"m", L"v"}, {L"1", L"z", L"v"}};
    EXPECT_EQ(common, expected);
}

}  // namespace
