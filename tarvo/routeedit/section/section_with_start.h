// The first step of the section-with-plan command: the section dialog, and what its answer asks
// for. 断面記号作成 stores the mark settings (letter, scale text, the left and right mark drawings
// of the system folder) in the section state and queues KX_SECTION_MARK; OK stores the letter and
// scale text for the view's title; the other answers say how the section is to be made. Main
// thread only.
#pragma once

#include <string>

enum class SectionWithStart {
    Ended,              // cancelled, or OK with both display ranges 0
    MarkCommandQueued,  // 断面記号作成: KX_SECTION_MARK queued with the mark settings
    FromMark,           // 生成（記号）: the section of an existing mark pair
    FromPoints,         // OK: the section of picked points, letter and scale kept
};

// The dialog's choices the later steps use.
struct SectionWithChoices {
    std::wstring letter = L"A";  // direction letter A, B, C, D or F
    double lowerRange = 1200.0;
    double upperRange = 0.0;
    double ceiling = 0.0;
    double textSize = 2.0;
};

// Runs dialog 541 and acts on its answer as above.
SectionWithStart RunSectionWithDialog(SectionWithChoices& choices);
