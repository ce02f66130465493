// The annotation layers a block reference's definition holds entities on.
#include "tarvo/annotation/annotation_layer_flags.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <string>
#include <utility>

// Reports which annotation layers the entities inside a block reference's definition lie on, as a
// bit mask, as a count for one layer, or as a pair of sign and notes answers. The queries share
// one path: open the reference, take its block record id, list the record's entities, then open
// each member and compare its layer name without case. A reference or definition that cannot be
// opened ends the query with the empty answer, while an unreadable member is only skipped. Nothing
// is kept between calls.
int GetBlockAnnotationLayerFlags(host::ObjectId id)
{
    host::ObjectId definitionId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return 0;
        definitionId = reference->BlockRecordId();
    }
    // Only the ids leave this scope, so the definition is closed again before its members are
    // opened.
    host::ObjectIdList members;
    {
        auto definition = host::OpenForRead<host::BlockRecord>(definitionId);
        if (!definition)
            return 0;
        members = definition->EntityIds();
    }
    const std::pair<const std::wstring*, int> layers[] = {
        {&KXANNOVARIOUS_LAYER, tarvo::annotation::kUseLayerBit},
        {&KXANNOSIZE_LAYER, tarvo::annotation::kSizeLayerBit},
        {&KXANNOFL_LAYER, tarvo::annotation::kHeightLayerBit},
    };
    // Bits are or-ed, so repeats change nothing: two members on the size layer and one on the
    // height layer give 2 | 4 = 6.
    int flags = 0;
    for (const host::ObjectId member : members) {
        auto entity = host::OpenForRead<host::Entity>(member);
        if (!entity)
            continue;
        for (const auto& [layer, bit] : layers) {
            if (host::EqualCaseless(entity->Layer(), *layer))
                flags |= bit;
        }
    }
    return flags;
}

namespace {

// Counts entities rather than setting a bit, so three members on the layer give 3.
int CountOnLayer(host::ObjectId id, const std::wstring& layer)
{
    host::ObjectId definitionId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return 0;
        definitionId = reference->BlockRecordId();
    }
    host::ObjectIdList members;
    {
        auto definition = host::OpenForRead<host::BlockRecord>(definitionId);
        if (!definition)
            return 0;
        members = definition->EntityIds();
    }
    int count = 0;
    for (const host::ObjectId member : members)
        if (auto entity = host::OpenForRead<host::Entity>(member);
            entity && host::EqualCaseless(entity->Layer(), layer))
            ++count;
    return count;
}

}  // namespace

int CountWireSizeAnnotations(host::ObjectId id)
{
    return CountOnLayer(id, KXANNO_LAYER);
}

int CountHideMarks(host::ObjectId id)
{
    return CountOnLayer(id, KXHIDEMARK_LAYER);
}

BlockAnnotationProbe ProbeBlockAnnotations(host::ObjectId id)
{
    BlockAnnotationProbe probe;
    host::ObjectId definitionId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return probe;
        definitionId = reference->BlockRecordId();
    }
    auto definition = host::OpenForRead<host::BlockRecord>(definitionId);
    if (!definition)
        return probe;
    // The sign layer is not in this list: a definition holding nothing but a route sign answers
    // sign true and notes false.
    const std::wstring* noteLayers[] = {&KXANNOVARIOUS_LAYER, &KXANNOSIZE_LAYER, &KXANNOFL_LAYER,
                                        &KXANNO_LAYER, &KXHIDEMARK_LAYER};
    for (const host::ObjectId member : definition->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(member);
        if (!entity)
            continue;
        const std::wstring& layer = entity->Layer();
        probe.sign = probe.sign || host::EqualCaseless(layer, KXRTSIGN_LAYER);
        for (const std::wstring* noteLayer : noteLayers)
            probe.notes = probe.notes || host::EqualCaseless(layer, *noteLayer);
        // Neither answer can turn false again, so the rest of the definition need not be opened.
        if (probe.sign && probe.notes)
            break;
    }
    return probe;
}
