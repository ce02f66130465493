// The plug-in-wide settings of size leaders ([引出注記] of KxConfig.ini), the arrow codes and
// mark blocks their arrow type stands for, the half-arrow switch and blocks, and the snapping of
// a leader's direction to the angle step. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::annotation {

struct LeaderSettings {
    int arrangement = 0;      // 0 one stacked leader per piece, 1 all sizes joined by ","
    double spacing = 4.0;     // paper millimetres between stacked leaders
    int arrowType = 0;        // 0 to 5
    double arrowSize = 1.0;   // paper millimetres
    double correction = 30.0; // the leader angle step in degrees
};

// The one instance; its defaults until LoadLeaderSettings runs.
LeaderSettings& Leader();
// ARROWTYPECOMBO of the option section is "ON": the arrow types offer the half arrow.
bool& HalfArrowSwitch();

// The arrow block of the host's standard arrows and the dimension style made for it, by code
// 0 to 19; empty for another code.
std::wstring ArrowBlockName(int code);
std::wstring ArrowDimStyleName(int code);
// The main leader's arrow code and the block of the marks on further pieces for an arrow type;
// firstSegmentDeg is the direction of the leader's first segment (the half-arrow mark faces it).
int LeaderArrowCode(int arrowType, bool halfArrow);
std::wstring ArrowMarkBlock(int arrowType, bool halfArrow, double firstSegmentDeg);
// "_KX_Open30H" when the direction (degrees, taken into 0 to 360) lies in (90, 270], else
// "_KX_Open30HM".
std::wstring HalfArrowBlockName(double directionDeg);

}  // namespace tarvo::annotation

// Reads the five settings from [引出注記] of KxConfig.ini in the system folder (defaults for
// missing keys) into Leader().
void LoadLeaderSettings();
// Writes the five settings there ("%d" and "%.1f"); nothing without a system folder.
void SaveLeaderSettings();
// Makes the half-arrow block ("_KX_Open30HM" lower, else "_KX_Open30H") in the current drawing
// when it is missing: two lines on layer "0", by block, meeting at the point. False when the
// drawing's block table cannot be written.
bool MakeHalfArrowBlock(const host::Point3d& point, bool lower);

// The angle a (degrees) brought into 0 to 360 by one step and snapped to the nearest multiple
// of step s (halves go up); a itself when s is not above 0.
double SnapAngleToStep(double step, double angle);
