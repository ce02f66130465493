/*
 * Reads a block's route kind, name and extended-data strings, and turns them into tip lines with
 * the help of the loaded tables. ReadHoverBlock opens the object and copies what is needed into a
 * HoverBlock, so HoverTipText works on plain data without an open entity. The kind picks the list,
 * the name picks its rows, and the codes in a row pick the values out of the data strings.
 */
#include "AddIn/KXToolAddIn/tooltips/hover_text.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/class_info.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <array>
#include <cwchar>
#include <cwctype>

namespace kxtool {

namespace {

constexpr std::size_t kEquipmentList = 0;
constexpr std::size_t kSanitaryList = 1;
constexpr std::size_t kAirList = 2;
constexpr std::size_t kElectricList = 3;

// Empty fields are kept, so "a,,b" gives three parts and an empty text gives one empty part; codes
// and labels stay paired by position.
host::StringList SplitAt(const std::wstring& text, wchar_t separator)
{
    host::StringList parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::wstring::npos ? end : end - start));
        if (end == std::wstring::npos)
            return parts;
        start = end + 1;
    }
}

// The first data string whose first field, split at "|" or else at ":", is code: its split.
std::optional<host::StringList> FindDataCode(const host::StringList& strings,
                                             const std::wstring& code)
{
    for (const std::wstring& text : strings) {
        // A match has at least two fields, so callers may read field 1 without a check.
        if (host::StringList fields = SplitAt(text, L'|'); fields.size() > 1 && fields[0] == code)
            return fields;
        if (host::StringList fields = SplitAt(text, L':'); fields.size() > 1 && fields[0] == code)
            return fields;
    }
    return std::nullopt;
}

std::size_t ListOf(const HoverBlock& block)
{
    switch (block.kind) {
        case 0:
            return kEquipmentList;
        case 2: {
            // A fabricated duct is listed with the pipes.
            const auto fabricated = FindDataCode(block.dataStrings, L"$P0K");
            return fabricated && (*fabricated)[1] == L"1" ? kSanitaryList : kAirList;
        }
        case 3:
        case 4:
            return kElectricList;
        default:
            return kSanitaryList;
    }
}

bool RowApplies(const host::StringList& row, const std::wstring& name)
{
    // An empty prefix would match any name, so it is skipped; a row with an empty third field
    // applies to nothing.
    for (const std::wstring& prefix : SplitAt(row[2], L','))
        if (!prefix.empty() && name.starts_with(prefix))
            return true;
    return false;
}

}  // namespace

std::wstring HoverTipText(const HoverTables& tables, ParameterTexts& parameters,
                          const HoverBlock& block)
{
    // "AB-12" becomes "AB"; without a "-" find gives npos and the whole name is kept.
    const std::wstring name = block.blockName.substr(0, block.blockName.find(L'-'));
    std::wstring text;
    bool firstLine = true;
    for (const host::StringList& row : tables.tipLists[ListOf(block)]) {
        if (row.size() < 3 || !RowApplies(row, name))
            continue;
        if (!firstLine)
            text += L"\n";
        firstLine = false;
        const host::StringList codes = SplitAt(row[0], L',');
        const host::StringList labels = SplitAt(row[1], L',');
        std::wstring line;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const auto found = FindDataCode(block.dataStrings, codes[i]);
            if (!found)
                continue;
            std::wstring value = (*found)[1];
            // A third field of "9" marks a value that is looked up in the parameter table; a value
            // without a display text comes back empty and is left out.
            if (found->size() > 2 && (*found)[2] == L"9")
                value = parameters.Text(codes[i], value);
            if (value.empty())
                continue;
            if (!line.empty())
                line += L"  ";
            line += (i < labels.size() ? labels[i] : std::wstring()) + value;
        }
        text += line;
    }
    return text;
}

std::optional<HoverBlock> ReadHoverBlock(host::ObjectId object)
{
    auto entity = host::OpenForRead<host::Entity>(object);
    if (!entity)
        return std::nullopt;
    HoverBlock block;
    bool linked = false;
    std::wstring app;
    for (const host::CodedValue& item : entity->XData()) {
        if (item.code == 1001) {
            // A 1001 item names the application that the strings after it belong to, up to the
            // next 1001.
            app = host::TextOf(item.value).value_or(L"");
            continue;
        }
        if (item.code != 1000)
            continue;
        const std::wstring text = host::TextOf(item.value).value_or(L"");
        // The first string under KX_LINK gives the kind. If it does not start with a digit, kind
        // stays -1 and the object is refused below.
        if (!linked && host::EqualCaseless(app, L"KX_LINK")) {
            linked = true;
            if (!text.empty() && std::iswdigit(text.front()))
                block.kind = static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
        }
        block.dataStrings.push_back(text);
    }
    if (!linked || block.kind < 0 || block.kind > 6)
        return std::nullopt;
    // A placed part's block is anonymous: its name is the part name its block keeps.
    if (host::Cast<host::BlockReference>(entity.get()) != nullptr) {
        std::array<wchar_t, 1024> name{};
        // On failure the name stays empty, and then no row applies.
        if (KxComn_GetEntityByBlockName(entity.get(), name.data()) == 0)
            block.blockName = name.data();
    }
    return block;
}

}  // namespace kxtool
