#include "AddIn/KXOStdInfo/frames/pick_point.h"

#include "host/base/status.h"
#include "host/editor/document_view.h"
#include "host/editor/prompts.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxostd {

bool StdDwg_PickPoint(host::Point3d& point)
{
    // The modeless dialog holds the keyboard: the prompt needs the drawing's window to have it.
    const auto views = host::MdiChildWindows();
    if (!views.empty())
        (void)host::Post(views.front(), host::msg::kActivate, 1, 0);
    const host::PromptOptions options{.prompt = L"\n標準図を指示: "};
    for (;;) {
        const host::Answer<host::Point3d> answer = host::PromptPoint(options);
        if (answer.status == host::Status::Normal) {
            point = answer.value;
            return true;
        }
        if (answer.status == host::Status::Cancel)
            return false;
    }
}

}  // namespace kxostd
