/*
 * Walks a route's pieces and rewrites length and level on the straight ones as trimmed decimal
 * text, so that both records share one number form.
 */
#include "tarvo/flexduct/flex_finish_pieces.h"

#include "tarvo/flexduct/kduct/kduct_entities.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <string>

namespace {

constexpr int kFinishStraightKind = 1;

std::wstring FinishNumberText(double value)
{
    std::wstring text = host::Format(L"%lf", value);
    KDuctCore_TrimDecimalText(text, true);
    return text;
}

}  // namespace

int KDuctCore_FinishDrawnPieces(const host::ObjectIdList& pieces)
{
    int finished = 0;
    for (const host::ObjectId piece : pieces) {
        if (piece.IsNull() || KDuctCore_GetPartKind(piece) != kFinishStraightKind)
            continue;
        host::Point3d start;
        host::Point3d end;
        if (RuleComn_rootPoint(piece, start, end, false) != 0)
            continue;
        const std::wstring level = CAttributeData().GetValueAttID(piece, L"S401");
        // The length goes first: when it cannot be written, the piece keeps its old level and is
        // not counted. The result of the level write is ignored, so the count means lengths
        // written.
        if (KDuctCore_SetPartAttr(piece, L"S304", FinishNumberText(start.DistanceTo(end))) != 0)
            continue;
        // An empty level is left alone rather than turned into a number.
        if (!level.empty())
            (void)KDuctCore_SetPartAttr(piece, L"S401", FinishNumberText(host::WtoF(level)));
        ++finished;
    }
    return finished;
}
