// The rack engine's fitting state.
#include "tarvo/rack/rack_fitting_state.h"

namespace tarvo::rack {

int RackMainWidth = 0;
int RackMainHeight = 0;
int RackBranchWidth = 0;
int RackBranchHeight = 0;
double RackBranchLevel = 0.0;
double RackRouteLevel = 0.0;
int RackRisingFlag = 0;
int RackVerticalElbowOverride = 0;
int RackVerticalElbowOverrideView = 0;
RackParamRecord RackFittingParams{};
std::wstring RackFittingTable;
std::wstring RackReducerTable;
std::wstring RackFittingCode;
std::array<RackPieceSlot, 4> RackPieceTable{};

void ResetRackFittingState()
{
    RackMainWidth = RackMainHeight = RackBranchWidth = RackBranchHeight = 0;
    RackBranchLevel = RackRouteLevel = 0.0;
    RackRisingFlag = RackVerticalElbowOverride = RackVerticalElbowOverrideView = 0;
    RackFittingParams.fill(0.0);
    RackFittingTable.clear();
    RackReducerTable.clear();
    RackFittingCode.clear();
    RackPieceTable = {};
}

}  // namespace tarvo::rack
