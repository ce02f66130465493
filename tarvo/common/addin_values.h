// Plug-in-wide values that the add-ins set through the exported hooks and that the route palettes
// and the annotation code read: the pipe palette's plus/minus mode, the route-symbol and
// accuracy settings of the configuration add-in, the wiring-erase switch and the parameters of
// the automatic annotation modify. Main thread only; reset with the plug-in's state.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo {

struct AddInValues {
    int plusMinusMode = 0;
    // Route symbol when a double-line route becomes single-line; 0 when the add-in gave none.
    int doubleToSingleRouteSymbol = 0;
    int singleLineRouteSymbol = 0;
    // Route symbols are kept whatever the drawing says.
    bool forcedRouteSymbol = false;
    // Decimals of real values written into records and of mounting-height annotations; -1: the
    // settings file's accuracy.
    int realDecimals = -1;
    int heightDecimals = -1;
    // Erase the wiring attached to erased objects (with [ｵﾌﾟｼｮﾝ] WIRING_ERASE_ONLY).
    bool wiringEraseAll = false;
    // The automatic annotation modify: the annotated object, the annotation, the point and mode.
    host::ObjectId autoModifyObject{};
    host::ObjectId autoModifyAnnotation{};
    host::Point3d autoModifyPoint{};
    int autoModifyMode = 0;
};

AddInValues& AddInSettings();
void ResetAddInSettings();

}  // namespace tarvo
