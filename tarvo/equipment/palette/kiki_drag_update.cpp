// The preview update of the placement drag: the locate mode the layout asks for, the copies
// built, restyled or counted when something changed, and laid out in rows for the cursor.
#include "tarvo/equipment/palette/kiki_drag_update.h"
#include "tarvo/equipment/palette/kiki_part_paths.h"

#include "hostutil/drag/drag.h"
#include "hostutil/commands.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_tooltips.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/tables.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_air_terminal.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/palette/kiki_drag_rules.h"
#include "tarvo/equipment/palette/kiki_follow_air_terminal.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_layout.h"
#include "tarvo/equipment/palette/kiki_lookups.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_placement_drag.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_rect_drag.h"
#include "tarvo/equipment/palette/kiki_tower_preview.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <array>
#include <cmath>
#include <optional>
#include <numbers>

namespace {

using tarvo::equipment::KikiPlacement;

using namespace tarvo::equipment::drag_rules;

double DegreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The kinds whose copies the update builds itself (the others only count theirs).
bool BuildsOwnCopies(int kind)
{
    return kind == 0 || kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 6 ||
           kind == 7;
}

}  // namespace

namespace tarvo::equipment {

host::Point3d CopyOffset(int n, int rowLength, double pitchFront, double pitchDepth)
{
    const int length = rowLength > 0 ? rowLength : 1;
    return {(n % length) * pitchFront, (n / length) * pitchDepth, 0};
}

host::Point3d TurnOffsetPoint(const host::Point3d& offset, double degrees)
{
    const double c = std::cos(DegreesToRadians(degrees)), s = std::sin(DegreesToRadians(degrees));
    return {offset.x * c - offset.y * s, offset.x * s + offset.y * c, offset.z};
}

std::wstring SwitchedLineDrawing(const std::wstring& current, const host::StringList& fields,
                                 int doubleLine)
{
    const std::wstring name =
        CAttributeData().GetValueAtt(&fields, doubleLine != 0 ? L"SDNM" : L"SSNM");
    const std::size_t slash = current.rfind(L'\\');
    const std::size_t dash = current.rfind(L'-');
    if (name.empty() || !StaysBelowFolder(name) || slash == std::wstring::npos ||
        dash == std::wstring::npos || dash < slash)
        return current;
    return current.substr(0, slash + 1) + name + current.substr(dash, 3) + L".dxf";
}

std::optional<double> MagnificationOfToolTip(const std::wstring& toolTip)
{
    constexpr std::wstring_view kItem = L"倍率：";
    const std::size_t at = toolTip.find(kItem);
    if (at == std::wstring::npos)
        return std::nullopt;
    const std::size_t from = at + kItem.size();
    const std::size_t blank = toolTip.find(L' ', from);
    if (blank == std::wstring::npos)
        return std::nullopt;
    const std::wstring text = toolTip.substr(from, blank - from);
    if (text.empty())
        return std::nullopt;
    return host::WtoF(text);
}

void StyleArrow(host::Entity& arrow)
{
    (void)arrow.SetColorIndex(256);
    (void)arrow.SetLineWeight(host::LineWeight::ByLayer);
    (void)arrow.SetLinetype(L"ByLayer");
}

void StylePreviewEntity(CKikiDlg& palette, host::Entity& entity)
{
    if (host::WtoI(palette.m_colourIndex) >= 256 || palette.m_colourIndex.empty())
        (void)palette.ResolveLayerColor(palette.m_colourRgb, palette.m_colourIndex);
    if (auto* reference = host::Cast<host::BlockReference>(&entity))
        palette.PreparePartMembers(*reference, palette.m_layer, palette.m_colourIndex,
                                   palette.m_mode == 6 ? std::wstring() : palette.m_linetype,
                                   false);
    palette.AddLayerChoice(palette.m_layer);
    if (!palette.m_layer.empty())
        (void)ApiComn_SetLayer(&entity, palette.m_layer.c_str());
    (void)ApiComn_SetColor(&entity, host::WtoI(palette.m_colourIndex));
    (void)KikiDlg_SetPartLinetype(entity, palette.m_linetype);
}

ReverseStep& RegisteredReverseStep()
{
    static ReverseStep step = nullptr;
    return step;
}

void SetReverseStep(ReverseStep step)
{
    RegisteredReverseStep() = step;
}

bool RunReverseStep(CKikiDlg& palette, dragdata& data)
{
    return RegisteredReverseStep() != nullptr && RegisteredReverseStep()(palette, data);
}

}  // namespace tarvo::equipment

