// CLayoutList, dialog 216 "レイアウト一覧": the offered layouts with check boxes; OK keeps the
// ticked ones, in list order, as the chosen layouts of the plot. The list is the host's plain
// list view with check boxes.
#pragma once

#include "host/ui/dialog.h"

#include <memory>

namespace host {
class ListView;
}

namespace kxplot {

namespace layout_list {
inline constexpr int kResource = 216;
inline constexpr int kList = 286;
}  // namespace layout_list

host::DialogTemplate LayoutListTemplate();

class CLayoutList : public host::Dialog {
public:
    explicit CLayoutList(host::Window* parent = nullptr);
    ~CLayoutList() override;

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;
    host::ListView& List() { return *m_list; }

private:
    std::unique_ptr<host::ListView> m_list;  // control 286
};

}  // namespace kxplot
