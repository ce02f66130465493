// The gasket and flange tables of flanged connections, and the spec-adjusted table copies.
#include "tarvo/pipe/commands/flange_tables.h"

#include "tarvo/common/routines/pipe_common.h"

#include "tarvo/common/files/spec_reader.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/folder_routines.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <atomic>
#include <system_error>
#include <unistd.h>

namespace {

// Works out which part tables supply the gasket and flange of a flanged connection. The entries of
// a pipe spec are read first and those of a fallback spec after them; an entry of the wanted kind
// leads through a member table to a part table under the index, and the connection type's own
// member table is the last resort. Where the caller supplies a folder, a table may be replaced by
// a temporary copy with the spec's values, which lasts only as long as that folder object. The
// same lookups also fill a list of table names and a written composite list.
constexpr wchar_t kSpecFallback[] = L"Z99";
constexpr int kSpecPartClass = 4;
constexpr int kLastCopyNumber = 9999;

std::filesystem::path OnDisk(const std::wstring& path)
{
    return host::PathArg(path).Resolve();
}

// The error-code overload makes an unreachable path count as missing instead of throwing. A folder
// of that name does not count either.
bool TableExists(const std::wstring& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(OnDisk(path), ec);
}

std::wstring MemberFolder()
{
    return tarvo::JoinPath(tarvo::SystemFolder(), L"経路部品\\配管部材");
}

// Every field of every row of a "|" table; none when it cannot be read.
std::optional<host::StringList> TableFields(const std::wstring& path)
{
    const auto rows = kxcomn::ReadTable(host::PathArg(path), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return std::nullopt;
    // Rows are run together into one list, so callers see neither row ends nor row numbers;
    // looking at the first field or at neighbouring fields is all this form allows.
    host::StringList fields;
    for (const host::StringList& row : *rows)
        for (const std::wstring& field : row)
            fields.push_back(field);
    return fields;
}

// The first field of the member table of name (under 経路部品\配管部材); empty when none.
std::wstring MemberTableName(const std::wstring& name)
{
    // A table that cannot be read and one whose first field is blank give the same empty name, and
    // callers test only for that.
    const auto fields = TableFields(tarvo::JoinPath(MemberFolder(), name + L".csv"));
    return fields && !fields->empty() ? host::TrimRight(fields->front()) : std::wstring();
}

std::wstring IndexTable(const std::wstring& name)
{
    return tarvo::RoutePartIndexFolder() + L"\\" + name;
}

std::wstring FirstField(const std::wstring& text, wchar_t separator)
{
    return text.substr(0, text.find(separator));
}

// The kind's table from the per-type member table "<KIND>-<type>.csv": its name with ".csv"
// when the part table exists under the index.
bool TypeTable(const std::wstring& kind, const std::wstring& type, std::wstring& table)
{
    const std::wstring name = MemberTableName(kind + L"-" + type);
    if (name.empty())
        return false;
    // Set before the file is checked, so table may hold a name even when the result is false;
    // callers have to go by the result.
    table = name + L".csv";
    return TableExists(IndexTable(table));
}

std::wstring StemOf(const std::wstring& path)
{
    // Either slash ends the folder part, and the dot is sought in the file name alone:
    // "a.b\FL-50.csv" gives "FL-50".
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

// A table line rebuilt for the spec: its fourth field replaced by the first comma field of the
// value of the first key equal to its first field.
std::wstring SpecLine(const std::wstring& line, const host::StringList& pairs)
{
    host::StringList fields = host::Split(line, L"|");
    if (fields.empty())
        return line;
    // Pairs are key, value, key, value; a last key without a value is not looked at. The line
    // "D1|a|b|10|c" with the pair "D1", "12,x" becomes "D1|a|b|12|c".
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] != fields.front())
            continue;
        // The first matching key decides: a line too short to have a fourth field is returned as
        // it is, without trying later pairs.
        if (fields.size() < 4)
            return line;
        fields[3] = FirstField(pairs[i + 1], L',');
        return host::Join(fields, L"|");
    }
    return line;
}

}  // namespace

