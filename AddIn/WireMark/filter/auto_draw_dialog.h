// CAutoDrawDlg: the modal dialog "自動記入の設定" (template 225) in which the user chooses the
// work items that automatic writing treats; the choice is stored in section
// 配線条数自動記入フィルタ of KxConfig.ini, read by the automatic-writing command.
#pragma once

#include "AddIn/WireMark/filter/filter_lists.h"

#include "host/ui/dialog.h"

namespace wiremark::auto_draw {
inline constexpr int kResource = 225;
inline constexpr int kOtherList = 330;
inline constexpr int kTargetList = 331;
inline constexpr int kToTarget = 201;
inline constexpr int kAllToTarget = 202;
inline constexpr int kToOther = 203;
inline constexpr int kAllToOther = 204;
}  // namespace wiremark::auto_draw

class CAutoDrawDlg : public host::Dialog {
public:
    explicit CAutoDrawDlg(host::Window* parent = nullptr);
    ~CAutoDrawDlg() override;

    const wiremark::FilterLists& Lists() const { return m_lists; }

    bool OnInit() override;
    // OK: an empty target list is refused; else the codes are stored (kIdOk).
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void ShowLists();

    std::vector<wiremark::WorkItem> m_items;
    wiremark::FilterLists m_lists;
};
