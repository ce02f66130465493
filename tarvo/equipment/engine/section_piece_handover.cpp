// The records and names the pieces of a cut section route piece take over from it.
#include "tarvo/equipment/engine/section_piece_handover.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/equipment/engine/section_placement_rules.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>

namespace tarvo::equipment {
namespace {

// Carries a section piece's records over the cut in two steps: ReadSectionPieceHandover copies
// them out while the piece is whole, and HandOverToNewSectionPieces writes them once the cut has
// given the new pieces. The struct between them holds texts, not open objects, so the second step
// never goes back to the cut piece.
constexpr wchar_t kSectionPieceDuctParameterApp[] = L"KX_DUCTPARA";
constexpr wchar_t kSectionPieceReportApp[] = L"KX_REPORT";
constexpr int kSectionPieceCounterWidth = 4;

std::optional<host::StringList> SectionPieceRecordOf(host::ObjectId id, const wchar_t* app)
{
    // A missing record and an empty one both come back as nullopt, and WriteSectionPieceRecord
    // then leaves the new piece's own record alone.
    auto strings = hostutil::XDataStrings(id, app);
    if (!strings || strings->empty())
        return std::nullopt;
    return strings;
}

void WriteSectionPieceRecord(host::ObjectId id, const wchar_t* app, const std::optional<host::StringList>& record)
{
    if (record)
        (void)hostutil::WriteXDataStrings(id, app, *record);
}

// A block name no block has yet, on the prefix with a four-digit counter; empty when none.
std::wstring FreeSectionPieceName(const std::wstring& prefix)
{
    // The buffer is zero-filled and takes at most 400 characters of the prefix, so it stays
    // terminated with room for the counter, which the call writes in place.
    std::array<wchar_t, 512> name{};
    prefix.copy(name.data(), std::min<std::size_t>(prefix.size(), 400));
    return ApiComn_SpaceBlockName(name.data(), kSectionPieceCounterWidth) == 0
               ? std::wstring(name.data())
               : std::wstring();
}

void RenameSectionPiece(host::ObjectId piece, const std::wstring& prefix)
{
    // The name belongs to the block record, not the reference; it is copied out so that both
    // objects are closed again before the rename.
    std::wstring blockName;
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            blockName = block->Name();
    const std::wstring fresh = FreeSectionPieceName(prefix);
    if (!blockName.empty() && !fresh.empty())
        (void)KxComn_RenBlockName(blockName.c_str(), fresh.c_str());
}

bool SectionPartInSomeRouteGroup(host::ObjectId part)
{
    // The call's result is ignored: a lookup that leaves the list empty counts as no group.
    host::ObjectIdList groups;
    (void)RuleComn_getOwnerGroupIDs(part, groups);
    return !groups.empty();
}

}  // namespace

SectionPieceHandover ReadSectionPieceHandover(host::ObjectId sectionPiece)
{
    SectionPieceHandover handover;
    handover.namePrefix = section::SectionPiecePrefix(duct::PartNameOf(sectionPiece));
    handover.ductParameters = SectionPieceRecordOf(sectionPiece, kSectionPieceDuctParameterApp);
    handover.planeLink = SectionPieceRecordOf(sectionPiece, kPlaneLinkApp);
    handover.report = SectionPieceRecordOf(sectionPiece, kSectionPieceReportApp);
    return handover;
}

void HandOverToNewSectionPieces(const SectionPieceHandover& handover,
                                const host::ObjectIdList& newPieces, host::ObjectId part)
{
    for (const host::ObjectId piece : newPieces)
        WriteSectionPieceRecord(piece, kSectionPieceDuctParameterApp, handover.ductParameters);
    // Group membership is looked up now, so the part must already have been inserted into the
    // route.
    if (!SectionPartInSomeRouteGroup(part))
        return;
    for (const host::ObjectId piece : newPieces) {
        if (!handover.namePrefix.empty())
            RenameSectionPiece(piece, handover.namePrefix);
        // All new pieces first carry the same link; along a plan piece, LinkPiecesBothWays later
        // pairs them with their own plan pieces.
        WriteSectionPieceRecord(piece, kPlaneLinkApp, handover.planeLink);
        WriteSectionPieceRecord(piece, kSectionPieceReportApp, handover.report);
    }
}

}  // namespace tarvo::equipment
