// The piece sets of a rack level change.
#include "tarvo/rack/rack_level_sets.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/rack/rack_fitting_blocks.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_utilities.h"

#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"

#include <cmath>
#include <cwchar>
#include <numbers>

namespace tarvo::rack {

namespace {

// Whole degrees from p to q: plus 0.5, fraction cut off.
double RackSetDirection(const host::Point3d& p, const host::Point3d& q)
{
    // Results run from 0 to 360, both included: -90 becomes 270, while -0.3 becomes 359.7 and
    // rounds to 360.
    double degrees = std::atan2(q.y - p.y, q.x - p.x) * 180.0 / std::numbers::pi;
    if (degrees < 0.0)
        degrees += 360.0;
    return std::floor(degrees + 0.5);
}

void FillRackSlot(int index, double level, double count)
{
    // The code and parameters are shared state that goes with the piece built last, so each slot
    // is filled right after its block and before the next one is built.
    RackPieceTable[index] = {RackFittingCode, level, RackFittingParams, count};
}

double RackAttrNumber(host::ObjectId part, const wchar_t* id)
{
    CAttributeData attributes;
    // Text that does not start with a number reads as 0.
    return std::wcstod(attributes.GetValueAttID(part, id).c_str(), nullptr);
}

// A riser stand symbol: a part name "RBS" followed by anything but "L".
bool IsRackStandSymbol(host::ObjectId part)
{
    wchar_t name[512] = {};
    if (KxComn_GetIDByBlockName(part, name) != 0)
        return false;
    // A name of just "RBS" passes too, because its fourth character is the terminator.
    return std::wcsncmp(name, L"RBS", 3) == 0 && name[3] != L'L';
}

}  // namespace

int MakeRackSlopeSet(host::BlockReference* references[4], int girderStyle, int bendStyle,
                     bool rising, const host::Point3d& p, const host::Point3d& q1,
                     const host::Point3d& q2, std::wstring names[4])
{
    const double a1 = RackSetDirection(p, q1), a2 = RackSetDirection(p, q2);
    // The up elbow faces q2 when rising and q1 otherwise, and the down elbow takes the other side.
    // Their levels do not swap with it: up is at the branch level, down at the route level.
    const double up = rising ? a2 : a1;
    const double down = rising ? a1 : a2;
    host::Point3d ends[2];
    MakeRackElbowBlock(references[0], girderStyle, bendStyle, q1, p, q2, ends);
    names[0] = RackFittingTable;
    FillRackSlot(0, RackBranchLevel, 1.0);
    MakeRackUpElbowBlock(references[1], girderStyle, up, p);
    names[1] = RackFittingTable;
    FillRackSlot(1, RackBranchLevel, 1.0);
    MakeRackDownElbowBlock(references[3], girderStyle, down, p);
    names[3] = RackFittingTable;
    FillRackSlot(3, RackRouteLevel, 1.0);
    MakeRackRiserPieceBlock(references[2], girderStyle, 0.0, p, rising, false, L"", 0);
    names[2] = RackFittingTable;
    // The last value is the signed height between the levels: route 3000 and branch 2500 give 500,
    // and a branch above the route gives a negative number.
    FillRackSlot(2, RackBranchLevel, RackRouteLevel - RackBranchLevel);
    return 0;
}

int MakeRack45LevelChange(host::ObjectId /*startPart*/, host::BlockReference* references[2],
                          int girderStyle, const host::Point3d& p, const host::Point3d& /*q1*/,
                          const host::Point3d& /*q2*/, std::wstring names[2])
{
    // Equal levels count as rising and take view 6.
    const int view = RackRouteLevel >= RackBranchLevel ? 6 : 4;
    MakeRack45Block(references[1], girderStyle, view, 0.0, p);
    names[1] = RackFittingTable;
    FillRackSlot(1, RackRouteLevel, 1.0);
    std::wstring layer;
    // The empty layer name and 256 stay in force when there is no working database or a value
    // cannot be read.
    int colour = 256;
    if (host::Database* db = host::WorkingDatabase()) {
        if (auto record = host::OpenForRead<host::LayerRecord>(db->CurrentLayer()))
            layer = record->Name();
        if (auto value = db->HeaderVar(L"CECOLOR"))
            colour = host::IntOf(value->value).value_or(256);
    }
    MakeRackRiserPieceBlock(references[0], girderStyle, 0.0, p, true, true, layer, colour);
    names[0] = RackFittingTable;
    FillRackSlot(0, RackBranchLevel, RackRouteLevel - RackBranchLevel);
    return 0;
}

int MakeRackRiseFromPart(host::ObjectId startPart, host::BlockReference* references[2],
                         int girderStyle, int upFlag, const host::Point3d& p,
                         const host::Point3d& q1, const host::Point3d& /*q2*/,
                         std::wstring names[2])
{
    const double level = RackAttrNumber(startPart, L"S401");
    const double length = RackAttrNumber(startPart, L"S304");
    const double a1 = RackSetDirection(p, q1);
    if (upFlag != 0)
        MakeRackUpElbowBlock(references[1], girderStyle, a1, p);
    else
        MakeRackDownElbowBlock(references[1], girderStyle, a1, p);
    names[1] = RackFittingTable;
    // Going up, the elbow sits at the route's level; going down, at the branch level.
    FillRackSlot(1, upFlag != 0 ? RackRouteLevel : RackBranchLevel, 1.0);
    std::wstring layer;
    unsigned short colour = 0;
    // Layer and colour are read only for a stand symbol. For other parts they stay empty and 0,
    // and stand is false.
    const bool stand =
        IsRackStandSymbol(startPart) && GetBlockRefLayerAndColor(startPart, layer, colour) == 0;
    MakeRackRiserPieceBlock(references[0], girderStyle, 0.0, p, upFlag != 0, stand, layer, colour);
    names[0] = RackFittingTable;
    // A negative length means that the piece hangs below its level, so the slot starts at the
    // lower end: level 3000 and length -400 give 2600 and 400, while length 400 gives 3000 and
    // 400.
    FillRackSlot(0, length < 0.0 ? level - std::fabs(length) : level, std::fabs(length));
    return 0;
}

}  // namespace tarvo::rack
