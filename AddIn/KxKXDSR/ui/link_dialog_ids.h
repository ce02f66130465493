// The control ids of the load-symbol list window, template 200 "負荷記号付加".
#pragma once

namespace link_ids {
inline constexpr int kResource = 200;
inline constexpr int kAutoSet = 200;     // 自動設定
inline constexpr int kSingleSet = 201;   // 個別設定
inline constexpr int kReadBook = 202;    // データ読込み
inline constexpr int kEraseNotes = 203;  // 傍記削除
inline constexpr int kList = 204;
inline constexpr int kSaveList = 205;  // a command no control carries: saves the list
}  // namespace link_ids
