#include "AddIn/KXIsoPipe/shared/entity_style.h"

#include "host/db/entities/line.h"

namespace kxisopipe {

EntityStyle EntityStyleOf(const host::Entity& entity)
{
    return {entity.Layer(), entity.Linetype(), entity.GetLineWeight(), entity.ColorIndex()};
}

void CopyEntityProperties(const host::Entity& source, host::Entity& target)
{
    const EntityStyle style = EntityStyleOf(source);
    (void)target.SetLayer(style.layer);
    (void)target.SetLinetype(style.linetype);
    (void)target.SetLineWeight(style.lineWeight);
    (void)target.SetColorIndex(style.colorIndex);
}

host::Line* AsLine(host::Entity* entity)
{
    return host::Cast<host::Line>(entity);
}

}  // namespace kxisopipe
