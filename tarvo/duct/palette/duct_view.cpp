// The duct palette object: its template, start values and data exchange.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_pictures.h"
#include "tarvo/duct/palette/duct_view_template.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/icon.h"
#include "host/ui/dialog_template.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/list_view.h"
#include "host/ui/tool_tip.h"

namespace {

// A list's text both ways. Towards the list the first item beginning with the text (caseless) is
// selected; an editable list without one shows the text as typed.
void ExchangeListText(host::DataExchange& exchange, host::WindowHandle list, std::wstring& text)
{
    if (list.IsNull())
        return;
    if (exchange.Saving()) {
        text = list.Text();
        return;
    }
    const auto found = host::Send(list, host::msg::kComboSelectString, static_cast<host::WParam>(-1),
                                  host::LParamFromPointer(text.c_str()));
    if (found == host::kControlError)
        list.SetText(text);
}

// The FL both ways, through the model's FL list: towards the list its first row beginning with
// the FL (caseless) is chosen, else its field shows the FL as typed.
void ExchangeFL(host::DataExchange& exchange, CDuctView& palette)
{
    if (palette.Item(tarvo::duct::duct_view::kFLList).IsNull())
        return;
    tarvo::duct::DuctPaletteList& list = palette.m_flList;
    if (exchange.Saving()) {
        palette.m_strFL = palette.Item(tarvo::duct::duct_view::kFLList).Text();
        list.SetShown(palette.m_strFL);
        return;
    }
    if (const int row = list.FindStarting(palette.m_strFL); row >= 0)
        list.Choose(row);
    else
        list.SetShown(palette.m_strFL);
    tarvo::duct::ShowFLList(palette);
}

}  // namespace

CDuctView::CDuctView(host::Window* parent, bool startState)
    : host::Dialog(tarvo::duct::DuctViewTemplate(), parent), m_bStartState(startState)
{
    m_pDisplay = this;
}

CDuctView::~CDuctView()
{
    for (const host::IconHandle icon : m_buttonIcons)
        (void)host::DestroyIcon(icon);
}

host::LResult CDuctView::OnMessage(host::Message& m)
{
    // What the user did in a list the model holds goes into the model before anything reads it.
    if (m.id == host::msg::kCommand)
        tarvo::duct::TakeModelList(*this, static_cast<int>(host::LowWord(m.wParam)));
    if (host::LResult result = 0; OnPaletteMessage(m, result))
        return result;
    // The row chosen in the hatch list names its pattern through the pattern table; the
    // notification goes on to the dialog's own handling.
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kComboSelChange) &&
        static_cast<int>(host::LowWord(m.wParam)) == tarvo::duct::duct_view::kHatchPatternList) {
        FillHatchPatterns(m_hatchList.Chosen());
        DrawHatchPreview();
    }
    if (m.id == host::msg::kDrawItem) {
        const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
        if (record != nullptr && tarvo::duct::PaintHatchPreview(*this, *record))
            return 1;
    }
    if (m.id == host::msg::kCommand)
        (void)OnCommand(m.wParam, m.lParam);
    return host::Dialog::OnMessage(m);
}

void CDuctView::ExchangeData(host::DataExchange& exchange)
{
    using namespace tarvo::duct;
    ExchangeListText(exchange, Item(duct_view::kDiameterList), m_strSizeD);
    ExchangeFL(exchange, *this);
    ExchangeListText(exchange, Item(duct_view::kWidthList), m_strSizeW);
    ExchangeListText(exchange, Item(duct_view::kHeightList), m_strSizeH);
}
