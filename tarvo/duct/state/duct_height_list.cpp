// The palette's FL list as its model holds it.
#include "tarvo/duct/state/duct_height_list.h"

#include "kxcomn/data/combo_box_numbers.h"

#include "host/base/text.h"

namespace tarvo::duct {

// Keeps the list's rows together with a chosen row and a shown text, which may differ: typed text
// need not match a row. Choose and Type set both, while Fill and a successful AddNumber drop both.
// The searches return the first match, or -1.
std::wstring DuctHeightList::Row(int row) const
{
    if (row < 0 || row >= Count())
        return {};
    return m_rows[static_cast<std::size_t>(row)];
}

int DuctHeightList::FindCaseless(const std::wstring& text) const
{
    for (int row = 0; row < Count(); ++row) {
        if (host::EqualCaseless(m_rows[static_cast<std::size_t>(row)], text))
            return row;
    }
    return -1;
}

int DuctHeightList::FindExact(const std::wstring& text) const
{
    for (int row = 0; row < Count(); ++row) {
        if (m_rows[static_cast<std::size_t>(row)] == text)
            return row;
    }
    return -1;
}

int DuctHeightList::FindStarting(const std::wstring& text) const
{
    for (int row = 0; row < Count(); ++row) {
        if (host::StartsWithCaseless(m_rows[static_cast<std::size_t>(row)], text))
            return row;
    }
    return -1;
}

int DuctHeightList::Insert(int row, const std::wstring& text)
{
    // A row out of range means append; the row really used is returned.
    if (row < 0 || row > Count())
        row = Count();
    m_rows.insert(m_rows.begin() + row, text);
    // Keeps the choice on the same text: with row 2 chosen, an insert at 1 makes it 3. No choice
    // (-1) stays -1.
    if (m_chosen >= row)
        ++m_chosen;
    return row;
}

int DuctHeightList::AddNumber(const std::wstring& text, int formatMode)
{
    const std::size_t before = m_rows.size();
    const int row = kxcomn::AddNumberToRows(m_rows, text, formatMode);
    // Only a changed row count drops the choice and shown text.
    if (m_rows.size() != before) {
        m_chosen = -1;
        m_shown.clear();
    }
    return row;
}

int DuctHeightList::FindOrAddNumber(const std::wstring& text, int formatMode)
{
    if (const int found = FindCaseless(text); found >= 0)
        return found;
    const int countBefore = Count();
    const int row = AddNumber(text, formatMode);
    if (Count() == countBefore)
        return row;
    // Searches for the text as given, so the result is -1 if the new row is spelled differently.
    return FindCaseless(text);
}

void DuctHeightList::Fill(const host::StringList& rows)
{
    m_rows = rows;
    m_chosen = -1;
    m_shown.clear();
}

void DuctHeightList::Choose(int row)
{
    m_chosen = row >= 0 && row < Count() ? row : -1;
    // An invalid row has become -1 here, for which Row gives an empty text.
    m_shown = Row(m_chosen);
}

void DuctHeightList::Type(const std::wstring& text)
{
    m_shown = text;
    m_chosen = FindCaseless(text);
}

}  // namespace tarvo::duct