namespace {

// The guide lines of the last update: every line of the preview but its first entity.
void RemoveGuideLines(CDrag& drag)
{
    for (int i = drag.Length() - 1; i > 0; --i)
        if (host::Cast<host::Line>(drag.At(i)) != nullptr)
            drag.Remove(i, 0);
}

// Where a picked operation puts copy n of a part placed on nothing: "2部品間" at the first picked
// point, then midway between the two; "作図線交点", once its crossings are found, at crossing n.
std::optional<host::Point3d> PickedCopyPoint(const CKikiDlg& palette, int operation, int copy)
{
    using namespace tarvo::equipment;
    if (IsRoutePartKind(palette.m_mode))
        return std::nullopt;
    if (operation == kOperationBetweenParts) {
        const auto& points = palette.m_locate.twoPartPoints;
        if (palette.m_locate.twoPartStage == 1)
            return points[0];
        if (palette.m_locate.twoPartStage == 2)
            return host::Point3d((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2,
                                 (points[0].z + points[1].z) / 2);
    }
    const auto& crossings = palette.m_layoutRect.crossPoints;
    if (operation == kOperationCrossPoints && palette.m_layoutRect.crossCount != 1 && copy >= 0 &&
        static_cast<std::size_t>(copy) < crossings.size())
        return crossings[static_cast<std::size_t>(copy)];
    return std::nullopt;
}

}  // namespace

host::LResult CKikiDlg::OnDragUpdate(host::WParam /*wParam*/, dragdata& data)
{
    using namespace tarvo::equipment;
    CDrag* drag = data.drag != nullptr ? data.drag : m_drag;
    if (drag == nullptr)
        return 1;
    const bool routeParts = IsRoutePartKind(m_mode);
    const int operation = m_operation < 0 ? kOperationSingle : m_operation;

    // Step 1: part contact, copies, layout and the locate mode.
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) == kSectionDrawing &&
        m_mode != 1)
        KikiPlacement().partContactState = 0;
    FollowPartContact();
    if (KikiPlacement().partContactState != 0 && m_gripNo == 0 && m_gripCount > 2)
        m_gripNo = 1;
    m_update.layout = operation == kOperationContact ? 2 : 0;
    int arrayCount = std::max(1, m_countFront) * std::max(1, m_countDepth);
    // "一括" and "作図線交点" lay the copies out in the picked rectangle.
    host::Point3d cursor = data.point;
    double pitchFront = m_pitchFront, pitchDepth = m_pitchDepth;
    if (operation == kOperationBatch || operation == kOperationCrossPoints) {
        if (operation == kOperationCrossPoints) {
            m_countFront = std::max(1, m_layoutRect.crossStage);
            m_countDepth = 1;
        }
        LayoutCopies copies;
        copies.countX = std::max(1, m_countFront);
        copies.countY = std::max(1, m_countDepth);
        copies.pitchX = m_pitchFront;
        copies.pitchY = m_pitchDepth;
        ComputeLayoutStart(m_layoutRect, m_pickedAngle, copies, pitchFront, pitchDepth, cursor);
        arrayCount = operation == kOperationCrossPoints ? copies.countX : copies.arrayCount;
    }
    m_update.arrayCountNow = arrayCount;
    int mode = 0, count = 0;
    if (routeParts && !m_update.anglePending) {
        mode = 1, count = 1;
    } else if (m_update.anglePending) {
        mode = 3, count = 1;
    } else if (m_update.layout == 2) {
        mode = 1, count = m_locate.tookCurve ? 1 : 2;
    } else if (operation == kOperationSingle) {
        mode = 1, count = 1;
    } else if (operation == kOperationBetweenParts) {
        mode = 1, count = 2;
    }
    if (mode != m_locate.locateMode || count != m_locate.locateCount) {
        m_locate.locateMode = mode;
        m_locate.locateCount = count;
        if (routeParts || m_update.anglePending || m_update.layout == 0) {
            drag->locateClear();
            if (m_locate.lines.size() > 1)
                m_locate.lines.erase(m_locate.lines.begin(), m_locate.lines.end() - 1);
            if (m_locate.curves.size() > 1)
                m_locate.curves.erase(m_locate.curves.begin(), m_locate.curves.end() - 1);
        }
    }
    drag->SetLocate(mode, count, nullptr, nullptr);
    if (!m_locate.boundPiece.IsNull() && data.locate.ids.empty()) {
        data.locate.id = m_locate.boundPiece;
        data.locate.ids.push_back(m_locate.boundPiece);
        data.locate.points.push_back(host::Point3d::kOrigin);
        (void)OnDragLocate(data);
        m_locate.rebuildPreview = false;
        // The test clears the drag's located list when it takes a piece; the bound piece stays.
        if (data.locate.ids.empty()) {
            data.locate.id = m_locate.boundPiece;
            data.locate.ids.push_back(m_locate.boundPiece);
            data.locate.points.push_back(host::Point3d::kOrigin);
        }
    }

    // Step 2: the copies are laid out when nothing was counted anew.
    const bool sameCounts = m_countFront == m_update.countFront &&
                            arrayCount == m_update.arrayCount &&
                            m_doubleLine == m_update.doubleLine;
    if (sameCounts || m_mode == 6) {
        // The reverse button's change builds the preview anew itself.
        if (m_mode != 6 && tarvo::equipment::RunReverseStep(*this, data))
            return 1;
        // A preview built again (for the located piece) follows the cursor in the same update:
        // built at the origin, it would otherwise be placed there when the point is accepted
        // before the next update.
        if (m_locate.rebuildPreview) {
            drag->RemoveAll(1);
            std::unique_ptr<host::Entity> entity;
            if (MakeKindEntity(*this, entity) == 0 && entity) {
                StylePreviewEntity(*this, *entity);
                (void)drag->Append(entity.release());
            }
            m_locate.rebuildPreview = false;
        }
        const int colour = host::WtoI(m_colourIndex);
        if (m_update.styled &&
            (m_layer != m_update.layer || colour != m_update.colour ||
             m_linetype != m_update.linetype)) {
            m_update.layer = m_layer;
            m_update.colour = colour;
            m_update.linetype = m_linetype;
            for (int i = 0; i < drag->Length(); ++i)
                if (host::Entity* entity = drag->At(i)) {
                    if (m_update.airTerminal.on &&
                        host::EqualCaseless(entity->Layer(), kArrowLayer))
                        StyleArrow(*entity);
                    else
                        StylePreviewEntity(*this, *entity);
                }
            return 1;
        }
        if (!m_update.styled) {
            m_update.styled = true;
            m_update.layer = m_layer;
            m_update.colour = colour;
            m_update.linetype = m_linetype;
        }
        ApplyViewChange(data, *drag, arrayCount);
        // Guide lines of the last update go; the rectangle being picked shows its edges.
        RemoveGuideLines(*drag);
        if (operation == kOperationBatch || operation == kOperationCrossPoints)
            AppendLayoutGuides(data.point, *drag);
        if (m_update.anglePending && !data.locate.ids.empty())
            TakePendingAngle(data.locate.ids.front());
        FollowLocatedEntity(data, cursor);
        if (!FollowRouteAsAirTerminal(*this, data, cursor))
            return 0;
        (void)FollowListedPart(data, cursor);
        LayOutCopies(cursor, *drag, pitchFront, pitchDepth);
        if (KikiPlacement().variablePart.outlinePicked)
            FinishOutlinePart(*drag);
        return 1;
    }

    // Step 4: the copies counted anew.
    const bool lineModeChanged = m_update.doubleLine != -1 && m_doubleLine != m_update.doubleLine;
    if (!routeParts && lineModeChanged) {
        host::StringList fields;
        const std::wstring& table = KikiPlacement().currentPart.tablePaths[0];
        if (!table.empty() &&
            KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) == 0) {
            m_partRecord.drawing = SwitchedLineDrawing(m_partRecord.drawing, fields, m_doubleLine);
            KikiPlacement().currentPart.drawing = m_partRecord.drawing;
        }
    }
    m_update.countFront = m_countFront;
    m_update.arrayCount = arrayCount;
    if (lineModeChanged) {
        m_scale = 1.0;
        if (m_doubleLine == 0 && (m_mode == 0 || m_mode == 5)) {
            std::wstring tip;
            KxComn_GetToolTip(m_partRecord.drawing.c_str(), tip, 0, false, nullptr);
            if (const std::optional<double> scale = MagnificationOfToolTip(tip))
                m_scale = *scale;
        }
        (void)TransferData(false);
        drag->RemoveAll(1);
    }
    m_update.doubleLine = m_doubleLine;
    // The layout rectangle's guide lines are no copies: they go before the copies are counted,
    // and the next update draws them again.
    if (operation == kOperationBatch || operation == kOperationCrossPoints)
        RemoveGuideLines(*drag);
    const KikiAirTerminal& air = m_update.airTerminal;
    // A tower's copy is its three blocks, an air terminal's its body and arrows.
    const bool tower = IsTowerPart(*this);
    const int group = tower ? kTowerBlocks : AirTerminalGroupSize(air);
    // A part dragged without its arrows is built again with them.
    if (group > 1 && drag->Length() % group != 0)
        drag->RemoveAll(1);
    int have = drag->Length() / group;
    while (have < arrayCount) {
        if (tower) {
            std::unique_ptr<host::Entity> body, skirt, base;
            if (KikiDlg_BuildTower(*this, body, skirt, base) != 0)
                break;
            for (auto* block : {&body, &skirt, &base}) {
                StylePreviewEntity(*this, **block);
                (void)drag->Append(block->release());
            }
        } else if (air.on) {
            std::unique_ptr<host::Entity> body;
            std::vector<std::unique_ptr<host::Entity>> arrows;
            if (BuildOutletPart(*this, body, arrows) != 0)
                break;
            StylePreviewEntity(*this, *body);
            (void)drag->Append(body.release());
            for (auto& arrow : arrows) {
                (void)SetLayerCreating(*arrow, kArrowLayer, 0);
                StyleArrow(*arrow);
                (void)drag->Append(arrow.release());
            }
        } else {
            std::unique_ptr<host::Entity> entity;
            if (!BuildsOwnCopies(m_mode) || MakeKindEntity(*this, entity) != 0 || !entity)
                break;
            StylePreviewEntity(*this, *entity);
            (void)drag->Append(entity.release());
        }
        ++have;
    }
    if (drag->Length() > arrayCount * group) {
        while (drag->Length() > arrayCount * group)
            drag->Remove(drag->Length() - 1, 1);
        if (air.on)
            RestoreArrowBlocks();
    }
    return 1;
}

