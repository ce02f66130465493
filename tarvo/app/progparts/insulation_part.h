// The insulation parts of the pipe palette, which program parts fall back on. The insulation-part
// builder is not part of the plug-in yet: nothing is built.
#pragma once

#include "host/db/ids.h"

#include <string>

// Builds the block of a double-line insulation part from its connection points; true when it
// built it. False for now, and always for a single-line part.
bool PipeComn_MakeInsulationBlock(host::ObjectId part, const std::wstring& blockName,
                                  const std::wstring& path, bool replace, bool doubleLine);
