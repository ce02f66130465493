// The air-outlet fitting dialog 605: its template, the palette's current duct shown for
// information, the face, size and placement values, and the clean-up of each edit when it loses
// the focus.
#include "tarvo/duct/palette/duct_wind_hole_dialog.h"

#include "hostutil/files.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/ui/button.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

#include <initializer_list>

namespace wind_hole_ids = tarvo::duct::wind_hole;

namespace {

constexpr wchar_t kWindHoleRoundDivision[] = L"丸ダクト";
constexpr double kSmallestJointAngleDeg = 0.001;
constexpr double kLargestJointAngleDeg = 90.0;

int WindHoleDecimals()
{
    return tarvo::duct::DuctOptions().realDecimals;
}

std::wstring WindHoleNumberText(double value)
{
    return KxComn_RealFormat(value, WindHoleDecimals(), 1);
}

// An angle rounded to three decimals, brought into one turn, as text.
std::wstring WindHoleAngleText(double angleDeg)
{
    return WindHoleNumberText(KXComn_AngleAptitude(DuctCore_Round3(angleDeg)));
}

double WindHoleNumber(const std::wstring& text)
{
    return ApiComn_atof(text.c_str());
}

void WindHoleShowAndEnable(const host::Dialog& dialog, std::initializer_list<int> idList, bool on)
{
    for (const int id : idList) {
        tarvo::duct::controls::Show(dialog.Item(id), on);
        tarvo::duct::controls::Enable(dialog.Item(id), on);
    }
}

}  // namespace

namespace tarvo::duct {

host::DialogTemplate DuctWindHoleTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = wind_hole_ids::kTemplateId;
    t.caption = L"ダクト制気口継手配置";
    t.fontFace = L"MS Shell Dlg";
    t.fontPt = 8;
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 255, 137};
    const unsigned edit = kBorder | kTabStop;
    const unsigned radio = kButtonAutoRadio | kTabStop;
    t.items = {
        {wind_hole_ids::kUseLabel, L"Static", L"給気ダクト", {12, 16, 80, 25}},
        {wind_hole_ids::kDivisionLabel, L"Static", L"角丸ダクト", {84, 16, 150, 25}},
        {wind_hole_ids::kTypeLabel, L"Static", L"亜鉛鉄板", {12, 28, 80, 37}},
        {wind_hole_ids::kMaterialLabel, L"Static", L"低速アングル", {84, 28, 150, 37}},
        {wind_hole_ids::kSystemLabel, L"Static", L"系統名", {156, 16, 244, 25}},
        {wind_hole_ids::kFaceLabel, L"Static", L"配置面選択", {12, 42, 80, 51}},
        {wind_hole_ids::kSideRadio, L"Button", L"側面", {84, 41, 118, 51}, radio},
        {wind_hole_ids::kTopRadio, L"Button", L"上面", {122, 41, 156, 51}, radio},
        {wind_hole_ids::kBottomRadio, L"Button", L"下面", {160, 41, 194, 51}, radio},
        {wind_hole_ids::kDiameterLabel, L"Static", L"D", {12, 58, 20, 67}},
        {wind_hole_ids::kDiameterEdit, L"Edit", L"", {22, 56, 72, 68}, edit},
        {wind_hole_ids::kWidthLabel, L"Static", L"W", {84, 58, 92, 67}},
        {wind_hole_ids::kWidthEdit, L"Edit", L"", {94, 56, 144, 68}, edit},
        {wind_hole_ids::kHeightLabel, L"Static", L"H", {156, 58, 164, 67}},
        {wind_hole_ids::kHeightEdit, L"Edit", L"", {166, 56, 216, 68}, edit},
        {wind_hole_ids::kOffsetLabel, L"Static", L"配置位置調整値", {12, 76, 80, 85}},
        {wind_hole_ids::kOffsetEdit, L"Edit", L"", {84, 74, 144, 86}, edit},
        {wind_hole_ids::kJointAngleLabel, L"Static", L"継ぎ手角", {12, 94, 50, 103}},
        {wind_hole_ids::kJointAngleEdit, L"Edit", L"", {52, 92, 102, 104}, edit},
        {wind_hole_ids::kRotationLabel, L"Static", L"配置回転角", {120, 94, 166, 103}},
        {wind_hole_ids::kRotationEdit, L"Edit", L"", {168, 92, 218, 104}, edit},
        {-1, L"Button", L"制気口継ぎ手", {5, 4, 250, 112}, kButtonGroupBox},
        {host::kIdOk, L"Button", L"OK", {140, 117, 190, 132}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", {196, 117, 250, 132}, kTabStop},
    };
    return t;
}

}  // namespace tarvo::duct

CDuctWindHoleDlg::CDuctWindHoleDlg(host::Window* parent)
    : host::Dialog(tarvo::duct::DuctWindHoleTemplate(), parent)
{
}

CDuctWindHoleDlg::~CDuctWindHoleDlg() = default;

int CDuctWindHoleDlg::DoModal(double offset, double jointAngleDeg, double rotationDeg)
{
    m_offset = offset;
    m_jointAngleDeg = jointAngleDeg;
    m_rotationDeg = rotationDeg;
    return RunModal();
}

