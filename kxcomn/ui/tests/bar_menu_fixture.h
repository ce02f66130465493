// Shared by the folder-bar menu tests: icon strips of our own, an owner window that writes down
// every notification the bar sends (copying what the pointers point at) and answers as told, and
// a fixture with a bar of three folders in a shown top-level window.
#pragma once

#include "kxcomn/module.h"
#include "kxcomn/ui/bar_menu_ctrl.h"

#include "host/ui/clock.h"
#include "host/ui/framework.h"
#include "host/ui/image.h"
#include "host/ui/image_list.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu_kit.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"
#include "host/ui/module_image_list.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace kxcomn::test {

inline constexpr host::Rgba kIconMask{255, 0, 255, 255};

// A strip of count square icons of sizePx: a coloured disc, square or diamond on the mask colour,
// one shape and colour per image.
inline host::Bitmap MakeIconStrip(int sizePx, int count)
{
    const host::Rgba colours[] = {
        {230, 180, 40, 255}, {80, 200, 90, 255}, {240, 90, 70, 255}, {90, 170, 240, 255}};
    host::Bitmap strip(sizePx * count, sizePx, kIconMask);
    for (int i = 0; i < count; ++i) {
        const host::Rgba colour = colours[i % 4];
        for (int y = 1; y < sizePx - 1; ++y) {
            for (int x = 1; x < sizePx - 1; ++x) {
                const int dx = 2 * x - sizePx + 1;
                const int dy = 2 * y - sizePx + 1;
                const int r = sizePx - 3;
                const bool inside = i % 3 == 0   ? dx * dx + dy * dy <= r * r
                                    : i % 3 == 1 ? true
                                                 : std::abs(dx) + std::abs(dy) <= r;
                if (inside)
                    strip.Set(i * sizePx + x, y, colour);
            }
        }
    }
    return strip;
}

// The strips are bitmap resources of the library under test ids, loaded as image lists the way
// a palette loads its icons.
inline void LoadStrip(host::ImageList& list, int sizePx)
{
    const unsigned id = 9000 + static_cast<unsigned>(sizePx);
    ASSERT_TRUE(host::RegisterModuleBitmap(LibraryModule(), id, MakeIconStrip(sizePx, 4)));
    ASSERT_EQ(host::LoadModuleImageList(list, LibraryModule(), id, sizePx, {255, 0, 255}), 4);
}

// One notification as the owner saw it.
struct SeenNotify {
    int code = 0;
    host::LParam value = 0;
    std::optional<BarNotifyInfo> info{};  // a copy, for the codes that pass one
    std::wstring text{};                  // what info.text pointed at
};

class BarOwner : public host::Window {
public:
    ~BarOwner() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id != WM_BARMENU_NOTIFY)
            return Default(m);
        SeenNotify seen;
        seen.code = static_cast<int>(m.wParam);
        seen.value = m.lParam;
        if (seen.code >= BarNotifyItemLabel && seen.code <= BarNotifyItemDrag) {
            const auto* info = host::PointerFromParam<const BarNotifyInfo>(m.lParam);
            seen.info = *info;
            if (info->text != nullptr)
                seen.text = info->text;
        }
        notes.push_back(seen);
        return seen.code == BarNotifyItemDrag ? acceptDrag : acceptLabel;
    }
    // The notifications with this code, in order.
    std::vector<SeenNotify> With(int code) const
    {
        std::vector<SeenNotify> found;
        for (const SeenNotify& n : notes)
            if (n.code == code)
                found.push_back(n);
        return found;
    }
    std::vector<SeenNotify> notes;
    host::LResult acceptDrag = 1;
    host::LResult acceptLabel = 1;
};

class BarMenuTest : public ::testing::Test {
protected:
    static constexpr host::RectPx kOwnerRect{100, 50, 400, 450};
    static constexpr host::RectPx kBarRect{10, 10, 170, 370};  // 160 by 360 client pixels

    void SetUp() override
    {
        host::ForgetShownMenu();
        savedKit = host::MenuKit();
        LoadStrip(small, 16);
        LoadStrip(large, 32);
        ASSERT_TRUE(owner.Create({.text = L"palette",
                                  .style = host::style::kPopup | host::style::kVisible,
                                  .rect = kOwnerRect}));
    }
    void TearDown() override
    {
        host::MenuKit() = savedKit;
        host::InputQueue::Get().Clear();
    }

    // Creates the bar with flags and fills three folders: 配管 with four items, ダクト with two,
    // 機器 with none. The second folder's items share a data word with the first's second item.
    void MakeBar(std::uint32_t flags, bool fill = true)
    {
        ASSERT_TRUE(bar->Create(host::style::kVisible, kBarRect, owner.Handle(), 100, flags));
        bar->SetImageList(&small, 1);
        bar->SetImageList(&large, 2);
        if (!fill)
            return;
        bar->AddFolder(L"配管", 10);
        bar->AddFolder(L"ダクト", 20);
        bar->AddFolder(L"機器", 30);
        bar->InsertItem(0, -1, L"Valve", 0, 101, L"KX_VALVE");
        bar->InsertItem(0, -1, L"Pump", 1, 102, L"KX_PUMP");
        bar->InsertItem(0, -1, L"Tank", 2, 103, L"KX_TANK");
        bar->InsertItem(0, -1, L"Gauge", 3, 104, L"KX_GAUGE");
        bar->InsertItem(1, -1, L"Fan", 0, 201, L"KX_FAN");
        bar->InsertItem(1, -1, L"Damper", 1, 102, L"KX_DAMPER");
    }

    // The centre of a rectangle, in screen coordinates of the bar->
    host::PointPx ScreenCentre(const host::RectPx& rect) const
    {
        return bar->Handle().ToScreen({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }
    static host::PointPx Centre(const host::RectPx& rect)
    {
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    host::RectPx IconRect(int item) const
    {
        host::RectPx rect;
        bar->GetIconRect(bar->GetSelFolder(), item, rect);
        return rect;
    }
    host::RectPx FolderRect(int folder) const
    {
        host::RectPx rect;
        EXPECT_TRUE(bar->GetFolderRect(folder, rect));
        return rect;
    }
    // Presses the left button at a client point; the press loop runs inside.
    void Press(host::PointPx client)
    {
        host::Send(bar->Handle(), host::msg::kLeftButtonDown, 0x1,
                   host::MakeLParam(client.x, client.y));
    }
    // Queues a move of the held mouse to a client point, or its release there.
    void QueueMove(host::PointPx client)
    {
        const host::PointPx s = bar->Handle().ToScreen(client);
        host::InputQueue::Get().Push(host::CursorMove{host::Point3d(s.x, s.y, 0)});
    }
    void QueueRelease(host::PointPx client)
    {
        const host::PointPx s = bar->Handle().ToScreen(client);
        host::InputQueue::Get().Push(host::MouseAction{host::Point3d(s.x, s.y, 0)});
    }
    std::vector<std::wstring> Labels() const
    {
        std::vector<std::wstring> labels;
        for (int i = 0; i < bar->GetItemCount(); ++i)
            labels.push_back(bar->GetItemText(i));
        return labels;
    }

    host::ImageList small;
    host::ImageList large;
    BarOwner owner;
    std::unique_ptr<CBarMenuCtrl> bar = std::make_unique<CBarMenuCtrl>();
    host::MenuKitOptions savedKit;
};

}  // namespace kxcomn::test
