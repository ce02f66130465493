#include "AddIn/KxKXCAL/ui/table_jig.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/toolbox/drawing_ops.h"
#include "AddIn/KxKXCAL/toolbox/layers_styles.h"

#include "host/db/entities/block_reference.h"
#include "host/editor/command_line.h"

cKXCAL_CreateHyou::cKXCAL_CreateHyou() = default;
cKXCAL_CreateHyou::~cKXCAL_CreateHyou() = default;

void cKXCAL_CreateHyou::startPlacement(host::ObjectId block, std::wstring_view layer,
                                       double rotationRad)
{
    m_reference = std::make_unique<host::BlockReference>(host::Point3d{}, block);
    host::ObjectId layerId;
    if (!layer.empty() && CalComn_GetOrCreateLayer(layer, layerId))
        (void)m_reference->SetLayer(layer);
    (void)m_reference->SetRotationRad(rotationRad);
    if (Run() != host::DragStatus::Normal) {
        m_reference.reset();
        return;
    }
    std::unique_ptr<host::Entity> placed = std::move(m_reference);
    host::ObjectId id;
    if (CalComn_AppendToModelSpace(placed, id) != 1)
        host::Print(kxcal::LoadText(kxcal::res::kBlockOpenFailed));
}

host::DragStatus cKXCAL_CreateHyou::Sample()
{
    host::Point3d point;
    const host::DragStatus status = ReadPoint(point);
    if (status != host::DragStatus::Normal)
        return status;
    const host::Point3d& at = m_reference->Position();
    if (point.x == at.x && point.y == at.y && point.z == at.z)
        return host::DragStatus::NoChange;
    (void)m_reference->SetPosition(point);
    return status;
}

bool cKXCAL_CreateHyou::UpdatePreview()
{
    return true;
}

host::Entity* cKXCAL_CreateHyou::PreviewEntity()
{
    return m_reference.get();
}
