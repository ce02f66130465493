// The air-outlet fitting command and its one placement.
#include "tarvo/duct/commands/duct_outlet_fittings.h"

#include "hostutil/commands.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/commands/duct_outlet_records.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_fitting_adjust.h"
#include "tarvo/duct/palette/duct_view_picks.h"
#include "tarvo/duct/palette/duct_wind_hole_dialog.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/numbers.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/geom/angles.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

#include <array>
#include <cmath>
#include <vector>

namespace tarvo::duct {
namespace {

// Places an outlet fitting on one face of a rectangular plan duct. The command entry refuses
// re-entry and section drawings, takes the values from a modal dialog and hands them to the
// placement, which picks a duct, derives foot point, axis and side, then height and position, and
// has the section-leg builder make the fitting. The fitting engine's six size slots are shared
// state: they hold the outlet's D, W and H while the placement measures and builds, and a scope
// object puts the earlier sizes back. The fitting joins the duct's route group before its records
// are written.
constexpr int kOutletPickNormal = 5100;
constexpr int kOutletRouteKind = 2;  // duct routes
constexpr int kOutletFaceSide = 0;
constexpr int kOutletFaceTop = 1;
constexpr int kOutletFaceBottom = 2;

// The six fitting size slots (D1, D2, W1, W2, H1, H2) saved at the start and put back on every
// way out.
class OutletSizeSlots {
public:
    OutletSizeSlots()
    {
        DuctCore_GetSixSizes(m_saved[0], m_saved[1], m_saved[2], m_saved[3], m_saved[4],
                             m_saved[5]);
    }
    ~OutletSizeSlots()
    {
        DuctCore_SetCurrentSizes(m_saved[0], m_saved[1], m_saved[2], m_saved[3], m_saved[4],
                                 m_saved[5]);
    }
    // A copy would put the saved sizes back a second time at the end of its own life, over
    // whatever had been set in between.
    OutletSizeSlots(const OutletSizeSlots&) = delete;
    OutletSizeSlots& operator=(const OutletSizeSlots&) = delete;

private:
    std::array<double, 6> m_saved{};
};

double OutletDuctAttr(host::ObjectId part, const wchar_t* id)
{
    std::wstring value;
    DuctCore_GetAttrValue(part, id, value);
    return host::WtoF(value);
}

// A rectangular duct of the plan: route part, no bus duct ($BD1 1), not round.
bool IsOutletDuct(host::ObjectId part)
{
    std::wstring busDuct;
    DuctCore_GetAttrValue(part, L"$BD1", busDuct);
    // A $BD1 that does not read as the number 1 counts as no bus duct.
    return CheckLinkType2ById(part) == 0 && host::WtoI(busDuct) != 1 &&
           DuctCore_IsRoundShape(part) == 0;
}

// The arm length of an elbow of the joint angle, measured across the face for a rectangular
// outlet; the slots are D, W and H again afterwards.
double OutletArmLength(bool rectangular, int face, double jointAngleDeg, double d, double w,
                       double h)
{
    // On the side face W and H change places for the measurement: W 400 and H 200 go in as 200 in
    // the W slots and 400 in the H slots. The top and bottom faces keep the order the slots
    // already have.
    if (rectangular && face == kOutletFaceSide)
        DuctCore_SetCurrentSizes(d, d, h, h, w, w);
    // The status of the calculation is dropped, so arm starts at 0.0 and has a defined value even
    // if the call leaves it alone.
    double arm = 0.0;
    (void)DuctCore_CalcElbowLength(rectangular ? 1 : 0, 0, jointAngleDeg, arm, 1);
    // Takes the swap back before returning, because the fitting is built after this call and would
    // otherwise find W and H exchanged.
    DuctCore_SetCurrentSizes(d, d, w, w, h, h);
    return arm;
}

void JoinOutletDuctGroup(host::ObjectId duct, host::ObjectId fitting)
{
    // A duct without a route group leaves the fitting ungrouped; the caller is not told and goes
    // on to write the records.
    const host::ObjectId group = RuleComn_getGroupID(duct, kOutletRouteKind);
    if (group.IsNull())
        return;
    std::wstring name;
    (void)RootComn_AddGroupMember(group, fitting, name);
}

void ShowPaletteFL(CDuctView* palette, double height)
{
    if (palette == nullptr)
        return;
    // The text is set even when the palette has no window; the combo selection needs one.
    palette->SetFLText(KxComn_RealFormat(height, DuctOptions().realDecimals, 1));
    if (!palette->Handle().IsNull())
        palette->SelectHeightCombo();
}

}  // namespace

double OutletFittingHeight(int face, double ductLevel, double ductHeight, double offset, double arm,
                           bool rectangular, double outletHeight)
{
    // The side-face height is the starting value, which top and bottom replace, so the offset has
    // no part in theirs. With level 2500, duct height 300, offset 50 and arm 200 the side gives
    // 2700, the top 3000 and the bottom 2300; a rectangular outlet with H 100 lies 50 lower in
    // each case.
    double height = ductLevel + ductHeight / 2.0 + offset;
    if (face == kOutletFaceTop)
        height = ductLevel + ductHeight + arm;
    else if (face == kOutletFaceBottom)
        height = ductLevel - arm;
    return rectangular ? height - outletHeight / 2.0 : height;
}

host::Point3d OutletFittingPosition(int face, const host::Point3d& foot, double axisDeg, int side,
                                    double ductWidth, double arm, double offset)
{
    // With axis 0, side 2 points along +y and other side values along -y. A foot at (1000, 0),
    // duct width 400 and arm 150 put a side-face fitting of side 2 at (1000, 350).
    const double direction = host::DegToRad(axisDeg + (side == 2 ? 90.0 : 270.0));
    // The offset works vertically on the side face, through the height, and across the duct on top
    // and bottom. A negative one there moves to the opposite side of the axis.
    const double distance = face == kOutletFaceSide ? ductWidth / 2.0 + arm : offset;
    return {foot.x + distance * std::cos(direction), foot.y + distance * std::sin(direction),
            foot.z};
}

}  // namespace tarvo::duct

