// The duct size dialog: its layout for round and rectangular ducts and the texts handed back.
#include "tarvo/duct/palette/duct_size_dialog.h"

#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_template.h"

#include "host/ui/dialog_template.h"
#include "host/ui/messages.h"

namespace size_ids = tarvo::duct::duct_size;

namespace {

// A round duct has the diameter row only: the buttons move up under it and the client area ends
// below them. In the template's dialog units.
constexpr host::PointPx kRoundOkAtDlu{1, 20};
constexpr host::PointPx kRoundCancelAtDlu{42, 20};
constexpr int kRoundClientHeightDlu = 37;
constexpr int kLayoutMode = 2;  // the only mode its caller uses

void ShowAll(const host::Dialog& dialog, std::initializer_list<int> idList, bool show)
{
    for (const int id : idList)
        (void)dialog.Item(id).Show(show ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

// Moves a child to a point of its parent's client area, keeping its size.
void MoveTo(host::WindowHandle child, host::PointPx at)
{
    const host::RectPx r = child.PlacedRect();
    child.Place({at.x, at.y, at.x + r.Width(), at.y + r.Height()});
}

}  // namespace

DuctSize::DuctSize(host::Window* parent) : host::Dialog(tarvo::duct::DuctSizeTemplate(), parent)
{
}

DuctSize::~DuctSize() = default;

int DuctSize::DoModal(int value, int mode, int rectangular, host::PointPx screenPosition)
{
    m_value = value;
    m_mode = mode;
    m_rectangular = rectangular;
    m_position = screenPosition;
    return RunModal();
}

bool DuctSize::OnInit()
{
    (void)host::Dialog::OnInit();
    if (m_mode != kLayoutMode)
        return true;
    Item(size_ids::kWidthEdit).SetText(m_strW);
    Item(size_ids::kHeightEdit).SetText(m_strH);
    Item(size_ids::kDiameterEdit).SetText(m_strD);
    const bool rectangular = m_rectangular != 0;
    ShowAll(*this, {size_ids::kWidthLabel, size_ids::kHeightLabel, size_ids::kWidthEdit, size_ids::kHeightEdit},
            rectangular);
    ShowAll(*this, {size_ids::kDiameterLabel, size_ids::kDiameterEdit}, !rectangular);
    const host::RectPx r = Handle().PlacedRect();
    if (rectangular) {
        Handle().Place({m_position.x, m_position.y, m_position.x + r.Width(),
                        m_position.y + r.Height()});
        return true;
    }
    const host::SizePx base = host::DialogBaseUnits(Template());
    const auto toPixels = [&](host::PointPx dlu) {
        const host::RectPx px = host::DialogUnitsToPixels({dlu.x, dlu.y, dlu.x, dlu.y}, base);
        return host::PointPx{px.left, px.top};
    };
    MoveTo(Item(host::kIdOk), toPixels(kRoundOkAtDlu));
    MoveTo(Item(host::kIdCancel), toPixels(kRoundCancelAtDlu));
    const int frameHeight = r.Height() - Handle().ClientRect().Height();
    const int clientHeight = toPixels({0, kRoundClientHeightDlu}).y;
    Handle().Place({m_position.x, m_position.y, m_position.x + r.Width(),
                    m_position.y + clientHeight + frameHeight});
    return true;
}

void DuctSize::OnAccept()
{
    m_strW = Item(size_ids::kWidthEdit).Text();
    m_strH = Item(size_ids::kHeightEdit).Text();
    m_strD = Item(size_ids::kDiameterEdit).Text();
    End(host::kIdOk);
}
