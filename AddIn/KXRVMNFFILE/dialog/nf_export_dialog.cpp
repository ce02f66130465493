// The export dialog: initialisation from the previous-values file, the half-width test, saving,
// hiding, and the highlights of the problem list.
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_categories.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_previous_values.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/run/nf_export_run.h"
#include "AddIn/KXRVMNFFILE/run/nf_result_messages.h"
#include "AddIn/KXRVMNFFILE/services/nf_main_module.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "kxcomn/data/left_out_parts.h"
#include "kxcomn/data/palette_handover.h"

#include "host/db/database.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/redraw.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace ids = kxrvmnf::export_dialog;

namespace {

// Runs the export of one category from a modeless window. OnInit fills the edits and the tolerance
// from the previous-values file; saving and exporting copy them back into m_headerTexts and
// m_tolerance. SaveValues reads those members and not the edits, so CollectTexts and
// TransferData(true) have to come first. Problems of a run stay in m_problems, from which the
// highlights are set and later taken off.
int EditOf(int n)
{
    return ids::kFirstEdit + n - 1;
}

// Labels run from 161 for field 1 to 178 for field 18; the next id, 179, is already the tolerance
// label.
int LabelOf(int n)
{
    return ids::kFirstLabel + n - 1;
}

}  // namespace

CKXNFDlg::CKXNFDlg(host::Window* parent) : host::Dialog(NfExportDialogTemplate(), parent)
{
    // Gives GetHeaderTexts its 18 entries, all empty, even before the window exists and
    // CollectTexts has run.
    m_headerTexts.assign(kxrvmnf::kHeaderFieldSlots, std::wstring());
}

CKXNFDlg::~CKXNFDlg() = default;

int CKXNFDlg::ShownFieldCount() const
{
    const kxrvmnf::NfCategory* category = kxrvmnf::FindCategory(m_kind);
    // An unknown category shows no fields, so OnInit then hides the 18 edits and their labels.
    return category != nullptr ? static_cast<int>(category->fields.size()) : 0;
}

bool CKXNFDlg::OnInit()
{
    host::Dialog::OnInit();
    PlaceOnDrawingView();
    // Has to be set before m_previousFile is put together below, as the path starts with this
    // folder.
    kxrvmnf::Shared().systemFolder = NfQry_SystemFolder();
    kxrvmnf::Shared().airTerminalName = kxrvmnf::Text(kxrvmnf::text_id::kAirTerminalName);
    const kxrvmnf::NfCategory* category = kxrvmnf::FindCategory(m_kind);
    if (category != nullptr)
        (void)Handle().SetText(kxrvmnf::Text(category->titleId));
    m_previousFile =
        kxrvmnf::Shared().systemFolder + kxrvmnf::Text(kxrvmnf::text_id::kPreviousValuesFile);
    const std::wstring categoryName = category != nullptr ? kxrvmnf::Text(category->nameId) : L"";
    const kxrvmnf::NfPreviousValues previous =
        kxrvmnf::ReadPreviousValues(m_previousFile, categoryName);
    // Taken over for categories that hide the tolerance too: the file has one value for every
    // category, and GetToleranceTenth works from this member whether or not the edit is visible.
    m_tolerance = previous.tolerance;
    const int shown = ShownFieldCount();
    // Walks the 18 slots, not just the category's fields, because the template creates every edit
    // visible. For ducts, with 12 fields, slots 1 to 12 are filled and shown and slots 13 to 18
    // are hidden with empty text.
    for (int n = 1; n <= kxrvmnf::kHeaderFieldSlots; ++n) {
        const bool visible = n <= shown;
        if (visible)
            (void)Item(EditOf(n)).SetText(previous.fields[static_cast<std::size_t>(n - 1)]);
        const auto command = visible ? host::ShowCommand::Show : host::ShowCommand::Hide;
        (void)Item(EditOf(n)).Show(command);
        (void)Item(LabelOf(n)).Show(command);
    }
    // The template creates the tolerance visible as well, so it is hidden here for categories
    // without one and for an unknown category.
    if (category == nullptr || !category->toleranceShown) {
        (void)Item(ids::kTolerance).Show(host::ShowCommand::Hide);
        (void)Item(ids::kToleranceLabel).Show(host::ShowCommand::Hide);
    }
    SetupFields();
    // Runs after the edits are filled, so the member texts match the window from the start; the
    // transfer below then puts m_tolerance into its edit.
    CollectTexts();
    (void)TransferData(false);
    return true;
}

