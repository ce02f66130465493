// The ids of KXProject.arx's own texts (menu entry, section and key names, messages, file name
// forms of the definition data) and the table registered at load; a language module carries the
// same ids. Texts keep their line feeds.
#pragma once

#include "host/base/resources.h"

#include <span>
#include <string>

namespace kxproject {

namespace text {
inline constexpr unsigned kMenuCaption = 101;  // "ﾌﾟﾛｼﾞｪｸﾄ管理", also the KxConfig.ini section
inline constexpr unsigned kMenuGroup = 102;    // "管理"
inline constexpr unsigned kOwnFloor = 103;  // "自階"
inline constexpr unsigned kEnvironment = 104;  // "環境設定"
inline constexpr unsigned kSystemKey = 105;    // "ｼｽﾃﾑ"
inline constexpr unsigned kWriteError = 106;   // "ファイル書込みエラー(%d)"
inline constexpr unsigned kFloorMissing = 107;
inline constexpr unsigned kNoFrame = 108;
inline constexpr unsigned kFrameCount = 109;  // "%d" frames
inline constexpr unsigned kSystemColumn = 110;  // "系統"
inline constexpr unsigned kFrameNotTaken = 111;
inline constexpr unsigned kNoObjectId = 112;
inline constexpr unsigned kNotSet = 113;
inline constexpr unsigned kSet = 114;
inline constexpr unsigned kReleased = 115;
inline constexpr unsigned kNoProjects = 116;  // "プロジェクトはありません"
inline constexpr unsigned kDuctFolder = 117;  // "\経路\ダクト"
inline constexpr unsigned kUseColumn = 118;  // "用途"
inline constexpr unsigned kDuctKindColumn = 119;  // "ダクト種別"
inline constexpr unsigned kTypeColumn = 120;  // "タイプ"
inline constexpr unsigned kMaterialColumn = 121;  // "材質"
inline constexpr unsigned kFittingColumn = 122;  // "取付高さ"
inline constexpr unsigned kFromCeilingColumn = 123;  // "天井から"
inline constexpr unsigned kFromUpperColumn = 124;  // "上階から"
inline constexpr unsigned kBaseColumn = 125;  // "基準設定"
inline constexpr unsigned kStoreMissing = 126;  // "プロジェクトの保管場所が不明です。"
inline constexpr unsigned kDefinitionKey = 127;     // "定義ﾃﾞｰﾀ"
inline constexpr unsigned kDefinitionFolder = 128;  // "\プロジェクト定義データ"
inline constexpr unsigned kNoDuctKinds = 129;  // "ダクト種別が取得出来ません。"
inline constexpr unsigned kNoUses = 130;  // "用途が取得出来ません。"
inline constexpr unsigned kNoTypes = 131;  // "タイプが取得出来ません。"
inline constexpr unsigned kPartsKey = 132;  // "標準部品"
inline constexpr unsigned kNoUse = 133;  // "用途が入力されていません。"
inline constexpr unsigned kNoKind = 134;  // "管種が入力されていません。"
inline constexpr unsigned kNoType = 135;  // "タイプが入力されていません。"
inline constexpr unsigned kNoMaterial = 136;  // "材質が入力されていません。"
inline constexpr unsigned kSameRow = 137;           // "同一情報が存在します。"
inline constexpr unsigned kUpperFloor = 138;  // "上階"
inline constexpr unsigned kSaveFailed = 139;        // "データの保存に失敗しました。"
inline constexpr unsigned kSaved = 140;             // "データを保存しました。"
inline constexpr unsigned kAskSave = 141;  // "データが変更されています。保存しますか？"
inline constexpr unsigned kFittingHeights = 142;  // "取付け高さ"
inline constexpr unsigned kCeilingHeights = 143;  // "天井基準高さ"
inline constexpr unsigned kUpperHeights = 144;    // "上階基準高さ"
inline constexpr unsigned kCeiling = 145;  // "天井"
inline constexpr unsigned kAskAllBases = 146;  // "全ての高さ基準を[%s]に変更します。"
inline constexpr unsigned kAskSelectedBases = 147;  // "選択された行の高さ基準を[%s]に変更します。"
inline constexpr unsigned kNoSystemFolder = 148;  // "システムパスが取得出来ません。..."
inline constexpr unsigned kFloorColumn = 149;     // "階"
inline constexpr unsigned kLevelColumn = 150;     // "階高"
inline constexpr unsigned kCeilingColumn = 151;  // "天井高さ"
inline constexpr unsigned kNoFloor = 152;
inline constexpr unsigned kNoLevel = 153;
inline constexpr unsigned kNoCeiling = 154;
inline constexpr unsigned kFloorNames = 155;     // "階名称"
inline constexpr unsigned kFloorLevels = 156;    // "階高さ"
inline constexpr unsigned kCeilingLevels = 157;  // "天井高さ"
inline constexpr unsigned kNameColumn = 158;     // "プロジェクト名"
inline constexpr unsigned kStoreKey = 159;       // "保管場所"
inline constexpr unsigned kFolderLabel = 160;    // "ﾌﾟﾛｼﾞｪｸﾄﾌｫﾙﾀﾞ："
inline constexpr unsigned kCaption = 161;        // "%s - プロジェクト設定"
inline constexpr unsigned kChooseStore = 162;
inline constexpr unsigned kExists = 163;     // "%s は既に存在します。"
inline constexpr unsigned kNoCaption = 164;  // "未設定 - プロジェクト設定"
inline constexpr unsigned kChooseCopy = 166;
inline constexpr unsigned kAskDelete = 167;
inline constexpr unsigned kDeleteFailed = 168;    // "(%d)"
inline constexpr unsigned kPipeHeightFile = 169;  // "%s\配管高さデータ.dat"
inline constexpr unsigned kRenameFailed = 170;    // "(%d)"
inline constexpr unsigned kNoName = 171;
inline constexpr unsigned kNewCaption = 172;      // "新規ﾌﾟﾛｼﾞｪｸﾄ"
inline constexpr unsigned kCopyCaption = 173;     // "ﾌﾟﾛｼﾞｪｸﾄのｺﾋﾟｰ"
inline constexpr unsigned kSystemNameColumn = 174;  // "系統名"
inline constexpr unsigned kPipeKindColumn = 175;  // "管種"
inline constexpr unsigned kPipeUseFolder = 176;  // "\経路\配管\"
inline constexpr unsigned kPipeFolder = 177;  // "\経路\配管"
inline constexpr unsigned kNoSystem = 178;  // "系統が入力されていません。"
inline constexpr unsigned kColourColumn = 179;  // "色"
inline constexpr unsigned kMaterialFile = 180;  // "%s\経路\配管\%s\%s\材質定義.mtl"
inline constexpr unsigned kWireHeightFile = 181;  // "%s\配線高さデータ.dat"
inline constexpr unsigned kDuctHeightFile = 182;  // "%s\ダクト高さデータ.dat"
inline constexpr unsigned kNoMounting = 187;      // "取付け高さを設定して下さい。"
inline constexpr unsigned kNoBase = 188;  // "レベル基準が選択されていません。"
inline constexpr unsigned kUseHeightFile = 191;  // "%s\%s高さデータ.dat"
inline constexpr unsigned kFloorFile = 192;      // "%s\階・階高データ.dat"
inline constexpr unsigned kLayerColumn = 193;  // "レイヤ"
inline constexpr unsigned kNoSystemNames = 194;  // "系統名が取得出来ません。"
inline constexpr unsigned kNoLayers = 195;  // "レイヤが取得出来ません。"
inline constexpr unsigned kNoSystemName = 196;  // "系統名が入力されていません。"
inline constexpr unsigned kNoLayer = 197;  // "レイヤが入力されていません。"
inline constexpr unsigned kBadName = 400;        // a typed name that is no plain file name
}  // namespace text

// The add-in's texts in id order.
std::span<const host::StringEntry> ProjectTexts();

// The text of that id from the add-in's resource module (the language module when one is
// loaded), cut to the 259 characters of the product's buffer; empty when neither has it.
std::wstring ProjectText(unsigned id);

}  // namespace kxproject