tarvo::duct::DuctWindHoleValues CDuctWindHoleDlg::Values() const
{
    return {m_offset,
            m_jointAngleDeg,
            m_rotationDeg,
            m_face,
            WindHoleNumber(m_strD),
            WindHoleNumber(m_strW),
            WindHoleNumber(m_strH)};
}

bool CDuctWindHoleDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    if (const CDuctView* palette = tarvo::duct::DuctPalette()) {
        (void)Item(wind_hole_ids::kUseLabel).SetText(palette->m_strUse);
        (void)Item(wind_hole_ids::kDivisionLabel).SetText(palette->m_strDivision);
        std::wstring text;
        palette->GetDuctTypeText(text);
        (void)Item(wind_hole_ids::kTypeLabel).SetText(text);
        palette->GetMaterialText(text);
        (void)Item(wind_hole_ids::kMaterialLabel).SetText(text);
        const bool rvm = tarvo::duct::DuctOptions().rvmVariant;
        WindHoleShowAndEnable(*this, {wind_hole_ids::kSystemLabel}, rvm);
        if (rvm) {
            palette->GetSystemText(text);
            (void)Item(wind_hole_ids::kSystemLabel).SetText(text);
        }
        WindHoleShowAndEnable(
            *this,
            {wind_hole_ids::kDiameterLabel, wind_hole_ids::kWidthLabel, wind_hole_ids::kHeightLabel,
             wind_hole_ids::kDiameterEdit, wind_hole_ids::kWidthEdit, wind_hole_ids::kHeightEdit},
            false);
        m_strD = palette->m_strSizeD;
        m_strW = palette->m_strSizeW;
        m_strH = palette->m_strSizeH;
        if (palette->m_strDivision != kWindHoleRoundDivision) {
            WindHoleShowAndEnable(*this,
                                  {wind_hole_ids::kWidthLabel, wind_hole_ids::kHeightLabel,
                                   wind_hole_ids::kWidthEdit, wind_hole_ids::kHeightEdit},
                                  true);
            (void)Item(wind_hole_ids::kWidthEdit).SetText(m_strW);
            (void)Item(wind_hole_ids::kHeightEdit).SetText(m_strH);
        } else {
            WindHoleShowAndEnable(
                *this, {wind_hole_ids::kDiameterLabel, wind_hole_ids::kDiameterEdit}, true);
            (void)Item(wind_hole_ids::kDiameterEdit).SetText(m_strD);
        }
        (void)Item(wind_hole_ids::kOffsetEdit).SetText(WindHoleNumberText(m_offset));
        (void)Item(wind_hole_ids::kJointAngleEdit).SetText(WindHoleAngleText(m_jointAngleDeg));
        (void)Item(wind_hole_ids::kRotationEdit).SetText(WindHoleAngleText(m_rotationDeg));
        tarvo::duct::controls::SetCheck(Item(wind_hole_ids::kSideRadio), true);
        tarvo::duct::controls::SetCheck(Item(wind_hole_ids::kTopRadio), false);
        tarvo::duct::controls::SetCheck(Item(wind_hole_ids::kBottomRadio), false);
    }
    m_face = 0;
    return true;
}

host::LResult CDuctWindHoleDlg::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const int code = static_cast<int>(host::HighWord(m.wParam));
    if (code == host::notify::kButtonClicked) {
        if (id == wind_hole_ids::kSideRadio)
            m_face = 0;
        else if (id == wind_hole_ids::kTopRadio)
            m_face = 1;
        else if (id == wind_hole_ids::kBottomRadio)
            m_face = 2;
    } else if (code == host::notify::kEditKillFocus) {
        const host::WindowHandle edit = Item(id);
        const double value = WindHoleNumber(edit.Text());
        std::wstring text;
        switch (id) {
            case wind_hole_ids::kDiameterEdit:
            case wind_hole_ids::kWidthEdit:
            case wind_hole_ids::kHeightEdit:
                text = WindHoleNumberText(value);
                (id == wind_hole_ids::kDiameterEdit ? m_strD
                 : id == wind_hole_ids::kWidthEdit  ? m_strW
                                                    : m_strH) = text;
                break;
            case wind_hole_ids::kOffsetEdit:
                text = WindHoleNumberText(value);
                m_offset = WindHoleNumber(text);
                break;
            case wind_hole_ids::kJointAngleEdit: {
                double angle = value;
                if (angle < kSmallestJointAngleDeg)
                    angle = 1.0;
                else if (angle > kLargestJointAngleDeg)
                    angle = kLargestJointAngleDeg;
                text = WindHoleAngleText(angle);
                m_jointAngleDeg = WindHoleNumber(text);
                break;
            }
            case wind_hole_ids::kRotationEdit:
                text = WindHoleAngleText(value);
                m_rotationDeg = WindHoleNumber(text);
                break;
            default:
                return host::Dialog::OnMessage(m);
        }
        (void)edit.SetText(text);
    }
    return host::Dialog::OnMessage(m);
}
