// KXWT_AUTOUPDATE: the size text of the current pattern written into every wire of the drawing
// whose linetype and wire-count mark a pattern row names. Main thread only.
#pragma once

#include "host/base/text.h"

namespace wiremark {

struct WiringPattern;

// For every wire of the working drawing's model space (entities with KX_LINK and KX_ATTR data):
// the first row up to the first empty size text whose linetype name (ignoring case) and symbol
// file without extension (ignoring case) are the wire's linetype and the element 0 of its
// KX_WIREJOSU record gives its size text to the wire's S002. Returns the number of wires
// written. With work items, only wires whose work item (S501) is one of them are treated.
int AutoUpdateWireSizes(const WiringPattern& pattern, const host::StringList& linetypeNames,
                        const host::StringList* workItems = nullptr);

// The command: the hand-over block's pattern (limited to the stored filter's work items when its
// filter is on) under the progress text "配線サイズ情報設定中...",
// then "自動記入が終了しました。"; without a current pattern nothing happens.
void AutoUpdateCommand();

}  // namespace wiremark
