#include "AddIn/KXUserParts/pages/point_page.h"

#include "AddIn/KXUserParts/app/main_settings.h"
#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/shared/language_texts.h"

#include "host/base/numbers.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace ids = kxup::point_page;

namespace {

enum Column : std::size_t {
    kKindCol,
    kDivisionCol,
    kPurposeCol,
    kTypeCol,
    kMaterialCol,
    kWidthCol,
    kHeightCol,
    kDiameterCol,
    kLevelCol,
    kRiserCol
};

// The combo boxes in m_combos order.
constexpr int kComboIds[] = {ids::kNumberCombo,  ids::kKindCombo,   ids::kDivisionCombo,
                             ids::kPurposeCombo, ids::kTypeCombo,   ids::kMaterialCombo,
                             ids::kWidthCombo,   ids::kHeightCombo, ids::kDiameterCombo,
                             ids::kRiserCombo};

// The attribute controls: the heading, the rows from 接続点№ to 機器立管, and 属性登録.
constexpr int kAttributeIds[] = {
    ids::kAttributeHeading, ids::kNumberLabel,   ids::kNumberCombo,   ids::kKindLabel,
    ids::kKindCombo,        ids::kDivisionLabel, ids::kDivisionCombo, ids::kPurposeLabel,
    ids::kPurposeCombo,     ids::kTypeLabel,     ids::kTypeCombo,     ids::kMaterialLabel,
    ids::kMaterialCombo,    ids::kSizeLabel,     ids::kWidthLabel,    ids::kWidthCombo,
    ids::kHeightLabel,      ids::kHeightCombo,   ids::kDiameterLabel, ids::kDiameterCombo,
    ids::kLevelLabel,       ids::kLevelEdit,     ids::kRiserLabel,    ids::kRiserCombo,
    ids::kRegister};

std::size_t ComboSlot(int comboId)
{
    for (std::size_t i = 0; i < std::size(kComboIds); ++i)
        if (kComboIds[i] == comboId)
            return i;
    return std::size(kComboIds);
}

}  // namespace

