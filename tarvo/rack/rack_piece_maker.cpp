// The piece maker of the rack builders' route-replace calls.
#include "tarvo/rack/rack_piece_maker.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/rack/rack_route_kinds.h"

#include <vector>

namespace tarvo::rack {

namespace {

// RackReplaceSwitch cleared for the scope, its value back on every path.
class ReplaceSwitchClear {
public:
    ReplaceSwitchClear() : m_kept(RackReplaceSwitch) { RackReplaceSwitch = 0; }
    ~ReplaceSwitchClear() { RackReplaceSwitch = m_kept; }
    ReplaceSwitchClear(const ReplaceSwitchClear&) = delete;
    ReplaceSwitchClear& operator=(const ReplaceSwitchClear&) = delete;

private:
    int m_kept;
};

constexpr double kSameEnd = 0.5;

// A straight piece that meets the route line end to end is no part to cut the line at: the rule
// would rebuild the line unchanged, and the links that name the old line would be left dangling.
bool MeetsEndToEnd(host::ObjectId piece, host::ObjectId part)
{
    if (GetRackPartType(part) != kRackStraightType)
        return false;
    std::vector<host::Point3d> ends, partEnds;
    host::ObjectId line = piece, other = part;
    if (KxComn_GetConnectPoint(line, ends, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        KxComn_GetConnectPoint(other, partEnds, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return false;
    for (const host::Point3d& end : ends)
        for (const host::Point3d& partEnd : partEnds)
            if (end.DistanceTo(partEnd) <= kSameEnd)
                return true;
    return false;
}

}  // namespace

int RackPieceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d a, host::Point3d b,
                   host::ObjectId* newId, double* length)
{
    if (line == nullptr)
        return -1;
    // A rack piece is re-made as a rack piece of its own size (rails, texts, hidden lines);
    // anything else as a plain route line.
    host::ObjectId made;
    if (RackCore_MakePieceOwnSize(oldLine, line, a, b, &made, length) == 0 && !made.IsNull()) {
        if (newId != nullptr)
            *newId = made;
        return 0;
    }
    return RuleComn_rootBlock(line, a, b, newId, length);
}

host::ObjectIdList ReplaceRackPieceAt(host::ObjectId piece, host::ObjectId part, int kind,
                                      bool split, bool skipAttachCheck, bool endMode)
{
    host::ObjectIdList made;
    if (piece.IsNull() || part.IsNull() || MeetsEndToEnd(piece, part))
        return made;
    const ReplaceSwitchClear cleared;
    if (RuleComn_rootReplace(&RackPieceMaker, piece, part, made, nullptr, kind, split,
                             skipAttachCheck, endMode) != 0)
        made.clear();
    return made;
}

}  // namespace tarvo::rack
