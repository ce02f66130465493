// The isometric conversion of the plan objects just copied into the new drawing: each object
// sorted by its part name, part symbols replaced by isometric symbols, equipment raised with its
// body, route pieces and risers turned into route lines, the view turned to the palette's
// isometric direction, the replaced plan objects erased, and a zoom (with a visual style when 3D
// models stand in the model) to close.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxisopipe {

// The last field of the KX_LINK record as a whole number; without a record 1 for part names
// beginning "RTM", 0 for "RT", -1 otherwise; -1 when the entity cannot be opened.
int GetLinkLastField(host::ObjectId id);

// Erases the route pieces, the risers and every symbol source that got a counterpart.
void EraseConvertedSources();

// "_ZOOM _E", or with 3D models in the model and ",VSC=<style...>" after the option's first
// character, "_vscurrent <style...> _zoom _e".
std::wstring ClosingCommand(std::wstring_view isoOption, bool withModels);

// False, nothing changed, when model space cannot be read (the message says why).
bool ConvertToIsometric();

}  // namespace kxisopipe