host::DialogTemplate PointPageTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"点要素編集",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 200, 300}};
    const auto push = [&t](int id, const wchar_t* cls, const wchar_t* text, host::RectPx rect,
                           unsigned style) {
        t.items.push_back({id, cls, text, rect, style});
    };
    push(ids::kOriginBox, L"Button", L"原点", {14, 14, 64, 26}, kButtonAutoCheckBox | kTabStop);
    push(ids::kConnectionBox, L"Button", L"接続点", {70, 14, 120, 26},
         kButtonAutoCheckBox | kTabStop);
    push(ids::kViewLabel, L"Static", L"右側面図", {126, 16, 190, 25}, kLabelLeft);
    push(ids::kCreate, L"Button", L"接続点作成", {14, 32, 68, 46}, kTabStop);
    push(ids::kDelete, L"Button", L"接続点削除", {72, 32, 126, 46}, kTabStop);
    push(ids::kShow, L"Button", L"接続点確認", {130, 32, 184, 46}, kTabStop);
    push(ids::kAttributeHeading, L"Static", L"接続点用途設定", {14, 54, 90, 63}, kLabelLeft);
    push(ids::kTakePurpose, L"Button", L"用途取得", {130, 51, 184, 65}, kTabStop);
    struct Row {
        int label, control;
        const wchar_t* text;
        unsigned comboType;
    };
    const Row rows[] = {
        {ids::kNumberLabel, ids::kNumberCombo, L"接続点№", kComboDropList},
        {ids::kKindLabel, ids::kKindCombo, L"種類", kComboDropList},
        {ids::kDivisionLabel, ids::kDivisionCombo, L"区分", kComboDropList},
        {ids::kPurposeLabel, ids::kPurposeCombo, L"用途", kComboDropList},
        {ids::kTypeLabel, ids::kTypeCombo, L"ﾀｲﾌﾟ", kComboDropList},
        {ids::kMaterialLabel, ids::kMaterialCombo, L"材質", kComboDropList},
    };
    int y = 70;
    for (const Row& row : rows) {
        push(row.label, L"Static", row.text, {20, y + 2, 70, y + 11}, kLabelLeft);
        push(row.control, L"ComboBox", L"", {74, y, 184, y + 120},
             row.comboType | kVScroll | kTabStop);
        y += 18;
    }
    push(ids::kSizeLabel, L"Static", L"ｻｲｽﾞ", {20, y + 2, 70, y + 11}, kLabelLeft);
    // W and H side by side; D over W, its label hidden in the resource.
    push(ids::kWidthLabel, L"Static", L"W", {74, y + 2, 84, y + 11}, kLabelLeft);
    push(ids::kWidthCombo, L"ComboBox", L"", {86, y, 130, y + 120},
         kComboDropDown | kVScroll | kTabStop);
    push(ids::kHeightLabel, L"Static", L"H", {134, y + 2, 144, y + 11}, kLabelLeft);
    push(ids::kHeightCombo, L"ComboBox", L"", {146, y, 184, y + 120},
         kComboDropDown | kVScroll | kTabStop);
    push(ids::kDiameterLabel, L"Static", L"D", {74, y + 2, 84, y + 11}, kLabelLeft);
    push(ids::kDiameterCombo, L"ComboBox", L"", {86, y, 130, y + 120},
         kComboDropList | kVScroll | kTabStop);
    y += 18;
    push(ids::kLevelLabel, L"Static", L"接続点高さ", {20, y + 2, 70, y + 11}, kLabelLeft);
    push(ids::kLevelEdit, L"Edit", L"", {74, y, 130, y + 12},
         kBorder | kEditAutoHScroll | kTabStop);
    y += 18;
    push(ids::kRiserLabel, L"Static", L"機器立管", {20, y + 2, 70, y + 11}, kLabelLeft);
    push(ids::kRiserCombo, L"ComboBox", L"", {74, y, 130, y + 120},
         kComboDropList | kVScroll | kTabStop);
    y += 20;
    push(ids::kRegister, L"Button", L"属性登録", {130, y, 184, y + 14}, kTabStop);
    push(host::kIdOk, L"Button", L"次へ", {14, 276, 64, 290}, kButtonDefaultPush | kTabStop);
    push(ids::kBack, L"Button", L"戻る", {74, 276, 124, 290}, kTabStop);
    push(host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {134, 276, 184, 290}, kTabStop);
    // The group last, drawn under the controls it frames.
    push(ids::kGroup, L"Button", L"点要素編集", {7, 4, 193, 268}, kButtonGroupBox);
    return t;
}

CUserPartsDlg6::CUserPartsDlg6() : host::Dialog(PointPageTemplate()) {}

CUserPartsDlg6::~CUserPartsDlg6() = default;

void CUserPartsDlg6::SetPointData(const kxup::PointPageData& data)
{
    m_data = kxup::PointPageData{};
    m_pointText = L"1";
    m_data.attributeEditing = data.attributeEditing;
    m_data.originSwitch = data.originSwitch;
    m_data.connectionSwitch = data.connectionSwitch;
    m_data.pointCount = data.pointCount;
    m_data.currentIndex = data.currentIndex;
    if (data.ids.empty())
        return;
    m_pointText = std::to_wstring(data.currentIndex + 1);
    m_data.originId = data.originId;
    m_data.origin = data.origin;
    m_data.current = data.current;
    m_data.ids = data.ids;
    m_data.positions = data.positions;
    m_data.rows = data.rows;
}

kxup::PointPageData CUserPartsDlg6::GetPointData() const
{
    if (!m_data.ids.empty())
        return m_data;
    kxup::PointPageData out;
    out.attributeEditing = m_data.attributeEditing;
    out.originSwitch = m_data.originSwitch;
    out.connectionSwitch = m_data.connectionSwitch;
    out.pointCount = m_data.pointCount;
    out.currentIndex = m_data.currentIndex;
    return out;
}

