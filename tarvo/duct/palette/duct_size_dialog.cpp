// The duct size dialog: its layout for round and rectangular ducts and the texts handed back.
#include "tarvo/duct/palette/duct_size_dialog.h"

#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_template.h"

#include "host/ui/dialog_template.h"
#include "host/ui/messages.h"

namespace size_ids = tarvo::duct::duct_size;

namespace {

constexpr int kRoundWidthPx = 120;
constexpr int kRoundHeightPx = 92;
constexpr host::PointPx kRoundOkAt{3, 34};
constexpr host::PointPx kRoundCancelAt{58, 34};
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
    MoveTo(Item(host::kIdOk), kRoundOkAt);
    MoveTo(Item(host::kIdCancel), kRoundCancelAt);
    Handle().Place({m_position.x, m_position.y, m_position.x + kRoundWidthPx,
                    m_position.y + kRoundHeightPx});
    return true;
}

void DuctSize::OnAccept()
{
    m_strW = Item(size_ids::kWidthEdit).Text();
    m_strH = Item(size_ids::kHeightEdit).Text();
    m_strD = Item(size_ids::kDiameterEdit).Text();
    End(host::kIdOk);
}