void CKXNFDlg::PlaceOnDrawingView()
{
    const std::vector<host::WindowHandle> views = host::MdiChildWindows();
    if (views.empty())
        return;
    // Moves the window to the top left corner of the first drawing view and keeps its size: a
    // window 300 wide on a view starting at 50 gets the right edge 350. Without a view it stays
    // where it was created.
    const host::RectPx view = views.front().ScreenRect();
    const host::RectPx own = Handle().ScreenRect();
    (void)Handle().Place({view.left, view.top, view.left + own.right - own.left,
                          view.top + own.bottom - own.top});
}

void CKXNFDlg::SetupFields()
{
    const kxrvmnf::NfCategory* category = kxrvmnf::FindCategory(m_kind);
    if (category == nullptr)
        return;
    for (std::size_t i = 0; i < category->fields.size(); ++i) {
        // Field numbers start at 1 and list indexes at 0.
        const int n = static_cast<int>(i) + 1;
        (void)Item(LabelOf(n)).SetText(category->fields[i].label);
        // The limit counts characters of the text, not bytes.
        (void)host::Send(Item(EditOf(n)), host::msg::kEditLimitText,
                         static_cast<host::WParam>(category->fields[i].maxChars));
    }
}

void CKXNFDlg::CollectTexts()
{
    m_headerTexts.clear();
    // Reads the hidden edits too, so the list keeps 18 entries and a text's index is its field
    // number less one.
    for (int n = 1; n <= kxrvmnf::kHeaderFieldSlots; ++n)
        m_headerTexts.push_back(Item(EditOf(n)).Text());
}

void CKXNFDlg::GetHeaderTexts(host::StringList& texts) const
{
    texts = m_headerTexts;
}

bool CKXNFDlg::CheckHalfWidth()
{
    const int shown = ShownFieldCount();
    // Stops at the first field that fails, so the user gets one warning per attempt. Hidden fields
    // are not tested.
    for (int n = 1; n <= shown; ++n) {
        const std::wstring text = Item(EditOf(n)).Text();
        if (NfRec_IsHalfWidth(text, static_cast<int>(text.size())))
            continue;
        (void)host::ShowMessageBox(Handle(), kxrvmnf::Text(kxrvmnf::text_id::kFullWidthInput), L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return false;
    }
    return true;
}

void CKXNFDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Real(ids::kTolerance, m_tolerance);
}

bool CKXNFDlg::TakeFields()
{
    if (!CheckHalfWidth())
        return false;
    CollectTexts();
    // A tolerance that is not a number has been shown the exchange's message; going on would
    // save or export the old value as if it were the one typed.
    return TransferData(true);
}

int CKXNFDlg::SaveValues(bool withMessage)
{
    const kxrvmnf::NfCategory* category = kxrvmnf::FindCategory(m_kind);
    const std::wstring categoryName = category != nullptr ? kxrvmnf::Text(category->nameId) : L"";
    // The tolerance key is shared by the categories, so one that does not show the tolerance
    // leaves the stored value alone.
    const bool withTolerance = category != nullptr && category->toleranceShown;
    const int written = kxrvmnf::WritePreviousValues(m_previousFile, categoryName, m_headerTexts,
                                                     m_tolerance, withTolerance);
    if (withMessage) {
        const bool saved = written != 0;
        (void)host::ShowMessageBox(
            Handle(), kxrvmnf::Text(saved ? kxrvmnf::text_id::kSaved : kxrvmnf::text_id::kSaveFailed),
            L"", host::MessageBoxButtons::Ok,
            saved ? host::MessageBoxIcon::Information : host::MessageBoxIcon::Warning);
    }
    return written;
}

void CKXNFDlg::OnSave()
{
    if (!TakeFields())
        return;
    (void)SaveValues(true);
}

