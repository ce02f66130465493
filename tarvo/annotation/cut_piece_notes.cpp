// The notes of a route piece cut at a placed part, kept on one of the new pieces.
#include "tarvo/equipment/engine/cut_piece_notes.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include "host/db/entity.h"
#include "host/geom/extents.h"

#include <cstddef>
#include <memory>

namespace tarvo::equipment {
namespace {

// The middle of the box around the note copies (block coordinates); nothing without any.
bool CutNotesMiddle(const routeedit::EntityCopies& copies, host::Point3d& middle)
{
    host::Extents3d box;
    for (const std::unique_ptr<host::Entity>& copy : copies)
        if (copy)
            if (const auto extents = copy->GeomExtents(); extents)
                box.AddExtents(*extents);
    if (!box.IsValid())
        return false;
    middle = box.Min() + (box.Max() - box.Min()) * 0.5;
    return true;
}

}  // namespace

CutPieceNotes TakeCutPieceNotes(host::ObjectId piece)
{
    CutPieceNotes notes;
    if (CollectRouteRun(piece, notes.snapshot, nullptr) != 0)
        return notes;
    // The old piece's single line and hidden-line gaps span the whole piece, not a new one; the
    // new pieces are drawn and hidden afresh.
    notes.snapshot.linePoints.clear();
    notes.snapshot.gapPoints.clear();
    host::Point3d middle;
    if (!CutNotesMiddle(notes.snapshot.copies, middle)) {
        notes.snapshot.copies.clear();
        return notes;
    }
    // A piece's notes are placed from its insertion point, unturned (as the redraw carries them).
    notes.anchor = notes.snapshot.origin + middle.AsVector();
    notes.taken = true;
    bool& suppress = annotation::RouteSigns().suppressCarry;
    notes.carryWasSuppressed = suppress;
    suppress = true;
    return notes;
}

int PieceForCutNotes(const host::Point3d& anchor, const host::ObjectIdList& made)
{
    int longest = -1;
    double longestLength = -1.0;
    for (std::size_t i = 0; i < made.size(); ++i) {
        host::Point3d a, b;
        if (GetPartEndPoints(made[i], a, b) != 0)
            continue;
        const host::Vector3d run = b - a;
        const double squared = run.DotProduct(run);
        if (squared > 1e-12) {
            const double along = (anchor - a).DotProduct(run) / squared;
            if (along >= 0.0 && along <= 1.0)
                return static_cast<int>(i);
        }
        if (squared > longestLength) {
            longestLength = squared;
            longest = static_cast<int>(i);
        }
    }
    return longest;
}

void PutCutPieceNotesBack(CutPieceNotes& notes, const host::ObjectIdList& made)
{
    if (!notes.taken)
        return;
    notes.taken = false;
    annotation::RouteSigns().suppressCarry = notes.carryWasSuppressed;
    const int target = PieceForCutNotes(notes.anchor, made);
    if (target < 0) {
        notes.snapshot = routeedit::RoutePieceSnapshot{};
        return;
    }
    CarryNotesToReplacedPart(made[static_cast<std::size_t>(target)], notes.snapshot);
}

}  // namespace tarvo::equipment
