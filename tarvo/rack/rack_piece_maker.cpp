// The piece maker of the rack builders' route-replace calls.
#include "tarvo/rack/rack_piece_maker.h"

#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/rack/rack_fitting_state.h"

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

}  // namespace

int RackPieceMaker(host::ObjectId /*oldLine*/, host::Line* line, host::Point3d a, host::Point3d b,
                   host::ObjectId* newId, double* length)
{
    if (line == nullptr)
        return -1;
    return RuleComn_rootBlock(line, a, b, newId, length);
}

host::ObjectIdList ReplaceRackPieceAt(host::ObjectId piece, host::ObjectId part, int kind,
                                      bool split, bool skipAttachCheck, bool endMode)
{
    host::ObjectIdList made;
    if (piece.IsNull() || part.IsNull())
        return made;
    const ReplaceSwitchClear cleared;
    if (RuleComn_rootReplace(&RackPieceMaker, piece, part, made, nullptr, kind, split,
                             skipAttachCheck, endMode) != 0)
        made.clear();
    return made;
}

}  // namespace tarvo::rack