void CKXNFDlg::OnOutput()
{
    if (!CheckHalfWidth())
        return;
    // Comes before the run, while m_problems still names the entities highlighted for the previous
    // one.
    ClearProblemHighlight();
    CollectTexts();
    (void)TransferData(true);  // a tolerance that is not a number keeps the old value
    // The lock ends with this block, before NfExport_Run starts. Without a current document the
    // elevations are not recomputed, but the run still goes ahead.
    if (host::Document* document = host::DocumentManager::Get().Current()) {
        // The lock covers only the main plug-in's rewrite of the elevation attributes.
        host::DocumentLock lock(*document);
        (void)kxrvmnf::RecomputeElevations(host::WorkingDatabase());
    }
    const int code = kxrvmnf::NfExport_Run(*this);
    // Header texts are kept after a successful run only, and without a message, since the result
    // message follows anyway.
    if (code == 0)
        (void)SaveValues(false);
    if (kxrvmnf::HighlightsProblems(code))
        (void)MarkProblems(1, code);
    const bool refused = kxrvmnf::RefusesOverElements(code);
    // Elements are named in the message only when the run was refused over them; for other codes
    // the list stays empty.
    const host::ObjectIdList leftOut =
        refused ? NfExport_ProblemEntities(m_problems, code) : host::ObjectIdList();
    const std::wstring message =
        kxrvmnf::ResultMessageNaming(code, m_kind, m_duplicatedLine, leftOut);
    (void)host::ShowMessageBox(Handle(), message, L"", host::MessageBoxButtons::Ok,
                               code == 0 ? host::MessageBoxIcon::Information
                                         : host::MessageBoxIcon::Warning);
    // A refusal over elements is told on the command line too, and a script stops here; so it
    // does at any other run that wrote no NF file or did not convert it.
    if (refused)
        kxcomn::FailRunWith(message);
    else if (code != 0)
        host::ReportExchangeFailed(L"", message.substr(0, message.find(L'\n')));
}

void CKXNFDlg::OnBack()
{
    kxcomn::ShowPalette(Handle(), static_cast<int>(host::ShowCommand::Hide));
}

void CKXNFDlg::OnAccept()
{
    ClearProblemHighlight();
}

void CKXNFDlg::OnDismiss()
{
    OnBack();
}

void CKXNFDlg::ClearProblemHighlight()
{
    // Goes through the whole list whatever the problem code and leaves the list itself as it is,
    // so repeated calls do no harm.
    for (const NfProblem& problem : m_problems)
        (void)host::Redraw(problem.entity, static_cast<int>(host::RedrawMode::Unhighlight));
}

int CKXNFDlg::MarkProblems(int mode, int code)
{
    // Filters the list by code, with 0 standing for every entry. An empty result returns before
    // front() is used.
    const host::ObjectIdList entities = NfExport_ProblemEntities(m_problems, code);
    if (entities.empty())
        return -1;
    if (mode == 1)
        (void)NfQry_ZoomToEntity(entities.front(), 0.0);
    // Any mode other than 1 unhighlights.
    const auto redraw = mode == 1 ? host::RedrawMode::Highlight : host::RedrawMode::Unhighlight;
    for (host::ObjectId entity : entities)
        (void)host::Redraw(entity, static_cast<int>(redraw));
    return 0;
}

host::LResult CKXNFDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kShowWindow) {
        // The base class handles the message first and its result is passed on. The message comes
        // for showing and for hiding, so going back with 戻る also takes the highlights off the
        // drawing.
        const host::LResult result = host::Dialog::OnMessage(m);
        ClearProblemHighlight();
        return result;
    }
    if (m.id == host::msg::kDestroy) {
        // The conversion's element lists belong to the dialog's run.
        kxrvmnf::ResetExportData();
        return host::Dialog::OnMessage(m);
    }
    // The high word of wParam is the notification and the low word the control id. Other
    // notifications, such as those of the edits, go on to the base class.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case ids::kSave: OnSave(); return 0;
            case ids::kOutput: OnOutput(); return 0;
            case ids::kBack: OnBack(); return 0;
            default: break;
        }
    }
    return host::Dialog::OnMessage(m);
}
