/*
 * Runs the modeless dialog that gathers capacity, number, figure and marking colour for the
 * circuit commands. What the user enters is copied at once into CapacityState, which this dialog
 * shares with the commands, and the accessors read it back from there. Typing is filtered in
 * PreTranslate, and text that arrives in one piece is cut afterwards in FilterEntered. OnMessage
 * hands button clicks to a handler or sends the matching command to the host. The figure popup
 * belongs to the dialog and reports back through ChooseFigure.
 */
#include "AddIn/KXEC/ui/main_dialog.h"

#include "AddIn/KXEC/commands/appliance_reading.h"
#include "AddIn/KXEC/commands/capacity_state.h"
#include "AddIn/KXEC/records/table_files.h"
#include "AddIn/KXEC/ui/field_filters.h"
#include "AddIn/KXEC/ui/swatch_colours.h"
#include "AddIn/shared/dialog_item_at.h"
#include "AddIn/shared/view_corner.h"
#include "kxcomn/data/part_previews.h"

#include "host/base/paths.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/lisp_invoke.h"
#include "host/editor/sysvars.h"
#include "host/base/format.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/dib.h"
#include "host/ui/frame_window.h"
#include "host/ui/icon.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "hostutil/commands_core.h"

#include <algorithm>
#include <filesystem>
#include <variant>

namespace {

namespace mid = kxec::main_ids;

constexpr auto Control = kxaddin::DialogItemAt;

// The static texts share the id -1, as nothing looks them up. The figure button shows a picture
// and the colour button is drawn by its owner, which is why both are bound to members in OnInit.
host::DialogTemplate MainTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = mid::kResource,
                           .caption = L"容量集計",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 189, 78}};
    const unsigned push = kButtonPush | kTabStop;
    const unsigned combo = kComboDropDown | kVScroll | kTabStop;
    t.items = {
        Control(-1, host::kStaticClass, L"容量", 7, 9, 17, 13, 0),
        Control(mid::kCapacity, host::kComboBoxClass, L"", 27, 7, 34, 61, combo),
        Control(-1, host::kStaticClass, L"ＶＡ", 67, 7, 17, 12, 0),
        Control(-1, host::kStaticClass, L"番号", 7, 30, 17, 13, 0),
        Control(mid::kNumber, host::kComboBoxClass, L"", 27, 27, 34, 61, combo),
        Control(mid::kFigure, host::kButtonClass, L"○", 85, 7, 34, 33, push | kButtonBitmap),
        Control(mid::kSet, host::kButtonClass, L"情報設定", 131, 7, 51, 17, push),
        Control(mid::kPick, host::kButtonClass, L"情報取得", 131, 26, 51, 17, push),
        Control(mid::kSeparator, host::kStaticClass, L"", 7, 47, 175, 1, kBorder),
        Control(mid::kSum, host::kButtonClass, L"容量集計", 13, 54, 51, 17, push),
        Control(mid::kColour, host::kButtonClass, L"色", 110, 55, 15, 16,
                kButtonOwnerDraw | kTabStop),
        Control(mid::kCheck, host::kButtonClass, L"設定確認", 131, 54, 51, 17, push),
    };
    return t;
}

// Fills the box with the lines and selects the first one that is not empty. The index is counted
// over all lines: "", "60", "100" selects index 1. With no line, or only empty ones, nothing is
// selected.
void FillBox(host::WindowHandle box, const host::StringList& lines)
{
    host::ComboBox combo;
    if (!combo.Bind(box))
        return;
    combo.ResetContent();
    for (const std::wstring& line : lines)
        (void)combo.AddString(line);
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const std::wstring& line) { return !line.empty(); });
    if (first != lines.end())
        (void)combo.SetSelection(static_cast<int>(first - lines.begin()));
    (void)combo.Unbind();
}

void SendCommand(const wchar_t* name)
{
    (void)hostutil::SendCommandLine(name, true, false, true);
}

}  // namespace

cKXEC_MainDlg::cKXEC_MainDlg(host::Window* parent) : host::Dialog(MainTemplate(), parent) {}

// The button does not own its icon, so the last one is taken out and destroyed here. The open flag
// is cleared here too, for a dialog that goes without being dismissed.
cKXEC_MainDlg::~cKXEC_MainDlg()
{
    if (!m_preview.Handle().IsNull())
        (void)host::DestroyIcon(m_preview.SetImage(host::kNoIcon));
    kxec::CapacityState().dialogOpen = false;
}