void DuctView_PlaceAirOutletFittings()
{
    using namespace tarvo;
    using namespace tarvo::duct;
    DuctCommandValues& state = DuctCommands();
    if (!DuctOptions().outletFittings || state.outletRunning)
        return;
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole) {
        host::Print(LoadText(res::kOutletInSectionRefused));
        return;
    }
    CDuctView* palette = DuctPalette();
    state.outletRunning = true;
    // Clears the flag on each return below, a cancelled dialog included. Left set, it would make
    // later runs of the command end at their first test.
    struct RunningEnd {
        DuctCommandValues& state;
        ~RunningEnd() { state.outletRunning = false; }
    } runningEnd{state};
    // Without a palette these serve as the dialog's starting values and last for this run; with
    // one, the values live in the palette and are offered again next time.
    double fallback[3] = {0.0, 90.0, 0.0};
    double* kept = palette != nullptr ? palette->m_outletParams : fallback;
    CDuctWindHoleDlg dialog(palette);
    if (dialog.DoModal(kept[0], kept[1], kept[2]) != host::kIdOk)
        return;
    const DuctWindHoleValues values = dialog.Values();
    // Stored on OK, before the placement, so they are kept even when the duct pick is then
    // cancelled. KX_DUCT_RECONST is likewise sent whatever the placement returns.
    kept[0] = values.offset;
    kept[1] = values.jointAngleDeg;
    kept[2] = values.rotationDeg;
    (void)DuctView_PlaceOutletFitting(values.offset, values.jointAngleDeg, values.rotationDeg,
                                      values.face, values.d, values.w, values.h);
    (void)ApiComn_sendCommand(L"KX_DUCT_RECONST", false, true, false);
}

