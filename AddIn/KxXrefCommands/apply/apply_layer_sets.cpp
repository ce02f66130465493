#include "AddIn/KxXrefCommands/apply/apply_layer_sets.h"

#include "AddIn/KxXrefCommands/app/hand_over.h"
#include "AddIn/KxXrefCommands/drawing/layout_entities.h"
#include "AddIn/KxXrefCommands/layersets/colour_text.h"
#include "AddIn/KxXrefCommands/layersets/name_list.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

namespace kxxref {

namespace {

void RecolorEntity(host::ObjectId id, int colorIndex)
{
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return;
    (void)entity->SetColorIndex(colorIndex);
    host::ObjectIdList attributes;
    if (auto* reference = host::Cast<host::BlockReference>(entity.get()))
        attributes = reference->AttributeIds();
    entity.Close();
    for (host::ObjectId attribute : attributes)
        if (auto opened = host::OpenForWrite<host::Entity>(attribute))
            (void)opened->SetColorIndex(colorIndex);
}

bool RecolorIds(const host::ObjectIdList& ids, int colorIndex)
{
    for (host::ObjectId id : ids)
        RecolorEntity(id, colorIndex);
    return !ids.empty();
}

template <class EachEntry>
void ForEachAppliedEntry(const LayerSetModel& model, EachEntry each)
{
    for (const XrefLayerSet& set : model.sets) {
        if (!set.selected)
            continue;
        for (const XrefLayerGroup& group : model.groups) {
            if (!NameListContains(group.setList, set.name))
                continue;
            for (const XrefLayerEntry& entry : model.entries)
                if (entry.groupName == group.name)
                    each(group, entry);
        }
    }
}

}  // namespace

bool ApplyGroupToLayer(host::Database& db, std::wstring_view layerName, const XrefLayerGroup& group,
                       int displayFlag)
{
    auto table = db.OpenForRead<host::SymbolTable>(db.LayerTableId());
    if (!table)
        return true;
    auto id = table->GetId(layerName);
    table.Close();
    if (!id)
        return true;
    auto layer = db.OpenForWrite<host::LayerRecord>(*id);
    if (!layer)
        return true;
    (void)layer->SetOff(displayFlag != 1);
    // Index 0 or 256 is no layer colour: the layer keeps its own, as the platform's call would.
    (void)layer->SetColor(host::Color::FromIndex(ColorIndexOfText(group.colorName)));
    (void)layer->SetPlotStyleName(group.plotStyleName);
    return true;
}

bool RecolorLayerEntities(host::Database& db, std::wstring_view layerName, int colorIndex)
{
    return RecolorIds(LayoutEntities(db).OnLayer(layerName), colorIndex);
}

void ApplyLayerSets(host::Database& db, const LayerSetModel& model)
{
    const LayoutEntities entities(db);
    ForEachAppliedEntry(model, [&](const XrefLayerGroup& group, const XrefLayerEntry& entry) {
        (void)ApplyGroupToLayer(db, entry.layerName, group, entry.displayFlag);
        (void)RecolorIds(entities.OnLayer(entry.layerName), ColorIndexOfText(group.colorName));
    });
}

void XrefEntChange_Command()
{
    const LayerSetModel& model = HandOver().applyModel;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc != nullptr && !model.sets.empty()) {
        host::DocumentLock lock(*doc);
        if (lock.status() == host::Status::Ok)
            ApplyLayerSets(doc->GetDatabase(), model);
    }
    host::Regen();
}

}  // namespace kxxref
