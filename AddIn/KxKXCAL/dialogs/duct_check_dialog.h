// cKCda_CheckInfoDlg (dialog 203 "ダクト属性"): the values the duct sizing computed for a picked
// duct, which 配置 places in the drawing as four text lines (dialogs/duct_check_text_jig.h).
#pragma once

#include "AddIn/KxKXCAL/calc/cal_element.h"
#include "AddIn/KxKXCAL/ui/custom_controls.h"

#include "host/ui/dialog.h"

#include <string>
#include <vector>

class cKCda_CheckInfoDlg : public host::Dialog {
public:
    explicit cKCda_CheckInfoDlg(host::Window* parent = nullptr);
    ~cKCda_CheckInfoDlg() override;

    virtual void SetValues(const DuctCheckValues& values);
    virtual void GetValues(DuctCheckValues& values) const;
    // The four values "%g", text height and width "%.1f".
    virtual void ShowValues();
    // Each field that is not empty, converted as typed (no range test); an empty one keeps its
    // value.
    virtual void ReadValues();

    bool OnInit() override;
    void OnAccept() override;  // 配置

private:
    DuctCheckValues m_values;
    cCustomEdit m_fields[6];
};

namespace kxcal {

// The four check lines, "%s %g %s": label, value, unit (風量, 風速, 単位圧損, 圧損).
std::vector<std::wstring> DuctCheckLines(const DuctCheckValues& values);

// The check dialog for the values; on 配置 the edited values go back into values and their lines
// are dragged to their place. true when the placement was started (the caller redraws).
bool ShowDuctCheckAndPlace(DuctCheckValues& values);

}  // namespace kxcal
