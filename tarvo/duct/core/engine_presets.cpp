// The duct engine's presets and flags.
#include "tarvo/duct/core/engine_presets.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/state/duct_engine_state.h"

using tarvo::duct::DuctEngine;

void DuctCore_SetRouteAttrKind2(int kind)
{
    // Both entry points end in the same ductParaSlot, so the later call wins whichever name it
    // used.
    DuctCore_SetRouteAttrKind(kind);
}

void DuctCore_SetInclinePreset(double angleDeg)
{
    DuctEngine().inclinePreset = angleDeg;
}

void DuctCore_SetHopperOffsetPreset(double offset)
{
    // ResetEngineForRouteStart does not clear this value; it lasts until it is set again.
    DuctEngine().hopperOffsetPreset = offset;
}

void DuctCore_SetSideOffsetPreset(double offset)
{
    // ResetEngineForRouteStart sets this to 0, so a preset meant for a new route has to be set
    // after that reset.
    DuctEngine().sideOffsetPreset = offset;
}

void DuctCore_SetHeightRequest(int request)
{
    DuctEngine().heightRequest = request;
}

void DuctCore_SetTwoLegMode(int mode)
{
    DuctEngine().twoLegMode = mode;
}

void DuctCore_SetFirstPointFlag(int flag)
{
    // The route start reset also puts this back to 0.
    DuctEngine().firstPointFlag = flag;
}

void DuctCore_SetCheckHo(int state)
{
    DuctEngine().checkHo = state;
}

void DuctCore_SetHopperOffsetCheck(int state)
{
    DuctEngine().hopperOffsetCheck = state;
}

void DuctCore_SetDragStateValue(int value)
{
    DuctEngine().dragStateValue = value;
}
