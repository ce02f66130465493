// The two-pane attribute frames and the splitter set-up they share.
#include "kxcomn/ui/att_frame.h"

#include "kxcomn/ui/att_view.h"
#include "kxcomn/ui/ent_view.h"

#include "host/ui/messages.h"
#include "host/ui/windows.h"

namespace kxcomn {

// Takes the panes over by value and hands one to each column from left to right; panes not yet
// handed over when a step fails are destroyed with the vector.
bool CreateSplitterPanes(host::Window& frame, host::Splitter& splitter,
                         std::vector<std::pair<std::unique_ptr<host::Window>, host::SizePx>> panes)
{
    if (!splitter.CreateStatic(frame, 1, static_cast<int>(panes.size()), host::kFirstPaneId))
        return false;
    for (std::size_t col = 0; col < panes.size(); ++col) {
        if (!splitter.CreateView(0, static_cast<int>(col), std::move(panes[col].first),
                                 panes[col].second)) {
            // Destroying the splitter keeps a half-built one out of the frame.
            splitter.Handle().Destroy();
            return false;
        }
    }
    splitter.Handle().ModifyExStyle(0, host::style::kExClientEdge);
    return true;
}

SplitterFrame::~SplitterFrame() = default;

host::LResult SplitterFrame::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCreate) {
        // The base class handles the message first, and OnCreateClient runs only if that succeeds.
        // Returning -1 to a create message makes the system give up the window.
        if (host::FrameWindow::OnMessage(m) == -1 || !OnCreateClient())
            return -1;
        return 0;
    }
    return host::FrameWindow::OnMessage(m);
}

}  // namespace kxcomn

namespace {

// Left goes to column 0 and Right to column 1, the places GetLeftPane and GetRightPane read. A
// changed order would make both casts fail and the getters return null.
template <class Left, class Right>
bool CreateTwoPanes(kxcomn::SplitterFrame& frame)
{
    std::vector<std::pair<std::unique_ptr<host::Window>, host::SizePx>> panes;
    panes.emplace_back(std::make_unique<Left>(), kxcomn::kLeftPaneSize);
    panes.emplace_back(std::make_unique<Right>(), kxcomn::kRightPaneSize);
    return kxcomn::CreateSplitterPanes(frame, frame.Splitter(), std::move(panes));
}

}  // namespace

CAttFrameWnd::CAttFrameWnd() = default;
CAttFrameWnd::~CAttFrameWnd() = default;

bool CAttFrameWnd::OnCreateClient()
{
    return CreateTwoPanes<CEntView, CAttView>(*this);
}

CEntView* CAttFrameWnd::GetLeftPane() const
{
    return PaneAs<CEntView>(0, 0);
}

CAttView* CAttFrameWnd::GetRightPane() const
{
    return PaneAs<CAttView>(0, 1);
}

CAttFrameWnd_KX::CAttFrameWnd_KX() = default;
CAttFrameWnd_KX::~CAttFrameWnd_KX() = default;

bool CAttFrameWnd_KX::OnCreateClient()
{
    // The pane classes named here must match the casts in the two getters below.
    return CreateTwoPanes<CEntView_KX, CAttView_KX>(*this);
}

CEntView_KX* CAttFrameWnd_KX::GetLeftPane() const
{
    return PaneAs<CEntView_KX>(0, 0);
}

CAttView_KX* CAttFrameWnd_KX::GetRightPane() const
{
    return PaneAs<CAttView_KX>(0, 1);
}
