/*
 * Serves 3D layers and 3D blocks by the names derived from their plan counterparts. One function
 * adds the 3D layer of a plan layer; the other rewrites a caller's list of block names in place,
 * matching it against the references in model space.
 */
#include "AddIn/KXDrag3D/display/model_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <memory>
#include <string>

namespace kxdrag3d {
namespace {

constexpr wchar_t kModelBlockPrefix[] = L"_KX_3D";

}  // namespace

bool Make3dLayer(host::ObjectId layer)
{
    // Name and database are copied out so that the layer is closed again before its table is
    // opened for write.
    std::wstring name;
    host::Database* db = nullptr;
    {
        auto record = host::OpenForRead<host::LayerRecord>(layer);
        if (!record)
            return false;
        name = kModelBlockPrefix + std::wstring(record->Name());
        db = record->GetDatabase();
    }
    if (db == nullptr)
        return false;
    auto table = host::OpenForWrite<host::LayerTable>(db->LayerTableId());
    if (!table)
        return false;
    // An existing layer counts as success and keeps its properties, so repeated calls do no harm.
    if (table->Has(name))
        return true;
    return static_cast<bool>(table->Add(std::make_unique<host::LayerRecord>(name)));
}

int PairBlockNamesWithHandles(host::StringList& names)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 0;
    host::ObjectIdList entities;
    if (auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
        entities = space->EntityIds();
    auto blocks = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return 0;
    int replaced = 0;
    for (const host::ObjectId id : entities) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        const std::wstring blockName = reference->BlockName();
        const std::wstring handle = reference->GetHandle().ToText();
        const auto model = blocks->GetId(kModelBlockPrefix + handle);
        // A reference without a 3D block uses up no name in the list.
        if (!model)
            continue;
        for (std::wstring& name : names) {
            if (name.empty() || !host::EqualCaseless(name, blockName))
                continue;
            // With the names A, A and two references of A that have 3D blocks, the first reference
            // turns the first entry into text such as "2F|1A". That entry no longer equals A, so
            // the second reference takes the second entry.
            name = model->GetHandle().ToText() + L"|" + handle;
            ++replaced;
            // One reference replaces one name at most; equal names further on are left for later
            // references.
            break;
        }
    }
    return replaced;
}

}  // namespace kxdrag3d
