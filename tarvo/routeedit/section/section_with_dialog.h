// CSecWith: dialog 541, how a section is made from the plan: the viewing direction, the display
// range below and above the floor, the ceiling height, the level text size, the section mark's
// letter and scale. OK makes the section from picked points, 断面記号作成 (result 100) starts the
// section-mark command, 生成（記号） (result 101) makes the section from an existing mark. Main
// thread only.
#pragma once

#include "host/ui/dialog.h"

#include <string>
#include <vector>

namespace host {
struct DialogTemplate;
}

namespace tarvo::section_with {
inline constexpr int kTemplateId = 541;
inline constexpr int kDirectionCombo = 265;
inline constexpr int kLowerRangeEdit = 269;
inline constexpr int kUpperRangeEdit = 270;
inline constexpr int kCeilingEdit = 271;
inline constexpr int kTextSizeEdit = 272;
inline constexpr int kLetterCombo = 276;
inline constexpr int kMarkScaleCombo = 281;
inline constexpr int kMakeMarkButton = 235;
inline constexpr int kFromMarkButton = 236;
inline constexpr int kMakeMarkResult = 100;
inline constexpr int kFromMarkResult = 101;

host::DialogTemplate SectionWithTemplate();
// The letters of the section-mark letter table (the non-empty fields of every line, "|"
// separated); empty when the file cannot be read or holds no letter, which is said once with its
// path (the dialog then offers no letter to choose).
std::vector<std::wstring> ReadSectionLetters(const std::wstring& path);
// The direction letter of a direction index: 0 "A" (↑), 1 "B" (←), 2 "C" (↓), 3 "D" (→), 4 "F".
std::wstring DirectionLetter(int index);
}  // namespace tarvo::section_with

class CSecWith : public host::Dialog {
public:
    explicit CSecWith(host::Window* parent = nullptr);

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    int m_direction = 0;
    double m_lowerRange = 1200.0;
    double m_upperRange = 0.0;
    double m_ceiling = 0.0;
    double m_textSize = 2.0;
    int m_letterIndex = 0;
    int m_scaleIndex = 0;
    std::vector<std::wstring> m_letters;  // from the letter table, read at OnInit
    std::wstring m_letter;                // the chosen letter and scale once closed
    std::wstring m_scale;

    static const std::vector<std::wstring>& MarkScales();

private:
    void TakeChoices();
};
