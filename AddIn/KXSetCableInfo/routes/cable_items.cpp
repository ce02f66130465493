/*
 * Edits the "|"-separated items of an attribute list in memory and moves whole lists between an
 * entity and memory. Reading and setting go through FindItem, which skips element 0 and takes the
 * first match, while removal tests the elements itself and so takes out duplicates too. The entity
 * functions read the list, change it and write it back whole, so a caller changing several items
 * of one entity does better to edit one list and write it once.
 */
#include "AddIn/KXSetCableInfo/routes/cable_items.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"

#include <algorithm>

namespace cableinfo {

namespace {

// The item's ID: the text before its first "|".
std::wstring_view IdOf(const std::wstring& item)
{
    // The view points into the item's own text, so it must not be used after that string changes
    // or goes away.
    const std::size_t bar = item.find(L'|');
    return bar == std::wstring::npos ? std::wstring_view{} : std::wstring_view(item).substr(0, bar);
}

// Index of the item with that ID after the head; none without.
std::optional<std::size_t> FindItem(const host::StringList& items, std::wstring_view id)
{
    for (std::size_t i = 1; i < items.size(); ++i)
        if (IdOf(items[i]) == id)
            return i;
    return std::nullopt;
}

}  // namespace

std::optional<std::wstring> CableItemValue(const host::StringList& items, std::wstring_view id)
{
    const auto index = FindItem(items, id);
    if (!index)
        return std::nullopt;
    const std::wstring& item = items[*index];
    // For "CB03|5.5sq|1|1|99|1|" the bars are at 4 and 10, so 5 characters from position 5 are the
    // value; without a second bar the value runs to the end.
    const std::size_t first = item.find(L'|');
    const std::size_t second = item.find(L'|', first + 1);
    return item.substr(first + 1,
                       second == std::wstring::npos ? std::wstring::npos : second - first - 1);
}

void SetCableItem(host::StringList& items, std::wstring_view id, const std::wstring& value,
                  int type, int displayFlag, bool append)
{
    const auto index = FindItem(items, id);
    if (!index) {
        if (items.empty())
            items.push_back(L"");  // the record head a list without one would lack
        items.push_back(
            host::Format(L"%s|%s|%d|1|99|%d|", std::wstring(id), value, type, displayFlag));
        return;
    }
    // An item already there keeps its type and display flag: appending B to "CB03|A|1|1|99|1|"
    // gives "CB03|A,B|1|1|99|1|", whatever type and flag are passed.
    std::wstring& item = items[*index];
    const std::size_t first = item.find(L'|');
    std::size_t second = item.find(L'|', first + 1);
    if (second == std::wstring::npos)
        second = item.size();
    const std::wstring old = item.substr(first + 1, second - first - 1);
    item.replace(first + 1, second - first - 1, append ? old + L"," + value : value);
}

bool RemoveCableItems(host::StringList& items, std::span<const wchar_t* const> ids)
{
    const auto listed = [&](const std::wstring& item) {
        const std::wstring_view id = IdOf(item);
        return std::any_of(ids.begin(), ids.end(), [&](const wchar_t* x) { return id == x; });
    };
    // The record head must stay, and begin() + 1 below needs at least one element.
    if (items.size() < 2)
        return false;
    const auto end = std::remove_if(items.begin() + 1, items.end(), listed);
    // Compared before the erase, which invalidates the iterator.
    const bool removed = end != items.end();
    items.erase(end, items.end());
    return removed;
}

host::StringList ReadAttributeList(host::ObjectId entity)
{
    host::StringList items;
    if (ApiComn_extractAttributesArrayID(entity, kxcomn::kAttributeApp, &items, false) != 0)
        items.clear();
    return items;
}

int WriteAttributeList(host::ObjectId entity, const host::StringList& items)
{
    return ApiComn_appendAttributesArray(entity, kxcomn::kAttributeApp, &items, true);
}

int SetCableAttribute(host::ObjectId entity, std::wstring_view id, const std::wstring& value,
                      int type, int displayFlag, bool append)
{
    host::StringList items = ReadAttributeList(entity);
    SetCableItem(items, id, value, type, displayFlag, append);
    return WriteAttributeList(entity, items);
}

void RemoveCableAttributes(host::ObjectId entity, std::span<const wchar_t* const> ids)
{
    host::StringList items = ReadAttributeList(entity);
    if (RemoveCableItems(items, ids))
        (void)WriteAttributeList(entity, items);
}

}  // namespace cableinfo
