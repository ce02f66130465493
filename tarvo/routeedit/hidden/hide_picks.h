// Hidden lines decided by hand: picking program entities, and KX_HIDE_UPDOWN, which draws the
// object picked as lower hidden under the one picked as upper.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

enum class ProgramPick : int {
    Picked = 0,  // an entity with KX_LINK and KX_ATTR data was accepted
    Cancelled,   // the user cancelled (with nothing accepted before, in the loop form)
    Nothing,     // the loop ended without an accepted entity (empty input)
};

// Picks an entity carrying both KX_LINK and KX_ATTR; misses and other entities ask again. An
// accepted entity is highlighted and, unhighlighting the one before, replaces it. immediate:
// returns at the first accepted pick, the entity left highlighted (the caller unhighlights it).
// Otherwise an empty input ends the loop with the last accepted entity, unhighlighted.
ProgramPick PickProgramEntity(const wchar_t* prompt, host::ObjectId& id, bool immediate,
                              host::Point3d* point = nullptr);

// Draws lower hidden under upper as the user decided: upper is first restored where lower's axis
// crosses it, then lower is cut under it with marks of the mark type in use and break marks.
void HideLowerUnderUpper(host::ObjectId upper, host::ObjectId lower);

// KX_HIDE_UPDOWN: "\n上側を選択:" then "\n下側を選択:", repeated until the user cancels.
void HideUpDownCommand();
