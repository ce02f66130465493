// Side views of an elbow arm with bend arcs, and the small builders the elbows' section views
// share: the corner fillets of a horizontal and a vertical line, and the four-corner outline of a
// straight piece whose height changes. Internal builders of the generators (not exported); they
// check none of their arguments.
#pragma once

#include "ductform/model/entity_model.h"

// The side view of a bent arm: the near section (height a, centred on y = 0) with its flange seen
// edge-on at x = 0 (projection f, also the collar's length), running to the far section (height
// b, centre line y = -c) that spans x = d to d + e; top and bottom edges turn into the far
// section along bend arcs. *out1 = the lines "Nm1"-"Nm6" (and "Nm7", "Nm8" when the section
// variant mode asks for extension lines), *out2 = the closed silhouette "nf2". flag is read only
// by the second builder. Both pointers are overwritten; the style is left at "R"/"M". Always 0.
int KXMakeArmSection(double a, double b, double c, double d, double e, double f, KXGroup** out1,
                     KXGroup** out2, int flag) noexcept;
// The same arm seen from the other side: widening edges are hidden behind the far section, and
// with both edges widening the silhouette leaves the far section out unless flag is non-zero.
int KXMakeArmSection2(double a, double b, double c, double d, double e, double f, KXGroup** out1,
                      KXGroup** out2, int flag) noexcept;

// The fillet of a corner between a horizontal and a vertical line, inset x from both: *start = A
// moved x along +x, *end = B moved x along +y (Below) or -y (Above), *radius = A.y - B.y - x
// (Below) or B.y - A.y - x (Above) and, when that radius is positive, *circle = the circle of
// that radius through start and end with the lower (Below) or upper (Above) centre; otherwise
// *radius = 0 and *circle is left alone. The caller owns and frees what is stored.
void KXMakeCornerFilletBelow(const KXEntity* A, const KXEntity* B, double x, KXEntity** start,
                             KXEntity** end, KXEntity** circle, double* radius) noexcept;
void KXMakeCornerFilletAbove(const KXEntity* A, const KXEntity* B, double x, KXEntity** start,
                             KXEntity** end, KXEntity** circle, double* radius) noexcept;

// The side outline of a straight piece a long (signed, along x) whose first end lies b from the
// y axis (x = -b when a > 0, else x = +b) with height c, and whose second end, at the first end
// plus a, has height d about y = e. *first = the closed outline "Nm1" P1 (first end top), P2,
// P3, P4 in "R"/"M", *second = the same in "R"/"IN". Leaves the style at "R"/"IN". Always 0.
int KXMakeQuadSection(double a, double b, double c, double d, double e, KXGroup** first,
                      KXGroup** second) noexcept;

// The side view of an arm whose near end is seen face-on: the opening (e wide, a high, centred
// on the origin) and its flange (d above and below, h left and right), the arm running from the
// opening's right side x = e/2 through a gap f to the far section (height b, centre line y = -c,
// length g), its edges turning into the far end x = e/2 + f + g through corner fillets.
// *out1 = the picture: "Nm1" (opening and flange rectangles), the edge paths "Nm2", "Nm3" (dashed
// inside the opening), the transition edges "Nm4", "Nm5" and, by the section variant mode, the
// extension line "Nm6"; *out2 = the silhouette "NF2" of flange and arm. Both pointers are
// overwritten; the style is left at "R"/"M". Always 0.
int KXMakeArmSectionClipped(double a, double b, double c, double d, double e, double f, double g,
                            double h, KXGroup** out1, KXGroup** out2) noexcept;
// The same arm seen from its far side, in front of the flange: "N12" (the rectangles, dashed
// where the arm covers them), "Nm2"-"Nm5" and the extension "Nm6"; the same silhouette "NF2".
int KXMakeArmSectionClipped2(double a, double b, double c, double d, double e, double f, double g,
                             double h, KXGroup** out1, KXGroup** out2) noexcept;

// A duct end face-on: the opening w by h centred on the origin ("nm1") and the flange rectangle
// fy larger above and below and fx larger left and right ("nm2"), joined into *out1 in "R"/"W";
// the flange rectangle again as *out2 ("nf2", "R"/"M"). Leaves the style at "R"/"M". Always 0.
int KXMakeEndFace(double w, double h, double fy, double fx, KXGroup** out1,
                  KXGroup** out2) noexcept;

