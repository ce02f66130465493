// CStoolDlg, dialog 102 "踏み台": the number of steps, the board thickness, the steel kind and
// size, the height, width and the two depths, over a line drawing of the stool. It opens with the
// add-in's stool parameters; 配置 checks the fields in order and, when all pass, copies them back
// and ends with OK. Enter does nothing; Cancel copies nothing back.
#pragma once

#include "AddIn/3DStep/settings/stool_settings.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

namespace step {

// The frame the line drawing is painted in.
class StoolSketchFrame : public host::Window {
public:
    host::LResult OnMessage(host::Message& m) override;
    int stepIndex = 0;
};

class CStoolDlg : public host::Dialog {
public:
    // Works on a copy of params; the size lists serve kind 0 and every other kind.
    CStoolDlg(StoolParams& params, const host::StringList& angleSizes,
              const host::StringList& squareTubeSizes);
    ~CStoolDlg() override;

    bool OnInit() override;
    void OnAccept() override {}  // Enter and the hidden default button
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    const StoolSketchFrame& Sketch() const { return m_sketch; }

private:
    void OnStepsChanged();
    void OnKindChanged();
    void OnPlace();
    // Shows the message with the error icon and puts the focus on the control.
    void Refuse(int controlId, const wchar_t* message);
    double RealOf(int controlId) const;

    StoolParams& m_target;
    StoolParams m_values;
    const host::StringList& m_angleSizes;
    const host::StringList& m_squareTubeSizes;
    bool m_initialising = true;
    int m_shownKind = -1;  // the kind whose sizes the size list shows
    host::ComboBox m_steps, m_kinds, m_sizes;
    StoolSketchFrame m_sketch;
};

}  // namespace step
