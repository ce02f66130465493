// The handrail values the stage plug-in keeps for the life of the module: the steel kind index of
// the rails and of the posts (their kind texts and member names are the steel unit's, which the
// rail and post builders read) and the handrail parameter table, of which the handrail uses the
// first seven rows. Main thread only.
#pragma once

#include <array>
#include <string>

namespace deck {

struct HandrailRow {
    std::wstring title;
    std::wstring valueText;
    int intValue = 0;
    double realValue = 0;
};

inline constexpr int kHandrailTableSize = 100;
inline constexpr int kHandrailRowsInUse = 7;

struct HandrailSettings {
    int railKindIndex = 0;  // 0 丸鋼, 1 パイプ
    int postKindIndex = 0;
    std::array<HandrailRow, kHandrailTableSize> rows;
    int rowCount = 0;
};

HandrailSettings& Handrail();
void ResetHandrailSettings();

}  // namespace deck
