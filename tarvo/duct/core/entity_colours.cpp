// Colours, layers and line properties of duct parts and the drag preview.
#include "tarvo/duct/core/entity_colours.h"

#include "hostutil/drag/drag.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <array>

namespace {

// The layers of the program's own marks and annotations, which keep their colour.
bool IsProgramLayer(const std::wstring& layer)
{
    const std::array<const std::wstring*, 32> layers = {
        &KXCONECT_LAYER,   &KXLENGTH_LAYER,    &KXHIDE_LAYER,      &KXPRIMARY_LAYER,
        &STANDPIPE_LAYER,  &KXSHELTER_LAYER,   &KXBASIS_LAYER,     &KXSERVICESPACE_LAYER,
        &KXSNAP_LAYER,     &KXARRANGE_LAYER,   &KXSUBHIDE_LAYER,   &KXCENTERLINE_LAYER,
        &KXANNO_LAYER,     &KXANNOSIZE_LAYER,  &KXANNOFL_LAYER,    &KXANNOVARIOUS_LAYER,
        &KXUNDRAW_LAYER,   &KXSLENDER_LAYER,   &KXSLOPE_LAYER,     &KXBOXSLOPE_LAYER,
        &KXLIGHTING_LAYER, &KXGUIDELINE_LAYER, &KXTABLE_TEXTLAYER, &KXTABLE_LAYER,
        &KXNOTE_LAYER,     &KXDIM_LAYER,       &KXDIMTEXT_LAYER,   &KXHIDEMARK_LAYER,
        &KXMSECTION_LAYER, &KXMAINTE_LAYER,    &KXOTHERS_LAYER,    &DXF_STANDPIPE_LAYER};
    return std::any_of(layers.begin(), layers.end(), [&](const std::wstring* name) {
        return host::EqualCaseless(*name, layer);
    });
}

}  // namespace

void DuctCore_SetEntityColor(host::Entity& entity, int colorIndex)
{
    const auto* reference = host::Cast<host::BlockReference>(&entity);
    if (reference == nullptr) {
        (void)entity.SetColorIndex(colorIndex);
        return;
    }
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return;
    for (host::ObjectId member : block->EntityIds()) {
        auto part = host::OpenForWrite<host::Entity>(member);
        if (part && !IsProgramLayer(part->Layer()))
            (void)part->SetColorIndex(colorIndex);
    }
}

void DuctCore_SetDragColor(CDrag& drag, int colorIndex)
{
    for (int i = 0; i < drag.Length(); ++i) {
        if (host::Entity* entity = drag.At(i))
            DuctCore_SetEntityColor(*entity, colorIndex);
    }
}

void DuctCore_SetEntityColorChecked(host::DbObject& object, int colorIndex)
{
    if (auto* entity = host::Cast<host::Entity>(&object))
        DuctCore_SetEntityColor(*entity, colorIndex);
}

void DuctCore_SetEntityLayer(host::ObjectId id, const std::wstring& layer,
                             const std::wstring& linetype, int lineWeight, int colorIndex)
{
    host::Database* working = host::WorkingDatabase();
    host::Document* current = host::DocumentManager::Get().Current();
    if (!layer.empty() && working != nullptr &&
        (current == nullptr || &current->GetDatabase() != working)) {
        host::ObjectId layerId;
        (void)hostutil::FindOrCopyLayer(*working, layer, layerId);
    }
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return;
    if (colorIndex != -1)
        (void)entity->SetColorIndex(colorIndex);
    if (!layer.empty())
        (void)entity->SetLayer(layer);
    if (!linetype.empty())
        (void)entity->SetLinetype(linetype);
    if (host::IsValidLineWeight(lineWeight))
        (void)entity->SetLineWeight(static_cast<host::LineWeight>(lineWeight));
}
