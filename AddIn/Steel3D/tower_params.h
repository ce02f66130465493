// The copy of the tower settings the stage builder reads: lengths in drawing units, the trim
// angles in radians, colours as colour indexes.
#pragma once

struct TowerParams {
    double ladderWidth = 500;                  // w: the ladder's middle is at x = w / 2 on y = 0
    double innerRadius = 800;                  // Ri
    double outerRadius = 1200;                 // Ro
    double stageThickness = 100;               // T
    double stageHeight = 5000;                 // H: the plate's underside
    double innerTrimRad = 0.4363323129985824;  // iT: half opening of the inner edge (25 degrees)
    double outerTrimRad = 0.4363323129985824;  // oT: of the outer edge
    int plateColor = 7;
    int railColor = 2;
    int angleColor = 246;
    double handrailHeight1 = 550;  // h1: pipe rail above the middle rail
    double handrailHeight2 = 550;  // h2: middle rail above the lower rail
    double handrailHeight3 = 50;   // h3: lower rail above the plate
    double postSpacing = 1000;     // s: largest spacing of the posts along the outer edge
    double angleLeg = 50;          // S
    double angleThickness = 6;     // U
};
