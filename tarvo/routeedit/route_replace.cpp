// Rebuilds of one route piece by route kind.
#include "tarvo/routeedit/route_replace.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/pipe/common/pipe_replace.h"
#include "tarvo/rack/rack_builder.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <string_view>
#include <vector>

namespace {
// Route builders this file stands in for until their engines are in the suite.
const tarvo::StandInDeclaration kRebuildRoutePartStandIn{
    tarvo::StandInKind::Recorder, "RebuildRoutePart", tarvo::owner::kRouteEditAccept};

}  // namespace

int duct_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                          const host::Point3d& end, const host::Point3d& length1,
                          const host::Point3d& length2)
{
    // Both redraw the piece inside its own block, so every id that names it stays valid; a
    // flexible-duct piece goes on to its flexible-duct twin.
    host::Line axis(start, end);
    wchar_t name[512] = {};
    const bool routeMark = KxComn_GetIDByBlockName(piece, name) == 0 &&
                           std::wstring_view(name).starts_with(L"RTM");
    return routeMark ? tarvo::duct::ReplaceRouteMarkBlock(piece, &axis, length1, length2, 0, nullptr)
                     : tarvo::duct::ReplacePieceBlock(piece, &axis, length1, length2, 0, nullptr);
}

namespace {

// The old reference takes the new drawing at the new place and the new reference goes, so every
// id that named the piece stays valid. Nothing changes when either definition cannot be read.
void SwapIntoOldReference(host::ObjectId piece, host::ObjectId made)
{
    if (made.IsNull() || made == piece)
        return;
    host::ObjectId newBlock, oldBlock;
    host::Point3d position;
    double rotation = 0.0;
    if (auto reference = host::OpenForRead<host::BlockReference>(made)) {
        newBlock = reference->BlockRecordId();
        position = reference->Position();
        rotation = reference->RotationRad();
    }
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        oldBlock = reference->BlockRecordId();
    if (newBlock.IsNull() || oldBlock.IsNull())
        return;
    if (auto reference = host::OpenForWrite<host::BlockReference>(made))
        (void)reference->SetBlockRecordId(oldBlock);
    if (auto reference = host::OpenForWrite<host::BlockReference>(piece)) {
        (void)reference->SetBlockRecordId(newBlock);
        (void)reference->SetPosition(position);
        (void)reference->SetRotationRad(rotation);
    }
    (void)RuleComn_eraseAll(made);
}

}  // namespace

int wiring_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                            const host::Point3d& end, const host::Point3d& length1,
                            const host::Point3d& length2)
{
    host::StringList link, attributes;
    const bool hasLink = ApiComn_extractAttributesArrayID(piece, L"KX_LINK", &link, false) == 0;
    const bool hasAttributes =
        ApiComn_extractAttributesArrayID(piece, L"KX_ATTR", &attributes, false) == 0;
    host::Line line(start, end);
    host::ObjectId made;
    const int result = RebuildWiringPiece(piece, &line, length1, length2, &made, nullptr);
    if (result == 0)
        SwapIntoOldReference(piece, made);
    // The piece's records stay what they were, whatever the rebuild wrote.
    if (hasLink)
        (void)ApiComn_appendAttributesArray(piece, L"KX_LINK", &link, true);
    if (hasAttributes)
        (void)ApiComn_appendAttributesArray(piece, L"KX_ATTR", &attributes, true);
    return result;
}

int crack_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                           const host::Point3d& end, const host::Point3d& length1,
                           const host::Point3d& length2)
{
    return tarvo::rack::BuildRackPiece(piece, start, end, length1, length2);
}

int RebuildRoutePart(host::ObjectId part)
{
    host::ObjectId id = part;
    std::vector<host::Point3d> connections;
    std::vector<host::Point3d> lengths;
    (void)KxComn_GetConnectPoint(id, connections, KXCONECT_LAYER.c_str(), nullptr);
    (void)KxComn_GetConnectPoint(id, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    const auto at = [](const std::vector<host::Point3d>& points, std::size_t i) {
        return i < points.size() ? points[i] : host::Point3d{};
    };
    tarvo::pipe::RecordRouteBuilderCall(
        kRebuildRoutePartStandIn,
        {{}, part, at(connections, 0), at(connections, 1), at(lengths, 0), at(lengths, 1)});
    return 0;
}
