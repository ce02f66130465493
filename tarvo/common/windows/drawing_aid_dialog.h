// The drawing aids the route palettes use while a route is drawn (display correction angles,
// distance display mode, distance and coordinate correction values, the font of the displayed
// texts), read from KxConfig.ini, and the dialog CDispMng of KX_DISP_ANGLE that edits them and
// writes them back at once. Main thread only.
#pragma once

#include "host/ui/dialog.h"

#include <array>
#include <string>

namespace host {
struct FontSpec;
}

namespace tarvo {

// The display text font as KxConfig.ini [フォント] keeps it, field by field.
struct DisplayFont {
    long height = 0;
    long width = 0;
    long escapement = 0;
    long orientation = 0;
    long weight = 0;
    int italic = 0;
    int underline = 0;
    int strikeOut = 0;
    int charSet = 1;
    int outPrecision = 0;
    int clipPrecision = 0;
    int quality = 0;
    int pitchAndFamily = 0;
    std::wstring faceName;
    friend bool operator==(const DisplayFont&, const DisplayFont&) = default;
};

struct DrawingAids {
    // Correction angles in degrees: pipe, duct, wiring.
    std::array<double, 3> angles{45.0, 15.0, 45.0};
    int dispMode = 1;  // 0 none, 1 angle and distance, 2 delta X and delta Y
    double distanceCorrection = 50.0;
    // The coordinate correction value; the palettes keep two copies, always set together.
    std::array<double, 2> coordinateCorrection{50.0, 50.0};
    DisplayFont font;
};

// The process's drawing aids.
DrawingAids& DrawingAidValues();
void ResetDrawingAids();

// Reads [作図補助] and [フォント] of the KxConfig.ini at configPath into the drawing aids; a
// missing key keeps its value, and the font is taken only when FaceName is not empty.
void LoadDrawingAids(const std::wstring& configPath);

// Control ids of CDispMng.
namespace disp_mng {
inline constexpr int kPipeAngle = 324;
inline constexpr int kDuctAngle = 325;
inline constexpr int kWiringAngle = 326;
inline constexpr int kModeNone = 342;
inline constexpr int kModeAngleDistance = 343;
inline constexpr int kModeDelta = 344;
inline constexpr int kDistance = 345;
inline constexpr int kCoordinate = 346;
inline constexpr int kFontButton = 347;
}  // namespace disp_mng

namespace drawing_aid {
// The display text font as the host's font description.
host::FontSpec ToFontSpec(const DisplayFont& font);
// Template 518 of CDispMng.
host::DialogTemplate DispMngTemplate();
}  // namespace drawing_aid

// KX_DISP_ANGLE: the drawing-aid dialog on the host's main window.
void DispAngle();

}  // namespace tarvo

class CDispMng : public host::Dialog {
public:
    explicit CDispMng(host::Window* parent = nullptr);
    ~CDispMng() override;

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // The dialog's copy of the font, replaced by the font dialog's choice.
    tarvo::DisplayFont m_font;

private:
    int m_dispMode = 0;
    double m_distance = 0.0;
    double m_coordinate = 0.0;
};
