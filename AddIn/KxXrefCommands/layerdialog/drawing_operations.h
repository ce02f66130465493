// What the layer-set dialog hands to the drawing: 実行 (and Enter) leaves the model with the
// selected sets marked and sends KX_XREF_ENTCHANGE; 画層抽出 stores the layers of the selected
// sets' groups as the extraction's target layers, names the current drawing as the source and
// sends KX_XREF_CREATENEW. The dialog's own data stays as it is. Main thread only.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include "host/base/text.h"

namespace host {
class ListView;
class Window;
}  // namespace host

namespace kxxref {

inline constexpr wchar_t kNoSetToApplyMessage[] = L"画層セットが選択されていません。";
inline constexpr wchar_t kNoSetToExtractMessage[] = L"抽出する画層セットが選択されていません";
inline constexpr wchar_t kTargetLayersNotStoredMessage[] =
    L"抽出対象画層を保存できません。確認してください";

// The layers of the layer entries (in entry order, once each, whatever their display flag) of
// the groups that belong to one of the sets.
host::StringList ExtractionLayers(const host::StringList& sets, const LayerSetModel& model);

// 実行: false, with its message and the hand-over model emptied, when no set is selected.
bool ApplySelectedLayerSets(host::Window* owner, const host::ListView& sets,
                            const LayerSetModel& model);
// 画層抽出: false when no set is selected (its message), when the sets have no layers (silent)
// or when the target layers cannot be stored (its message; no extraction then works on an older
// list).
bool ExtractSelectedLayerSets(host::Window* owner, const host::ListView& sets,
                              const LayerSetModel& model);

}  // namespace kxxref
