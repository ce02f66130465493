// The per-part routines of the duct change command that walk a part's own block definition: the
// stand-pipe test, the hide-mark colour and the line weight of the entities on the part's layer.
#include "tarvo/duct/parts/fitting_shape_change.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <optional>

namespace tarvo::duct::shape_change_entities {

// The block definition of a block reference; none for anything else.
std::optional<host::ObjectId> DefinitionOf(host::ObjectId part)
{
    // An id that does not open as a block reference ends here with no value, which the callers
    // built on DefinitionEntities turn into -1 or an early return.
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    return reference->BlockRecordId();
}

std::optional<host::ObjectIdList> DefinitionEntities(host::ObjectId part)
{
    const std::optional<host::ObjectId> definition = DefinitionOf(part);
    if (!definition)
        return std::nullopt;
    auto block = host::OpenForRead<host::BlockRecord>(*definition);
    if (!block)
        return std::nullopt;
    // The ids are returned as a list of their own, so callers open the entities one by one after
    // the block handle has gone out of scope.
    return block->EntityIds();
}

// The program layers whose entities keep their own line weight.
bool IsFixedProgramLayer(const std::wstring& layer)
{
    // KXHIDEMARK_LAYER is not in this list, so entities on it can still be given a line weight
    // when it is the part's own layer.
    const std::wstring* fixed[] = {
        &KXCONECT_LAYER,   &KXLENGTH_LAYER,      &KXHIDE_LAYER,     &KXPRIMARY_LAYER,
        &STANDPIPE_LAYER,  &KXSHELTER_LAYER,     &KXBASIS_LAYER,    &KXSERVICESPACE_LAYER,
        &KXSNAP_LAYER,     &KXARRANGE_LAYER,     &KXSUBHIDE_LAYER,  &KXCENTERLINE_LAYER,
        &KXANNO_LAYER,     &KXANNOSIZE_LAYER,    &KXANNOFL_LAYER,   &KXANNOVARIOUS_LAYER,
        &KXUNDRAW_LAYER,   &KXSLENDER_LAYER,     &KXSLOPE_LAYER};
    for (const std::wstring* name : fixed)
        if (host::EqualCaseless(layer, *name))
            return true;
    return false;
}

}  // namespace tarvo::duct::shape_change_entities

// The result is not a truth value: 0 means found and -1 means not found, so a plain if on it would
// take the wrong branch.
int DuctView_HasStandpipeEntity(host::ObjectId part)
{
    const auto entities = tarvo::duct::shape_change_entities::DefinitionEntities(part);
    if (!entities)
        return -1;
    for (const host::ObjectId id : *entities) {
        auto entity = host::OpenForRead<host::Entity>(id);
        // An entity that cannot be opened is passed over, and the first match ends the walk.
        if (entity && host::EqualCaseless(entity->Layer(), STANDPIPE_LAYER))
            return 0;
    }
    return -1;
}

void DuctView_SetHideMarkColor(host::ObjectId part, int colourIndex)
{
    const auto entities = tarvo::duct::shape_change_entities::DefinitionEntities(part);
    if (!entities)
        return;
    // The entities belong to the block definition, so other references to the same definition show
    // the new colour too.
    for (const host::ObjectId id : *entities) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (entity && host::EqualCaseless(entity->Layer(), KXHIDEMARK_LAYER))
            (void)entity->SetColorIndex(colourIndex);
    }
}

int DuctView_SetOwnLayerLineWeight(host::ObjectId reference, int lineWeight)
{
    if (reference.IsNull())
        return -1;
    // Layer and definition id are copied out so that the reference's handle can go out of scope
    // before the block and its entities are opened for write.
    std::wstring ownLayer;
    host::ObjectId definition;
    {
        auto part = host::OpenForRead<host::BlockReference>(reference);
        if (!part)
            return -1;
        ownLayer = part->Layer();
        definition = part->BlockRecordId();
    }
    host::ObjectIdList entities;
    {
        // Only ids are read from the block, but it is opened for write so that a block that cannot
        // be changed is reported as -2 before any entity is touched.
        auto block = host::OpenForWrite<host::BlockRecord>(definition);
        if (!block)
            return -2;
        entities = block->EntityIds();
    }
    for (const host::ObjectId id : entities) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        // The own layer must match with its case, while the fixed layers are compared without it.
        // If the part itself lies on a fixed layer, no entity is changed.
        if (!entity || entity->Layer() != ownLayer ||
            tarvo::duct::shape_change_entities::IsFixedProgramLayer(entity->Layer()))
            continue;
        (void)entity->SetLineWeight(static_cast<host::LineWeight>(lineWeight));
    }
    // 0 means that the walk was completed; it is also returned when no entity matched or some
    // could not be opened.
    return 0;
}
