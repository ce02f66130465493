// The notes of a route piece cut at a part, kept on one of the new pieces.
#include "tarvo/annotation/cut_piece_notes.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/rebuild/rebuild_routines.h"

#include "host/db/entity.h"
#include "host/geom/extents.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace tarvo::annotation {
namespace {

// The box around the note copies (block coordinates); invalid without any.
host::Extents3d CutNotesBox(const routeedit::EntityCopies& copies)
{
    host::Extents3d box;
    for (const std::unique_ptr<host::Entity>& copy : copies)
        if (copy)
            if (const auto extents = copy->GeomExtents(); extents)
                box.AddExtents(*extents);
    return box;
}

// Where the point lies along the piece's run: 0 at its first end, 1 at its second; nullopt for a
// piece without two ends or of no length.
std::optional<double> AlongCutPiece(host::ObjectId piece, const host::Point3d& point)
{
    host::Point3d a, b;
    if (GetPartEndPoints(piece, a, b) != 0)
        return std::nullopt;
    const host::Vector3d run = b - a;
    const double squared = run.DotProduct(run);
    if (squared <= 1e-12)
        return std::nullopt;
    return (point - a).DotProduct(run) / squared;
}

bool WithinCutPiece(std::optional<double> along)
{
    return along && *along >= 0.0 && *along <= 1.0;
}

}  // namespace

CutPieceNotes TakeCutPieceNotes(host::ObjectId piece)
{
    CutPieceNotes notes;
    if (rebuild::CollectRouteRun(piece, notes.snapshot, nullptr) != 0)
        return notes;
    // The old piece's single line and hidden-line gaps span the whole piece, not a new one; the
    // new pieces are drawn and hidden afresh.
    notes.snapshot.linePoints.clear();
    notes.snapshot.gapPoints.clear();
    const host::Extents3d box = CutNotesBox(notes.snapshot.copies);
    if (!box.IsValid()) {
        notes.snapshot.copies.clear();
        return notes;
    }
    // A piece's notes are placed from its insertion point, unturned (as the redraw carries them).
    const host::Point3d middle = box.Min() + (box.Max() - box.Min()) * 0.5;
    notes.anchor = notes.snapshot.origin + middle.AsVector();
    notes.low = notes.snapshot.origin + box.Min().AsVector();
    notes.high = notes.snapshot.origin + box.Max().AsVector();
    notes.taken = true;
    bool& suppress = RouteSigns().suppressCarry;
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
        if (WithinCutPiece(AlongCutPiece(made[i], anchor)))
            return static_cast<int>(i);
        const double squared = (b - a).DotProduct(b - a);
        if (squared > longestLength) {
            longestLength = squared;
            longest = static_cast<int>(i);
        }
    }
    return longest;
}

int PieceWhollyUnderCutNotes(const CutPieceNotes& notes, const host::ObjectIdList& made)
{
    for (std::size_t i = 0; i < made.size(); ++i)
        if (WithinCutPiece(AlongCutPiece(made[i], notes.low)) &&
            WithinCutPiece(AlongCutPiece(made[i], notes.high)))
            return static_cast<int>(i);
    return -1;
}

void PutCutPieceNotesBack(CutPieceNotes& notes, const host::ObjectIdList& made,
                          CutNotesReturn where)
{
    if (!notes.taken)
        return;
    notes.taken = false;
    RouteSigns().suppressCarry = notes.carryWasSuppressed;
    const int target = where == CutNotesReturn::AlongTheirMiddle
                           ? PieceForCutNotes(notes.anchor, made)
                           : PieceWhollyUnderCutNotes(notes, made);
    if (target < 0) {
        notes.snapshot = routeedit::RoutePieceSnapshot{};
        return;
    }
    rebuild::CarryNotesToReplacedPart(made[static_cast<std::size_t>(target)], notes.snapshot);
}

}  // namespace tarvo::annotation
