/*
 * Runs a modeless dialog whose lists supply the sizes of a building element and whose buttons
 * start the drawing command. OnInit fills the lists from one of two sets, chosen by a setting.
 * OnMessage then routes focus losses to the upkeep of lists and angle, and clicks to PressElement,
 * the line pick or the material dialog. PressElement turns the box texts into StoreyInputs, lets
 * SetUpElement accept or refuse them, and only then sends the create command.
 */
#include "AddIn/3DStorey/dialog/storey_dialog.h"

#include "AddIn/3DStorey/dialog/material_dialog.h"
#include "AddIn/3DStorey/dialog/storey_dialog_template.h"
#include "AddIn/3DStorey/element/create_command.h"
#include "AddIn/3DStorey/element/outline_drag.h"
#include "AddIn/3DStorey/storey/element_button.h"
#include "AddIn/3DStorey/storey/storey_height.h"
#include "AddIn/Steel3D/input_checks.h"
#include "hostutil/commands.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>

namespace storey {

namespace {

namespace ids = storey_ids;

constexpr double kDialogPi = 3.141592653589793;
constexpr wchar_t kLinePrompt[] = L"\nﾗｲﾝを選択:";
constexpr wchar_t kNotALine[] = L"\nｴﾗｰ:選択された要素はﾗｲﾝ要素ではありません。";

// Replaces the list with count numbers starting at from; a negative step counts down. Fill(combo,
// 0, -50, 11) gives 0, -50 and so on to -500.
void Fill(host::ComboBox& combo, int from, int step, int count)
{
    combo.ResetContent();
    for (int i = 0; i < count; ++i)
        (void)combo.AddString(std::to_wstring(from + i * step));
}

void Select(host::ComboBox& combo, const wchar_t* text)
{
    (void)combo.SetSelection(combo.FindStringExact(-1, text));
}

host::StringList ItemsOf(const host::ComboBox& combo)
{
    host::StringList items;
    for (int i = 0; i < combo.Count(); ++i)
        items.push_back(combo.ItemText(i));
    return items;
}

// The text typed into the box is appended to its list when no item shows it.
void AppendWhenNew(host::ComboBox& combo)
{
    // The list is extended when an element button is accepted, and the new item goes in through a
    // plain AddString, without the numeric sorting that KeepTypedNumber asks for.
    const std::wstring text = combo.Handle().Text();
    if (!text.empty() && combo.FindStringExact(-1, text) < 0)
        (void)combo.AddString(text);
}

}  // namespace

CMainDlg::CMainDlg(std::wstring mainSettingsFile)
    : host::Dialog(StoreyDialogTemplate()), m_mainSettingsFile(std::move(mainSettingsFile))
{
}

CMainDlg::~CMainDlg() = default;

void CMainDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(ids::kStoreyHeight, m_height);
    exchange.Control(ids::kBeamDrop, m_drop);
    exchange.Control(ids::kBeamDepth, m_depth);
    exchange.Control(ids::kSlabThickness, m_slab);
}

void CMainDlg::FillLists(bool skeletonOption)
{
    // Heights run from 2000 to 6000. The defaults selected below are found by exact text, so each
    // must be one of the generated items: with the option on, depths end at 100 + 10 * 50 = 600,
    // which is the default; with it off they end at 500 and the default is 400.
    Fill(m_height, 2000, 500, 9);
    if (skeletonOption) {
        Fill(m_drop, 0, -50, 11);
        Fill(m_depth, 100, 50, 11);
        m_slab.ResetContent();
        for (const wchar_t* t : {L"12", L"15", L"18", L"20", L"25", L"150"})
            (void)m_slab.AddString(t);
        // Must follow the filling of m_height, because the place of the frame's height is worked
        // out from the items already in the list.
        SetStoreyHeight(FrameStoreyHeight());
        Select(m_drop, L"0");
        Select(m_depth, L"600");
        Select(m_slab, L"150");
        return;
    }
    Fill(m_drop, -100, -50, 9);
    Fill(m_depth, 100, 50, 9);
    for (const wchar_t* t : {L"12", L"15", L"18", L"20", L"25"})
        (void)m_slab.AddString(t);
    Select(m_height, L"4000");
    Select(m_drop, L"-400");
    Select(m_depth, L"400");
    Select(m_slab, L"12");
}