void CKikiDlg::ApplyViewChange(const dragdata& data, CDrag& drag, int arrayCount)
{
    const bool onRoutePiece =
        !data.locate.ids.empty() && PipeComn_PgetPartsType(data.locate.ids.front()) == 1;
    const host::WindowHandle viewButton = Item(tarvo::equipment::kiki::kViewButton);
    if (m_view == m_prevView) {
        if (onRoutePiece && !m_viewNext.empty())
            tarvo::duct::controls::Enable(viewButton, true);
        return;
    }
    if (!onRoutePiece) {
        // Another view only turns a part placed on a route piece.
        m_view = m_prevView;
        m_turnAngle = m_prevTurnAngle;
        tarvo::duct::controls::Enable(viewButton, false);
        return;
    }
    drag.RemoveAll(1);
    for (int i = 0; i < arrayCount; ++i) {
        std::unique_ptr<host::Entity> entity;
        if (MakeKindEntity(*this, entity) != 0 || !entity)
            break;
        tarvo::equipment::StylePreviewEntity(*this, *entity);
        (void)drag.Append(entity.release());
    }
    m_prevView = m_view;
    tarvo::duct::controls::Enable(viewButton, true);
}

bool CKikiDlg::FollowListedPart(const dragdata& data, host::Point3d& cursor)
{
    double x = cursor.x, y = cursor.y, rotation = 0;
    if (tarvo::equipment::RiserDragPosition(*this, data, x, y, rotation)) {
        cursor.x = x;
        cursor.y = y;
        m_pickedAngle = rotation;
        (void)TransferData(false);
        return true;
    }
    // The drag holds no entity any more: the riser is let go.
    if (m_riserId != nullptr && data.locate.ids.empty())
        tarvo::equipment::ReleaseRiser(*this);
    return false;
}

