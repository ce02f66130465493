// Views: paint through PaintScope and DrawContent; first show.
#include "host/ui/view.h"

#include "host/ui/canvas.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"

namespace host {

View::~View() = default;

void View::DrawContent(Canvas&) {}

void View::OnFirstShow() {}

LResult View::OnMessage(Message& m)
{
    switch (m.id) {
        case msg::kPaint: {
            PaintScope scope(m);
            scope.Target().FillSolid(scope.Invalid(), classic_color::kWindow);
            DrawContent(scope.Target());
            return 0;
        }
        case msg::kShowWindow:
            if (m.wParam != 0 && !m_shown) {
                m_shown = true;
                OnFirstShow();
            }
            return Default(m);
        default:
            return Default(m);
    }
}

}  // namespace host
