// The hand-over of plan pipe parts to the linked section drawing.
#include "tarvo/pipe/edit/section_transfer.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/linked_steps.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/section/route_section.h"

#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "hostutil/xdata_core.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <string>
#include <utility>

namespace {

// Hands parts of the current drawing over to the document linked to it, in one of two ways. With
// the link option at its linked-documents value the whole list goes to another routine; otherwise
// the parts are drawn here, inside a scope opened on the linked document. For that drawing a
// direction is settled first, from the palette and then from the parts' own link records, and the
// angle and target group follow from it and those records.
constexpr int kTransferPieceKind = 1;
constexpr int kTransferRouteKind = 1;
constexpr wchar_t kTransferLinkOption[] = L"断面連動";
constexpr wchar_t kTransferLinkedDocuments[] = L"MDI";
constexpr wchar_t kTransferFreeDirection[] = L"F";

std::wstring TransferPaletteDirection()
{
    // Falls through to "A" when there are no palette reads, no live palette or an empty code, so
    // the caller never gets an empty direction.
    if (const tarvo::pipe::PipePaletteReads* reads = tarvo::pipe::PaletteReads())
        if (CPipeView* palette = reads->LivePalette())
            if (std::wstring code = reads->SectionDirection(*palette); !code.empty())
                return code;
    return L"A";
}

// The route pieces' plane records: each one names the direction it was drawn in; the first whose
// section counterpart belongs to a group gives that group to the new section parts.
host::ObjectId TransferTargetGroup(const host::ObjectIdList& parts, host::Database& section,
                                   std::wstring& direction)
{
    for (const host::ObjectId part : parts) {
        if (PipeComn_PgetPartsType(part) != kTransferPieceKind)
            continue;
        host::StringList record;
        if (hostutil::ReadXDataStrings(part, tarvo::kPlaneLinkApp, record) !=
                hostutil::XDataRead::Found ||
            record.empty())
            continue;
        // Set before the counterpart is looked up, so a piece without one still counts. The value
        // carries over between pieces: with "A" passed in and records naming "B" then "F", neither
        // grouped, the caller ends with "F"; a group found at the first piece stops at "B".
        if (record.size() > 1 && !record[1].empty())
            direction = record[1];
        const host::ObjectId counterpart = tarvo::IdOfHandleText(section, record[0]);
        if (counterpart.IsNull())
            continue;
        const host::ObjectId group = RuleComn_getGroupID(counterpart, kTransferRouteKind);
        if (!group.IsNull())
            return group;
    }
    return {};
}

}  // namespace

void PipeComn_TransferToSection(host::ObjectIdList parts, const host::Matrix3d& transform)
{
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    if (parts.empty() || current == nullptr || !CSecCtrl::GetPlanRecord(current, linked) ||
        linked == nullptr || linked == current)
        return;
    if (tarvo::ReadOption(kTransferLinkOption) == kTransferLinkedDocuments) {
        PipeComn_SendToLinkedSection(parts);
        return;
    }
    std::wstring direction = TransferPaletteDirection();
    {
        tarvo::PartnerDocumentScope scope(*linked);
        if (!scope.IsOpen())
            return;
        // Must come before the angle is worked out, as it may replace the direction, and before
        // the list is moved into the draw call.
        const host::ObjectId group =
            TransferTargetGroup(parts, linked->GetDatabase(), direction);
        // Only the free direction takes the stored angle, with its sign turned: 30 gives -30,
        // while "A" gives 0.
        const double angle =
            direction == kTransferFreeDirection ? -tarvo::Sections().arbitraryAngleDeg : 0.0;
        KxComn_workDatabase(&linked->GetDatabase());
        (void)PipeComn_DrawRouteSection({std::move(parts), &transform, direction, angle, group});
        // Undoes the setting made before the draw, so that later work is not left pointed at the
        // linked database.
        KxComn_workDatabase(nullptr);
        linked->Regen();
        host::UpdateDisplay();
    }
    tarvo::Sections().work.Clear();
}
