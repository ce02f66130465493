// Line properties of a regenerated fitting.
#include "tarvo/duct/rework/part_props.h"

#include "kxcomn/data/route/part_properties.h"

#include "host/db/color.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <string>

namespace {

// Restyles either a new fitting together with its block's members or an entity already in the
// drawing, and both routes end in this helper for the entity's own properties. Colour -1 and empty
// texts mean "leave as it is"; the lineweight has no such value and is set on every call. The
// setters' results are dropped, so a refused name does not show in the return value.
void ApplyOwnProps(host::Entity& entity, const std::wstring& layer, const std::wstring& linetype,
                   int lineweight, int colour)
{
    if (colour != -1)
        (void)entity.SetColorIndex(colour);
    if (!layer.empty())
        (void)entity.SetLayer(layer);
    if (!linetype.empty())
        (void)entity.SetLinetype(linetype);
    (void)entity.SetLineWeight(static_cast<host::LineWeight>(lineweight));
}

}  // namespace

int DuctCore_SetPartProps(host::Entity* part, const std::wstring& layer,
                          const std::wstring& linetype, int lineweight, int colour,
                          const std::wstring& memberLinetype, int memberLineweight, int useMember)
{
    if (part == nullptr || part->GetDatabase() != nullptr)
        return -1;
    const bool member = useMember != 0;
    (void)RootComn_SetRootPartsElement(part, layer.c_str(),
                                       member ? memberLinetype.c_str() : linetype.c_str(),
                                       member ? memberLineweight : lineweight, colour, 0);
    // The reference takes the plain values even when useMember is set: with lineweight 25 and
    // memberLineweight 13, 13 goes to the members and 25 to the reference.
    ApplyOwnProps(*part, layer, linetype, lineweight, colour);
    return 0;
}

int DuctCore_SetEntityProps(host::ObjectId id, const std::wstring& layer,
                            const std::wstring& linetype, int lineweight, int colour)
{
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return -1;
    ApplyOwnProps(*entity, layer, linetype, lineweight, colour);
    return 0;
}
