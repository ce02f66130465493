// The folders of the four route kinds whose division names fill the dialog's kind lists: the
// standard-parts folder from the main settings file and each kind's folder below it from the
// add-in's table "\Custom\データ抽出.csv" of the system folder.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace kxextract {

enum class RouteKindFolder { Pipe = 1, Duct = 2, Wire = 3, Rack = 4 };

struct KindFolders {
    std::wstring parts;  // 標準部品 of 環境設定
    std::wstring pipe;   // each a text appended to parts, normally with a leading "\"
    std::wstring duct;
    std::wstring wire;
    std::wstring rack;
};

// The kinds' folders from the table's rows (kind | folder, both trimmed): 配管, ダクト, 配線 (also
// an empty kind), 電路材; a later row of a kind replaces an earlier one, others are ignored.
void ApplyKindRows(const std::vector<host::StringList>& rows, KindFolders& folders);

// Reads 標準部品 and ｼｽﾃﾑ of section 環境設定 of settingsFile, then the table below the system
// folder. Missing settings or table leave the texts empty.
KindFolders Extract_LoadKindFolders(const std::wstring& settingsFile);

// Whether the standard-parts folder followed by the kind's folder is an existing folder; false
// when either is empty or for the rack kind, whose list goes by the wiring folder.
bool Extract_IsKindFolderPresent(const KindFolders& folders, int kind);

// The rows of the kind lists, as the dialog shows them: every division of the piping or duct
// folder; the wiring folder's except "ｹｰﾌﾞﾙﾗｯｸ"; for rack material, when the wiring folder is
// there, "ケーブルラック" then the rack folder's divisions except "ｹｰﾌﾞﾙﾗｯｸ". Empty when the
// kind's folder is missing or has no division.
host::StringList KindListRows(const KindFolders& folders, RouteKindFolder kind);

}  // namespace kxextract
