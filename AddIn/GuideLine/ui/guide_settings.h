// The construction-line palette's values, one set for the process: the options every tool of
// GuideLine.arx reads, their initial values, how the main settings file replaces two of them and
// how the palette's fields keep their minimums.
#pragma once

#include <string>

namespace guideline {

struct GuideSettings {
    int m_angleLock = 1;         // leader points snap to angle steps
    double m_angleStep = 30.0;   // degrees, never below 0.1
    double m_dotSize = 1.0;      // arrowhead size, paper millimetres
    double m_gap = 0.5;          // text to underline, paper millimetres
    int m_areaPriority = 0;      // the specified area instead of the drawing frame
    double m_outsideLength = 0;  // how far lines run past the area, paper millimetres
    int m_arrowKind = 0;         // 0 dot, 1 open dot, 2 arrow, 3 tick, 4 none
    int m_mode = 1;              // the construction tool last chosen, 1..8
    int m_lineKind = 1;          // 1 line segments, 2 infinite construction lines
    int m_layerColor = 0;        // colour of a new construction-line layer; 0 none
};

// The process-wide values.
GuideSettings& Settings();

// The values at initialisation: tool 1, segments, no layer colour; then, when Tarvo.arx offers
// its settings, the arrowhead size ([引出線] 黒丸サイズ; an absent key gives 0) and the layer
// colour ([環境設定] 作図線ﾚｲﾔｰ色, kept when the text is empty). Without Tarvo.arx the other
// values stay as they are.
void InitialiseSettings(GuideSettings& settings);

// The number of a field's text, as the fields read it: 0 for text that is not a number.
double FieldNumber(const std::wstring& text);

// A field's new value, or the previous one when the typed value is below the minimum.
double KeepAtLeast(double typed, double previous, double minimum);

// Checking 領域優先 restricts the lines to segments (the area has no meaning for infinite lines).
void SetAreaPriority(GuideSettings& settings, bool on);

// The drawing scale that turns paper millimetres into drawing units (1 when none is set).
double DrawingScale();

}  // namespace guideline
