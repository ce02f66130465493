// KX_ROOT_VORELKIS: the picked equipment ordered and handed to the wiring palette's equipment
// drag, and the drag's cursor moves previewing the wires row by row.
#include "tarvo/wiring/equipment_wiring_command.h"

#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/wiring/equipment_arc_wire_preview.h"
#include "tarvo/wiring/equipment_layout_keys.h"
#include "tarvo/wiring/equipment_rows.h"
#include "tarvo/wiring/equipment_wire_preview.h"
#include "tarvo/wiring/equipment_wiring_commit.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_route_drag.h"
#include "tarvo/wiring/wiring_support.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/blocks.h"
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/format.h"
#include "host/base/status.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"
#include "host/ui/combo_box.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <array>
#include <cmath>
#include <cwchar>
#include <memory>
#include <optional>

namespace tarvo::wiring {
namespace {

namespace ids = view_ids;

constexpr wchar_t kEquipmentDragPrompt[] = L"経路配置";
constexpr wchar_t kEquipmentDragBlockPrefix[] = L"DRAG";

// Equipment and library parts: field 0 of KX_LINK is "0".
bool IsWiredEquipment(host::ObjectId id)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return false;
    const host::StringList fields = host::Split(link.front(), L"|");
    return !fields.empty() && host::EqualCaseless(fields.front(), L"0");
}

// The selected equipment in selection order, with their insertion points; nullopt on a cancel.
std::optional<std::vector<EquipmentPoint>> SelectEquipment()
{
    host::SelectionSetName name{};
    if (hostutil::SelectObjects(nullptr, nullptr, nullptr, nullptr, name) !=
        static_cast<int>(host::Status::Normal))
        return std::nullopt;
    const host::SelectionSet set(name);
    std::vector<EquipmentPoint> parts;
    for (const host::ObjectId id : set.Ids()) {
        if (!IsWiredEquipment(id))
            continue;
        if (const auto point = tarvo::ReferencePositionOf(id))
            parts.push_back({id, *point});
    }
    return parts;
}

void SetEquipmentFrame(CWiringView& palette)
{
    host::Extents3d frame;
    for (const host::ObjectId id : palette.m_ids)
        if (auto part = host::OpenForRead<host::Entity>(id))
            if (const auto extents = part->GeomExtents(); extents && extents->IsValid()) {
                frame.AddPoint(extents->Min());
                frame.AddPoint(extents->Max());
            }
    if (frame.IsValid()) {
        palette.m_frame[0] = frame.Min();
        palette.m_frame[1] = frame.Max();
    }
}

// A new "DRAG" block holding one zero-length line, referenced at the origin: the entity the
// equipment drag moves. Null when no free name is found or the block table cannot be opened.
std::unique_ptr<host::BlockReference> MakeEquipmentDragReference()
{
    std::array<wchar_t, 260> name{};
    std::wcsncpy(name.data(), kEquipmentDragBlockPrefix, name.size() - 1);
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return nullptr;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return nullptr;
    auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return nullptr;
    auto added = blocks->Add(std::make_unique<host::BlockRecord>(std::wstring(name.data())));
    if (!added)
        return nullptr;
    blocks.Close();
    if (auto block = host::OpenForWrite<host::BlockRecord>(*added))
        (void)block->AppendEntity(std::make_unique<host::Line>(host::Point3d(), host::Point3d()));
    return std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), *added);
}

host::Point3d NearConnectOrSelf(host::ObjectId id, const host::Point3d& point)
{
    host::Point3d near = point;
    host::Point3d probe = point;
    if (id.IsNull() || KxComn_GetNearConnectPoint(id, probe, near, nullptr) != 0)
        return point;
    return near;
}

double RowDirectionOf(const CWiringView& palette)
{
    return host::WtoF(palette.Item(ids::kRowAngle).Text());
}

bool KeyHeld(int virtualKey)
{
    return host::KeyState(virtualKey) < 0;
}

