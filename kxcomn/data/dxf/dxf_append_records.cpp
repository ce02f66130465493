// Entities of a block definition from the DXF records of a part drawing.
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/dxf/detail/part_entities.h"

#include "host/db/block_record.h"
#include "host/db/entity.h"

namespace {

// Looks at the given records alone, not into the blocks they insert; a nested block gets its own
// answer when AppendEntity runs on it.
bool HasScaleLayer(const CTable<CEnt>& records)
{
    for (const auto& r : records) {
        if (host::EqualCaseless(r->layer, L"1_200") || host::EqualCaseless(r->layer, L"1_500"))
            return true;
    }
    return false;
}

}  // namespace

// Draws the records into target and recurses through AppendBlock for inserts. Each level has its
// own rules and sink and settles its own groups, while the insert stack and budget are shared by
// all levels.
void CAcadDxf::AppendEntity(const CTable<CEnt>* records, host::BlockRecord& target, bool flag,
                            int displayMode, bool centreTexts)
{
    if (records == nullptr)
        return;
    using namespace kxcomn::detail;
    // An empty stack marks the outermost call. Resetting the budget in a nested call would lift
    // the limit on the inserts of one drawing.
    if (InsertStack().empty())
        ResetInsertBudget();
    PartLayerRules rules;
    rules.displayMode = displayMode;
    rules.scaleLayersOn = ScaleLayersOn();
    rules.scaleSwitch = rules.scaleLayersOn && HasScaleLayer(*records);
    PartEntitySink sink(target, rules);
    for (const auto& item : *records) {
        CEnt& record = *item;
        if (IsHiddenCodeLayer(record.layer) || record.space != 0)
            continue;
        if (record.type == DXF_INSERT) {
            const auto& insert = static_cast<const CInsert&>(record);
            // A refused insert is skipped and the rest of the records still drawn. Only a
            // successful push is popped, which keeps the stack matched to the nesting.
            if (PushInsert(insert)) {
                AppendBlock(insert.blockName, target, flag, 0);
                PopInsert();
            }
            continue;
        }
        if (record.type == DXF_DIMENSION) {
            // The dimension's block lies in place: an insert at its own base point, pushed so
            // that a dimension block that holds itself is refused like an insert.
            const CBlock* block = FindBlock(static_cast<const CDim&>(record).blockName);
            if (block == nullptr)
                continue;
            CInsert inPlace;
            inPlace.blockName = block->name;
            inPlace.x = block->baseX;
            inPlace.y = block->baseY;
            if (PushInsert(inPlace)) {
                AppendEntity(block, target, flag, 0, false);
                PopInsert();
            }
            continue;
        }
        // The transform is read after nested blocks have popped their inserts, so it is this
        // level's own. The layer goes by reference into the record: a rename stays there, also for
        // a block that is inserted again.
        sink.Add(EntityFromRecord(record, InsertTransform(), centreTexts), record.layer, nullptr,
                 record.colour);
    }
    sink.Settle();
}

// Plain form: neither the layer rules nor the display mode apply, and nothing is settled
// afterwards.
void CAcadDxf::AppendEntityDxf(const CTable<CEnt>* records, host::BlockRecord& target,
                               int displayMode)
{
    (void)displayMode;
    if (records == nullptr)
        return;
    using namespace kxcomn::detail;
    for (const auto& item : *records) {
        const CEnt& record = *item;
        if (IsHiddenCodeLayer(record.layer) || record.space != 0)
            continue;
        if (record.type == DXF_INSERT || record.type == DXF_DIMENSION)
            continue;  // the plain form leaves nested blocks out
        AppendPlain(target, EntityFromRecord(record, InsertTransform(), false), record.layer);
    }
}

// A name without a block definition appends nothing. AppendEntity pushes the insert before calling
// this, so the block's records are placed by it.
void CAcadDxf::AppendBlock(const std::wstring& name, host::BlockRecord& target, bool flag,
                           int displayMode)
{
    if (const CBlock* block = FindBlock(name))
        AppendEntity(block, target, flag, displayMode, false);
}
