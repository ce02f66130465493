// How a parametric part is drawn in a section: which of its views (1 plan, 2 bottom, 3 right
// side, 4 left side, 5 front, 6 back) shows it from the section direction, how the reference of
// that view is turned, and how a tilted or lifted part (PMSK, PMSS, PMSA, PMSD) is placed.
#pragma once

#include <optional>
#include <string>

namespace tarvo::section {

// The angles a section letter gives: the direction of the view and the two turns between the
// part's rotation and its view. "F" takes minus the reference angle and minus the section's own
// free angle; an unknown letter none.
struct SectionLetterAngles {
    double directionDeg = 0.0;
    double firstTurnDeg = 0.0;
    double secondTurnDeg = 0.0;
};
std::optional<SectionLetterAngles> AnglesOfSectionLetter(const std::wstring& letter,
                                                         double referenceAngleDeg,
                                                         double freeAngleDeg);

struct ParametricViewQuery {
    std::wstring code;      // the part code ("P501", ...)
    std::wstring viewCode;  // KX_LINK field 3, "01" to "06"
    std::wstring letter;    // the section run's letter
    double rotationDeg = 0.0;  // the part's rotation in whole degrees
    double referenceAngleDeg = 0.0;
    double freeAngleDeg = 0.0;
};
// The view number drawn for the part; -1 when no view shows it (a rotation off the right angles,
// or an "F" section whose reference angle is no right angle).
int ParametricSectionView(const ParametricViewQuery& query);

// The rotation (degrees) of the reference of view m by the part's view code; 0 where the code
// turns nothing.
double ParametricViewRotation(const std::wstring& viewCode, int view);

struct ParametricTilt {
    int pmsk = 0;       // PMSK: empty 0, "1" 1, "0" 2, anything else 0
    double pmss = 0.0;  // tilt t, degrees
    double pmsa = 0.0;  // tilt axis w, degrees
    int pmsd = 0;
};
struct ParametricPlacement {
    double rotationDeg = 0.0;
    double liftY = 0.0;   // added to the insertion point's y
    double shiftX = 0.0;  // added to its x
};
// The reference's rotation and offset for a drawn view of height H (the block's highest point
// off the basis layer): a PMSK "1" part stands upside down, lifted by its height (less the
// cosine of its tilt); a tilted part turns by its tilt when the section looks across its tilt
// axis, shifted by the sine of the angle times its height; PMSD 3 turns side views by the tilt.
ParametricPlacement PlaceParametricView(const ParametricViewQuery& query, int view,
                                        const ParametricTilt& tilt, double heightH);

// PMSK as the placement reads it.
int PmskMode(const std::wstring& text);

}  // namespace tarvo::section
