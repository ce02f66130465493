// The look-ups the extraction makes in the dialog's lists: a kind list by division name, the
// layer list by source and layer.
#pragma once

#include "AddIn/KXExtract/filter/extract_settings.h"

#include <string_view>
#include <vector>

namespace kxextract {

// The check state of the first row whose text equals name without regard to case; false when
// no row has it.
bool Extract_IsListChecked(const std::vector<ListRow>& list, std::wstring_view name);

// Whether any row of the source is checked.
bool HasCheckedLayer(const std::vector<LayerRow>& rows, std::wstring_view key);

// False when その他 (228) is off; else the check state of the source's row whose layer equals
// layer exactly, false when it has none.
bool IsLayerChecked(const ExtractSettings& settings, std::wstring_view key,
                    std::wstring_view layer);

}  // namespace kxextract
