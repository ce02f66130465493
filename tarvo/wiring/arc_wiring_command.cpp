// KX_WIRE_ARCDRAW: two equipment parts picked, their extended connection points taken out, the
// mode chosen from the direction between their connection points and the equipment drag run.
#include "tarvo/wiring/arc_wiring_command.h"

#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/wiring/equipment_arc_wire_preview.h"
#include "tarvo/wiring/equipment_wiring_command.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_support.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/extents.h"

#include <cmath>
#include <optional>

namespace tarvo::wiring {
namespace {

namespace ids = view_ids;

constexpr wchar_t kArcWiringPickPrompt[] = L"\n円弧配線用機器を２つ選択:";
constexpr wchar_t kExtendedPointApp[] = L"KX_EXTEND_CPOINT";
constexpr int kArcWiringEquipmentKind = 0;
constexpr int kArcWiringParts = 2;
// The bend controls the arc wiring does not use: size list, radius, shape list, angle, offset.
constexpr int kArcWiringIdleControls[] = {ids::kBendSize, ids::kRadius, ids::kBendShape,
                                          ids::kAngle, ids::kOffset};

// Marks a point of the part's block definition erased (or back) with undo recording off.
void SetArcWiringPointErased(host::ObjectId point, bool erased)
{
    auto entity = host::OpenForWrite<host::Entity>(point, true);
    if (!entity)
        return;
    entity->DisableUndoRecording(true);
    (void)entity->Erase(erased);
    entity->DisableUndoRecording(false);
}

// The part's connection point nearest to the pick, else its insertion point; none when the part
// cannot be opened.
std::optional<host::Point3d> ArcWiringEndOf(host::ObjectId part, const host::Point3d& pick)
{
    host::ObjectId id = part;
    host::Point3d probe = pick;
    host::Point3d nearest;
    if (KxComn_GetNearConnectPoint(id, probe, nearest, nullptr) == 0)
        return nearest;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

void SetArcWiringFrame(CWiringView& palette)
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

// The palette's bend controls disabled, its picked parts emptied; both undone when it goes.
class ArcWiringPaletteScope {
public:
    explicit ArcWiringPaletteScope(CWiringView& palette) : m_palette(palette)
    {
        Reset(false);
    }
    ~ArcWiringPaletteScope() { Reset(true); }
    ArcWiringPaletteScope(const ArcWiringPaletteScope&) = delete;
    ArcWiringPaletteScope& operator=(const ArcWiringPaletteScope&) = delete;

private:
    void Reset(bool enabled)
    {
        m_palette.m_ids.clear();
        m_palette.m_pts.clear();
        for (const int control : kArcWiringIdleControls)
            (void)m_palette.Item(control).Enable(enabled);
    }
    CWiringView& m_palette;
};

// The bend angle shown as 90 for the drag; the former angle and radius back afterwards when the
// drag changed the angle.
class ArcWiringAngleScope {
public:
    explicit ArcWiringAngleScope(CWiringView& palette)
        : m_palette(palette), m_angle(palette.m_dAngle), m_radius(palette.m_dRadius)
    {
        m_palette.m_dAngle = 90;
        (void)m_palette.TransferData(false);
    }
    ~ArcWiringAngleScope()
    {
        if (m_palette.m_dAngle == m_angle)
            return;
        m_palette.m_dAngle = m_angle;
        m_palette.m_dRadius = m_radius;
        (void)m_palette.TransferData(false);
    }
    ArcWiringAngleScope(const ArcWiringAngleScope&) = delete;
    ArcWiringAngleScope& operator=(const ArcWiringAngleScope&) = delete;

private:
    CWiringView& m_palette;
    double m_angle;
    double m_radius;
};

}  // namespace

ExtendedPointsTakenOut::ExtendedPointsTakenOut(const host::ObjectIdList& parts)
{
    for (const host::ObjectId part : parts) {
        host::ObjectId definition;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            definition = reference->BlockRecordId();
        auto block = host::OpenForRead<host::BlockRecord>(definition);
        if (!block)
            continue;
        const host::ObjectIdList members = block->EntityIds();
        block.Close();
        for (const host::ObjectId member : members) {
            auto point = host::OpenForRead<host::PointEntity>(member);
            if (!point || !host::EqualCaseless(point->Layer(), KXCONECT_LAYER) ||
                !hostutil::HasXData(*point, kExtendedPointApp))
                continue;
            point.Close();
            SetArcWiringPointErased(member, true);
            m_taken.push_back(member);
        }
    }
}

ExtendedPointsTakenOut::~ExtendedPointsTakenOut()
{
    for (const host::ObjectId point : m_taken)
        SetArcWiringPointErased(point, false);
}

void ArcWiringCommand()
{
    (void)EnsureWiringPalette();
    CWiringView* palette = WiringPalette();
    if (palette == nullptr)
        return;
    const ArcWiringPaletteScope controls(*palette);
    host::ObjectIdList picked;
    std::vector<host::Point3d> picks;
    if (KxceComn_PickLinkedObjects(kArcWiringPickPrompt, picked, {kArcWiringEquipmentKind}, 1,
                                   true, kArcWiringParts, nullptr, nullptr,
                                   &picks) != host::Status::Normal ||
        picked.size() != kArcWiringParts || picks.size() != kArcWiringParts)
        return;
    palette->m_ids = picked;
    palette->m_pts = picks;
    const ExtendedPointsTakenOut takenOut(picked);
    palette->m_dirs.clear();
    const std::optional<host::Point3d> first = ArcWiringEndOf(picked[0], picks[0]);
    const std::optional<host::Point3d> second = ArcWiringEndOf(picked[1], picks[1]);
    if (!first || !second)
        return;
    // The rows of the drag are collected from the parts' connection points.
    palette->m_pts = {*first, *second};
    double direction = WiringRadToDeg(std::atan2(second->y - first->y, second->x - first->x));
    if (direction < 0)
        direction += 360.0;
    (void)palette->Item(ids::kRowAngle).SetText(host::Format(L"%lf", direction));
    SetArcWiringFrame(*palette);
    palette->m_nMode = ArcWiringModeFor(direction);
    palette->m_rows.Clear();
    (void)palette->TransferData(true);
    const ArcWiringAngleScope angle(*palette);
    (void)RunEquipmentDrag(*palette);
}

}  // namespace tarvo::wiring
