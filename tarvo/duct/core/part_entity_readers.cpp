// Position, rotation, part name and extended data of placed parts.
#include "tarvo/duct/core/part_entity_readers.h"

#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/part_position_reads.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <array>
#include <cmath>

namespace tarvo::duct {

std::optional<PlacedBlock> PlacedBlockOf(host::ObjectId reference)
{
    auto opened = host::OpenForRead<host::BlockReference>(reference);
    if (!opened)
        return std::nullopt;
    return PlacedBlock{opened->BlockRecordId(), opened->BlockTransform(), opened->Position()};
}

}  // namespace tarvo::duct

host::Point3d DuctCore_GetBlockPosition(host::ObjectId id)
{
    host::Point3d position;
    (void)DuctCore_GetIdPosition(id, position);
    return position;
}

void DuctCore_SetBlockPosition(host::ObjectId id, const host::Point3d& point)
{
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (reference)
        DuctCore_SetOpenRefPosition(*reference, point);
}

int DuctCore_GetEntityPosition(const host::Entity& entity, host::Point3d& position)
{
    const auto* reference = host::Cast<host::BlockReference>(&entity);
    if (reference == nullptr)
        return -1;
    position = reference->Position();
    return 0;
}

int DuctCore_GetIdPosition(host::ObjectId id, host::Point3d& position)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return -1;
    return DuctCore_GetEntityPosition(*entity, position);
}

double DuctCore_GetBlockRotation(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return 0.0;
    return DuctCore_Round3(KxceComn_RadToDeg(reference->RotationRad()));
}

int DuctCore_GetEntityByBlockName(host::ObjectId id, std::wstring& name)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return -1;
    // The library hands the name out through a buffer of this size and cuts longer names.
    std::array<wchar_t, 260> buffer{};
    const int result = KxComn_GetEntityByBlockName(entity.get(), buffer.data());
    name = buffer.data();
    return result;
}

int DuctCore_SetXData(host::Entity& entity, const std::wstring& app, const host::StringList* texts)
{
    if (host::Database* db = entity.GetDatabase())
        (void)host::RegisterApp(*db, app);
    host::CodedList list{{1001, app}};
    if (texts != nullptr) {
        for (const std::wstring& text : *texts)
            list.push_back({1000, text});
    }
    return entity.SetXData(std::move(list)) == host::Status::Ok ? 0 : -1;
}
