/*
 * Turns a piece's attribute items into records joined by "!" and each record into one line of note
 * text. NoteLine splits at the same mark, so the field order in Record must match the numbers used
 * there.
 */
#include "AddIn/OWireBundle/commands/note_lines.h"

#include "AddIn/WireBundle/common/wire_items.h"

namespace owirebundle {
namespace {

std::wstring Record(const std::wstring& trunk, const std::wstring& size,
                    const std::wstring& category)
{
    return trunk + L"!" + size + L"!" + category + L"!";
}

std::wstring Part(const host::StringList& parts, size_t i)
{
    // A short record gives empty text here instead of an index past the end.
    return i < parts.size() ? parts[i] : std::wstring();
}

}  // namespace

host::StringList ReadNoteRecords(const host::StringList& items, const WorkNameOf& nameOf)
{
    auto value = [&](const wchar_t* id) {
        return wirebundle::ItemValue(items, id).value_or(std::wstring());
    };
    host::StringList records;
    records.push_back(Record(value(wirebundle::kTrunkId), value(wirebundle::kSizeId),
                             nameOf(value(wirebundle::kWorkCodeId))));
    for (const std::wstring& item : items) {
        if (!wirebundle::IsFurtherWireItem(item))
            continue;
        host::StringList parts = host::Split(wirebundle::GetAttributeValue(item), L"!");
        for (std::wstring& part : parts)
            part = host::Trim(part);
        if (parts.size() <= 3)
            continue;
        // Without a comma the search gives npos and the whole field is the code: "A,B" gives "A",
        // and "A" stays "A".
        const std::wstring code = parts[3].substr(0, parts[3].find(L','));
        records.push_back(Record(parts[0], parts[1], nameOf(code)));
    }
    return records;
}

std::wstring NoteLine(const std::wstring& record, const NoteSwitches& switches)
{
    // With the default switches, "T1!38!X!" gives "38（X）".
    const host::StringList fields = host::Split(record, L"!");
    std::wstring line;
    if (switches.trunk)
        line += Part(fields, 0) + L"\u3000";
    if (switches.size)
        line += Part(fields, 1);
    if (switches.category)
        line += L"（" + Part(fields, 2) + L"）";
    return line;
}

}  // namespace owirebundle
