// C3DRailDlg, dialog 102 "手摺": the steel of the top rails and of the supports (kind and member,
// the members offered being the kind's catalogue names the support template styles) and the
// widths L, M, R, the post spacing S and the heights U, D over a sketch of the handrail. A number
// is checked as its edit loses the focus; 配置 needs one width and one height above 0. It opens
// with the add-in's parameters and copies them back on 配置; Cancel copies nothing back.
#pragma once

#include "AddIn/3DRail/settings/rail_settings.h"
#include "AddIn/Steel3D/steel_catalogues.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

namespace rail {

// The frame the sketch is painted in.
class RailSketchFrame : public host::Window {
public:
    host::LResult OnMessage(host::Message& m) override;
};

class C3DRailDlg : public host::Dialog {
public:
    // params is written on 配置 only; catalogues and templateStyles are borrowed for the
    // dialog's life.
    C3DRailDlg(RailParams& params, const steel3d::SteelCatalogues& catalogues,
               const host::StringList& templateStyles);
    ~C3DRailDlg() override;

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    const RailParams& Values() const { return m_values; }

private:
    // The member list of a kind list, refilled from the kind's catalogue names.
    void FillMembers(host::ComboBox& kinds, host::ComboBox& members);
    void InitSteel(host::ComboBox& kinds, host::ComboBox& members, int& kind,
                   std::wstring& kindName, std::wstring& member);
    void OnKindChanged(host::ComboBox& kinds, host::ComboBox& members, int& kind,
                       std::wstring& kindName, std::wstring& member);
    // The edit's number checked and stored; false after a refusal (the focus is back on it).
    bool TakeNumber(int controlId, bool quiet);
    // R is kept at 0 and its edit disabled while M is 0.
    void FollowMiddleWidth();
    double* NumberOf(int controlId);

    RailParams& m_target;
    RailParams m_values;
    const steel3d::SteelCatalogues& m_catalogues;
    const host::StringList& m_templateStyles;
    host::ComboBox m_handrailKinds, m_handrailMembers, m_supportKinds, m_supportMembers;
    RailSketchFrame m_sketch;
};

}  // namespace rail
