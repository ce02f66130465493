// What one run of the catch-basin section command keeps between its layout and its drawing: the
// values of the dialog and the level record, the header, the extents of the layout, the ordered
// basins and pipes with their section geometry in layout coordinates (origin at the start
// basin), and the ids of what was drawn. One record for the plug-in, overwritten by every run;
// main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::section::basin {

// One catch basin of the section, in walk order.
struct BasinSectionItem {
    host::ObjectId part;
    host::Point3d position;  // x: the basin's centre along the section
    // SM01 to SM06, then SSW0, SSL0, SSH0 and S401.
    std::wstring sm01, sm02, sm03, sm04, sm05, sm06, ssw0, ssl0, ssh0, s401;
    int markShape = 0;  // SM10: 1 circle, 2 diamond, else none
    host::Point3d bottomLeft, bottomRight, topLeft, topRight;
    host::Point3d namePoint, groundPoint, invertPoint;
    std::wstring nameText, groundText, invertText;
    host::ObjectId outline;  // the drawn outline, null until drawn
};

// One pipe piece of the section, in walk order.
struct PipeSectionItem {
    host::ObjectId part;
    std::wstring sizeText;      // S120
    std::wstring materialText;  // S040
    double diameter = 0.0;      // outer diameter in section units
    std::wstring diameterText;  // "%f"
    host::Point3d start, end;   // the pipe's bottom at both ends
    int basinBefore = -1;       // indexes into the basin list
    int basinAfter = -1;
    host::Point3d dimensionA, dimensionB, dimensionC;
    host::ObjectId piece;  // the drawn piece
};

struct BoxSectionState {
    int directionSign = 1;  // -1 when the section grows along -x
    double direction = 1.0;
    double horizontalScale = 1.0;  // HS
    double verticalScale = 1.0;    // VS
    double textHeight = 0.0;       // TH, drawing units
    double charPitch = 0.0;        // CP
    double widthFactor = 0.8;      // WF = CP / TH
    double linePitch = 0.0;        // LP
    double groundOffset = 0.0;     // GO = -(level value 0) * VS
    double seaOffset = 0.0;        // SO = (level value 2) * VS
    double seaOffsetUnscaled = 0.0;
    double benchmark = 0.0;  // BM
    std::wstring headerText;
    host::Point3d lineStart, lineEnd, headerPosition;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    std::vector<BasinSectionItem> basins;
    std::vector<PipeSectionItem> pipes;
    host::ObjectIdList drawnBasins;
    host::ObjectIdList drawnPipes;
};

BoxSectionState& BoxSections();
// Back to the state at load; for the unload and the tests.
void ResetBoxSectionState();

}  // namespace tarvo::section::basin
