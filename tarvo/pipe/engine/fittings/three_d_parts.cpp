// 3D drawing parts placed into the preview set.
#include "tarvo/pipe/engine/fittings/three_d_parts.h"

#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/fittings/prog_elbows.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_root.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/ui/key_state.h"

#include <cmath>
#include <memory>

namespace tarvo::pipe {
namespace {

// Extended-data application name; when the last placed part carries it, RouteRise keeps the rise
// even for a part of kind 0.
constexpr wchar_t k3DDrawingApp[] = L"KX_3DDWG";

// The chosen row's drawing name below the route-parts index; none when the table or the column
// is missing.
std::optional<std::wstring> ChosenDrawingName(int row, const std::wstring& sizeText)
{
    const auto rows = kxcomn::ReadTable(host::PathArg(JoinPath(SystemFolder(), L"3DDWG.csv")), 0,
                                        kxcomn::ColumnSelection(), L'|',
                                        kxcomn::TableRules{false, false});
    // The row is an index into the rows as read, so a table that has become shorter since the
    // choice yields no drawing.
    if (!rows || row < 0 || row >= static_cast<int>(rows->size()))
        return std::nullopt;
    const host::StringList& fields = (*rows)[static_cast<std::size_t>(row)];
    if (fields.empty())
        return std::nullopt;
    // With "50" in column 0, size "40" takes column 3, while "50" and larger sizes take column 2.
    const std::size_t column = host::WtoI(sizeText) < host::WtoI(fields[0]) ? 3 : 2;
    // A short row or a blank cell counts as no drawing, and nothing is placed.
    if (column >= fields.size() || host::Trim(fields[column]).empty())
        return std::nullopt;
    return host::Trim(fields[column]);
}

// The part kind the drawing look-up takes by the drawing's file name.
int LookUpKind(const std::wstring& drawingName)
{
    const std::size_t slash = drawingName.find_last_of(L"\\/");
    const std::wstring file =
        slash == std::wstring::npos ? drawingName : drawingName.substr(slash + 1);
    // The whole file name has to match, so a name such as "T2" falls through to kind 2.
    if (file == L"X")
        return 4;
    if (file == L"T" || file == L"Y" || file == L"ST")
        return 3;
    return 2;
}

// The points are in the block definition's own coordinates and in its entity order. FindPlacement
// transforms them to world coordinates; the base point choice uses them as they are, because the
// new part is still unrotated.
std::vector<host::Point3d> BlockPorts(const host::BlockReference& reference)
{
    std::vector<host::Point3d> ports;
    if (auto definition = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId()))
        for (host::ObjectId id : definition->EntityIds())
            if (auto point = host::OpenForRead<host::PointEntity>(id))
                if (point->Layer() == KXCONECT_LAYER)
                    ports.push_back(point->Position());
    return ports;
}

// Where the 3D part goes: the index of the walk's stop and the anchor; none when the walk gives
// up at a special part behind a fitting.
struct Placement {
    // Equals the length of the preview set when the walk meets no stop, which places the part at
    // the end.
    int index = 0;
    host::Point3d anchor;
};
std::optional<Placement> FindPlacement(CDrag& drag, const host::Point3d& dragPoint)
{
    // The drag's point is the anchor as long as no fitting with connection points has been passed.
    Placement placement{0, dragPoint};
    bool fittingPassed = false;
    const int count = drag.Length();
    for (; placement.index < count; ++placement.index) {
        host::Entity* entity = drag.At(placement.index);
        // Only entries whose id is null take part in the walk; the others are stepped over.
        if (entity == nullptr || !entity->Id().IsNull())
            continue;
        if (host::Cast<host::Line>(entity) != nullptr)
            break;
        const auto* block = host::Cast<host::BlockReference>(entity);
        if (block == nullptr)
            continue;
        const std::wstring name = block->BlockName();
        if (name.starts_with(L"RTM"))
            break;
        // Directly at the start such a part is a stop like a line; behind a fitting it cancels the
        // whole placement.
        if (name.starts_with(L"RBS-")) {
            if (!fittingPassed)
                break;
            return std::nullopt;
        }
        const host::Matrix3d transform = block->BlockTransform();
        bool first = true;
        for (const host::Point3d& port : BlockPorts(*block)) {
            const host::Point3d world = transform * port;
            // The first port replaces the anchor unconditionally. Otherwise the initial anchor, at
            // distance 0 from the drag point, could never be beaten, and an earlier fitting's port
            // could outlast the later one. A fitting without ports leaves the anchor unchanged.
            if (first || world.DistanceTo(dragPoint) < placement.anchor.DistanceTo(dragPoint))
                placement.anchor = world;
            first = false;
        }
        fittingPassed = true;
    }
    return placement;
}

// The rise of the route at the part (e) and the height it starts from (h).
struct Rise {
    double from = 0.0;
    double by = 0.0;
};
Rise RouteRise(const ThreeDPartInputs& inputs)
{
    // Without a placed part the rise is 0, so the new part is treated as level.
    if (inputs.placed.empty())
        return {};
    const host::ObjectId last = inputs.placed.back();
    CAttributeData attributes;
    Rise rise;
    rise.from = host::WtoF(attributes.GetValueAttID(last, L"S401"));
    rise.by = inputs.height - rise.from;
    // The height difference counts only if the last part carries the 3D mark, has a nonzero kind,
    // or the palette flags the first 3D part. In other cases the part is placed level, though the
    // starting height is still reported.
    if (!hostutil::HasXData(last, k3DDrawingApp) && PipeComn_GetPartKind(last) == 0 &&
        !inputs.firstPart)
        rise.by = 0.0;
    return rise;
}

// The length of the plan view along X: the part's "-01" view inserted, measured and dropped.
std::optional<double> PlanViewLength(const std::wstring& folder, bool doubleLine)
{
    std::unique_ptr<host::BlockReference> plan;
    if (PipeComn_InsertPartProgElbow(plan, folder + L"-01.dxf", L"RBRD", host::Point3d::kOrigin,
                                     false, doubleLine, nullptr) != 0 ||
        plan == nullptr)
        return std::nullopt;
    const auto extents = plan->GeomExtents();
    // The definition's id has to be fetched while the reference still exists.
    const host::ObjectId block = plan->BlockRecordId();
    plan.reset();
    // Runs before the extents are checked, so the temporary definition is erased even when
    // measuring failed.
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)record->Erase();
    if (!extents)
        return std::nullopt;
    // The view was inserted at the origin, so its largest X is the length counted from the
    // insertion point.
    return extents->Max().x;
}

