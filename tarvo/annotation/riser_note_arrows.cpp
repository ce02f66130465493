// The arrow prototypes of riser notes: one closed polyline per quadrant, taken from the drawings
// below the system folder's riser-note folder (one drawing for all four in the VIZA form).
#include "tarvo/annotation/riser_note_placement.h"

#include "tarvo/annotation/riser_note_state.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <memory>
#include <string>

namespace {

namespace res = tarvo::res;

constexpr wchar_t kRiserArrowPrefix[] = L"temp";

std::wstring RiserArrowFile(const std::wstring& folder, unsigned slot, bool viza)
{
    if (folder.empty())
        return {};
    return folder + tarvo::LoadText(viza ? res::kRiserVizaArrow : res::kRiserArrowUpperLeft + slot);
}

// The last polyline of the drawing's block, cloned into shape (left empty by a block without
// one); false when the drawing is missing or gives no block.
bool RiserArrowFromDrawing(const std::wstring& path, std::unique_ptr<host::Entity>& shape)
{
    if (path.empty() || KXComn_DxfOrKxfFileExistOrNot(path.c_str(), L"") != 1)
        return false;
    host::Entity* made = nullptr;
    if (KxComn_makeDxfEntity(&made, path.c_str(), kRiserArrowPrefix, host::Point3d(0, 0, 0), false,
                             0) != 0 ||
        made == nullptr)
        return false;
    const std::unique_ptr<host::Entity> temporary(made);
    const auto* reference = host::Cast<host::BlockReference>(temporary.get());
    if (reference == nullptr)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return false;
    for (const host::ObjectId id : block->EntityIds())
        if (auto polyline = host::OpenForRead<host::Polyline>(id))
            shape.reset(static_cast<host::Entity*>(polyline->Clone().release()));
    return true;
}

}  // namespace

void RiserNote_LoadArrowShapes()
{
    RiserNoteState& state = RiserNote_State();
    const std::wstring folder = tarvo::SystemFolder();
    for (unsigned slot = 0; slot < state.arrowShapes.size(); ++slot) {
        state.arrowShapes[slot].reset();
        if (!RiserArrowFromDrawing(RiserArrowFile(folder, slot, state.vizaMode), state.arrowShapes[slot]))
            host::Print(tarvo::LoadText(res::kRiserArrowUpperLeftMissing + slot));
    }
}

void RiserNote_FreeArrowShapes()
{
    for (std::unique_ptr<host::Entity>& shape : RiserNote_State().arrowShapes)
        shape.reset();
}
