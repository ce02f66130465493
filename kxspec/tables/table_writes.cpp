#include "kxspec/tables/table_writes.h"

#include "kxspec/tables/spec_records.h"
#include "kxspec/tables/spec_state.h"
#include "kxspec/tables/table_text.h"

#include "host/base/atomic_file.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace kxspec {

namespace {

constexpr wchar_t kMaterialTable[] = L"Material.csv";
constexpr wchar_t kAttrDefaultsTable[] = L"AttrDef.csv";
constexpr char kLineEnd[] = "\r\n";

// The head of a written row: category, 8 blanks, kind text, 22 blanks, material.
std::wstring RowHead(const std::wstring& category, const std::wstring& kind,
                     const std::wstring& material)
{
    return host::Format(L"%s        |%s                      |%s", category, kind, material);
}

std::wstring BossTail(const std::wstring& size, const std::wstring& boss)
{
    return host::Format(L"        |%s|%s", size, boss);
}

// Element fields after a head: the first padded with 8 blanks, the others after "|" alone.
struct ElementFields {
    std::wstring text;
    void Add(const std::wstring& name)
    {
        text += text.empty() ? L"        |" : L"|";
        text += name;
    }
};

// Copies the file into the temporary folder as "<name>_bk", replacing an older copy.
bool BackUp(const std::wstring& path, const std::wstring& name)
{
    const std::filesystem::path backup = host::TempFolder() / host::ToPath(name + L"_bk");
    return host::CopyFileTo(host::PathArg(path), host::PathArg(backup), true) == host::Status::Ok;
}

// The new contents of a table, line by line, committed as one replacement.
class TableWriter {
public:
    explicit TableWriter(host::TextEncoding encoding) : m_encoding(encoding) {}

