// The item list behind combo boxes and list boxes: texts with a number each, optional images,
// a selected flag, and the platform's look-up rules (caseless prefix or whole text, searching on
// from after a start index and wrapping around).
#pragma once

#include "host/base/text.h"
#include "host/ui/controls.h"

#include <algorithm>
#include <string>
#include <vector>

namespace host::detail {

struct StringItem {
    std::wstring text;
    LParam data = 0;
    int image = -1;
    int selectedImage = -1;
    bool selected = false;
};

struct StringItems {
    std::vector<StringItem> items;

    int Count() const { return static_cast<int>(items.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }

    // index -1 or past the end appends; sorted inserts in caseless order. Answers the index.
    int Insert(int index, std::wstring text, bool sorted)
    {
        if (sorted) {
            const auto at = std::upper_bound(items.begin(), items.end(), text,
                                             [](const std::wstring& t, const StringItem& i) {
                                                 return CompareCaseless(t, i.text) < 0;
                                             });
            index = static_cast<int>(at - items.begin());
        } else if (index < 0 || index > Count()) {
            index = Count();
        }
        items.insert(items.begin() + index, StringItem{std::move(text)});
        return index;
    }

    // The first item after start (-1: from the top), wrapping round, whose text begins with (or,
    // exact, equals) what, caseless; kControlError when none. An empty prefix matches anything.
    LResult Find(int start, std::wstring_view what, bool exact) const
    {
        const int n = Count();
        if (n == 0)
            return kControlError;
        const int from = (start < 0 || start >= n) ? 0 : start + 1;
        for (int k = 0; k < n; ++k) {
            const int i = (from + k) % n;
            const std::wstring& text = items[static_cast<std::size_t>(i)].text;
            const bool hit = exact ? EqualCaseless(text, what) : StartsWithCaseless(text, what);
            if (hit)
                return i;
        }
        return kControlError;
    }

    LResult TextLength(int index) const
    {
        return Has(index) ? static_cast<LResult>(items[static_cast<std::size_t>(index)].text.size())
                          : kControlError;
    }

    LResult Data(int index) const
    {
        return Has(index) ? items[static_cast<std::size_t>(index)].data : kControlError;
    }

    // Answers 1, or kControlError for no such item.
    LResult SetData(int index, LParam data)
    {
        if (!Has(index))
            return kControlError;
        items[static_cast<std::size_t>(index)].data = data;
        return 1;
    }

    // Copies the text into a caller's buffer the platform's way (no size given: it must fit).
    LResult CopyText(int index, LParam buffer) const
    {
        if (!Has(index))
            return kControlError;
        const std::wstring& text = items[static_cast<std::size_t>(index)].text;
        if (auto* out = reinterpret_cast<wchar_t*>(buffer)) {
            std::copy(text.begin(), text.end(), out);
            out[text.size()] = L'\0';
        }
        return static_cast<LResult>(text.size());
    }
};

// An index or a text a user picks, as an index into items; -1 when nothing fits.
inline int PickIndex(const StringItems& list, const UserValue& value)
{
    if (const int* index = std::get_if<int>(&value))
        return list.Has(*index) ? *index : -1;
    return static_cast<int>(list.Find(-1, std::get<std::wstring>(value), true));
}

}  // namespace host::detail