// A layout key held at the click applied to the palette: the row rule, the row-direction list
// and the bend shape (its change told to the palette as a choice in the list). True when the
// click only changed the layout.
bool ApplyHeldLayoutKey(CWiringView& palette)
{
    const EquipmentLayoutKey key =
        HeldEquipmentLayoutKey(KeyHeld(host::kVirtualKeyShift), KeyHeld(host::kVirtualKeyControl),
                               KeyHeld(host::kVirtualKeyAlt), KeyHeld(host::kVirtualKeyTab));
    // Tab steps the bend shape in every mode; the other keys lay out rows only in mode 1.
    if (palette.m_nMode != 1 && key != EquipmentLayoutKey::Tab) {
        if (key == EquipmentLayoutKey::Shift && palette.m_pts.size() >= 2 &&
            ReadOption(L"WIRE_ARC_DRAW").find(L",EX") != std::wstring::npos) {
            // An arc wire turns into an L-shaped one only when its parts are not in line.
            const host::Point3d& a = palette.m_pts[0];
            const host::Point3d& b = palette.m_pts[1];
            double direction = WiringRadToDeg(std::atan2(b.y - a.y, b.x - a.x));
            if (direction < 0)
                direction += 360.0;
            if (palette.m_nMode == 3)
                palette.m_nMode = 2;
            else if (ArcWiringModeFor(direction) == 3)
                palette.m_nMode = 3;
        }
        return key == EquipmentLayoutKey::Shift || key == EquipmentLayoutKey::Control ||
               key == EquipmentLayoutKey::Alt;
    }
    const host::WindowHandle shapes = palette.Item(ids::kBendShape);
    EquipmentLayout layout;
    layout.side = palette.m_nSide;
    layout.rowAngle = palette.m_nRowAngle;
    layout.dir = palette.m_nDir;
    layout.dirs = palette.m_dirs;
    layout.rowDirection = RowDirectionOf(palette);
    layout.bendShape = static_cast<int>(host::Send(shapes, host::msg::kComboGetCurSel));
    layout.bendShapeCount = static_cast<int>(host::Send(shapes, host::msg::kComboGetCount));
    const EquipmentLayout before = layout;
    if (!ApplyEquipmentLayoutKey(layout, key))
        return false;
    palette.m_nSide = layout.side;
    palette.m_nRowAngle = layout.rowAngle;
    palette.m_nDir = layout.dir;
    if (layout.rowsStale)
        palette.m_rows.Clear();
    if (layout.side != before.side && layout.side < 0)
        (void)palette.Item(ids::kRowAngle).SetText(L"0");
    else if (layout.rowDirection != before.rowDirection)
        (void)palette.Item(ids::kRowAngle).SetText(host::Format(L"%lf", layout.rowDirection));
    if (layout.bendShape != before.bendShape) {
        (void)host::Send(shapes, host::msg::kComboSetCurSel,
                         static_cast<host::WParam>(layout.bendShape));
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(ids::kBendShape),
                                          static_cast<unsigned>(host::notify::kComboSelChange)),
                         shapes.AsLParam());
    }
    return true;
}

}  // namespace

void RebuildEquipmentPreview(CWiringView& palette, dragdata& drag)
{
    CDrag* engine = drag.drag;
    if (engine == nullptr)
        return;
    // Entity 0 is the dragged reference; the wires after it are made again on every move.
    while (engine->Length() > 1)
        engine->Remove(engine->Length() - 1, 0);
    std::vector<std::optional<host::Point3d>> points(palette.m_pts.begin(), palette.m_pts.end());
    (void)palette.m_rows.Update(RowDirectionOf(palette), points,
                                {palette.m_nSide < 0, palette.m_nRowAngle});
    if (palette.m_rows.Rows().empty())
        return;
    (void)palette.TransferData(true);
    if (std::unique_ptr<host::Entity> baseLine = EquipmentRowBaseLine(palette.m_rows.Rows()))
        if (engine->Append(baseLine.get(), nullptr, palette.m_nSide < 0 ? 0 : 1) >= 0)
            (void)baseLine.release();
    const EquipmentWireSettings settings{palette.Item(ids::kBendShape).Text(), palette.m_dAngle,
                                         palette.m_dRadius, palette.m_dOffset,
                                         palette.m_bNoRecords != 0, palette.m_nSide < 0,
                                         palette.m_nRowAngle, palette.m_nMode};
    for (auto& piece : BuildEquipmentWirePieces(palette.m_rows.Rows(), palette.m_ids, settings,
                                                drag.point, &NearConnectOrSelf)) {
        // The wires are drawn on the current layer with the current colour, weight and type.
        piece->SetDatabaseDefaults();
        if (engine->Append(piece.get(), nullptr, 1) >= 0)
            (void)piece.release();
    }
    // The arc wire's drag reads the cursor from the parts' middle, square to them; it measured
    // the cursor at the bend angle a shape chosen with Tab may have set, and its legs stand
    // square to the parts again for the next move.
    if (palette.m_nMode == 2) {
        const EquipmentRow& row = palette.m_rows.Rows().front();
        if (row.points.size() >= 2) {
            const ArcWireBase base =
                ArcWireBaseFor({row.points[0], row.points[1], {}, {}}, palette.m_dAngle, drag.point);
            engine->SetBasePoint(base.middle);
            engine->SetBaseAngle(base.angle);
        }
        palette.m_dAngle = 90;
    }
}