void CKikiDlg::FinishOutlinePart(CDrag& drag)
{
    using tarvo::equipment::KikiRectDrag;
    tarvo::equipment::KikiVariablePart& part = KikiPlacement().variablePart;
    const auto& outline = KikiRectDrag();
    m_update.layout = 0;
    m_update.arrayCountNow = std::max(1, m_countFront) * std::max(1, m_countDepth);
    // The point the outline's part is placed at: from the first corner across the outline and
    // half along it.
    const double across = DegreesToRadians(outline.angle + 90), along = DegreesToRadians(outline.angle);
    const double up = outline.cursor.y - outline.base.y;
    const double half = (outline.cursor.x - outline.base.x) / 2;
    const host::Point3d point(outline.base.x + up * std::cos(across) + half * std::cos(along),
                              outline.base.y + up * std::sin(across) + half * std::sin(along),
                              outline.base.z);
    if (auto* first = drag.Length() > 0 ? host::Cast<host::BlockReference>(drag.At(0)) : nullptr) {
        const host::Point3d& corner = outline.qSide ? outline.cornerQ : outline.cornerP;
        (void)first->SetPosition(outline.reference);
        (void)first->SetRotationRad(
            DegreesToRadians(RootComn_Get2PointAngle(corner, outline.base)));
    }
    if (part.repeatRequest) {
        part.outlineRepeat = true;
        (void)ApiComn_sendCommand(L"CANCELCMD", false, false, false);
        (void)ApiComn_sendCommand(L"KX_KIKI_VARIABLE", false, false, false);
    } else if (!part.cursorSent) {
        part.cursorSent = true;
        (void)ApiComn_sendCommand(host::Format(L"%lf,%lf", point.x, point.y).c_str(), false,
                                  false, false);
    }
}