    void Keep(const TableLine& line) { m_bytes += line.bytes + line.ending; m_open = line.ending.empty(); }
    void Write(const std::wstring& text)
    {
        if (m_open)
            m_bytes += kLineEnd;  // a new row starts on a line of its own
        m_bytes += EncodeLine(text, m_encoding) + kLineEnd;
        m_open = false;
    }
    bool Commit(const std::wstring& path) const
    {
        host::AtomicFile file;
        const auto target = host::PathArg(path).Resolve();
        if (file.Begin(target) != host::Status::Ok || file.Write(m_bytes) != host::Status::Ok ||
            file.Commit() != host::Status::Ok) {
            host::LogLine(file.LastMessage());
            return false;
        }
        return true;
    }

private:
    host::TextEncoding m_encoding;
    std::string m_bytes;
    bool m_open = false;  // the last kept line has no line end
};

// A data row of Material.csv: decoded, not a comment, more than 2 fields.
bool DataRowFields(const TableLine& line, host::StringList& fields)
{
    if (!line.decoded || (!line.text.empty() && line.text.front() == L'#'))
        return false;
    return SpecTable_Split(line.text, fields) > 2;
}

std::wstring Unmarked(const std::wstring& name)
{
    return !name.empty() && name.front() == kCurrentMark ? name.substr(1) : name;
}

bool IsMarked(const std::wstring& name)
{
    return !name.empty() && name.front() == kCurrentMark;
}

// Set current on one row; nullopt when the element is already the current one.
std::optional<std::wstring> SetCurrentRow(const host::StringList& f, const std::wstring& element)
{
    std::wstring row = RowHead(f[0], f[1], f[2]);
    ElementFields fields;
    bool listed = false;
    for (std::size_t i = 3; i < f.size(); ++i) {
        if (IsMarked(f[i])) {
            if (Unmarked(f[i]) == element)
                return std::nullopt;
            fields.Add(Unmarked(f[i]));
        } else if (f[i] == element) {
            fields.Add(std::wstring(1, kCurrentMark) + f[i]);
            listed = true;
        } else {
            fields.Add(f[i]);
        }
    }
    row += fields.text;
    if (!listed)
        row += std::wstring(L"|") + kCurrentMark + element;
    return row;
}

std::wstring ModifiedRow(const host::StringList& f, const MaterialChange& change)
{
    std::wstring row = host::Format(L"%s        |%s                      |%s", f[0], f[1],
                                    change.material);
    if (host::WtoI(f[1]) == 0) {
        if (change.bossInUse != 0)
            row += BossTail(change.bossSize, change.boss);
        return row;
    }
    if (f.size() <= 3) {
        if (change.element != change.oldElement)
            row += std::wstring(L"        |") + kCurrentMark + change.element;
        return row;
    }
    ElementFields fields;
    for (std::size_t i = 3; i < f.size(); ++i) {
        std::wstring name = f[i];
        if (!IsMarked(name) && name == change.oldElement)
            name = change.element;
        else if (IsMarked(name) && Unmarked(name) == change.oldElement)
            name = change.element.empty() ? L"" : std::wstring(1, kCurrentMark) + change.element;
        if (!name.empty())
            fields.Add(name);
    }
    return row + fields.text;
}

// The row an add writes, or nullopt when the category definition file cannot be read.
std::optional<std::wstring> AddedRow(const std::wstring& infoFolder, const std::wstring& kindText,
                                     const MaterialChange& change)
{
    std::wstring row = RowHead(change.category, kindText, change.material);
    if (host::WtoI(kindText) == 0) {
        if (change.bossInUse != 0)
            row += BossTail(change.bossSize, change.boss);
        return row;
    }
    host::StringList names;
    if (!ReadCategoryDef(infoFolder, change.category, names))
        return std::nullopt;
    ElementFields fields;
    for (std::size_t i = 0; i < names.size(); ++i)
        fields.Add(change.element.empty() && i == 0 ? std::wstring(1, kCurrentMark) + names[i]
                                                    : names[i]);
    if (!change.element.empty())
        fields.Add(std::wstring(1, kCurrentMark) + change.element);
    return row + fields.text;
}

int Rewrite(const std::wstring& infoFolder, int operation, const MaterialChange& change)
{
    const std::wstring path = infoFolder + kMaterialTable;
    if (!BackUp(path, kMaterialTable))
        return kRewriteFailed;
    const auto file = ReadTableFile(path);
    if (!file)
        return kRewriteFailed;
    TableWriter out(file->encoding);
    std::wstring previousCategory, previousKind;
    bool added = false, lastWasCategory = false;
    host::StringList f;
    for (const TableLine& line : file->lines) {
        if (!DataRowFields(line, f)) {
            out.Keep(line);
            continue;
        }
        if (operation == kAdd && !added && previousCategory == change.category &&
            f[0] != previousCategory) {
            const auto row = AddedRow(infoFolder, previousKind, change);
            if (!row)
                return kCategoryDefUnreadable;
            out.Write(*row);
            added = true;
        }
        const bool target = f[0] == change.category;
        if (operation == kSetCurrent && target && f[2] == change.material) {
            const auto row = SetCurrentRow(f, change.element);
            if (!row)
                return kAlreadyCurrent;
            out.Write(*row);
        } else if (operation == kModify && target && f[2] == change.oldMaterial) {
            out.Write(ModifiedRow(f, change));
        } else if (operation == kDelete && target && f[2] == change.material) {
            // left out
        } else {
            out.Keep(line);
        }
        previousCategory = f[0];
        previousKind = f[1];
        lastWasCategory = target;
    }
    if (operation == kAdd && !added && lastWasCategory) {
        const auto row = AddedRow(infoFolder, previousKind, change);
        if (!row)
            return kCategoryDefUnreadable;
        out.Write(*row);
    }
    return out.Commit(path) ? kRewriteDone : kRewriteFailed;
}

// The attribute IDs of the table that shows the category: the kinds of its column groups.
host::StringList AttributeListsOf(const std::wstring& category)
{
    const SpecState& state = State();
    int table = 0;
    for (const SpecRowDef& group : state.rowDefs) {
        if (group.category == category) {
            table = group.table;
            break;
        }
    }
    host::StringList ids;
    if (table == 0)
        return ids;
    for (const SpecColumnDef& group : state.columnDefs)
        if (group.table == table && IsAttributeKind(group.kind))
            ids.push_back(group.kind);
    return ids;
}

std::wstring DefaultValues(const std::wstring& id, const std::wstring& category)
{
    for (const host::StringList& row : State().attrDefaults)
        if (row[0] == id && row[1] == category)
            return row[2];
    return {};
}

}  // namespace

