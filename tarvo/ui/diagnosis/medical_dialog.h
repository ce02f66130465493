// The dialog of the system diagnosis, CMedical (template 520 "ｼｽﾃﾑ診断"): the fault lines in red,
// one a row, in the owner-drawn list CMedList, and an OK button. Main thread only.
#pragma once

#include "host/ui/controls.h"
#include "host/ui/dialog.h"
#include "host/ui/list_box.h"

#include <string>
#include <vector>

namespace medical_dialog {
inline constexpr int kResource = 520;
inline constexpr int kFaultList = 267;
}  // namespace medical_dialog

host::DialogTemplate MedicalTemplate();

class CMedList : public host::ListBox {
public:
    ~CMedList() override;

    static constexpr int kItemHeightPx = 20;
    static constexpr host::Rgb kFaultColor{255, 0, 0};

    // Binds the list box id of dialog and makes its rows 20 pixels high; false without it.
    bool Attach(host::WindowHandle dialog, int id);
    // The row's text in red on the row's background, one line, left-aligned; nothing for row -1.
    void DrawItem(const host::DrawItemRecord& item);
    void MeasureItem(host::MeasureItemRecord& item) const;

    bool OnReflected(host::Message& m, host::LResult& result) override;
};

class CMedical : public host::Dialog {
public:
    CMedical(std::vector<std::wstring> faults, host::Window* parent);
    ~CMedical() override;

    const std::vector<std::wstring>& Faults() const { return m_faults; }

    // Centres the dialog over its parent and fills the list with the faults in order.
    bool OnInit() override;

private:
    std::vector<std::wstring> m_faults;
    CMedList m_list;
};
