// The plain line symbols of a tee and of a cross.
#include "tarvo/duct/core/plain_joint_symbols.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <span>

namespace {

// One arm per direction, ByBlock, and a connection point at each far end.
int DrawPlainJointArms(host::BlockRecord& block, std::span<const double> directions,
                       std::span<host::Point3d> ends)
{
    int result = 0;
    // The loop runs over directions and indexes ends alike, so ends must be at least as long; the
    // two callers guarantee this with equal array sizes.
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const double radians = directions[i] * std::numbers::pi / 180.0;
        // A direction of 90 degrees gives (0, 200) and 180 gives (-200, 0), apart from rounding.
        ends[i] = host::Point3d{kPlainJointArm * std::cos(radians),
                                kPlainJointArm * std::sin(radians), 0.0};
        auto arm = std::make_unique<host::Line>(host::Point3d{0.0, 0.0, 0.0}, ends[i]);
        arm->SetColorIndex(0);
        auto mark = std::make_unique<host::PointEntity>(ends[i]);
        // Connection points are recognised by this layer, as in the MarksOn reads of
        // plane_accessors.cpp.
        mark->SetLayer(KXCONECT_LAYER);
        // If the arm is refused its mark is not tried, yet the loop goes on so that every end is
        // still filled in.
        if (!block.AppendEntity(std::move(arm)) || !block.AppendEntity(std::move(mark)))
            result = -1;
    }
    return result;
}

}  // namespace

int DuctCore_DrawPlainTeeSymbol(host::BlockRecord& block, const double (&legDirections)[3],
                                host::Point3d (&ends)[3])
{
    return DrawPlainJointArms(block, legDirections, ends);
}

int DuctCore_DrawPlainCrossSymbol(host::BlockRecord& block, const double (&legDirections)[4],
                                  host::Point3d (&ends)[4])
{
    return DrawPlainJointArms(block, legDirections, ends);
}
