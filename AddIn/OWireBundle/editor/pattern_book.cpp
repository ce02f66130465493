/*
 * Holds the patterns as a vector of sheets plus the index of the current one, where -1 means none.
 * Methods that add a sheet make the last one current, and those that remove one adjust the index
 * in the same call. Load leaves no pattern current, so Choose or SelectCaseless has to follow
 * before Current gives a sheet. Pointers from Current lead into the vector and must not be used
 * after a call that adds, removes or reloads sheets.
 */
#include "AddIn/OWireBundle/editor/pattern_book.h"

#include "host/base/text.h"

namespace owirebundle {

PatternSheet* PatternBook::Current()
{
    // The range test covers both -1 and an empty book.
    return m_current >= 0 && m_current < Count() ? &m_sheets[m_current] : nullptr;
}

const PatternSheet* PatternBook::Current() const
{
    return m_current >= 0 && m_current < Count() ? &m_sheets[m_current] : nullptr;
}

void PatternBook::Load(const std::vector<wirebundle::Pattern>& patterns)
{
    Clear();
    for (const wirebundle::Pattern& pattern : patterns)
        m_sheets.push_back(SheetFromPattern(pattern));
}

void PatternBook::Clear()
{
    m_sheets.clear();
    m_current = -1;
}

std::vector<wirebundle::Pattern> PatternBook::ForFile() const
{
    std::vector<wirebundle::Pattern> patterns;
    for (const PatternSheet& sheet : m_sheets) {
        if (!sheet.IsSearchResult())
            patterns.push_back(PatternFromSheet(sheet));
    }
    return patterns;
}

int PatternBook::IndexOf(const std::wstring& name) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_sheets[i].name == name)
            return i;
    }
    return -1;
}

std::wstring PatternBook::RefusalForNewName(const std::wstring& name) const
{
    // The count is tested before the name, so a full book gives the same refusal whatever the name
    // is.
    if (Count() >= wirebundle::kMaxPatterns)
        return L"これ以上登録できません。";
    if (IndexOf(name) >= 0)
        return L"入力したパターン名は既に存在します。";
    return {};
}

bool PatternBook::AddPattern(const std::wstring& name)
{
    if (name.empty() || !RefusalForNewName(name).empty())
        return false;
    PatternSheet sheet;
    sheet.name = name;
    m_sheets.push_back(std::move(sheet));
    m_current = Count() - 1;
    return true;
}

std::wstring PatternBook::DeleteCurrent()
{
    // The single-pattern refusal comes first; an empty book passes it and ends at the null test
    // without an error.
    if (Count() == 1)
        return L"最後のパターンは削除出来ません。";
    if (Current() == nullptr)
        return {};
    m_sheets.erase(m_sheets.begin() + m_current);
    // With three patterns and index 2, the erase leaves two and the index becomes 1. Index 0 stays
    // 0 and now means the former second pattern.
    if (m_current > 0)
        --m_current;
    return {};
}

bool PatternBook::Choose(const std::wstring& name)
{
    const int index = IndexOf(name);
    if (index < 0)
        return false;
    m_current = index;
    return true;
}

bool PatternBook::SelectCaseless(const std::wstring& name)
{
    if (m_sheets.empty())
        return false;
    // The first pattern is set beforehand as the fallback for a name that is not found.
    m_current = 0;
    for (int i = 0; i < Count(); ++i) {
        if (host::EqualCaseless(m_sheets[i].name, name)) {
            m_current = i;
            break;
        }
    }
    return true;
}

bool PatternBook::SaveCurrentAs(const std::wstring& name,
                                const std::optional<wirebundle::Pattern>& stored)
{
    const int previous = m_current;
    if (Current() == nullptr || name.empty() || !RefusalForNewName(name).empty())
        return false;
    // The copy must be taken before the old sheet is replaced below, or the edits would be lost.
    PatternSheet copy = m_sheets[previous];
    copy.name = name;
    for (SheetRow& row : copy.rows)
        row.checked = false;
    // The unsaved edits go with the new pattern only; the old one is read back as stored.
    if (stored)
        m_sheets[previous] = SheetFromPattern(*stored);
    m_sheets.push_back(std::move(copy));
    m_current = Count() - 1;
    return true;
}

void PatternBook::PlaceSearchResult(PatternSheet result)
{
    // Erasing the earlier result first keeps its name unique in the book.
    const int earlier = IndexOf(wirebundle::kSearchPattern);
    if (earlier >= 0)
        m_sheets.erase(m_sheets.begin() + earlier);
    m_sheets.push_back(std::move(result));
    m_current = Count() - 1;
}

}  // namespace owirebundle