int CUserPartsDlg6::DoModal(int jobKind)
{
    m_jobKind = jobKind;
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    return RunModal();
}

const host::ComboBox& CUserPartsDlg6::Combo(int id) const
{
    return m_combos[std::min(ComboSlot(id), m_combos.size() - 1)];
}

void CUserPartsDlg6::ExchangeData(host::DataExchange& exchange)
{
    for (std::size_t i = 0; i < m_combos.size(); ++i)
        exchange.Control(kComboIds[i], m_combos[i]);
}

void CUserPartsDlg6::Set(int id, Shown shown) const
{
    const host::WindowHandle control = Item(id);
    (void)control.Show(shown == Shown::Hidden ? host::ShowCommand::Hide
                                              : host::ShowCommand::Normal);
    (void)control.Enable(shown == Shown::Enabled);
    control.Invalidate();
}

void CUserPartsDlg6::SetAttributeControls(Shown shown) const
{
    for (const int id : kAttributeIds)
        Set(id, shown);
}

void CUserPartsDlg6::SetTypeControls(Shown shown) const
{
    Set(ids::kTypeLabel, shown);
    Set(ids::kTypeCombo, shown);
}

void CUserPartsDlg6::SetSizeControls(Shown width, Shown diameter) const
{
    for (const int id : {ids::kWidthLabel, ids::kWidthCombo, ids::kHeightLabel, ids::kHeightCombo})
        Set(id, width);
    Set(ids::kDiameterLabel, diameter);
    Set(ids::kDiameterCombo, diameter);
}

bool CUserPartsDlg6::Electrical() const
{
    return kxup::ModuleState().electricalEquipment != 0;
}

bool CUserPartsDlg6::InConnectionState() const
{
    return host::Send(Item(ids::kConnectionBox), host::msg::kButtonGetCheck) == host::kChecked;
}

bool CUserPartsDlg6::IsDuct() const
{
    return host::EqualCaseless(m_data.current[kKindCol], kxup::LoadText(kxup::res::kKindDuct));
}

bool CUserPartsDlg6::IsSquareDuct() const
{
    return IsDuct() && host::EqualCaseless(m_data.current[kDivisionCol],
                                           kxup::LoadText(kxup::res::kSquareDuct));
}

// 用途取得 and the type controls as they are whenever attributes are not edited.
void CUserPartsDlg6::SetIdleState()
{
    for (const int id : {ids::kCreate, ids::kDelete, ids::kRegister, ids::kShow})
        Set(id, Shown::Disabled);
    if (Electrical())
        return;
    SetAttributeControls(Shown::Disabled);
    for (const int id : {ids::kWidthLabel, ids::kWidthCombo, ids::kHeightLabel, ids::kHeightCombo})
        Set(id, Shown::Hidden);
    Set(ids::kTakePurpose, m_jobKind == kxup::kJobIndividual ? Shown::Hidden : Shown::Disabled);
    SetTypeControls(Shown::Disabled);
}

void CUserPartsDlg6::SetConnectionState()
{
    const bool points = m_data.pointCount != 0;
    Set(ids::kCreate, Shown::Enabled);
    Set(ids::kShow, Shown::Enabled);
    Set(ids::kDelete, points ? Shown::Enabled : Shown::Disabled);
    if (Electrical())
        return;
    if (points && m_data.attributeEditing == 1) {
        SetAttributeControls(Shown::Enabled);
        for (const int id :
             {ids::kWidthLabel, ids::kWidthCombo, ids::kHeightLabel, ids::kHeightCombo})
            Set(id, Shown::Hidden);
        Set(ids::kTakePurpose, m_jobKind == kxup::kJobIndividual ? Shown::Hidden : Shown::Enabled);
        SetTypeControls(IsDuct() ? Shown::Enabled : Shown::Disabled);
        ShowSizeRule();
        return;
    }
    SetAttributeControls(Shown::Disabled);
    Set(ids::kTakePurpose, m_jobKind == kxup::kJobIndividual ? Shown::Hidden : Shown::Disabled);
    SetTypeControls(Shown::Disabled);
}

