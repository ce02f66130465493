// The plug-in's one-pane attribute frames.
#include "tarvo/app/attribute_frames.h"

#include "kxcomn/ui/a_view.h"
#include "kxcomn/ui/att_view.h"
#include "kxcomn/ui/ent_view.h"

namespace {

// Builds the single CAView pane that both frame classes show, each calling it from OnCreateClient.
// The accessors then all look at pane (0, 0) and differ only in the class they cast it to, so a
// mismatch shows up as null.
bool CreateMergedViewPane(kxcomn::SplitterFrame& frame)
{
    std::vector<std::pair<std::unique_ptr<host::Window>, host::SizePx>> panes;
    panes.emplace_back(std::make_unique<CAView>(), tarvo::kAttributePaneSize);
    // Moving the list hands the view over; the result becomes that of OnCreateClient.
    return kxcomn::CreateSplitterPanes(frame, frame.Splitter(), std::move(panes));
}

}  // namespace

CAFrameWnd::CAFrameWnd() = default;
CAFrameWnd::~CAFrameWnd() = default;

bool CAFrameWnd::OnCreateClient()
{
    return CreateMergedViewPane(*this);
}

CAView* CAFrameWnd::GetRightPane() const
{
    return PaneAs<CAView>(0, 0);
}

CEntView* CAFrameWnd::GetLeftPane() const
{
    return PaneAs<CEntView>(0, 0);
}

CAFrameWnd_KX::CAFrameWnd_KX() = default;
CAFrameWnd_KX::~CAFrameWnd_KX() = default;

bool CAFrameWnd_KX::OnCreateClient()
{
    return CreateMergedViewPane(*this);
}

CAttView_KX* CAFrameWnd_KX::GetRightPane() const
{
    return PaneAs<CAttView_KX>(0, 0);
}

CEntView_KX* CAFrameWnd_KX::GetLeftPane() const
{
    return PaneAs<CEntView_KX>(0, 0);
}
