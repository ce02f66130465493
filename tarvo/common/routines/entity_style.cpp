// Reading and giving the line style of a drawn piece.
#include "tarvo/common/routines/entity_style.h"

#include "kxcomn/data/route/part_properties.h"

#include "host/db/color.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <utility>

// Reads the four line properties of one entity and writes them to another, as two independent
// calls with the caller's variables between them.
int GetEntityStyle(host::ObjectId id, std::wstring& layer, std::wstring& linetype,
                   int& lineWeight, int& colour)
{
    std::optional<kxcomn::route::LineStyle> style = kxcomn::route::ReadLineStyle(id);
    if (!style)
        return -1;
    // The outputs are assigned only after the read has succeeded; the strings are moved because
    // the local style is not used again.
    layer = std::move(style->layer);
    linetype = std::move(style->linetype);
    lineWeight = style->lineWeight;
    colour = style->colour;
    return 0;
}

int SetEntityStyle(host::ObjectId id, const std::wstring& layer, const std::wstring& linetype,
                   int lineWeight, int colour)
{
    // One open serves the four setters. Their results are dropped, so a refused property neither
    // stops the others nor changes the 0 returned.
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return -1;
    (void)entity->SetLayer(layer);
    (void)entity->SetLinetype(linetype);
    (void)entity->SetLineWeight(static_cast<host::LineWeight>(lineWeight));
    (void)entity->SetColorIndex(colour);
    return 0;
}
