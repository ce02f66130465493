// View: a window that shows content. It paints by DrawContent on a white background and is told
// once, when first shown, that it is about to be seen.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"

namespace host {

class Canvas;

class HOST_API View : public Window {
public:
    ~View() override;

    // Draws the content onto the client area (already filled white). Default: nothing.
    virtual void DrawContent(Canvas& canvas);
    // Called once, the first time the view is shown. Default: nothing.
    virtual void OnFirstShow();
    bool WasShown() const { return m_shown; }

    LResult OnMessage(Message& m) override;

private:
    bool m_shown = false;
};

}  // namespace host
