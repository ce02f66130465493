// The route attribute pane, its show and hide, and the merge of the edited route attribute file.
#include "tarvo/common/windows/route_attr_pane.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/windows/palette_registry.h"

#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/up_att_frame.h"

#include "host/base/paths.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/canvas.h"
#include "host/ui/paint_scope.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// Shared by the bar and the record frame inside it.
constexpr unsigned kRouteAttrPaneStyle =
    host::style::kChild | host::style::kVisible | host::style::kClipChildren;
constexpr host::RectPx kRouteAttrPaneRect{0, 0, 600, 300};
constexpr host::PointPx kRouteAttrPaneCorner{100, 100};
// The strip above the frame where a docked bar would draw its gripper.
constexpr int kRouteAttrPaneStripPx = 6;
// A saved record has ten fields: the attribute ID is the third, its value the fourth.
constexpr std::size_t kRouteAttrRecordFields = 10;
// Zero-based positions within a ten-field record, counted from the start of that record.
constexpr std::size_t kRouteAttrIdField = 2;
constexpr std::size_t kRouteAttrValueField = 3;

// The one pending path of the program. ShowRouteAttrPane sets it and MergeRouteAttrFile clears it;
// the static inside the function is made at the first call.
std::wstring& PendingPath()
{
    static std::wstring path;
    return path;
}

// The fields of a palette attribute row, cut at every "|" exactly as stored.
host::StringList RouteAttrRowFields(const std::wstring& row)
{
    return host::Split(row, L"|");
}

}  // namespace

// Only the frame object is made here; its window comes in Make, so Frame() is usable as an object
// before any window exists.
CRootAttrView::CRootAttrView() : m_frame(std::make_unique<CUPAttFrameWnd>()) {}

CRootAttrView::~CRootAttrView()
{
    // The frame's windows go before the bar's own.
    m_frame.reset();
}

// The bar's window must exist first, since the frame is its child and takes its client rectangle.
// On failure the object stays half made, and ShowRouteAttrPane then drops it without registering
// it.
bool CRootAttrView::Make()
{
    host::FrameWindow& main = host::MainFrame();
    if (!CreateBar(main, tarvo::LoadText(tarvo::res::kRouteAttrPaneTitle), kRouteAttrPaneStyle,
                   kRouteAttrPaneRect, 0))
        return false;
    if (!m_frame->Create({.text = tarvo::LoadText(tarvo::res::kDebugKey),
                          .style = kRouteAttrPaneStyle,
                          .rect = Handle().ClientRect(),
                          .parent = Handle()}))
        return false;
    // The frame was created over the whole client area; this moves it below the strip.
    PlaceFrame();
    SetDockSides(host::dock_side::kNone);
    if (!main.FloatBar(*this, kRouteAttrPaneCorner))
        return false;
    ShowBar(true);
    return true;
}

bool CRootAttrView::CanFrameworkTakeFocus()
{
    return false;
}

void CRootAttrView::PlaceFrame()
{
    // A size message can reach the bar before the frame's window has been created, and there is
    // nothing to place then.
    if (!m_frame->Handle().Exists())
        return;
    host::RectPx rect = Handle().ClientRect();
    // The top edge never passes the bottom one. Example: a client area 4 pixels high gives a top
    // of min(6, 4) = 4 and so an empty frame, not an inverted rectangle.
    rect.top = std::min(rect.top + kRouteAttrPaneStripPx, rect.bottom);
    (void)m_frame->Handle().Place(rect);
}

host::LResult CRootAttrView::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kSize: {
            // The base class handles the new size first, then the frame is fitted to the resulting
            // client area.
            const host::LResult result = host::ControlBar::OnMessage(m);
            PlaceFrame();
            return result;
        }
        case host::msg::kPaint: {
            // The scope covers the drawing for this message, and the base class does not see the
            // message at all.
            host::PaintScope scope(m);
            DrawBorders(scope.Target(), Handle().ClientRect());
            return 0;
        }
        default:
            return host::ControlBar::OnMessage(m);
    }
}

