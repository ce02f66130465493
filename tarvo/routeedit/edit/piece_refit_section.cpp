// The section-drawing side of a moved route piece's rebuild.
#include "tarvo/routeedit/edit/piece_refit_section.h"

#include "tarvo/duct/state/section_route_switches.h"
#include "tarvo/routeedit/edit/accept_section_links.h"
#include "tarvo/routeedit/edit/route_edit_model.h"

namespace tarvo::routeedit {

// Brackets the rebuild of a piece: the constructor captures its old place and then holds the
// section switches on, and Finish releases them and passes the old place on to
// UpdatePlanTwinOfRoutePiece.
SectionPieceRefit::SectionPieceRefit(host::ObjectId piece)
{
    if (!InSectionDocument())
        return;
    SectionPieceBefore before;
    if (CaptureSectionPiece(piece, before) != 0) {
        m_refused = true;
        return;
    }
    m_before = before;
    m_switches = std::make_unique<tarvo::duct::SectionRouteSwitches>(true);
}

SectionPieceRefit::~SectionPieceRefit() = default;

void SectionPieceRefit::Finish(host::ObjectId piece, double length, const RouteEditPart* startPart,
                               const RouteEditPart* endPart)
{
    // Released ahead of the early return, so a null piece also ends the section drawing mode.
    // Outside a section, or after a refusal, m_before is empty and nothing follows.
    m_switches.reset();
    if (!m_before || piece.IsNull())
        return;
    const host::ObjectId first = startPart != nullptr ? startPart->part : host::ObjectId();
    const host::ObjectId second = endPart != nullptr ? endPart->part : host::ObjectId();
    (void)UpdatePlanTwinOfRoutePiece(piece, length, *m_before, first, second);
}

}  // namespace tarvo::routeedit
