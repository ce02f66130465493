/*
 * Reads the palette's four tables from two folders into one PaletteTables value. A failed table
 * does not stop the others: it is left empty and adds a message, which the palette prints when it
 * opens.
 */
#include "AddIn/KxAinKikiNo/palette/palette_tables.h"

#include "AddIn/KxAinKikiNo/palette/palette_lists.h"

#include "host/base/paths.h"
#include "kxcomn/data/tables.h"

namespace kikino {

namespace {

// The rows of a "|" table; false when the file cannot be read or holds no data line.
bool ReadRows(const std::filesystem::path& file, TableRows& rows)
{
    // The reader hands out rows allocated for the caller. They are copied and then freed, also
    // after a failed read, which may have delivered some rows already.
    std::vector<host::StringList*> owned;
    const bool read =
        !file.empty() &&
        KxComn_ReadConfigFile(host::PathToText(file).c_str(), owned, 0, nullptr, L"|", 0) == 0;
    for (const host::StringList* row : owned)
        rows.push_back(*row);
    KxComn_RemoveAllFree(owned);
    return read && !rows.empty();
}

void Read(const std::filesystem::path& folder, const wchar_t* name, TableRows& rows,
          std::vector<std::wstring>& messages)
{
    rows.clear();
    if (folder.empty() || !ReadRows(folder / host::ToPath(name), rows)) {
        // Drops rows of a read that broke off, so a table is either whole or empty.
        rows.clear();
        messages.push_back(std::wstring(L"\n") + name + L"を読み込めません");
    }
}

}  // namespace

std::filesystem::path NumberTablesFolder(const std::filesystem::path& systemFolder)
{
    // An empty folder stays empty; appending to it would give a relative path.
    return systemFolder.empty() ? systemFolder : systemFolder / host::ToPath(L"機器番号設定");
}

PaletteTables ReadPaletteTables(const std::filesystem::path& partsFolder,
                                const std::filesystem::path& systemFolder)
{
    PaletteTables tables;
    const std::filesystem::path folder = NumberTablesFolder(systemFolder);
    Read(partsFolder, L"属性IDパラメータ.csv", tables.attributes, tables.messages);
    TableRows shapes;
    Read(folder, L"形状.csv", shapes, tables.messages);
    // Filtered before storing, so that indexes into tables.shapes match the shape combo's items.
    tables.shapes = ShapeRowsOf(shapes);
    Read(folder, L"機器番号設定仕様テーブル.csv", tables.mechanicalSpecs, tables.messages);
    Read(folder, L"機器番号設定電気仕様テーブル.csv", tables.electricalSpecs, tables.messages);
    return tables;
}

}  // namespace kikino
