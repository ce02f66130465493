// The order of a finished take-off tree: titles above the discipline level, keys from it down,
// and items by index, then name and attribute texts, unnamed ones keeping their place.
#include "AddIn/KxAinReport/takeoff/item_sort.h"

#include "AddIn/KxAinReport/takeoff/item_tree.h"

#include <gtest/gtest.h>

#include <string>

namespace kxreport {
namespace {

TakeOffGroup* Chain(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> nodes)
{
    TakeOffGroup* first = nullptr;
    TakeOffGroup** link = &first;
    for (const auto& [key, title] : nodes) {
        *link = NewGroupNode();
        (*link)->key = key;
        (*link)->title = title;
        link = &(*link)->next;
    }
    return first;
}

std::wstring Keys(const TakeOffGroup* list)
{
    std::wstring text;
    for (; list != nullptr; list = list->next)
        text += list->key;
    return text;
}

TEST(ItemSortTest, UpperLevelsSortByTitleLowerOnesByKeyAndItemsByIndexThenText)
{
    TakeOffGroup* root = Chain({{L"a", L"3"}, {L"b", L"1"}, {L"c", L"2"}});
    TakeOffGroup* level = root;  // the first of level 1, then the first child down to level 7
    for (int depth = 2; depth <= kTakeOffLevels; ++depth) {
        level->firstChild = Chain({{L"z", L"1"}, {L"x", L"3"}, {L"y", L"2"}});
        level = level->firstChild;
    }
    const struct {
        int index;
        const wchar_t* name;
        const wchar_t* text;
    } items[] = {{999, L"b", L""}, {5, L"d", L"2"}, {5, L"c", L"2"}, {5, L"", L""},
                 {5, L"a", L"9"}, {3, L"z", L"1"}};
    TakeOffItem** link = &level->firstItem;
    for (const auto& i : items) {
        *link = NewTakeOffItem();
        (*link)->index = i.index;
        (*link)->name = i.name;
        (*link)->attributeTexts[0] = i.text;
        link = &(*link)->next;
    }
    const TakeOffGroup* sevenOwner = level;

    SortItemTree(root);
    EXPECT_EQ(Keys(root), L"bca") << "level 1 by title";
    const TakeOffGroup* node = root->next->next;  // "a" holds the children
    for (int depth = 2; depth <= kTakeOffLevels; ++depth) {
        EXPECT_EQ(Keys(node->firstChild), depth <= 4 ? L"zyx" : L"xyz") << "level " << depth;
        node = node->firstChild;
        while (node != nullptr && node != sevenOwner && node->firstChild == nullptr &&
               node->firstItem == nullptr)
            node = node->next;
        ASSERT_NE(node, nullptr);
    }
    std::wstring order;
    for (const TakeOffItem* i = sevenOwner->firstItem; i != nullptr; i = i->next)
        order += std::to_wstring(i->index) + (i->name.empty() ? L"_" : i->name) + L" ";
    EXPECT_EQ(order, L"3z 5_ 5a 5c 5d 999b ");
    FreeGroupList(root);
}

}  // namespace
}  // namespace kxreport
