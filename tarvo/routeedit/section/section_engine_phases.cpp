// The add-in and nozzle phases of the pipe section engine.
#include "tarvo/routeedit/section/section_engine_phases.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route_block_display.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/pipe/common/pipe_section_state.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Finishes the pieces a pipe section run has drawn. The add-in marking and the nozzle link both
// find a piece's plan object through its KX_PLANE handle among the run's ids, then copy the link
// records under another application name. The nozzle placement takes no run: it works on the
// pieces, equipment, position and angle remembered in PipeSections(), first moving the pieces and
// then settling what hides what.
constexpr double kDegrees = std::numbers::pi / 180.0;

// The plan object of the run the piece's KX_PLANE names; null when none of the run's has that
// handle.
host::ObjectId PlanObjectOfPiece(const tarvo::section::SectionEngineRun& run, host::ObjectId piece)
{
    const std::wstring handle = tarvo::PlaneHandleOf(piece);
    if (handle.empty())
        return {};
    // Handles are compared as text with the run's own objects, so a piece linked to an object
    // outside this run yields null and its caller writes no link.
    for (host::ObjectId id : run.ids)
        if (KxceComn_GetHandleStringById(id) == handle)
            return id;
    return {};
}

// Both get the application's record: each its own KX_PLANE record.
void CopyPlaneRecords(host::ObjectId plan, host::ObjectId piece, const wchar_t* application)
{
    const auto planLink = hostutil::XDataStrings(plan, tarvo::kPlaneLinkApp);
    const auto pieceLink = hostutil::XDataStrings(piece, tarvo::kPlaneLinkApp);
    // Both records are read before either is written: when one side has none, neither object is
    // marked.
    if (!planLink || !pieceLink)
        return;
    (void)hostutil::WriteXDataStrings(plan, application, *planLink);
    (void)hostutil::WriteXDataStrings(piece, application, *pieceLink);
}

}  // namespace

void MarkAddinSectionPieces(tarvo::section::SectionEngineRun& run)
{
    // A copy, so run.addinPieces keeps its contents; a run piece already in the list is not added
    // a second time.
    host::ObjectIdList pieces = run.addinPieces;
    for (host::ObjectId piece : tarvo::section::PipeSections().runPieces)
        if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end())
            pieces.push_back(piece);
    for (host::ObjectId piece : pieces) {
        if (!host::OpenForRead<host::Entity>(piece))
            continue;
        std::wstring layer, linetype;
        int lineWeight = 0, colour = 0;
        (void)RootComn_GetRootLineInfo(piece, nullptr, layer, linetype, lineWeight, colour);
        KxComn_ExChangeProperties(piece, layer.c_str(), linetype.c_str(), lineWeight, 7, 0, 0);
        (void)hostutil::WriteXDataStrings(piece, L"KX_BUKUMI_SECTION", {L"1"});
        const host::ObjectId plan = PlanObjectOfPiece(run, piece);
        if (!plan.IsNull())
            CopyPlaneRecords(plan, piece, L"KX_BUKUMI_PLANE");
    }
}

void LinkNozzleSectionPiece(tarvo::section::SectionEngineRun& run)
{
    const host::ObjectId piece = tarvo::section::PipeSections().nozzleEquipment;
    if (piece.IsNull())
        return;
    const host::ObjectId plan = PlanObjectOfPiece(run, piece);
    if (!plan.IsNull())
        CopyPlaneRecords(plan, piece, L"KX_NZL_PLANE");
}

void ReflectNozzleSectionPieces()
{
    tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    const host::Point3d p = state.nozzleReferencePosition;
    const double theta = state.nozzleReferenceAngleDeg;
    CAttributeData attributes;
    for (host::ObjectId piece : state.nozzles) {
        const double distance = host::WtoF(attributes.GetValueAttID(piece, L"SNZ4"));
        if (auto reference = host::OpenForWrite<host::BlockReference>(piece)) {
            (void)reference->TransformBy(
                host::Matrix3d::Rotation((theta + 90.0) * kDegrees, host::Vector3d(0, 0, 1), p));
            // Read after the turn, since the shift is measured from where the turn left the piece.
            const host::Point3d q = reference->Position();
            const double d = p.DistanceTo(q);
            const double alpha = std::atan2(q.y - p.y, q.x - p.x) / kDegrees;
            // The cosine term is how far the piece already lies along theta, so the shift makes up
            // the rest and keeps its sideways offset. With p (0,0), theta 0, q (100,50) and SNZ4
            // 300, the term is 100 and the shift 200: the piece ends at (300,50).
            const double shift = distance - std::cos((alpha - theta) * kDegrees) * d;
            (void)reference->TransformBy(host::Matrix3d::Translation(
                host::Vector3d(std::cos(theta * kDegrees), std::sin(theta * kDegrees), 0) *
                shift));
        }
        for (const wchar_t* application : {tarvo::kPlaneLinkApp, L"KX_PORIGIN", L"KX_REPORT"})
            (void)hostutil::RemoveXData(piece, application);
    }
    for (host::ObjectId piece : state.nozzles) {
        const std::wstring angleText = attributes.GetValueAttID(piece, L"SNZ3");
        const auto nozzle = hostutil::XDataStrings(piece, L"KX_NOZZLE");
        const std::wstring side = nozzle && nozzle->size() > 1 ? (*nozzle)[1] : std::wstring();
        const double angle = KXComn_AngleAptitude(host::WtoF(angleText));
        // U or D wins over the angle. Without them, no angle text, 0 or 200 puts the piece under
        // the equipment and 45 puts it over; 90 and 270 match neither branch and hide nothing. The
        // two branches differ in the order of the arguments.
        const bool underEquipment =
            side == L"U" || side == L"D" || angleText.empty() || angle == 0.0 ||
            (angle >= 180.0 && angle != 270.0);
        if (underEquipment)
            (void)KxceComn_HideUnderObject(state.nozzleReferenceEquipment, piece, nullptr, false);
        else if (angle > 0.0 && angle < 180.0 && angle != 90.0)
            (void)KxceComn_HideUnderObject(piece, state.nozzleReferenceEquipment, nullptr, false);
    }
}
