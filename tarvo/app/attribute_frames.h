// The main plug-in's attribute frames: a frame whose only pane, in a 1 x 1 static splitter, is the
// common library's merged attribute view CAView. CAFrameWnd is the client of the docked
// attribute palette; CAFrameWnd_KX is the same frame with accessors typed for the KX views. Both
// are exported from the plug-in.
#pragma once

#include "kxcomn/ui/att_frame.h"

class CAView;
class CAttView_KX;
class CEntView;
class CEntView_KX;

namespace tarvo {
// The initial size of the one pane.
inline constexpr host::SizePx kAttributePaneSize{100, 200};
}  // namespace tarvo

class [[gnu::visibility("default")]] CAFrameWnd : public kxcomn::SplitterFrame
{
public:
    CAFrameWnd();
    ~CAFrameWnd() override;
    bool OnCreateClient() override;
    // The pane as CAView; null when absent or of another class.
    CAView* GetRightPane() const;
    // The pane as an entity view: null, since the pane is a CAView.
    CEntView* GetLeftPane() const;
};

class [[gnu::visibility("default")]] CAFrameWnd_KX : public kxcomn::SplitterFrame
{
public:
    CAFrameWnd_KX();
    ~CAFrameWnd_KX() override;
    bool OnCreateClient() override;
    // The pane as CAttView_KX: null for a frame built here, whose pane is a CAView.
    CAttView_KX* GetRightPane() const;
    CEntView_KX* GetLeftPane() const;
};
