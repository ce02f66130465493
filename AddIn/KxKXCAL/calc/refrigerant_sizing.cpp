// The building-multi steps per element: the capacity of a unit, the sum of the children's
// capacities and unit counts, the refrigerant size row for a capacity (from the table the
// element's branch flag names), and the list of refrigerant pipe kinds drawn as a table.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <new>

namespace {

constexpr wchar_t kSymbolInfoNotFound[] = L"\n文字列情報の取得に失敗しました。";
constexpr wchar_t kTextSizeNotFound[] = L"\n文字サイズの取得に失敗しました。";

// The table name of the branch flag (mark 0, 1 or 2).
const std::wstring& TableForMark(const CalRefrigerantSettings& settings, int mark)
{
    return settings.tableTexts[static_cast<std::size_t>(std::clamp(mark, 0, 2))];
}

}  // namespace

bool cKXCAL_ComFunc::StoreRefrigerantRow(host::ObjectId id, const CalRefrigerantSettings& settings,
                                         double capacity)
{
    const int mark = ElementOf(id)->branchFlag;
    CalPipeSymbolRow row;
    // A piece whose table offers no row keeps empty texts: the sizing goes on, as before.
    (void)SelectRefrigerantSizeRow(settings.unitKind, TableForMark(settings, mark), capacity, row);
    CalElement& element = *ElementOf(id);
    element.threePipe = row.threePipe;
    element.text = row.symbolText;
    element.texts[0] = row.dimensions[0];
    // A two-pipe row keeps its gas size in the last column, a three-pipe row its discharge gas.
    element.texts[1] = row.threePipe == 1 ? row.dimensions[1] : row.dimensions[2];
    if (row.threePipe == 1)
        element.texts[2] = row.dimensions[2];
    return true;
}

bool cKXCAL_ComFunc::SetUnitCapacity(host::ObjectId id, const CalRefrigerantSettings& settings)
{
    const CalElement* known = ElementOf(id);
    if (known == nullptr)
        return false;
    const bool openEnd = known->routeKind != 0;
    double capacity = 0.0;
    if (!openEnd && !GetCapacityValue(id, settings.unitKind, capacity))
        return false;
    CalElement& element = *ElementOf(id);
    element.capacity = capacity;
    element.counts[0] = openEnd ? 0 : 1;
    if (!openEnd)
        return true;
    // The open end takes the row of capacity 0, as the table's smallest.
    return StoreRefrigerantRow(id, settings, 0.0);
}

bool cKXCAL_ComFunc::SumChildCapacity(host::ObjectId id, const CalRefrigerantSettings& /*settings*/,
                                      double& capacity, int& unitCount) const
{
    capacity = 0.0;
    unitCount = 0;
    const CalElement* element = ElementOf(id);
    if (element == nullptr)
        return false;
    for (const host::ObjectId childId : element->children) {
        const CalElement* child = ElementOf(childId);
        if (child == nullptr)
            continue;
        // A fitting carries its whole branch already: its values replace the sum and end it.
        if (child->routeKind != 0 && !HasPipeKind(childId)) {
            capacity = child->capacity;
            unitCount = child->counts[0];
            break;
        }
        capacity += child->capacity;
        unitCount += child->counts[0];
    }
    return true;
}

bool cKXCAL_ComFunc::SizeRefrigerantPipe(host::ObjectId id, const CalRefrigerantSettings& settings,
                                         double capacity, int unitCount)
{
    if (ElementOf(id) == nullptr)
        return false;
    CalElement& element = *ElementOf(id);
    element.capacity = capacity;
    element.counts[0] = unitCount;
    if (HasPipeKind(id))
        return StoreRefrigerantRow(id, settings, capacity);
    return true;
}

bool cKXCAL_ComFunc::SelectRefrigerantSizeRow(int unitKind, std::wstring_view tableName,
                                              double capacity, CalPipeSymbolRow& row)
{
    row = CalPipeSymbolRow{};
    if (!LoadRefrigerantSizeTable(unitKind, tableName))
        return false;
    const CalPipeSymbolRow* largest = nullptr;
    const CalPipeSymbolRow* choice = nullptr;
    for (const CalPipeSymbolRow& candidate : m_tables.pipeSymbols) {
        if (candidate.unitKind != unitKind || candidate.tableName != tableName)
            continue;
        if (largest == nullptr || candidate.capacity >= largest->capacity)
            largest = &candidate;
        if (candidate.capacity <= capacity &&
            (choice == nullptr || candidate.capacity > choice->capacity))
            choice = &candidate;
    }
    if (choice == nullptr && largest != nullptr && largest->capacity > 0.0)
        choice = largest;  // nothing at or below the capacity: the largest pipe
    if (choice == nullptr)
        return false;
    row = *choice;
    return true;
}

bool cKXCAL_ComFunc::BuildRefrigerantPipeList(const CalRefrigerantSettings& settings)
{
    m_pipeList.clear();
    std::vector<CalPipeListEntry> work;
    const std::vector<CalElement> elements = m_elements;  // the look-ups below may load tables
    for (const CalElement& element : elements) {
        if (element.routeKind == 0 || !HasPipeKind(element.id))
            continue;
        if (std::any_of(work.begin(), work.end(), [&](const CalPipeListEntry& entry) {
                return entry.symbolText == element.text;
            }))
            continue;
        CalPipeListEntry entry;
        entry.threePipe = element.threePipe;
        entry.symbolText = element.text;
        entry.capacity = element.capacity;
        entry.sizes = {element.texts[0], element.texts[1], element.texts[2]};
        std::wstring symbolText;
        if (!FindPipeSymbol(element.id, element.branchFlag, settings.unitKind, settings.tableTexts,
                            symbolText, entry.symbolFile)) {
            host::Print(kSymbolInfoNotFound);
            continue;
        }
        if (!GetSymbolTextSize(entry.symbolFile, entry.textSize)) {
            host::Print(kTextSizeNotFound);
            continue;
        }
        work.push_back(std::move(entry));
    }
    if (!work.empty() && SortPipeListEntries(work, m_pipeList))
        for (std::size_t i = 0; i < m_pipeList.size(); ++i)
            m_pipeList[i].number = static_cast<int>(i);
    return true;
}

bool cKXCAL_ComFunc::SortPipeListEntries(const std::vector<CalPipeListEntry>& entries,
                                         std::vector<CalPipeListEntry>& list) const
{
    list.clear();
    try {
        std::vector<CalPipeListEntry> sorted = entries;
        std::sort(sorted.begin(), sorted.end(),
                  [](const CalPipeListEntry& a, const CalPipeListEntry& b) {
                      return a.capacity < b.capacity;
                  });
        list = std::move(sorted);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool cKXCAL_ComFunc::FindSymbolBlock(std::wstring_view symbolFile, std::wstring_view text,
                                     host::ObjectId& block) const
{
    block = {};
    const std::wstring file = host::Trim(symbolFile);
    const std::wstring label = host::Trim(text);
    for (const CalSymbolBlockEntry& entry : m_symbolBlocks) {
        if (host::Trim(entry.symbolFile) == file && host::Trim(entry.text) == label) {
            block = entry.block;
            return true;
        }
    }
    return false;
}
