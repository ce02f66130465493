// The undo of the last route step.
#include "tarvo/duct/route/route_undo.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/core/section_drawing.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/piece/piece_core_routines.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/route/route_hopper.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/state/duct_palette_take_overs.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tarvo::duct {

namespace {

constexpr int kUndoStraightPiece = 1;
constexpr int kUndoRiserSymbol = 5;
constexpr int kUndoChanged3D = 2;
constexpr int kUndoCornerPreview = 0;
constexpr int kUndoMergeFarEnd = 1;

bool IsStraightPiece(host::ObjectId id)
{
    return DuctCore_GetPartKind(id) == kUndoStraightPiece;
}

host::Point3d PositionOf(host::ObjectId id)
{
    if (auto reference = host::OpenForRead<host::BlockReference>(id))
        return reference->Position();
    return {};
}

void RemoveFrom(host::ObjectIdList& list, host::ObjectId id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

void ReplaceIn(host::ObjectIdList& list, host::ObjectId old, host::ObjectId replacement)
{
    std::replace(list.begin(), list.end(), old, replacement);
}

// The part's counterpart in the linked document goes to the erase list.
void NoteCounterpart(host::ObjectId id, host::Document* linked, host::ObjectIdList& eraseList)
{
    if (linked == nullptr)
        return;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(id, *linked, nullptr, &counterpart) == 0 && !counterpart.IsNull())
        eraseList.push_back(counterpart);
}

// The part goes from the drawing and from both lists; the hidden lines around it are worked
// out again first, while it is still there to be left out of them.
void ErasePart(host::ObjectId id, const RouteUndoLists& lists)
{
    KxceComn_RehideRoutes(id);
    (void)RuleComn_eraseAll(id);
    RemoveFrom(lists.steps, id);
    RemoveFrom(lists.routeObjects, id);
}

// The drag starts again at b with nothing but the segment pair.
void RestartDragAt(CDrag& drag, tarvo::duct::DuctPaletteModel& palette, const host::Point3d& b)
{
    drag.RemoveAll(1);
    (void)DuctCore_MakeDragLine(b, b, &drag.Data(), &palette);
    drag.SetBasePoint(b);
}

double UndoNumber(const std::wstring& text)
{
    return host::WtoF(text.c_str());
}

// The route state follows the palette once it shows the piece the route now ends with.
void TakeRouteValuesFromPalette(const tarvo::duct::DuctPaletteModel& palette)
{
    DuctRouteState& route = DuctEngine().route;
    const double height = UndoNumber(palette.m_strFL);
    route.CurrentHeight = route.StartHeight = route.JoinedHeight = route.PreviousHeight = height;
    route.JoinedElevation = UndoNumber(palette.m_strEL);
    route.JoinedFloor = palette.m_strFloor;
    route.LastWidth = UndoNumber(palette.m_strSizeW);
    route.LastDepth = UndoNumber(palette.m_strSizeH);
    route.LastDiameter = UndoNumber(palette.m_strSizeD);
}

// The straight piece reached: its route line now ends at b. The rebuilt piece; null when the
// rebuild failed (the old piece stays).
host::ObjectId ReopenPiece(CDrag& drag, tarvo::duct::DuctPaletteModel& palette,
                           host::ObjectId piece, const host::Point3d& b,
                           const RouteUndoLists& lists)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return {};
    // The end away from the route's start runs on to b.
    host::Point3d from = end;
    host::ObjectId rebuilt;
    (void)DuctCore_RootMergeKeep3D(rebuilt, 1, piece, from, b, kUndoMergeFarEnd, 1);
    if (rebuilt.IsNull())
        return {};
    ReplaceIn(lists.steps, piece, rebuilt);
    ReplaceIn(lists.routeObjects, piece, rebuilt);
    (void)DuctCore_TakeOverPartAttrs(rebuilt, &palette, 1, nullptr);
    KxceComn_SetCurrentFromRoute(rebuilt);
    TakeRouteValuesFromPalette(palette);
    DuctCore_Draw3DInPlan(rebuilt, kUndoChanged3D, 0);
    (void)DuctCore_DrawRoutePreview(kUndoCornerPreview, &drag, b, start, {}, {}, {}, &palette);
    (void)DuctCore_MakeDragLine(b, b, &drag.Data(), &palette);
    drag.SetBasePoint(b);
    return rebuilt;
}

