// The procedure every fitting candidate is made by: its table looked up, its drawing inserted at
// the joint point and the reference appended to the drag's preview set with its text.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_drawing_files.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_block_edits.h"
#include "tarvo/pipe/engine/fittings/candidate_steps.h"
#include "tarvo/pipe/engine/fittings/covers.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"
#include "tarvo/pipe/engine/fittings/prog_elbows.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"

namespace tarvo::pipe {

// Makes one fitting candidate in three stages: LookUpTable turns a csv table into a drawing base,
// InsertCandidate makes a block reference from the finished drawing name, and AppendCandidate
// hands that reference with its text to the drag's preview set. A failed insertion travels on as a
// null pointer, which AppendCandidate and the scale and cover steps accept, so callers can chain
// them without checks. Ownership stays with the unique_ptr until the preview set accepts the
// reference; the raw pointers returned after that are for further editing only.
TableLookup LookUpTable(const CandidateSetup& setup, const std::wstring& table, int count,
                        const std::wstring* size, bool withPalette, host::ObjectId routePart)
{
    TableLookup found;
    // The main size is looked up unless the caller names another, as the sloped branch does with
    // the palette size for its down elbows.
    const std::wstring& sized = size != nullptr ? *size : setup.mainSize;
    // With count 0 no size is passed at all, so the size argument matters only for a positive
    // count.
    found.useIndex =
        PipeComn_FindPartDrawing(withPalette ? setup.palette : nullptr, table, setup.doubleLine,
                                 count > 0 ? &sized : nullptr, count, found.base, &found.sizes,
                                 routePart, &found.doubleName);
    return found;
}

std::unique_ptr<host::BlockReference> InsertCandidate(const CandidateSetup& setup,
                                                      const std::wstring& drawing,
                                                      const std::wstring& prefix,
                                                      Insertion insertion,
                                                      const std::wstring& drawingName)
{
    std::unique_ptr<host::BlockReference> reference;
    // A table that named no drawing leaves only the view suffix: nothing to insert.
    if (drawing.empty() || drawing.front() == L'-')
        return nullptr;
    // A null pointer stands for "nothing picked", so the insert routines are not given the address
    // of a null id.
    const host::ObjectId* picked = setup.picked.IsNull() ? nullptr : &setup.picked;
    // Starts as a failure, so a value that matches no case below ends in the null return.
    int result = -1;
    switch (insertion) {
        case Insertion::Basic:
            result = PipeComn_InsertPartProgElbow(reference, drawing, prefix, setup.point, true,
                                                  setup.doubleLine, picked);
            break;
        case Insertion::Sized:
            result =
                PipeComn_InsertPartChecked(setup.palette, reference, drawing, prefix, setup.point,
                                           true, setup.doubleLine, picked, drawingName);
            break;
        // This way passes no picked part and takes the double-line flag as 1 or 0.
        case Insertion::PartFile:
            result = PipeComn_InsertPartFile(reference, drawing, prefix, setup.point, true,
                                             setup.doubleLine ? 1 : 0, nullptr);
            break;
    }
    if (result != 0) {
        // A single-line fitting has no stand-in, so its drawing missing from the library leaves
        // the route without it; double-line drawings of sizes the library lacks are made as
        // parametric parts or passed over.
        if (!setup.twoLines)
            kxcomn::SayMissingPartDrawing(drawing, L"; the fitting is not drawn");
        return nullptr;
    }
    return reference;
}

host::BlockReference* AppendCandidate(const CandidateSetup& setup,
                                      std::unique_ptr<host::BlockReference> reference,
                                      const std::wstring& text, bool shown)
{
    if (!reference)
        return nullptr;
    // The plain pointer is kept because the unique_ptr is empty once it has been released.
    host::BlockReference* held = reference.get();
    // Append returns 0 for a refusal. Releasing before this test would leak a refused reference;
    // not releasing after it would delete one the preview set still holds.
    if (setup.drag->Append(held, text.c_str(), shown ? -1 : 0) == 0)
        return nullptr;  // the preview set refused it; the reference goes with its owner here
    (void)reference.release();
    return held;
}

host::BlockReference* AddCandidate(const CandidateSetup& setup, const std::wstring& drawing,
                                   const std::wstring& prefix, Insertion insertion,
                                   const std::wstring& text, bool shown,
                                   const std::wstring& drawingName)
{
    return AppendCandidate(setup, InsertCandidate(setup, drawing, prefix, insertion, drawingName),
                           text, shown);
}

// Works on the reference already in the preview set, always with the palette's diameter, and does
// nothing in single-line drawing. It differs from ScaleSlopePiece in the last flag and in the
// fixed diameter.
void ScalePlainJoint(const CandidateSetup& setup, host::BlockReference* piece)
{
    if (piece == nullptr || !setup.doubleLine)
        return;
    const host::BlockReference& placed = *piece;
    (void)PipeComn_ScaleBlockEntities(placed, setup.secondDiameter, false, true);
}

// The caller chooses the diameter here: the palette's or, for the bend leaving a picked part that
// is no slope end, the main size's.
void ScaleSlopePiece(const CandidateSetup& setup, host::BlockReference* piece, double diameter)
{
    if (piece == nullptr || !setup.doubleLine)
        return;
    const host::BlockReference& placed = *piece;
    (void)PipeComn_ScaleBlockEntities(placed, diameter, false, false);
}

// Used for tees that serve as elbows. The key must be the one in the candidate's text, since the
// cover is placed by it.
void CoverCandidate(const CandidateSetup& setup, host::BlockReference* tee, const std::wstring& key)
{
    if (tee == nullptr)
        return;
    (void)PipeComn_PlaceCover(&setup.drag->Data(), -1, *tee, setup.palette, key, nullptr);
}

// Tag T90, key F\T-01.dxf and sizes 100x50x100 give "T90 F\T-01.dxf 100x50x100". The slope pieces
// format their own text, as they add a fourth field.
std::wstring CandidateText(const std::wstring& tag, const std::wstring& key,
                           const std::wstring& sizes)
{
    return host::Format(L"%s %s %s", tag, key, sizes);
}

// The diameter prints with six decimals, so 60.5 ends the text as "60.500000".
std::wstring JointText(const std::wstring& tag, const std::wstring& key, double diameter)
{
    return host::Format(L"%s %s %lf", tag, key, diameter);
}

}  // namespace tarvo::pipe
