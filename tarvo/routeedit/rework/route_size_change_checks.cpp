// The size change's slope read and run refusals.
#include "tarvo/routeedit/rework/route_size_change_checks.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/rework/symbol_code_lists.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/editor/document_manager.h"

namespace {

// Reads a part's slope and decides whether a run must be refused a new size. The slope read goes
// through the linked plan part when the current document is a section drawing, and otherwise reads
// the picked part itself. The refusal looks at both route lists and changes nothing.
double SizeChangeSlopeItem(host::ObjectId part)
{
    return host::WtoF(tarvo::pipe::PartAttribute(part, L"S402"));
}

}  // namespace

double GetPartSlope(host::ObjectId part)
{
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole) {
        const tarvo::duct::PlaneDocumentFrame frame(
            tarvo::duct::PlaneDocumentOfCurrent(),
            tarvo::duct::PlaneDocumentFrame::Mode::LockOnly);
        if (frame.IsOpen()) {
            // Read while the frame still holds the plan document; without a link, control falls to
            // the part's own S402.
            if (const auto plan = frame.LinkTargetOf(part))
                return SizeChangeSlopeItem(*plan);
        }
    }
    return SizeChangeSlopeItem(part);
}

namespace tarvo::routeedit {

unsigned SizeChangeRefusal(const host::ObjectIdList& main, const host::ObjectIdList& sub,
                           bool pipeRun, bool customerCrosses)
{
    if (Contains45DegreeSymbol(1, main) || Contains45DegreeSymbol(1, sub))
        return res::kRework45Tee;
    const bool mainCross = ContainsCross(main);
    const bool subCross = ContainsCross(sub);
    // A cross in main refuses even when both flags are true; one in sub passes only when both are.
    if (mainCross || (subCross && !(pipeRun && customerCrosses)))
        return res::kReworkCross;
    return 0;
}

}  // namespace tarvo::routeedit
