// The attribute palettes: two floating bars titled 属性編集, each made by the first command that
// needs it and afterwards only moved and shown again. CDockAttWnd, the classic bar, hosts the
// common library's two-pane frame CAttFrameWnd_KX; CDockAttWnd_2011 hosts the plug-in's CAFrameWnd,
// whose one pane lists the merged attributes of the parts it was given. The commands
// KX_ATTR_EDIT2, KX_ATTR_EDIT and KX_ATTREDIT_SEC3D open them and push the listed parts to the
// 3D view. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/ui/control_bar.h"
#include "host/ui/geometry_px.h"

#include <memory>
#include <optional>

class CAFrameWnd;
class CAttFrameWnd_KX;
class CAView;

namespace host {
class Dialog;
}
namespace kxcomn {
class SplitterFrame;
}

namespace tarvo {

// What both bars share: the frame inside a modeless page dialog of the bar's title (so window
// actions reach the frame's controls by that title), laid out below a 6-pixel strip, Escape
// hiding the bar, and a border with a gripper while docked.
class AttributeBar : public host::ControlBar {
public:
    ~AttributeBar() override;

    // Makes the bar (title 属性編集, child, visible, clip-children) on the host's main frame with
    // size, lets it dock on dockSides (dock_side:: bits) and floats it with its top-left corner at
    // floatAt (screen). False when a window, the frame included, cannot be made.
    bool Make(host::SizePx size, unsigned dockSides, host::PointPx floatAt);
    // The frame; null before Make.
    kxcomn::SplitterFrame* Frame() const { return m_frame.get(); }

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;

protected:
    // Makes the frame object the bar hosts.
    virtual std::unique_ptr<kxcomn::SplitterFrame> NewFrame() const = 0;

private:
    void SizeChanged();
    void DrawBorders(host::Message& paint);

    std::unique_ptr<host::Dialog> m_page;
    std::unique_ptr<kxcomn::SplitterFrame> m_frame;
};

// The height of the strip above the frame, where the docked bar shows its gripper.
inline constexpr int kAttributeBarStripPx = 6;
// The attribute bar's place when the design-manager palette has no window: floating at
// (100, 100), 300 x 600, the classic bar's corner and a design-manager-like height.
inline constexpr host::RectPx kDefaultAttributeBarRect{100, 100, 400, 700};

// Where KX_ATTR_EDIT puts the attribute bar beside the design-manager palette's window rectangle:
// its left edge, 40 % of its height below its top, its width and 60 % of its height (fractions
// cut to whole pixels). An empty rectangle gives kDefaultAttributeBarRect.
host::RectPx AttributeBarPlace(const host::RectPx& designManager);
// The size the attribute bar is created with for a place of size: the frame's border and caption
// taken off (width - 3 above 4, height - 20 above 21), and on systems with a major version above
// 5 their thicker edges too (width - 8 above 9, height - 15 above 16).
host::SizePx AttributeBarCreateSize(host::SizePx place, int osMajorVersion);

// The attribute parts of selected, in order: a 3D block of a part stands for its 2D part unless
// that part is erased; an entity counts when it carries KX_ATTR.
host::ObjectIdList AttributePartsOf(const host::ObjectIdList& selected);

}  // namespace tarvo

// The classic attribute bar.
class CDockAttWnd : public tarvo::AttributeBar {
public:
    ~CDockAttWnd() override;
    CAttFrameWnd_KX* GetFrame() const;

protected:
    std::unique_ptr<kxcomn::SplitterFrame> NewFrame() const override;
};

// The attribute bar of KX_ATTR_EDIT.
class CDockAttWnd_2011 : public tarvo::AttributeBar {
public:
    ~CDockAttWnd_2011() override;
    CAFrameWnd* GetFrame() const;
    // The frame's merged attribute list; null before the bar was made.
    CAView* GetRightPane() const;

protected:
    std::unique_ptr<kxcomn::SplitterFrame> NewFrame() const override;
};

namespace tarvo {

// The bars as registered; null before their first command.
CDockAttWnd* ClassicAttributeBar();
CDockAttWnd_2011* AttributeBar2011();

// KX_ATTR_EDIT2: the attribute parts of the selection become the pick-first set and the classic
// bar's entity pane reads them; nothing when there are none or the selection is cancelled.
void AttrEdit2();
// KX_ATTR_EDIT: the classic bar for the RVM customer; otherwise the attribute bar beside the
// design-manager palette, listing the attribute parts of the selection (possibly none).
void AttrEdit();
// KX_ATTREDIT_SEC3D: each listed part of the attribute bar that still exists is reported to the 3D
// view as changed, with its linked sections following; nothing in a section drawing of a plan.
void AttrEditSec3D();

}  // namespace tarvo
