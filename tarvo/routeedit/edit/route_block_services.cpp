// The system version, line weight and type reads, and route block display properties.
#include "tarvo/routeedit/edit/route_block_services.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/ui/os_version.h"

namespace {

// Display properties are read and written by opening entities for the length of a scope. Restyle
// gives the lines inside a block and the block reference itself the same values, so that
// SetRouteBlockProperties cannot treat them differently. Both block routines change only the line
// members of a definition and pass over other kinds of entity.
template <typename T>
void Restyle(T& entity, const std::wstring& layer, int colorIndex, host::LineWeight weight,
             const std::wstring& linetype)
{
    (void)entity.SetLayer(layer);
    (void)entity.SetColorIndex(colorIndex);
    (void)entity.SetLinetype(linetype);
    (void)entity.SetLineWeight(weight);
}

}  // namespace

int GetOsMajorVersion()
{
    return host::QueryOsVersion().major;
}

int GetLineWeightAndType(host::ObjectId id, host::LineWeight& weight, std::wstring& linetype)
{
    if (auto entity = host::OpenForRead<host::Entity>(id)) {
        weight = entity->GetLineWeight();
        linetype = entity->Linetype();
    }
    return 0;
}

int SetRouteBlockProperties(host::ObjectId id, const std::wstring& layer, int colorIndex,
                            host::LineWeight weight, const std::wstring& linetype)
{
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (!reference)
        return -1;
    {
        auto definition = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        // Both opens are checked before the first change, so a -1 result leaves the lines and the
        // reference as they were.
        if (!definition)
            return -1;
        for (const host::ObjectId member : definition->EntityIds()) {
            if (auto line = host::OpenForWrite<host::Line>(member))
                Restyle(*line, layer, colorIndex, weight, linetype);
        }
    }
    Restyle(*reference, layer, colorIndex, weight, linetype);
    return 0;
}

void ReturnLinesToLayerZero(host::ObjectId part, const std::wstring& layer)
{
    // The block id is carried out of the scope so that the reference is closed again before the
    // lines are opened for write.
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference || reference->Layer().empty())
            return;
        block = reference->ReferencedBlockId();
    }
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return;
    for (const host::ObjectId member : definition->EntityIds()) {
        auto line = host::OpenForWrite<host::Line>(member);
        // The comparison uses the layer passed in, not the reference's own layer, which is only
        // tested for being empty.
        if (line && host::EqualCaseless(line->Layer(), layer))
            (void)line->SetLayer(L"0");
    }
}
