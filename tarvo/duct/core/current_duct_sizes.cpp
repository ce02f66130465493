// The current duct size setters and the drag and join flags of the duct engine.
#include "tarvo/duct/core/current_duct_sizes.h"

#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/format.h"

#include <cmath>

namespace {

using tarvo::duct::DuctEngine;
using tarvo::duct::DuctEngineState;

// The width and height the connected fitting's type gives; false for a type that gives none.
bool FittingSizesOfType(int type, bool takeFittingSizes, double w, double h, double w4, double h4,
                        double& width, double& height)
{
    // With the flag set, w4 300 and h4 200, type 1 gives 300 by 200 and type 3 gives 200 by 300.
    // Types outside 1 to 6 leave width and height as they came in.
    switch (type) {
    case 1:
    case 2:
        width = takeFittingSizes ? w4 : w;
        height = takeFittingSizes ? h4 : h;
        return true;
    case 3:
    case 4:
        width = takeFittingSizes ? h4 : w;
        height = takeFittingSizes ? w4 : h;
        return true;
    case 5:
    case 6:
        width = takeFittingSizes ? w4 : h;
        height = takeFittingSizes ? h4 : w;
        return true;
    default:
        return false;
    }
}

void SetMainToThirdWidths(DuctEngineState& engine, double width)
{
    // Three stored widths have to stay equal: A and B of the fitting size set and the first port
    // size. The second port width is set separately by the callers.
    engine.fittingSizeSet.widthA = engine.fittingSizeSet.widthB = width;
    engine.portSizes.width1 = width;
}

void SetMainToThirdHeights(DuctEngineState& engine, double height)
{
    engine.fittingSizeSet.heightA = engine.fittingSizeSet.heightB = height;
    engine.portSizes.height1 = height;
}

std::wstring WholeText(double value)
{
    // Cut, not rounded: 250.9 shows as 250. Only the text loses the fraction; the engine keeps the
    // full value.
    return host::Format(L"%d", static_cast<int>(std::trunc(value)));
}

}  // namespace

void DuctCore_SetSizesFromFitting(std::wstring& widthText, std::wstring& heightText,
                                  int takeFittingSizes, double w, double h, double w4, double h4)
{
    DuctEngineState& engine = DuctEngine();
    double width = 0.0;
    double height = 0.0;
    const bool sized = FittingSizesOfType(engine.fittingType, takeFittingSizes != 0, w, h, w4, h4,
                                          width, height);
    // A negative w leaves both the stored widths and the caller's text alone.
    if (w >= 0.0) {
        if (sized)
            SetMainToThirdWidths(engine, width);
        // Read back from the engine after the update, so the text shows the new width for a type
        // that gives one and the width already stored for any other type.
        widthText = WholeText(engine.fittingSizeSet.widthB);
    }
    if (h >= 0.0) {
        if (sized)
            SetMainToThirdHeights(engine, height);
        heightText = WholeText(engine.fittingSizeSet.heightB);
    }
    // Taken whatever the fitting type is, and independently of w and h.
    if (w4 >= 0.0)
        engine.portSizes.width2 = w4;
    if (h4 >= 0.0)
        engine.portSizes.height2 = h4;
}

double DuctCore_SetRouteSizes(double width, double height, double fourthWidth,
                              double fourthHeight, double furtherA, double furtherB)
{
    DuctEngineState& engine = DuctEngine();
    // Unlike DuctCore_SetSizesFromFitting, this stores every value unconditionally, negative ones
    // included, and makes no palette text.
    SetMainToThirdWidths(engine, width);
    SetMainToThirdHeights(engine, height);
    engine.portSizes.width2 = fourthWidth;
    engine.portSizes.height2 = fourthHeight;
    engine.routeSizeA = furtherA;
    engine.routeSizeB = furtherB;
    return furtherA;
}

int DuctCore_GetDragStarted()
{
    return DuctEngine().firstPointFlag;
}

int DuctCore_GetPieceJoinCommitFlag()
{
    return DuctEngine().pieceJoinCommit;
}

int DuctCore_GetPartJoinCommitFlag()
{
    return DuctEngine().partJoinCommit;
}
