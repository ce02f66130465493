// The add-in's string table. Texts are read from the resource module (the language module when
// one was loaded, else the add-in itself).
#pragma once

#include <string>

namespace kxta {

namespace res {
inline constexpr unsigned kModuleName = 100;          // KXTA
inline constexpr unsigned kMenuCheckTool = 121;       // 設備配管等ルート干渉検討ツール
inline constexpr unsigned kMenuMakeSleeve = 122;      // スリーブ作成コマンド
inline constexpr unsigned kXrefOpen = 123;            // 外部参照図面が開いています。…
inline constexpr unsigned kBlockOpenFailed = 132;     // BlockTableRecordのｵｰﾌﾟﾝに失敗しました。
inline constexpr unsigned kMenuGroup = 158;           // 編集
}  // namespace res

// Registers the add-in's own table (once per load).
void RegisterStrings();
// The text with this id from the resource module (260 characters at most); empty when none.
std::wstring LoadText(unsigned id);

}  // namespace kxta