bool HasSlope(host::ObjectId piece)
{
    std::wstring slope;
    DuctCore_GetAttrValue(piece, L"S402", slope);
    return UndoNumber(slope) != 0.0;
}

// The route values the linked document's rebuild works under: plan or section by its role.
class LinkedRoleValues {
public:
    explicit LinkedRoleValues(bool linkedIsSection)
        : m_route(DuctEngine().route),
          m_planView(m_route.PlanView),
          m_sectionStart(m_route.SectionStart),
          m_sectionFlip(m_route.SectionFlip)
    {
        m_route.PlanView = linkedIsSection ? 0 : 1;
        m_route.SectionStart = linkedIsSection ? 1 : 0;
    }
    ~LinkedRoleValues()
    {
        m_route.PlanView = m_planView;
        m_route.SectionStart = m_sectionStart;
        m_route.SectionFlip = m_sectionFlip;
    }
    LinkedRoleValues(const LinkedRoleValues&) = delete;
    LinkedRoleValues& operator=(const LinkedRoleValues&) = delete;

private:
    DuctRouteState& m_route;
    int m_planView;
    int m_sectionStart;
    int m_sectionFlip;
};

// A straight counterpart is drawn again up to its second length point: the parts that followed
// it in the linked document are gone. The rebuilt piece and that point; the piece itself when
// it cannot be rebuilt.
host::ObjectId RebuildCounterpartToLength(host::ObjectId counterpart, host::Point3d& point)
{
    std::vector<host::Point3d> lengthPoints;
    host::ObjectId piece = counterpart;
    (void)KxComn_GetConnectPoint(piece, lengthPoints, KXLENGTH_LAYER.c_str(), nullptr);
    host::Point3d start;
    host::Point3d end;
    if (lengthPoints.size() < 2 || RuleComn_rootPoint(counterpart, start, end, false) != 0)
        return counterpart;
    point = lengthPoints[1];
    const host::ObjectId rebuilt = RuleComn_rootMerge(&DuctCore_RebuildPieceFromLine, counterpart,
                                                      start, lengthPoints[1], 1, 2);
    return rebuilt.IsNull() ? counterpart : rebuilt;
}

// The two links between the route's last object and its counterpart: the plan side's record
// names the section side and carries the section direction, the section side's names the plan
// side alone.
struct CounterpartLinks {
    host::ObjectId planSide;
    host::ObjectId sectionSide;
    host::StringList direction;
};

void WriteLink(host::ObjectId source, host::ObjectId target, const host::StringList* extras)
{
    (void)KxceComn_SetPlane(source, target, extras, L"KX_PLANE");
}

// The route's last object's counterpart in the linked document (current now), rebuilt when it
// is a piece and linked to the last object; it becomes the palette's linked object. The links
// to write; none without a counterpart. The link on the last object is written by the caller
// once its own document is current again.
std::optional<CounterpartLinks> RelinkCounterpart(tarvo::duct::DuctPaletteModel& palette,
                                                  host::ObjectId last, host::Document& linked)
{
    host::Point3d point;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(last, linked, &point, &counterpart) != 0 || counterpart.IsNull())
        return std::nullopt;
    const bool linkedIsSection = CSecCtrl::IsSectionDocument(&linked);
    const LinkedRoleValues role(linkedIsSection);
    point = PositionOf(counterpart);
    if (IsStraightPiece(counterpart))
        counterpart = RebuildCounterpartToLength(counterpart, point);
    const host::ObjectId planSide = linkedIsSection ? last : counterpart;
    const host::ObjectId sectionSide = linkedIsSection ? counterpart : last;
    std::wstring direction;
    direction =
        tarvo::DirectionCodeOf(palette.FieldText(tarvo::duct::DuctPaletteField::ViewDirection));
    host::StringList extras{direction};
    if (direction == L"F") {
        std::wstring angle;
        DuctCore_GetBaseAngleText(angle);
        extras.push_back(angle);
    }
    const CounterpartLinks links{planSide, sectionSide, extras};
    if (linkedIsSection)
        WriteLink(planSide, sectionSide, nullptr);
    else
        WriteLink(sectionSide, planSide, &links.direction);
    LinkedCarry().lastLinkedObject = counterpart;
    LinkedCarry().lastLinkedPoint = point;
    return links;
}

}  // namespace

