// Layer, colour and linetype of entities (their attributes too), layers on and off, and layer
// look-up or creation in any drawing.
#include "hostutil/entities.h"
#include "hostutil/entities_core.h"
#include "hostutil/files.h"
#include "hostutil/standard_linetypes.h"

#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/sysvars.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The drawing an entity's names belong to: its own, or the working one while it is in none.
host::Database* DrawingOf(const host::Entity& entity)
{
    host::Database* db = entity.GetDatabase();
    return db != nullptr ? db : host::WorkingDatabase();
}

// Applies set to the entity, made writable for the change when it is open for read only, and to
// the attributes of a block reference. An entity that cannot be made writable is left as it is.
// An upgraded entity goes back to read afterwards, so the caller's open ends as it began.
void ApplyToEntity(host::Entity& entity, const std::function<void(host::Entity&)>& set)
{
    const bool upgrade = entity.IsDatabaseResident() && !entity.IsWriteEnabled();
    if (upgrade && entity.UpgradeOpen() != host::Status::Ok)
        return;
    set(entity);
    if (upgrade)
        (void)entity.DowngradeOpen();
    const auto* reference = host::Cast<host::BlockReference>(&entity);
    if (reference == nullptr || !entity.IsDatabaseResident())
        return;
    for (host::ObjectId attributeId : reference->AttributeIds()) {
        if (auto attribute = host::OpenForWrite<host::Entity>(attributeId))
            set(*attribute);
    }
}
}  // namespace

namespace hostutil {

void SetEntityLayer(host::Entity& entity, std::wstring_view layerName)
{
    if (host::Database* db = DrawingOf(entity))
        (void)host::FindOrAddLayer(*db, layerName);
    ApplyToEntity(entity, [&](host::Entity& e) { (void)e.SetLayer(layerName); });
}

void SetEntityColor(host::Entity& entity, int colorIndex)
{
    ApplyToEntity(entity, [&](host::Entity& e) { (void)e.SetColorIndex(colorIndex); });
}

void SetEntityLinetype(host::Entity& entity, std::wstring_view linetypeName)
{
    host::Database* db = DrawingOf(entity);
    if (db == nullptr)
        return;
    bool known = false;
    if (auto table = db->OpenForRead<host::LinetypeTable>(db->LinetypeTableId()))
        known = table->Has(linetypeName);
    if (!known)
        (void)LoadStandardLinetype(*db, linetypeName);
    ApplyToEntity(entity, [&](host::Entity& e) { (void)e.SetLinetype(linetypeName); });
}

std::optional<bool> SwitchLayerOff(std::wstring_view layerName, bool off)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    auto table = db->OpenForRead<host::LayerTable>(db->LayerTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(layerName);
    table.Close();
    if (!id)
        return false;
    auto layer = host::OpenForWrite<host::LayerRecord>(*id);
    if (!layer)
        return false;
    const bool wasOff = layer->IsOff();
    (void)layer->SetOff(off);
    return wasOff;
}

LayerFinding FindOrCopyLayer(host::Database& db, std::wstring_view layerName, host::ObjectId& id)
{
    auto table = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
    if (!table)
        return LayerFinding::NoLayerTable;
    if (auto found = table->GetId(layerName)) {
        id = *found;
        return LayerFinding::Found;
    }
    // A layer the working drawing has comes over with its properties.
    std::unique_ptr<host::LayerRecord> record;
    host::Database* working = host::WorkingDatabase();
    if (working != nullptr && working != &db) {
        auto workingTable = working->OpenForRead<host::LayerTable>(working->LayerTableId());
        auto source = workingTable ? workingTable->GetId(layerName)
                                   : host::Result<host::ObjectId>(host::Status::KeyNotFound);
        if (source) {
            if (auto layer = host::OpenForRead<host::LayerRecord>(*source)) {
                std::unique_ptr<host::DbObject> copy = layer->Clone();
                record.reset(static_cast<host::LayerRecord*>(copy.release()));
            }
        }
    }
    if (record == nullptr)
        record = std::make_unique<host::LayerRecord>(layerName);
    // A linetype the drawing lacks cannot go with the copy.
    auto linetypes = db.OpenForRead<host::LinetypeTable>(db.LinetypeTableId());
    if (!linetypes || !linetypes->Has(record->Linetype()))
        (void)record->SetLinetype(L"Continuous");
    linetypes.Close();
    auto added = table->Add(std::move(record));
    if (!added) {
        (void)host::ReportFailure(
            {added.status(), L"layer " + std::wstring(layerName) + L" could not be added"}, 0);
        return LayerFinding::NotAdded;
    }
    id = *added;
    return LayerFinding::Found;
}

}  // namespace hostutil

extern "C" {

HOSTUTIL_API int ApiComn_SetLayer(host::Entity* entity, const wchar_t* layerName)
{
    if (entity == nullptr || layerName == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        hostutil::SetEntityLayer(*entity, layerName);
        return 0;
    });
}

HOSTUTIL_API int ApiComn_SetColor(host::Entity* entity, int colorIndex)
{
    if (entity == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        hostutil::SetEntityColor(*entity, colorIndex);
        return 0;
    });
}

HOSTUTIL_API int ApiComn_SetLineType(host::Entity* entity, const wchar_t* linetypeName)
{
    if (entity == nullptr || linetypeName == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        hostutil::SetEntityLinetype(*entity, linetypeName);
        return 0;
    });
}

HOSTUTIL_API int ApiComn_SetLayerOnOff(const wchar_t* layerName, bool off)
{
    return host::Guarded(-1, [&] {
        // A null name finds no layer; the layer table is still looked at first.
        const std::optional<bool> wasOff = hostutil::SwitchLayerOff(
            layerName != nullptr ? std::wstring_view(layerName) : std::wstring_view(), off);
        if (!wasOff)
            return -1;
        return *wasOff ? 1 : 0;
    });
}

HOSTUTIL_API int ApiComn_GetLayerID(host::Database* db, const wchar_t* layerName,
                                    host::ObjectId* id)
{
    if (db == nullptr || layerName == nullptr || id == nullptr)
        return 1;
    return host::Guarded(
        1, [&] { return static_cast<int>(hostutil::FindOrCopyLayer(*db, layerName, *id)); });
}

}  // extern "C"
