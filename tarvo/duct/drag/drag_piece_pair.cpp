// The preview pair of a dragged duct segment.
#include "tarvo/duct/drag/drag_piece_pair.h"

#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/preview/preview_append.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/drag/drag_entity.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <memory>
#include <string>

namespace {

// Hands entity to the drag; false (and the entity disposed of) when the drag refuses it.
bool AppendTagged(CDrag& drag, std::unique_ptr<host::Entity> entity, const std::wstring& tag)
{
    // The pointer keeps ownership while Append decides. On refusal it is released into
    // DisposePreviewEntity, so the entity is disposed of there and not deleted a second time by
    // the pointer.
    if (drag.Append(entity.get(), tag.c_str(), -1) == 0) {
        hostutil::drag::DisposePreviewEntity(entity.release(), 1);
        return false;
    }
    (void)entity.release();  // the drag owns it now
    return true;
}

}  // namespace

host::Line* DuctCore_MakeDragLine(const host::Point3d& first, const host::Point3d& second,
                                  dragdata* drag, tarvo::duct::DuctPaletteModel* palette)
{
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr)
        return nullptr;
    CDrag& owner = *drag->drag;
    const std::wstring tag = tarvo::duct::PieceText(L"RT", palette->m_strPartsTable);
    std::unique_ptr<host::BlockReference> block;
    // The block goes in before the line because DuctCore_SetDragPieceVisibility tells the two
    // apart by position alone. A block that cannot be made or appended does not stop the line.
    if (DuctCore_CreatePieceBlock(block) == 0 && block != nullptr)
        (void)AppendTagged(owner, std::move(block), tag);
    auto line = std::make_unique<host::Line>(first, second);
    // The address is taken before the move, which leaves the smart pointer empty. The caller gets
    // a plain pointer to an entity the drag owns and must not delete it.
    host::Line* appended = line.get();
    return AppendTagged(owner, std::move(line), tag) ? appended : nullptr;
}

void DuctCore_SetDragPieceVisibility(CDrag* drag, int showBlock)
{
    if (drag == nullptr || drag->Length() < 2)
        return;
    // With six preview entities the block is index 4 and the line index 5; exactly one of the two
    // ends up enabled.
    const int last = drag->Length() - 1;
    drag->SetEntEnable(last - 1, showBlock != 0 ? 1 : 0);
    drag->SetEntEnable(last, showBlock != 0 ? 0 : 1);
}