namespace tarvo::pipe {

SpecPartEntries ReadSpecPartEntries(const std::wstring& spec, double size)
{
    SpecPartEntries entries;
    // The order matters because the lookups take the first entry that fits, so the fallback is
    // read second. An empty spec name leaves the fallback alone.
    for (const std::wstring& name : {spec, std::wstring(kSpecFallback)}) {
        if (name.empty())
            continue;
        std::vector<host::StringList*> pairs;
        (void)KxPrj_ReadSpecMaterials(name, kSpecPartClass, size, entries.materials, &pairs,
                                      &entries.names);
        // The lists arrive as owned pointers: each is copied and then deleted here. A null one
        // still adds an empty list, since pairs is read with the same index as materials and
        // names.
        for (host::StringList* list : pairs) {
            entries.pairs.push_back(list != nullptr ? *list : host::StringList{});
            delete list;
        }
    }
    return entries;
}

// Removes the folder only if Path created one. Any table path that points into it is dead from
// here on, so the object must outlive the use of such a table.
SpecCopyFolder::~SpecCopyFolder()
{
    if (m_path)
        (void)KxceComn_DeleteFolder(*m_path);
}

std::optional<std::filesystem::path> SpecCopyFolder::Path()
{
    // The folder is made at the first request and then reused, so all copies of one object land
    // together.
    if (m_path)
        return m_path;
    // A name no other call uses: the process and a counter; an existing folder is never taken.
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path parent = host::TempFolder();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            parent / ("kx-spec-" + std::to_string(::getpid()) + "-" +
                      std::to_string(counter.fetch_add(1)));
        std::error_code ec;
        // create_directory returns false without an error when the folder already exists, so both
        // results are tested. The counter has moved on by then, and the next attempt uses another
        // name.
        if (std::filesystem::create_directory(candidate, ec) && !ec) {
            m_path = candidate;
            return m_path;
        }
    }
    return std::nullopt;
}

}  // namespace tarvo::pipe

// When CTYP.csv exists, its fields alone decide, compared with exact case; the three built-in
// types apply only without that file. A list that exists but cannot be read makes every type count
// as not flanged.
bool PipeComn_IsFlangedConnType(const std::wstring& type)
{
    if (type.empty() || type.front() == L'-')
        return false;
    const std::wstring list = tarvo::JoinPath(tarvo::SystemFolder(), L"CTYP.csv");
    if (!TableExists(list))
        return type == L"FF" || type == L"RF" || type == L"RTJ";
    const auto fields = TableFields(list);
    if (!fields)
        return false;
    for (const std::wstring& field : *fields)
        if (field == type)
            return true;
    return false;
}

bool PipeComn_MakeSpecTableCopy(const std::wstring& table, std::wstring& copy,
                                const host::StringList& pairs, tarvo::pipe::SpecCopyFolder* folder)
{
    // Without pairs there is nothing to replace, and a null folder is how a caller asks for no
    // copies. False therefore also covers "not needed", and the caller goes on with the table it
    // has.
    if (pairs.empty() || folder == nullptr)
        return false;
    const auto text = host::ReadTextFile(host::PathArg(table));
    if (!text)
        return false;
    const auto into = folder->Path();
    if (!into)
        return false;
    std::wstring written;
    for (const std::wstring& raw : host::Split(text->text, L"\n")) {
        const std::wstring line = host::TrimRight(raw);
        // Blank lines and lines starting with "#" are left out of the copy; the others keep their
        // order.
        if (line.empty() || line.front() == L'#')
            continue;
        written += SpecLine(line, pairs) + L"\n";
    }
    const std::wstring name = StemOf(table);
    // A table "FL-50.csv" is copied to "FL-50&1.csv", then "FL-50&2.csv" if the first name is
    // taken, so using the same table twice keeps the earlier copy intact.
    for (int n = 1; n <= kLastCopyNumber; ++n) {
        const std::filesystem::path candidate =
            *into / host::ToPath(host::Format(L"%s&%d.csv", name, n));
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec) || ec)
            continue;
        // Written in the encoding the source was read with. The out parameter is set only after
        // the write succeeded.
        if (host::WriteTextFile(host::PathArg(candidate), written, text->encoding) !=
            host::Status::Ok)
            return false;
        copy = host::PathToText(candidate);
        return true;
    }
    // Every numbered name is taken: nothing is overwritten, that fitting is not inserted.
    return false;
}

