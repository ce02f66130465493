/*
 * Finds wiring pieces whose wire spec is still open and puts a coloured copy of them on the check
 * layer in model space. A piece is not tied to its own walk record: its points are read from the
 * drawing again and looked up by plan position in WiringRecords(). The records must therefore have
 * been built from the same drawing state, and the specs handed along them, before the marking
 * runs.
 */
#include "AddIn/KXPlotImage/wiring/wiring_info_check.h"

#include "AddIn/KXPlotImage/legend/check_layer.h"
#include "AddIn/KXPlotImage/legend/confirm_copies.h"
#include "AddIn/KXPlotImage/util/library_calls.h"
#include "AddIn/KXPlotImage/util/wiring_pieces.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/status_progress.h"

#include <array>
#include <memory>
#include <string>

namespace kxplot {

namespace {

// Whether the piece's spec stays open at its ends; false for pieces that are not examined.
bool LacksSpecification(host::ObjectId id, const std::wstring& part)
{
    if (part.starts_with(L"RT")) {
        host::Point3d start, end;
        if (RuleComn_rootPoint(id, start, end, false) != 0 || SamePlanPoint(start, end))
            return false;
        // One end with a spec is enough to leave the piece unmarked; an end where no straight
        // record lies counts as open.
        return HasSpecificationAt(0, start) == 0 && HasSpecificationAt(0, end) == 0;
    }
    if (part.starts_with(L"RB")) {
        std::array<host::Point3d, 5> points{};
        if (GetBendSymbolPoints(id, points) != 0)
            return false;
        // With $PAW the arc has records of its own, found by the insertion point they keep as
        // first extra point.
        if (!CAttributeData().GetValueAttID(id, L"$PAW").empty())
            return HasSpecificationAt(1, points[4]) == 0;
        // BuildWiringRecords makes no records for an arc without $PAW, so the straight records
        // touching its outer ends answer for it.
        return HasSpecificationAt(0, points[0]) == 0 && HasSpecificationAt(0, points[3]) == 0;
    }
    return false;
}

void MarkPiece(host::ObjectId id, int colour)
{
    // If either call fails, the copy is freed with its pointer and the piece goes unmarked.
    std::unique_ptr<host::BlockReference> copy;
    if (MakeConfirmCopy(copy, id) != 0 || SetInsertColorLayer(*copy, colour, kCheckLayerName) != 0)
        return;
    std::unique_ptr<host::Entity> entity = std::move(copy);
    host::ObjectId added{};
    (void)hostutil::AddToModelSpace(entity, added);
}

}  // namespace

int HasSpecificationAt(int arcMode, const host::Point3d& point)
{
    for (const WiringWalkRecord& record : WiringRecords().pieces) {
        const bool decides =
            arcMode == 1
                ? (record.shape == 2 || record.shape == 3) && !record.extraPoints.empty() &&
                      SamePlanPoint(record.extraPoints.front(), point)
                : record.shape == 1 && (SamePlanPoint(record.drawnStart, point) ||
                                        SamePlanPoint(record.drawnEnd, point));
        // The first match settles the answer: a later record at the same point is not asked, even
        // if it has a spec and this one has none.
        if (decides)
            return record.wireSpecCount >= 1 && !record.wireSpecs.empty() &&
                           !record.wireSpecs.front().empty()
                       ? 1
                       : 0;
    }
    return 0;
}

int MarkWiringWithoutSpecification(host::ObjectIdList& ids, std::wstring_view colourIndexText)
{
    // The loop runs over this private list, so copies added to model space on the way are not
    // examined themselves.
    const host::ObjectIdList pieces = std::move(ids);
    ids.clear();
    const int colour = host::WtoI(colourIndexText);
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(L"配線情報確認中…", 0, static_cast<int>(pieces.size()));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Leaving by break, not return, still restores the meter and redraws the marks made so
        // far.
        if (host::UserBreak())
            break;
        (void)meter.SetPosition(static_cast<int>(i + 1));
        const host::ObjectId id = pieces[i];
        if (!IsWiringPiece(id, PartRouteKind(id)) || hostutil::HasXData(id, L"KX_WIREHANREI"))
            continue;
        const std::wstring part = PartName(id);
        if (!part.empty() && LacksSpecification(id, part))
            MarkPiece(id, colour);
    }
    (void)meter.Restore();
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
    return 0;
}

}  // namespace kxplot
