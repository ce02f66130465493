/*
 * Each Sample moves the held reference to the point just read, so the entity given out for preview
 * is already current. A derived class must fill m_reference before the drag starts, because Sample
 * dereferences it.
 */
#include "AddIn/shared/block_reference_jig.h"

#include "host/db/entities/block_reference.h"

namespace kxaddin {

BlockReferenceJig::BlockReferenceJig() = default;

BlockReferenceJig::~BlockReferenceJig() = default;

host::DragStatus BlockReferenceJig::Sample()
{
    host::Point3d point;
    const host::DragStatus status = ReadPoint(point);
    if (status != host::DragStatus::Normal)
        return status;
    if (point.IsEqualTo(m_reference->Position()))
        return host::DragStatus::NoChange;  // the preview is not redrawn
    (void)m_reference->SetPosition(point);
    return host::DragStatus::Normal;
}

bool BlockReferenceJig::UpdatePreview()
{
    // Nothing is left to update after Sample's move.
    return true;
}

host::Entity* BlockReferenceJig::PreviewEntity()
{
    return m_reference.get();
}

}  // namespace kxaddin
