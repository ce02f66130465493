// The part makers that plane blocks are built with, in the least form the plan links need.
#include "tarvo/app/section/plane_part_makers.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/pending_calls.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <memory>
#include <optional>

namespace {
// Routines this file stands in for until their engines are in the suite.
const tarvo::StandInDeclaration kPipeComnMakeRouteMarkPieceStandIn{
    tarvo::StandInKind::Recorder, "PipeComn_MakeRouteMarkPiece", tarvo::owner::kPipePiecesRebuilt};
const tarvo::StandInDeclaration kPipeComnSetElbowP42StandIn{
    tarvo::StandInKind::Recorder, "PipeComn_SetElbowP42", tarvo::owner::kPipeFittingLibrary};

}  // namespace

namespace {

// A reference of the block at position appended to model space of the working drawing with
// copies of the source's KX_LINK and KX_ATTR (attributes, when given, replaces the latter).
std::optional<host::ObjectId> AppendCopyOfRecords(host::ObjectId block,
                                                  const host::Point3d& position,
                                                  host::ObjectId source,
                                                  const host::StringList* attributes = nullptr)
{
    auto reference = std::make_unique<host::BlockReference>(position, block);
    host::ObjectId id;
    if (KxComn_addEntity(reference.get(), &id) != 0)
        return std::nullopt;  // not placed: the reference is still ours and goes with the pointer
    (void)reference.release();
    if (const auto link = hostutil::XDataStrings(source, kxcomn::kLinkApp))
        (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, *link);
    const auto own = hostutil::XDataStrings(source, kxcomn::kAttributeApp);
    if (attributes != nullptr || own)
        (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp,
                                          attributes != nullptr ? *attributes : *own);
    return id;
}

}  // namespace

int PipeComn_MakeRouteMarkPiece(host::ObjectId source, std::vector<host::Point3d> points,
                                host::ObjectId* newId)
{
    tarvo::RecordPendingCall(kPipeComnMakeRouteMarkPieceStandIn, source);
    if (points.size() < 2)
        return -1;
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(source);
        if (!reference)
            return -1;
        block = reference->BlockRecordId();
    }
    const auto id = AppendCopyOfRecords(block, points.front(), source);
    if (!id)
        return -1;
    if (newId != nullptr)
        *newId = *id;
    return 0;
}

void PipeComn_SetElbowP42(host::ObjectId id)
{
    tarvo::RecordPendingCall(kPipeComnSetElbowP42StandIn, id);
}
