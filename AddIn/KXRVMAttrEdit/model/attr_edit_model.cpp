// The editor's view and edits over the selected blocks' item lists.
#include "AddIn/KXRVMAttrEdit/model/attr_edit_model.h"

#include "kxcomn/data/attribute_id_tables.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace kxattredit {

namespace {

std::wstring& FieldOf(AttrFields& fields, AttrField field)
{
    // The fields object is not const, so neither is the member its const view names.
    return const_cast<std::wstring&>(FieldText(fields, field));
}

const std::wstring& FieldOf(const AttrFields& fields, AttrField field)
{
    return FieldText(fields, field);
}

constexpr AttrField kAgreedFields[kAgreedFieldCount] = {
    AttrField::Value, AttrField::Type, AttrField::Input, AttrField::Number, AttrField::Display};

// The index of the first item with the ID; -1 when none.
int IndexOf(const std::vector<AttrEditItem>& items, const std::wstring& id)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const AttrEditItem& item) { return item.fields.id == id; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The first item of each ID of a block, for comparing many items against it; the keys view the
// items' IDs, so the map lives no longer than the items stay as they are.
using FirstItems = std::unordered_map<std::wstring_view, const AttrEditItem*>;

FirstItems FirstItemsOf(const AttrEditBlock& block)
{
    FirstItems first;
    first.reserve(block.items.size());
    for (const AttrEditItem& item : block.items)
        first.emplace(item.fields.id, &item);
    return first;
}

void ClearMarks(std::vector<AttrEditBlock>& blocks)
{
    for (AttrEditBlock& block : blocks)
        for (AttrEditItem& item : block.items)
            item.mark = false;
}

bool IsZeroOrOne(const std::wstring& flag)
{
    const int value = host::WtoI(flag);
    return value == 0 || value == 1;
}

}  // namespace

const std::wstring& FieldText(const AttrFields& fields, AttrField field)
{
    switch (field) {
        case AttrField::Value:
            return fields.value;
        case AttrField::Type:
            return fields.type;
        case AttrField::Input:
            return fields.input;
        case AttrField::Number:
            return fields.number;
        case AttrField::Display:
            return fields.display;
    }
    return fields.value;
}

bool IsHiddenId(const std::wstring& id)
{
    return !id.empty() && id.front() == L'$';
}

host::StringList SplitFields(const std::wstring& text, wchar_t separator)
{
    host::StringList fields;
    if (text.empty())
        return fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find(separator, start);
        if (bar == std::wstring::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

std::vector<AttrEditItem> ItemsOfRecord(const host::StringList& record)
{
    std::vector<AttrEditItem> items;
    for (std::size_t k = 1; k < record.size(); ++k) {
        std::wstring element = record[k];
        if (!element.empty() && element.front() == L'"')
            element.erase(0, 1);
        if (!element.empty() && element.back() == L'"')
            element.pop_back();
        host::StringList fields = SplitFields(element, L'|');
        fields.resize(std::max<std::size_t>(fields.size(), 6));
        AttrEditItem item;
        item.fields = {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
        items.push_back(std::move(item));
    }
    return items;
}

host::StringList RecordOfItems(const std::vector<AttrEditItem>& items, const std::wstring& partName,
                               const std::wstring& scale)
{
    host::StringList record;
    record.reserve(items.size() + 1);
    record.push_back(std::to_wstring(items.size()) + L"|" + partName + L"|" + scale + L"|");
    for (const AttrEditItem& item : items) {
        const AttrFields& f = item.fields;
        record.push_back(f.id + L"|" + f.value + L"|" + f.type + L"|" + f.input + L"|" + f.number +
                         L"|" + f.display + L"|");
    }
    return record;
}

std::vector<AttrEditItem> CompletedItems(const std::vector<AttrEditItem>& current,
                                         const std::vector<AttrEditItem>& asRead)
{
    FirstItems read;
    read.reserve(asRead.size());
    for (const AttrEditItem& item : asRead)
        read.emplace(item.fields.id, &item);
    std::vector<AttrEditItem> completed = current;
    for (AttrEditItem& item : completed) {
        AttrFields& f = item.fields;
        // Only flags the item held itself are brought to 0 or 1; those taken from the record as
        // read are written as they were.
        if (!f.input.empty() && !IsZeroOrOne(f.input))
            f.input = L"1";
        if (!f.display.empty() && !IsZeroOrOne(f.display))
            f.display = L"1";
        const auto old = read.find(f.id);
        if (old == read.end())
            continue;
        for (AttrField field : kAgreedFields)
            if (FieldOf(f, field).empty())
                FieldOf(f, field) = FieldOf(old->second->fields, field);
    }
    return completed;
}

void AttrEditModel::BuildView()
{
    if (m_blocks.empty())
        return;
    AttrEditBlock& first = m_blocks.front();
    std::vector<FirstItems> others;
    others.reserve(m_blocks.size() - 1);
    for (std::size_t b = 1; b < m_blocks.size(); ++b)
        others.push_back(FirstItemsOf(m_blocks[b]));
    int shown = 0;
    for (AttrEditItem& item : first.items) {
        item.ordinal = 0;
        item.agree.fill(false);
        if (IsHiddenId(item.fields.id))
            continue;
        std::array<bool, kAgreedFieldCount> agree;
        agree.fill(true);
        bool common = true;
        for (std::size_t b = 0; b < others.size() && common; ++b) {
            if (!m_blocks[b + 1].hasRecord) {
                common = false;
                break;
            }
            const auto other = others[b].find(item.fields.id);
            if (other == others[b].end()) {
                common = false;
                break;
            }
            for (std::size_t f = 0; f < kAgreedFieldCount; ++f)
                agree[f] = agree[f] && FieldOf(other->second->fields, kAgreedFields[f]) ==
                                           FieldOf(item.fields, kAgreedFields[f]);
        }
        if (!common)
            continue;
        item.ordinal = ++shown;
        item.agree = agree;
    }
    first.shownCount = shown;
}

std::vector<const AttrEditItem*> AttrEditModel::ShownItems() const
{
    std::vector<const AttrEditItem*> shown;
    if (m_blocks.empty())
        return shown;
    for (const AttrEditItem& item : m_blocks.front().items)
        if (item.ordinal > 0)
            shown.push_back(&item);
    return shown;
}

std::wstring AttrEditModel::LookupTitle(const std::wstring& id) const
{
    const std::wstring title = kxcomn::TitleOf(m_titles, id);
    return title == kxcomn::MissingTitle(id) ? std::wstring() : title;
}

host::StringList AttrEditModel::ParameterTexts(const std::wstring& id) const
{
    host::StringList texts;
    for (const host::StringList& row : m_parameters)
        if (row.size() >= 3 && row[0] == id)
            texts.push_back(row[2]);
    return texts;
}

std::wstring AttrEditModel::TextOfValue(const std::wstring& id, const std::wstring& value) const
{
    for (const host::StringList& row : m_parameters)
        if (row.size() >= 3 && row[0] == id && row[1] == value)
            return row[2];
    return {};
}

std::wstring AttrEditModel::ValueOfText(const std::wstring& id, const std::wstring& text) const
{
    for (const host::StringList& row : m_parameters)
        if (row.size() >= 3 && row[0] == id && row[2] == text)
            return row[1];
    return {};
}

std::vector<std::pair<std::wstring, std::wstring>> AttrEditModel::TitleRows() const
{
    std::vector<std::pair<std::wstring, std::wstring>> rows;
    for (const host::StringList& row : m_titles)
        if (!row.empty())
            rows.emplace_back(row[0], row.size() >= 2 ? row[1] : std::wstring());
    return rows;
}

void AttrEditModel::ToggleMark(const std::wstring& id)
{
    if (m_blocks.empty())
        return;
    const int index = IndexOf(m_blocks.front().items, id);
    if (index >= 0)
        m_blocks.front().items[static_cast<std::size_t>(index)].mark ^= true;
}

int AttrEditModel::MarkedCount() const
{
    if (m_blocks.empty())
        return 0;
    const auto& items = m_blocks.front().items;
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const AttrEditItem& i) { return i.mark; }));
}

