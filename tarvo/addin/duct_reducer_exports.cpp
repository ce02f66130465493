// The add-in interface's duct reducer.
#include "tarvo/addin/duct_reducer_exports.h"

#include "tarvo/addin/duct_reducer.h"

#include "host/base/result.h"

namespace {

// Packs the flat arguments into a DuctReducerOrder, runs InsertDuctReducer and copies the id of
// each part made to the caller. A part that was not made leaves its output untouched, and no
// status is returned, so a caller can tell what happened only by presetting the ids.
void Hand(const std::optional<host::ObjectId>& made, host::ObjectId* out)
{
    if (made && out != nullptr)
        *out = *made;
}

}  // namespace

void KXAddinDuctCreateHopper(host::ObjectId piece, host::Point3d point, int project, int firstWidth,
                             int firstHeight, int firstDiameter, int secondWidth, int secondHeight,
                             int secondDiameter, host::ObjectId* firstPiece,
                             host::ObjectId* reducer, host::ObjectId* secondPiece) noexcept
{
    (void)host::Guarded(0, [&] {
        tarvo::addin::DuctReducerOrder order;
        order.piece = piece;
        order.point = point;
        order.project = project != 0;
        // The braces fill width, height and diameter by position; as all three are int, a swapped
        // pair would still compile.
        order.first = {firstWidth, firstHeight, firstDiameter};
        order.second = {secondWidth, secondHeight, secondDiameter};
        const tarvo::addin::DuctReducerParts parts = tarvo::addin::InsertDuctReducer(order);
        Hand(parts.firstPiece, firstPiece);
        Hand(parts.reducer, reducer);
        Hand(parts.secondPiece, secondPiece);
        return 0;
    });
}
