/*
 * Builds the fallback symbol in a fixed order: copy the block, clone the reference onto the copy,
 * scale it, write the part name, then add it to the drawing. Until that last step the clone
 * belongs to this function alone.
 */
#include "AddIn/KXIsoPipe/shared/part_block_copy.h"

#include "AddIn/KXIsoPipe/shared/symbol_scale.h"
#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <memory>

namespace kxisopipe {

bool DuplicatePartBlock(host::ObjectId source, host::ObjectId& newId)
{
    // Cleared first, so each early return below leaves the caller with a null id.
    newId = {};
    std::unique_ptr<host::BlockReference> clone;
    {
        auto reference = host::OpenForRead<host::BlockReference>(source);
        if (!reference)
            return false;
        const std::optional<std::wstring> name = hostutil::FreeBlockName(L"*U", 4);
        if (!name)
            return false;
        host::ObjectId copy;
        if (KxComn_Copy_Block(reference->BlockRecordId(), name->c_str(), &copy, 0) != 0 ||
            copy.IsNull())
            return false;
        // From here the unique_ptr owns the clone, and a later failure frees it.
        clone.reset(static_cast<host::BlockReference*>(reference->Clone().release()));
        (void)clone->SetBlockRecordId(copy);
    }
    ApplyFittingScale(source, *clone);
    // The copy carries the part name before it is placed, so the placing keeps it.
    wchar_t partName[260] = {};
    (void)KxComn_GetIDByBlockName(source, partName);
    (void)hostutil::WriteXDataStrings(clone->BlockRecordId(), kKxElementApp, {partName});
    host::ObjectId added;
    // Ownership is released after a successful add; releasing earlier would leak the clone on
    // failure, and not releasing at all would delete an entity the drawing holds.
    if (KxComn_addEntity(clone.get(), &added) != 0)
        return false;
    (void)clone.release();  // the drawing has it
    newId = added;
    return true;
}

}  // namespace kxisopipe
