// The take-off command and its options dialog.
#include "tarvo/ui/takeoff/report_command.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"
#include "tarvo/ui/takeoff/gathering.h"
#include "tarvo/ui/log_line.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "kxcomn/data/left_out_parts.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/clock.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/button.h"
#include "host/ui/edit_box.h"
#include "host/ui/input_messages.h"
#include "host/ui/messages.h"

namespace {

constexpr wchar_t kConfigSection[] = L"TREPORT";
constexpr wchar_t kJointKey[] = L"TSUGITE";
constexpr wchar_t kBrokenOff[] = L"集計処理が強制終了されました";
constexpr wchar_t kFinished[] = L"集計処理が終了しました";
constexpr wchar_t kNothingSelected[] = L"集計する部品がありません。";
constexpr wchar_t kPartsLeftOut[] = L"%d 個の部品を集計できませんでした（拾い書に含まれていません）。";
constexpr wchar_t kSeeTheLog[] = L"\n理由はログ %s にあります。";
constexpr int kWaitCursor = 32514;  // the platform's hour-glass cursor id

// The pointer is local to the function, so a reader can be registered at load from another file's
// static initialisation, whichever file is initialised first.
ReportFloorReader& FloorReader()
{
    static ReportFloorReader reader = nullptr;  // main thread only
    return reader;
}

// Carries a test rather than a value: the reader may be registered after this object is built, so
// whether it is filled has to be asked later.
const tarvo::StandInDeclaration kFloorReaderRegistry{
    tarvo::StandInKind::Registry, "KxceComn_GetFloor", tarvo::owner::kSharedRoutines,
    [] { return FloorReader() != nullptr; }};

void ShowReportBox(const std::wstring& text, host::MessageBoxIcon icon)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok, icon);
}

// Puts the arrow back on every way out of the run.
class WaitCursorScope {
public:
    WaitCursorScope() { (void)host::SetCursorShape(kWaitCursor); }
    ~WaitCursorScope() { (void)host::SetCursorShape(host::kCursorArrow); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};

}  // namespace

void SetReportFloorReader(ReportFloorReader reader)
{
    FloorReader() = reader;
}

host::DialogTemplate ReportTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = report_dialog::kResource,
                           .caption = L"集計",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 111, 59}};
    t.items.push_back({-1, L"Static", L"階高", {18, 9, 33, 17}, 0});
    t.items.push_back({report_dialog::kFloorHeight,
                       L"Edit",
                       L"",
                       {37, 5, 77, 19},
                       kEditAutoHScroll | kBorder | kTabStop});
    t.items.push_back({-1, L"Static", L"mm", {80, 8, 94, 16}, 0});
    t.items.push_back({report_dialog::kJointCounting,
                       L"Button",
                       L"継ぎ手集計有り",
                       {30, 25, 92, 35},
                       kButtonAutoCheckBox | kTabStop});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {2, 41, 52, 55}, kButtonDefaultPush | kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {57, 41, 107, 55}, kTabStop});
    return t;
}

CReport::CReport(host::Window* parent) : host::Dialog(ReportTemplate(), parent) {}

CReport::~CReport() = default;

// Both members are set before the base class's OnInit runs, so the controls can be filled from
// them.
bool CReport::OnInit()
{
    m_floorHeight.clear();
    // Only the height is wanted, hence the null floor name. On a non-zero result, whatever the
    // reader wrote is dropped and the box starts empty.
    if (FloorReader() != nullptr && FloorReader()(nullptr, &m_floorHeight) != 0)
        m_floorHeight.clear();
    std::wstring joints;
    // A switch that cannot be read counts as off. Otherwise exactly "0" is off and every other
    // text is on.
    if (KxComn_readConfig(joints, nullptr, kConfigSection, kJointKey) != 0)
        joints = L"0";
    m_check = joints != L"0" ? 1 : 0;
    return host::Dialog::OnInit();
}

