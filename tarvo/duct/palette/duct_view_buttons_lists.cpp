// The list notifications the palette's command entry hands on first: a new selection, a typed
// size committed when its list loses the focus. Weak, so that the palette's full combo handling
// takes its place where it is linked in.
#include "tarvo/duct/palette/duct_view.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"

__attribute__((weak)) int CDuctView::OnComboNotify(unsigned commandParam)
{
    const int id = static_cast<int>(host::LowWord(commandParam));
    switch (static_cast<int>(host::HighWord(commandParam))) {
        case host::notify::kComboSelChange: OnListChanged(id); break;
        case host::notify::kComboKillFocus: CommitSizeText(id); break;
        default: break;
    }
    return 1;
}
