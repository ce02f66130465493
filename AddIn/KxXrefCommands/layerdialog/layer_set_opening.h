// The layer-set file the layer-set dialog loads when it opens: the remembered path, else the
// default file beside the settings file (then remembered), else none, each failure a line on the
// command line.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include <string>

namespace kxxref {

inline constexpr wchar_t kReadFailedLine[] = L"\nグループレイヤ情報ファイル読込失敗";
inline constexpr wchar_t kOpenPathFailedLine[] = L"\nファイルオープンパス保存失敗";

// Fills model (emptied first) from the file and answers its path; empty, model empty, when
// neither file reads.
std::wstring LoadLayerSetFileAtOpening(LayerSetModel& model);

}  // namespace kxxref
