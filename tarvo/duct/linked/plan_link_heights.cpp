#include "tarvo/duct/linked/plan_link_heights.h"

#include "tarvo/common/section/partner_document.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kLinkRouteKind = 2;
constexpr int kLinkSymbolClass = 2;     // "RB" parts
constexpr int kLinkEquipmentClass = 5;  // "KK" parts

// How the section counterpart of the object runs: its first two connection points F and S,
// whether route members are connected there, and the section code it names.
struct CounterpartRun {
    host::Point3d first, second;
    bool firstConnected = false;
    bool secondConnected = false;
    std::wstring code;   // the second element of the counterpart's KX_PLANE, when it has one
};

bool ConnectedAt(host::ObjectId group, host::ObjectId part, const host::Point3d& point)
{
    int total = 0;
    for (const int partClass : {kLinkSymbolClass, kLinkEquipmentClass}) {
        host::ObjectIdList found;
        int count = 0;
        (void)RootComn_GetConnectBlock5(group, part, point, found, &count, partClass,
                                        kLinkRouteKind);
        total += static_cast<int>(found.size());
    }
    return total > 0;
}

// In a plan drawing with sections: the run of the object's counterpart, read with the section
// drawing current and locked for the call; none elsewhere, without a counterpart or when it has
// fewer than two connection points.
std::optional<CounterpartRun> ReadCounterpartRun(host::ObjectId object)
{
    if (CSecCtrl::GetLinkedRole(host::DocumentManager::Get().Current()) !=
        CSecCtrl::kPlanWithSectionsRole)
        return std::nullopt;
    const tarvo::PartnerDocumentScope section;
    if (!section.IsOpen())
        return std::nullopt;
    host::ObjectId linked;
    if (DuctCore_GetPlaneLinkPoint(object, *section.Partner(), nullptr, &linked, nullptr, 0, 0) !=
            0 ||
        linked.IsNull())
        return std::nullopt;
    const std::vector<host::Point3d> points = tarvo::duct::ConnectPointsOf(linked);
    if (points.size() < 2)
        return std::nullopt;  // no run to take a height or a direction from
    CounterpartRun run;
    run.first = points[0];
    run.second = points[1];
    const host::ObjectId group = RuleComn_getGroupID(linked, kLinkRouteKind);
    run.firstConnected = ConnectedAt(group, linked, run.first);
    run.secondConnected = ConnectedAt(group, linked, run.second);
    const host::StringList plane = tarvo::duct::RecordStrings(linked, L"KX_PLANE");
    if (plane.size() >= 2)
        run.code = plane[1];
    return run;
}

bool BothConnected(const CounterpartRun& run)
{
    return run.firstConnected && run.secondConnected;
}

// The whole-degree direction the counterpart runs: S to F when only S is connected, else F to S.
double RunDirection(const CounterpartRun& run)
{
    const bool reversed = run.secondConnected && !run.firstConnected;
    const host::Point3d& from = reversed ? run.second : run.first;
    const host::Point3d& to = reversed ? run.first : run.second;
    return KXComn_AngleAptitude(KxComn_C4O5I(RootComn_Get2PointAngle(to, from)));
}

bool IsSectionCode(const std::wstring& code)
{
    return code == L"A" || code == L"B" || code == L"C" || code == L"D" || code == L"F";
}

bool IsDirectMount(const tarvo::duct::DuctPaletteModel& palette)
{
    return palette.m_strConnectShape == L"Shape1";
}

// The riser connection modes shown as 上 (or 中 when both ends of the counterpart are connected)
// and as 下 (or 中).
int UpperMode(bool round, bool both)
{
    if (round)
        return both ? 1 : 0;
    return both ? 2 : 0;
}
int LowerMode(bool round, bool directMount, bool both)
{
    if (round)
        return both ? 1 : 2;
    if (directMount)
        return both ? 2 : 4;
    return both ? 1 : 3;
}