// On success table is one of two things: a bare file name meant for the index folder, or the full
// path of a temporary copy. Callers that pass no folder get only the bare name.
bool PipeComn_FindSpecPartTable(const std::wstring& kind,
                                const tarvo::pipe::SpecPartEntries& spec, std::wstring& table,
                                tarvo::pipe::SpecCopyFolder* folder)
{
    for (std::size_t i = 0; i < spec.materials.size() && i < spec.names.size(); ++i) {
        const host::StringList fields = host::Split(spec.materials[i], L",");
        // An entry fits when its material has exactly two comma fields and its name equals the
        // kind in any case; the second field then names the member table.
        if (fields.size() != 2 || !host::EqualCaseless(spec.names[i], kind))
            continue;
        const std::wstring name = MemberTableName(fields[1]);
        // An entry without a usable table is skipped, not treated as a failure, so a later entry
        // of the same kind can still supply one.
        if (name.empty() || !TableExists(IndexTable(name + L".csv")))
            continue;
        table = name + L".csv";
        std::wstring copy;
        // When no copy is made, the table from the index stays in force and the lookup still
        // succeeds.
        if (i < spec.pairs.size() &&
            PipeComn_MakeSpecTableCopy(IndexTable(table), copy, spec.pairs[i], folder))
            table = copy;
        return true;
    }
    return false;
}

// The spec is asked first and the connection type second, so for "RF" the table of "FLANGE-RF.csv"
// is used only when no spec entry fits. A given type replaces the part's CTYP.
bool PipeComn_FindFlangeTable(host::ObjectId part, const tarvo::pipe::SpecPartEntries& spec,
                              std::wstring& table, const std::wstring* type,
                              tarvo::pipe::SpecCopyFolder* folder)
{
    const std::wstring connection =
        FirstField(type != nullptr ? *type : tarvo::pipe::PartAttribute(part, L"CTYP"), L'|');
    if (!PipeComn_IsFlangedConnType(connection))
        return false;
    if (PipeComn_FindSpecPartTable(L"FLANGE", spec, table, folder))
        return true;
    return TypeTable(L"FLANGE", connection, table);
}

bool PipeComn_FindGasketTable(host::ObjectId part, const tarvo::pipe::SpecPartEntries& spec,
                              std::wstring& table, const std::wstring* type,
                              tarvo::pipe::SpecCopyFolder* folder)
{
    std::wstring connection;
    if (type != nullptr) {
        connection = *type;
    } else {
        // CTYP is cut to its first field and CGKT put behind it, so the part's own gasket setting
        // decides. A type handed in by the caller is used whole and can carry the same second
        // field.
        connection = FirstField(tarvo::pipe::PartAttribute(part, L"CTYP"), L'|');
        const std::wstring gasket = tarvo::pipe::PartAttribute(part, L"CGKT");
        if (!gasket.empty())
            connection += L"|" + gasket;
    }
    const host::StringList fields = host::Split(connection, L"|");
    if (fields.size() > 1) {
        // A second field of "1" means no gasket: "RF|1" ends here, while "RF|0" goes on as "RF".
        // Whether the type is flanged is not tested in this function; the caller has to do that
        // where it matters.
        if (fields[1] == L"1")
            return false;
        connection = fields[0];
    }
    if (PipeComn_FindSpecPartTable(L"GASKET", spec, table, folder))
        return true;
    return TypeTable(L"GASKET", connection, table);
}

