// The ids of 3DBlockMake.arx's own texts (captions, setting keys, messages, prompts) and the
// table registered at load; a language module carries the same ids.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace block3d {

namespace text {
inline constexpr unsigned kPaletteTitle = 101;     // "3D形状ブロック化ツール"
inline constexpr unsigned kSelectPrompt = 102;     // "\nブロック化する要素を選択:"
inline constexpr unsigned kBasePrompt = 103;       // "\nブロック原点座標を指示:"
inline constexpr unsigned kNotSpecified = 104;     // "00指定しない"
inline constexpr unsigned kSystemKey = 105;        // "ｼｽﾃﾑ"
inline constexpr unsigned kSettingsSection = 106;  // "環境設定"
inline constexpr unsigned kUserMasterKey = 107;    // "ﾕｰｻﾞﾏｽﾀCSV"
inline constexpr unsigned kMasterFolder = 108;     // "%s\ブロック部品登録\ﾏｽﾀCSV"
inline constexpr unsigned kProjectSection = 111;   // "ﾌﾟﾛｼﾞｪｸﾄ管理"
inline constexpr unsigned kStoreKey = 112;         // "保管場所"
inline constexpr unsigned kLayerLocked = 124;   // "画層 %s がﾛｯｸされています、..."
inline constexpr unsigned kCreatePrompt = 134;  // " ": the point prompt of 接続点作成
inline constexpr unsigned kDeletePrompt = 135;  // " ": the pick prompt of 接続点削除
inline constexpr unsigned kCheckPrompt = 136;   // " ": the wait of 接続点確認
inline constexpr unsigned kPipeKind = 128;      // "配管"
inline constexpr unsigned kRiserYes = 129;      // "有"
inline constexpr unsigned kRiserNo = 130;       // "無"
inline constexpr unsigned kDuctKind = 131;      // "ダクト"
inline constexpr unsigned kSquareDuct = 132;    // "角ダクト"
inline constexpr unsigned kSharedSystemKey = 140;    // "ｼｽﾃﾑ"
inline constexpr unsigned kRoundDuct = 142;          // "丸ダクト"
inline constexpr unsigned kSizeTable = 167;          // "%s\材質\%s-RT.csv"
inline constexpr unsigned kDuctFolder = 173;         // "\経路\ダクト"
inline constexpr unsigned kTypeOrder = 188;          // "%s\経路\%s\%s\%s\%s.odr"
inline constexpr unsigned kTypeFolders = 189;        // "%s\経路\%s\%s\%s\*"
inline constexpr unsigned kMaterialOrder = 190;      // "%s\経路\ダクト\%s\%s\%s\%s.odr"
inline constexpr unsigned kMaterialFolders = 191;    // "%s\経路\ダクト\%s\%s\%s\*"
inline constexpr unsigned kBlockPartsPathKey = 159;  // "ブロック部品登録Path"
inline constexpr unsigned kNoSystemPath = 192;  // "システムパスが取得出来ません。..."
inline constexpr unsigned kSharedProjectSection = 193;  // "ﾌﾟﾛｼﾞｪｸﾄ管理"
inline constexpr unsigned kSharedStoreKey = 194;        // "保管場所"
inline constexpr unsigned kSharedSection = 195;         // "環境設定"
inline constexpr unsigned kPartsKey = 196;              // "標準部品"
inline constexpr unsigned kMaterialFile = 197;          // "%s\経路\配管\%s\%s\材質定義.mtl"
inline constexpr unsigned kPipeFolder = 199;            // "\経路\配管"
inline constexpr unsigned kPipeDivisionFolder = 200;    // "%s\経路\配管\%s"
inline constexpr unsigned kNoCurrentBlock = 207;  // "ブロック図形が選択されていません。"
inline constexpr unsigned kNothingSelected = 209;  // "図形要素が選択されていません。"
inline constexpr unsigned kBlocksRefused = 210;  // "ブロック図形は選択できません。"
}  // namespace text

// The add-in's texts in id order.
std::span<const host::StringEntry> BlockTexts();

// The text of that id from the add-in's resource module (the language module when one is
// loaded), else from the add-in's own table; empty when neither has it.
std::wstring BlockText(unsigned id);

}  // namespace block3d