// The size controls a kind and division show in the connection-point state: W and H for a
// rectangular duct, D for other ducts and pipes.
void CUserPartsDlg6::ShowSizeRule()
{
    if (m_data.pointCount == 0) {
        SetSizeControls(Shown::Disabled, Shown::Disabled);
        return;
    }
    const bool pipe =
        host::EqualCaseless(m_data.current[kKindCol], kxup::LoadText(kxup::res::kKindPipe));
    if (!InConnectionState() || !(IsDuct() || pipe))
        return;
    const bool editing = m_data.attributeEditing == 1;
    if (IsSquareDuct())
        SetSizeControls(editing ? Shown::Enabled : Shown::Disabled,
                        editing ? Shown::Hidden : Shown::Disabled);
    else
        SetSizeControls(editing ? Shown::Hidden : Shown::Disabled,
                        editing ? Shown::Enabled : Shown::Disabled);
}

void CUserPartsDlg6::Fill(int comboId, const host::StringList& list, const std::wstring& choice)
{
    host::ComboBox& combo = m_combos[ComboSlot(comboId)];
    combo.ResetContent();
    for (const std::wstring& entry : list)
        (void)combo.AddString(entry);
    const int at = combo.FindStringExact(-1, choice);
    if (at >= 0)
        (void)combo.SetSelection(at);
    else if ((Item(comboId).Style() & host::style::kComboTypeMask) == host::style::kComboDropDown)
        (void)Item(comboId).SetText(choice);
}

// Empties the lists from the level down and, unless the part is electrical equipment, builds
// them again from the level down around the current values.
void CUserPartsDlg6::Refresh(Level from)
{
    const int levelCombos[][3] = {
        {ids::kKindCombo},     {ids::kDivisionCombo},
        {ids::kPurposeCombo},  {ids::kTypeCombo},
        {ids::kMaterialCombo}, {ids::kWidthCombo, ids::kHeightCombo, ids::kDiameterCombo}};
    for (int level = from; level <= kSize; ++level)
        for (const int id : levelCombos[level])
            if (id != 0)
                m_combos[ComboSlot(id)].ResetContent();
    (void)Item(ids::kLevelEdit).SetText(L"0");
    m_combos[ComboSlot(ids::kRiserCombo)].ResetContent();
    if (Electrical())
        return;

    kxup::PointColumns& cur = m_data.current;
    host::StringList list;
    if (from <= kKind) {
        m_lists.BuildKindList(list, cur[kKindCol]);
        Fill(ids::kKindCombo, list, cur[kKindCol]);
    }
    if (from <= kDivision) {
        m_lists.BuildDivisionList(cur[kKindCol], list, cur[kDivisionCol]);
        Fill(ids::kDivisionCombo, list, cur[kDivisionCol]);
    }
    if (from <= kPurpose) {
        m_lists.BuildPurposeList(cur[kKindCol], cur[kDivisionCol], list, cur[kPurposeCol]);
        Fill(ids::kPurposeCombo, list, cur[kPurposeCol]);
    }
    if (from <= kType) {
        if (!IsDuct()) {
            cur[kTypeCol].clear();
            SetTypeControls(Shown::Disabled);
        } else {
            m_lists.BuildTypeList(cur[kKindCol], cur[kDivisionCol], cur[kPurposeCol], list,
                                  cur[kTypeCol]);
            Fill(ids::kTypeCombo, list, cur[kTypeCol]);
            SetTypeControls(m_data.attributeEditing == 1 ? Shown::Enabled : Shown::Disabled);
        }
    }
    if (from <= kMaterial) {
        m_lists.BuildMaterialList(cur[kKindCol], cur[kDivisionCol], cur[kPurposeCol], cur[kTypeCol],
                                  list, cur[kMaterialCol]);
        Fill(ids::kMaterialCombo, list, cur[kMaterialCol]);
        if (InConnectionState()) {
            const Shown shown = m_data.pointCount != 0 && m_data.attributeEditing == 1
                                    ? Shown::Enabled
                                    : Shown::Disabled;
            Set(ids::kMaterialLabel, shown);
            Set(ids::kMaterialCombo, shown);
        }
    }
    ShowSizeRule();
    if (m_data.pointCount != 0) {
        if (IsSquareDuct()) {
            m_lists.BuildWidthList(list, cur[kWidthCol]);
            Fill(ids::kWidthCombo, list, cur[kWidthCol]);
            m_lists.BuildHeightList(list, cur[kHeightCol]);
            Fill(ids::kHeightCombo, list, cur[kHeightCol]);
        } else if (IsDuct() ||
                   host::EqualCaseless(cur[kKindCol], kxup::LoadText(kxup::res::kKindPipe))) {
            m_lists.BuildDiameterList(cur[kKindCol], cur[kMaterialCol], list, cur[kDiameterCol]);
            Fill(ids::kDiameterCombo, list, cur[kDiameterCol]);
        }
    }
    const auto index = static_cast<std::size_t>(m_data.currentIndex);
    if (index < m_data.rows.size())
        cur[kLevelCol] = m_data.rows[index][kLevelCol];
    if (cur[kLevelCol].empty())
        cur[kLevelCol] = L"0";
    (void)Item(ids::kLevelEdit).SetText(cur[kLevelCol]);
    m_lists.BuildRiserList(list, cur[kRiserCol]);
    Fill(ids::kRiserCombo, list, cur[kRiserCol]);
}

