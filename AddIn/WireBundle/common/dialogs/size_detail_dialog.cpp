#include "AddIn/WireBundle/common/dialogs/size_detail_dialog.h"

#include "AddIn/WireBundle/common/dialogs/combo_entries.h"
#include "AddIn/WireBundle/common/files/size_lists.h"

#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"

namespace {

using namespace host::style;
namespace ids = wirebundle::size_detail_ids;

void SelectEntry(host::WindowHandle combo, std::optional<std::size_t> index)
{
    if (index)
        (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(*index));
}

}  // namespace

namespace wirebundle {

host::DialogTemplate SizeDetailTemplate()
{
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"配線サイズ詳細",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 174, 45}};
    const unsigned list = kComboDropList | kVScroll | kTabStop;
    t.items.push_back({ids::kWireGroup, L"ComboBox", L"", {6, 6, 56, 100}, list});
    t.items.push_back({ids::kWireSize, L"ComboBox", L"", {60, 6, 110, 100}, list});
    t.items.push_back({ids::kEarth, L"ComboBox", L"", {114, 6, 168, 100}, list});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {62, 26, 112, 40}, kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {116, 26, 168, 40}, kTabStop});
    return t;
}

std::filesystem::path SizeListFolder(const std::wstring& systemFolder, bool trunk)
{
    return host::ToPath(systemFolder) / host::ToPath(L"複数配線") /
           host::ToPath(trunk ? L"幹線" : L"一般");
}

}  // namespace wirebundle

CDetailDlg::CDetailDlg(bool trunk, int row, std::wstring fieldText,
                       const std::wstring& systemFolder, host::Window* owner)
    : host::Dialog(wirebundle::SizeDetailTemplate(), owner),
      m_row(row),
      m_fieldText(std::move(fieldText)),
      m_listFolder(wirebundle::SizeListFolder(systemFolder, trunk)),
      m_owner(owner)
{
}

CDetailDlg::~CDetailDlg() = default;

bool CDetailDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    (void)m_earths.Bind(Item(ids::kEarth));
    (void)m_wireSizes.Bind(Item(ids::kWireSize));
    (void)m_wireGroups.Bind(Item(ids::kWireGroup));
    m_wireRows = wirebundle::ReadSizeRows(m_listFolder / host::ToPath(L"配線サイズ.dat"));
    const host::StringList earths = wirebundle::SizeGroups(
        wirebundle::ReadSizeRows(m_listFolder / host::ToPath(L"アースサイズ.dat")));
    wirebundle::FillCombo(Item(ids::kEarth), earths);
    wirebundle::FillCombo(Item(ids::kWireGroup), wirebundle::SizeGroups(m_wireRows));
    const wirebundle::SizeSelection selection =
        wirebundle::MatchSizeText(m_fieldText, m_wireRows, earths);
    SelectEntry(Item(ids::kWireGroup), selection.group);
    FillSizesOfGroup();  // always, whatever matched
    SelectEntry(Item(ids::kWireSize), selection.size);
    SelectEntry(Item(ids::kEarth), selection.earth);
    return result;
}

std::wstring CDetailDlg::Chosen(int control) const
{
    return wirebundle::SelectedComboText(Item(control));
}

void CDetailDlg::FillSizesOfGroup()
{
    const std::wstring group = Chosen(ids::kWireGroup);
    if (!group.empty())
        wirebundle::FillCombo(Item(ids::kWireSize), wirebundle::SizesOfGroup(m_wireRows, group));
}

void CDetailDlg::OnAccept()
{
    m_sizeText = wirebundle::CustomerSizeText(Chosen(ids::kWireGroup), Chosen(ids::kWireSize),
                                              Chosen(ids::kEarth));
    if (m_owner != nullptr)
        (void)host::Post(m_owner->Handle(), wirebundle::kSizeChosenMessage,
                         host::WParamFromPointer(&m_sizeText), m_row);
    End(host::kIdOk);
}

void CDetailDlg::OnDismiss()
{
    if (m_owner != nullptr)
        (void)host::Post(m_owner->Handle(), wirebundle::kSizeCancelledMessage, 0, m_row);
    host::Dialog::OnDismiss();
}

host::LResult CDetailDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const unsigned code = host::HighWord(m.wParam);
        if (code == static_cast<unsigned>(host::notify::kComboSelChange) &&
            id == ids::kWireGroup) {
            FillSizesOfGroup();
            return 0;
        }
        if (code == static_cast<unsigned>(host::notify::kComboDropDown)) {
            for (CExComboBox* list : {&m_earths, &m_wireSizes, &m_wireGroups})
                if (list->Handle() == Item(id))
                    (void)list->OnDropDown();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
