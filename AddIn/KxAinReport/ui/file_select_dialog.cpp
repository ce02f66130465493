/*
 * Runs the modal dialog that collects the choices for the take-off's file output and leaves them
 * in the shared TakeOffWork() record. OnInit fills the lists, shows the record's values, lays the
 * stored [REPORTOUT] values over them and offers the code sets that ReadCodeSets finds. OnAccept
 * copies the controls back to the record and to the settings file. The record's codeTablePath is
 * emptied on opening and set only on acceptance with a code set chosen; CAinReport::OnFileOutput
 * reads it to decide whether the take-off runs again.
 */
#include "AddIn/KxAinReport/ui/file_select_dialog.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_kinds.h"
#include "AddIn/KxAinReport/check/info_settings.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/profile.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_centring.h"

namespace kxreport {

namespace file_select_local {

namespace ids = file_select_dialog;
// The take-off dialog keeps TEXTSIZE and LEADER in the same section, so a new key here must differ
// from those.
constexpr wchar_t kSection[] = L"REPORTOUT";

// A code set's folder name below "\拾い\": one folder, never a way out of it.
bool IsPlainFolderName(const std::wstring& name)
{
    return !name.empty() && name.find_first_of(L"\\/:") == std::wstring::npos &&
           name.find(L"..") == std::wstring::npos;
}

}  // namespace file_select_local

std::wstring SeparatorText(int choice)
{
    switch (choice) {
        case 0: return L",";
        case 1: return L"|";
        default: return L"\t";
    }
}

std::vector<CodeSet> ReadCodeSets(const std::wstring& systemFolder)
{
    std::vector<CodeSet> sets;
    if (systemFolder.empty())
        return sets;
    const std::wstring table = systemFolder + LoadText(res::kCodeSetTable);
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(table.c_str(), rows, 0, nullptr, L"|", 0) == 0) {
        for (const host::StringList* row : rows) {
            if (row == nullptr || row->size() < 2)
                continue;
            const std::wstring folder = host::Trim((*row)[1]);
            if (!file_select_local::IsPlainFolderName(folder))
                continue;
            // The first column is the name shown, the second the folder. The stored path begins at
            // the take-off folder part and does not include systemFolder.
            sets.push_back({host::Trim((*row)[0]), LoadText(res::kTakeOffFolderPart) + folder +
                                                       LoadText(res::kCodeFileName)});
        }
    }
    // The rows are freed after a failed read too; the sets hold their own strings.
    KxComn_RemoveAllFree(rows);
    return sets;
}

CAinFileSelect::CAinFileSelect(host::Window* parent)
    : host::Dialog(FileSelectDialogTemplate(), parent)
{
}

void CAinFileSelect::ExchangeData(host::DataExchange& exchange)
{
    namespace ids = file_select_dialog;
    exchange.Control(ids::kSerialNumbers, m_serialNumbers);
    exchange.Control(ids::kMaterialDivision, m_materialDivision);
    exchange.Control(ids::kDecimals, m_decimals);
    exchange.Control(ids::kCodeSet, m_codeSetList);
    // A radio value is the button's place in its group: output class 0, 1, 2 is take-off list,
    // aggregate, code output, and unit 0 is metres, 1 millimetres.
    exchange.Radio(ids::kTakeOffList, m_outputClass);
    exchange.Radio(ids::kComma, m_separator);
    exchange.Radio(ids::kMetres, m_unit);
}

// Greying the list keeps its selection, so OnAccept still stores the number of decimals when
// millimetres are chosen.
void CAinFileSelect::EnableDecimals(bool enable)
{
    namespace ids = file_select_dialog;
    (void)Item(ids::kDecimalsLabel).Enable(enable);
    (void)Item(ids::kDecimals).Enable(enable);
}