int DuctView_PlaceOutletFitting(double offset, double jointAngleDeg, double rotationDeg, int face,
                                double d, double w, double h)
{
    using namespace tarvo;
    using namespace tarvo::duct;
    // Must stand before the next line: created later, it would save the outlet's own sizes instead
    // of the earlier ones.
    const OutletSizeSlots saved;
    DuctCore_SetCurrentSizes(d, d, w, w, h, h);
    CDuctView* palette = DuctPalette();
    const bool rectangular = palette == nullptr || !host::EqualCaseless(palette->m_strDivision,
                                                                        LoadText(res::kRoundDuct));

    const std::wstring pickPrompt = LoadText(res::kOutletDuctPrompt);
    // An unsuitable duct, or one with fewer than two connection points, starts the pick again; a
    // cancelled pick or point ends the placement with 0.
    for (;;) {
        host::ObjectIdList picked;
        if (DuctView_PickLinkedEntities(pickPrompt, picked, 1, true, 1, nullptr, nullptr, nullptr,
                                        nullptr, true) != kOutletPickNormal ||
            picked.empty())
            return 0;
        const host::ObjectId duct = picked.front();
        if (!IsOutletDuct(duct))
            continue;
        const auto point = host::PromptPoint({.prompt = LoadText(res::kOutletSidePrompt)});
        if (point.status != host::Status::Normal)
            return 0;
        const std::vector<host::Point3d> ends = tarvo::ConnectPointsOf(duct);
        if (ends.size() < 2)
            continue;
        const double ductWidth = OutletDuctAttr(duct, L"S121");
        const double ductHeight = OutletDuctAttr(duct, L"S122");
        const double ductLevel = OutletDuctAttr(duct, L"S401");

        // Starts as the first end, so foot has a value whether or not the call sets it.
        host::Point3d foot = ends[0];
        (void)PerpendicularDistance(ends[0], ends[1], point.value, foot, 3);
        // A duct running from (0, 0) to (0, -1000) has atan2 at -90 degrees, which becomes 270.
        const double axis = OutletAxisAngle(
            host::RadToDeg(std::atan2(ends[1].y - ends[0].y, ends[1].x - ends[0].x)));
        // Side and axis must both be taken from ends[0] to ends[1]; turning round just one of them
        // would put the fitting on the opposite face.
        const int side = RuleComn_isSide(ends[0], ends[1], point.value);

        const double arm = OutletArmLength(rectangular, face, jointAngleDeg, d, w, h);
        // The height is not an argument of the builder: it goes to the palette's FL text before
        // the build, while position keeps the foot's z.
        ShowPaletteFL(
            palette, OutletFittingHeight(face, ductLevel, ductHeight, offset, arm, rectangular, h));
        const host::Point3d position =
            OutletFittingPosition(face, foot, axis, side, ductWidth, arm, offset);
        host::ObjectId fitting;
        const int connectShape = palette != nullptr ? palette->GetConnectShapeIndex() : 0;
        // Both tests are needed: a zero status with a null id has nothing to group or to write
        // records on.
        if (DuctView_MakeSectionLegFitting(fitting, rectangular ? 1 : 0, connectShape,
                                           jointAngleDeg, rotationDeg, foot, position, face, side,
                                           axis) == 0 &&
            !fitting.IsNull()) {
            // The fitting belongs to the route of the duct it stands on: the leg builder adds it
            // to the drawing only, and the route's later walks must find it.
            JoinOutletDuctGroup(duct, fitting);
            const OutletPlacement placement{KxceComn_GetHandleStringById(duct),
                                            offset,
                                            jointAngleDeg,
                                            rotationDeg,
                                            face,
                                            side,
                                            axis};
            (void)WriteOutletRecords(fitting, duct, placement);
        }
        host::Print(LoadText(res::kOutletPlaced));
        // The result goes by the id alone; a failed record write does not turn it into 0.
        return fitting.IsNull() ? 0 : 1;
    }
}
