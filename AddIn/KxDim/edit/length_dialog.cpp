/*
 * Shows a small box with the current length and turns the typed text into a new length and the end
 * that moves. OnAccept stores the change before it closes the box, so Length and SecondEnd hold
 * the result only after an OK.
 */
#include "AddIn/KxDim/edit/length_dialog.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/controls.h"

#include <cmath>

namespace kxdim {

std::optional<LengthChange> LengthChangeOf(const std::wstring& text, double shown)
{
    // With 1000 shown, ">50" gives 1050 at the first end and "<50" gives 1050 at the second. A
    // further sign in the rest, as in "><5", is refused.
    if (!text.empty() && (text.front() == L'>' || text.front() == L'<')) {
        const std::wstring rest = text.substr(1);
        if (rest.find_first_of(L"<>") != std::wstring::npos)
            return std::nullopt;
        return LengthChange{shown + host::WtoF(rest), text.front() == L'<'};
    }
    if (text.find_first_of(L"<>") != std::wstring::npos)
        return std::nullopt;
    // A plain number replaces the length: "300" gives 300 at the second end, "-300" gives 300 at
    // the first. Zero counts as not positive and so takes the first end.
    const double value = host::WtoF(text);
    return LengthChange{std::abs(value), value > 0.0};
}

}  // namespace kxdim

namespace {

host::DialogTemplate ModRouteTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = kxdim::length_ids::kResource,
                           .caption = L"",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kBorder,
                           .rectDlu = {0, 0, 60, 16}};
    t.items.push_back(
        {kxdim::length_ids::kLength, L"Edit", L"", {2, 2, 58, 14}, kBorder | kTabStop});
    return t;
}

}  // namespace

CModRoute::CModRoute(host::PointPx position, double length, host::Window* parent)
    : host::Dialog(ModRouteTemplate(), parent), m_position(position), m_shown(length)
{
}

CModRoute::~CModRoute() = default;

bool CModRoute::OnInit()
{
    const bool result = host::Dialog::OnInit();
    // Moves the box without resizing it: the placed width and height are added to the new corner.
    const host::RectPx placed = Handle().PlacedRect();
    (void)Handle().Place({m_position.x, m_position.y, m_position.x + (placed.right - placed.left),
                          m_position.y + (placed.bottom - placed.top)});
    (void)Item(kxdim::length_ids::kLength).SetText(host::Format(L"%.*g", 15, m_shown));
    return result;
}

void CModRoute::OnAccept()
{
    const auto change = kxdim::LengthChangeOf(Item(kxdim::length_ids::kLength).Text(), m_shown);
    if (!change)
        return;  // the box stays open
    m_change = *change;
    End(host::kIdOk);
}