namespace {

// The spec entries of the pipe: the spec of its link record when its file exists, then "Z99",
// for the pipe's S120.
tarvo::pipe::SpecPartEntries PipeSpecEntries(host::ObjectId pipe)
{
    const double size = host::WtoF(tarvo::pipe::PartAttribute(pipe, L"S120"));
    std::wstring spec;
    if (const auto link = hostutil::XDataStrings(pipe, L"KX_LINK"); link && !link->empty()) {
        const host::StringList fields = host::Split(link->front(), L"|");
        if (fields.size() > 1)
            spec = fields[1];
    }
    // A spec whose file is missing is dropped here, so only the fallback's entries are read for
    // the pipe.
    if (!spec.empty() &&
        !TableExists(tarvo::JoinPath(tarvo::JoinPath(tarvo::SystemFolder(), L"スペック"),
                                     spec + L".spec")))
        spec.clear();
    return tarvo::pipe::ReadSpecPartEntries(spec, size);
}

// The line and part table of one kind of the composite list.
struct CompositeEntry {
    // The text written for the kind: the member table's name, or the kind itself when no table was
    // found.
    std::wstring line;
    // Path under the index; it stays empty when no member table was found. The file itself is not
    // checked for existence.
    std::wstring partTable;
};

CompositeEntry CompositeEntryOf(const std::wstring& kind,
                                const tarvo::pipe::SpecPartEntries& entries)
{
    CompositeEntry entry;
    for (std::size_t i = 0; i < entries.names.size() && i < entries.materials.size(); ++i) {
        const host::StringList material = host::Split(entries.materials[i], L",");
        if (!host::EqualCaseless(entries.names[i], kind) || material.size() != 2)
            continue;
        // The first such entry decides, even when its table cannot be read.
        if (const std::wstring name = MemberTableName(material[1]); !name.empty()) {
            entry.line = name;
            entry.partTable = IndexTable(name + L".csv");
        }
        break;
    }
    if (!entry.line.empty())
        return entry;
    // Reached when the spec has no entry for the kind or its member table gave no name. The kind
    // is then tried as a member table name, and failing that it is written as its own line.
    if (const std::wstring name = MemberTableName(kind); !name.empty()) {
        entry.line = name;
        entry.partTable = IndexTable(name + L".csv");
    } else {
        entry.line = kind;
    }
    return entry;
}

// The value after the field "CTYP" among the table's fields; empty without one.
std::wstring CompositeConnType(const std::wstring& table)
{
    const auto fields = TableFields(table);
    if (!fields)
        return {};
    // Stops one field early so that a "CTYP" at the very end has no value read past the list. The
    // first occurrence counts.
    for (std::size_t i = 0; i + 1 < fields->size(); ++i)
        if ((*fields)[i] == L"CTYP")
            return (*fields)[i + 1];
    return {};
}

}  // namespace

// Appends to tables without emptying it, gasket before flange. The result is true in every case,
// so an unflanged type shows only by nothing having been added.
bool PipeComn_GetFlangeGasketTables(host::StringList& tables, host::ObjectId pipe,
                                    const std::wstring& type)
{
    if (!PipeComn_IsFlangedConnType(FirstField(type, L'|')))
        return true;
    const tarvo::pipe::SpecPartEntries entries = PipeSpecEntries(pipe);
    // The tables are handed on by name: no spec-adjusted copy is made for them here.
    std::wstring table;
    // The type is passed whole so that its second field can still rule out the gasket; the flange
    // lookup cuts it to the first field itself.
    if (PipeComn_FindGasketTable(pipe, entries, table, &type, nullptr))
        tables.push_back(table);
    if (PipeComn_FindFlangeTable(pipe, entries, table, &type, nullptr))
        tables.push_back(table);
    return true;
}

bool PipeComn_WritePartsCompositeList(const host::StringList& kinds, host::ObjectId pipe,
                                      host::StringList* tables)
{
    const tarvo::pipe::SpecPartEntries entries = PipeSpecEntries(pipe);
    std::wstring text;
    // Each kind gives a line, with a gasket line after it where one is found. For the kinds A and
    // B the text can read A, gasket, B; the last kind gets no gasket because nothing follows it.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const CompositeEntry entry = CompositeEntryOf(kinds[i], entries);
        text += entry.line + L"\n";
        if (entry.partTable.empty())
            continue;
        // Only the kinds' own part tables are handed back; the gaskets appear in the text alone.
        if (tables != nullptr)
            tables->push_back(entry.partTable);
        if (i + 1 == kinds.size())
            continue;
        // The list names tables, not spec-adjusted copies: a copy would not outlive the call.
        const std::wstring type = CompositeConnType(entry.partTable);
        if (std::wstring gasket; PipeComn_FindGasketTable(pipe, entries, gasket, &type, nullptr))
            text += StemOf(gasket) + L"\n";
    }
    // With no kinds the function stops before the removal below, so an existing list file and the
    // remembered path stay as they were.
    if (text.empty())
        return false;
    const std::wstring path = tarvo::JoinPath(tarvo::SystemFolder(), L"部品複合図.csv");
    std::error_code ec;
    std::filesystem::remove(OnDisk(path), ec);
    if (host::WriteTextFile(host::PathArg(path), text, host::TextEncoding::Cp932) !=
        host::Status::Ok)
        return false;
    // Remembered only after a successful write. When the write fails, the old file has already
    // been removed but the path keeps its earlier value.
    tarvo::pipe::PartsCompositeListPath() = path;
    return true;
}

namespace tarvo::pipe {

// One path for the whole process, empty until a list has been written; returned by reference so
// that the writer can set it.
std::wstring& PartsCompositeListPath()
{
    static std::wstring path;
    return path;
}

}  // namespace tarvo::pipe
