// The legend settings and the four tables of the pick-up folder. Every reader empties its lists
// first, takes the file line by line as text (any of the host's encodings) and skips lines whose
// first character is "#". In the three "," separated files empty lines are skipped and fields
// are split as SplitCsvText splits them.
#pragma once

#include "AddIn/KXPlotImage/legend/legend_state.h"

#include <string>

namespace kxplot {

// Section "凡例チェック" of the settings file; a missing file gives the defaults.
LegendSettings ReadLegendSettings(const std::wstring& settingsFile);

// 分電盤部品名称.csv: one part name per line, the whole line (an empty line an empty name).
// 0 with at least one name, 1 with none, -1 when the file cannot be opened.
int ReadBoardPartNames(const std::wstring& file, host::StringList& names);
// 対象外凡例文字.csv: kind, text; kinds starting "0" and "1" fill lists 0 and 1, others are
// ignored. 0 when either list has an entry, 1 when both are empty, -1 unreadable.
int ReadExcludedLegendTexts(const std::wstring& file, std::array<host::StringList, 2>& lists);
// 配線線種名.csv: every field of a line kept, at most 100 rows (further lines ignored).
// 0 with at least one row, 1 with none, -1 unreadable.
int ReadWiringLinetypeNames(const std::wstring& file, std::vector<host::StringList>& rows);
// 施工区分.csv: line-type text, category; at most 100 pairs. 0 / 1 / -1 as above.
int ReadConstructionCategories(const std::wstring& file,
                               std::vector<std::pair<std::wstring, std::wstring>>& pairs);

}  // namespace kxplot
