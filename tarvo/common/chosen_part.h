// The part a parts palette or the design manager chose, for the commands that place it: the
// preview pane fills these values just before it sends the place command, which reads them when
// it runs. Also the two values a parts palette sets for the pane it is about to create. Main
// thread only; one owner (ChosenPart).
#pragma once

#include <string>

namespace tarvo {

struct ChosenPartValues {
    std::wstring ChosenPartDrawing;  // the chosen part's drawing
    std::wstring ChosenPartTable;    // its attribute table
    std::wstring ParamPartTable;     // the attribute table of a chosen parametric part
    std::wstring ParamPartAuxText;   // emptied when an ordinary equipment part is chosen
    std::wstring ChosenPartToolTip;
    std::wstring PartsSelectDrawing;  // ChosenPartDrawing when the place command is KX_PARTS_SELECT
    int PartsSelectFlag = 0;          // 1 then, else 0
    std::wstring PartsBrowserCommand;  // the parts-browser command behind the pick
    int ChosenViewPosition = 1;        // the view entry's position + 1
    bool ChosenDoubleLine = true;
    bool ParamDoubleLine = true;
    int OutletLayoutFlag = 0;
    int OutletSideLayoutFlag = 0;
    int PenetrationLayoutFlag = 0;
};

// What a parts palette hands the pane it creates: the pane kind (0 equipment and library parts, 1
// pipe and raceway route parts, 2 duct route parts) and whether it starts single-line.
struct PreviewPaneStart {
    int kind = 0;
    bool singleLine = false;
};

ChosenPartValues& ChosenPart();
PreviewPaneStart& PreviewPaneStartValues();
// Back to the values of a fresh load.
void ResetChosenPart();

}  // namespace tarvo

namespace tarvo::equipment {

// The drawing of the riser part the pipe palette's riser button chose.
std::wstring& RiserPartPath();

}  // namespace tarvo::equipment
