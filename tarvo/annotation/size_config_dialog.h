// AnnotationSizeConfig, the small settings dialog "詳細設定" behind the "詳細" buttons of the
// size and elevation note dialogs: text size, gap to the text, angle correction, arrowhead
// shape and its scale. The values it saves when its window goes live for the process (one set
// for every caller). Main thread only.
#pragma once

#include "host/ui/dialog.h"

// The saved values: 2.0, 0.5, 30.0, 1 and 1.0 before the dialog has ever closed.
void GetAnnotationSizeConfig(double& textSize, double& gap, double& angleCorrection,
                             int& arrowShapeIndex, double& arrowShapeScale);
// Back to the values at load.
void ResetAnnotationSizeConfig();

class AnnotationSizeConfig : public host::Dialog {
public:
    // The edit fields start with the saved values.
    explicit AnnotationSizeConfig(host::Window* parent = nullptr);
    ~AnnotationSizeConfig() override;

    // Fills the shape list and selects its first entry, "黒丸", whatever shape was saved.
    bool OnInit() override;
    // The angle is taken from 0 to 359.99 only.
    void ExchangeData(host::DataExchange& exchange) override;
    // Saves the edit members (as OK took them, or as constructed after Cancel) and the list's
    // selection when the window goes.
    host::LResult OnMessage(host::Message& m) override;

private:
    double m_textSize;
    double m_arrowScale;
    double m_gap;
    double m_angle;
};