bool CUserPartsDlg6::OnInit()
{
    host::Dialog::OnInit();  // binds the combo boxes
    (void)Item(ids::kDiameterLabel).Show(host::ShowCommand::Hide);
    const auto check = [this](int id, int state) {
        (void)host::Send(Item(id), host::msg::kButtonSetCheck, static_cast<host::WParam>(state));
    };
    if (m_data.originSwitch == 1) {
        check(ids::kOriginBox, host::kUnchecked);
        check(ids::kConnectionBox, host::kUnchecked);
        SetIdleState();
        m_data.originSwitch = 0;
    } else if (m_data.connectionSwitch == 1) {
        check(ids::kConnectionBox, host::kChecked);
        SetConnectionState();
    } else {
        SetIdleState();
    }
    if (m_jobKind == kxup::kJobIndividual)
        Set(ids::kTakePurpose, Shown::Hidden);
    else
        Set(ids::kBack, Shown::Disabled);
    if (Electrical()) {
        SetAttributeControls(Shown::Disabled);
        Set(ids::kTakePurpose, Shown::Disabled);
    }
    if (m_view >= 1 && m_view <= 6)
        (void)Item(ids::kViewLabel)
            .SetText(kxup::LoadText(kxup::res::kFirstViewName + static_cast<unsigned>(m_view) - 1));
    else
        Set(ids::kViewLabel, Shown::Disabled);

    host::StringList numbers;
    m_lists.BuildPointNumberList(static_cast<int>(m_data.rows.size()), numbers, m_pointText);
    Fill(ids::kNumberCombo, numbers, m_pointText);
    if (!m_data.ids.empty()) {
        m_data.currentIndex = host::WtoI(m_pointText) - 1;
        m_lists.ReadSizeFiles();
        Refresh(kKind);
    }
    return true;
}

// Writes the ten current values into the current point's row.
void CUserPartsDlg6::StoreCurrent()
{
    const auto index = static_cast<std::size_t>(m_data.currentIndex);
    if (m_data.currentIndex >= 0 && index < m_data.rows.size())
        m_data.rows[index] = m_data.current;
}

