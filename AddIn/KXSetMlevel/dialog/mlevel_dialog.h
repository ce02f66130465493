// Mlevel: the modeless pit depth study dialog "桝深さ検討ツール". Three ground-level points A, B
// and C are picked as level texts or positions; "計算実行" takes a pit's level from the plane
// through them and writes it after a question; "ﾚﾍﾞﾙ設定" writes the field's level into every
// pit of a selection. Each action cancels a waiting command, focuses the drawing and locks the
// document around its prompts and changes. Main thread only.
#pragma once

#include "AddIn/KxKXMSL/ui/custom_edit.h"

#include "host/db/ids.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

class Mlevel : public host::Dialog {
public:
    explicit Mlevel(host::Window* parent = nullptr);
    ~Mlevel() override;

    // Clears the points and flags (the first pick asks for a position) and the field to 0.
    bool OnInit() override;
    // "ﾚﾍﾞﾙ設定": the field's level into every pit selected; the dialog stays open.
    void OnAccept() override;
    // Erases the marks, cancels a waiting command, destroys the window and sends KX_BOX_TOOL.
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    void OnPointA();
    void OnPointB();
    void OnPointC();
    void OnThreePoints();
    void OnCalculate();
    // Writes the field's level into the pit; true when something was written.
    bool SetPitLevel(host::ObjectId pit);

    // The field's level as last exchanged.
    double PitLevel() const { return m_pitLevel; }

private:
    void OnPoint(int index, host::ComboBox& list);
    void OnKillFocusList(host::ComboBox& list);
    void Mlevel_EnableCalculate();

    host::ComboBox m_listC;
    host::ComboBox m_listB;
    host::ComboBox m_listA;
    cKXMSL_CustomEdit m_pitField;
    double m_pitLevel = 0;
};

namespace kxmlevel {

// The number (leading decimal, 0 when none) of the list's selected entry; 0 without a selection.
double SelectedLevel(const host::ComboBox& list);
// Selects the first entry beginning with text (ignoring case), or appends text and selects it.
void SelectOrAppend(host::ComboBox& list, const std::wstring& text);

}  // namespace kxmlevel
