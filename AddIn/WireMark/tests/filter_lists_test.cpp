// The filter dialog's two lists: a vanished code kept, selected items moved in their order, and
// ">>" rebuilding the target in table order.
#include "AddIn/WireMark/filter/filter_lists.h"

#include <gtest/gtest.h>

namespace {

using wiremark::WorkItem;

// The order of these entries is the table order that the lists are compared with below.
const std::vector<WorkItem> kItems = {
    {L"E01", L"電灯"}, {L"E02", L"動力"}, {L"E03", L"弱電"}, {L"E04", L"防災"}};

host::StringList Codes(const std::vector<WorkItem>& items)
{
    host::StringList codes;
    for (const WorkItem& item : items)
        codes.push_back(item.code);
    return codes;
}

// The target keeps the order of the given codes, even for E99, which the table lacks. The table
// entries not asked for make up the other list.
TEST(FilterLists, KeepsAVanishedCodeWithAnEmptyName)
{
    const wiremark::FilterLists lists = wiremark::MakeFilterLists(kItems, {L"E03", L"E99"});
    EXPECT_EQ(Codes(lists.target), (host::StringList{L"E03", L"E99"}));
    EXPECT_EQ(lists.target[0].name, L"弱電");
    EXPECT_EQ(lists.target[1].name, L"");
    EXPECT_EQ(Codes(lists.other), (host::StringList{L"E01", L"E02", L"E04"}));
}

TEST(FilterLists, MovesSelectedItemsToTheEndInTheirOrder)
{
    wiremark::FilterLists lists = wiremark::MakeFilterLists(kItems, {L"E02"});
    // The indexes count in the other list as it stands before the move: E01, E03, E04. So 2 and 0
    // name E04 and E01, and they are appended in list order, not in the order picked.
    wiremark::MoveSelected(lists.other, lists.target, {2, 0});  // E04 and E01, picked out of order
    EXPECT_EQ(Codes(lists.target), (host::StringList{L"E02", L"E01", L"E04"}));
    EXPECT_EQ(Codes(lists.other), (host::StringList{L"E03"}));
    wiremark::MoveSelected(lists.other, lists.target, {});  // nothing selected: nothing moves
    EXPECT_EQ(lists.target.size(), 3u);
}

// The target starts as E04, E02. Appending the rest would leave those two in front, so the
// expected order shows that the list is rebuilt from the table.
TEST(FilterLists, AllToTargetRebuildsInTableOrder)
{
    wiremark::FilterLists lists = wiremark::MakeFilterLists(kItems, {L"E04", L"E02"});
    wiremark::MoveAll(kItems, lists.other, lists.target);
    EXPECT_EQ(Codes(lists.target), (host::StringList{L"E01", L"E02", L"E03", L"E04"}));
    EXPECT_TRUE(lists.other.empty());
    // The third argument is the list that gets filled and the second the one that is emptied, so
    // swapping them moves everything back.
    wiremark::MoveAll(kItems, lists.target, lists.other);
    EXPECT_TRUE(lists.target.empty());
    EXPECT_EQ(lists.other.size(), 4u);
}

}  // namespace