void CUserPartsDlg6::OnSelection(int comboId)
{
    if (!kxup::MainSetting(kxup::res::kStandardPartsKey))
        return;
    const host::ComboBox& combo = m_combos[ComboSlot(comboId)];
    const int at = combo.Selection();
    const std::wstring text = at >= 0 ? combo.ItemText(at) : std::wstring();
    kxup::PointColumns& cur = m_data.current;
    switch (comboId) {
        case ids::kNumberCombo: {
            m_data.currentIndex = text.empty() ? 0 : host::WtoI(text) - 1;
            m_pointText = text;
            const auto index = static_cast<std::size_t>(m_data.currentIndex);
            if (m_data.currentIndex >= 0 && index < m_data.rows.size())
                cur = m_data.rows[index];
            Refresh(kKind);
            break;
        }
        case ids::kKindCombo:
            cur[kKindCol] = text;
            Refresh(kDivision);
            break;
        case ids::kDivisionCombo:
            cur[kDivisionCol] = text;
            Refresh(kPurpose);
            break;
        case ids::kPurposeCombo:
            cur[kPurposeCol] = text;
            Refresh(kType);
            break;
        case ids::kTypeCombo:
            cur[kTypeCol] = text;
            Refresh(kMaterial);
            break;
        case ids::kMaterialCombo:
            cur[kMaterialCol] = text;
            Refresh(kSize);
            break;
        case ids::kWidthCombo:
            cur[kWidthCol] = text;
            Refresh(kSize);
            break;
        case ids::kHeightCombo:
            cur[kHeightCol] = text;
            Refresh(kSize);
            break;
        case ids::kDiameterCombo:
            cur[kDiameterCol] = text;
            Refresh(kSize);
            break;
        case ids::kRiserCombo:
            cur[kRiserCol] = text;
            break;
        default:
            return;
    }
    StoreCurrent();
}

// The two boxes exclude each other; checking 原点 ends the page so the frame places the origin.
void CUserPartsDlg6::OnBox(int id)
{
    const bool checked = host::Send(Item(id), host::msg::kButtonGetCheck) == host::kChecked;
    m_data.originSwitch = 0;
    m_data.connectionSwitch = 0;
    const int other = id == ids::kOriginBox ? ids::kConnectionBox : ids::kOriginBox;
    if (checked)
        (void)host::Send(Item(other), host::msg::kButtonSetCheck, host::kUnchecked);
    if (id == ids::kOriginBox) {
        m_data.originSwitch = checked ? 1 : 0;
        SetIdleState();
        if (checked)
            End(ids::kEndOrigin);
        return;
    }
    m_data.connectionSwitch = checked ? 1 : 0;
    if (checked)
        SetConnectionState();
    else
        SetIdleState();
}

void CUserPartsDlg6::OnAccept()
{
    End(ids::kEndNext);
}

void CUserPartsDlg6::OnDismiss()
{
    End(ids::kEndCancel);
}

host::LResult CUserPartsDlg6::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const int code = static_cast<int>(host::HighWord(m.wParam));
    if (code == host::notify::kComboSelChange && ComboSlot(id) < m_combos.size()) {
        OnSelection(id);
        return 0;
    }
    if (id == ids::kLevelEdit &&
        (code == host::notify::kEditChange || code == host::notify::kEditKillFocus)) {
        m_data.current[kLevelCol] = Item(ids::kLevelEdit).Text();
        const auto index = static_cast<std::size_t>(m_data.currentIndex);
        if (code == host::notify::kEditKillFocus && m_data.currentIndex >= 0 &&
            index < m_data.rows.size())
            m_data.rows[index][kLevelCol] = m_data.current[kLevelCol];
        return 0;
    }
    if (code != host::notify::kButtonClicked)
        return host::Dialog::OnMessage(m);
    switch (id) {
        case ids::kOriginBox:
        case ids::kConnectionBox:
            OnBox(id);
            return 0;
        case ids::kCreate:
            if (InConnectionState())
                End(ids::kEndCreate);
            return 0;
        case ids::kDelete:
            End(ids::kEndDelete);
            return 0;
        case ids::kShow:
            End(ids::kEndShow);
            return 0;
        case ids::kRegister:
            End(ids::kEndRegister);
            return 0;
        case ids::kTakePurpose:
            End(ids::kEndTakePurpose);
            return 0;
        case ids::kBack:
            End(ids::kEndBack);
            return 0;
        default:
            return host::Dialog::OnMessage(m);
    }
}
