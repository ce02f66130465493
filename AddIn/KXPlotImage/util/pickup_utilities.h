// Small routines of the plot add-in used by the pick-up, the legend and the plot commands:
// typing into the command line, splitting a comma-separated line, putting an entity on a layer,
// ordering the viewports of a sheet and measuring a text in ANSI bytes.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kxplot {

// Sends every character of the text, in order, as a character message to the host's text
// command-line window; a text ending in a line feed thus enters a command that runs when the
// host is idle ("KX_MAKEIMAGE\n").
void TypeCommand(std::wstring_view text);

// Empties fields, takes the trailing blanks off the text, cuts it at every separator and appends
// each field without its trailing blanks (leading blanks and empty fields stay). -1 for an empty
// text (fields left as they were), -2 when no field results, else 0.
int SplitCsvText(std::wstring_view text, host::StringList& fields, wchar_t separator = L',');

// Puts the entity on the layer of the current drawing, adding the layer when it is missing (the
// colour index when above 0, else the host's default; thawed, on, unlocked, not frozen in new
// viewports, linetype CONTINUOUS, default lineweight). The entity is opened for write here, so the
// caller must not hold it open. 0; -1 when the entity cannot be opened for write.
int PutOnLayer(host::ObjectId entity, std::wstring_view layer, int colourIndex);

// One viewport of a sheet of the per-layout pick-up, with the values kept for it.
struct ViewportEntry {
    host::ObjectId viewport{};
    host::Point3d centre{};      // the viewport's centre on the sheet
    host::Point3d viewCentre{};  // the model point it shows at its centre
    double scale = 1.0;          // model units per sheet unit
};
inline constexpr std::size_t kMaxLayoutViewports = 100;

// Orders the entries top first: centres whose heights differ by 0.5 or more by descending y,
// centres within 0.5 of each other's height by ascending x. An exchange sort in place: for each
// position every later entry that belongs before it is swapped with it.
void SortLayoutViewports(std::vector<ViewportEntry>& entries);

// Bytes the text takes in the Japanese ANSI code page (CP932); 0 for an empty text. Tells
// whether a text holds double-byte characters.
std::size_t AnsiByteLength(std::wstring_view text);

// The layer visibility test: 1 when the layer exists in db and is neither off nor frozen, 0 when
// it is off or frozen, -1 when the layer table or the layer cannot be read.
int LayerVisibility(const host::Database& db, std::wstring_view layer);

}  // namespace kxplot

namespace kxplot {

// Adds the layer to db as PutOnLayer does when it is missing; true when db has it afterwards.
bool EnsurePlainLayer(host::Database& db, std::wstring_view layer, int colourIndex);

}  // namespace kxplot
