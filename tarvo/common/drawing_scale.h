// The plug-in's own annotation scales ("KX 1:" n), the scale of the drawing's frame as an
// annotation scale, and the process-wide values the drawing-scale change compares.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// The n of the program's annotation scales "KX 1:" n, in the order they are made.
inline constexpr int kProgramScaleNumbers[] = {1, 20, 30, 50, 100, 200};
inline constexpr std::wstring_view kProgramScalePrefix = L"KX 1:";

struct ScaleUnits {
    double paper = 1.0;
    double drawing = 1.0;
};
// The units of the named scale: KxConfig.ini [ANNOSCALE] <name> = "p:d" (split at the first
// ":"), else paper 1 and drawing defaultDrawing.
ScaleUnits ProgramScaleUnits(std::wstring_view name, double defaultDrawing);

// Scale step of a drawing scale: 7 below 10 ... 2 below 200, 1 otherwise (and below 1).
int ScaleStep(double scale);
// Display factor of a drawing scale, as the duct route engine sizes by it.
double DisplayFactor(double scale);

// The scale factors of equipment at drawing scale s: 1 when its SSCL list is empty, else
// M x 0.01 x s with M entry G (the scale step, counted from 1) of the list split at ",", and
// M = 1 unless the list has more than G entries.
double EquipmentScale(std::wstring_view sscl, double scale);

// The registered and the current drawing scale of the scale change: both take the frame's scale
// when a document is activated; a change is pending while they differ.
struct ScaleChangeValues {
    double registered = 1.0;
    double current = 1.0;
};
ScaleChangeValues& ScaleChange();

// Makes every program scale known to the working drawing with the units above, correcting one
// whose units differ (a regeneration follows when that one is current). 0; -1 without a
// working drawing or scale list.
int EnsureAnnotationScales();

}  // namespace tarvo

// Makes the annotation scale "KX 1:" <frame scale text> known to the working drawing; with
// makeCurrent an existing one becomes current (and MSLTSCALE 0). 0 it existed, 1 it was made,
// -1 no frame or no scale list.
int SetDrawingAnnotationScale(bool makeCurrent);
