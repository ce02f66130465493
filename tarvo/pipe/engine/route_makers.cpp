// The pipe piece makers the route rules call back.
#include "tarvo/pipe/engine/route_makers.h"

#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/pipe/common/pipe_replace.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "host/db/entities/line.h"

namespace {

// The pipe piece builders these makers forward to the plain route-line block until their engine
// ("Straight pipe pieces rebuilt along new lines ...") is in the suite.
const tarvo::StandInDeclaration kRootMakeBlockStandIn{
    tarvo::StandInKind::Recorder, "PipeComn_rootMakeBlock", tarvo::owner::kPipePiecesRebuilt};
const tarvo::StandInDeclaration kRootReplaceBlockExStandIn{
    tarvo::StandInKind::Recorder, "PipeComn_rootReplaceBlockEx", tarvo::owner::kPipePiecesRebuilt};

int MakePlainPiece(const tarvo::StandInDeclaration& builder, host::ObjectId oldLine,
                   host::Line* line, host::Point3d a, host::Point3d b, host::ObjectId* newId,
                   double* length)
{
    if (line == nullptr)
        return -1;
    tarvo::pipe::RecordRouteBuilderCall(builder, {{}, oldLine, line->Start(), line->End(), a, b});
    return RuleComn_rootBlock(line, a, b, newId, length);
}

}  // namespace

int PipeComn_MergeMaker(host::ObjectId oldLine, host::Line* line, host::Point3d a, host::Point3d b,
                        host::ObjectId* newId, double* length)
{
    return MakePlainPiece(kRootMakeBlockStandIn, oldLine, line, a, b, newId, length);
}

int PipeComn_ReplaceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d a,
                          host::Point3d b, host::ObjectId* newId, double* length)
{
    return MakePlainPiece(kRootReplaceBlockExStandIn, oldLine, line, a, b, newId, length);
}