// Straight arm builders: the arm of an elbow without bend length, its near and far sections
// joined by straight sloping edges. Each stores the picture in *out1 and the closed outline
// the caller clips with in *out2 (both overwritten) and returns 0.
//
// Near section a high at the flange face x = 0 (flange and collar f), far section b high about
// y = -c from x = d to d + e: "Nm1" (flange line and collar), the tapers "Nm2", "Nm3" to the far
// end's middle points, the transition edges "Nm4", "Nm5", the far end "Nm6". The first takes the
// caller's style for the lines and dashes the transition edges inside the tapering body; the
// second draws in "R"/"M" and dashes nothing. Style left at "R"/"M".
int KXMakeArmSectionStraight(double a, double b, double c, double d, double e, double f,
                             KXGroup** out1, KXGroup** out2) noexcept;
int KXMakeArmSection2Straight(double a, double b, double c, double d, double e, double f,
                              KXGroup** out1, KXGroup** out2) noexcept;
// The near end face-on (opening e wide and a high, flange d above and below, h left and right),
// the far section (b high about y = -c) from x = e/2 + f for g: the first shows the arm behind
// its flange, the second in front of it. *out2 is the silhouette of flange and arm. Everything
// in "R"/"W", which stays current.
int KXMakeArmSectionClippedStraight(double a, double b, double c, double d, double e, double f,
                                    double g, double h, KXGroup** out1, KXGroup** out2) noexcept;
int KXMakeArmSectionClipped2Straight(double a, double b, double c, double d, double e, double f,
                                     double g, double h, KXGroup** out1, KXGroup** out2) noexcept;
// Near section a high with flange and collar g, running straight to x = e and tapering to the far
// end x = e + f; the far section (b high about y = -c) starts at x = d: "nm1"-"nm6" and the
// outline chained from "nr4" and "nr5". Every group takes the caller's style.
int KXMakeArmSectionStraightRun(double a, double b, double c, double d, double e, double f,
                                double g, KXGroup** out1, KXGroup** out2) noexcept;
int KXMakeArmSection2StraightRun(double a, double b, double c, double d, double e, double f,
                                 double g, KXGroup** out1, KXGroup** out2) noexcept;

// Mitred arm builders: the sharp-cornered twins of the bend-arc and face-on builders, for an elbow
// without inner radius. Same arguments (the bend-arc pair without its flag), the same groups in
// the same order and styles, but no arc: a quarter bend turns at the square corner it would round,
// a cut bend or a corner fillet is the straight chord between its two ends. They read no section
// variant setting and add no extension group. Both pointers are overwritten; the style is left at
// "R"/"M". Always 0.
//
// *out1 = "Nm1"-"Nm6" (flange line, collar's end, top path, top transition edge, bottom path,
// bottom transition edge), *out2 = the silhouette "nf2", clockwise from (0, a/2). A cut bend
// whose circle (centre on x = f, radius d + e) misses the far end line ends at the circle's
// centre height on it.
int KXMakeArmSectionMitred(double a, double b, double c, double d, double e, double f,
                           KXGroup** out1, KXGroup** out2) noexcept;
// Seen from the far side: a widening edge's path is dashed and starts at the collar's corner, a
// narrowing top always turns at its square corner.
int KXMakeArmSection2Mitred(double a, double b, double c, double d, double e, double f,
                            KXGroup** out1, KXGroup** out2) noexcept;
// *out1 = "Nm1" (first) or "N12" (second), then "Nm2"-"Nm5"; *out2 = "NF2". A bend radius of 1
// leaves a zero-length corner piece at (e/2 + f + g, +-a/2).
int KXMakeArmSectionClippedMitred(double a, double b, double c, double d, double e, double f,
                                  double g, double h, KXGroup** out1, KXGroup** out2) noexcept;
int KXMakeArmSectionClipped2Mitred(double a, double b, double c, double d, double e, double f,
                                   double g, double h, KXGroup** out1, KXGroup** out2) noexcept;
