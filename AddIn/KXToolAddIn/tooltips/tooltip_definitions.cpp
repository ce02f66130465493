/*
 * Turns the tooltip table into flat text lists, one per section, and builds an entity's tooltip
 * from the list that fits it. In a list the even places hold IDs and the odd ones their labels,
 * with the heading and an empty partner as the first pair; ParseTooltipDefinitions writes this
 * layout and DynamicTooltipText relies on it. Section numbers are places in kTooltipSections,
 * which SectionOf searches and SectionFor returns as plain constants, so a change of order there
 * must be made in SectionFor too.
 */
#include "AddIn/KXToolAddIn/tooltips/tooltip_definitions.h"

#include "host/base/text.h"

#include <cwchar>
#include <cwctype>
#include <optional>

namespace kxtool {

namespace {

std::optional<std::size_t> SectionOf(const std::wstring& keyword)
{
    std::wstring upper = keyword;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    for (std::size_t i = 0; i < kTooltipSections.size(); ++i)
        if (upper == kTooltipSections[i])
            return i;
    return std::nullopt;
}

std::wstring Trimmed(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L" \t\u3000");
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t\u3000") - first + 1);
}

std::wstring TitleOf(const TableRows& titles, const std::wstring& id)
{
    for (const host::StringList& row : titles)
        if (row.size() >= 2 && row[0] == id)
            return row[1];
    return {};
}

// The fields of the attribute's KX_ATTR element ("ID|value|...|", the closing "|" opening no
// field); none when it is missing.
std::optional<host::StringList> AttributeFields(const host::StringList& attributes,
                                                const std::wstring& id)
{
    // Element 0 is passed over, so an ID found there does not count.
    for (std::size_t i = 1; i < attributes.size(); ++i) {
        host::StringList fields = host::Split(attributes[i], L"|");
        if (fields.empty() || fields[0] != id)
            continue;
        if (fields.back().empty())
            fields.pop_back();  // the element's closing "|"
        return fields;
    }
    return std::nullopt;
}

std::wstring AttributeValue(const host::StringList& attributes, const std::wstring& id)
{
    const auto fields = AttributeFields(attributes, id);
    return fields && fields->size() > 1 ? (*fields)[1] : std::wstring();
}

// Gives -1 unless the text begins with a digit; "2A" gives 2.
int LeadingNumber(const std::wstring& text)
{
    return text.empty() || !std::iswdigit(text.front())
               ? -1
               : static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

// The section of the entity by its route kind, shape and part type.
std::optional<std::size_t> SectionFor(const TooltipEntity& entity)
{
    const bool segment = entity.partsType == 1 || entity.partsType == 7;
    // front() needs a non-empty link list, which DynamicTooltipText checks before it calls.
    switch (LeadingNumber(entity.link.front())) {
        case 0:
            return 0;  // KIKI
        case 1:
            return segment ? 1 : 2;  // PIPE, PIPEP
        case 2: {
            // This test comes before the shape, so a non-zero $BD1 wins whatever S016 or S041
            // says.
            const std::wstring busDuct = AttributeValue(entity.attributes, L"$BD1");
            if (!busDuct.empty() && std::wcstol(busDuct.c_str(), nullptr, 10) != 0)
                return segment ? 5 : 8;  // BDUCT, BDUCTP
            std::wstring shape = AttributeValue(entity.attributes, L"S016");
            if (shape.empty())
                shape = AttributeValue(entity.attributes, L"S041");
            if (shape == L"MARU")
                return segment ? 4 : 7;  // MDUCT, MDUCTP
            // Any other shape lands here, including none stored at all.
            return segment ? 3 : 6;      // KDUCT, KDUCTP
        }
        case 3:
            return 9;  // WIRE
        case 4:
            return segment ? 10 : 11;  // RACK, RACKP
        default:
            return std::nullopt;
    }
}

}  // namespace

TooltipDefinitions ParseTooltipDefinitions(const TableRows& rows, const TableRows& titles)
{
    TooltipDefinitions definitions;
    for (const host::StringList& row : rows) {
        if (row.empty())
            continue;
        const auto section = SectionOf(row[0]);
        if (!section)
            continue;
        host::StringList& texts = definitions.sections[*section];
        if (row.size() > 1) {
            // The empty partner keeps the pairs aligned. A row of PIPE, Head, A, x, B becomes
            // Head, empty, A, x, B and the title of B.
            texts.push_back(row[1]);
            texts.emplace_back();
        }
        // Fields 3, 5, ... are IDs, 4, 6, ... their labels.
        for (std::size_t i = 2; i < row.size(); ++i) {
            if (i % 2 == 0) {
                texts.push_back(row[i]);
                continue;
            }
            const std::wstring label = Trimmed(row[i]);
            // A blank label falls back to the title of the ID one field before it.
            texts.push_back(label.empty() ? TitleOf(titles, row[i - 1]) : label);
        }
        // An ID in the last field gets its title as label.
        if (row.size() > 2 && row.size() % 2 == 1)
            texts.push_back(TitleOf(titles, row.back()));
    }
    return definitions;
}

TooltipDefinitions ReadTooltipDefinitions(FolderQuery query)
{
    if (query == nullptr)
        return {};
    std::wstring systemFolder, partsFolder;
    // A folder that is not found leaves its table empty: without rows there are no tooltips,
    // without titles the default labels are blank.
    TableRows rows, titles;
    if (query(L"ｼｽﾃﾑ", systemFolder))
        rows = ReadFolderTable(systemFolder, L"AttrToolTipItemCode.csv");
    if (query(L"標準部品", partsFolder))
        titles = ReadFolderTable(partsFolder, L"属性IDタイトル.csv");
    return ParseTooltipDefinitions(rows, titles);
}

TooltipDefinitions& LoadedTooltipDefinitions()
{
    // Starts empty, so no tooltip text comes out until a caller fills it through the reference.
    static TooltipDefinitions definitions;
    return definitions;
}

std::wstring DynamicTooltipText(const TooltipDefinitions& definitions, ParameterTexts& parameters,
                                const TooltipEntity& entity)
{
    // Guards the front() call in SectionFor and drops entities without attribute elements.
    if (entity.link.empty() || entity.attributes.empty() || entity.link.front().empty())
        return {};
    const auto section = SectionFor(entity);
    if (!section)
        return {};
    const host::StringList& texts = definitions.sections[*section];
    std::wstring text;
    for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
        if (i == 0) {
            // This line break and the one that starts the first item leave a blank line under the
            // heading.
            text = texts[0] + L"\n";
            continue;
        }
        const std::wstring& id = texts[i];
        std::wstring value;
        if (id == L"LAYER") {
            value = entity.layer;
        } else if (const auto fields = AttributeFields(entity.attributes, id);
                   fields && fields->size() >= 4) {
            value = (*fields)[1];
            if ((*fields)[2] == L"9")
                value = parameters.Text(id, value);
        }
        // The line is written even when the value is empty: a missing attribute or one with fewer
        // than four fields shows its label alone.
        text += L"\n" + texts[i + 1] + L"：" + value;
    }
    return text;
}

}  // namespace kxtool