bool cKXEC_MainDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    kxaddin::MoveToViewCorner(Handle());
    // Comes before the lists, the figures and the preview, which are all read through this
    // context.
    m_context = kxec::ReadCircuitContext();
    (void)m_swatch.Bind(Item(mid::kColour));
    (void)m_preview.Bind(Item(mid::kFigure));
    FillBox(Item(mid::kCapacity), kxec::ReadPickList(m_context, L"容量.csv"));
    FillBox(Item(mid::kNumber), kxec::ReadPickList(m_context, L"番号.csv"));
    kxec::CapacityDialogState& state = kxec::CapacityState();
    // Starts from an empty state so that nothing of an earlier dialog remains. The flag, figure,
    // texts and colour are set after this line, or the reset would wipe them.
    state = {};
    state.dialogOpen = true;
    const auto figures = kxec::ReadCircuitFigures(m_context);
    // Without a figure table the name stays empty, and ShowPreview then leaves the button alone.
    state.figure = figures.empty() ? std::wstring() : figures.front().file;
    // The boxes may already have a preselected entry, which the commands would not see until the
    // first change if it were not copied here.
    KeepBoxTexts();
    ShowPreview();
    SetColour(1);
    return true;
}

// Called by the popup's chooser and by OnPick. The name goes into the state first, because
// ShowPreview reads it from there; the focus returns to the dialog.
void cKXEC_MainDlg::ChooseFigure(const std::wstring& file)
{
    kxec::CapacityState().figure = file;
    (void)Handle().TakeFocus();
    ShowPreview();
}

void cKXEC_MainDlg::SetColour(int colourIndex)
{
    // An index without a swatch colour changes nothing.
    const auto colour = kxec::SwatchColour(colourIndex);
    // For example 0 and 256 have no swatch colour, so the state and the swatch keep the earlier
    // one and stay in step.
    if (!colour)
        return;
    kxec::CapacityState().markingColour = colourIndex;
    m_swatch.SetColor(*colour);
}

int cKXEC_MainDlg::Colour() const
{
    return kxec::CapacityState().markingColour;
}

const std::wstring& cKXEC_MainDlg::Figure() const
{
    return kxec::CapacityState().figure;
}

// Draws the chosen figure on the button. With no name or no file it returns early and the picture
// already shown stays.
void cKXEC_MainDlg::ShowPreview()
{
    const std::wstring& figure = kxec::CapacityState().figure;
    if (figure.empty())
        return;
    const std::wstring path = kxec::CustomFile(m_context, figure);
    std::error_code error;
    // The overload with an error code reports a failure as false and does not throw.
    if (!std::filesystem::exists(host::NormalizePath(path), error))
        return;
    const host::RectPx client = m_preview.Handle().ClientRect();
    // The picture is 10 pixels smaller than the button each way, but never below 1: a client width
    // of 8 would give -2 and is raised to 1.
    const host::RectPx area{0, 0, std::max(1, client.Width() - 10), std::max(1, client.Height() - 10)};
    host::DeviceBitmap bitmap;
    KxComn_CreateImageBitMap(bitmap, path.c_str(), Handle(), area, 0);
    // The button does not own its picture: the one it had goes here.
    (void)host::DestroyIcon(m_preview.SetImage(host::CreateIconFromImage(bitmap.image)));
}

void cKXEC_MainDlg::FilterEntered(int box)
{
    // Text entered at once (pasted, or set by a script) keeps what typing would have kept; an
    // entry chosen from the list ("1-1") is taken whole.
    const host::WindowHandle field = Item(box);
    const std::wstring text = field.Text();
    const std::wstring kept =
        box == mid::kCapacity ? kxec::KeptOfCapacity(text) : kxec::KeptOfNumber(text);
    // Written back only if something was dropped. Filtering a kept text again changes nothing, so
    // a change notice raised by the write would not lead to another write.
    if (kept != text)
        (void)field.SetText(kept);
}

// Copies the texts and not the selected entries, so typed values and picked ones reach the
// commands alike.
void cKXEC_MainDlg::KeepBoxTexts()
{
    kxec::CapacityDialogState& state = kxec::CapacityState();
    state.capacity = Item(mid::kCapacity).Text();
    state.number = Item(mid::kNumber).Text();
}

// Passes the current values on in two ways, through CapacityState and as text in USERS1. Both are
// in place before KX_EC_SET is sent.
void cKXEC_MainDlg::OnSet()
{
    KeepBoxTexts();
    const kxec::CapacityDialogState& state = kxec::CapacityState();
    // The order is number, capacity, figure, with a bar after each. An empty field keeps its
    // place: no number, 60 and a.dxf give "|60|a.dxf|".
    const std::wstring set = host::Format(L"%s|%s|%s|", state.number, state.capacity, state.figure);
    host::PrintF(L"\nset:::%s", set);
    // The text stays in USERS1 for other programs until the host ends.
    host::Print(host::Succeeded(host::SetVarString(L"USERS1", set)) ? L"\n成功" : L"\n失敗");
    SendCommand(L"KX_EC_SET");
}

void cKXEC_MainDlg::OnColour()
{
    // The host's colour dialog function, without ByLayer and ByBlock; nil (cancel) or a failed
    // call keeps the colour.
    const auto picked =
        host::InvokeLispFunction(L"acad_colordlg", {host::LispValue(Colour()), host::LispValue()});
    // A chosen colour arrives as an int; nil is another type and is passed over. SetColour still
    // refuses an index that has no swatch.
    if (picked && std::holds_alternative<int>(*picked))
        SetColour(std::get<int>(*picked));
}

