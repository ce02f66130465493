// Rebuilds of one route piece by route kind.
#include "tarvo/routeedit/route_replace.h"

#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/piece/flexible_twins.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/rack/rack_builder.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/routeedit/edit/route_edit_services.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <string_view>

namespace {

double SpanLength(const host::Point3d& start, const host::Point3d& end)
{
    return start.DistanceTo(end);
}

// Hands the outputs back: the piece itself (it keeps its id) and the span's length.
void ReportKeptPiece(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                     host::ObjectId* made, double* length)
{
    if (made != nullptr)
        *made = piece;
    if (length != nullptr)
        *length = SpanLength(start, end);
}

bool IsRouteMarkPiece(host::ObjectId piece)
{
    wchar_t name[512] = {};
    return KxComn_GetIDByBlockName(piece, name) == 0 &&
           std::wstring_view(name).starts_with(L"RTM");
}

}  // namespace

int FlexDuct_rootReplaceBlock(host::ObjectId piece, host::Line* line, const host::Point3d& start,
                              const host::Point3d& end, host::ObjectId* made, double* length)
{
    if (line == nullptr || !tarvo::duct::IsFlexibleTwinPiece(piece))
        return -1;
    const int result =
        IsRouteMarkPiece(piece)
            ? tarvo::duct::HandToReplaceRouteMarkBlockTwin(piece, line, start, end, 0, nullptr)
            : tarvo::duct::HandToReplacePieceBlockTwin(piece, line, start, end, 0, nullptr);
    if (result == 0)
        ReportKeptPiece(piece, start, end, made, length);
    return result;
}

int duct_rootReplaceBlock(host::ObjectId piece, host::Line* line, const host::Point3d& start,
                          const host::Point3d& end, host::ObjectId* made, double* length)
{
    if (line == nullptr)
        return -1;
    if (tarvo::duct::IsFlexibleTwinPiece(piece))
        return tarvo::routeedit::ReplaceDuctBlockAlongLine(piece, line, start, end, made, length);
    // Both redraw the piece inside its own block, so every id that names it stays valid.
    const int result = IsRouteMarkPiece(piece)
                           ? tarvo::duct::ReplaceRouteMarkBlock(piece, line, start, end, 0, nullptr)
                           : tarvo::duct::ReplacePieceBlock(piece, line, start, end, 0, nullptr);
    if (result == 0)
        ReportKeptPiece(piece, start, end, made, length);
    return result;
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

int wiring_rootReplaceBlock(host::ObjectId piece, host::Line* line, const host::Point3d& start,
                            const host::Point3d& end, host::ObjectId* made, double* length)
{
    if (line == nullptr)
        return -1;
    host::StringList link, attributes;
    const bool hasLink = ApiComn_extractAttributesArrayID(piece, L"KX_LINK", &link, false) == 0;
    const bool hasAttributes =
        ApiComn_extractAttributesArrayID(piece, L"KX_ATTR", &attributes, false) == 0;
    host::ObjectId rebuilt;
    const int result = RebuildWiringPiece(piece, line, start, end, &rebuilt, nullptr);
    if (result == 0) {
        SwapIntoOldReference(piece, rebuilt);
        ReportKeptPiece(piece, start, end, made, length);
    }
    // The piece's records stay what they were, whatever the rebuild wrote.
    if (hasLink)
        (void)ApiComn_appendAttributesArray(piece, L"KX_LINK", &link, true);
    if (hasAttributes)
        (void)ApiComn_appendAttributesArray(piece, L"KX_ATTR", &attributes, true);
    return result;
}

int crack_rootReplaceBlock(host::ObjectId piece, host::Line* line, const host::Point3d& start,
                           const host::Point3d& end, host::ObjectId* made, double* length)
{
    if (line == nullptr)
        return -1;
    host::ObjectId rebuilt;
    const int result =
        tarvo::rack::BuildRackPiece(piece, line->Start(), line->End(), start, end, &rebuilt);
    if (result == 0) {
        SwapIntoOldReference(piece, rebuilt);
        ReportKeptPiece(piece, start, end, made, length);
    }
    // Whatever the builder redrew (it redraws route-mark pieces only), the ends follow the
    // pieces joined there.
    tarvo::rack::UpdateRackEndSymbols(piece);
    return result;
}
