/*
 * Turns "|"-separated rows into five pairs of parallel id and text lists, and finds a stored
 * value's place in such a list. The file reader gathers rows and passes them to the row parser,
 * which carries the current section from row to row, so row order decides where a choice lands.
 */
#include "AddIn/KxAinAnnotation/palette/attribute_choices.h"

#include "kxcomn/data/tables.h"

#include "host/base/paths.h"

namespace kxannotation {

namespace {

// The item a section row names, 0-based; -1 for a section the palette does not read.
int ItemOfSection(std::wstring_view section, bool fifthItem)
{
    // Exactly "%" and one digit from 1 to 5 passes: "%3" gives 2, while "%" or "%10" gives -1,
    // which makes the caller skip the rows that follow.
    if (section.size() != 2 || section[1] < L'1' || section[1] > L'5')
        return -1;
    const int item = section[1] - L'1';
    return item == kItemCount - 1 && !fifthItem ? -1 : item;
}

}  // namespace

AttributeChoices ChoicesFromRows(const std::vector<host::StringList>& rows, bool fifthItem)
{
    AttributeChoices choices;
    int item = -1;
    for (const host::StringList& row : rows) {
        if (row.empty())
            continue;
        if (!row[0].empty() && row[0][0] == L'%') {
            item = ItemOfSection(row[0], fifthItem);
            continue;
        }
        // A row without its display text names nothing the user could choose.
        if (item < 0 || row.size() < 2)
            continue;
        choices.ids[item].push_back(row[0]);
        choices.texts[item].push_back(row[1]);
    }
    for (int i = 0; i < kItemCount; ++i) {
        choices.ids[i].push_back(kBlankEntry);
        choices.texts[i].push_back(kBlankEntry);
    }
    return choices;
}

AttributeChoices ReadAttributeChoices(const std::filesystem::path& file, bool fifthItem)
{
    std::vector<host::StringList*> owned;
    std::vector<host::StringList> rows;
    const std::wstring path = host::PathToText(file);
    if (KxComn_ReadConfigFile(path.c_str(), owned, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : owned)
            rows.push_back(*row);
    // The rows were copied by value above, so the parsing below does not depend on these pointers.
    KxComn_RemoveAllFree(owned);
    return ChoicesFromRows(rows, fifthItem);
}

int EntryForStoredValue(const host::StringList& entries, std::wstring_view stored)
{
    // This prefix test is case-sensitive, unlike the comparison below: "blank" is looked up as
    // ordinary text.
    const bool blank = stored.empty() || stored.starts_with(L"BLANK");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (blank ? entries[i] == kBlankEntry : host::EqualCaseless(entries[i], stored))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace kxannotation
