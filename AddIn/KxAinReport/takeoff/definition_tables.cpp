#include "AddIn/KxAinReport/takeoff/definition_tables.h"

#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/takeoff/error_log.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/attribute_id_tables.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/result.h"
#include "host/base/text.h"

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace definition_tables_local {

enum class TableFolder { StandardParts, TakeOff };

struct DefinitionTableFile {
    DefinitionTable table;
    TableFolder folder;
    unsigned fileNameId;
};

constexpr DefinitionTableFile kDefinitionTableFiles[] = {
    {DefinitionTable::AttributeParameters, TableFolder::StandardParts,
     res::kAttributeParameterFile},
    {DefinitionTable::AttributeTitles, TableFolder::StandardParts, res::kAttributeTitleFile},
    // The take-off folder's tables drop every row whose first column begins "#".
    {DefinitionTable::MemberKinds, TableFolder::TakeOff, res::kMemberKindFile},
    {DefinitionTable::WireKinds, TableFolder::TakeOff, res::kWireKindFile},
    {DefinitionTable::ConduitMaterials, TableFolder::TakeOff, res::kConduitMaterialFile},
};

std::wstring SettingsValue(unsigned keyId)
{
    return MainConfigValue(LoadText(res::kSettingsSection), LoadText(keyId)).value_or(L"");
}

// The rows of a table of the take-off folder; false when it cannot be read (or holds no row).
bool ReadTakeOffRows(const std::wstring& path, TableRows& out)
{
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0) != 0) {
        KxComn_RemoveAllFree(rows);
        return false;
    }
    out.clear();
    for (host::StringList* row : rows) {
        if (row == nullptr)
            continue;
        if (!row->empty() && !(*row)[0].empty() && (*row)[0][0] == L'#')
            continue;
        out.push_back(std::move(*row));
    }
    KxComn_RemoveAllFree(rows);
    return true;
}

// The rows of the attribute-parameter table: every line is a row, a leading "#" included, since
// an attribute ID may begin with one; false when it cannot be read (or holds no row).
bool ReadParameterRows(const std::wstring& path, TableRows& out)
{
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|',
                                  kxcomn::TableRules{.endLine = true, .comments = false});
    if (!rows) {
        if (rows.status() != host::Status::FileNotFound)
            host::LogLine(rows.error().message);
        return false;
    }
    if (rows->empty())
        return false;
    out = std::move(*rows);
    return true;
}

// The rows of a table; the attribute-title table through the library's reader of ID tables.
// False when the table cannot be read (or holds no row).
bool ReadDefinitionRows(const std::wstring& path, DefinitionTable table, TableFolder folder,
                        TableRows& out)
{
    if (folder == TableFolder::TakeOff)
        return ReadTakeOffRows(path, out);
    if (table == DefinitionTable::AttributeParameters)
        return ReadParameterRows(path, out);
    TableRows rows = kxcomn::ReadIdTable(path);
    if (rows.empty())
        return false;
    out = std::move(rows);
    return true;
}

}  // namespace definition_tables_local

int LoadDefinitionTables()
{
    TakeOffWorkRecord& work = TakeOffWork();
    for (TableRows& rows : work.tables)
        rows.clear();
    if (!MainConfigQueryBound())
        return 1;

    const std::wstring standardParts =
        definition_tables_local::SettingsValue(res::kStandardPartsKey);
    const std::wstring system = definition_tables_local::SettingsValue(res::kSystemFolderKey);
    work.takeOffFolder = system + LoadText(res::kTakeOffFolder);
    const std::wstring ciNet =
        host::ToUpperAscii(definition_tables_local::SettingsValue(res::kCiNetOutputKey));
    work.ciNetOutput = ciNet.find(L"ON") != std::wstring::npos && !work.morvanCustomer;
    if (!work.codeSetFolder.empty())
        work.takeOffFolder = system + work.codeSetFolder;

    work.parameterNames = {};
    for (const definition_tables_local::DefinitionTableFile& file :
         definition_tables_local::kDefinitionTableFiles) {
        const std::wstring& folder =
            file.folder == definition_tables_local::TableFolder::StandardParts ? standardParts
                                                                               : work.takeOffFolder;
        const std::wstring path = host::Format(L"%s\\%s", folder, LoadText(file.fileNameId));
        if (!definition_tables_local::ReadDefinitionRows(
                path, file.table, file.folder, work.tables[static_cast<std::size_t>(file.table)])) {
            (void)WriteErrorLog(LoadText(res::kTableReadFailed) + L"\n", path);
            return 1;
        }
    }
    return 0;
}

}  // namespace kxreport