void CKikiDlg::AppendLayoutGuides(const host::Point3d& cursor, CDrag& drag)
{
    const int stage = m_layoutRect.crossCount;
    for (int edge = 0; edge < 4; ++edge) {
        const auto ends =
            tarvo::equipment::LayoutGuideEdge(m_layoutRect, cursor, edge, stage, m_pickedAngle);
        if (!ends)
            return;
        (void)drag.Append(new host::Line(ends->first, ends->second));
    }
}

void CKikiDlg::TakePendingAngle(host::ObjectId located)
{
    double angle = 0;
    bool found = tarvo::equipment::GetLineAngle(located, angle) == 1;
    std::array<wchar_t, 260> name{};
    if (!found && KxComn_GetIDByBlockName(located, name.data()) == 0 &&
        host::StartsWithCaseless(name.data(), L"RT")) {
        auto reference = host::OpenForRead<host::BlockReference>(located);
        found = reference && KxComn_GetDragRootAngle(reference->BlockRecordId(), angle) == 0;
    }
    if (!found)
        return;
    const double rounded = static_cast<int>(angle * 100 + 0.5) / 100.0;
    if (rounded != m_pickedAngle)
        m_pickedAngle = rounded;
    m_update.anglePending = false;
    (void)TransferData(false);
}

