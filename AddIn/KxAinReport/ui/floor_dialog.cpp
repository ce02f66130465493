/*
 * Asks for the floor and the scope of a take-off run and passes the answers on through the shared
 * TakeOffWork() record. OnInit starts from the record, recognises the customer from the main
 * configuration, fits the layout to it and then reads the stored switches. OnAccept writes the
 * record and the settings file only after TransferData has accepted the fields. The customer flags
 * set here outlast the dialog: CAinFileSelect reads morvanCustomer from the same record.
 */
#include "AddIn/KxAinReport/ui/floor_dialog.h"

#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/check/info_settings.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"
#include "host/ui/window_centring.h"

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace floor_dialog_local {

constexpr wchar_t kSection[] = L"REPORT";
constexpr int kButtonGapBelowRow = 6;  // pixels from the top of box 238 to the buttons' tops

// Pairs a settings key with the switch it stores, so that OnAccept can write all six in one loop.
struct SwitchKey {
    const wchar_t* key;
    int CAinFloor::*member;
};

}  // namespace floor_dialog_local

CAinFloor::CAinFloor(host::Window* parent) : host::Dialog(FloorDialogTemplate(), parent)
{
    // Every run starts in the standard take-off folder.
    TakeOffWork().codeSetFolder.clear();
}

void CAinFloor::ExchangeData(host::DataExchange& exchange)
{
    namespace ids = floor_dialog;
    exchange.Text(ids::kFloorName, m_floorName);
    exchange.Real(ids::kFloorHeight, m_floorHeight);
    exchange.Check(ids::kJoints, m_joints);
    exchange.Check(ids::kValves, m_valves);
    exchange.Check(ids::kProtectiveTubes, m_protectiveTubes);
    exchange.Check(ids::kAdditions, m_additions);
    exchange.Check(ids::kExtraLengths, m_extraLengths);
    exchange.Check(ids::kExternalReferences, m_externalReferences);
}

bool CAinFloor::OnInit()
{
    namespace ids = floor_dialog;
    (void)host::Dialog::OnInit();
    TakeOffWorkRecord& work = TakeOffWork();
    m_floorName = work.floorName.empty() ? LoadText(res::kUndefinedFloor) : work.floorName;
    // A height kept from an earlier run is text and is parsed here; with none the field starts at
    // 4000.
    m_floorHeight = work.floorHeightText.empty() ? ids::kDefaultHeight
                                                 : host::WtoF(work.floorHeightText);
    // With no settings file to read, these switches start off.
    m_joints = 0;
    m_externalReferences = 0;
    work.externalReferences = 0;

    const std::wstring customer = MainConfigValue(L"CUSTOM", L"CUSTOMNAME").value_or(L"");
    // The names are compared exactly. The flags are set on a match and not cleared otherwise, so a
    // value already in the record stays.
    if (customer == LoadText(res::kCustomerOrmund)) {
        work.extraBoxes = true;
    } else if (customer == LoadText(res::kCustomerMorvan)) {
        work.morvanCustomer = true;
        work.zolmOutput = false;
    }
    // The layout comes before the centring because closing the gap makes the dialog shorter.
    if (work.extraBoxes)
        ShowExtraBoxes();
    else
        CloseExtraRowsGap();
    (void)host::CentreWindowOver(Handle(), host::MainFrame().Handle());

    m_settingsFile = TakeOffSettingsFile().value_or(std::wstring());
    if (!m_settingsFile.empty()) {
        // Each missing key counts as 0, that is, off.
        m_externalReferences = host::ReadProfileInt(m_settingsFile, floor_dialog_local::kSection,
                                                    L"XREF", 0);
        m_joints = host::ReadProfileInt(m_settingsFile, floor_dialog_local::kSection, L"JOINT", 0);
        m_valves = host::ReadProfileInt(m_settingsFile, floor_dialog_local::kSection, L"BEN", 0);
        m_protectiveTubes =
            host::ReadProfileInt(m_settingsFile, floor_dialog_local::kSection, L"HOGO", 0);
        m_additions =
            host::ReadProfileInt(m_settingsFile, floor_dialog_local::kSection, L"KASAN", 0);
        m_extraLengths =
            host::ReadProfileInt(m_settingsFile, floor_dialog_local::kSection, L"YOCHOU", 0);
    }
    (void)TransferData(false);
    (void)Item(host::kIdOk).TakeFocus();
    // As in a Win32 dialog's initialisation, false says that the focus has been set here, so it
    // stays on OK.
    return false;
}

