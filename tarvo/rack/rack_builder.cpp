// The cable-rack piece builder hook.
#include "tarvo/rack/rack_builder.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "tarvo/pipe/common/pipe_replace.h"

#include <utility>

namespace {
// Route builders this file stands in for until their engines are in the suite.
const tarvo::StandInDeclaration kCrackRootReplaceBlockStandIn{
    tarvo::StandInKind::Recorder, "crack_rootReplaceBlock", tarvo::owner::kRackDrawing};

}  // namespace

namespace tarvo::rack {
namespace {

RackPieceBuilder& Installed()
{
    static RackPieceBuilder builder;
    return builder;
}

}  // namespace

void SetRackPieceBuilder(RackPieceBuilder builder)
{
    Installed() = std::move(builder);
}

int BuildRackPiece(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                   const host::Point3d& length1, const host::Point3d& length2)
{
    pipe::RecordRouteBuilderCall(kCrackRootReplaceBlockStandIn,
                                 {{}, piece, start, end, length1, length2});
    // Copied so that a builder that replaces itself does not end its own call.
    const RackPieceBuilder builder = Installed();
    return builder ? builder(piece, start, end, length1, length2) : 0;
}

}  // namespace tarvo::rack
