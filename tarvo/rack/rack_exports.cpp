// The exported rack piece routines.
#include "tarvo/rack/rack_exports.h"

#include "tarvo/rack/rack_piece_rebuild.h"

#include "host/base/result.h"

// Passes calls from outside to the rack engine's piece maker and joiner inside a guard, so that a
// failure in the engine becomes a plain result at these noexcept borders.
int RackRootMaker(host::ObjectId oldPart, host::Line* line, host::Point3d lengthStart,
                  host::Point3d lengthEnd, host::ObjectId* newId, double* length) noexcept
{
    return host::Guarded(-1, [&] {
        return tarvo::rack::RackCore_MakePieceKeepStyle(oldPart, line, lengthStart, lengthEnd,
                                                        newId, length);
    });
}

// A failed call is not reported; the caller can go by the id in first alone.
void CableRack_JoinPieces(host::ObjectId* first, host::ObjectId second) noexcept
{
    if (first == nullptr)
        return;
    (void)host::Guarded(false, [&] {
        tarvo::rack::RackCore_JoinPieces(*first, second);
        return true;
    });
}