const AttrEditItem* AttrEditModel::FirstMarked() const
{
    if (m_blocks.empty())
        return nullptr;
    for (const AttrEditItem& item : m_blocks.front().items)
        if (item.mark)
            return &item;
    return nullptr;
}

bool AttrEditModel::IdExists(const std::wstring& id) const
{
    return std::any_of(m_blocks.begin(), m_blocks.end(),
                       [&](const AttrEditBlock& block) { return IndexOf(block.items, id) >= 0; });
}

void AttrEditModel::SetField(const std::wstring& id, AttrField field, const std::wstring& text)
{
    for (AttrEditBlock& block : m_blocks) {
        const int index = IndexOf(block.items, id);
        if (index >= 0)
            FieldOf(block.items[static_cast<std::size_t>(index)].fields, field) = text;
    }
}

void AttrEditModel::AddItem(const AttrFields& item, const std::wstring& beforeId)
{
    for (AttrEditBlock& block : m_blocks) {
        if (!block.hasRecord)
            continue;
        const int before = beforeId.empty() ? -1 : IndexOf(block.items, beforeId);
        const auto place = before < 0 ? block.items.end() : block.items.begin() + before;
        AttrEditItem added;
        added.fields = item;
        block.items.insert(place, std::move(added));
        ++block.shownCount;
    }
}

int AttrEditModel::DeleteMarked()
{
    if (m_blocks.empty())
        return 0;
    std::unordered_set<std::wstring> marked;
    for (const AttrEditItem& item : m_blocks.front().items)
        if (item.mark)
            marked.insert(item.fields.id);
    if (marked.empty())
        return 0;
    for (AttrEditBlock& block : m_blocks) {
        const auto before = block.items.size();
        std::erase_if(block.items,
                      [&](const AttrEditItem& item) { return marked.contains(item.fields.id); });
        block.shownCount -= static_cast<int>(before - block.items.size());
    }
    ClearMarks(m_blocks);
    return static_cast<int>(marked.size());
}

bool AttrEditModel::MoveItem(const std::wstring& sourceId, const std::wstring& targetId)
{
    if (sourceId == targetId)
        return false;
    // Every block is checked before any moves, so that a refused move changes nothing.
    for (const AttrEditBlock& block : m_blocks)
        if (IndexOf(block.items, sourceId) < 0 ||
            (!targetId.empty() && IndexOf(block.items, targetId) < 0))
            return false;
    for (AttrEditBlock& block : m_blocks) {
        auto& items = block.items;
        const int from = IndexOf(items, sourceId);
        const int to = targetId.empty() ? static_cast<int>(items.size()) : IndexOf(items, targetId);
        const auto begin = items.begin();
        if (to < from)
            std::rotate(begin + to, begin + from, begin + from + 1);
        else if (to > from)
            std::rotate(begin + from, begin + from + 1, begin + to);
        const int low = std::min(from, to);
        const int high = std::min(std::max(from, to), static_cast<int>(items.size()) - 1);
        for (int i = low; i <= high; ++i)
            items[static_cast<std::size_t>(i)].mark = false;
    }
    return true;
}

void AttrEditModel::RestoreLoaded()
{
    m_blocks = m_loaded;
}

void AttrEditModel::Clear()
{
    m_blocks.clear();
    m_loaded.clear();
    m_titles.clear();
    m_parameters.clear();
}

}  // namespace kxattredit
