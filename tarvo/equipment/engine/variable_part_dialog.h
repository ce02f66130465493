// The dimension dialog of variable parts (dialog 548 "可変部品") as the variable-part commands
// use it: a modeless window made for the part's table and symbol code, and the values it holds
// when its OK sends KX_KIKI_VARIABLE_OK. The dialog itself (CWPMetricDlg, tarvo/ui/variablepart)
// sits below this engine; the shell registers it at load, and before that no window can be made.
// Main thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::equipment {

// What the window is made for: the variable part's table, the symbol code it is prepared for
// (empty for the height-taken window) and the height text put into its height field.
struct VariablePartDialogOpening {
    std::wstring table;
    std::wstring symbolCode;
    std::optional<std::wstring> heightText;
};

// The values of the dialog, as texts where the dialog holds texts.
struct VariablePartDialogValues {
    std::vector<std::wstring> paramIds, paramNames, paramValues;
    std::wstring patternFile;  // the parameter-set file chosen (.csw)
    int patternIndex = 0;
    std::wstring height, elevation, floor, number;  // S401, SELV, SFLN, S001
    bool outlineByCorners = false;                  // "対角2点作図"
    double outlineXYCorrection = 10.0;              // "XY補正値"
    std::wstring outlineInnerLine;                  // the parameter set's TAI2 value
    double outlineHeight = 0;                       // its SSH0 value
    bool arrowOn = false;
    int arrowReturn = 0, arrowOnePlace = 0, arrowBottom = 0;
    std::wstring holeCategory, holeSize, holeType, holeNumber;
    std::array<std::wstring, 3> variantTexts{};
    bool nozzleArrangement = false;  // a nozzle arrangement asked for with the part
    // A tower's drawing and the row of its parameter set (-1 for none): its blocks' links.
    std::wstring towerDrawing;
    int towerRow = -1;
};

class VariablePartDialog {
public:
    virtual ~VariablePartDialog() = default;
    // Makes the window (placed at the active view's top-left corner) and shows it; false when it
    // cannot be made.
    virtual bool Create(const VariablePartDialogOpening& opening) = 0;
    virtual bool HasWindow() const = 0;
    virtual void Destroy() = 0;
    virtual VariablePartDialogValues Values() const = 0;
    // The kept parameters put back for an outline drawn again with them.
    virtual void PutBack(const VariablePartDialogValues& values) = 0;
};

// The registered dialog; an empty pointer brings back the one that makes no window.
void SetVariablePartDialog(std::unique_ptr<VariablePartDialog> dialog);
VariablePartDialog& CurrentVariablePartDialog();

}  // namespace tarvo::equipment
