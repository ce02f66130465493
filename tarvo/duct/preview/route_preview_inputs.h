// What the route preview reads at the start of every call: the palette's switches and counters,
// its sizes, the drag mode, the four fitting folders of the parts library and the options of the
// main settings file. The palette may be missing; its switches then read as off and its counters
// as 0.
#pragma once

#include <string>

namespace tarvo::duct {
struct DuctPaletteModel;
}

namespace tarvo::duct {

// The fitting folders below the standard-parts folder, each ending with a backslash so that a
// table file name is joined by plain concatenation. The rectangular one lies below the bus-duct
// fittings in bus-duct mode.
struct FittingFolders {
    std::wstring rectangular;
    std::wstring round;
    std::wstring flexible;
    std::wstring silencedFlexible;
};

struct RoutePreviewInputs {
    int doubleLine = 0;          // check box 412 checked
    int rectangular = 1;         // the palette's shape
    double width = 0.0;
    double height = 0.0;
    double diameter = 0.0;
    double routeHeight = 0.0;
    int typeNumber = 0;          // 1 flexible, 2 sound-absorbing flexible, else round
    int dragMode = 0;            // the builders' branch form (0 直付, non-zero 二又)
    int whisker = 0;             // the drag mode's second value
    int branchCounter = 0;       // the palette's branch-mode counter
    int riserCounter = 0;        // the palette's riser-connection counter
    bool fifteenDegreeElbow = false;  // button 421 on: small turns drawn as an elbow
    bool sameSizeElbowSwitch = false;  // button 446 on: same-size elbow plus a hopper
    bool reducerOff = false;     // [ｵﾌﾟｼｮﾝ] REDUCER begins with OFF
    bool rvm = false;            // [CUSTOM] CUSTOMNAME RVM
    std::wstring sizeTablePath;  // the palette's size table: the straight pieces' reference
    FittingFolders folders;

    // The folder of the round side: flexible, sound-absorbing flexible or round by type number.
    const std::wstring& RoundKindFolder() const;
    // The rectangular folder for a rectangular duct, the round one otherwise.
    const std::wstring& ShapeFolder() const;
};

// The fitting folders for the standard-parts folder (the rectangular one from the bus-duct
// format in bus-duct mode).
FittingFolders MakeFittingFolders(const std::wstring& partsFolder, bool busDuct);

RoutePreviewInputs ReadRoutePreviewInputs(tarvo::duct::DuctPaletteModel* palette);

}  // namespace tarvo::duct
