// The insulation parts of the pipe palette, which the program-part view drawing falls back on:
// the pipe commands hand over their view builder as the plug-in loads (the program parts lie
// below them). Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// Builds the view block blockName of an insulation part from the parameters it carries; true
// when it built it.
using InsulationViewBuilder = bool (*)(host::ObjectId part, const std::wstring& path,
                                       bool replace, const std::wstring& blockName,
                                       bool doubleLine);
// Installs the builder (null withdraws it).
void SetInsulationViewBuilder(InsulationViewBuilder builder);

// The installed builder's answer for the part; false without one.
bool PipeComn_MakeInsulationBlock(host::ObjectId part, const std::wstring& blockName,
                                  const std::wstring& path, bool replace, bool doubleLine);
