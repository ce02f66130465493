// Connection points of flexible-duct parts, on the duct engine's connection-point readers.
#include "tarvo/flexduct/core/flex_connect_points.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/connection_points.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/port_level_size.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/core/flex_port_levels.h"

#include "host/base/numbers.h"
#include "host/db/entity.h"
#include "host/db/open.h"

// Answers questions about a part's connection points by calling the duct engine's readers and
// adapting their results to the flexible-duct rules. Most functions keep no state; the offset
// points alone come from the shared engine state. Return codes differ between the functions, so a
// 0 does not prove everywhere that an output was written.
int KDuctCore_FindFreeConnectPoint(host::ObjectId part, const host::Point3d& point, int& count,
                                   std::vector<host::Point3d>& points, int& freeCount,
                                   host::Point3d& nearest)
{
    count = 0;
    points.clear();
    // The engine writes to a local point, so the caller's nearest stays unchanged on both failure
    // paths.
    host::Point3d chosen;
    const int code = DuctCore_GetConnectedGroups(part, point, count, points, freeCount, chosen);
    if (points.empty()) {
        // The duct engine answers a part without points with its position; here it is a miss.
        freeCount = 0;
        return -1;
    }
    // By now count, points and freeCount already hold the new values; only nearest is held back.
    if (code == -1)
        return -1;  // the group could not be asked: nothing was chosen
    nearest = chosen;
    return code;
}

std::wstring KDuctCore_GetPortLevel(host::ObjectId fitting, int shape, std::wstring level,
                                    std::wstring& width, std::wstring& height,
                                    std::wstring& diameter, const host::Point3d* point)
{
    // The reader is shared with the duct engine, and PortRules::Flexible selects the rules for
    // this kind of part. The level argument is what comes back when no port rule is applied.
    return tarvo::duct::PortLevelAndSizeBy(tarvo::duct::PortRules::Flexible, fitting, shape,
                                           level, width, height, diameter, point);
}

double KDuctCore_GetPortLevelAttr(host::ObjectId part, const host::Point3d& point,
                                  std::wstring* text)
{
    // S401 is read first because it serves twice: as the answer when no port is found, and as the
    // default for the port's own level.
    std::wstring level;
    (void)KDuctCore_GetLevelS401(part, &level);
    host::Point3d world;
    host::Point3d block;
    double distance = 0.0;
    int index = 0;
    if (DuctCore_GetNearestPortOnLayer(part, point, world, block, distance, index) == 0) {
        // level is the output of the next call, so the default is handed over as a separate copy.
        const std::wstring s401 = level;
        (void)KDuctCore_GetConnectPointLevel(part, index, s401, level);
    }
    if (text != nullptr)
        *text = level;
    return host::WtoF(level);
}

int KDuctCore_ReadDragPortItem(host::ObjectId /*part*/, const CKDuctView* /*palette*/,
                               const dragdata* /*drag*/, const void* /*unused*/)
{
    return -1;
}

int KDuctCore_GetBlockConnectPoints(const host::ObjectId* reference,
                                    std::vector<host::Point3d>& worldPoints,
                                    std::vector<host::Point3d>& blockPoints,
                                    const std::wstring& layer, std::wstring* blockName)
{
    // A null pointer is answered with -1, the same code as a reference without points, so callers
    // need only one failure test.
    if (reference == nullptr)
        return -1;
    return DuctCore_CollectLayerPoints(*reference, worldPoints, blockPoints, layer, blockName);
}

int KDuctCore_GetNearestBlockConnect(const host::ObjectId* reference, const host::Point3d& point,
                                     host::Point3d& world, host::Point3d& block, double& distance,
                                     int& index)
{
    if (reference == nullptr)
        return -1;
    return DuctCore_GetNearestPortOnLayer(*reference, point, world, block, distance, index);
}

int KDuctCore_GetBlockPosition(const host::Entity& entity, host::Point3d& point)
{
    return DuctCore_GetEntityPosition(entity, point);
}

int KDuctCore_GetBlockPositionById(const host::ObjectId* id, host::Point3d& point)
{
    // A null pointer or an object that cannot be opened gives 0, the code for success, with point
    // untouched. Callers that must tell the cases apart have to preset point or check the id
    // beforehand.
    if (id == nullptr)
        return 0;
    auto entity = host::OpenForRead<host::Entity>(*id);
    if (!entity)
        return 0;
    return DuctCore_GetEntityPosition(*entity, point);
}

void KDuctCore_GetOffsetPoint(host::Point3d& out, int kind, const host::Point3d& point)
{
    // For kinds 1 to 3 the point argument is ignored and out receives a copy of the engine's
    // current value, so later changes to the engine do not reach it.
    const auto& engine = tarvo::duct::flex::KDuctEngine();
    switch (kind) {
        case 1:
            out = engine.offsetPoint1;
            return;
        case 2:
            out = engine.offsetPoint2;
            return;
        case 3:
            out = engine.offsetPoint3;
            return;
        default:
            out = point;
    }
}
