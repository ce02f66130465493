// The route quick edit's pop-up editor (template 206): at the cursor, the current size or height
// in an edit box, or with a list of sizes in a drop-down list, a vertical label ("サイズ" or "高さ"
// in the main plug-in's menu colours) and the direction the change runs along the route. OK gives
// the text chosen or typed and the direction.
#pragma once

#include "AddIn/KXToolAddIn/controls/color_static.h"
#include "AddIn/KXToolAddIn/controls/me_edit_box.h"
#include "AddIn/KXToolAddIn/quickedit/quick_edit_value.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>

namespace kxtool::edit_ids {
inline constexpr int kTemplate = 206;
inline constexpr int kValue = 200;
inline constexpr int kForward = 201;
inline constexpr int kReverse = 202;
inline constexpr int kSizes = 203;
inline constexpr int kLabel = 204;
}  // namespace kxtool::edit_ids

class CEditDialog : public host::Dialog {
public:
    // sizes: the choices (not owned, may be null or empty); position: the top-left corner on the
    // screen.
    CEditDialog(kxtool::EditKind kind, std::wstring value, host::PointPx position,
                const host::StringList* sizes, host::Window* parent = nullptr);

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    const std::wstring& Value() const { return m_value; }
    int Direction() const { return m_direction; }  // 0 forward, 1 reverse
    CColorStaticST& Label() { return m_label; }

    static host::DialogTemplate Template();

private:
    bool HasSizes() const { return m_sizes != nullptr && !m_sizes->empty(); }

    kxtool::EditKind m_kind;
    std::wstring m_value;
    host::PointPx m_position;
    const host::StringList* m_sizes;
    int m_direction = 0;
    CMeEditBox m_edit;
    host::ComboBox m_list;
    CColorStaticST m_label;
};
