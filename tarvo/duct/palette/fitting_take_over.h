// The duct palette and the engine's current fitting sizes taken over from a picked fitting: the
// sizes of the port a new route leaves from, the branch-source quantities and, for a fitting
// connected on both ports, its level. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CDuctView;

// port 0 (the fitting's first port) or another port; w1, h1, w2, h2 the fitting's sizes (-1
// unknown). A w1 of 0 or more gives width A and B of the fitting size set, the first port's
// width and the palette's W ("%d") by the engine's fitting type: 1 and 2 w1 (w2 for another
// port), 3 and 4 w1 (h2), 5 and 6 h1 (w2); an h1 of 0 or more the heights likewise (1 and 2 h1
// (h2), 3 and 4 h1 (w2), 5 and 6 w1 (h2)). Another type writes the width or height A held into
// the text and sets nothing. w2 and h2 of 0 or more become the second port's sizes. Without a
// palette the texts are left out.
void DuctCore_SetPaletteSizesFromFitting(CDuctView* palette, int port, double w1, double h1,
                                         double w2, double h2);

// The engine's current fitting sizes: size set A from w1 and h1, B from w2 and h2, the two
// ports' sizes and the picked fitting's port offsets z2 and s2.
void DuctCore_SetFittingPortSizes(double w1, double h1, double w2, double h2, double z2, double s2);

// Takes the picked fitting's port sizes (the port nearest picked) into the palette and the
// engine: the fitting type, the port sizes, the fitting size set, the W, H and D texts (width
// and height exchanged in a linked section drawing) and the branch-source quantities; then
// redisplays the palette and selects its FL. A fitting without KX_DUCTPARA changes nothing.
void DuctCore_TakeOverFittingSizes(host::ObjectId fitting, CDuctView* palette,
                                   const host::Point3d& picked);
// The same for a fitting connected on both ports: the port offsets Z2 and S2 and the fitting's
// level S401 (also the palette's FL) are taken as well, and the elevation display refreshed.
void DuctCore_TakeOverFittingSizesAndLevel(host::ObjectId fitting, CDuctView* palette,
                                           const host::Point3d& picked);
