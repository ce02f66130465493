// CHidePlaceDlg: dialog 912 "敷設場所と優先順位", the order of the wiring laying places (the first
// covers the others): a list of positions and places whose selected place moves up or down.
// It works on a copy; OK hands back the reordered copy, ｷｬﾝｾﾙ drops it. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <memory>

namespace host {
class ListView;
struct DialogTemplate;
}

namespace tarvo::hide_place {
inline constexpr int kTemplateId = 912;
inline constexpr int kPlaceList = 267;
inline constexpr int kUpButton = 496;
inline constexpr int kDownButton = 497;
// Shown when a move button is pressed without exactly one row selected.
inline constexpr wchar_t kOneRowOnly[] = L"１つだけ選択をしてから、ボタンを押してください。";

host::DialogTemplate HidePlaceTemplate();
}  // namespace tarvo::hide_place

class CHidePlaceDlg : public host::Dialog {
public:
    CHidePlaceDlg(host::StringList places, host::Window* parent = nullptr);
    ~CHidePlaceDlg() override;

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    // The places in their current order.
    const host::StringList& Places() const { return m_places; }
    // The list of positions and places (null before the window is made).
    host::ListView* List() const { return m_list.get(); }
    // The move of the ↑ (-1) or ↓ (+1) button on the selected row.
    void MoveSelected(int step);

private:
    host::StringList m_places;
    std::unique_ptr<host::ListView> m_list;
};
