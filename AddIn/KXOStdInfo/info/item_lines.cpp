#include "AddIn/KXOStdInfo/info/item_lines.h"

#include <utility>

namespace kxostd {

namespace {

constexpr std::size_t kItemTextLimit = 259;
constexpr std::size_t kItemPieceOfConstruction = 20;

constexpr int ItemFieldOfColumn(int column)
{
    return column < kConstructionLookupField ? column : kRemarkField;
}

// The pieces a record text splits into (an empty rest after the last comma is none).
std::size_t ItemPieceCount(const std::wstring& text)
{
    std::size_t commas = 0;
    for (const wchar_t c : text)
        commas += c == L',' ? 1 : 0;
    const std::size_t last = text.rfind(L',');
    const bool rest = last == std::wstring::npos ? !text.empty() : last + 1 < text.size();
    return commas + (rest ? 1 : 0);
}

bool ItemUnlabelled(const InfoRecord& record)
{
    return record[0].empty() && record[1].empty();
}

void ItemMoveLabels(InfoRecord& from, InfoRecord& to)
{
    to[0] = std::move(from[0]);
    to[1] = std::move(from[1]);
    from[0].clear();
    from[1].clear();
}

void ItemClearDetails(InfoRecord& record)
{
    for (int f = 2; f < kInfoFieldCount; ++f)
        record[f].clear();
}

void ItemCopyDetails(const InfoRecord& from, InfoRecord& to)
{
    for (int f = 2; f < kInfoFieldCount; ++f)
        to[f] = from[f];
}

void ItemSwapDetails(InfoRecord& a, InfoRecord& b)
{
    for (int f = 2; f < kInfoFieldCount; ++f)
        std::swap(a[f], b[f]);
}

std::size_t ItemRecordOfLine(int line)
{
    return static_cast<std::size_t>(line) + kHeaderRecordCount;
}

bool ItemHasLine(const InfoGroup& group, int line)
{
    return line >= 0 && ItemRecordOfLine(line) < group.records.size();
}

}  // namespace

InfoGroupSet ReadInfoGroupSet(host::ObjectId carrier, const AttributeLists& lists)
{
    return ReadInfoGroups(
        carrier, [&](InfoRecord& record, const std::wstring& text, std::size_t index) {
            // A stored piece 20 wins over the derived code, even an empty one.
            if (record[kConstructionLookupField].empty() ||
                ItemPieceCount(text) > kItemPieceOfConstruction)
                return;
            if (auto name = FindConstructionName(lists, record[kConstructionLookupField]))
                record[kConstructionField] = *name;
            else if (index >= kHeaderRecordCount)
                record[kConstructionField] = L"-";
        });
}

InfoListLine ListLineOf(const InfoRecord& record)
{
    InfoListLine line;
    for (int column = 0; column < kInfoColumnCount; ++column)
        line[column] = record[ItemFieldOfColumn(column)];
    return line;
}

void StoreListLine(InfoRecord& record, const InfoListLine& line)
{
    for (int column = 0; column < kInfoColumnCount; ++column)
        record[ItemFieldOfColumn(column)] = line[column].substr(0, kItemTextLimit);
}

std::vector<InfoListLine> ListLinesOf(const InfoGroup& group)
{
    std::vector<InfoListLine> lines;
    for (std::size_t r = kHeaderRecordCount; r < group.records.size(); ++r)
        lines.push_back(ListLineOf(group.records[r]));
    return lines;
}

void StoreListLines(InfoGroup& group, const std::vector<InfoListLine>& lines, int last)
{
    for (int k = 0; k <= last && k < static_cast<int>(lines.size()); ++k)
        if (ItemHasLine(group, k))
            StoreListLine(group.records[ItemRecordOfLine(k)], lines[k]);
}

void InsertItemRecord(InfoGroup& group, const InfoListLine& line, std::optional<int> anchor,
                      bool below)
{
    InfoRecord record;
    StoreListLine(record, line);
    record[0].clear();
    record[1].clear();
    if (!anchor || *anchor < 0) {
        group.records.push_back(std::move(record));
        return;
    }
    const std::size_t at =
        std::min(ItemRecordOfLine(*anchor) + (below ? 1 : 0), group.records.size());
    group.records.insert(group.records.begin() + static_cast<std::ptrdiff_t>(at),
                         std::move(record));
    // The labels keep their line positions: each moves up onto the line the details came from.
    for (std::size_t r = at; r + 1 < group.records.size(); ++r) {
        if (ItemUnlabelled(group.records[r + 1]))
            break;
        ItemMoveLabels(group.records[r + 1], group.records[r]);
    }
}

bool DeleteItemLine(InfoGroup& group, int line)
{
    if (!ItemHasLine(group, line))
        return false;
    std::vector<InfoRecord>& records = group.records;
    std::size_t r = ItemRecordOfLine(line);
    if (ItemUnlabelled(records[r])) {
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(r));
        return true;
    }
    for (;; ++r) {
        ItemClearDetails(records[r]);
        if (r + 1 == records.size())
            return true;
        ItemCopyDetails(records[r + 1], records[r]);
        if (ItemUnlabelled(records[r + 1])) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(r + 1));
            return true;
        }
    }
}

bool MoveItemUp(InfoGroup& group, int line)
{
    if (line < 1 || !ItemHasLine(group, line))
        return false;
    ItemSwapDetails(group.records[ItemRecordOfLine(line - 1)],
                    group.records[ItemRecordOfLine(line)]);
    return true;
}

bool MoveItemDown(InfoGroup& group, int line)
{
    if (line < 0 || !ItemHasLine(group, line + 1))
        return false;
    ItemSwapDetails(group.records[ItemRecordOfLine(line)],
                    group.records[ItemRecordOfLine(line + 1)]);
    return true;
}

std::optional<std::wstring> WriteInfoGroups(host::ObjectId carrier, const InfoGroupSet& groups)
{
    std::optional<std::wstring> firstRefusal;
    for (const InfoGroup& group : groups) {
        if (group.records.empty())
            continue;
        auto refusal = WriteInfoGroup(carrier, group);
        if (refusal && !firstRefusal)
            firstRefusal = std::move(refusal);
    }
    return firstRefusal;
}

}  // namespace kxostd
