// The step stool's settings in section "3DSTEP" of KxConfig.ini: the last stool designed (read at
// every KX_3DSTEP, written back when the parameter dialog closes with 配置) and the colours and
// layers of its parts (only read).
#pragma once

#include <string>

namespace step {

inline constexpr wchar_t kStoolSection[] = L"3DSTEP";

// The stool parameters, at their fresh-install values.
struct StoolParams {
    int stepIndex = 0;  // 0 one step (the top board alone), 1 two, 2 three
    double thicknessMm = 30;
    int kind = -1;      // 0 Ｌ形鋼, 1 角形鋼, -1 none chosen
    std::wstring size;  // a member style name of the kind's size list
    double heightMm = 1000;
    double widthMm = 500;
    double treadDepthMm = 400;  // 0 for a stool of one step
    double topDepthMm = 600;
};

// The members' colour and layer when the route-layer table has none for the kind, and the boards'.
struct StoolLayers {
    int beamColor = 9;
    std::wstring beamLayer = L"3DSTEP";
    int landColor = 123;
    std::wstring landLayer = L"3DLAND";
};

// "%g" of the value as the C library writes it (six significant digits, a two-digit exponent:
// 1234567.8 is "1.23457e+06"), with a decimal point whatever the locale says.
std::wstring StoolRealText(double value);

// A missing file or key gives the value above; a present key is read as the old runtime reads
// numbers (letters only: 0) and SIZE as it is.
StoolParams ReadStoolParams(const std::wstring& configIni);
StoolLayers ReadStoolLayers(const std::wstring& configIni);
// Writes the eight keys STEP to DEEPLAND in that order, integers "%d", reals "%g", SIZE as it is;
// the file keeps its encoding. False when a write fails (the callers do not report it).
bool WriteStoolParams(const std::wstring& configIni, const StoolParams& params);

}  // namespace step