bool IsPlainFileName(const std::wstring& name)
{
    return !name.empty() && name.find(L"..") == std::wstring::npos &&
           name.find_first_of(L"\\/:*?\"<>|") == std::wstring::npos;
}

int RewriteMaterialTable(const std::wstring& infoFolder, int operation, const MaterialChange& change)
{
    try {
        return Rewrite(infoFolder, operation, change);
    } catch (const std::exception& error) {
        host::LogLine(host::FromUtf8(error.what()));
        return kRewriteFailed;  // nothing was committed: the table is as it was
    }
}

int AddMaterialToAttrTables(const std::wstring& infoFolder, const std::wstring& category,
                            const std::wstring& material)
{
    if (State().attrDefaults.empty())
        return 1;
    host::StringList fields;
    for (const std::wstring& id : AttributeListsOf(category)) {
        const std::wstring name = id + L".csv";
        const std::wstring path = infoFolder + name;
        if (!host::PathExists(host::PathArg(path)))
            continue;
        if (!BackUp(path, name))
            return 0;
        const auto file = ReadTableFile(path);
        if (!file)
            return 0;
        bool present = false;
        for (const TableLine& line : file->lines)
            if (line.decoded && IsDataLine(line.text) && SpecTable_Split(line.text, fields) >= 2 &&
                fields[0] == material)
                present = true;
        const std::wstring defaults = DefaultValues(id, category);
        if (present || defaults.empty())
            continue;
        TableWriter out(file->encoding);
        for (const TableLine& line : file->lines)
            out.Keep(line);
        out.Write(host::Format(L"%s              |%s", material, defaults));
        if (!out.Commit(path))
            return 0;
    }
    return 1;
}

bool ReadCategoryDef(const std::wstring& infoFolder, const std::wstring& category,
                     host::StringList& names)
{
    names.clear();
    const std::wstring path = host::Format(L"%s%s.csv", infoFolder, category);
    if (!host::PathExists(host::PathArg(path)))
        return true;
    const auto file = ReadTableFile(path);
    if (!file)
        return false;
    host::StringList fields;
    for (const TableLine& line : file->lines) {
        if (!line.decoded || (!line.text.empty() && line.text.front() == L'#'))
            continue;
        SpecTable_Split(line.text, fields);
        for (const std::wstring& name : fields)
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
    }
    return true;
}

bool EnsureRouteTables(const std::wstring& infoFolder, const std::wstring& materialFolder,
                       const std::wstring& material)
{
    if (!IsPlainFileName(material))
        return false;  // a material name never leaves the material folder
    for (const wchar_t* ending : {L"-RT.csv", L"-RB.csv"}) {
        const std::wstring target = materialFolder + material + ending;
        if (host::PathExists(host::PathArg(target)))
            continue;
        const std::wstring source = infoFolder + L"PIPE" + ending;
        if (host::CopyFileTo(host::PathArg(source), host::PathArg(target), false) !=
            host::Status::Ok)
            return false;
    }
    return true;
}

}  // namespace kxspec

int MaterialTable_Rewrite(int operation, const MaterialChange& change)
{
    return kxspec::RewriteMaterialTable(kxspec::State().folders.info, operation, change);
}

int AttrTables_AddMaterial(const std::wstring& category, const std::wstring& material)
{
    return kxspec::AddMaterialToAttrTables(kxspec::State().folders.info, category, material);
}

bool CategoryDef_Read(const std::wstring& category, host::StringList& names)
{
    return kxspec::ReadCategoryDef(kxspec::State().folders.info, category, names);
}

bool RouteTables_Ensure(const std::wstring& material)
{
    const kxspec::SpecFolders& folders = kxspec::State().folders;
    return kxspec::EnsureRouteTables(folders.info, folders.material(), material);
}
