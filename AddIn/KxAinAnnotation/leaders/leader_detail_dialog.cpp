/*
 * Shows and edits the leader details in a modal dialog whose template is built in code.
 * RunLeaderDetails gives the dialog a copy of the settings, OnInit fills the controls from it,
 * OnAccept reads them back, and the caller's settings are overwritten after OK. The arrow type
 * travels as a list index, so its meaning depends on whether the half arrow is offered.
 */
#include "AddIn/KxAinAnnotation/leaders/leader_detail_dialog.h"

#include "hostutil/files.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"

namespace kxannotation {

namespace {

constexpr int kResource = 205;
constexpr int kSpacing = 209;
constexpr int kArrowType = 200;
constexpr int kArrowSize = 215;
constexpr int kAngle = 218;

host::DialogTemplate LeaderDetailTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = kResource,
                           .caption = L"引出詳細",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 112, 95}};
    const auto add = [&t](int id, std::wstring_view cls, const wchar_t* text, int x, int y, int w,
                          int h, unsigned style) {
        // Items are given by position and size but stored as edges: the first label, 9, 8, 45, 10,
        // becomes {9, 8, 54, 18}. Labels share the id -1, since no code looks them up.
        t.items.push_back({id, std::wstring(cls), text, {x, y, x + w, y + h}, style});
    };
    add(-1, host::kStaticClass, L"引出線間隔", 9, 8, 45, 10, 0);
    add(kSpacing, host::kEditClass, L"", 56, 6, 36, 12, kTabStop);
    add(-1, host::kStaticClass, L"矢印ﾀｲﾌﾟ", 9, 25, 45, 10, 0);
    // The height of 80 includes the opened list; the closed box is lower.
    add(kArrowType, host::kComboBoxClass, L"", 56, 23, 49, 80, kComboDropList | kTabStop);
    add(-1, host::kStaticClass, L"矢印ｻｲｽﾞ", 9, 42, 45, 10, 0);
    add(kArrowSize, host::kEditClass, L"", 56, 40, 36, 12, kTabStop);
    add(-1, host::kStaticClass, L"補正角度", 9, 59, 45, 10, 0);
    add(kAngle, host::kEditClass, L"", 56, 57, 36, 12, kTabStop);
    add(-1, host::kStaticClass, L"度", 96, 59, 10, 10, 0);
    add(host::kIdOk, host::kButtonClass, L"OK", 7, 77, 40, 14, kTabStop | kButtonDefaultPush);
    add(host::kIdCancel, host::kButtonClass, L"ｷｬﾝｾﾙ", 65, 77, 40, 14, kTabStop);
    return t;
}

}  // namespace

host::StringList ArrowTypeNames(bool halfArrow)
{
    // The order must match the tables of ArrowOf in leader_entry.cpp, which turn the index into an
    // arrow. Index 3 is ﾃｨｯｸ without the half arrow and 片矢印 with it, which moves ﾃｨｯｸ to 4 and なし
    // to 5.
    host::StringList names = {L"黒丸", L"白丸", L"矢印"};
    if (halfArrow)
        names.push_back(L"片矢印");
    names.push_back(L"ﾃｨｯｸ");
    names.push_back(L"なし");
    return names;
}

CLeaderDetail::CLeaderDetail(const LeaderSettings& settings, bool halfArrow, host::Window* parent)
    : host::Dialog(LeaderDetailTemplate(), parent), m_settings(settings), m_halfArrow(halfArrow)
{
}

CLeaderDetail::~CLeaderDetail() = default;

bool CLeaderDetail::OnInit()
{
    // The names are added in order, so list positions equal the indexes of ArrowTypeNames.
    const host::WindowHandle list = Item(kArrowType);
    const host::StringList names = ArrowTypeNames(m_halfArrow);
    for (const std::wstring& name : names)
        (void)host::Send(list, host::msg::kComboAddString, 0,
                         reinterpret_cast<host::LParam>(name.c_str()));
    // An index the list does not hold (the half arrow without its option) becomes the first.
    if (m_settings.arrowType < 0 || m_settings.arrowType >= static_cast<int>(names.size()))
        m_settings.arrowType = 0;
    (void)host::Send(list, host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(m_settings.arrowType));
    (void)Item(kSpacing).SetText(OneDecimalText(m_settings.spacing));
    (void)Item(kArrowSize).SetText(OneDecimalText(m_settings.arrowSize));
    (void)Item(kAngle).SetText(OneDecimalText(m_settings.correctionAngle));
    return true;
}

void CLeaderDetail::OnAccept()
{
    m_settings.spacing = ApiComn_atof(Item(kSpacing).Text().c_str());
    m_settings.arrowSize = ApiComn_atof(Item(kArrowSize).Text().c_str());
    m_settings.correctionAngle = ApiComn_atof(Item(kAngle).Text().c_str());
    // The list answers with a negative value when nothing is selected; this becomes 0, 黒丸.
    const auto selected = static_cast<int>(host::Send(Item(kArrowType), host::msg::kComboGetCurSel));
    m_settings.arrowType = selected < 0 ? 0 : selected;
    // Ends the modal loop with the value RunLeaderDetails tests, after the fields are stored.
    End(host::kIdOk);
}

bool RunLeaderDetails(LeaderSettings& settings, bool halfArrow, host::Window* parent)
{
    CLeaderDetail dialog(settings, halfArrow, parent);
    if (dialog.RunModal() != host::kIdOk)
        return false;
    settings = dialog.Settings();
    return true;
}

}  // namespace kxannotation