bool CAinFileSelect::OnInit()
{
    namespace ids = file_select_dialog;
    (void)host::Dialog::OnInit();
    TakeOffWorkRecord& work = TakeOffWork();
    if (work.morvanCustomer) {
        work.materialDivision = 1;
        work.separatorChoice = 0;
    }
    m_outputClass = work.outputClass;
    m_separator = work.separatorChoice;
    m_unit = work.quantityUnit;
    for (const unsigned text : {res::kSerialNone, res::kSerialWith})
        (void)m_serialNumbers.AddString(LoadText(text));
    (void)m_serialNumbers.SetSelection(work.serialNumbers);
    for (const unsigned text : {res::kMaterialA, res::kMaterialB, res::kMaterialBoth})
        (void)m_materialDivision.AddString(LoadText(text));
    (void)m_materialDivision.SetSelection(work.materialDivision);
    if (work.morvanCustomer) {
        (void)Item(ids::kMaterialDivision).Show(host::ShowCommand::Hide);
        (void)Item(ids::kMaterialLabel).Show(host::ShowCommand::Hide);
        // The link file's longer name takes the row the material division leaves.
        host::RectPx wide = Item(ids::kCodeOutput).PlacedRect();
        // Only the right edge moves. In the template's units the button spans 11 to 68 before and
        // 11 to 158 after.
        wide.right = Item(ids::kMaterialDivision).PlacedRect().right;
        (void)Item(ids::kCodeOutput).Place(wide);
        (void)Item(ids::kCodeOutput).SetText(LoadText(res::kLinkFileOutput));
    } else {
        (void)Item(ids::kCodeOutput).SetText(LoadText(res::kCiNetCodeSuffix));
    }
    // The list index is the number of decimals less one, so two decimals select index 1. The
    // template sorts this list, which leaves these digits in the same order.
    for (const wchar_t* digits : {L"1", L"2", L"3"})
        (void)m_decimals.AddString(digits);
    (void)m_decimals.SetSelection(work.decimals - 1);
    EnableDecimals(work.quantityUnit == 0);
    // The lists must be filled by now, as the stored values are selected by index, and the
    // transfer that shows the radio buttons must come after.
    ReadStoredChoices();
    (void)TransferData(false);

    m_codeSets = ReadCodeSets(SystemFolder().value_or(std::wstring()));
    if (m_codeSets.empty()) {
        (void)Item(ids::kCodeSet).Enable(false);
    } else {
        for (const CodeSet& set : m_codeSets)
            (void)m_codeSetList.AddString(set.name);
        (void)m_codeSetList.SetSelection(0);
        (void)Item(ids::kCodeSet).Enable(true);
        (void)Item(ids::kCodeSet).Show(host::ShowCommand::Normal);
    }
    // Cancelling, or accepting without a code set, leaves this empty, and the caller then keeps
    // the take-off it has.
    work.codeTablePath.clear();
    (void)host::CentreWindowOver(Handle(), host::MainFrame().Handle());
    return true;
}

// [REPORTOUT] of KxConfig.ini over the module's choices; nothing without a system folder.
void CAinFileSelect::ReadStoredChoices()
{
    using namespace file_select_local;
    m_settingsFile = TakeOffSettingsFile().value_or(std::wstring());
    if (m_settingsFile.empty())
        return;
    const auto read = [&](const wchar_t* key, int fallback) {
        return host::ReadProfileInt(m_settingsFile, kSection, key, fallback);
    };
    // Once there is a settings file, a missing key gives the fallback here and not the record's
    // value: list output, index 1 for both lists, tab, metres and one decimal.
    m_outputClass = read(L"MODE", 0);
    (void)m_serialNumbers.SetSelection(read(L"SEQNO", 1));
    (void)m_materialDivision.SetSelection(read(L"KUBUN", 1));
    m_separator = read(L"KUGIRI", 2);
    m_unit = read(L"TAN'I", 0);
    (void)m_decimals.SetSelection(read(L"KETA", 0));
    EnableDecimals(m_unit != 1);
}

void CAinFileSelect::OnAccept()
{
    using namespace file_select_local;
    namespace ids = file_select_dialog;
    (void)TransferData(true);
    TakeOffWorkRecord& work = TakeOffWork();
    work.outputClass = m_outputClass;
    work.serialNumbers = m_serialNumbers.Selection();
    work.materialDivision = m_materialDivision.Selection();
    work.separatorChoice = m_separator;
    work.separatorText = SeparatorText(m_separator);
    work.quantityUnit = m_unit;
    // KETA below stores the index and the record the count: three decimals are index 2, written as
    // 2 and recorded as 3.
    work.decimals = m_decimals.Selection() + 1;
    if (!m_settingsFile.empty()) {
        const std::pair<const wchar_t*, int> values[] = {
            {L"MODE", m_outputClass},
            {L"SEQNO", m_serialNumbers.Selection()},
            {L"KUBUN", m_materialDivision.Selection()},
            {L"KUGIRI", m_separator},
            {L"TAN'I", m_unit},
            {L"KETA", m_decimals.Selection()},
        };
        for (const auto& [key, value] : values)
            (void)host::WriteProfileString(m_settingsFile, kSection, key,
                                           host::Format(L"%d", value));
    }
    // The selection indexes m_codeSets directly. That holds because the template gives this list
    // no sort style; with one, the shown order could part from the vector's.
    const int chosen = m_codeSetList.Selection();
    if (Item(ids::kCodeSet).IsEnabled() && chosen >= 0 &&
        chosen < static_cast<int>(m_codeSets.size()))
        work.codeTablePath = m_codeSets[static_cast<std::size_t>(chosen)].codeFile;
    End(host::kIdOk);
}

host::LResult CAinFileSelect::OnMessage(host::Message& m)
{
    namespace ids = file_select_dialog;
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id == ids::kMetres || id == ids::kMillimetres) {
            // The base class handles the click first, so its result can be returned, and the
            // transfer then brings m_unit up to date with the button.
            const host::LResult handled = host::Dialog::OnMessage(m);
            (void)TransferData(true);
            EnableDecimals(id == ids::kMetres);
            return handled;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace kxreport
