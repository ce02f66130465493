// The program-wide route-part selection and line mode.
#include "tarvo/common/routines/route_part_selection.h"

// Holds the route-part selection and line mode as plain globals, shared by whatever code sets or
// reads them, with no locking. A value stays until it is overwritten or the reset below runs.
std::wstring gblRoutePart_drawingPath;
std::wstring gblRoutePart_tablePath;
int gblRoutePart_viewNo = 0;
std::wstring gblRoutePart_size;
std::wstring gblRoutePart_flangeDrawingPath;
std::wstring gblRoutePart_flangeTablePath;
std::wstring gblRoutePart_withPartPath;
std::wstring gblRoutePart_withListName;
std::wstring gblRoutePart_flangeListName;
bool gblRoute_doubleLine = false;
int StandDoubleLineFlag = 0;
bool gblRoute_conduitParts = false;
bool gblRoutePart_autoPick = false;

namespace tarvo::paramparts {

// Puts the variables back to their initial values above. A variable added to this group has to be
// added here too, or it survives the reset.
void ResetRoutePartSelection()
{
    for (std::wstring* text :
         {&gblRoutePart_drawingPath, &gblRoutePart_tablePath, &gblRoutePart_size,
          &gblRoutePart_flangeDrawingPath, &gblRoutePart_flangeTablePath,
          &gblRoutePart_withPartPath, &gblRoutePart_withListName, &gblRoutePart_flangeListName})
        text->clear();
    gblRoutePart_viewNo = 0;
    gblRoute_doubleLine = false;
    StandDoubleLineFlag = 0;
    gblRoute_conduitParts = false;
    gblRoutePart_autoPick = false;
}

}  // namespace tarvo::paramparts
