// Reading a KXF figure file into the loaded figure (one string per line) and drawing a figure's
// lines as entities in model space of the working drawing. The loaded figure and the figure-file
// object are process-wide, shared by the figure commands; main thread only.
#pragma once

#include <string>
#include <vector>

class CArxFile;

// Empties the loaded figure, then fills it with the lines of the figure-file object (already
// open for reading), line feeds dropped, up to the end of the file. A line is read whole,
// however long. Nothing when the file is at its end or not open.
void KxceComn_LoadKxfLines();
// Draws the loaded figure into model space of the working drawing (see DrawFigureLines).
void KxceComn_DrawKxfLines();
// Frees every line of the list and empties it.
void KxceComn_FreeKxfLines(std::vector<std::wstring>& lines);

namespace tarvo::kxf {

// The loaded figure and the figure-file object the commands open the file to load through.
std::vector<std::wstring>& LoadedFigure();
CArxFile& FigureFile();
// Whether the last line the last load read ended with a line feed (true after an empty file).
bool LoadedFigureEnded();

// Draws the records of lines as entities in model space of the working drawing, with the style
// records in force: lines, points, light-weight polylines (at elevation 0, open), arcs, circles,
// ellipses and texts. Lines of other kinds and records that make nothing are passed over; an
// entity drawn before any layer record goes on layer "0". The number of entities made.
int DrawFigureLines(const std::vector<std::wstring>& lines);

}  // namespace tarvo::kxf
