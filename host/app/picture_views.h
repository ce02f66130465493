// The pictures a job writes, listed by --picture-views: for a picture of the drawing, the world
// window it shows, so a check can tell where the job's entities and texts land in its pixels; a
// picture of a window or palette has none.
#pragma once

#include "host/editor/drawing_render.h"

#include <filesystem>
#include <vector>

namespace host {

// Writes the drawing's picture as WriteDrawingPicture does and notes the window it shows.
Result<std::size_t> WriteNotedDrawingPicture(const Database& db, const DrawingPicture& picture,
                                             const std::filesystem::path& file);

// The panes of the current drawing's model-space viewports while model space is current and
// split into more than one, each with its viewport's view; none otherwise (the picture is then
// the one current view).
std::vector<PicturePane> ModelViewportPanes();

// While a layout is current (TILEMODE 0): the picture made one of the layout, as a sheet shows it:
// paper space seen in plan, each of its viewports that is on (but the paper view itself, number
// 1) showing model space on its own view. False, the picture untouched, while model space is
// current.
bool PictureCurrentLayout(const Database& db, DrawingPicture& picture);

// Notes a picture of a window or palette written to file (a later note of the same file wins).
void NoteWindowPicture(const std::filesystem::path& file);

// Notes file, a copy of the picture from, as from was last noted; a picture written outside the
// notes (a plotted sheet) as a window's: it shows no view of the drawing to measure in.
void NoteCopiedPicture(const std::filesystem::path& from, const std::filesystem::path& file);

// Notes file, the pictures of sources side by side or stacked, as a window's picture (its parts
// show different things) and, for each source, that it holds it.
void NotePicturesBeside(const std::vector<std::filesystem::path>& sources,
                        const std::filesystem::path& file);

// The notes, in the order written, one a line: "drawing MINX MINY MAXX MAXY FILE" (led, for a
// view turned out of the plan, by "turned DX DY DZ FILE": its direction) or "window FILE"; a
// picture of pictures side by side or stacked is followed by "part FILE<tab>SOURCE" for each of
// them, in order. False when the listing cannot be written.
bool WritePictureViews(const std::filesystem::path& listing);

}  // namespace host
