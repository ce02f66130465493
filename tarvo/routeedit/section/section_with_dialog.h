// CSecWith: dialog 541 "断面生成", how a section is made from the plan: the viewing direction,
// the display range below and above the floor, the ceiling height, the text size and, when
// section symbols are enabled, the symbol letter, the section scale and the side of the symbol
// texts. OK (1) makes the section from picked points, 断面記号作成 (100) starts the section-mark
// command, 生成（記号） (101) makes the section from an existing mark, Cancel (2). For sections
// made on behalf of an add-in the dialog shows a reduced form. Main thread only.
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
inline constexpr int kUpperRangeEdit = 269;
inline constexpr int kLowerRangeEdit = 270;
inline constexpr int kCeilingEdit = 271;
inline constexpr int kTextSizeEdit = 272;
inline constexpr int kLetterCombo = 276;
inline constexpr int kMarkScaleCombo = 281;
inline constexpr int kMakeMarkButton = 235;
inline constexpr int kFromMarkButton = 236;
inline constexpr int kUpperSideRadio = 10037;
inline constexpr int kLowerSideRadio = 349;
inline constexpr int kCeilingLabel = 543;
inline constexpr int kUpperLabel = 544;
inline constexpr int kLowerLabel = 545;
inline constexpr int kDirectionLabel = 546;
inline constexpr int kTextSizeLabel = 547;
inline constexpr int kFloorLabel = 548;
inline constexpr int kRangeFrame = 549;
inline constexpr int kTextFrame = 550;
inline constexpr int kButtonSeparator = 551;
inline constexpr int kSymbolSeparator = 552;
inline constexpr int kMakeMarkResult = 100;
inline constexpr int kFromMarkResult = 101;

host::DialogTemplate SectionWithTemplate();
// The letters of the section-mark letter table: every field of every row in file order (a row
// "END" ends it, rows starting "#" are left out); empty when the file cannot be read, and a table
// without a letter is said once with its path.
std::vector<std::wstring> ReadSectionLetters(const std::wstring& path);
// The direction letter of a direction index: 0 "A" (↑), 1 "B" (←), 2 "C" (↓), 3 "D" (→), 4 "F".
std::wstring DirectionLetter(int index);

// What the dialog keeps between runs while the plug-in is loaded: the letter and scale last
// confirmed with 断面記号作成 (empty at load) and the text side last confirmed with 生成（記号）
// (0 upper, 1 lower; 1 at load), which the section core reads when it places symbol texts.
struct SectionWithMemory {
    std::wstring SectionSymbolLetter;
    std::wstring SectionSymbolScale;
    int SectionTextSide = 1;
};
SectionWithMemory& SectionWithMemories();
void ResetSectionWithMemory();
}  // namespace tarvo::section_with

class CSecWith : public host::Dialog {
public:
    // Reads the defaults: KxConfig.ini [SECTION] BOTTOM and TXHEIGHT, the drawing's floor and
    // its project's floor heights.
    explicit CSecWith(host::Window* parent = nullptr);

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // The values the dialog exchanges with its controls.
    struct Values {
        double lowerRange = 1200.0;
        double upperRange = 4000.0;
        double ceiling = 2700.0;
        double textSize = 2.0;
        std::wstring letter;  // 記号文字
        std::wstring scale;   // 断面図の縮尺 1/
        int textSide = 1;     // 0 上側, 1 下側
    };
    Values m_values;
    std::wstring m_directionCode = L"A";  // "A" ↑, "B" ←, "C" ↓, "D" →, "F" 任意; set at OK
    std::wstring m_leftSymbolPath;       // set when the symbol files are present
    std::wstring m_rightSymbolPath;

    static const std::vector<std::wstring>& MarkScales();

private:
    // Controls to a copy of the values; true, with the values taken, when every one converts and
    // lies in its range. A failure leaves the values and the controls as they were.
    bool TakeValues();
    void OnMakeSectionSymbol();
    void OnMakeWithSymbol();
    void ShowReducedForm();
    bool ShowSymbolGroup();
    void CutAtSymbolSeparator();
    void FillSymbolScale();

    Values* m_exchanged = &m_values;
};