void CAinFloor::ShowExtraBoxes()
{
    namespace ids = floor_dialog;
    // The template creates these three without the visible style.
    for (const int id : {ids::kProtectiveTubes, ids::kAdditions, ids::kExtraLengths})
        (void)Item(id).Show(host::ShowCommand::Normal);
    // 弁類集計有り and 加算有り trade places, each keeping its size.
    const host::RectPx valves = Item(ids::kValves).PlacedRect();
    // Both rectangles are read before either box moves, otherwise the second would take the first
    // one's new place. In template units the valves go from top 45 to 59 and the additions from 59
    // to 45.
    const host::RectPx additions = Item(ids::kAdditions).PlacedRect();
    (void)Item(ids::kValves).Place({additions.left, additions.top,
                                    additions.left + valves.Width(),
                                    additions.top + valves.Height()});
    (void)Item(ids::kAdditions).Place({valves.left, valves.top, valves.left + additions.Width(),
                                       valves.top + additions.Height()});
}

void CAinFloor::CloseExtraRowsGap()
{
    namespace ids = floor_dialog;
    for (const int id : {ids::kProtectiveTubes, ids::kAdditions, ids::kExtraLengths})
        (void)Item(id).Show(host::ShowCommand::Hide);
    // The buttons move up into the first hidden row; the box is hidden but still has its place.
    const int top = Item(ids::kProtectiveTubes).PlacedRect().top +
                    floor_dialog_local::kButtonGapBelowRow;
    for (const int id : {host::kIdOk, host::kIdCancel}) {
        host::RectPx rect = Item(id).PlacedRect();
        // Taken before top changes, since it follows from the two edges.
        const int height = rect.Height();
        rect.top = top;
        rect.bottom = top + height;
        (void)Item(id).Place(rect);
    }
    host::RectPx own = Handle().ScreenRect();
    // The bottom edge alone moves, 34 pixels up, to take in the space the buttons left.
    own.bottom -= ids::kExtraRowsGap;
    (void)Handle().Place(own);
}

void CAinFloor::OnAccept()
{
    if (!TransferData(true))
        return;  // the numeric exchange has told the user; the dialog stays open
    TakeOffWorkRecord& work = TakeOffWork();
    work.floorName = m_floorName;
    // %lf writes six decimals: 4000 becomes 4000.000000, which OnInit and the take-off dialog's
    // title read back with WtoF.
    work.floorHeightText = host::Format(L"%lf", m_floorHeight);
    work.externalReferences = m_externalReferences;
    work.joints = m_joints;
    work.valves = m_valves;
    work.protectiveTubes = m_protectiveTubes;
    work.additions = m_additions;
    work.extraLengths = m_extraLengths;
    if (!m_settingsFile.empty()) {
        const floor_dialog_local::SwitchKey keys[] = {
            {L"XREF", &CAinFloor::m_externalReferences}, {L"JOINT", &CAinFloor::m_joints},
            {L"BEN", &CAinFloor::m_valves},             {L"HOGO", &CAinFloor::m_protectiveTubes},
            {L"KASAN", &CAinFloor::m_additions},        {L"YOCHOU", &CAinFloor::m_extraLengths},
        };
        // Each switch goes out as a decimal number under its key, the form OnInit reads with
        // ReadProfileInt.
        for (const auto& k : keys)
            (void)host::WriteProfileString(m_settingsFile, floor_dialog_local::kSection, k.key,
                                           host::Format(L"%d", this->*k.member));
    }
    End(host::kIdOk);
}

}  // namespace kxreport
