// The straight insertion of a joint placed alone into the route it is dropped on.
#include "tarvo/duct/route/route_join_straight.h"

#include "hostutil/commands.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include <cmath>
#include <string>

namespace {

// The direction in whole degrees, folded into one half turn (0 to 179).
int HalfTurnWholeDegrees(double angleDeg)
{
    const long whole = std::lround(angleDeg);
    return static_cast<int>(((whole % 180) + 180) % 180);
}

bool Usable(host::ObjectId id)
{
    return !id.IsNull() && !id.IsErased();
}

}  // namespace

int DuctCore_IsStraightJoint(host::ObjectId piece, host::ObjectId second, host::ObjectId third)
{
    double secondDeg = 0.0, thirdDeg = 0.0;
    if (GetPartAngleFromConnectPoints(second, secondDeg) != 0 ||
        GetPartAngleFromConnectPoints(third, thirdDeg) != 0)
        return 0;
    const int rotation = HalfTurnWholeDegrees(GetBlockRotationRaw(piece));
    return rotation == HalfTurnWholeDegrees(secondDeg) && rotation == HalfTurnWholeDegrees(thirdDeg)
               ? 1
               : 0;
}

int DuctCore_InsertJointOnRoute(dragdata* /*drag*/, const host::ObjectIdList& pieces,
                                host::ObjectId located)
{
    if (pieces.size() != 2 || !Usable(pieces[0]) || !Usable(located))
        return 0;
    const host::ObjectId joint = pieces[0];
    for (const wchar_t* id : {L"S120", L"S121"}) {
        std::wstring value;
        KxceComn_GetAttValue(value, id, nullptr, located);
        DuctCore_SetAttrValue(joint, id, value);
    }
    DuctCore_MergeRouteGroups(located, joint);
    // A section drawing is rebuilt by its own plan: the reconstruction goes out from a plan only.
    if (tarvo::duct::DuctEngine().route.SectionStart == 0)
        (void)ApiComn_sendCommand(L"KX_DUCT_RECONST", true, true, false);
    return 1;
}
