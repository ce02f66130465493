// The cable-rack piece builder hook.
#include "tarvo/rack/rack_builder.h"

#include <utility>

namespace tarvo::rack {
namespace {

// Keeps one builder in a static slot that both setters overwrite and BuildRackPiece calls; an
// in-place builder is wrapped to fit the same signature.
RackPieceReplacer& Installed()
{
    static RackPieceReplacer builder;
    return builder;
}

}  // namespace

void SetRackPieceBuilder(RackPieceBuilder builder)
{
    // An empty builder must not be wrapped: the lambda would make the slot look filled, and
    // calling it would throw std::bad_function_call instead of giving -1.
    if (!builder) {
        Installed() = nullptr;
        return;
    }
    Installed() = [inPlace = std::move(builder)](
                      host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                      const host::Point3d& length1, const host::Point3d& length2,
                      host::ObjectId* /*rebuilt*/) {
        return inPlace(piece, start, end, length1, length2);
    };
}

void SetRackPieceReplacer(RackPieceReplacer replacer)
{
    Installed() = std::move(replacer);
}

int BuildRackPiece(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                   const host::Point3d& length1, const host::Point3d& length2,
                   host::ObjectId* rebuilt)
{
    // Stays at its default when no builder runs or a wrapped one does, as the wrapper ignores the
    // pointer.
    host::ObjectId made;
    // Copied so that a builder that replaces itself does not end its own call.
    const RackPieceReplacer builder = Installed();
    const int result = builder ? builder(piece, start, end, length1, length2, &made) : -1;
    if (rebuilt != nullptr)
        *rebuilt = made;
    return result;
}

}  // namespace tarvo::rack
