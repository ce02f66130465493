// The general build's own texts by number (its string table, registered at load; a language
// module carries the same ids) and the one look-up both builds use: the general build asks its
// resource module, the customer build carries the Japanese texts as they are.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"

#include "host/base/resources.h"

#include <span>
#include <string>

namespace wirebundle::text {
inline constexpr unsigned kNothingToCheck = 101;
inline constexpr unsigned kChecking = 102;
inline constexpr unsigned kMissingFound = 103;
inline constexpr unsigned kNoneMissing = 104;
inline constexpr unsigned kEnvironmentSection = 106;  // "環境設定"
inline constexpr unsigned kNoteSection = 115;         // "複数配線注記設定"
inline constexpr unsigned kMenuCaption = 151;
inline constexpr unsigned kMenuGroup = 152;
inline constexpr unsigned kPickPrompt = 153;
inline constexpr unsigned kNoRecords = 154;
inline constexpr unsigned kConfirmHighlighted = 155;
inline constexpr unsigned kPanelMissing = 156;
inline constexpr unsigned kLayerLocked = 157;  // "%s": the layer's name
inline constexpr unsigned kNoWireSize = 158;
inline constexpr unsigned kNoTrunkNumber = 159;
inline constexpr unsigned kRecovering = 160;
inline constexpr unsigned kSystemKey = 161;  // "ｼｽﾃﾑ"
}  // namespace wirebundle::text

namespace wirebundle {

// The general build's string table in id order.
std::span<const host::StringEntry> GeneralTexts();
// The text of that id: the general build's from its resource module (its own table when the
// language module lacks it), the customer build's the Japanese one. Empty for an unknown id.
std::wstring WireText(BuildKind build, unsigned id);
// The build's note section of WireTool.ini and the recovery's progress label (the customer
// build's own texts differ from the general build's table).
std::wstring NoteSectionOf(BuildKind build);
std::wstring RecoverLabelOf(BuildKind build);

}  // namespace wirebundle