bool UndoLastStep(dragdata& data, tarvo::duct::DuctPaletteModel& palette,
                  const RouteUndoLists& lists, host::ObjectIdList& eraseList,
                  host::Document* linked)
{
    if (data.drag == nullptr || lists.steps.empty() || !IsStraightPiece(lists.steps.back()))
        return false;
    CDrag& drag = *data.drag;

    const host::ObjectId placed = lists.steps.back();
    NoteCounterpart(placed, linked, eraseList);
    host::Point3d b = PositionOf(placed);
    (void)AdjustPointAtHopper(2, lists.steps, lists.routeObjects, b);
    ErasePart(placed, lists);

    if (lists.steps.empty()) {
        RestartDragAt(drag, palette, b);
        if (!lists.routeObjects.empty())
            lists.routeObjects.erase(lists.routeObjects.begin(), lists.routeObjects.end() - 1);
        return true;
    }
    if (IsStraightPiece(lists.steps.back()))
        return true;

    // The fittings placed after the piece before: back to that piece, or to the riser symbol
    // the route began on, which stays.
    while (!lists.steps.empty() && !IsStraightPiece(lists.steps.back())) {
        const host::ObjectId part = lists.steps.back();
        b = PositionOf(part);
        (void)AdjustPointAtHopper(1, lists.steps, lists.routeObjects, b);
        // The symbol stays, and so does its counterpart in the linked document.
        if (lists.steps.size() == 1 && DuctCore_GetPartKind(part) == kUndoRiserSymbol)
            break;
        NoteCounterpart(part, linked, eraseList);
        KxceComn_RehideRoutes(part);
        (void)RuleComn_eraseAll(part);
        RemoveFrom(lists.steps, part);
        RemoveFrom(lists.routeObjects, part);
    }

    if (lists.steps.empty() || !IsStraightPiece(lists.steps.back())) {
        RestartDragAt(drag, palette, b);
        return true;
    }
    const host::ObjectId rebuilt = ReopenPiece(drag, palette, lists.steps.back(), b, lists);
    if (rebuilt.IsNull()) {
        RestartDragAt(drag, palette, b);
        return true;
    }
    // A sloped piece came with its rise: that step goes too.
    if (!tarvo::duct::InSectionDrawing() && HasSlope(rebuilt))
        (void)UndoLastStep(data, palette, lists, eraseList, linked);
    return true;
}

}  // namespace tarvo::duct

void DuctCore_UndoLastStep(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                           host::ObjectIdList& eraseList, host::Document* linked)
{
    using namespace tarvo::duct;
    if (drag == nullptr || palette == nullptr)
        return;
    const RouteUndoLists lists{CommittedParts(*palette), palette->m_routePieceIds};
    (void)UndoLastStep(*drag, *palette, lists, eraseList, linked);
}

void DuctCore_UndoRouteStep(dragdata* drag, tarvo::duct::DuctPaletteModel* palette)
{
    using namespace tarvo::duct;
    if (drag == nullptr || palette == nullptr)
        return;
    host::Document* linked = LinkedDocumentOfCurrent();
    host::ObjectIdList eraseList;
    DuctCore_UndoLastStep(drag, palette, eraseList, linked);

    DuctRouteState& route = DuctEngine().route;
    if (route.RiseActive != 0) {
        route.RiseMode = 0;
        route.RiseActive = 0;
        if (CommittedParts(*palette).empty())
            palette->EnableField(tarvo::duct::DuctPaletteField::RiseButtons, false);
    }
    if (linked == nullptr || eraseList.empty())
        return;
    const bool linkedIsSection = CSecCtrl::IsSectionDocument(linked);
    std::optional<CounterpartLinks> links;
    {
        const PlaneDocumentFrame frame(linked, PlaneDocumentFrame::Mode::MakeCurrent);
        if (!frame.IsOpen())
            return;
        LinkedCarry().lastLinkedObject = {};
        LinkedCarry().lastLinkedPoint = {};
        if (!palette->m_routePieceIds.empty())
            links = RelinkCounterpart(*palette, palette->m_routePieceIds.back(), *linked);
        for (const host::ObjectId id : eraseList)
            (void)RuleComn_eraseAll(id);
        linked->FlushGraphics();
        linked->UpdateDisplay();
    }
    if (!links)
        return;
    if (linkedIsSection)
        WriteLink(links->sectionSide, links->planSide, &links->direction);
    else
        WriteLink(links->planSide, links->sectionSide, nullptr);
}
