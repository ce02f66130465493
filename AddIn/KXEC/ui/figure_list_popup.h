// cKxEc_ImgListDlg: the borderless popup the main dialog's "○" button opens, one preview and
// one label per circuit figure; a click chooses the figure and closes the popup. Main thread.
#pragma once

#include "AddIn/KXEC/records/circuit_context.h"
#include "AddIn/KXEC/ui/figure_items.h"

#include "host/ui/dialog.h"
#include "host/ui/image_list.h"
#include "host/ui/list_view.h"

#include <functional>
#include <string>
#include <vector>

namespace kxec::figure_ids {
inline constexpr int kResource = 202;
inline constexpr int kList = 214;
inline constexpr int kPreviewPx = 45;
}  // namespace kxec::figure_ids

class cKxEc_ImgListDlg : public host::Dialog {
public:
    using Chooser = std::function<void(const std::wstring& file)>;

    // at: the screen point of the popup's top-left corner before it is moved 150 pixels left.
    cKxEc_ImgListDlg(host::Window* parent, const kxec::CircuitContext& context, Chooser choose);
    ~cKxEc_ImgListDlg() override;

    void SetPosition(int x, int y);
    const host::ListView& List() const { return m_list; }

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void Choose(int item);

    kxec::CircuitContext m_context;
    Chooser m_choose;
    std::vector<kxec::FigureItem> m_items;
    host::PointPx m_at{};
    host::ListView m_list;
    host::ImageList m_images;
};
