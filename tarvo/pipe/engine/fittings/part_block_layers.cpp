// Code layers and line weights of part blocks.
#include "tarvo/pipe/engine/fittings/part_block_layers.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/pipe/common/part_members.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <string>

namespace {

// Where an entity of a code layer goes.
enum class Target { Connect, Program, Current, Fine };

// Sorts the entities of a part block by the number that names their layer and rewrites their
// layer, colour and line weight in the block definition itself. PipeComn_RelayerPartBlock reads
// the current drawing properties once through CurrentOf and passes each entity it can open to
// Relayer, which finds the treatment in kCodeLayers. The code layer is the only key, and an entity
// that is moved loses it, so a second pass cannot sort it the same way.
struct CodeLayer {
    const wchar_t* code;
    Target target;
    const std::wstring* layer;  // the program's layer of Connect and Program
};

// Rows hold the address of the layer name, not its text, so a name assigned later is still seen.
// Current rows have a null layer, which must not be dereferenced.
const CodeLayer kCodeLayers[] = {
    {L"11", Target::Connect, &KXCONECT_LAYER},
    {L"13", Target::Program, &KXHIDE_LAYER},
    {L"14", Target::Program, &KXSUBHIDE_LAYER},
    {L"8", Target::Program, &KXMAINTE_LAYER},
    {L"9", Target::Program, &KXOTHERS_LAYER},
    {L"6", Target::Program, &KXARRANGE_LAYER},
    {L"3", Target::Program, &KXCENTERLINE_LAYER},
    {L"1", Target::Current, nullptr},
    {L"2", Target::Current, nullptr},
    {L"4", Target::Current, nullptr},
    {L"5", Target::Current, nullptr},
    {L"7", Target::Current, nullptr},
    {L"10", Target::Current, nullptr},
    {L"12", Target::Current, nullptr},
    {L"15", Target::Current, nullptr},
    {L"16", Target::Fine, &KXSLENDER_LAYER},
};

const CodeLayer* CodeLayerOf(const std::wstring& layer)
{
    // Whole names are compared, so "1" does not catch "11"; null sends Relayer to its by-layer
    // treatment.
    for (const CodeLayer& code : kCodeLayers)
        if (layer == code.code)
            return &code;
    return nullptr;
}

struct CurrentProperties {
    std::wstring layer;
    // 256 is the colour number for ByLayer.
    int colour = 256;
    host::LineWeight weight = host::LineWeight::ByLayer;
};

CurrentProperties CurrentOf(const host::Database& db, bool doubleLine)
{
    CurrentProperties current;
    if (auto record = host::OpenForRead<host::LayerRecord>(db.CurrentLayer()))
        current.layer = record->Name();
    current.colour = tarvo::pipe::HeaderInt(db, L"CECOLOR", 256);
    // Double-line drawing takes the route's weight without reading CELWEIGHT, in which -1 means
    // ByLayer.
    current.weight =
        doubleLine ? gblComn_lineWeight
                   : static_cast<host::LineWeight>(tarvo::pipe::HeaderInt(db, L"CELWEIGHT", -1));
    return current;
}

void Relayer(host::Entity& entity, host::Database& db, const CurrentProperties& current,
             bool doubleLine)
{
    const std::wstring layer = entity.Layer();
    // Erasing comes before the lookup because "1" and "2" are also in the table as Current: in
    // double-line drawing "1" goes and "2" moves to the current layer, in single-line drawing the
    // reverse.
    if ((layer == L"1" && doubleLine) || (layer == L"2" && !doubleLine)) {
        (void)entity.Erase();
        return;
    }
    const CodeLayer* code = CodeLayerOf(layer);
    // An entity on any other layer keeps the layer's name but gives up its own linetype, weight
    // and colour.
    if (code == nullptr) {
        (void)host::FindOrAddLayer(db, layer);
        (void)entity.SetLayer(layer);
        (void)entity.SetLinetype(L"ByLayer");
        (void)entity.SetLineWeight(host::LineWeight::ByLayer);
        (void)entity.SetColorIndex(256);
        return;
    }
    switch (code->target) {
        case Target::Connect:
            // Only points leave layer "11"; anything else on it stays as it is.
            if (host::Cast<host::PointEntity>(&entity) == nullptr)
                return;
            [[fallthrough]];
        // Only the layer changes here; the entity's own colour, linetype and weight stay.
        case Target::Program:
            (void)host::FindOrAddLayer(db, *code->layer);
            (void)entity.SetLayer(*code->layer);
            return;
        // The current layer already exists in the drawing, so it is not looked up or added first.
        case Target::Current:
            (void)entity.SetLayer(current.layer);
            (void)entity.SetColorIndex(current.colour);
            (void)entity.SetLineWeight(current.weight);
            return;
        case Target::Fine:
            (void)host::FindOrAddLayer(db, *code->layer);
            (void)entity.SetLayer(*code->layer);
            (void)entity.SetLineWeight(host::LineWeight::W015);
            (void)entity.SetColorIndex(current.colour);
            return;
    }
}

}  // namespace

int PipeComn_RelayerPartBlock(host::ObjectId block, int /*mode*/, bool doubleLine)
{
    host::Database* db = block.GetDatabase();
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (db == nullptr || !record)
        return -1;
    // The ids are taken and the record closed before any entity is opened for writing, since
    // Relayer may erase entities of this very block.
    const host::ObjectIdList ids = record->EntityIds();
    record.Close();
    const CurrentProperties current = CurrentOf(*db, doubleLine);
    for (const host::ObjectId id : ids)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            Relayer(*entity, *db, current, doubleLine);
    return 0;
}

int PipeComn_SetBlockLineWeightZero(const host::Entity* reference)
{
    const auto* insert = host::Cast<host::BlockReference>(reference);
    if (insert == nullptr)
        return -1;
    auto record = host::OpenForRead<host::BlockRecord>(insert->BlockRecordId());
    if (!record)
        return -1;
    const host::ObjectIdList ids = record->EntityIds();
    record.Close();
    // The weight is set on the definition's entities, so other references to the same block change
    // too; an entity that cannot be opened is skipped and the result is still 0.
    for (const host::ObjectId id : ids)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->SetLineWeight(host::LineWeight::W000);
    return 0;
}
