// The carry-over of a replaced route block's annotations to its replacement.
#include "tarvo/annotation/annotation_carry.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/annotation/annotation_layer_flags.h"
#include "tarvo/annotation/part_records.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/annotation/route_signs.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/common/rebuild/rebuild_switches.h"
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"

namespace {

namespace annotation = tarvo::annotation;

bool RunsReversed(host::ObjectId oldBlock, host::ObjectId newBlock)
{
    // The runs are opposite when the new angle turned by 180 equals the old one. The sum can pass
    // a full turn, 270 + 180 = 450 for instance, which is why it goes through KXComn_AngleAptitude
    // again. Both sides are rounded so that the exact comparison is not upset by tiny differences.
    const double before = DuctCore_Round3(KXComn_AngleAptitude(DuctCore_GetRouteAngle(oldBlock)));
    const double after = DuctCore_Round3(
        KXComn_AngleAptitude(KXComn_AngleAptitude(DuctCore_GetRouteAngle(newBlock)) + 180.0));
    return before == after;
}

}  // namespace

int CarryAnnotationToReplacedBlock(host::ObjectId oldBlock, host::ObjectId newBlock,
                                   std::wstring text, host::Point3d /*point*/, int defaultKind,
                                   double /*unused1*/, double /*unused2*/, bool /*flag*/,
                                   int readHeight)
{
    annotation::RouteSignSwitches& switches = annotation::RouteSigns();
    // This way out also returns 0, so the result does not tell whether anything was carried.
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
            CSecCtrl::kSectionDrawingRole ||
        switches.suppressCarry)
        return 0;
    const bool reversed = RunsReversed(oldBlock, newBlock);
    int routeKind = -1;
    (void)RootComn_GetBlockRootKind(oldBlock, routeKind);
    if (routeKind < 0)
        routeKind = defaultKind;

    const BlockAnnotationProbe probe = ProbeBlockAnnotations(oldBlock);
    const bool holdsSign = probe.sign;
    const bool holdsNotes = probe.notes;

    tarvo::routeedit::RouteRunData run;
    // With the keep switch off no run is collected and the count stays 0; the rebuild below is
    // then skipped as well.
    int collected = 0;
    if (switches.keepRouteSigns)
        collected = tarvo::rebuild::CollectRouteRun(oldBlock, run, nullptr);

    // The flags come back on every way out, an exception of the rebuild included.
    const annotation::ScopedValue<int> running(annotation::RouteEditRunFlag(), 1);
    // The flag is set to its own present value, which changes nothing now but restores it at the
    // end. The true written below therefore lasts only until this function returns.
    const annotation::ScopedValue<bool> signPlaced(switches.signPlaced, switches.signPlaced);

    bool rtm = false;
    (void)IsRouteBlock(oldBlock, rtm);

    // An old sign is enough for a rebuild. Without one, an automatic sign may be placed directly,
    // and the rebuild then depends on whether the old block held notes.
    bool rebuild = holdsSign;
    if (!holdsSign) {
        if (switches.automaticSign && !rtm) {
            (void)PlaceRouteSignById(newBlock, text, {}, 2, 2.5, 1.0, false, false);
            switches.signPlaced = true;
        }
        rebuild = holdsNotes;
    }
    if (rebuild && switches.keepRouteSigns) {
        std::wstring& heightText = annotation::RouteHeightText();
        const annotation::ScopedValue<std::wstring> height(
            heightText,
            readHeight == 1 ? CAttributeData().GetValueAttID(oldBlock, L"S401") : heightText);
        // The new block may be one part of the old one cut in two: a text only comes onto the
        // part it stands over, as in a route move.
        const annotation::ScopedValue<int> routeMove(tarvo::routeedit::RouteMoveActive, 1);
        (void)tarvo::rebuild::RebuildRoutePart(newBlock, run, 0, routeKind, reversed, collected);
    }
    return 0;
}

// The conditions repeat the early exit and the rebuild test of CarryAnnotationToReplacedBlock, so
// a change to either must be made here too.
bool CarriesAnnotationToReplacedBlock()
{
    const tarvo::annotation::RouteSignSwitches& switches = tarvo::annotation::RouteSigns();
    return switches.keepRouteSigns && !switches.suppressCarry &&
           tarvo::rebuild::RebuildRoutinesRegistered() &&
           CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) !=
               CSecCtrl::kSectionDrawingRole;
}
