// The pipe palette's arbitrary section angle (button 244, option ARBITRARYCORNERSECTION): the
// axis the user picks (a part, a line or two points) and the side the section is looked at from
// give the angle the linked-section commands draw an "F" section at.
#pragma once

class CPipeView;

// The plug-in-wide angles (degrees) 244 leaves for the linked-section commands.
struct PipeSectionAngles {
    double baseAngle = 0.0;
    double sectionAngle = 0.0;
    double axisAddend = 0.0;  // 0 with the axis check 340 on, else 90
};
PipeSectionAngles& PipeSectionAngleValues();
// Back to 0 (the plug-in's reset).
void ResetPipeSectionAngles();

// 244: 340 enabled while the user picks the axis and the viewing point, disabled at the end; 270
// shows the section angle ("0.0" when cancelled).
void PipeView_PickSectionAngle(CPipeView& palette);