void CKikiDlg::LayOutCopies(const host::Point3d& cursor, CDrag& drag, double pitchFront,
                            double pitchDepth)
{
    using namespace tarvo::equipment;
    const int operation = m_operation < 0 ? kOperationSingle : m_operation;
    const double angle = m_pickedAngle + m_angle + m_turnAngle;
    const double scale = ComputeScaleFactor();
    const KikiAirTerminal& air = m_update.airTerminal;
    const int group = AirTerminalGroupSize(air);
    const int towerBlocks = IsTowerPart(*this) ? kTowerBlocks : 1;
    const double arrowScale = m_drawingScale <= 0.5 ? 1.0 : m_drawingScale / 100.0;
    const double a = air.halfWidth + air.gap;
    const double b = (air.sidePlacement ? 2 * air.halfDepth : air.halfDepth) + air.gap;
    int body = 0, member = 0;
    for (int i = 0; i < drag.Length(); ++i) {
        auto* reference = host::Cast<host::BlockReference>(drag.At(i));
        if (reference == nullptr)
            continue;
        const int arrow = group > 1 ? member % group : 0;  // 0 the body, 1-4 its arrows
        ++member;
        if (arrow != 0) {
            const bool one = group == 2;
            const host::Point3d offsets[] = {{a, b, 0}, {-a, b, 0}, {-a, -b, 0}, {a, -b, 0}};
            const host::Point3d offset =
                TurnOffsetPoint(one ? host::Point3d(0, -b, 0) : offsets[arrow - 1], angle);
            const double turn = one ? angle + 270 : angle + arrow * 90 - 45;
            (void)reference->SetScaleFactors(host::Scale3d(arrowScale, arrowScale, arrowScale));
            (void)reference->SetRotationRad(turn * std::numbers::pi / 180.0);
            (void)reference->SetPosition({m_update.lastPosition.x + offset.x,
                                          m_update.lastPosition.y + offset.y,
                                          m_update.lastPosition.z});
            continue;
        }
        // The grip point in the block at the part's scale, turned with the part.
        host::Point3d base, grip;
        (void)GetGripPoint(*reference, base, grip, m_gripNo);
        const double shown = reference->ScaleFactors().sx;
        const double factor = shown != 0 ? scale / shown : scale;
        const host::Point3d turnedGrip =
            TurnOffsetPoint({grip.x * factor, grip.y * factor, grip.z * factor}, angle);
        // A tower's three blocks stand at their copy's place.
        host::Point3d offset = CopyOffset(body / towerBlocks, m_countFront, pitchFront, pitchDepth);
        if (operation == kOperationLinked) {
            const double linked = m_work.effectiveScale != 0 ? m_work.effectiveScale : 1.0;
            offset = TurnOffsetPoint({offset.x * linked, offset.y * linked, 0},
                                     m_pickedAngle + m_turnAngle);
        } else {
            offset = TurnOffsetPoint(offset, angle);
        }
        host::Point3d position(cursor.x - turnedGrip.x + offset.x,
                               cursor.y - turnedGrip.y + offset.y,
                               cursor.z - turnedGrip.z + offset.z);
        // A picked point puts the copy there without its row offset.
        if (const std::optional<host::Point3d> picked =
                PickedCopyPoint(*this, operation, body / towerBlocks))
            position = {picked->x - turnedGrip.x, picked->y - turnedGrip.y,
                        cursor.z - turnedGrip.z};
        // In a side view a tower's blocks stand above one another, across the part's direction.
        if (towerBlocks == kTowerBlocks && IsTowerSideView(m_work.viewLinkText)) {
            const double up = GetTowerPreviewOffset(*this, body % kTowerBlocks);
            const double across = (angle + 90) * std::numbers::pi / 180.0;
            position.x += up * std::cos(across);
            position.y += up * std::sin(across);
        }
        (void)reference->SetScaleFactors(host::Scale3d(scale, scale, scale));
        (void)reference->SetRotationRad(angle * std::numbers::pi / 180.0);
        (void)reference->SetPosition(position);
        m_update.lastPosition = position;
        m_update.lastAngle = angle;
        m_update.lastScale = scale;
        ++body;
    }
}
