/*
 * Reorders the finished tree in place: each sibling list is gathered into a vector of node
 * pointers, sorted stably and chained again through the nodes' own next links, so no node is
 * created, copied or freed. A list is sorted first, then each of its groups is entered, one level
 * deeper per call, until level 7 hands its items to a sort of two passes.
 */
#include "AddIn/KxAinReport/takeoff/item_sort.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace item_sort_local {

template <class Node, class Less>
void SortChain(Node*& first, Less less)
{
    std::vector<Node*> nodes;
    for (Node* n = first; n != nullptr; n = n->next)
        nodes.push_back(n);
    std::stable_sort(nodes.begin(), nodes.end(), less);
    // The old links are still in the nodes here, so the closing null is needed: without it the new
    // last node could point back into the chain and make a loop.
    first = nullptr;
    Node** link = &first;
    for (Node* n : nodes) {
        *link = n;
        link = &n->next;
    }
    *link = nullptr;
}

// The texts are joined without a separator, so "A" + "BC" and "AB" + "C" compare equal and keep
// the order they had.
std::wstring ItemText(const TakeOffItem& item)
{
    std::wstring text = item.name;
    for (std::size_t i = 0; i < 5; ++i)
        text += item.attributeTexts[i];
    return text;
}

void SortItems(TakeOffItem*& first)
{
    SortChain(first, [](const TakeOffItem* a, const TakeOffItem* b) {
        if (a->index != b->index)
            return a->index < b->index;
        return a->attributeTexts[0] < b->attributeTexts[0];
    });
    // Within one index, by name and attribute texts; items with an empty text keep their place.
    std::vector<TakeOffItem*> items;
    for (TakeOffItem* i = first; i != nullptr; i = i->next)
        items.push_back(i);
    for (std::size_t start = 0; start < items.size();) {
        std::size_t end = start;
        while (end < items.size() && items[end]->index == items[start]->index)
            ++end;
        // Only the places of items with text are refilled. Texts "b", "", "a" in one run give
        // slots 0 and 2 and come out as "a", "", "b".
        std::vector<std::size_t> slots;
        std::vector<TakeOffItem*> texted;
        for (std::size_t k = start; k < end; ++k) {
            if (!ItemText(*items[k]).empty()) {
                slots.push_back(k);
                texted.push_back(items[k]);
            }
        }
        std::stable_sort(texted.begin(), texted.end(),
                         [](const TakeOffItem* a, const TakeOffItem* b) {
                             return ItemText(*a) < ItemText(*b);
                         });
        for (std::size_t k = 0; k < slots.size(); ++k)
            items[slots[k]] = texted[k];
        start = end;
    }
    first = nullptr;
    TakeOffItem** link = &first;
    for (TakeOffItem* i : items) {
        *link = i;
        link = &i->next;
    }
    *link = nullptr;
}

void SortLevel(TakeOffGroup*& list, int level)
{
    if (level <= 4)
        SortChain(list, [](const TakeOffGroup* a, const TakeOffGroup* b) {
            return a->title < b->title;
        });
    else
        SortChain(list,
                  [](const TakeOffGroup* a, const TakeOffGroup* b) { return a->key < b->key; });
    for (TakeOffGroup* g = list; g != nullptr; g = g->next) {
        if (level < kTakeOffLevels)
            SortLevel(g->firstChild, level + 1);
        else
            SortItems(g->firstItem);
    }
}

}  // namespace item_sort_local

void SortItemTree(TakeOffGroup*& root)
{
    item_sort_local::SortLevel(root, 1);
}

}  // namespace kxreport
