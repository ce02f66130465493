#include "AddIn/KXToolAddIn/app/message_filter.h"

#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"

#include "host/ui/message_filters.h"

namespace kxtool {

namespace {

// Main thread only.
bool gPumping = false;

}  // namespace

bool FilterToolMessage(const host::Message& /*message*/)
{
    if (gPumping)
        return false;
    const CMeStatusBar* bar = StatusBar();
    if (bar == nullptr || (bar->ClickMode() != 1 && !bar->DynamicTips()))
        return false;
    // Click editing and hover tips take their messages here once they are built.
    return false;
}

bool StartMessageFilter()
{
    gPumping = false;
    const host::Status status = host::AddWindowMessageFilter(&FilterToolMessage);
    return status == host::Status::Ok || status == host::Status::DuplicateKey;
}

void StopMessageFilter()
{
    (void)host::RemoveWindowMessageFilter(&FilterToolMessage);
    gPumping = false;
}

bool IsPumpingMessages()
{
    return gPumping;
}

PumpingMessages::PumpingMessages() : m_previous(gPumping)
{
    gPumping = true;
}

PumpingMessages::~PumpingMessages()
{
    gPumping = m_previous;
}

}  // namespace kxtool
