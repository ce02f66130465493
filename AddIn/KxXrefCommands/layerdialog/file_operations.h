// The layer-set dialog's file buttons: open another layer-set file (ファイルを開く) and save the
// dialog's data (保存), both starting from the remembered path of the settings file and
// remembering the chosen one. A save never truncates the old file first: a read-only target is
// refused before anything is written, and the new text replaces the file whole or not at all.
// Main thread only.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include <optional>
#include <string>

namespace host {
class Window;
}

namespace kxxref {

inline constexpr wchar_t kSavePathFailedLine[] = L"\nファイルパス保存失敗";
inline constexpr wchar_t kCannotSaveMessage[] = L"%s に保存できません。確認してください";

// The file chosen in the open dialog read into model (a failed read printed and the model left
// as the reader leaves it); its path, or nullopt when the user cancels.
std::optional<std::wstring> OpenLayerSetFileFromDialog(LayerSetModel& model);
// The model written to the file chosen in the save dialog; its path, or nullopt when the user
// cancels or the file cannot be written (the stop box names the path).
std::optional<std::wstring> SaveLayerSetFileFromDialog(host::Window* owner,
                                                       const LayerSetModel& model);

}  // namespace kxxref
