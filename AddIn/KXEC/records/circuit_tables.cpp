/*
 * Turns the add-in's text tables into rows and looks values up in them. ReadTableLines gives whole
 * lines, the parsers split them and drop rows with too few fields, and the finders scan the
 * resulting vectors. Figure rows are searched from the end and power kinds from the start, so
 * duplicates resolve in opposite ways.
 */
#include "AddIn/KXEC/records/circuit_tables.h"

#include "AddIn/KXEC/records/circuit_items.h"

#include "AddIn/shared/fields.h"
#include "kxcomn/data/tables.h"

namespace kxec {

std::optional<host::StringList> ReadTableLines(const std::filesystem::path& path)
{
    // The separator L'\0' never cuts, so every row is its line; these tables have no END line.
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'\0',
                                  kxcomn::TableRules{.endLine = false, .comments = true});
    // Keeps an unreadable file apart from a readable one without data lines, which gives an empty
    // list.
    if (!rows)
        return std::nullopt;
    host::StringList lines;
    for (const host::StringList& row : *rows) {
        if (!row.empty() && !row.front().empty())
            lines.push_back(row.front());
    }
    return lines;
}

std::vector<CircuitFigure> ParseFigureRows(const host::StringList& lines)
{
    std::vector<CircuitFigure> figures;
    host::StringList fields;
    for (const std::wstring& line : lines) {
        if (kxaddin::SplitFields(line, kFieldSeparator, fields) < 4)
            continue;
        // Fields after the fourth are ignored, and the text height stays text, unchecked.
        figures.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return figures;
}

std::vector<PowerKind> ParsePowerKindRows(const host::StringList& lines)
{
    std::vector<PowerKind> kinds;
    host::StringList fields;
    for (const std::wstring& line : lines) {
        // "S306|2|Motor" becomes code 2 with label Motor; the same row starting with S308 is
        // skipped.
        if (kxaddin::SplitFields(line, kFieldSeparator, fields) >= 3 && fields[0] == kPowerKindId)
            kinds.push_back({fields[1], fields[2]});
    }
    return kinds;
}

std::optional<CircuitFigure> FindFigure(const std::vector<CircuitFigure>& figures,
                                        std::wstring_view file)
{
    // If the third and the sixth row both name the file, the sixth is returned.
    for (auto it = figures.rbegin(); it != figures.rend(); ++it) {
        if (it->file == file)
            return *it;
    }
    return std::nullopt;
}

std::optional<CircuitFigure> FindFigureByKind(const std::vector<CircuitFigure>& figures,
                                              std::wstring_view kind, std::wstring_view voltage)
{
    for (auto it = figures.rbegin(); it != figures.rend(); ++it) {
        if (it->kind == kind && it->voltage == voltage)
            return *it;
    }
    return std::nullopt;
}

std::wstring KindLabelFor(const std::vector<PowerKind>& kinds, std::wstring_view code)
{
    for (const PowerKind& kind : kinds) {
        if (kind.code == code)
            return kind.label;
    }
    // An unknown code thus looks the same as a row whose label is empty.
    return {};
}

// Not a strict inverse of KindLabelFor: if codes 1 and 2 share a label, code 2 turned into its
// label and back comes out as 1.
std::wstring KindCodeFor(const std::vector<PowerKind>& kinds, std::wstring_view label)
{
    for (const PowerKind& kind : kinds) {
        if (kind.label == label)
            return kind.code;
    }
    return {};
}

}  // namespace kxec