void StandardEquipmentWiringCommand()
{
    if (KxceComn_CheckLayerLock(nullptr, false) != 0)
        return;
    (void)EnsureWiringPalette();
    CWiringView* palette = WiringPalette();
    if (palette == nullptr)
        return;
    palette->m_ids.clear();
    const std::optional<std::vector<EquipmentPoint>> selected = SelectEquipment();
    if (!selected || selected->size() < 2)
        return;
    const std::vector<EquipmentPoint> ordered = OrderEquipmentForWiring(*selected);
    palette->m_pts.clear();
    for (const EquipmentPoint& part : ordered) {
        palette->m_ids.push_back(part.id);
        palette->m_pts.push_back(part.point);
    }
    palette->m_dirs = EquipmentDirections(ordered);
    palette->m_nDir = 0;
    (void)palette->Item(ids::kRowAngle).SetText(host::Format(L"%lf", palette->m_dirs.front()));
    SetEquipmentFrame(*palette);
    palette->m_nMode = 1;
    palette->m_rows.Clear();
    (void)palette->TransferData(true);
    (void)RunEquipmentDrag(*palette);
}

bool RunEquipmentDrag(CWiringView& palette)
{
    std::unique_ptr<host::BlockReference> reference = MakeEquipmentDragReference();
    if (!reference) {
        palette.m_nMode = 0;
        return false;
    }
    CDrag drag(0);
    drag.Data().drag = &drag;
    // The "DRAG" block is needed only while the drag runs: its end erases it.
    drag.EnableBlkErase(1);
    if (drag.Append(reference.get(), nullptr, 1) >= 0)
        (void)reference.release();
    EnableWiringReadout(drag);
    palette.m_nSide = 1;
    palette.m_pDrag = &drag;
    palette.m_bNoRecords = 1;
    (void)drag.Dynamic(&palette, kEquipmentDragPrompt, true);
    palette.m_pDrag = nullptr;
    palette.m_bNoRecords = 0;
    palette.m_rows.Clear();
    palette.m_nMode = 0;
    return true;
}

bool HandleEquipmentDragMessage(CWiringView& palette, host::Message& m, host::LResult& result)
{
    if (palette.m_nMode < 1 || palette.m_nMode > 3 || m.id < DRAGMSG_MOVE ||
        m.id > DRAGMSG_ACCEPT)
        return false;
    auto* drag = host::PointerFromParam<dragdata>(m.lParam);
    if (drag == nullptr)
        return false;
    if (m.id == DRAGMSG_MOVE) {
        RebuildEquipmentPreview(palette, *drag);
        result = 1;
        return true;
    }
    if (m.id == DRAGMSG_ACCEPT) {
        if (ApplyHeldLayoutKey(palette)) {
            result = -1;
            return true;
        }
        (void)CommitEquipmentWires(palette, *drag);
        result = 0;
        return true;
    }
    palette.m_rows.Clear();
    result = 0;
    return true;
}

}  // namespace tarvo::wiring
