// The drawing number, folder, copy and drawing rows of one registered file.
#include "AddIn/KXPlant/commands/drawing_file_step.h"

#include "AddIn/KXPlant/db/ado_database.h"
#include "AddIn/KXPlant/db/builders.h"
#include "AddIn/KXPlant/db/equipment_rows.h"
#include "AddIn/KXPlant/db/schema.h"
#include "AddIn/KXPlant/ui/touroku_texts.h"
#include "hostutil/folder_chain.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>

namespace kxplant {

namespace {

using namespace kxplant::touroku;
using kxplant::db::DbValue;
namespace schema = kxplant::db::schema;

constexpr int kDrawingNumbering = 3;

bool HasExtension(const std::wstring& name, const wchar_t* extension)
{
    const std::size_t dot = name.rfind(L'.');
    return dot != std::wstring::npos && host::EqualCaseless(name.substr(dot), extension);
}

// The code of the kind whose name is the row's kind text; 0 when none has it.
unsigned KindCode(const RegistrationSetup& setup, const std::wstring& kind)
{
    for (std::size_t i = 0; i < setup.kindNames.size() && i < setup.kindCodes.size(); ++i)
        if (setup.kindNames[i] == kind)
            return setup.kindCodes[i];
    return 0;
}

// The drawing's rows: T_ZUMEN inserted or updated, and T_KX_ZUMEN_KUBUN's row made again when
// that table exists. False when a statement fails; a failed delete of the old kind rows is a
// failure too (not a success without the new row), and the caller rolls the rows back.
bool WriteDrawingRows(CAdoDatabase* db, int number, const host::StringList& names,
                      const kxplant::db::DbParams& values)
{
    const kxplant::db::DbParams key{DbValue::Number(number)};
    const int existing = FmDb_CountRows(db, schema::kZumen, {schema::kF001}, key);
    const kxplant::db::Statement upsert =
        existing <= 0 ? FmDb_MakeUpsert(schema::kZumen, names, values)
                      : FmDb_MakeUpsert(schema::kZumen, names, values, {schema::kF001}, key);
    if (upsert.IsEmpty() || db->Execute(upsert.sql, upsert.values) != 0)
        return false;
    if (!db->UserTableExists(schema::kZumenKubun))
        return true;
    const std::wstring table = L"\"" + std::wstring(schema::kZumenKubun) + L"\"";
    if (db->Execute(L"DELETE FROM " + table + L" WHERE \"" + schema::kZumenKubunNo + L"\" = ?",
                    key) != 0)
        return false;
    return db->Execute(L"INSERT INTO " + table + L" VALUES (?, ?, ?, ?)",
                       {DbValue::Number(number), DbValue::Number(1),
                        DbValue::Text(FmDb_GetNowText()), DbValue::Null()}) == 0;
}

}  // namespace

bool IsOneFolderName(const std::wstring& text)
{
    return !text.empty() && text != L"." && text != L".." &&
           text.find_first_of(L"\\/") == std::wstring::npos;
}

DrawingFileOutcome RegisterDrawingFile(const RegistrationSetup& setup, const RegistrationRow& row,
                                       unsigned facilityCode)
{
    if (row.kind.empty())
        return {.error = kNoKind};
    int number = 0;
    if (const int result = FmDb_GetAutoNumber(setup.db, kDrawingNumbering, number, false);
        result != 0)
        return {.error = host::Format(kNoDrawingNumberCode, result)};

    StoredDrawing stored;
    stored.drawingNumber = number;
    const std::wstring numberText = host::Format(L"%010ld", static_cast<long>(number));
    // Facility and kind texts come from the database and become folder names: each must be one.
    if (!IsOneFolderName(setup.facilityName) || !IsOneFolderName(row.kind))
        return {.error = host::Format(kFolderFailed, host::syserr::kPathNotFound)};
    stored.targetFolder =
        host::Format(L"%s\\%s\\%s\\", setup.managementFolder, setup.facilityName, row.kind);
    if (const hostutil::FolderChainOutcome made = hostutil::MakeFolderChain(stored.targetFolder);
        made.systemError != 0)
        return {.error = host::Format(kFolderFailed, made.systemError)};

    // A ".dwg" name is read as the DXF beside it, and stored as DXF.
    std::wstring source = row.path;
    std::wstring storedName = row.fileName;
    stored.isDrawing = HasExtension(row.fileName, L".dxf") || HasExtension(row.fileName, L".dwg");
    if (HasExtension(row.fileName, L".dwg")) {
        const auto beside = host::dxf::DrawingFileToRead(host::PathArg(row.path).Resolve());
        source = beside ? host::PathToText(*beside) : row.path;
        storedName = storedName.substr(0, storedName.rfind(L'.')) + L".dxf";
    }
    stored.storedPath = host::Format(L"%s%s_%s", stored.targetFolder, numberText, storedName);
    stored.sourcePath = source;
    if (host::CopyFileTo(source, stored.storedPath, false) != host::Status::Ok) {
        const int error = host::LastSystemError();
        return {.error = error == host::syserr::kFileExists
                             ? host::Format(kStoredNameExists, stored.storedPath)
                             : host::Format(kCopyFailed, error)};
    }

    const std::size_t dot = row.fileName.find(L'.');
    const std::wstring title =
        dot == std::wstring::npos ? std::wstring() : row.fileName.substr(0, dot);
    const host::StringList names{schema::kF001, schema::kF002, schema::kF004,
                                 schema::kF005, schema::kF006, schema::kF008};
    const kxplant::db::DbParams values{
        DbValue::Number(number),
        DbValue::Text(std::to_wstring(facilityCode)),
        DbValue::Text(title),
        DbValue::Text(std::to_wstring(KindCode(setup, row.kind))),
        DbValue::Text(FmDb_GetNowText()),
        DbValue::Text(host::Format(L"%s_%s", numberText, storedName))};
    // The drawing's rows go in together or not at all.
    if (setup.db->BeginTrans() != 0)
        return {.error = kRegistrationFailed};
    if (!WriteDrawingRows(setup.db, number, names, values)) {
        setup.db->RollbackTrans();
        return {.error = kRegistrationFailed};
    }
    setup.db->CommitTrans();
    return {.stored = stored};
}

}  // namespace kxplant