// The popup closes itself after a choice while its object stays in m_figureList, so the window is
// tested as well as the pointer.
cKxEc_ImgListDlg* cKXEC_MainDlg::FigureList() const
{
    return m_figureList && m_figureList->Handle().Exists() ? m_figureList.get() : nullptr;
}

void cKXEC_MainDlg::OnFigureList()
{
    // Each click makes a new list; the one before, if still open, goes.
    if (cKxEc_ImgListDlg* open = FigureList())
        open->End(host::kIdCancel);
    // The assignment destroys the previous popup object. The new one may keep this in its chooser,
    // because the dialog owns it.
    m_figureList = std::make_unique<cKxEc_ImgListDlg>(
        &host::MainFrame(), m_context, [this](const std::wstring& file) { ChooseFigure(file); });
    const host::RectPx button = m_preview.Handle().ScreenRect();
    // Given before CreateModeless, since the popup reads its position while it is being created.
    // The point is the lower left corner of the button; the popup does its own shift to the left.
    m_figureList->SetPosition(button.left, button.bottom);
    if (m_figureList->CreateModeless(&host::MainFrame()))
        (void)m_figureList->Handle().Show(host::ShowCommand::Normal);
}

// Takes over the values read from the drawing. If nothing was read, the boxes, the state and the
// figure stay as they are.
void cKXEC_MainDlg::OnPick()
{
    const auto read = kxec::PickCircuitInfo(m_context);
    if (!read)
        return;
    (void)Item(mid::kCapacity).SetText(read->capacity);
    (void)Item(mid::kNumber).SetText(read->number);
    // Copied once both boxes have their new text, so the state does not mix an old number with a
    // new capacity.
    KeepBoxTexts();
    ChooseFigure(read->figure);
}

// The empty body means that accepting closes nothing; ending the dialog is left to OnDismiss.
void cKXEC_MainDlg::OnAccept() {}

// Ends the popup before the dialog itself, because the popup's chooser calls back into this
// dialog.
void cKXEC_MainDlg::OnDismiss()
{
    kxec::CapacityState().dialogOpen = false;
    if (cKxEc_ImgListDlg* open = FigureList())
        open->End(host::kIdCancel);
    End(host::kIdCancel);
    // A command one of its buttons sent may still be asking: two Esc end it.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)doc->SendString(L"\x1b\x1b");
}

// Refuses a character by returning true, which keeps the message from reaching the box. Ctrl+V
// comes as the character 0x16 and is refused the same way.
bool cKXEC_MainDlg::PreTranslate(host::Message& m)
{
    if (m.id == host::msg::kChar) {
        const wchar_t typed = static_cast<wchar_t>(m.wParam);
        // The host's combo box takes the typing itself; a box of another make, in its field.
        const host::WindowHandle box =
            m.window == Item(mid::kCapacity) || m.window == Item(mid::kNumber) ? m.window
                                                                               : m.window.Parent();
        // The text already in the box decides about the point: with "1.5" in it another point is
        // refused, with "15" it is taken.
        if (box == Item(mid::kCapacity) && !kxec::CapacityBoxTakes(typed, box.Text()))
            return true;
        if (box == Item(mid::kNumber) && !kxec::NumberBoxTakes(typed))
            return true;
    }
    return host::Dialog::PreTranslate(m);
}

host::LResult cKXEC_MainDlg::OnMessage(host::Message& m)
{
    // Answering 1 tells the host to leave the keyboard focus here, so that typing reaches the
    // boxes and not the command line.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand) {
        // The low word names the control and the high word says what happened to it.
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const auto code = static_cast<int>(host::HighWord(m.wParam));
        if ((id == mid::kCapacity || id == mid::kNumber) &&
            (code == host::notify::kComboEditChange || code == host::notify::kComboSelChange)) {
            // The base class handles the change before the text is filtered and copied.
            const host::LResult result = host::Dialog::OnMessage(m);
            // A selection is not filtered, as KeptOfNumber would turn "1-1" into "11".
            if (code == host::notify::kComboEditChange)
                FilterEntered(id);
            // Runs after the filter, so the state does not keep the characters that were dropped.
            KeepBoxTexts();
            return result;
        }
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                case mid::kCheck:
                    SendCommand(L"KX_EC_CHECK");
                    return 0;
                case mid::kSum:
                    SendCommand(L"KX_EC_SUM");
                    return 0;
                case mid::kSet:
                    OnSet();
                    return 0;
                case mid::kColour:
                    OnColour();
                    return 0;
                case mid::kFigure:
                    OnFigureList();
                    return 0;
                case mid::kPick:
                    OnPick();
                    return 0;
                // Other buttons, the cancel button among them, go on to the base class below.
                default:
                    break;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}
