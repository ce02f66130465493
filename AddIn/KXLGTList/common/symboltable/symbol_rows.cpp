/*
 * Counts symbols into rows through a hash index from joined key texts to row positions, so a
 * repeated symbol costs one lookup. Collection comes first: moving rows empties the index, and Add
 * after that no longer finds the earlier rows.
 */
#include "AddIn/KXLGTList/common/symboltable/symbol_rows.h"

#include <utility>

namespace symboltable {

namespace {

// The fields joined by a character none of them holds.
std::wstring RowKey(const TableKind& kind, const SymbolAttributes& symbol)
{
    std::wstring key = symbol.category + L'\x1f' + symbol.fixtureName;
    if (kind.groupByCode)
        key += L'\x1f' + symbol.groupingCode;
    return key;
}

}  // namespace

std::wstring RemarkOf(const std::wstring& s315)
{
    if (s315.size() > 2)
        return s315;
    if (!s315.empty() && (s315.front() == L'-' || s315.front() == L'－'))
        return {};
    return s315;
}

void SymbolRowTable::Clear()
{
    m_rows.clear();
    m_byKey.clear();
}

bool SymbolRowTable::Add(const TableKind& kind, const SymbolAttributes& symbol,
                         host::ObjectId entity, const std::function<std::wstring()>& drawingPath)
{
    // One lookup serves both cases: Count() is stored as the position the new row is about to get,
    // so the push_back below must follow for the index to hold.
    auto [at, made] = m_byKey.try_emplace(RowKey(kind, symbol), Count());
    if (!made) {
        ++m_rows[static_cast<std::size_t>(at->second)].count;
        return false;
    }
    SymbolRow row;
    row.serial = Count() + 1;
    row.category = symbol.category;
    row.fixtureName = symbol.fixtureName;
    row.count = 1;
    row.remark = RemarkOf(symbol.remark);
    row.symbol = entity;
    if (kind.groupByCode)
        row.groupingCode = symbol.groupingCode;
    if (drawingPath)
        row.drawingPath = drawingPath();
    m_rows.push_back(std::move(row));
    return true;
}

bool SymbolRowTable::Swap(int a, int b)
{
    if (a < 0 || b < 0 || a >= Count() || b >= Count())
        return false;
    std::swap(m_rows[static_cast<std::size_t>(a)], m_rows[static_cast<std::size_t>(b)]);
    m_byKey.clear();
    return true;
}

// With rows A, B, C and the single line C, i = 2 is swapped with next = 0, giving C, B, A: rows
// that no line names can change their order among themselves.
void SymbolRowTable::Reorder(const std::vector<std::wstring>& lines)
{
    int next = 0;
    for (const std::wstring& line : lines)
        for (int i = next; i < Count(); ++i)
            if (m_rows[static_cast<std::size_t>(i)].fixtureName == line)
                (void)Swap(i, next++);
    m_byKey.clear();
}

}  // namespace symboltable
