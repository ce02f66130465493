// The palette's list and combo routines.
#include "tarvo/duct/palette/duct_view_lists.h"

#include "tarvo/duct/core/dialog_controls.h"

#include "kxcomn/data/combo_box_numbers.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialog.h"
#include "host/ui/message.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace ctl = tarvo::duct::controls;

namespace {

// A null dialog gives an empty handle, so callers need to deal with just one kind of missing
// control.
host::WindowHandle ComboOf(const host::Dialog* dialog, int controlId)
{
    return dialog != nullptr ? dialog->Item(controlId) : host::WindowHandle{};
}

// The name of the folder holding the file at path (between its last two separators).
std::wstring HoldingFolderName(const std::wstring& path)
{
    // "C:\parts\Round\a.csv" gives "Round", and so does "Round\a.csv", where the name starts at 0.
    // "a.csv" and "\a.csv" give an empty name. The test for 0 also keeps last - 1 below from
    // wrapping round to a search of the whole path.
    const std::size_t last = path.find_last_of(L"\\/");
    if (last == std::wstring::npos || last == 0)
        return {};
    const std::size_t before = path.find_last_of(L"\\/", last - 1);
    const std::size_t start = before == std::wstring::npos ? 0 : before + 1;
    return path.substr(start, last - start);
}

// The list's own whole-text search (caseless); -1 when nothing matches.
int ListSearch(host::WindowHandle combo, const std::wstring& text)
{
    // A start of -1 makes the control search from its first row.
    const auto found = host::Send(combo, host::msg::kComboFindStringExact,
                                  static_cast<host::WParam>(-1), host::LParamFromPointer(text.c_str()));
    return found == host::kControlError ? -1 : static_cast<int>(found);
}

}  // namespace

int DuctView_FindNoCase(const std::wstring& text, const host::StringList& list,
                        std::wstring& matched)
{
    if (list.empty())
        return -2;
    const int index = DuctView_IndexOfNoCase(text, list);
    // matched receives the spelling of the list, which may differ from text in case.
    if (index >= 0)
        matched = list[static_cast<std::size_t>(index)];
    return index;
}

int DuctView_IndexOfNoCase(const std::wstring& text, const host::StringList& list)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (host::EqualCaseless(list[i], text))
            return static_cast<int>(i);
    return -1;
}

int DuctView_FindPrefixEntry(const host::StringList& list, const std::wstring& text)
{
    // The first hit wins, not the longest: with entries "A" and "AB", the text "ABC" gives 0. A
    // text shorter than the entry does not match, since the lengths then differ.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (text.compare(0, list[i].size(), list[i]) == 0)
            return static_cast<int>(i);
    return -1;
}

void DuctView_ClearCombo(const host::Dialog* dialog, int controlId)
{
    ctl::Reset(ComboOf(dialog, controlId));
}

void DuctView_FillCombo(const host::Dialog* dialog, int controlId, const host::StringList& list,
                        bool folderFlag, const wchar_t* select)
{
    const host::WindowHandle combo = ComboOf(dialog, controlId);
    if (!combo.Exists())
        return;
    // Keeps the texts as displayed, because select is compared with the folder name shown and not
    // with the full path.
    host::StringList shown;
    shown.reserve(list.size());
    for (const std::wstring& entry : list) {
        shown.push_back(folderFlag ? HoldingFolderName(entry) : entry);
        (void)ctl::Add(combo, shown.back());
    }
    // A position in shown is used directly as a combo row. That holds only if the combo was empty
    // before, and this function does not empty it; DuctView_ClearCombo does.
    int chosen = 0;
    if (select != nullptr) {
        const auto found = std::find(shown.begin(), shown.end(), std::wstring(select));
        if (found != shown.end())
            chosen = static_cast<int>(found - shown.begin());
    }
    if (!shown.empty())
        ctl::Select(combo, chosen);
}

int DuctView_SelectOrInsertNumber(host::WindowHandle combo, const std::wstring& text,
                                  int decimals)
{
    if (!combo.Exists())
        return -1;
    if (const int found = ListSearch(combo, text); found >= 0)
        return found;
    // The count tells a found entry from an inserted one. With one decimal, "12.34" is looked up
    // as "12.3": if that is listed, the count stays and its index is returned. If not, "12.3" is
    // inserted, the count grows, and the search for "12.34" gives -1.
    const int countBefore = ctl::Count(combo);
    const int index = ctl::AddNumber(combo, text, decimals);
    // Found in its formatted form: that entry. Inserted: the entry showing text itself, which
    // is none when formatting changed it.
    if (ctl::Count(combo) == countBefore)
        return index;
    return ListSearch(combo, text);
}

void DuctView_SortNumericTexts(host::StringList& list)
{
    std::vector<std::pair<double, std::wstring>> keyed;
    keyed.reserve(list.size());
    // The number is read before the text is moved out, because the argument is evaluated before
    // the pair is built. Sorting by value puts "3", "20", "100" in that order, where a text sort
    // would put "100" first.
    for (std::wstring& text : list)
        keyed.emplace_back(host::WtoF(text), std::move(text));
    // Stable: of equal values the first comes first, as taking the smallest each time gives.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    list.clear();
    for (auto& [value, text] : keyed)
        list.push_back(std::move(text));
}
