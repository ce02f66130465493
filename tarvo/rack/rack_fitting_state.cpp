// The rack engine's fitting state.
#include "tarvo/rack/rack_fitting_state.h"

#include "tarvo/rack/rack_block_refit.h"
#include "tarvo/rack/rack_hand_over.h"
#include "tarvo/rack/rack_piece_kinds.h"
#include "tarvo/rack/rack_route_entry.h"
#include "tarvo/rack/rack_slope_state.h"
#include "tarvo/rack/rack_view_table.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace tarvo::rack {

namespace {

const tarvo::StandInDeclaration kJointPreviewRegistry{
    tarvo::StandInKind::Registry, "BuildRackJointPreview", tarvo::owner::kRackPieceEngine,
    [] { return RackJointPreview != nullptr; }};

}  // namespace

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
int RackReplaceSwitch = 0;
int RackCurrentWidth = 0;
int RackCurrentHeight = 0;
int RackStraightPieceStyle = 0;
std::wstring CurrentRouteGroupName;
host::ObjectId RackDragTarget;
CCRackView* RackPalette = nullptr;
RackJointPreviewBuilder RackJointPreview = nullptr;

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
    RackReplaceSwitch = RackCurrentWidth = RackCurrentHeight = 0;
    RackStraightPieceStyle = 0;
    RackSectionLineLimit = false;
    CurrentRouteGroupName.clear();
    RackDragTarget = {};
    RackPalette = nullptr;
    RackJointPreview = nullptr;
    RackRouteEntry = nullptr;
    SectionEditFlag = 0;
    ResetRackSlopeState();
    ResetRackViewTable();
    ResetRackHandOver();
}

}  // namespace tarvo::rack
