// CSectionMDlg: dialog 10100 "桝縦断面図作成", where the user sets up a catch-basin section before
// KX_BOX_SECTION asks for the start basin: the reference ground level BM, the horizontal and
// vertical scales, the text height, character pitch and line pitch, and the direction the section
// is drawn in. OK also writes the chosen BM into the drawing's level record KX_LEVEL. Main thread
// only; a fresh dialog for every run.
#pragma once

#include "host/ui/dialog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {
struct DialogTemplate;
}

namespace tarvo::section::basin_dialog {
inline constexpr int kTemplateId = 10100;
inline constexpr int kBenchmarkCombo = 10101;
inline constexpr int kHorizontalEdit = 10102;
inline constexpr int kVerticalEdit = 10103;
inline constexpr int kRightButton = 10104;
inline constexpr int kLeftButton = 10105;
inline constexpr int kUpButton = 10106;
inline constexpr int kDownButton = 10107;
inline constexpr int kTextHeightEdit = 10108;
inline constexpr int kCharPitchEdit = 10109;
inline constexpr int kLinePitchEdit = 10110;
// The strip of the four direction pictures (→ ← ↑ ↓), 16 pixels each on white.
inline constexpr unsigned kDirectionBitmap = 558;

host::DialogTemplate SectionMTemplate();
// The BM entries the dialog offers, in their order: 1000 to 10000 by 1000, then to 100000 by 5000.
const std::vector<std::wstring>& BenchmarkEntries();
// Gives the plug-in module the direction strip when it does not hold one yet.
void RegisterDirectionBitmap();
}  // namespace tarvo::section::basin_dialog

class CSectionMDlg : public host::Dialog {
public:
    explicit CSectionMDlg(host::Window* parent = nullptr);
    ~CSectionMDlg() override;

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    // The texts the caller reads: each as its box showed it when it last lost the focus.
    std::wstring m_benchmarkText;  // BM; the caller may preset it
    std::wstring m_horizontalText;
    double m_horizontalScale = 1.0;
    std::wstring m_verticalText;
    double m_verticalScale = 1.0;
    std::wstring m_textHeightText;
    double m_textHeight = 2.0;
    std::wstring m_charPitchText;
    double m_charPitch = 1.6;
    std::wstring m_linePitchText;
    double m_linePitch = 3.0;
    // 0 right (→), 1 left (←), 2 up (↑), 3 down (↓).
    int SectionDirection = 0;

private:
    void OnBenchmarkNotice(int notice);
    void TakeNumberText(int editId);
    void PressDirection(int buttonId);
    void SetDirectionIcons();

    std::vector<std::uintptr_t> m_icons;
};

// Sets the BM text when initialBenchmark is not empty, then runs the dialog; its result (1 for OK).
int RunSectionMDlg(CSectionMDlg& dialog, const std::wstring& initialBenchmark);
