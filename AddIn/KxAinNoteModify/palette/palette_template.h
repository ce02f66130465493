// The side-note palette "傍記編集" in its two layouts: A (dialog 200, tall, with the target-position
// group) and B (dialog 222, wide). Both carry the same controls by the same ids.
#pragma once

#include "AddIn/KxAinNoteModify/app/palette_layout.h"

#include "host/ui/dialog_template.h"

namespace kxnotemodify::note_ids {

inline constexpr int kOk = 1;  // hidden; the Enter key
inline constexpr int kCancel = 2;
inline constexpr int kRun = 200;
inline constexpr int kDelete = 201;
inline constexpr int kIndividual = 202;
inline constexpr int kPackage = 203;
inline constexpr int kAddition = 204;
inline constexpr int kText = 205;
inline constexpr int kBaseCheck = 206;
inline constexpr int kBaseList = 207;
inline constexpr int kColorCheck = 208;
inline constexpr int kColorButton = 209;
inline constexpr int kSizeCheck = 210;
inline constexpr int kSize = 211;
inline constexpr int kAspectCheck = 212;
inline constexpr int kAspect = 213;
inline constexpr int kAngleCheck = 214;
inline constexpr int kAngle = 216;
inline constexpr int kByBlock = 217;
inline constexpr int kTargetAll = 218;
inline constexpr int kTargetInside = 219;
inline constexpr int kTargetOutside = 220;
inline constexpr int kTargetGroup = 221;

}  // namespace kxnotemodify::note_ids

namespace kxnotemodify {

host::DialogTemplate NotePaletteTemplate(PaletteLayout layout);

}  // namespace kxnotemodify
