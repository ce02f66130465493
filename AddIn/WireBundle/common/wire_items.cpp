/*
 * Edits and reads the wire bundle inside a list of "ID|value|..." texts, without touching the
 * drawing. Standard items are found by exact ID and only changed in place, whereas further wires
 * are "MW" items that are deleted and appended as a whole. Writing joins a wire's fields into one
 * value and reading splits it again, so the field order in FurtherWireItem and WireOfValue must
 * stay the same. Conduit kinds taken from the size texts select the line kind codes from a table.
 */
#include "AddIn/WireBundle/common/wire_items.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <array>

namespace wirebundle {

namespace {

constexpr wchar_t kFieldSeparator = L'!';

// The line types with codes of their own, then the row every other line type takes.
struct LineKindRow {
    const wchar_t* linetype;  // null: every other line type
    std::array<LineKindCodes, 3> byConduitKind;
};
// Each row is indexed by conduit kind 0, 1 or 2, and each pair is S020, then S021: "E-HIDD" with
// kind 2 gives 2 and 13. The null row matches every line type, so it must stay last or the rows
// after it are never reached.
constexpr LineKindRow kLineKindRows[] = {
    {L"E-CENT", {{{5, 0}, {1, 12}, {2, 12}}}},
    {L"E-HIDD", {{{0, 0}, {1, 13}, {2, 13}}}},
    {L"E-PHANT", {{{6, 0}, {1, 13}, {2, 13}}}},
    {nullptr, {{{0, 0}, {1, 11}, {2, 11}}}},
};

void SetOrKeep(host::StringList& items, std::wstring_view id, const std::wstring& value)
{
    (void)SetItemValue(items, id, value);  // missing standard items are skipped silently
}

}  // namespace

std::wstring GetAttributeValue(const std::wstring& item)
{
    const std::size_t first = item.find(L'|');
    if (first == std::wstring::npos)
        return {};
    // Without a second "|" the value runs to the end: both "S004|T1|2|1" and "S004|T1" give "T1".
    const std::size_t second = item.find(L'|', first + 1);
    return item.substr(first + 1,
                       second == std::wstring::npos ? std::wstring::npos : second - first - 1);
}

std::optional<std::size_t> FindItem(const host::StringList& items, std::wstring_view id)
{
    for (std::size_t i = 1; i < items.size(); ++i) {
        const std::wstring& item = items[i];
        // The "|" must follow the ID directly, so "S0040|x" is no match for "S004". The size test
        // comes first to keep the index of that character inside the item.
        if (item.size() > id.size() && item.compare(0, id.size(), id) == 0 &&
            item[id.size()] == L'|')
            return i;
    }
    return std::nullopt;
}

std::optional<std::wstring> ItemValue(const host::StringList& items, std::wstring_view id)
{
    const auto at = FindItem(items, id);
    if (!at)
        return std::nullopt;
    return GetAttributeValue(items[*at]);
}

// The first "|" is certain to exist because FindItem matched on it. "S004|A|2|1|" set to "B"
// becomes "S004|B|2|1|", and "S004|A" becomes "S004|B|", gaining the closing separator.
bool SetItemValue(host::StringList& items, std::wstring_view id, const std::wstring& value)
{
    const auto at = FindItem(items, id);
    if (!at)
        return false;
    std::wstring& item = items[*at];
    const std::size_t first = item.find(L'|');
    const std::size_t second = item.find(L'|', first + 1);
    item = item.substr(0, first + 1) + value +
           (second == std::wstring::npos ? std::wstring(L"|") : item.substr(second));
    return true;
}

bool IsFurtherWireItem(const std::wstring& item)
{
    return item.starts_with(L"MW") && item.find(L'|') != 0;
}

bool RemoveWireItems(host::StringList& items)
{
    // Element 0 is the record's head, never an item.
    const auto first = items.empty() ? items.end() : items.begin() + 1;
    const auto kept = std::remove_if(first, items.end(), IsFurtherWireItem);
    // Has to be taken before the erase, which moves the end of the list. The items that stay keep
    // their order.
    const bool removed = kept != items.end();
    items.erase(kept, items.end());
    return removed;
}

// Gaps are not filled: with MW02 and MW05 present the next number is 6.
int NextWireItemNumber(const host::StringList& items)
{
    int next = 2;
    for (std::size_t i = 1; i < items.size(); ++i)
        if (IsFurtherWireItem(items[i]))
            next = std::max(next, host::WtoI(std::wstring_view(items[i]).substr(2)) + 1);
    return next;
}

// For number 2 the format without line kind gives "MW02|T1!S!P!W!|2|1|55|0|"; its last "!" leaves
// an empty fifth field, so both formats split alike. The wire's texts must hold neither "!" nor
// "|", which would shift the fields on reading. From 100 on the number simply takes three digits.
std::wstring FurtherWireItem(BuildKind build, int number, const Wire& wire)
{
    if (BuildTraitsOf(build).furtherWireHasLineKind)
        return host::Format(L"MW%02d|%s%c%s%c%s%c%s%c%s|2|1|55|0|", number, wire.trunk,
                            kFieldSeparator, wire.size, kFieldSeparator, wire.panel,
                            kFieldSeparator, wire.workCode, kFieldSeparator, wire.lineKind);
    return host::Format(L"MW%02d|%s%c%s%c%s%c%s%c|2|1|55|0|", number, wire.trunk, kFieldSeparator,
                        wire.size, kFieldSeparator, wire.panel, kFieldSeparator, wire.workCode,
                        kFieldSeparator);
}

Wire WireOfValue(const std::wstring& value)
{
    const host::StringList fields = host::Split(value, L"!");
    // Fields past the fifth are ignored.
    const auto field = [&fields](std::size_t i) { return i < fields.size() ? fields[i] : L""; };
    return {field(0), field(1), field(2), field(3), field(4)};
}

// Looks at the first "(" and the first ")". "5.5(PF22)" gives 2, "5.5(E25)" and "5.5()" give 1.
// Text is required before the bracket, so "(E25)" gives 0, also with leading blanks, as these are
// trimmed first. The flexible names are matched in capitals anywhere between the brackets.
int ConduitKind(const std::wstring& wireSize)
{
    const std::wstring size = host::TrimLeft(wireSize);
    const std::size_t open = size.find(L'(');
    const std::size_t close = size.find(L')');
    if (open == std::wstring::npos || close == std::wstring::npos || close < open || open == 0)
        return 0;
    const std::wstring conduit = size.substr(open + 1, close - open - 1);
    if (conduit.empty())
        return 1;
    for (const wchar_t* flexible : {L"PF", L"CD", L"FEP"})
        if (conduit.find(flexible) != std::wstring::npos)
            return 2;
    return 1;
}

LineKindCodes LineKindCodesOf(const std::wstring& linetype, int conduitKind)
{
    // Keeps the array index valid for whatever number a caller passes.
    const int kind = std::clamp(conduitKind, 0, 2);
    for (const LineKindRow& row : kLineKindRows)
        if (row.linetype == nullptr || host::EqualCaseless(linetype, row.linetype))
            return row.byConduitKind[static_cast<std::size_t>(kind)];
    return kLineKindRows[std::size(kLineKindRows) - 1].byConduitKind[0];
}

void SetLineKindCodes(int conduitKind, const std::wstring& linetype, host::StringList& items)
{
    const LineKindCodes codes = LineKindCodesOf(linetype, conduitKind);
    SetOrKeep(items, kLineKindId, std::to_wstring(codes.kind));
    SetOrKeep(items, kLinePatternId, std::to_wstring(codes.pattern));
}

BundleWrite WriteBundle(BuildKind build, const std::vector<Wire>& wires,
                        const std::wstring& linetype, host::StringList& items)
{
    BundleWrite result;
    // No wires means no change at all: existing further wires stay, so this call cannot be used to
    // clear a bundle.
    if (wires.empty())
        return result;
    const Wire& first = wires.front();
    SetOrKeep(items, kTrunkId, first.trunk);
    SetOrKeep(items, kSizeId, first.size);
    result.panelMissing = !SetItemValue(items, kPanelId, first.panel);
    // An empty work code or line kind keeps the piece's own, and the further wires take it too.
    const std::wstring keptWorkCode = ItemValue(items, kWorkCodeId).value_or(L"");
    // Both values are read before the lines below replace them. If S501 holds "A", the first wire
    // brings "B" and the second has no code, S501 becomes "B" and MW02 gets "A".
    const std::wstring keptLineKind = ItemValue(items, kLineKindId).value_or(L"");
    if (!first.workCode.empty())
        SetOrKeep(items, kWorkCodeId, first.workCode);
    const bool general = BuildTraitsOf(build).furtherWireHasLineKind;
    if (general && !first.lineKind.empty())
        SetOrKeep(items, kLineKindId, first.lineKind);
    (void)RemoveWireItems(items);
    int conduitKind = 0;
    for (std::size_t i = 0; i < wires.size(); ++i) {
        // The bundle takes the highest kind among its wires, the first included: sizes of kind 0,
        // 2 and 1 give 2.
        conduitKind = std::max(conduitKind, ConduitKind(wires[i].size));
        if (i == 0)
            continue;
        Wire further = wires[i];
        if (further.workCode.empty())
            further.workCode = keptWorkCode;
        if (further.lineKind.empty())
            further.lineKind = keptLineKind;
        // The index counts from 0 and the first wire has no MW item, so wires[1] becomes MW02.
        items.push_back(FurtherWireItem(build, static_cast<int>(i) + 1, further));
    }
    // Must follow the loop, since the conduit kind is known only after the last wire. It sets S020
    // as well as S021.
    if (general)
        SetLineKindCodes(conduitKind, linetype, items);
    return result;
}

// Unlike WriteBundle, empty fields are written as they are and the line kind items are left alone.
// On one list the first call returns 1 and the next ones 2, 3 and so on, so firstOfRun must be
// true just once per piece and run, or the wires gathered so far are deleted.
int WriteAutomaticWire(const Wire& wire, bool firstOfRun, host::StringList& items)
{
    if (firstOfRun) {
        (void)RemoveWireItems(items);
        SetOrKeep(items, kWorkCodeId, wire.workCode);
        SetOrKeep(items, kTrunkId, wire.trunk);
        SetOrKeep(items, kPanelId, wire.panel);
        SetOrKeep(items, kSizeId, wire.size);
        return 1;
    }
    const int number = NextWireItemNumber(items);
    items.push_back(FurtherWireItem(BuildKind::Customer, number, wire));
    return number;
}

std::vector<Wire> ReadBundle(const host::StringList& items)
{
    std::vector<Wire> wires;
    Wire first{ItemValue(items, kTrunkId).value_or(L""), ItemValue(items, kSizeId).value_or(L""),
               ItemValue(items, kPanelId).value_or(L""),
               ItemValue(items, kWorkCodeId).value_or(L""),
               ItemValue(items, kLineKindId).value_or(L"")};
    // A work code or line kind alone does not make a first wire. The front of the result can then
    // be a further wire, so its index does not prove which item it came from.
    if (!first.trunk.empty() || !first.size.empty() || !first.panel.empty())
        wires.push_back(std::move(first));
    for (std::size_t i = 1; i < items.size(); ++i)
        if (IsFurtherWireItem(items[i]))
            wires.push_back(WireOfValue(GetAttributeValue(items[i])));
    return wires;
}

}  // namespace wirebundle
