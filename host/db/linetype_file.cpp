// Reading .lin files, and Database::LoadLinetypes on top of it.
#include "host/db/linetype_file.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/linetype_record.h"

namespace host {

namespace {
// The pattern's fields after the alignment letter, with bracketed elements taken out whole.
StringList PatternFields(std::wstring_view line)
{
    StringList fields;
    std::wstring current;
    int depth = 0;
    for (wchar_t c : line) {
        // The depth goes up before the character is appended and comes down after it, so both
        // brackets are dropped with their contents, and commas inside do not split.
        // "A,.5,-.2,[X,Y],-.1" gives "A", ".5", "-.2", an empty field and "-.1".
        if (c == L'[')
            ++depth;
        if (c == L',' && depth == 0) {
            fields.push_back(Trim(current));
            current.clear();
            continue;
        }
        if (depth == 0)
            current += c;
        if (c == L']' && depth > 0)
            --depth;
    }
    // The last field has no comma after it. Pushing it unconditionally also means the list has at
    // least one entry, which ParseLinetypeFile relies on when it calls fields.front().
    fields.push_back(Trim(current));
    return fields;
}
}  // namespace

// Works as a two-state reader: a "*" line appends a definition and sets awaitingPattern, and the
// next pattern line fills that definition and clears the flag. The first error ends the parse, and
// no partial list is returned.
Result<std::vector<LinetypeDefinition>> ParseLinetypeFile(std::wstring_view text,
                                                          std::wstring_view fileName)
{
    std::vector<LinetypeDefinition> definitions;
    bool awaitingPattern = false;
    int lineNumber = 0;
    int headerLine = 0;  // of the linetype waiting for its pattern
    auto failAt = [&](int line, const std::wstring& what) {
        return Error{Status::ReadFailed,
                     std::wstring(fileName) + L":" + std::to_wstring(line) + L": " + what};
    };
    auto fail = [&](const std::wstring& what) { return failAt(lineNumber, what); };
    for (const std::wstring& rawLine : Split(text, L"\n")) {
        ++lineNumber;
        const std::wstring line = Trim(rawLine);
        // Skipped before the state is looked at, so blank and comment lines may stand between a
        // header and its pattern.
        if (line.empty() || line.rfind(L";;", 0) == 0)
            continue;
        if (line.front() == L'*') {
            // Reported at the earlier header, since that is the linetype left incomplete, not the
            // one starting here.
            if (awaitingPattern)
                return failAt(headerLine,
                              L"linetype \"" + definitions.back().name + L"\" has no pattern line");
            headerLine = lineNumber;
            const int comma = Find(line, L',');
            LinetypeDefinition def;
            // In "*DASHED,text" the comma is at 7, so the name is the 6 characters from position
            // 1. Without a comma the rest of the line is the name and the description is empty.
            def.name = Trim(comma < 0 ? Mid(line, 1) : Mid(line, 1, comma - 1));
            def.description = comma < 0 ? L"" : Trim(Mid(line, comma + 1));
            if (def.name.empty())
                return fail(L"name: missing");
            definitions.push_back(std::move(def));
            awaitingPattern = true;
            continue;
        }
        if (!awaitingPattern)
            return fail(L"pattern line without a \"*NAME\" line before it");
        StringList fields = PatternFields(line);
        if (!EqualCaseless(fields.front(), L"A"))
            return fail(L"pattern: alignment \"" + fields.front() + L"\" is not A");
        for (std::size_t i = 1; i < fields.size(); ++i) {
            if (fields[i].empty())
                continue;  // where a bracketed element stood
            auto length = ParseRealStrict(fields[i]);
            if (!length)
                return fail(L"pattern: not a number: \"" + fields[i] + L"\"");
            // The list cannot be empty here, because awaitingPattern is set only after a
            // definition has been appended.
            definitions.back().dashes.push_back(*length);
        }
        // Aligned patterns start with a dash and a gap: a line with fewer lengths is cut short.
        if (definitions.back().dashes.size() < 2)
            return fail(L"pattern: alignment A needs a dash and a gap");
        awaitingPattern = false;
    }
    if (awaitingPattern)
        return failAt(headerLine,
                      L"linetype \"" + definitions.back().name + L"\" has no pattern line");
    return definitions;
}

Status Database::LoadLinetypes(std::wstring_view namePattern, const std::filesystem::path& linFile)
{
    auto decoded = ReadTextFile(linFile);
    if (!decoded) {
        LogLine(decoded.error().message);
        return decoded.status();
    }
    // The whole file is parsed before the table is opened, so a syntax error anywhere in it adds
    // no linetype.
    auto definitions = ParseLinetypeFile(decoded->text, PathToText(linFile.filename()));
    if (!definitions) {
        LogLine(definitions.error().message);
        return definitions.status();
    }
    auto table = OpenForWrite<LinetypeTable>(LinetypeTableId());
    if (!table)
        return table.status();
    bool matched = false;
    for (LinetypeDefinition& def : *definitions) {
        if (!MatchWildcard(def.name, namePattern))
            continue;
        // Set before the check for an existing record: a linetype the table already has counts as
        // found and keeps its present definition. KeyNotFound therefore means that no name in the
        // file fits the pattern.
        matched = true;
        if (table->Has(def.name))
            continue;
        auto record = std::make_unique<LinetypeRecord>(def.name);
        (void)record->SetDescription(def.description);
        (void)record->SetDashes(std::move(def.dashes));
        auto added = table->Add(std::move(record));
        if (!added) {
            // The parser's messages already carry the file name; this one comes from the table, so
            // the name is put in front.
            LogLine(PathToText(linFile.filename()) + L": " + added.error().message);
            return added.status();
        }
    }
    return matched ? Status::Ok : Status::KeyNotFound;
}

}  // namespace host
