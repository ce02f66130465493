// The linked plan or section view of a flexible-duct route part: axis, level and end mode.
#include "tarvo/flexduct/flex_section_levels.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/flex_palette_fields.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kSectionRouteGroupKind = 2;

// The first letter of the palette's direction code; "A" for an empty code or no palette.
wchar_t SectionCodeLetter(const std::wstring& code)
{
    return code.empty() ? L'A' : code.front();
}

std::wstring PaletteDirectionCode(const CKDuctView* palette)
{
    return palette == nullptr ? std::wstring() : tarvo::DirectionCodeOf(palette->m_direction.SelectedText());
}

host::Document* SectionLinkedDocument()
{
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked))
        return nullptr;
    return linked;
}

// How a counterpart lies: the direction from one end to the other in whole degrees [0, 360),
// the end its level comes from, and whether both ends are occupied.
struct SectionEnds {
    int directionDeg = 0;
    host::Point3d levelEnd;
    bool bothOccupied = false;
};

bool SectionEndOccupied(host::ObjectId part, const host::Point3d& end)
{
    const host::ObjectId group = RuleComn_getGroupID(part, kSectionRouteGroupKind);
    if (group.IsNull())
        return false;
    int count = 0;
    int total = 0;
    host::ObjectIdList touching;
    (void)RootComn_GetConnectBlock5(group, part, end, touching, &count, 2, 2);
    total += count;
    count = 0;
    touching.clear();
    (void)RootComn_GetConnectBlock5(group, part, end, touching, &count, 5, 0);
    total += count;
    return total > 0;
}

SectionEnds SectionEndsOf(host::ObjectId counterpart)
{
    std::vector<host::Point3d> points = KDuctCore_ConnectPointsOf(counterpart);
    points.resize(std::max<std::size_t>(points.size(), 2));  // none measure from the origin
    const host::Point3d p1 = points[0];
    const host::Point3d p2 = points[1];
    const bool p1Occupied = SectionEndOccupied(counterpart, p1);
    const bool p2Occupied = SectionEndOccupied(counterpart, p2);
    SectionEnds ends;
    host::Point3d from = p1;
    host::Point3d to = p2;
    if (!p1Occupied && p2Occupied)
        std::swap(from, to);
    ends.levelEnd = to;
    ends.bothOccupied = p1Occupied && p2Occupied;
    const double degrees = host::RadToDeg(host::NormalizeAngle(host::AngleOf(from, to)));
    ends.directionDeg = static_cast<int>(std::lround(degrees)) % 360;
    return ends;
}

void SetSectionHeightMode(CKDuctView& palette, int mode, unsigned caption)
{
    palette.m_heightMode = mode;
    palette.m_heightModeCaption = tarvo::LoadText(caption);
}

}  // namespace

