// The conversion centre's layout: the option button and the import and export pairs, each in
// its group box.
#pragma once

#include "host/ui/dialog_template.h"

namespace kxjwtrans {

namespace centre_ids {
inline constexpr int kResource = 200;
inline constexpr int kImport = 206;
inline constexpr int kBatchImport = 207;
inline constexpr int kExport = 208;
inline constexpr int kBatchExport = 209;
inline constexpr int kOptions = 210;
}  // namespace centre_ids

host::DialogTemplate CentreTemplate();

}  // namespace kxjwtrans
