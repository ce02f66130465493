// A list of the duct palette as its model holds it.
#include "tarvo/duct/state/duct_palette_list.h"

#include "kxcomn/data/combo_box_numbers.h"

#include "host/base/text.h"

namespace tarvo::duct {

// Models a palette list as rows, a chosen index and a shown text. The index is -1 when nothing is
// chosen, and the shown text can then still hold what was typed. Replacing the rows or adding a
// number clears both, whereas Insert keeps the choice and moves its index along.
std::wstring DuctPaletteList::Row(int row) const
{
    if (row < 0 || row >= Count())
        return {};
    return m_rows[static_cast<std::size_t>(row)];
}

int DuctPaletteList::FindCaseless(const std::wstring& text) const
{
    for (int row = 0; row < Count(); ++row) {
        if (host::EqualCaseless(m_rows[static_cast<std::size_t>(row)], text))
            return row;
    }
    return -1;
}

int DuctPaletteList::FindExact(const std::wstring& text) const
{
    for (int row = 0; row < Count(); ++row) {
        if (m_rows[static_cast<std::size_t>(row)] == text)
            return row;
    }
    return -1;
}

int DuctPaletteList::FindStarting(const std::wstring& text) const
{
    for (int row = 0; row < Count(); ++row) {
        if (host::StartsWithCaseless(m_rows[static_cast<std::size_t>(row)], text))
            return row;
    }
    return -1;
}

int DuctPaletteList::Insert(int row, const std::wstring& text)
{
    if (row < 0 || row > Count())
        row = Count();
    m_rows.insert(m_rows.begin() + row, text);
    // An insert at or above the chosen row pushes it down one: chosen 0, insert at 0, gives 1.
    // Inserting below leaves it alone.
    if (m_chosen >= row)
        ++m_chosen;
    return row;
}

int DuctPaletteList::AddNumber(const std::wstring& text, int formatMode)
{
    const std::size_t before = m_rows.size();
    const int row = kxcomn::AddNumberToRows(m_rows, text, formatMode);
    // An unchanged count means no row was added, so choice and shown text survive.
    if (m_rows.size() != before) {
        m_chosen = -1;
        m_shown.clear();
    }
    return row;
}

int DuctPaletteList::FindOrAddNumber(const std::wstring& text, int formatMode)
{
    // A caseless match returns early, leaving rows, choice and shown text untouched.
    if (const int found = FindCaseless(text); found >= 0)
        return found;
    const int countBefore = Count();
    const int row = AddNumber(text, formatMode);
    if (Count() == countBefore)
        return row;
    return FindCaseless(text);
}

void DuctPaletteList::Fill(const host::StringList& rows)
{
    m_rows = rows;
    m_chosen = -1;
    m_shown.clear();
}

void DuctPaletteList::Choose(int row)
{
    // The index is checked first, so the shown text comes from a valid row or is empty.
    m_chosen = row >= 0 && row < Count() ? row : -1;
    m_shown = Row(m_chosen);
}

void DuctPaletteList::Type(const std::wstring& text)
{
    m_shown = text;
    // Text matching no row stays shown with -1 as the choice.
    m_chosen = FindCaseless(text);
}

}  // namespace tarvo::duct
