// The style a new flexible-duct entity takes.
#include "tarvo/flexduct/linked/flex_entity_style.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/settings_access.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace {

// The fine lines of the block definition coloured.
void ColourFlexFineLines(host::ObjectId blockRecord, int colour)
{
    auto block = host::OpenForWrite<host::BlockRecord>(blockRecord);
    if (!block)
        return;
    // The change goes into the block definition, not into the one reference being styled. A member
    // that cannot be opened is passed over, and the layer name is matched without regard to case.
    for (const host::ObjectId member : block->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(member);
        if (entity && host::EqualCaseless(entity->Layer(), KXSLENDER_LAYER))
            (void)entity->SetColorIndex(colour);
    }
}

// The working drawing when it is not the current document's.
host::Database* FlexStyleForeignWorkDatabase()
{
    host::Database* work = KxComn_getWorkDatabase();
    if (work == nullptr)
        return nullptr;
    const host::Document* current = host::DocumentManager::Get().Current();
    // The test reads as (current exists and owns work) ? nullptr : work, so with no current
    // document the working drawing counts as foreign.
    return current != nullptr && &current->GetDatabase() == work ? nullptr : work;
}

}  // namespace

namespace tarvo::flexduct {

int FineLineColourOf(const std::wstring& higeLayer)
{
    const host::StringList fields = host::Split(higeLayer, L",");
    // Splitting comes first, so "3,5" gives 3, while a blank first field, as in " ,5", gives -1
    // and the caller leaves the fine lines alone.
    if (fields.empty() || host::Trim(fields.front()).empty())
        return -1;
    return host::WtoI(fields.front());
}

}  // namespace tarvo::flexduct

void KDuctCore_ApplyLayerStyle(host::ObjectId entity, const std::wstring& layer,
                               const std::wstring& linetype, int lineWeight, int colour)
{
    if (!layer.empty())
        if (host::Database* work = FlexStyleForeignWorkDatabase())
            (void)host::FindOrAddLayer(*work, layer);
    // Stays null unless the entity opens as a block reference, which is how other entities skip
    // the recolouring. The inner block ends the read access before the same entity is opened for
    // write.
    host::ObjectId blockRecord;
    {
        auto reference = host::OpenForRead<host::BlockReference>(entity);
        if (reference)
            blockRecord = reference->BlockRecordId();
    }
    auto opened = host::OpenForWrite<host::Entity>(entity);
    if (!opened)
        return;
    const int fineColour = tarvo::flexduct::FineLineColourOf(tarvo::ReadOption(L"HIGE_LAYER"));
    if (fineColour >= 0 && !blockRecord.IsNull())
        ColourFlexFineLines(blockRecord, fineColour);
    if (colour != -1)
        (void)opened->SetColorIndex(colour);
    if (!layer.empty())
        (void)opened->SetLayer(layer);
    if (!linetype.empty())
        (void)opened->SetLinetype(linetype);
    // The number is checked before the cast, so a value that is no lineweight leaves the entity's
    // own in place.
    if (host::IsValidLineWeight(lineWeight))
        (void)opened->SetLineWeight(static_cast<host::LineWeight>(lineWeight));
}