void TakeHeight(tarvo::duct::DuctPaletteModel& palette, double height)
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    if (tarvo::duct::RealPrecision() == 0) {
        engine.dragState.currentHeight = height;
        DuctCore_SetCenterHeight(&palette, height, 0, 0.0);
    } else {
        (void)palette.SetFieldNumber(tarvo::duct::DuctPaletteField::FL, palette.m_strFL,
                                     tarvo::duct::RealPrecision());
    }
    palette.SelectHeightCombo();
    if (tarvo::duct::ElevationDisplayOn())
        palette.UpdateHeightDisplay(tarvo::duct::kHeightDisplayAfterRouteHeight);
}

}  // namespace

int DuctCore_TakeHeightFromPlanLink(host::ObjectId object, tarvo::duct::DuctPaletteModel* palette)
{
    if (palette == nullptr)
        return 0;
    if (CSecCtrl::GetLinkedRole(host::DocumentManager::Get().Current()) !=
        CSecCtrl::kPlanWithSectionsRole)
        return 0;
    if (DuctCore_IsSinglePlaced(object) != 0) {
        tarvo::duct::DuctDragState& drag = tarvo::duct::DuctEngine().dragState;
        drag.currentHeight = drag.startHeight;
        return 0;
    }
    const bool round = DuctCore_IsRoundShape(object) != 0;
    std::wstring code = tarvo::duct::PaletteDirectionCode();
    const std::optional<CounterpartRun> run = ReadCounterpartRun(object);
    if (!run)
        return 0;
    if (!run->code.empty())
        code = run->code;

    const bool both = BothConnected(*run);
    double height = 0.0;
    if (both) {
        std::wstring centre;
        DuctCore_GetCenterHeightText(centre, palette);
        height = host::WtoF(centre);
    } else {
        const bool onlySecond = run->secondConnected && !run->firstConnected;
        height = onlySecond ? run->first.y : run->second.y;
        if (!round)
            height -= host::WtoF(palette->m_strSizeH) / 2.0;
    }
    const double direction = RunDirection(*run);
    TakeHeight(*palette, height);

    if (!IsSectionCode(code))
        return 0;
    if (direction == 90.0) {
        palette->m_nRiserStyle = UpperMode(round, both);
        palette->ShowRiserCaption(both ? tarvo::duct::RiserCaption::Middle
                                       : tarvo::duct::RiserCaption::Up);
    } else if (direction == 270.0) {
        palette->m_nRiserStyle = LowerMode(round, IsDirectMount(*palette), both);
        palette->ShowRiserCaption(both ? tarvo::duct::RiserCaption::Middle
                                       : tarvo::duct::RiserCaption::Down);
    }
    return 0;
}

int DuctCore_SetRiserModeFromPlanLink(host::ObjectId object, tarvo::duct::DuctPaletteModel* palette)
{
    if (palette == nullptr)
        return 0;
    const bool round = DuctCore_IsRoundShape(object) != 0;
    const host::StringList own = tarvo::duct::RecordStrings(object, L"KX_PLANE");
    const std::wstring code = own.size() >= 2 ? own[1] : std::wstring();
    const std::optional<CounterpartRun> run = ReadCounterpartRun(object);
    if (!run)
        return 0;
    const bool both = BothConnected(*run);
    double direction = RunDirection(*run);

    double firstDirection = 0.0;
    double secondDirection = 0.0;
    if (code == L"A") {
        firstDirection = 90.0;
        secondDirection = 270.0;
    } else if (code == L"B") {
        firstDirection = 180.0;
        secondDirection = 0.0;
    } else if (code == L"C") {
        firstDirection = 270.0;
        secondDirection = 90.0;
    } else if (code == L"D") {
        firstDirection = 0.0;
        secondDirection = 180.0;
    } else if (code == L"F") {
        // Seen along a free-direction section: turned back by the section's view angle, kept as
        // the third element of the object's link.
        const double viewAngle = own.size() >= 3 ? host::WtoF(own[2]) : 0.0;
        direction = KXComn_AngleAptitude(KxComn_C4O5I(direction - viewAngle));
        firstDirection = 90.0;
        secondDirection = 270.0;
    } else {
        return both ? 1 : 0;
    }
    if (direction == firstDirection) {
        palette->m_nRiserStyle = LowerMode(round, IsDirectMount(*palette), both);
    } else if (direction == secondDirection) {
        palette->m_nRiserStyle = UpperMode(round, both);
    }
    return both ? 1 : 0;
}
