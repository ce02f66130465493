// The KXF preview of the part on the cursor: its block definition as figure lines, and the
// part's grip count.
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/files/kxf_figure_writer.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/open.h"

#include <memory>

namespace {

constexpr double kGripOriginTolerance = 0.2;

bool OnLayerOf(const host::Entity& entity, std::initializer_list<const std::wstring*> layers)
{
    for (const std::wstring* layer : layers)
        if (entity.Layer() == *layer)
            return true;
    return false;
}

// Layers whose entities the preview leaves out.
bool OnHiddenPreviewLayer(const host::Entity& entity)
{
    return OnLayerOf(entity, {&KXHIDE_LAYER, &STANDPIPE_LAYER, &KXSHELTER_LAYER, &KXBASIS_LAYER,
                              &KXSERVICESPACE_LAYER, &KXSUBHIDE_LAYER});
}

// Layers whose entities a nested block leaves out.
bool OnHiddenNestedLayer(const host::Entity& entity)
{
    return OnLayerOf(entity, {&KXCONECT_LAYER, &KXHIDE_LAYER, &KXLENGTH_LAYER, &STANDPIPE_LAYER,
                              &KXSHELTER_LAYER, &KXBASIS_LAYER, &KXSERVICESPACE_LAYER,
                              &KXSNAP_LAYER, &KXSUBHIDE_LAYER});
}

// A grip position: a connection or snap point away from the block origin.
bool IsGripPoint(const host::Entity& entity)
{
    const auto* point = host::Cast<host::PointEntity>(&entity);
    if (point == nullptr || !OnLayerOf(entity, {&KXCONECT_LAYER, &KXSNAP_LAYER}))
        return false;
    return point->Position().DistanceTo(host::Point3d::kOrigin) > kGripOriginTolerance;
}

// A copy of a circular curve or ellipse with only its centre moved by the transform, as the
// preview writes them: radius and angles as stored.
template <class Kind>
std::unique_ptr<host::Entity> CentreMovedCopy(const Kind& curve, const host::Matrix3d& transform)
{
    auto copy = std::unique_ptr<Kind>(static_cast<Kind*>(curve.Clone().release()));
    (void)copy->SetCenter(transform * curve.Center());
    return copy;
}

}  // namespace

// One curve of a nested block in the outer block's coordinates; points, texts, nested
// references and entities on the program's construction layers are left out.
void WriteNestedCurve(const host::Entity& entity, const host::Matrix3d& transform,
                      tarvo::kxf::FigureWriter& writer)
{
    if (OnHiddenNestedLayer(entity))
        return;
    const host::TypedObject* any = &entity;
    std::unique_ptr<host::Entity> moved;
    if (auto* arc = host::Cast<host::Arc>(any)) {
        moved = CentreMovedCopy(*arc, transform);
    } else if (auto* circle = host::Cast<host::Circle>(any)) {
        moved = CentreMovedCopy(*circle, transform);
    } else if (auto* ellipse = host::Cast<host::Ellipse>(any)) {
        moved = CentreMovedCopy(*ellipse, transform);
    } else if (host::Cast<host::Line>(any) || host::Cast<host::Polyline>(any) ||
               host::Cast<host::Polyline2d>(any) || host::Cast<host::Polyline3d>(any)) {
        if (auto copy = entity.TransformedCopy(transform))
            moved = std::move(*copy);
    }
    if (moved)
        writer.AddGeometry(*moved);
}

// One entity of the part's block: its extents, its style lines and its geometry; a nested block
// reference's geometry is the curves of its block, which change neither style nor extents.
void WriteEntityPreview(bool first, const host::Entity& entity, tarvo::kxf::FigureWriter& writer)
{
    writer.Add(entity, first);
    if (const auto* reference = host::Cast<host::BlockReference>(&entity)) {
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return;
        const host::Matrix3d transform = reference->BlockTransform();
        for (const host::ObjectId id : block->EntityIds())
            if (auto nested = host::OpenForRead<host::Entity>(id))
                WriteNestedCurve(*nested, transform, writer);
    }
}

void CKikiDlg::WritePreviewFigure(const host::BlockReference& reference, host::StringList& lines)
{
    lines.clear();
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return;
    CKikiDlg* palette = tarvo::equipment::KikiPlacement().currentPalette;
    if (palette == nullptr)
        palette = this;
    palette->m_gripCount = 1;
    tarvo::kxf::FigureWriter writer;
    bool first = true;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (!OnHiddenPreviewLayer(*entity)) {
            WriteEntityPreview(first, *entity, writer);
            first = false;
        }
        if (IsGripPoint(*entity))
            ++palette->m_gripCount;
    }
    for (std::wstring& line : writer.Finish())
        lines.push_back(std::move(line) + L"\r\n");
}
