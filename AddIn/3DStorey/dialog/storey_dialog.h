// CMainDlg, the storey dialog: a modeless window beside the drawing whose element buttons set up
// the element and start KX_3DSTOREY_CREATE. Closing it only hides it.
#pragma once

#include "AddIn/3DStorey/storey/element_params.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <string>

namespace storey {

class CMainDlg : public host::Dialog {
public:
    explicit CMainDlg(std::wstring mainSettingsFile);
    ~CMainDlg() override;

    bool OnInit() override;
    void OnAccept() override {}
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // Selects the storey-height text in list 717, inserting it in numeric order when needed.
    void SetStoreyHeight(const std::wstring& text);
    // The element button of the kind: false after a refused check (its message shown).
    bool PressElement(ElementKind kind);
    // The view mode, the four lists, the angle button and 設定 (the element drag holds them).
    void EnableSettings(bool enabled);
    // The four lists by their control id (717, 718, 719, 219).
    host::ComboBox& Combo(int id);

private:
    void FillLists(bool skeletonOption);
    void KeepTypedNumber(host::ComboBox& combo);
    void TakeAngleFromLine();
    double AngleOfEdit() const;

    std::wstring m_mainSettingsFile;
    host::ComboBox m_height, m_drop, m_depth, m_slab;
};

}  // namespace storey
