/*
 * Edits "/"-joined name lists held as plain strings by splitting, changing and joining them again,
 * and finds a free name for a copied group.
 */
#include "AddIn/KxXrefCommands/layersets/name_list.h"

#include "AddIn/KxXrefCommands/layersets/field_split.h"

#include <algorithm>

namespace kxxref {

bool NameListContains(std::wstring_view list, std::wstring_view name)
{
    const host::StringList names = SplitFields(list, kNameListSeparator);
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool NameListAdd(std::wstring& list, std::wstring_view name)
{
    // Without this case an empty list would become "/X", which reads back as an empty name and X.
    if (list.empty()) {
        list = name;
        return true;
    }
    if (!NameListContains(list, name)) {
        list += kNameListSeparator;
        list += name;
    }
    return true;
}

bool NameListRemove(std::wstring& list, std::wstring_view name)
{
    // Every match goes, so "A/B/A" without A is "B". The list is rewritten even when nothing
    // matches, which also trims its names.
    host::StringList kept = SplitFields(list, kNameListSeparator);
    std::erase_if(kept, [name](const std::wstring& element) { return element == name; });
    list = host::Join(kept, kNameListSeparator);
    return true;
}

std::wstring CopyName(const std::vector<XrefLayerGroup>& groups, std::wstring_view name)
{
    std::wstring copy = std::wstring(kCopyPrefix) + std::wstring(name);
    const auto taken = [&groups](const std::wstring& candidate) {
        return std::any_of(groups.begin(), groups.end(),
                           [&candidate](const XrefLayerGroup& g) { return g.name == candidate; });
    };
    // Ends because the candidate grows on each pass and the groups are finite in number.
    while (taken(copy))
        copy.insert(0, kCopyPrefix);
    return copy;
}

}  // namespace kxxref