bool TwoDOption()
{
    return ReadOption(L"3DDWG").find(L",2D") != std::wstring::npos;
}

}  // namespace

std::wstring ThreeDViewSuffix(double rise)
{
    // The limit is inclusive and has to agree with the level test in Insert3DDrawingPart;
    // otherwise a part could get a sloped view but a level base point.
    if (std::fabs(rise) <= 0.1)
        return L"-01.dxf";
    return rise < 0 ? L"-03.dxf" : L"-04.dxf";
}

std::optional<host::Point3d> ThreeDBasePoint(const std::vector<host::Point3d>& ports,
                                             const BaseChoice& choice)
{
    // Comes before the test for missing ports, because the origin needs none. Shift takes
    // precedence when both keys are held.
    if (choice.level && choice.twoD && !choice.shift && choice.ctrl)
        return host::Point3d::kOrigin;
    if (ports.empty())
        return std::nullopt;
    if (!choice.level)
        return ports.front();
    const bool leftmost = choice.twoD && choice.shift;
    host::Point3d base = ports.front();
    for (const host::Point3d& port : ports)
        if (leftmost ? port.x < base.x : port.x > base.x)
            base = port;
    return base;
}

bool Insert3DDrawingPart(const ThreeDPartInputs& inputs, CPipeView* palette, CDrag& drag,
                         const host::Point3d& dragPoint)
{
    const auto name = ChosenDrawingName(inputs.row, inputs.sizeText);
    if (!name)
        return false;
    const std::wstring drawing = RoutePartsFolder() + L"/" + *name;
    const Rise rise = RouteRise(inputs);
    const bool level = std::fabs(rise.by) <= 0.1;
    // Both are filled by the look-up: the folder is the base for the view suffixes, the size ends
    // up in the preview text.
    std::wstring folder, sizeText;
    (void)PipeComn_FindPartDrawing(palette, drawing + L".csv", inputs.doubleLine,
                                   &inputs.sizeText, LookUpKind(*name), folder, &sizeText,
                                   host::ObjectId{}, nullptr);
    if (folder.empty())
        return false;
    const auto placement = FindPlacement(drag, dragPoint);
    if (!placement)
        return false;
    const std::wstring suffix = ThreeDViewSuffix(rise.by);
    std::unique_ptr<host::BlockReference> part;
    if (PipeComn_InsertPartProgElbow(part, folder + suffix, L"RBRD", host::Point3d::kOrigin, false,
                                     inputs.doubleLine, nullptr) != 0 ||
        part == nullptr)
        return false;
    // With a starting height of 2500 and a plan length of 120, a rising part stores 2620.00 and a
    // falling one 2380.00. The starting height comes from the last placed part, but the result
    // goes to the first. If the plan view can't be measured, S401 keeps its value.
    if (!level && !inputs.placed.empty())
        if (const auto length = PlanViewLength(folder, inputs.doubleLine)) {
            const double height = rise.by < 0 ? rise.from - *length : rise.from + *length;
            (void)CPipeRoot().SetAttributesAndNotes(inputs.placed.front(),
                                                    {L"S401", host::Format(L"%.2lf", height)}, 0);
        }
    // A negative key state means that the key is held down.
    const BaseChoice choice{level, TwoDOption(), host::KeyState(host::kVirtualKeyShift) < 0,
                            host::KeyState(host::kVirtualKeyControl) < 0};
    // The part sits at the origin, so moving it by anchor minus base brings the base onto the
    // anchor: base (80, 0) and anchor (500, 300) give position (420, 300).
    const host::Point3d base =
        ThreeDBasePoint(BlockPorts(*part), choice).value_or(host::Point3d::kOrigin);
    (void)part->SetPosition(placement->anchor - (base - host::Point3d::kOrigin));
    // Turns the part into the direction from the drag point to the anchor. Rotating about the
    // anchor keeps the base point there; coinciding points give no direction, so the turn is
    // skipped.
    if (level && placement->anchor.DistanceTo(dragPoint) > 1e-9) {
        const double angle = std::atan2(placement->anchor.y - dragPoint.y,
                                        placement->anchor.x - dragPoint.x);
        (void)part->TransformBy(host::Matrix3d::Rotation(angle, host::Vector3d::kZAxis,
                                                         placement->anchor));
    }
    // On 0 the unique_ptr still owns the part and deletes it on return; ownership may be released
    // only after a successful insert.
    if (drag.Insert(placement->index, part.get()) == 0)
        return false;
    (void)part.release();  // the preview set owns it now
    drag.SetEntAttributes(placement->index,
                          host::Format(L"3DDWG %s %s", drawing + suffix, sizeText).c_str());
    return true;
}

}  // namespace tarvo::pipe

void PipeComn_Insert3DDrawingPart(dragdata* drag, host::ObjectIdList* placed, CPipeView* palette)
{
    using namespace tarvo::pipe;
    // Leaving at this check keeps the palette's choice; past it the choice is cleared even if the
    // placement fails.
    const PipePaletteReads* reads = PaletteReads();
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr || reads == nullptr ||
        reads->ThreeDPartRow(*palette) < 0)
        return;
    ThreeDPartInputs inputs;
    inputs.row = reads->ThreeDPartRow(*palette);
    inputs.firstPart = reads->FirstThreeDPart(*palette);
    inputs.sizeText = reads->SizeText(*palette);
    inputs.doubleLine = PipeDrag().m_doubleLine != 0;
    inputs.height = PipeDrag().m_height;
    if (placed != nullptr)
        inputs.placed = *placed;
    (void)Insert3DDrawingPart(inputs, palette, *drag->drag, drag->point);
    reads->ClearThreeDPartChoice(*palette);
}