bool KDuctCore_GetSectionDirection(host::ObjectId first, host::ObjectId second,
                                   const CKDuctView* palette, int& flag)
{
    host::Document* current = host::DocumentManager::Get().Current();
    if (CSecCtrl::GetDocumentRole(current) != CSecCtrl::kSectionDrawingRole)
        return false;
    host::Document* plan = SectionLinkedDocument();
    if (plan == nullptr)
        return false;
    const wchar_t code = SectionCodeLetter(PaletteDirectionCode(palette));
    const tarvo::duct::PlaneDocumentFrame frame(
        plan, tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
    if (!frame.IsOpen())
        return false;
    host::Point3d a;
    host::Point3d b;
    host::ObjectId firstPlan;
    (void)KxceComn_GetPlaneLink(first, *plan, &a, &firstPlan);
    (void)KxceComn_GetPlaneLink(second, *plan, &b);
    const bool alongY = code == L'A' || code == L'C';
    const int u = static_cast<int>(alongY ? a.y : a.x);
    const int v = static_cast<int>(alongY ? b.y : b.x);
    const bool differ = u != v;
    if (differ)
        flag = (code == L'A' || code == L'B') ? (u < v ? 1 : 0) : (u > v ? 1 : 0);
    if (!firstPlan.IsNull()) {
        const int kind = KDuctCore_GetPartKind(firstPlan);
        if (kind != 0 && kind != 1 && kind != 5)
            (void)RuleComn_eraseAll(firstPlan);
    }
    return differ;
}

int KDuctCore_SetLevelFromSection(host::ObjectId part, CKDuctView& palette)
{
    host::Document* linked = SectionLinkedDocument();
    if (linked == nullptr ||
        CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
            CSecCtrl::kSectionDrawingRole)
        return 0;
    auto& engine = tarvo::duct::flex::KDuctEngine();
    if (KDuctCore_IsSinglePlaced(part) != 0) {
        engine.currentLevel = engine.startLevel;
        return 0;
    }
    // KDuctCore_IsRoundShape answers 0 for "KAKU".
    const bool rectangular = KDuctCore_IsRoundShape(part) == 0;
    std::wstring code = PaletteDirectionCode(&palette);
    std::optional<SectionEnds> ends;
    {
        const tarvo::duct::PlaneDocumentFrame frame(
            linked, tarvo::duct::PlaneDocumentFrame::Mode::LockOnly);
        if (!frame.IsOpen())
            return 0;
        host::ObjectId counterpart;
        if (KxceComn_GetPlaneLink(part, *linked, nullptr, &counterpart) != 0 ||
            counterpart.IsNull())
            return 0;
        const auto plane = hostutil::XDataStrings(counterpart, L"KX_PLANE");
        if (plane && plane->size() > 1)
            code = (*plane)[1];
        ends = SectionEndsOf(counterpart);
    }
    const double half = rectangular ? 0.0 : engine.shown.height / 2.0;
    const int level = static_cast<int>(std::lround(ends->levelEnd.y - half));
    engine.currentLevel = level;
    KDuctCore_SetCenterHeight(palette, level);
    const wchar_t letter = SectionCodeLetter(code);
    if (letter < L'A' || letter > L'D')
        return 0;
    namespace res = tarvo::res;
    const bool both = ends->bothOccupied;
    if (ends->directionDeg == 90) {
        SetSectionHeightMode(palette, both ? (rectangular ? 1 : 2) : 0,
                             both ? res::kLevelCaptionMiddle : res::kLevelCaptionUp);
    } else if (ends->directionDeg == 270) {
        int mode = 0;
        if (rectangular)
            mode = both ? 1 : 2;
        else if (palette.m_shapeName == L"Shape1")
            mode = both ? 2 : 4;
        else
            mode = both ? 1 : 3;
        SetSectionHeightMode(palette, mode,
                             both ? res::kLevelCaptionMiddle : res::kLevelCaptionDown);
    }
    return 0;
}

int KDuctCore_GetSectionEndMode(host::ObjectId part, CKDuctView& palette)
{
    host::Document* linked = SectionLinkedDocument();
    if (linked == nullptr)
        return 0;
    const bool rectangular = KDuctCore_IsRoundShape(part) == 0;
    std::wstring code = PaletteDirectionCode(&palette);
    const tarvo::duct::PlaneDocumentFrame frame(
        linked, tarvo::duct::PlaneDocumentFrame::Mode::LockOnly);
    if (!frame.IsOpen())
        return 0;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(part, *linked, nullptr, &counterpart) != 0 || counterpart.IsNull())
        return 0;
    const auto plane = hostutil::XDataStrings(part, L"KX_PLANE");
    if (plane && plane->size() > 1)
        code = (*plane)[1];
    const SectionEnds ends = SectionEndsOf(counterpart);
    const bool both = ends.bothOccupied;
    // Rule J takes the upper or middle modes, rule K the lower or middle ones.
    const auto ruleJ = [&] {
        if (rectangular)
            return both ? 1 : 2;
        if (palette.m_shapeName == L"Shape1")
            return both ? 2 : 4;
        return both ? 1 : 3;
    };
    const auto ruleK = [&] { return rectangular ? (both ? 1 : 0) : (both ? 2 : 0); };
    const int d = ends.directionDeg;
    switch (SectionCodeLetter(code)) {
        case L'A':
            if (d == 90) palette.m_heightMode = ruleJ();
            else if (d == 270) palette.m_heightMode = ruleK();
            break;
        case L'B':
            if (d == 180) palette.m_heightMode = ruleJ();
            else if (d == 0) palette.m_heightMode = ruleK();
            break;
        case L'C':
            if (d == 90) palette.m_heightMode = ruleK();
            else if (d == 270) palette.m_heightMode = ruleJ();
            break;
        case L'D':
            if (d == 180) palette.m_heightMode = ruleK();
            else if (d == 0) palette.m_heightMode = ruleJ();
            break;
        default:
            break;
    }
    return both ? 1 : 0;
}

int KDuctCore_GetEndDirectionCode(host::ObjectId id, const CKDuctView& palette)
{
    host::Document* linked = SectionLinkedDocument();
    if (linked == nullptr)
        return 0;
    std::vector<host::Point3d> ends;
    {
        const tarvo::duct::PlaneDocumentFrame frame(
            linked, tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
        if (!frame.IsOpen())
            return 0;
        host::ObjectId counterpart;
        if (KxceComn_GetPlaneLink(id, *linked, nullptr, &counterpart) != 0 || counterpart.IsNull())
            return 0;
        (void)KxComn_GetConnectPoint(counterpart, ends, KXCONECT_LAYER.c_str(), nullptr);
    }
    if (ends.size() < 2)
        return 0;
    const host::Point3d& at = palette.m_planEndPoint;
    const bool fromFirst = ends[0].DistanceTo(at) <= ends[1].DistanceTo(at);
    const host::Point3d& from = fromFirst ? ends[0] : ends[1];
    const host::Point3d& to = fromFirst ? ends[1] : ends[0];
    const int direction = static_cast<int>(
        KXComn_AngleAptitude(KxComn_C4O5I(host::RadToDeg(host::AngleOf(from, to)))));
    struct Row {
        wchar_t code;
        int one;  // the direction that gives 1
        int two;  // the direction that gives 2
    };
    constexpr Row kRows[] = {{L'A', 90, 270}, {L'B', 180, 0}, {L'C', 270, 90}, {L'D', 0, 180}};
    const std::wstring code = PaletteDirectionCode(&palette);
    for (const Row& row : kRows) {
        if (code.empty() || code.front() != row.code)
            continue;
        if (direction == row.one)
            return 1;
        if (direction == row.two)
            return 2;
    }
    return 0;
}
