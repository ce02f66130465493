// The route preview's append step.
#include "tarvo/duct/preview/preview_append.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_entity.h"

#include "host/db/entity.h"

#include <memory>
#include <string>

namespace tarvo::duct {

// Moves a builder's pieces into the drag in the given order and disposes of whatever the drag did
// not take. Ownership passes slot by slot, so every slot is null once AppendPieces returns.
std::wstring PieceText(const wchar_t* tag, const std::wstring& reference)
{
    return std::wstring(tag) + L" " + reference;
}

int AppendPieces(CDrag& drag, PreviewSlots& slots, std::initializer_list<PieceEntry> order)
{
    return AppendPieces(drag, slots, std::span<const PieceEntry>(order.begin(), order.size()));
}

int AppendPieces(CDrag& drag, PreviewSlots& slots, std::span<const PieceEntry> order)
{
    int appended = 0;
    for (const PieceEntry& piece : order) {
        // A slot named twice is appended at most once, because a successful append leaves it null.
        if (piece.slot < 0 || piece.slot >= kPreviewSlotCount || slots[piece.slot] == nullptr)
            continue;
        const std::wstring text = PieceText(piece.tag, piece.reference);
        // The slot keeps ownership until Append accepts the piece; releasing earlier would leak a
        // refused one.
        if (drag.Append(slots[piece.slot].get(), text.c_str(), -1) == 0)
            continue;  // refused (already in a drawing): disposed with the leftovers below
        (void)slots[piece.slot].release();  // the drag owns it now
        ++appended;
    }
    for (std::unique_ptr<host::Entity>& leftover : slots) {
        if (leftover != nullptr)
            hostutil::drag::DisposePreviewEntity(leftover.release(), 1);
    }
    return appended;
}

}  // namespace tarvo::duct