void CReport::OnAccept()
{
    // Moves the control contents into the members. When that fails the dialog stays open, and
    // neither the run nor the configuration is touched.
    if (!TransferData(true))
        return;
    // The options reach the run before the dialog ends, so they are in place when RunModal
    // returns. The result of the configuration write is ignored: a switch that could not be stored
    // still applies to this run.
    Report_SetOptions(m_check, m_floorHeight);
    (void)KxComn_writeConfig(kConfigSection, kJointKey, host::Format(L"%d", m_check).c_str(),
                             KXCE_INIFILE.c_str());
    End(host::kIdOk);
}

void CReport::ExchangeData(host::DataExchange& exchange)
{
    exchange.Check(report_dialog::kJointCounting, m_check);
    exchange.Text(report_dialog::kFloorHeight, m_floorHeight);
}

std::wstring Report_DefaultReportName(const std::wstring& drawingPath)
{
    // A dot counts as the start of an extension only after the last separator. For C:\a.b\plan the
    // last dot is at 4 and the last separator at 6, so the path comes back whole; C:\a.b\plan.x
    // becomes C:\a.b\plan.
    const std::size_t nameStart = drawingPath.find_last_of(L"\\/");
    const std::size_t dot = drawingPath.rfind(L'.');
    if (dot == std::wstring::npos || (nameStart != std::wstring::npos && dot < nameStart))
        return drawingPath;
    return drawingPath.substr(0, dot);
}

// Runs the steps in a fixed order: options, report path, settings, gathering, freeing, message.
// Cancelling the options dialog ends silently, while cancelling the save dialog shows the
// broken-off message. From Report_LoadSettings on, each way out passes through Report_FreeTables.
void Report_Command()
{
    {
        CReport dialog;
        if (dialog.RunModal() != host::kIdOk)
            return;
    }
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return;
    host::FileDialogSpec spec;
    spec.save = true;
    spec.extension = L"csv";
    spec.file = Report_DefaultReportName(document->FileName());
    spec.filter = L"CSV file (*.csv)|*.csv|All files (*.*)|*.*||";
    spec.overwritePrompt = true;
    const std::optional<host::StringList> chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty()) {
        ShowReportBox(kBrokenOff, host::MessageBoxIcon::Error);
        return;
    }
    const std::wstring reportPath = chosen->front();
    // Set before the settings are loaded, so that problems met while loading already have a log
    // path.
    tarvo::TakeOff().logFile = tarvo::TakeOffLogPath(reportPath);
    if (Report_LoadSettings() != 0) {
        Report_FreeTables();
        // Read after Report_FreeTables, so that function must leave partProblem standing; if it
        // were cleared there, the box would only say "System Error".
        const std::wstring& problem = tarvo::TakeOff().partProblem;
        ShowReportBox(problem.empty() ? std::wstring(L"System Error") : problem,
                      host::MessageBoxIcon::Error);
        return;
    }
    int result = 1;
    TakeOffTally tally;
    {
        // The block ends before any message box is shown, so the arrow cursor is back by then.
        WaitCursorScope wait;
        if (tarvo::TakeOffTracing())
            tarvo::TakeOffTrace(host::Format(L"- [%s] %s\n", reportPath,
                                             FormatTime(host::WallClockTime(), L"%c")));
        result = Report_Gather(reportPath, &tally);
    }
    // Copied before the tables are freed, because the message about left-out parts names the log
    // afterwards.
    const std::wstring logFile = tarvo::TakeOff().logFile;
    Report_FreeTables();
    if (result != 0) {
        ShowReportBox(kBrokenOff, host::MessageBoxIcon::Error);
        return;
    }
    // A report over no part, or without some of them, is not told as finished.
    std::wstring shortfall;
    // An empty selection comes first; left-out parts are looked at only when something was
    // selected. The log is mentioned only if it has a path.
    if (tally.selected == 0)
        shortfall = kNothingSelected;
    else if (!tally.leftOut.Empty())
        shortfall = tally.leftOut.Describe(kPartsLeftOut) +
                    (logFile.empty() ? std::wstring() : host::Format(kSeeTheLog, logFile));
    if (shortfall.empty()) {
        ShowReportBox(kFinished, host::MessageBoxIcon::Information);
        return;
    }
    ShowReportBox(shortfall, host::MessageBoxIcon::Warning);
    // The gathering itself returned 0 here, so the shortfall is passed on separately, in the same
    // words as the box.
    kxcomn::FailRunWith(shortfall);
}
