// The purge filter: what the drawing's entities and layers refer to, and the records always kept.
#include "host/db/purge.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"

#include <set>
#include <string>

namespace host {

namespace {

struct Usage {
    std::set<std::wstring> layers;     // upper case
    std::set<std::wstring> linetypes;  // upper case
    std::set<ObjectId> styles;
    std::set<ObjectId> blocks;
};

// What the entities of every block and the layers refer to.
Usage FindUsage(const Database& db)
{
    Usage used;
    if (auto blocks = OpenForRead<SymbolTable>(db.BlockTableId()))
        for (const ObjectId blockId : blocks->Records()) {
            auto block = OpenForRead<BlockRecord>(blockId);
            if (!block)
                continue;
            for (const ObjectId id : block->EntityIds()) {
                auto entity = OpenForRead<Entity>(id);
                if (!entity)
                    continue;
                used.layers.insert(ToUpperWide(entity->Layer()));
                used.linetypes.insert(ToUpperWide(entity->Linetype()));
                if (const auto* text = Cast<Text>(entity.get()))
                    used.styles.insert(text->TextStyleId());
                if (const auto* mtext = Cast<MText>(entity.get()))
                    used.styles.insert(mtext->TextStyleId());
                if (const ObjectId referenced = entity->ReferencedBlockId(); !referenced.IsNull())
                    used.blocks.insert(referenced);
            }
        }
    if (auto layers = OpenForRead<SymbolTable>(db.LayerTableId()))
        for (const ObjectId id : layers->Records())
            if (auto layer = OpenForRead<LayerRecord>(id))
                used.linetypes.insert(ToUpperWide(layer->Linetype()));
    return used;
}

// Kept whatever the drawing holds: defaults, current records, layouts, anonymous, external and
// dependent records.
bool IsAlwaysKept(const Database& db, const SymbolRecord& record)
{
    if (record.IsDependent())
        return true;
    const std::wstring name = ToUpperWide(record.Name());
    if (Cast<LayerRecord>(&record) != nullptr)
        return name == L"0" || name == L"DEFPOINTS" || record.Id() == db.CurrentLayer();
    if (Cast<LinetypeRecord>(&record) != nullptr)
        return name == L"BYLAYER" || name == L"BYBLOCK" || name == L"CONTINUOUS" ||
               record.Id() == db.CurrentLinetype();
    if (Cast<TextStyleRecord>(&record) != nullptr)
        return name == L"STANDARD" || record.Id() == db.CurrentTextStyle();
    if (const auto* block = Cast<BlockRecord>(&record))
        return block->IsLayout() || block->IsAnonymous() || block->IsFromExternalReference();
    return true;
}

bool IsUsed(const SymbolRecord& record, const Usage& used)
{
    const std::wstring name = ToUpperWide(record.Name());
    if (Cast<LayerRecord>(&record) != nullptr)
        return used.layers.count(name) > 0;
    if (Cast<LinetypeRecord>(&record) != nullptr)
        return used.linetypes.count(name) > 0;
    if (Cast<TextStyleRecord>(&record) != nullptr)
        return used.styles.count(record.Id()) > 0;
    return used.blocks.count(record.Id()) > 0;
}

}  // namespace

ObjectIdList Unreferenced(const Database& db, const ObjectIdList& ids)
{
    // The records that could go at all come first: a request naming none of them (layers the
    // drawing lacks, defaults) costs no walk over the drawing's entities.
    ObjectIdList candidates;
    for (const ObjectId id : ids)
        if (auto record = OpenForRead<SymbolRecord>(id);
            record && id.GetDatabase() == &db && !IsAlwaysKept(db, *record))
            candidates.push_back(id);
    if (candidates.empty())
        return {};
    const Usage used = FindUsage(db);
    ObjectIdList free;
    for (const ObjectId id : candidates)
        if (auto record = OpenForRead<SymbolRecord>(id); record && !IsUsed(*record, used))
            free.push_back(id);
    return free;
}

}  // namespace host