bool CMainDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    (void)host::Send(Item(ids::kLookUp), host::msg::kButtonSetCheck, 1);
    // At the top-left corner of the drawing's view, its size kept.
    if (host::Document* document = host::DocumentManager::Get().Current()) {
        // Both rectangles are in screen pixels. The window's right and bottom edges are rebuilt
        // from its own width and height: a window from 100 to 400 moved to a view starting at 50
        // spans 50 to 350.
        const host::RectPx view = document->ViewHandle().ScreenRect();
        const host::RectPx own = Handle().ScreenRect();
        (void)Handle().Place({view.left, view.top, view.left + (own.right - own.left),
                              view.top + (own.bottom - own.top)});
    }
    // Only the exact text ON chooses the option's lists; a missing or differently written value
    // gives the other set.
    const bool option =
        KxComn_GetEnv(m_mainSettingsFile.c_str(), L"ｵﾌﾟｼｮﾝ", L"3DSKELETONGENERATION") == L"ON";
    FillLists(option);
    return result;
}

// Hiding instead of destroying keeps the object, its lists and the typed texts for the next
// StoreyCommand.
void CMainDlg::OnDismiss()
{
    (void)Handle().Show(host::ShowCommand::Hide);
}

void CMainDlg::EnableSettings(bool enabled)
{
    for (const int id : {ids::kLookUp, ids::kLookDown, ids::kStoreyHeight, ids::kBeamDrop,
                         ids::kBeamDepth, ids::kTakeAngle, ids::kMaterials, ids::kSlabThickness})
        (void)Item(id).Enable(enabled);
}

host::ComboBox& CMainDlg::Combo(int id)
{
    switch (id) {
        case ids::kBeamDrop:
            return m_drop;
        case ids::kBeamDepth:
            return m_depth;
        case ids::kSlabThickness:
            return m_slab;
        // Every id outside the three cases above gives the height list, so a wrong id is not
        // reported.
        default:
            return m_height;
    }
}

void CMainDlg::SetStoreyHeight(const std::wstring& text)
{
    // One index serves both outcomes: it is where the text goes when it is new, and the item to
    // select when it is already listed. The insertion therefore has to come before the selection.
    const HeightPlace place = PlaceStoreyHeight(ItemsOf(m_height), text);
    if (place.insert)
        (void)m_height.InsertString(place.index, text);
    (void)m_height.SetSelection(place.index);
}

// Called when a box loses the focus. An empty text or one already listed changes nothing; a new
// one is put in numeric order and selected. A negative index from the insertion leaves the
// selection alone.
void CMainDlg::KeepTypedNumber(host::ComboBox& combo)
{
    const std::wstring text = combo.Handle().Text();
    if (text.empty() || combo.FindStringExact(-1, text) >= 0)
        return;
    const int index = Steel3D_AddSortedComboNumber(combo, text, 0);
    if (index >= 0)
        (void)combo.SetSelection(index);
}

double CMainDlg::AngleOfEdit() const
{
    const double angle = host::WtoF(Item(ids::kAngle).Text());
    // Both ends are accepted, so 360 stays 360. A value outside the range is not wrapped but
    // becomes 0: 400 gives 0, not 40.
    return angle >= 0.0 && angle <= 360.0 ? angle : 0.0;
}

