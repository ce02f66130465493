#include "AddIn/WireBundle/common/dialogs/general_size_detail_dialog.h"

#include "AddIn/WireBundle/common/dialogs/combo_entries.h"
#include "AddIn/WireBundle/common/files/size_lists.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/attribute_id_tables.h"
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"

namespace {

using namespace host::style;
namespace general_ids = wirebundle::general_detail_ids;

constexpr wchar_t kWiringPartsFolder[] = L"\\経路\\配線";
constexpr host::WParam kPartSelectionField = static_cast<host::WParam>(-1);
constexpr int kPartSelectionFieldPx = 15;

struct PartComboPlace {
    int id;
    host::RectPx rect;
};
constexpr PartComboPlace kPartCombos[] = {{general_ids::kDivision, {5, 3, 115, 400}},
                                          {general_ids::kKind, {120, 3, 270, 400}},
                                          {general_ids::kItem, {275, 3, 385, 400}}};

// A path's last name without its extension: what the part combos show.
std::wstring ShownName(const std::wstring& path)
{
    const std::size_t sep = path.find_last_of(L"\\/");
    std::wstring name = sep == std::wstring::npos ? path : path.substr(sep + 1);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

std::unique_ptr<CJComboBox> MakePartCombo(host::WindowHandle parent, const PartComboPlace& place)
{
    host::WindowSpec spec;
    spec.className = std::wstring(host::kComboBoxClass);
    spec.style = kChild | kVisible | kTabStop | kVScroll | kComboDropList | kComboOwnerDrawFixed |
                 kComboHasStrings;
    spec.rect = place.rect;
    spec.parent = parent;
    spec.id = place.id;
    const host::WindowHandle window = host::NewWindow(spec);
    auto combo = std::make_unique<CJComboBox>();
    if (window.IsNull() || !combo->Bind(window))
        return nullptr;
    combo->FormatList(1, 0, 0, 0, 0);
    (void)host::Send(window, host::msg::kComboSetItemHeight, kPartSelectionField,
                     kPartSelectionFieldPx);
    return combo;
}

void FillPartCombo(CJComboBox* combo, const host::StringList& names)
{
    if (combo == nullptr)
        return;
    combo->ResetContent(1, 0, 0, 0, 0);
    for (const std::wstring& name : names)
        (void)combo->AddItem(name, 0);
    (void)host::Send(combo->Handle(), host::msg::kComboSetItemHeight, kPartSelectionField,
                     kPartSelectionFieldPx);
    if (!names.empty())
        (void)combo->SetCurSel(0);
}

}  // namespace

namespace wirebundle {

host::DialogTemplate GeneralSizeDetailTemplate()
{
    host::DialogTemplate t{.id = general_ids::kResource,
                           .caption = L"詳細設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 255, 57}};
    const unsigned list = kComboDropList | kVScroll | kTabStop;
    t.items.push_back({general_ids::kWireGroup, L"ComboBox", L"", {4, 18, 44, 120}, list});
    t.items.push_back({general_ids::kWireSize, L"ComboBox", L"", {46, 18, 96, 120}, list});
    t.items.push_back({general_ids::kEarth, L"ComboBox", L"", {98, 18, 138, 120}, list});
    t.items.push_back({general_ids::kConduitGroup, L"ComboBox", L"", {140, 18, 170, 120}, list});
    t.items.push_back({general_ids::kConduitSize,
                       L"ComboBox",
                       L"",
                       {172, 18, 206, 120},
                       kComboDropDown | kVScroll | kTabStop});
    t.items.push_back({general_ids::kFreeText,
                       L"Edit",
                       L"",
                       {208, 18, 251, 30},
                       kBorder | kTabStop | kEditAutoHScroll});
    t.items.push_back({host::kIdOk,
                       L"Button",
                       L"OK",
                       {146, 38, 196, 52},
                       kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {200, 38, 251, 52}, kTabStop});
    return t;
}

}  // namespace wirebundle

namespace wirebundle::general {

CDetailDlg::CDetailDlg(host::Window* owner)
    : host::Dialog(wirebundle::GeneralSizeDetailTemplate(), owner), m_owner(owner)
{
}

CDetailDlg::~CDetailDlg() = default;

bool CDetailDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    m_division = MakePartCombo(Handle(), kPartCombos[0]);
    m_kind = MakePartCombo(Handle(), kPartCombos[1]);
    m_item = MakePartCombo(Handle(), kPartCombos[2]);
    host::StringList divisions;
    std::wstring firstPath;
    (void)RootComn_DivisionComboboxDataSetting(kWiringPartsFolder, divisions, firstPath);
    FillPartCombo(m_division.get(), divisions);
    SendSelectionChange(general_ids::kDivision);
    return result;
}

CJComboBox* CDetailDlg::PartCombo(int id) const
{
    switch (id) {
        case general_ids::kDivision:
            return m_division.get();
        case general_ids::kKind:
            return m_kind.get();
        case general_ids::kItem:
            return m_item.get();
        default:
            return nullptr;
    }
}

std::wstring CDetailDlg::PartText(int id) const
{
    const CJComboBox* combo = PartCombo(id);
    return combo != nullptr ? wirebundle::SelectedComboText(combo->Handle()) : std::wstring();
}

void CDetailDlg::SendSelectionChange(int control)
{
    (void)host::Send(Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(control),
                                      static_cast<unsigned>(host::notify::kComboSelChange)),
                     Item(control).AsLParam());
}

void CDetailDlg::SelectionChanged(int control)
{
    switch (control) {
        case general_ids::kDivision:
            FillKinds();
            break;
        case general_ids::kKind:
            FillItems();
            break;
        case general_ids::kItem:
            break;
        case general_ids::kWireGroup:
            FillSizesOf(general_ids::kWireGroup, general_ids::kWireSize, m_wireRows);
            return;
        case general_ids::kConduitGroup:
            FillSizesOf(general_ids::kConduitGroup, general_ids::kConduitSize, m_conduitRows);
            return;
        default:
            return;
    }
    ReloadSizeLists();
}

void CDetailDlg::FillKinds()
{
    host::StringList kinds;
    std::wstring firstPath;
    (void)RootComn_DivisionComboboxDataSetting(
        (std::wstring(kWiringPartsFolder) + L"\\" + PartText(general_ids::kDivision)).c_str(),
        kinds, firstPath);
    for (std::wstring& kind : kinds)
        kind = ShownName(kind);
    FillPartCombo(m_kind.get(), kinds);  // none: the kind combo is left empty
    SendSelectionChange(general_ids::kKind);
}

void CDetailDlg::FillItems()
{
    host::StringList items;
    const std::wstring kindFolder = KindFolder();
    if (!kindFolder.empty()) {
        std::wstring unused;
        RootComn_KindComboboxDataSetting(kindFolder.c_str(), items, unused);
    }
    for (std::wstring& item : items)
        item = ShownName(item);
    FillPartCombo(m_item.get(), items);
}

std::wstring CDetailDlg::KindFolder() const
{
    const auto parts = kxcomn::StandardPartsFolder();
    if (!parts)
        return {};
    return host::Format(L"%s\\経路\\配線\\%s\\%s", *parts, PartText(general_ids::kDivision),
                        PartText(general_ids::kKind));
}

void CDetailDlg::ReloadSizeLists()
{
    const std::wstring kindFolder = KindFolder();
    if (kindFolder.empty())
        return;  // no standard-parts folder: the lists stay as they are
    m_listFolder = kindFolder;
    const auto read = [&](const wchar_t* name) {
        return wirebundle::ReadSizeRows(host::ToPath(host::Format(L"%s\\%s", m_listFolder, name)));
    };
    // A file that cannot be read leaves the list it feeds as it was.
    if (auto rows = read(L"配線サイズ.dat"); !rows.empty()) {
        m_wireRows = std::move(rows);
        wirebundle::FillCombo(Item(general_ids::kWireGroup), wirebundle::SizeGroups(m_wireRows));
    }
    if (const auto rows = read(L"アースサイズ.dat"); !rows.empty())
        wirebundle::FillCombo(Item(general_ids::kEarth), wirebundle::SizeGroups(rows));
    if (auto rows = read(L"管路材サイズ.dat"); !rows.empty()) {
        m_conduitRows = std::move(rows);
        wirebundle::FillCombo(Item(general_ids::kConduitGroup),
                              wirebundle::SizeGroups(m_conduitRows));
    }
    SendSelectionChange(general_ids::kWireGroup);
    SendSelectionChange(general_ids::kConduitGroup);
}

void CDetailDlg::FillSizesOf(int groupControl, int sizeControl,
                             const std::vector<host::StringList>& rows)
{
    const std::wstring group = wirebundle::SelectedComboText(Item(groupControl));
    if (!group.empty())
        wirebundle::FillCombo(Item(sizeControl), wirebundle::SizesOfGroup(rows, group));
}

std::wstring CDetailDlg::ReadDetailText() const
{
    const auto parts = kxcomn::StandardPartsFolder();
    if (!parts)
        return {};
    const std::wstring item = PartText(general_ids::kItem);
    const std::wstring table =
        host::Format(L"%s\\経路\\配線\\%s\\%s\\%s\\%s.csv", *parts,
                     PartText(general_ids::kDivision), PartText(general_ids::kKind), item, item);
    host::StringList fields;
    if (KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return {};
    const CAttributeData attributes;
    return attributes.GetValueAtt(&fields, L"S501") + L"|" +
           attributes.GetValueAtt(&fields, L"S020");
}

void CDetailDlg::OnAccept()
{
    m_sizeText = wirebundle::GeneralSizeText(
        wirebundle::SelectedComboText(Item(general_ids::kWireGroup)),
        wirebundle::SelectedComboText(Item(general_ids::kWireSize)),
        wirebundle::SelectedComboText(Item(general_ids::kEarth)),
        wirebundle::SelectedComboText(Item(general_ids::kConduitGroup)),
        Item(general_ids::kConduitSize).Text(), Item(general_ids::kFreeText).Text());
    m_detailText = ReadDetailText();
    if (m_owner != nullptr)
        (void)host::Post(m_owner->Handle(), wirebundle::kTrunkSizeChosenMessage,
                         host::WParamFromPointer(&m_sizeText),
                         host::LParamFromPointer(&m_detailText));
}

void CDetailDlg::OnDismiss()
{
    if (m_owner != nullptr)
        (void)host::Post(m_owner->Handle(), wirebundle::kTrunkSizeCancelledMessage, 0, 0);
    (void)Handle().Show(host::ShowCommand::Hide);
}

host::LResult CDetailDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kComboSelChange)) {
        SelectionChanged(static_cast<int>(host::LowWord(m.wParam)));
        return 0;
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace wirebundle::general
