// The held notes of a re-laid wiring piece.
#include "tarvo/wiring/relaid_piece_notes.h"

#include "tarvo/common/rebuild/rebuild_routines.h"

#include <optional>

namespace tarvo::wiring {
namespace {

constexpr int kRelaidRouteKind = 3;

std::optional<tarvo::routeedit::RouteRunData>& HeldRun()
{
    static std::optional<tarvo::routeedit::RouteRunData> held;
    return held;
}

}  // namespace

void HoldNotesBeforeRelay(host::ObjectId piece)
{
    auto& held = HeldRun();
    if (held && held->of == piece)
        return;
    tarvo::routeedit::RouteRunData run;
    // A failed read also drops the snapshot of an earlier piece, so nothing is held afterwards.
    if (tarvo::rebuild::CollectRouteRun(piece, run, nullptr) != 0) {
        held.reset();
        return;
    }
    held = std::move(run);
}

void CarryHeldNotes(host::ObjectId oldPiece, host::ObjectId newPiece)
{
    auto& held = HeldRun();
    // A null or unchanged new piece leaves the snapshot held for a later call.
    if (!held || held->of != oldPiece || newPiece.IsNull() || newPiece == oldPiece)
        return;
    // Moving out of the optional leaves it engaged, so the reset is needed; done before the
    // rebuild, it lets the notes go even if that fails.
    tarvo::routeedit::RouteRunData run = std::move(*held);
    held.reset();
    (void)tarvo::rebuild::RebuildRoutePart(newPiece, run, 0, kRelaidRouteKind, false, 0);
}

void ForgetHeldNotes()
{
    HeldRun().reset();
}

}  // namespace tarvo::wiring
