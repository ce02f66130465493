// The route attribute pane: a floating bar titled 経路属性編集 that shows the attribute records a
// new duct or pipe route will carry, in the common library's record frame, which writes the
// user's edits into the route attribute file RootAttr.dat. The palettes show it from their
// attribute button, hide it whenever a route drag starts or their attribute list changes, and
// merge the edited values back into their attribute list. The pane is made on the first show and
// then kept while the host runs. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/control_bar.h"

#include <memory>
#include <string>

namespace host {
class Canvas;
}
class CUPAttFrameWnd;
class CUPEntView;

// The bar: the record frame below a 6-pixel strip. Docked it draws its border and gripper
// (DrawBorders); the pane is made with docking off, so floating it draws nothing of its own.
class CRootAttrView : public host::ControlBar {
public:
    CRootAttrView();
    ~CRootAttrView() override;

    // Makes the bar on the host's main frame (0,0)-(600,300), docking off, floating at screen
    // point (100,100), and shown; false when a window cannot be made.
    bool Make();
    CUPAttFrameWnd& Frame() const { return *m_frame; }

    host::LResult OnMessage(host::Message& m) override;
    // False: the host never moves the keyboard focus into the pane, so typing after a show
    // still goes where it went before (the pane's own controls take it when clicked).
    bool CanFrameworkTakeFocus() override;
    // The border hook of the docked states on the client rectangle: docked on top or bottom a
    // raised line from 2 pixels right of the left edge at heights 15 to 23 and two vertical
    // gripper bars at the left; docked left or right a 6-pixel 3D frame at the right edge and two
    // horizontal gripper bars at the top, stopping 20 pixels short of the right edge. Each gripper
    // bar is 3 pixels wide, 4 apart, in the button face colour framed in highlight and shadow.
    // Nothing when floating or not docked.
    void DrawBorders(host::Canvas& canvas, const host::RectPx& client) const;

private:
    void PlaceFrame();

    std::unique_ptr<CUPAttFrameWnd> m_frame;
};

// Remembers path as the pending route attribute file, shows the pane (making it on first use)
// and hands its entity view the records with caption and edit title.
void ShowRouteAttrPane(const host::StringList& records, const std::wstring& path,
                       const std::wstring& caption, const std::wstring& title);
// Hides the pane when it exists and has a window; otherwise nothing.
void HideRouteAttrPane();
// Takes the values the user edited in the pane back into attrs (rows "ID|value|..."): for each
// record of the pending file whose attribute ID (field 3) is not in excluded, the first row of
// attrs with that ID gets the record's value (field 4). Then the file is deleted and forgotten.
// Without a pending file, or one that cannot be opened, attrs and the path stay.
void MergeRouteAttrFile(host::StringList& attrs, const host::StringList& excluded);

// The pane; null before the first show.
CRootAttrView* RouteAttrPane();
// The route attribute file the pane was last given and not yet merged; empty when none.
const std::wstring& PendingRouteAttrFile();
