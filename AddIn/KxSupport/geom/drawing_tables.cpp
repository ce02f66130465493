/*
 * Finds layers and text styles by name in the working drawing, creates or switches layers, and
 * adds entities to model space. The finders share FindRecord, which is told the table type and the
 * database method giving that table's id. Functions that hand out an id null it first, so a
 * failure never leaves the caller with an old one.
 */
#include "AddIn/KxSupport/geom/drawing_tables.h"

#include "hostutil/entities_core.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"

namespace kxsupport {

namespace {

// The tables compare names without regard to case.
template <class Table>
bool FindRecord(host::ObjectId (host::Database::*tableId)() const, std::wstring_view name,
                host::ObjectId& id)
{
    // Cleared before name is used; a missing database, a closed table and an unknown name all end
    // in false with this null id.
    id = {};
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    auto table = db->OpenForRead<Table>((db->*tableId)());
    if (!table)
        return false;
    auto found = table->GetId(name);
    if (!found)
        return false;
    id = *found;
    return true;
}

// Does not create a missing layer: LayerOff and LayerOn both fail on a name FindLayer does not
// know.
bool SwitchLayer(std::wstring_view name, bool off)
{
    host::ObjectId id;
    if (!FindLayer(name, id))
        return false;
    auto layer = host::OpenForWrite<host::LayerRecord>(id);
    if (!layer)
        return false;
    return layer->SetOff(off) == host::Status::Ok;
}

}  // namespace

bool FindLayer(std::wstring_view name, host::ObjectId& id)
{
    return FindRecord<host::LayerTable>(&host::Database::LayerTableId, name, id);
}

bool EnsureLayer(std::wstring_view name, host::ObjectId& id)
{
    id = {};
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // In the working drawing itself there is no other layer to copy: a new one has default
    // properties.
    host::ObjectId found;
    // The result goes into a local first, so id stays null unless the layer was really obtained.
    if (hostutil::FindOrCopyLayer(*db, name, found) != hostutil::LayerFinding::Found)
        return false;
    id = found;
    return true;
}

bool LayerOff(std::wstring_view name)
{
    return SwitchLayer(name, true);
}

bool LayerOn(std::wstring_view name)
{
    return SwitchLayer(name, false);
}

bool FindTextStyle(std::wstring_view name, host::ObjectId& id)
{
    return FindRecord<host::TextStyleTable>(&host::Database::TextStyleTableId, name, id);
}

bool AppendToModelSpace(std::unique_ptr<host::Entity> entity, host::ObjectId& id)
{
    id = {};
    host::ObjectId added;
    switch (hostutil::AddToModelSpace(entity, added)) {
        case hostutil::EntityAdding::Added:
        // The entity is in the drawing even if it was not redrawn, so this counts as success and
        // its id must reach the caller.
        case hostutil::EntityAdding::NotRedrawn:
            id = added;
            return true;
        case hostutil::EntityAdding::NoBlockTable:
        case hostutil::EntityAdding::NoModelSpace:
            host::Print(L"\nBlockTableRecordのｵｰﾌﾟﾝに失敗しました。");
            return false;  // the entity, still ours, is freed here
        // Unlike the two cases above, a failed append prints nothing, so only the false answer
        // tells the caller.
        case hostutil::EntityAdding::AppendFailed:
            return false;
    }
    return false;
}

}  // namespace kxsupport
