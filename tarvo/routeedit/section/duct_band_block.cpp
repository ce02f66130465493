// Duct bands of section pieces.
#include "tarvo/routeedit/section/duct_band_block.h"

#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"

#include "hostutil/blocks_core.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <memory>

namespace tarvo::section::duct {

// A part that can't be opened gives a default look instead of an error. The values are copies, so
// the part is closed again when the look is returned.
PieceLook LookOf(host::ObjectId part)
{
    PieceLook look;
    if (auto entity = host::OpenForRead<host::Entity>(part)) {
        look.layer = entity->Layer();
        look.colour = entity->ColorIndex();
        look.weight = entity->GetLineWeight();
        look.linetype = entity->Linetype();
    }
    return look;
}

bool MakeBandPiece(const host::Point3d& a, const host::Point3d& b, const host::Point3d& first,
                   const host::Point3d& last, double width, bool rectangular, int material,
                   const PieceLook& look, host::ObjectId& piece)
{
    // Null until the piece is in the model space, so the id stays null on the early failures. Two
    // equal points are turned down before a block is made, which leaves nothing to clear up.
    piece = {};
    if (a.DistanceTo(b) <= 0.0)
        return false;
    std::unique_ptr<host::BlockReference> reference;
    if (DuctCore_CreatePieceBlock(reference) != 0 || !reference)
        return false;
    // The name is kept now because the reference is moved away below, and the clean-up after a
    // failed insertion still needs it.
    const std::wstring made = reference->BlockName();
    const host::Line axis(a, b);
    // Working copies, so the caller's points stay as they are whatever the hatching does to its
    // arguments.
    host::Point3d from = first;
    host::Point3d to = last;
    if (DuctCore_HatchDuctPiece(&axis, from, to, reference.get(), width, 0, rectangular ? 1 : 0,
                                material, 0, nullptr, 0.0, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, 0, nullptr, nullptr, 0, 0.0, 0.0) != 0) {
        (void)hostutil::EraseBlockIfUnused(made);
        return false;
    }
    // The look has to be set before the reference is handed over; an empty layer name leaves the
    // layer it was made with.
    if (!look.layer.empty())
        (void)reference->SetLayer(look.layer);
    (void)reference->SetColorIndex(look.colour);
    (void)reference->SetLineWeight(look.weight);
    if (!AddToModelSpace(std::move(reference), piece)) {
        (void)hostutil::EraseBlockIfUnused(made);
        return false;
    }
    return true;
}

void NameSectionBlock(host::ObjectId piece, const std::wstring& name)
{
    std::wstring current;
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        current = reference->BlockName();
    // The read access ended with the statement above, so the piece isn't open during the rename.
    // An id that is no block reference leaves the name empty and nothing happens.
    if (!current.empty() && current != name)
        (void)hostutil::RenameBlock(current, name);
}

}  // namespace tarvo::section::duct
