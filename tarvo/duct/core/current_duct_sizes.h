// The setters of the engine's current duct sizes that the route drag and the palette call when a
// route continues from a fitting or takes new sizes, and the getters of the drag and join flags.
// The main sizes are size set A, the second set B, the third and fourth the port sizes of the
// fitting a route continues from. Main thread only.
#pragma once

#include <string>

// Takes the sizes of the fitting a route continues from, by its representation type: types 1
// and 2 take (w, h), 3 and 4 (w, h), 5 and 6 (h, w) when takeFittingSizes is 0; with it set
// types 1, 2, 5 and 6 take (w4, h4) and 3 and 4 (h4, w4); other types change no size. A new
// width (only when w >= 0) goes to the main, second and third widths and, as "%d" of its whole
// part, into widthText; for other types widthText shows the second width. The height likewise
// (only when h >= 0). w4 and h4 become the fourth width and height when they are 0 or more.
void DuctCore_SetSizesFromFitting(std::wstring& widthText, std::wstring& heightText,
                                  int takeFittingSizes, double w, double h, double w4, double h4);

// The main, second and third widths and heights take width and height; the fourth size and the
// two further values take theirs. Returns furtherA.
double DuctCore_SetRouteSizes(double width, double height, double fourthWidth,
                              double fourthHeight, double furtherA, double furtherB);

// The drag-started flag (set once the drag's first point is taken) and the reconstruction's
// join-commit flags: 0 or 1.
int DuctCore_GetDragStarted();
int DuctCore_GetPieceJoinCommitFlag();
int DuctCore_GetPartJoinCommitFlag();
