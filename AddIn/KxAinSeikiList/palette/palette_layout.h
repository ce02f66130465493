// The controls of the palette "制気口リスト" (dialog 200) and of its detail dialog "詳細" (dialog
// 204): ids, places in dialog units and styles.
#pragma once

#include "host/ui/dialog_template.h"

namespace seikilist::palette_ids {

inline constexpr int kPalette = 200;
inline constexpr int kRoomName = 200;
inline constexpr int kAirflow = 201;
inline constexpr int kWidth = 203;
inline constexpr int kDepth = 204;
inline constexpr int kGetName = 215;
inline constexpr int kSetAttributes = 216;
inline constexpr int kGetAttributes = 217;
inline constexpr int kCheckUnset = 218;
inline constexpr int kListEntry = 219;
inline constexpr int kRoomEntry = 220;
inline constexpr int kUse = 221;
inline constexpr int kColour = 222;
inline constexpr int kDetail = 223;
inline constexpr int kRemarks = 224;

inline constexpr int kDetailDialog = 204;
inline constexpr int kDetailHeight = 201;
inline constexpr int kDetailWidthFactor = 203;

}  // namespace seikilist::palette_ids

namespace seikilist {

host::DialogTemplate SeikiPaletteTemplate();
host::DialogTemplate DetailDialogTemplate();

}  // namespace seikilist