void CMainDlg::TakeAngleFromLine()
{
    // The loop asks again after an entity that is not a line; a pick status other than Normal ends
    // it with the angle edit unchanged.
    for (;;) {
        const auto pick = host::PickEntity({.prompt = kLinePrompt});
        if (pick.status != host::Status::Normal) {
            host::Print(L"\n");
            return;
        }
        auto line = host::OpenForRead<host::Line>(pick.value.entity);
        if (!line) {
            host::Print(kNotALine);
            continue;
        }
        // Only x and y count, and the direction runs from start to end, so the same line drawn the
        // other way gives an angle 180 degrees apart.
        const host::Vector3d along = line->EndPoint().value() - line->StartPoint().value();
        // atan2 answers from -180 to 180 degrees, while the edit takes 0 to 360. A line from (0,0)
        // to (1,-1) gives -45, which becomes 315.
        long degrees = std::lround(std::atan2(along.y, along.x) * 180.0 / kDialogPi);
        if (degrees < 0)
            degrees += 360;
        if (degrees >= 360)
            degrees -= 360;
        (void)Item(ids::kAngle).SetText(std::to_wstring(degrees));
        return;
    }
}

// Reads the boxes afresh at each press, so a text that was typed but never selected counts too. A
// refusal returns before any list is extended or the command is sent.
bool CMainDlg::PressElement(ElementKind kind)
{
    StoreyInputs in;
    in.storeyHeight = host::WtoF(m_height.Handle().Text());
    in.beamDrop = host::WtoF(m_drop.Handle().Text());
    in.beamDepth = host::WtoF(m_depth.Handle().Text());
    in.slabThickness = host::WtoF(m_slab.Handle().Text());
    in.lookingDown = host::Send(Item(ids::kLookDown), host::msg::kButtonGetCheck, 0) == 1;
    if (const auto refused = SetUpElement(kind, in, AngleOfEdit(), m_mainSettingsFile)) {
        (void)host::ShowMessageBox(Handle(), *refused, L"", host::MessageBoxButtons::Ok);
        return false;
    }
    // Texts are added only to the lists kept for this kind: thickness for a slab, height and drop
    // for the others, and depth for a beam alone.
    if (kind == ElementKind::Slab) {
        AppendWhenNew(m_slab);
    } else {
        AppendWhenNew(m_height);
        AppendWhenNew(m_drop);
        if (kind == ElementKind::Beam)
            AppendWhenNew(m_depth);
    }
    (void)ApiComn_sendCommand(kCreateCommand, true, true, false);
    return true;
}

host::LResult CMainDlg::OnMessage(host::Message& m)
{
    // The host asks whether the dialog wants to keep the keyboard focus; answering 1 lets the user
    // type in the boxes without the drawing taking it back.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (code == host::notify::kEditKillFocus && id == ids::kAngle) {
            // A running drag takes the new angle as soon as the edit loses the focus. With no drag
            // there is nothing to update, since PressElement reads the edit itself.
            if (DragRuns())
                SetDragAngle(AngleOfEdit());
            return 0;
        }
        // The thickness box has no branch here: its typed text joins the list only when the slab
        // button is accepted.
        if (code == host::notify::kComboKillFocus) {
            if (id == ids::kStoreyHeight)
                KeepTypedNumber(m_height);
            else if (id == ids::kBeamDrop)
                KeepTypedNumber(m_drop);
            else if (id == ids::kBeamDepth)
                KeepTypedNumber(m_depth);
            return 0;
        }
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                case ids::kColumn:
                    (void)PressElement(ElementKind::Column);
                    return 0;
                case ids::kWall:
                    (void)PressElement(ElementKind::Wall);
                    return 0;
                case ids::kBeam:
                    (void)PressElement(ElementKind::Beam);
                    return 0;
                case ids::kSlab:
                    (void)PressElement(ElementKind::Slab);
                    return 0;
                case ids::kTakeAngle:
                    TakeAngleFromLine();
                    return 0;
                case ids::kMaterials:
                    RunMaterialDialog(m_mainSettingsFile);
                    return 0;
                default:
                    break;
            }
        }
    }
    // Whatever was not answered above goes on to the base class, including clicks on buttons
    // without a case, such as the two view-mode radios.
    return host::Dialog::OnMessage(m);
}

}  // namespace storey
