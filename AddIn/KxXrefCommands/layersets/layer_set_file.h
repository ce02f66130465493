// The layer-set file: the signature "画層", then the sections "#画層セット" (a set's name a
// line), "#グループ" (name|set list|plot style|colour name|red|green|blue) and "#画層"
// (layer|group|display flag), lines ended by CR LF. Read in any of the host's text encodings;
// written in the old file's encoding (so a CP932 file stays CP932), a new file as UTF-8.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include "host/base/paths.h"
#include "host/base/status.h"

namespace kxxref {

inline constexpr wchar_t kLayerSetSignature[] = L"画層";
inline constexpr wchar_t kSetSection[] = L"#画層セット";
inline constexpr wchar_t kGroupSection[] = L"#グループ";
inline constexpr wchar_t kEntrySection[] = L"#画層";

// Fills the model from the file. False, model untouched, when the file cannot be opened or
// decoded; false, model emptied, when its first line is not the signature. An empty file reads
// as an empty model. Rows with an empty key field and lines outside a section are skipped.
bool ReadLayerSetFile(const host::PathArg& path, LayerSetModel& model);

// The file's whole text for the model: signature and the three sections always.
std::wstring LayerSetFileText(const LayerSetModel& model);

// Replaces the file with the model's text through a temporary file beside it, so a failure
// keeps the old file whole; missing folders are made. Ok, or the failure (logged by the host).
host::Status WriteLayerSetFile(const host::PathArg& path, const LayerSetModel& model);

}  // namespace kxxref
