// The equipment of one stored drawing: registered, marked, linked and saved.
#include "AddIn/KXPlant/commands/equipment_step.h"

#include "AddIn/KXPlant/db/ado_database.h"
#include "AddIn/KXPlant/db/equipment_rows.h"
#include "AddIn/KXPlant/drawing/drawing_properties.h"
#include "AddIn/KXPlant/drawing/xref_copies.h"
#include "AddIn/KXPlant/link/link_records.h"
#include "AddIn/KXPlant/ui/touroku_texts.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/dxf/backup_write.h"
#include "host/dxf/dxf_file.h"

#include <optional>

namespace kxplant {

namespace {

using namespace kxplant::touroku;

constexpr wchar_t kDrawingNumberProperty[] = L"図面番号";
constexpr wchar_t kFacilityCodeProperty[] = L"施設名ｺｰﾄﾞ";

// The attribute pair of an equipment: F001 "-1" (a new one), F002 the facility code, then each
// KX_ATTR element split at "|" into its id and value. Nothing when KX_ATTR cannot be read.
std::optional<std::pair<host::StringList, host::StringList>> AttributePair(host::ObjectId entity,
                                                                           unsigned facilityCode)
{
    host::StringList elements;
    if (ApiComn_extractAttributesArrayID(entity, kxcomn::kAttributeApp, &elements, false) != 0)
        return std::nullopt;
    // The two lists run in parallel, ids[i] naming values[i]. For facility 12 and one element
    // "F003|Pump|1" they become F001, F002, F003 and -1, 12, Pump.
    host::StringList ids{L"F001", L"F002"};
    host::StringList values{L"-1", std::to_wstring(facilityCode)};
    for (const std::wstring& element : elements) {
        host::StringList fields;
        (void)KxComn_GetSplitString(element.c_str(), fields, nullptr, L"|");
        // Both lists grow by one for each element, even when a part is missing, so that later
        // pairs do not shift. An element without "|" gets an empty value.
        ids.push_back(fields.empty() ? std::wstring() : fields[0]);
        values.push_back(fields.size() > 1 ? fields[1] : std::wstring());
    }
    return std::make_pair(std::move(ids), std::move(values));
}

// The two flags decide how the file ends: error leads to a rollback whatever save says, save alone
// to writing and committing, and neither to a rollback without an error text.
struct EntityLoopFlags {
    bool save = false;
    bool error = false;
};

// One entity of model space; false when the loop must end (error set).
bool RegisterEntity(CAdoDatabase* db, host::Database& side, host::ObjectId entity,
                    const StoredDrawing& stored, unsigned facilityCode, EntityLoopFlags& flags)
{
    host::StringList link;
    if (ApiComn_extractAttributesArrayID(entity, kLinkApp, &link, false) != 0) {
        flags.save = true;  // an ordinary entity: the copy is saved with its properties
        return true;
    }
    // Other linked objects are passed over without setting save. A drawing that holds nothing but
    // such objects therefore ends as RolledBack, and its file is not rewritten.
    if (link.empty() || link[0].empty() || link[0][0] != L'0')
        return true;
    auto pair = AttributePair(entity, facilityCode);
    if (!pair)
        return true;
    kxplant::db::ComponentPairs components;
    const int number = FmDb_RegisterSetubi(db, pair->first, pair->second, components);
    // -1 means that the registration failed. Ending the loop here leaves the rows of earlier
    // entities to the caller's rollback.
    if (number == -1) {
        flags.error = true;
        return false;
    }
    // An equipment row whose number cannot be written onto its block would stay unlinked: the
    // file's work is rolled back.
    if (SetXDataStrings(side, entity, kEquipmentNumberApp, {std::to_wstring(number)}) != 0 ||
        !FmDb_AddSetubiRireki(db, number) ||
        !FmDb_LinkZumenSetubi(db, stored.drawingNumber, number)) {
        flags.error = true;
        return false;
    }
    // Set only after the number is on the block and the history and link rows are in, so an
    // equipment asks for a save only when it is complete.
    flags.save = true;
    if (!components.empty()) {
        host::StringList texts;
        for (const kxplant::db::ComponentPair& component : components)
            texts.push_back(host::Format(L"%d|%d", component.slot, component.number));
        (void)SetXDataStrings(side, entity, kComponentNumbersApp, texts);
    }
    return true;
}

}  // namespace

// Keeps the stored file and the database in step: rows are added while the drawing is changed in
// memory, and both become permanent only at the end. The early steps that can fail run before the
// transaction begins, so their returns need no rollback.
EquipmentStepOutcome RegisterDrawingEquipment(CAdoDatabase* db, const StoredDrawing& stored,
                                              unsigned facilityCode, RegistrationProgress& progress)
{
    const std::filesystem::path storedFile = host::PathArg(stored.storedPath).Resolve();
    const std::filesystem::path folder = host::PathArg(stored.targetFolder).Resolve();
    const std::filesystem::path original = host::PathArg(stored.sourcePath).Resolve().parent_path();
    if (const int copied =
            CopyExternalReferences(storedFile, original, folder, stored.drawingNumber, 1);
        copied != 0)
        return {EquipmentStepEnd::Failed, host::Format(kXrefCopyFailed, copied)};

    host::Result<host::dxf::ReadOutcome> read = host::dxf::Read(storedFile);
    if (!read)
        return {EquipmentStepEnd::Failed, kCopyUnreadable};
    host::Database& side = read->db;
    host::ObjectIdList entities;
    {
        // The inner block closes the model space record once the ids are copied out, so it is not
        // held open while the loop changes the entities.
        auto space = side.OpenForRead<host::BlockRecord>(side.ModelSpaceId());
        if (!space)
            return {EquipmentStepEnd::Failed, kCopyUnreadable};
        entities = space->EntityIds();
    }
    progress.SetRange(0, static_cast<int>(entities.size()));
    if (db->BeginTrans() != 0)
        return {EquipmentStepEnd::NoTransaction, kTourokuNoTransaction};

    EntityLoopFlags flags;
    int done = 0;
    for (const host::ObjectId entity : entities) {
        const bool goOn = RegisterEntity(db, side, entity, stored, facilityCode, flags);
        // Advances for skipped and failed entities too, so the position reaches the range end
        // whenever the loop runs through.
        progress.SetPosition(++done);
        if (!goOn)
            break;
    }
    (void)SetDrawingProperty(side, kDrawingNumberProperty, std::to_wstring(stored.drawingNumber));
    (void)SetDrawingProperty(side, kFacilityCodeProperty, std::to_wstring(facilityCode));

    if (flags.save && !flags.error) {
        // The file is written before the commit because a failed write can still take the rows
        // back. Committing first could leave rows whose numbers are on no block of the stored
        // file.
        if (!host::dxf::WriteKeepingBackup(side, storedFile)) {
            db->RollbackTrans();
            return {EquipmentStepEnd::Failed, kRegistrationFailed};
        }
        db->CommitTrans();
        return {EquipmentStepEnd::Committed, {}};
    }
    // Reached after an error or when nothing asked for a save, as with an empty model space. The
    // marks and properties set so far exist only in the side database and are dropped with it.
    db->RollbackTrans();
    if (flags.error)
        return {EquipmentStepEnd::Failed, kRegistrationFailed};
    return {EquipmentStepEnd::RolledBack, {}};
}

}  // namespace kxplant
