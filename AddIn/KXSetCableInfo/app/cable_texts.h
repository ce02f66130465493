// The ids of KXSetCableInfo.arx's own texts (messages, prompts, the settings file's section and
// key names) and the table registered at load. The add-in loads no language module, so its texts
// are always these. Messages keep their leading "\n" where the command line needs one.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace cableinfo {

namespace text {
inline constexpr unsigned kEnvSection = 100;  // "環境設定": section of the main settings file
inline constexpr unsigned kSystemKey = 101;   // "ｼｽﾃﾑ": its key naming the system folder
inline constexpr unsigned kProjectFolder = 102;  // "プロジェクト": the default project root
inline constexpr unsigned kSection = 103;        // "SetCableInfo": section of KxConfig.ini
inline constexpr unsigned kLoadCaption = 104;
inline constexpr unsigned kNewCaption = 105;
inline constexpr unsigned kDeleteCaption = 106;
inline constexpr unsigned kChooseProject = 107;
inline constexpr unsigned kNoDefinitionFile = 108;
inline constexpr unsigned kBadDefinition = 109;
inline constexpr unsigned kNoCables = 110;
inline constexpr unsigned kCablesRead = 111;
inline constexpr unsigned kCreateFailed = 112;
inline constexpr unsigned kCreated = 113;
inline constexpr unsigned kAskDelete = 114;
inline constexpr unsigned kBack = 115;
inline constexpr unsigned kDeleteFailed = 116;
inline constexpr unsigned kDeleted = 117;
inline constexpr unsigned kNewButton = 118;
inline constexpr unsigned kDeleteButton = 119;
inline constexpr unsigned kMainCaption = 120;
inline constexpr unsigned kNoSelection = 123;
inline constexpr unsigned kReadFile = 124;
inline constexpr unsigned kPickEquipment = 125;
inline constexpr unsigned kNoEquipment = 126;
inline constexpr unsigned kAlreadyMarked = 127;
inline constexpr unsigned kOpenFailed = 128;
inline constexpr unsigned kAskSet = 129;
inline constexpr unsigned kSetDone = 134;
inline constexpr unsigned kNoProjectLoaded = 135;
inline constexpr unsigned kPickMark = 136;
inline constexpr unsigned kSourceUnreadable = 137;
inline constexpr unsigned kNoProjectFolder = 138;
inline constexpr unsigned kOutputFailed = 139;
inline constexpr unsigned kSetting = 140;
inline constexpr unsigned kOutputWritten = 141;
inline constexpr unsigned kNoRowChosen = 142;
inline constexpr unsigned kRowOutOfRange = 143;
inline constexpr unsigned kNoElements = 144;
inline constexpr unsigned kDuplicateEquipment = 145;
inline constexpr unsigned kCheckPrompt = 146;
inline constexpr unsigned kNoFromEquipment = 147;
inline constexpr unsigned kNoToEquipment = 148;
inline constexpr unsigned kFillEverything = 149;
inline constexpr unsigned kSettingsSaved = 150;
inline constexpr unsigned kBadValue = 151;
inline constexpr unsigned kNotePrompt = 152;
inline constexpr unsigned kPickPiece = 153;
inline constexpr unsigned kInconsistentItems = 154;
inline constexpr unsigned kCableDataRemoved = 156;
inline constexpr unsigned kStartRowRefused = 163;
inline constexpr unsigned kOrderSaved = 164;
}  // namespace text

// The add-in's texts in id order.
std::span<const host::StringEntry> CableTexts();

// The text of that id; empty for an id the table lacks.
std::wstring CableText(unsigned id);

}  // namespace cableinfo

namespace cableinfo {

// Shows the text of that id in a plain message box (information icon when asked), captioned
// with the add-in's name.
void ShowCableMessage(unsigned id, bool information = false);

}  // namespace cableinfo
