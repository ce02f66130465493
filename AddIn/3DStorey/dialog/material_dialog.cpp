/*
 * Lets the user edit transparency and colour for four kinds of building part in one modal dialog
 * that shows a single kind at a time. The settings are read when the dialog starts, edited in
 * m_settings and written back only on OK, so Cancel leaves the file as it was. Show copies one
 * kind from m_settings into the controls and Keep copies the controls back, so Keep has to run for
 * the old kind before Show brings in another. An edit and its slider follow each other, and the
 * swatch is repainted from the colour edits.
 */
#include "AddIn/3DStorey/dialog/material_dialog.h"

#include "AddIn/shared/frame_state.h"

#include "host/base/numbers.h"
#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"

namespace storey {

namespace {

using namespace host::style;

constexpr int kResource = 201;
// The position in this array is the kind's index throughout the dialog, in the order of the button
// captions: column, wall, beam, floor. The ids are not consecutive, so a kind cannot be computed
// from an id.
constexpr int kKindButtons[4] = {203, 204, 205, 221};
// Transparency, red, green, blue: their edits and sliders.
constexpr int kEdits[4] = {209, 210, 211, 213};
// Runs parallel to kEdits: the same index means the same row in both arrays and in Value.
constexpr int kSliders[4] = {212, 214, 215, 216};
constexpr int kSwatch = 217;
// Shared by the labels that the code never looks up.
constexpr int kMaterialNoId = -1;

// Rectangles hold right and bottom edges, so the size is added to the corner here and the layout
// can be given as position and size.
host::RectPx Area(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

host::DialogTemplate MaterialDialogTemplate()
{
    host::DialogTemplate t{.id = kResource,
                           .caption = L"マテリアルの設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 200, 150}};
    const wchar_t* kinds[4] = {L"柱", L"壁", L"梁", L"床"};
    for (int k = 0; k < 4; ++k) {
        // Only the first button starts a group, which makes the four one set in which checking one
        // clears the others.
        t.items.push_back({kKindButtons[k], std::wstring(host::kButtonClass), kinds[k],
                           Area(10 + k * 45, 6, 40, 10),
                           kButtonAutoRadio | kTabStop | (k == 0 ? kGroup : 0u)});
    }
    t.items.push_back(
        {kMaterialNoId, std::wstring(host::kStaticClass), L"透過率", Area(7, 24, 40, 8)});
    const wchar_t* labels[4] = {L"", L"赤", L"緑", L"青"};
    for (int i = 0; i < 4; ++i) {
        // The transparency row stands apart at 34; the colour rows follow at 56, 74 and 92. The
        // last one ends at 92 + 14 = 106, level with the bottom of the swatch, 56 + 50.
        const int y = i == 0 ? 34 : 56 + (i - 1) * 18;
        if (i == 1)
            t.items.push_back(
                {kMaterialNoId, std::wstring(host::kStaticClass), L"RGB", Area(7, 48, 40, 8)});
        if (i > 0)
            t.items.push_back({kMaterialNoId, std::wstring(host::kStaticClass), labels[i],
                               Area(10, y + 3, 12, 8)});
        t.items.push_back({kEdits[i], std::wstring(host::kEditClass), L"", Area(26, y, 34, 14),
                           kBorder | kTabStop | kEditAutoHScroll});
        t.items.push_back(
            {kSliders[i], std::wstring(host::kSliderClass), L"", Area(64, y, 90, 14), kTabStop});
    }
    t.items.push_back(
        {kSwatch, std::wstring(host::kStaticClass), L"", Area(160, 56, 32, 50), kLabelSunken});
    t.items.push_back({host::kIdOk, std::wstring(host::kButtonClass), L"OK", Area(90, 130, 50, 14),
                       kTabStop | kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, std::wstring(host::kButtonClass), L"ｷｬﾝｾﾙ",
                       Area(144, 130, 50, 14), kTabStop});
    return t;
}

// Returns a reference, so Show reads and Keep writes through the same mapping. The row order must
// match kEdits, and neither index is checked: both have to be 0 to 3.
double& Value(MaterialSettings& s, int row, int kind)
{
    std::array<double, 4>* const rows[4] = {&s.transparency, &s.red, &s.green, &s.blue};
    return (*rows[row])[static_cast<std::size_t>(kind)];
}

}  // namespace

// Handles painting alone and leaves other messages to the base window. The colour is a plain
// member, so whoever changes it must also invalidate the window to make it visible.
host::LResult ColourSwatch::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kPaint)
        return host::Window::OnMessage(m);
    host::PaintScope paint(Handle(), m.wParam);
    paint.Target().FillSolid(Handle().ClientRect(), colour);
    return 0;
}

CMaterialDlg::CMaterialDlg(std::wstring mainSettingsFile)
    : host::Dialog(MaterialDialogTemplate()), m_mainSettingsFile(std::move(mainSettingsFile))
{
}

CMaterialDlg::~CMaterialDlg() = default;

void CMaterialDlg::ExchangeData(host::DataExchange& exchange)
{
    for (int i = 0; i < 4; ++i)
        exchange.Control(kSliders[i], m_sliders[i]);
}

bool CMaterialDlg::OnInit()
{
    // The base class comes first because the sliders have to be bound to their controls before
    // their range is set.
    const bool result = host::Dialog::OnInit();
    for (host::Slider& slider : m_sliders)
        slider.SetRange(0, 100);
    (void)m_swatch.Bind(Item(kSwatch));
    // Show reads m_settings, so the file has to be read before it. The first button is checked by
    // a message, and Show(0) brings the controls in line with it.
    m_settings = ReadMaterialSettings(m_mainSettingsFile);
    (void)host::Send(Item(kKindButtons[0]), host::msg::kButtonSetCheck, 1);
    Show(0);
    return result;
}

void CMaterialDlg::Show(int kind)
{
    m_shown = kind;
    for (int i = 0; i < 4; ++i) {
        // The edit shows the fraction and the slider its position from 0 to 100.
        const double value = Value(m_settings, i, kind);
        (void)Item(kEdits[i]).SetText(FractionText(value));
        m_sliders[i].SetPosition(SliderPosition(value));
    }
    PaintSwatch();
}

// Reads the edits and not the sliders, because a slider knows only hundredths while a typed text
// can be finer. The text is clamped here as well, so a value is stored in range even if its edit
// has not lost the focus.
void CMaterialDlg::Keep(int kind)
{
    for (int i = 0; i < 4; ++i)
        Value(m_settings, i, kind) = ClampFraction(Item(kEdits[i]).Text());
}

// Takes the colours from the edits, not from m_settings, so it shows values that have not been
// kept yet. Index 0 is the transparency and has no part in the swatch.
void CMaterialDlg::PaintSwatch()
{
    const auto component = [&](int edit) {
        return static_cast<std::uint8_t>(ColourComponent(ClampFraction(Item(edit).Text())) & 0xFF);
    };
    m_swatch.colour = {component(kEdits[1]), component(kEdits[2]), component(kEdits[3])};
    m_swatch.Handle().Invalidate();
}

// The scroll message identifies its slider by window handle, which is compared with the four in
// turn. Position 37 becomes the fraction 0.37 in the edit.
void CMaterialDlg::OnSlider(host::LParam control)
{
    for (int i = 0; i < 4; ++i) {
        if (m_sliders[i].Handle().AsLParam() != control)
            continue;
        (void)Item(kEdits[i]).SetText(FractionText(m_sliders[i].Position() / 100.0));
        if (i > 0)
            PaintSwatch();
    }
}

// Rewrites the text in its clamped form and moves the slider to match. An id that is not one of
// the four edits changes nothing.
void CMaterialDlg::OnEditLeft(int editId)
{
    for (int i = 0; i < 4; ++i) {
        if (kEdits[i] != editId)
            continue;
        const double value = ClampFraction(Item(editId).Text());
        (void)Item(editId).SetText(FractionText(value));
        m_sliders[i].SetPosition(SliderPosition(value));
        if (i > 0)
            PaintSwatch();
    }
}

void CMaterialDlg::OnAccept()
{
    // The kind on screen may have edits that m_settings does not hold yet; without this step they
    // would be missing from the file.
    Keep(m_shown);
    (void)WriteMaterialSettings(m_mainSettingsFile, m_settings);
    End(host::kIdOk);
}

host::LResult CMaterialDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kHScroll) {
        OnSlider(m.lParam);
        return 0;
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        // The kill-focus code is tested before the button ids, and such a notice goes no further,
        // whichever control sent it.
        if (code == host::notify::kEditKillFocus) {
            OnEditLeft(id);
            return 0;
        }
        for (int k = 0; k < 4; ++k) {
            if (code == host::notify::kButtonClicked && id == kKindButtons[k]) {
                // Clicking the button of the kind already shown leaves the controls alone. For
                // another kind the old values are kept before the new ones overwrite the edits.
                if (k != m_shown) {
                    Keep(m_shown);
                    Show(k);
                }
                return 0;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}

void RunMaterialDialog(const std::wstring& mainSettingsFile)
{
    // The resource module is switched for the length of this scope. It is declared before the
    // dialog, so it is restored only after the dialog has been destroyed.
    const host::ScopedResourceModule ours(kxaddin::ResourceModule());
    CMaterialDlg dialog(mainSettingsFile);
    (void)dialog.RunModal();
}

}  // namespace storey
