/*
 * Offers plot style names in an editable combo box and keeps the text the user leaves in it. The
 * constructor just stores the drawing pointer; the names are read in OnInit, so the drawing has to
 * live until then. Accepting copies the box's text and ends the dialog.
 */
#include "AddIn/KxXrefCommands/ui/print_style_dialog.h"

#include "host/db/database.h"
#include "host/dxf/plot_style_names.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace style_ids = kxxref::print_style_ids;

namespace {

host::DialogTemplate PrintStyleTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = style_ids::kResource,
                           .caption = L"印刷スタイル選択",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 160, 48}};
    // The rectangle is 94 units high in a box of 48 because a combo box's height includes its
    // dropped list.
    t.items.push_back({style_ids::kStyles,
                       L"ComboBox",
                       L"",
                       {6, 6, 154, 100},
                       kComboDropDown | kComboSort | kVScroll | kTabStop});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {46, 28, 96, 42}, kButtonDefaultPush | kTabStop});
    t.items.push_back(
        {host::kIdCancel, L"Button", L"キャンセル", {102, 28, 154, 42}, kButtonPush | kTabStop});
    return t;
}

}  // namespace

XrefPrintStyle::XrefPrintStyle(const host::Database* db, host::Window* parent)
    : host::Dialog(PrintStyleTemplate(), parent), m_db(db)
{
}

XrefPrintStyle::~XrefPrintStyle() = default;

bool XrefPrintStyle::OnInit()
{
    const bool result = host::Dialog::OnInit();
    // The working drawing can be null as well; the list then stays empty and the box still opens.
    const host::Database* db = m_db != nullptr ? m_db : host::WorkingDatabase();
    const host::WindowHandle box = Item(style_ids::kStyles);
    // Blank names are left out. As the box sorts its entries, index 0 selected below is the first
    // in sort order, not the first one read.
    if (db != nullptr)
        for (const std::wstring& name : host::dxf::PlotStyleNames(*db))
            if (!name.empty())
                (void)host::Send(box, host::msg::kComboAddString, 0,
                                 host::LParamFromPointer(name.c_str()));
    (void)host::Send(box, host::msg::kComboSetCurSel, 0);
    return result;
}

void XrefPrintStyle::OnAccept()
{
    // The text is taken, not the selected entry, so a typed name that is not in the list is
    // returned too.
    m_result = Item(style_ids::kStyles).Text();
    End(host::kIdOk);
}
