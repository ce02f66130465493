// The plan angle of the section drawings: the direction the plan's "F" section planes look along.
#pragma once

// Degrees; 0 while the drawing has none set.
double SectionPlanAngle();
// Sets the drawing-wide value (the section engine's view angle when it has one).
void SetSectionPlanAngle(double degrees);
