// The two commands that carry out an extraction: KX_EXTRACT_RUN (session context) opens the
// chosen destination or makes a new drawing from the template "Kxce.dwt" and sends
// KX_EXTRACT_CONT to it, which copies the chosen entities of every source into it.
#pragma once

#include <filesystem>
#include <optional>

namespace kxextract {

void ExtractRun();
void ExtractContinue();

// The template of a new destination: "Kxce.dwt" of the host root's Template folder, read as
// the DXF beside it; nullopt when there is none.
std::optional<std::filesystem::path> ExtractTemplate();

}  // namespace kxextract