void CRootAttrView::DrawBorders(host::Canvas& canvas, const host::RectPx& client) const
{
    // A bar that is not docked yields no side, and both that and floating end the drawing here.
    const std::optional<host::DockSide> side = IsDocked() ? DockedSide() : std::nullopt;
    if (!side || IsFloating())
        return;
    constexpr host::Rgb kFace{192, 192, 192}, kHighlight{255, 255, 255}, kShadow{128, 128, 128},
        kDark{0, 0, 0};
    constexpr int kBarPx = 3, kGapPx = 4;
    const bool horizontal = *side == host::DockSide::Top || *side == host::DockSide::Bottom;
    const auto gripper = [&](const host::RectPx& bar) {
        canvas.FillSolid(bar, kFace);
        canvas.Draw3dFrame(bar, kHighlight, kShadow);
    };
    if (horizontal) {
        // With a client area of 600 by 300 the line runs from x 2 to 600 between y 15 and 23, and
        // the grippers below take x 2 to 5 and 9 to 12, from y 2 to 298.
        canvas.Draw3dFrame({client.left + 2, client.top + 15, client.right, client.top + 23},
                           kHighlight, kDark);
        for (int i = 0; i < 2; ++i) {
            const int left = client.left + 2 + i * (kBarPx + kGapPx);
            gripper({left, client.top + 2, left + kBarPx, client.bottom - 2});
        }
    } else {
        // With the same 600 by 300 area the frame covers x 594 to 600, and the two grippers take y
        // 2 to 5 and 9 to 12, from x 2 to 580.
        canvas.Draw3dFrame({client.right - 6, client.top, client.right, client.bottom}, kHighlight,
                           kShadow);
        for (int i = 0; i < 2; ++i) {
            const int top = client.top + 2 + i * (kBarPx + kGapPx);
            gripper({client.left + 2, top, client.right - 20, top + kBarPx});
        }
    }
}

CRootAttrView* RouteAttrPane()
{
    // Null when the registry holds no palette of this kind, and also when the one it holds is of
    // another class.
    return dynamic_cast<CRootAttrView*>(tarvo::FindPalette(tarvo::PaletteKind::RouteAttribute));
}

const std::wstring& PendingRouteAttrFile()
{
    return PendingPath();
}

void ShowRouteAttrPane(const host::StringList& records, const std::wstring& path,
                       const std::wstring& caption, const std::wstring& title)
{
    // The path is stored before the pane is looked for, so it is pending even when the pane cannot
    // be made. A path still pending from an earlier show is replaced.
    PendingPath() = path;
    CRootAttrView* pane = RouteAttrPane();
    if (pane != nullptr && pane->Handle().Exists()) {
        pane->ShowBar(true);
    } else {
        // The new pane is registered only after Make succeeds. The registry then owns it, while
        // the raw pointer taken just before the move serves the rest of this call.
        auto made = std::make_unique<CRootAttrView>();
        if (!made->Make())
            return;
        pane = made.get();
        tarvo::RegisterPalette(tarvo::PaletteKind::RouteAttribute, std::move(made));
    }
    if (CUPEntView* view = pane->Frame().GetLeftPane())
        (void)view->DataDisp(records, path, caption, title, L"", L"");
}

void HideRouteAttrPane()
{
    const CRootAttrView* pane = RouteAttrPane();
    // The pane is only hidden; its windows, its registration and the pending path all stay for the
    // next show or merge.
    if (pane != nullptr && pane->Handle().Exists())
        KxComn_ShowWindow(pane->Handle(), 0);
}

void MergeRouteAttrFile(host::StringList& attrs, const host::StringList& excluded)
{
    // A reference to the shared path, so clearing it at the end is what makes PendingRouteAttrFile
    // return empty.
    std::wstring& path = PendingPath();
    if (path.empty() || KxComn_findFile(path.c_str()) == 0)
        return;
    // The rows are edited in a copy, and attrs is replaced in one step after the whole file has
    // been gone through.
    host::StringList merged = attrs;
    host::StringList fields;
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) == 0) {
        std::wstring key;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The file arrives as one flat list of fields, ten to a record. Example: the second
            // record fills 10 to 19, so its ID is at 12 and its value at 13.
            const std::size_t position = i % kRouteAttrRecordFields;
            if (position == kRouteAttrIdField) {
                // An excluded ID leaves key empty, and the value that follows is then skipped.
                if (std::find(excluded.begin(), excluded.end(), fields[i]) == excluded.end())
                    key = fields[i];
            } else if (position == kRouteAttrValueField && !key.empty()) {
                for (std::wstring& row : merged) {
                    host::StringList rowFields = RouteAttrRowFields(row);
                    if (rowFields.empty() || rowFields[0] != key)
                        continue;
                    // A row that holds nothing but its ID gets room for the value: "S401" with the
                    // value 5 becomes "S401|5". Fields behind the value are kept.
                    if (rowFields.size() < 2)
                        rowFields.resize(2);
                    rowFields[1] = fields[i];
                    row = host::Join(rowFields, L"|");
                    // Later rows with the same ID keep their values.
                    break;
                }
                // The key serves one value only, so it can't carry over into the next record.
                key.clear();
            }
        }
    }
    attrs = std::move(merged);
    // With an error code passed in, a failed deletion does not throw.
    std::error_code error;
    (void)std::filesystem::remove(host::NormalizePath(path), error);
    path.clear();
}
