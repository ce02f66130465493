// The drawing aids, their KxConfig.ini sections, and the dialog that edits them.
#include "tarvo/common/windows/drawing_aid_dialog.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/shared_routines.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/result.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"

#include <functional>

namespace tarvo {
namespace drawing_aid {
namespace {

constexpr wchar_t kDialogCaption[] = L"距離補正角度設定";
constexpr wchar_t kAidSection[] = L"作図補助";
constexpr wchar_t kFontSection[] = L"フォント";
// This list, kAngleBoxes and the angles of DrawingAids share one order, pipe, duct, wiring, and
// are read by the same index. Reordering one alone would store an angle under the wrong key.
constexpr const wchar_t* kAngleKeys[] = {L"配管補正角度", L"ダクト補正角度", L"配線補正角度"};
constexpr int kAngleBoxes[] = {disp_mng::kPipeAngle, disp_mng::kDuctAngle, disp_mng::kWiringAngle};
// Suggestions only: the boxes are editable, and AddAndSelect adds a current angle that is not
// among them.
constexpr const wchar_t* kAngleChoices[] = {L"0", L"15", L"30", L"45", L"60", L"90"};
constexpr wchar_t kBadAngle[] = L"補正角度の指定が不正です、確認してください。";
constexpr wchar_t kNoEnvironment[] = L"Korvexの環境ﾌｧｲﾙが読込めません。";
constexpr wchar_t kBadCorrection[] = L"Enter a number between 1 and 999999.";
// Both limits are allowed values, and they apply to the distance and the coordinate correction
// alike.
constexpr double kMinCorrection = 1.0;
constexpr double kMaxCorrection = 999999.0;

// The font keys of [フォント], each with its field and its format ("%ld" or "%d").
struct FontKey {
    // Exactly one of the two functions is set in each entry, and which one it is tells the type
    // and the format. Calling the empty one would throw.
    const wchar_t* key;
    std::function<long&(DisplayFont&)> longField;
    std::function<int&(DisplayFont&)> intField;
};

// Loading and writing both walk this list, so a key added here is handled in both directions.
// FaceName is text and is treated apart in each.
const std::vector<FontKey>& FontKeys()
{
    static const std::vector<FontKey> keys = {
        {L"Height", [](DisplayFont& f) -> long& { return f.height; }, {}},
        {L"Width", [](DisplayFont& f) -> long& { return f.width; }, {}},
        {L"Escapement", [](DisplayFont& f) -> long& { return f.escapement; }, {}},
        {L"Orientation", [](DisplayFont& f) -> long& { return f.orientation; }, {}},
        {L"Weight", [](DisplayFont& f) -> long& { return f.weight; }, {}},
        {L"Italic", {}, [](DisplayFont& f) -> int& { return f.italic; }},
        {L"Underline", {}, [](DisplayFont& f) -> int& { return f.underline; }},
        {L"StrikeOut", {}, [](DisplayFont& f) -> int& { return f.strikeOut; }},
        {L"CharSet", {}, [](DisplayFont& f) -> int& { return f.charSet; }},
        {L"OutPrecision", {}, [](DisplayFont& f) -> int& { return f.outPrecision; }},
        {L"ClipPrecision", {}, [](DisplayFont& f) -> int& { return f.clipPrecision; }},
        {L"Quality", {}, [](DisplayFont& f) -> int& { return f.quality; }},
        {L"PitchAndFamily", {}, [](DisplayFont& f) -> int& { return f.pitchAndFamily; }},
    };
    return keys;
}

std::wstring AngleText(double angleDeg)
{
    return KxceComn_FormatReal(angleDeg, 3);
}

// The text of an editable combo: its edit part, else its selected item.
std::wstring ComboText(host::WindowHandle combo)
{
    // Typed text wins over the selected item, because the edit part may hold an angle that is not
    // in the list.
    std::wstring text = combo.Text();
    const auto selected = host::Send(combo, host::msg::kComboGetCurSel);
    if (!text.empty() || selected < 0)
        return text;
    const auto length = host::Send(combo, host::msg::kComboGetItemTextLength,
                                   static_cast<host::WParam>(selected));
    if (length <= 0)
        return {};
    // One character more than the text, for the terminating null that the message writes. For "45"
    // the buffer has 3 characters and is then cut back to 2.
    text.assign(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(selected),
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Adds text to the combo unless an item is exactly that, and selects it.
void AddAndSelect(host::WindowHandle combo, const std::wstring& text)
{
    // Starting at -1 searches the whole list. A text equal to the choice "30" reuses that item, so
    // no duplicate appears; one that is not found is appended and its new index selected.
    auto index = host::Send(combo, host::msg::kComboFindStringExact,
                            static_cast<host::WParam>(-1), host::LParamFromPointer(text.c_str()));
    if (index < 0)
        index = host::Send(combo, host::msg::kComboAddString, 0,
                           host::LParamFromPointer(text.c_str()));
    (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
    (void)combo.SetText(text);
}

// The angle as stored: two decimals, cut to a whole number unless arbitrary angles are allowed.
double StoredAngle(double angleDeg, bool arbitrary)
{
    // Rounding comes before the cut, and the order matters: 29.999 becomes 30.00 and then 30,
    // where a direct cut would give 29. 22.567 is stored as 22.57 with arbitrary angles and as 22
    // without.
    const double twoDecimals = host::WtoF(host::Format(L"%.2lf", angleDeg));
    return arbitrary ? twoDecimals : static_cast<double>(static_cast<int>(twoDecimals));
}

// Copies only what the font picker's result carries. Orientation, the two precisions, quality and
// pitch keep the values font already had.
void TakeFontSpec(DisplayFont& font, const host::FontSpec& spec)
{
    font.height = spec.height;
    font.width = spec.width;
    font.escapement = spec.escapement;
    font.weight = spec.weight;
    font.italic = spec.italic ? 1 : 0;
    font.underline = spec.underline ? 1 : 0;
    font.strikeOut = spec.strikeOut ? 1 : 0;
    font.charSet = spec.charset;
    font.faceName = spec.faceName;
}

// The annotation drags read the same aids from the annotation settings' readout.
void MirrorIntoReadout(const DrawingAids& aids)
{
    // A reference to the shared settings, so the annotation side sees the change at once. The list
    // is cleared before it is refilled, which keeps it at one value per angle however often the
    // dialog is accepted. Angles lose their decimals here: 22.57 is passed on as 22.
    AutoAnnoReadout& readout = AutoAnno_Settings().readout;
    readout.dispMode = aids.dispMode;
    readout.firstDistance = aids.distanceCorrection;
    readout.secondDistance = aids.coordinateCorrection[0];
    readout.thirdValue = aids.coordinateCorrection[1];
    readout.values.clear();
    for (const double angle : aids.angles)
        readout.values.push_back(static_cast<int>(angle));
    readout.fontName = aids.font.faceName;
}

// Writes the aids to KxConfig.ini; false when a key could not be written.
bool WriteDrawingAids(const std::wstring& config, const DrawingAids& aids)
{
    // The chain stops at the first key that fails; keys before it are already in the file and stay
    // there. Only the first coordinate value is written, because OnAccept and LoadDrawingAids put
    // the same number into both. One decimal is kept, so 12.34 is read back as 12.3 at the next
    // load.
    bool written =
        host::WriteProfileString(config, kAidSection, L"距離表示モード",
                                 host::Format(L"%d", aids.dispMode)) &&
        host::WriteProfileString(config, kAidSection, L"距離補正値",
                                 host::Format(L"%.1f", aids.distanceCorrection)) &&
        host::WriteProfileString(config, kAidSection, L"座標補正値",
                                 host::Format(L"%.1f", aids.coordinateCorrection[0]));
    for (std::size_t i = 0; written && i < aids.angles.size(); ++i)
        written = host::WriteProfileString(config, kAidSection, kAngleKeys[i],
                                           AngleText(aids.angles[i]));
    // A copy, because the accessors in FontKeys hand out references that can be written through,
    // while aids is const.
    DisplayFont font = aids.font;
    for (const FontKey& key : FontKeys()) {
        if (!written)
            break;
        written = host::WriteProfileString(config, kFontSection, key.key,
                                           key.longField ? host::Format(L"%ld", key.longField(font))
                                                         : host::Format(L"%d", key.intField(font)));
    }
    return written && host::WriteProfileString(config, kFontSection, L"FaceName", font.faceName);
}

}  // namespace

// The counterpart of TakeFontSpec, used to open the font picker on the current font. Any flag
// other than 0 counts as set.
host::FontSpec ToFontSpec(const DisplayFont& font)
{
    return host::FontSpec{.height = static_cast<int>(font.height),
                          .width = static_cast<int>(font.width),
                          .escapement = static_cast<int>(font.escapement),
                          .weight = static_cast<int>(font.weight),
                          .italic = font.italic != 0,
                          .underline = font.underline != 0,
                          .strikeOut = font.strikeOut != 0,
                          .charset = font.charSet,
                          .faceName = font.faceName};
}

host::DialogTemplate DispMngTemplate()
{
    using namespace host::style;
    // The rectangle of a drop-down combo includes its opened list. That is why the boxes below
    // reach far past their own row, the first from 8 to 90.
    const unsigned dropDown = kComboDropDown | kVScroll | kTabStop;
    // The first radio button and the label after the third carry the group style, which makes the
    // three buttons one group for the arrow keys and for the automatic switching. An item put
    // between them would join or split that group.
    const unsigned radio = kButtonAutoRadio | kTabStop;
    return host::DialogTemplate{
        .id = 518,
        .caption = kDialogCaption,
        .style = kPopup | kCaption | kSysMenu,
        .rectDlu = {0, 0, 196, 150},
        .items = {
            {0, L"Static", L"配管", {8, 10, 56, 20}},
            {disp_mng::kPipeAngle, L"ComboBox", L"", {60, 8, 120, 90}, dropDown},
            {0, L"Static", L"ﾀﾞｸﾄ", {8, 28, 56, 38}},
            {disp_mng::kDuctAngle, L"ComboBox", L"", {60, 26, 120, 108}, dropDown},
            {0, L"Static", L"配線", {8, 46, 56, 56}},
            {disp_mng::kWiringAngle, L"ComboBox", L"", {60, 44, 120, 126}, dropDown},
            {0, L"Static", L"度", {124, 10, 140, 20}},
            {disp_mng::kModeNone, L"Button", L"表示しない", {8, 66, 70, 76}, radio | kGroup},
            {disp_mng::kModeAngleDistance, L"Button", L"角度、距離", {72, 66, 134, 76}, radio},
            {disp_mng::kModeDelta, L"Button", L"⊿Ｘ、⊿Ｙ", {136, 66, 192, 76}, radio},
            {0, L"Static", L"距離補正値", {8, 86, 70, 96}, kGroup},
            {disp_mng::kDistance, L"Edit", L"", {72, 84, 140, 96}, kBorder | kTabStop},
            {0, L"Static", L"座標補正値", {8, 104, 70, 114}},
            {disp_mng::kCoordinate, L"Edit", L"", {72, 102, 140, 114}, kBorder | kTabStop},
            {disp_mng::kFontButton, L"Button", L"表示文字ﾌｫﾝﾄ", {8, 126, 76, 142}, kTabStop},
            {host::kIdOk, L"Button", L"OK", {90, 126, 138, 142},
             kTabStop | kButtonDefaultPush},
            {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {142, 126, 190, 142}, kTabStop},
        }};
}

}  // namespace drawing_aid

// One set of values for the whole program, made on first use. Callers get a reference, so what the
// dialog accepts is visible to the other users at once.
DrawingAids& DrawingAidValues()
{
    static DrawingAids aids;
    return aids;
}

void ResetDrawingAids()
{
    DrawingAidValues() = DrawingAids{};
}

// Works directly on the shared values, so a key that is not in the file leaves the present value
// alone. An empty path changes nothing.
void LoadDrawingAids(const std::wstring& configPath)
{
    if (configPath.empty())
        return;
    DrawingAids& aids = DrawingAidValues();
    const auto read = [&](const wchar_t* section, const wchar_t* key) {
        return ReadKey(configPath, section, key);
    };
    // A value that is no finite number keeps the default and is warned about, naming the key.
    const auto real = [&](const wchar_t* key) {
        return kxcomn::ReadIniReal(host::PathArg(configPath), drawing_aid::kAidSection, key);
    };
    for (std::size_t i = 0; i < aids.angles.size(); ++i)
        if (const auto angle = real(drawing_aid::kAngleKeys[i]))
            aids.angles[i] = *angle;
    if (const auto text = read(drawing_aid::kAidSection, L"距離表示モード"))
        aids.dispMode = host::WtoI(*text);
    if (const auto distance = real(L"距離補正値"))
        aids.distanceCorrection = *distance;
    // The file holds one number for both coordinates; 50 gives {50, 50}.
    if (const auto coordinate = real(L"座標補正値"))
        aids.coordinateCorrection = {*coordinate, *coordinate};
    // The face name decides whether the font is read at all. Without it the present font stays
    // whole, even when other font keys exist.
    const auto face = read(drawing_aid::kFontSection, L"FaceName");
    if (!face || face->empty())
        return;
    // Filled apart and assigned at the end, so the font is replaced as a whole. A missing key
    // counts as 0 here and does not keep its former value, unlike the aids above.
    DisplayFont font;
    font.faceName = *face;
    for (const drawing_aid::FontKey& key : drawing_aid::FontKeys()) {
        const int value = host::WtoI(read(drawing_aid::kFontSection, key.key).value_or(L"0"));
        if (key.longField)
            key.longField(font) = value;
        else
            key.intField(font) = value;
    }
    aids.font = font;
}

// The dialog's result is not needed, because OnAccept stores the values itself before it closes.
void DispAngle()
{
    CDispMng dialog(&host::MainFrame());
    (void)dialog.RunModal();
}

}  // namespace tarvo

CDispMng::CDispMng(host::Window* parent)
    : host::Dialog(tarvo::drawing_aid::DispMngTemplate(), parent)
{
}

CDispMng::~CDispMng() = default;

// The dialog edits copies in its own fields, so the shared values change only in OnAccept. The
// angles go straight into their boxes, because ExchangeData does not cover them.
bool CDispMng::OnInit()
{
    const tarvo::DrawingAids& aids = tarvo::DrawingAidValues();
    for (std::size_t i = 0; i < aids.angles.size(); ++i) {
        const host::WindowHandle combo = Item(tarvo::drawing_aid::kAngleBoxes[i]);
        for (const wchar_t* choice : tarvo::drawing_aid::kAngleChoices)
            (void)host::Send(combo, host::msg::kComboAddString, 0,
                             host::LParamFromPointer(choice));
        tarvo::drawing_aid::AddAndSelect(combo, tarvo::drawing_aid::AngleText(aids.angles[i]));
    }
    // Set before the base class's OnInit runs, so that a transfer into the controls made there
    // shows the current values.
    m_dispMode = aids.dispMode;
    m_distance = aids.distanceCorrection;
    m_coordinate = aids.coordinateCorrection[0];
    m_font = aids.font;
    return host::Dialog::OnInit();
}

// Serves both directions, filling the controls and reading them back. The angles are missing here
// on purpose: OnAccept reads them with ComboText.
void CDispMng::ExchangeData(host::DataExchange& exchange)
{
    exchange.Radio(tarvo::disp_mng::kModeNone, m_dispMode);
    exchange.Real(tarvo::disp_mng::kDistance, m_distance);
    exchange.Real(tarvo::disp_mng::kCoordinate, m_coordinate);
}

// Checks all input before it stores anything, so a refused value leaves the shared aids untouched
// and the dialog open.
void CDispMng::OnAccept()
{
    namespace aid = tarvo::drawing_aid;
    std::array<double, 3> angles{};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        angles[i] = host::WtoF(aid::ComboText(Item(aid::kAngleBoxes[i])));
        // 0 is accepted and 360 is not. All three boxes are checked before the other fields are
        // read.
        if (angles[i] < 0.0 || angles[i] >= 360.0) {
            (void)host::ShowMessageBox(Handle(), aid::kBadAngle, aid::kDialogCaption);
            return;
        }
    }
    // Reads the controls into the dialog's fields; the corrections checked below are current only
    // after this. When it fails, the dialog stays open.
    if (!TransferData(true))
        return;
    for (const auto& [id, value] :
         {std::pair{tarvo::disp_mng::kDistance, m_distance},
          std::pair{tarvo::disp_mng::kCoordinate, m_coordinate}}) {
        // 1 and 999999 pass, 0.5 does not. The focus goes to the field that was refused, and the
        // distance is checked first.
        if (value < aid::kMinCorrection || value > aid::kMaxCorrection) {
            (void)host::ShowMessageBox(Handle(), aid::kBadCorrection, aid::kDialogCaption);
            (void)Item(id).TakeFocus();
            return;
        }
    }
    // The letters ON anywhere in the option's text are enough.
    const bool arbitrary = tarvo::ReadOption(L"ARBITRARY_ANGLE").find(L"ON") != std::wstring::npos;
    tarvo::DrawingAids& aids = tarvo::DrawingAidValues();
    for (std::size_t i = 0; i < angles.size(); ++i)
        aids.angles[i] = aid::StoredAngle(angles[i], arbitrary);
    aids.distanceCorrection = m_distance;
    aids.coordinateCorrection = {m_coordinate, m_coordinate};
    aids.dispMode = m_dispMode;
    aids.font = m_font;
    // Runs after all the values are stored, because it copies them from aids.
    aid::MirrorIntoReadout(aids);

    // The new aids are already in force at this point. Without a configuration file the user is
    // told and the dialog still closes; the values then last only as long as the program runs.
    const std::wstring config = tarvo::ConfigFile();
    if (config.empty()) {
        (void)host::ShowMessageBox(Handle(), aid::kNoEnvironment, aid::kDialogCaption);
        End(host::kIdOk);
        return;
    }
    // A failed write is logged and not shown, and the dialog closes as accepted with the values
    // kept in memory.
    if (!aid::WriteDrawingAids(config, aids))
        host::LogLine(L"KX_DISP_ANGLE: " + config + L": the drawing aids could not be written");
    End(host::kIdOk);
}

host::LResult CDispMng::OnMessage(host::Message& m)
{
    // The command message carries the control's id in its low word and the notification in its
    // high word, so only a real click on the font button opens the picker. Without a choice m_font
    // stays as it was; a chosen font reaches the shared aids only through OnAccept.
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::LowWord(m.wParam)) == tarvo::disp_mng::kFontButton &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        if (const auto chosen = host::PickFont(tarvo::drawing_aid::ToFontSpec(m_font)))
            tarvo::drawing_aid::TakeFontSpec(m_font, *chosen);
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
