// CRootEditView: the hidden window (dialog 573, never shown) that carries a rework command over
// from a linked section drawing to its plan drawing. When a drawing becomes current the document
// reactor sends it 0x4400 (wParam 1); with a relay pending it sends the relay's command to the
// current drawing. Main thread only.
#pragma once

#include "host/ui/dialog.h"

namespace host {
struct DialogTemplate;
}

namespace tarvo::routeedit {
inline constexpr int kRootEditViewTemplateId = 573;
// The template of dialog 573: an empty frame with OK and ｷｬﾝｾﾙ.
host::DialogTemplate RootEditViewTemplate();
}  // namespace tarvo::routeedit

class CRootEditView : public host::Dialog {
public:
    explicit CRootEditView(host::Window* parent = nullptr);
    ~CRootEditView() override;

    host::LResult OnMessage(host::Message& m) override;
};

namespace tarvo::routeedit {

// Makes the view, hidden, as a child of the host's main frame on first use, and again when its
// window is gone; the plug-in's unload destroys it with the palettes. Its window; null when it
// cannot be made.
host::WindowHandle EnsureRootEditView();

}  // namespace tarvo::routeedit
