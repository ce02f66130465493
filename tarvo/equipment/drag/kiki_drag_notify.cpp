// The placement drag's smaller notifications: cancel (and the replace request it hands on), the
// cursor entering the drawing, undo, start, the angle and height picks, the "FL" option, the
// message filter, and the move to another drawing with the restart of the placing command.
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/files.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/engine/placement_undo.h"
#include "tarvo/equipment/kiki_replace.h"
#include "tarvo/equipment/palette/kiki_drag_rules.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_rect_drag.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cwctype>

namespace {

namespace ids = tarvo::equipment::kiki;
namespace ctl = tarvo::duct::controls;
using tarvo::equipment::KikiPlacement;

constexpr wchar_t kReplaceCommand[] = L"KX_KIKI_REPLACE";
constexpr int kRackRiserMode = 8;
constexpr wchar_t kHeightOption[] = L"FL";
constexpr wchar_t kPickTextPrompt[] = L"\n文字を選択: ";
constexpr wchar_t kPickLinePrompt[] = L"\n線分を選択: ";
constexpr unsigned kEditLostFocus = 512;  // EN_KILLFOCUS
constexpr unsigned kVirtualKeyTab = 0x09;
using namespace tarvo::equipment::drag_rules;

// The export a proxy module gives for a height: the entity, where the height goes, and 0.
using ProxyHeightExport = int (*)(host::ObjectId, double*, int);

// The height a proxy module reads from the entity: the rows "GHO|module|export" of the proxy
// table name modules already loaded; the first export that answers 0 gives it.
std::optional<double> ProxyHeight(host::ObjectId entity, double current)
{
    // Each early return means no proxy height is available, and the caller then asks for another
    // pick. The steps run from the system folder to the ini entry to the table file, since each
    // needs the result before it.
    std::wstring system;
    if (!KxComn_GetSystemPath(system))
        return std::nullopt;
    std::wstring name;
    if (KxComn_GetEnv(name, KXCE_INIFILE.c_str(), L"環境設定", L"ﾌﾟﾛｷｼ") != 0 || name.empty())
        return std::nullopt;
    // The table is looked for in the system folder only: its bare file name is used.
    const std::wstring bare = host::NormalizePath(name).filename().wstring();
    // An empty name, "." or ".." would make the joined path name a folder instead of a table file.
    if (bare.empty() || bare == L"." || bare == L"..")
        return std::nullopt;
    const std::wstring table = system + L"\\" + bare;
    if (!host::PathExists(host::NormalizePath(table)))
        return std::nullopt;
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(table.c_str(), rows, 0, nullptr, L"|", 0) != 0)
        return std::nullopt;
    std::optional<double> height;
    for (host::StringList* row : rows) {
        // Once a height is found, the remaining rows are passed over, so table order decides which
        // module wins. The size test comes before any column is read, because the module and
        // export names are taken from columns 1 and 2.
        if (height || row == nullptr || row->size() < 3 || (*row)[0] != L"GHO")
            continue;
        const host::ModuleHandle module = host::FindLoadedModule((*row)[1]);
        if (!module)
            continue;
        // The cast is unchecked: an export named in the table must have exactly the
        // ProxyHeightExport signature.
        auto* read = reinterpret_cast<ProxyHeightExport>(
            ApiComn_GetProcAdrs(module, (*row)[2].c_str()));
        if (read == nullptr)
            continue;
        // The export gets a copy that starts at the current height, so whatever it writes before
        // answering non-zero is dropped and the next row starts afresh.
        double value = current;
        if (read(entity, &value, 0) == 0)
            height = value;
    }
    // The rows filled in by KxComn_ReadConfigFile are owned here, including those the loop above
    // skipped.
    for (host::StringList* row : rows)
        delete row;
    return height;
}

// An empty optional means the entity is neither kind of text, which differs from a text with no
// characters. OnDragOption relies on this: it tries the proxy modules only for the empty optional.
std::optional<std::wstring> TextOf(host::ObjectId id)
{
    if (auto text = host::OpenForRead<host::Text>(id))
        return text->TextString();
    if (auto text = host::OpenForRead<host::MText>(id))
        return text->Contents();
    return std::nullopt;
}

// Only pointer values are compared and the argument is never dereferenced, so a pointer kept from
// an earlier message can be tested here even if its document has since closed.
bool IsOpen(const host::Document* document)
{
    for (const host::Document* open : host::DocumentManager::Get().All())
        if (open == document)
            return true;
    return false;
}

// Puts every document lock released for the restart back and the current document back, on
// every way out.
class DocumentSwitchGuard {
public:
    DocumentSwitchGuard() : m_current(host::DocumentManager::Get().Current()) {}
    ~DocumentSwitchGuard()
    {
        // Nothing is done if there was no current document, if it is still current, or if it was
        // closed in the meantime. The open test must come before the dereference in SetCurrent.
        if (m_current != nullptr && host::DocumentManager::Get().Current() != m_current &&
            IsOpen(m_current))
            (void)host::DocumentManager::Get().SetCurrent(*m_current, false);
    }
    // A copy would switch the document back a second time when it is destroyed, so the guard can't
    // be copied.
    DocumentSwitchGuard(const DocumentSwitchGuard&) = delete;
    DocumentSwitchGuard& operator=(const DocumentSwitchGuard&) = delete;

private:
    host::Document* m_current;
};

// The match is exact and case-sensitive. OnDragFilter uses it before asking to leave a drawing and
// OnDocActivated before sending the command, so a command added here takes effect at both ends.
bool IsRestartCommand(const std::wstring& command)
{
    return command == L"KX_PIPE_OTHER" || command == L"KX_DUCT_VARIABLE";
}

}  // namespace

// One shared instance, created on the first call and returned by reference, so a change made
// through the result is seen by every later caller.
KikiPendingReplacement& PendingReplacement()
{
    static KikiPendingReplacement choice;
    return choice;
}

void SetPendingReplacement(const KikiPendingReplacement& choice)
{
    // The assignment overwrites the whole record, including its pending flag, so the flag must be
    // raised afterwards.
    PendingReplacement() = choice;
    PendingReplacement().pending = true;
}

// Reads the first run of digits after full-width characters are turned to half-width. A minus
// counts only when it stands directly before that run: "FL-150" gives -150, "FL+2700" gives 2700,
// and "FL - 150" gives 150 because a space comes between. Text without a digit gives no value.
std::optional<int> CKikiDlg::FloorLevelOfText(const std::wstring& text)
{
    const std::wstring half = host::ToHalfWidth(text);
    for (std::size_t i = 0; i < half.size(); ++i) {
        if (half[i] < L'0' || half[i] > L'9')
            continue;
        std::size_t end = i;
        long long value = 0;
        while (end < half.size() && half[end] >= L'0' && half[end] <= L'9' && value < 1000000000)
            value = value * 10 + (half[end++] - L'0');
        const bool negative = i > 0 && half[i - 1] == L'-';
        return static_cast<int>(negative ? -value : value);
    }
    return std::nullopt;
}

void CKikiDlg::HandOverForReplace(const host::Entity* preview)
{
    // The request is copied and then cleared in both places before anything is sent, so a further
    // cancel does not hand the same replacement over again. The copy goes into the choice below.
    const int request = m_replaceRequest;
    m_replaceRequest = 0;
    KikiPlacement().replaceRequest = 0;
    m_handlers.pendingButton.clear();
    KikiPendingReplacement choice;
    choice.table = KikiPlacement().currentPart.tablePaths[0];
    choice.command = KikiPlacement().partsCommand;
    choice.linetype = m_linetype;
    choice.colour = m_colourIndex;
    choice.layer = m_layer;
    choice.drawing = m_partRecord.drawing;
    choice.description1 = m_partRecord.second;
    choice.description2 = m_partRecord.third;
    choice.linkSource = m_work.linkText1;
    choice.linkIndex = m_work.linkText2;
    choice.scale = m_scale;
    choice.height = m_height;
    choice.doubleLine = m_doubleLine;
    choice.centreLine = m_centreLine;
    choice.kind = m_mode;
    choice.category1 = m_category1;
    choice.category2 = m_category2;
    choice.viewCode = m_work.viewLinkText;
    choice.partFolder = m_work.partFolderText;
    choice.toolTip = m_partRecord.second;
    choice.replaceMode = request;
    // The choice has to be stored before the command is sent, as the command text itself carries
    // none of these values.
    tarvo::equipment::SetPendingReplacementWithTemplate(choice, preview);
    (void)ApiComn_sendCommand(kReplaceCommand, false, false, false);
}

// Undoes what the drag held: the disabled owner controls, the locate geometry, the rack panel and
// an open variable request. The replacement comes last because it sends a new command, which
// should find this state already released.
host::LResult CKikiDlg::OnDragCancel(dragdata& data)
{
    if (!m_ownerWindow.IsNull() && m_ownerWindow.Exists())
        for (const int id : m_disabledIds)
            ctl::Enable(m_ownerWindow.Child(id), true);
    m_locate.lines.clear();
    m_locate.curves.clear();
    // A rack riser's size panel, held while the riser was dragged, is the user's again.
    if (m_mode == kRackRiserMode)
        if (CCRackView* rack = tarvo::rack::RackPaletteWindow())
            tarvo::rack::EnableWholeSizePanel(*rack);
    if (m_mode == 5 && KikiPlacement().variableRequest.pending)
        KikiPlacement().variableRequest = {};
    // The first dragged entity serves as the preview, so the list must not be empty when front()
    // is called.
    if (m_replaceRequest != 0 && !data.entities.empty())
        HandOverForReplace(data.entities.front());
    return 1;
}

host::LResult CKikiDlg::OnDragEnterDrawing()
{
    (void)TransferData(true);
    return 0;
}

host::LResult CKikiDlg::OnDragUndo()
{
    tarvo::equipment::UndoLastPlacement(m_handlers.placedParts);
    return 1;
}

host::LResult CKikiDlg::OnDragStart(dragdata& data)
{
    // The update is run once by hand only when the rectangle drag already has its outline drawn;
    // otherwise the start changes nothing.
    if (tarvo::equipment::KikiRectDrag().outlineDrawn)
        (void)OnDragUpdate(0, data);
    return 1;
}

host::LResult CKikiDlg::OnDragFree(dragdata& /*data*/)
{
    // The flag is cleared before the pick, so it serves one pick only, even a cancelled one.
    // Without it, the call picks a line for the angle.
    if (m_heightPick) {
        m_heightPick = false;
        double height = m_height;
        host::ObjectId picked;
        // An unchanged height skips the transfer and the end-of-edit handling, just as a failed
        // pick does.
        if (KxceComn_PickHeight(height, &picked) && height != m_height) {
            m_height = height;
            (void)TransferData(false);
            EndEditOf(ids::kHeightEdit);
        }
        return 0;
    }
    for (;;) {
        const host::Answer<host::NestedPick> pick = host::PickNested({.prompt = kPickLinePrompt});
        if (pick.status == host::Status::Cancel)
            return 0;
        // Anything but a pick or a cancel, such as a click on empty space, asks again, so cancel
        // is the way out without an angle.
        if (pick.status != host::Status::Normal)
            continue;
        host::Point3d start, end;
        if (auto line = host::OpenForRead<host::Line>(pick.value.entity)) {
            start = line->Start();
            end = line->End();
            // A line nested in a block gives its ends in the block's own coordinates. The
            // transform of the pick brings them into the drawing before the angle is measured.
            start.TransformBy(pick.value.xform);
            end.TransformBy(pick.value.xform);
        } else {
            const double at[3] = {pick.value.point.x, pick.value.point.y, pick.value.point.z};
            const bool polyline =
                static_cast<bool>(host::OpenForRead<host::Polyline>(pick.value.entity));
            // Other entities have no single direction, so the picked point goes along to find the
            // segment meant. A result other than 0 means no segment was found, and the user is
            // asked again.
            const int found =
                polyline ? CDrag::GetPLinePoint(pick.value.entity, at, start, end)
                         : CDrag::GetCustomPoint(pick.value.entity, at, start, end,
                                                 pick.value.xform);
            if (found != 0)
                continue;
        }
        m_pickedAngle = RootComn_Get2PointAngle(end, start);
        (void)TransferData(false);
        EndEditOf(ids::kPickedAngleEdit);
        return 0;
    }
}

// Sends the dialog the notification an edit box gives on losing focus, so a value set from a pick
// goes through the same handling as a typed one. Call it after TransferData(false), so that the
// box already shows the new value.
void CKikiDlg::EndEditOf(int id)
{
    (void)host::Send(Handle(), host::msg::kCommand, host::MakeWParam(id, kEditLostFocus),
                     Item(id).AsLParam());
}

host::LResult CKikiDlg::OnDragOption(dragdata& data)
{
    // Case is ignored, so "fl" works too; any other keyword is left alone.
    if (!host::EqualCaseless(data.optionKeyword, kHeightOption))
        return 1;
    for (;;) {
        const host::Answer<host::Pick> pick = host::PickEntity({.prompt = kPickTextPrompt});
        if (pick.status == host::Status::Cancel)
            return 1;
        if (pick.status != host::Status::Normal)
            continue;
        std::optional<double> height;
        // A text without digits leaves the height empty and leads to another pick; the proxy
        // modules are not asked about it.
        if (const std::optional<std::wstring> text = TextOf(pick.value.entity)) {
            if (const std::optional<int> level = FloorLevelOfText(*text))
                height = *level;
        } else {
            height = ProxyHeight(pick.value.entity, m_height);
        }
        if (!height)
            continue;
        m_height = *height;
        (void)TransferData(false);
        return 1;
    }
}

host::LResult CKikiDlg::OnDragFilter(dragdata& data)
{
    const host::Message* message = data.message;
    if (message == nullptr)
        return 0;
    // Runs when the cursor moves over a drawing other than the active one. A move is requested
    // only between different roles, towards a plan or a section, with a restartable command and no
    // restart already waiting.
    if (message->id == host::msg::kMouseMove && data.messageDocument != nullptr &&
        data.messageDocument != CDrag::GetActiveDocument()) {
        const int target = CSecCtrl::GetDocumentRole(data.messageDocument);
        const int start = CSecCtrl::GetDocumentRole(CDrag::GetActiveDocument());
        if (target != start && (target == kPlanDrawing || target == kSectionDrawing) &&
            m_update.restartDocument == nullptr &&
            IsRestartCommand(KikiPlacement().restartCommand))
            (void)host::Post(Handle(), kKikiLeaveDocument, 0,
                             reinterpret_cast<host::LParam>(data.messageDocument));
    }
    // Tab switches between grip 1 and the last but one: with m_gripCount 4, grip 1 goes to 3, and
    // 3 or any other goes back to 1. Three grips or more are needed for the two to exist and
    // differ.
    if (message->id == host::msg::kKeyDown && message->wParam == kVirtualKeyTab &&
        m_update.flangeSet && m_gripCount > 2)
        m_gripNo = m_gripNo == 1 ? m_gripCount - 1 : 1;
    return 0;
}

host::LResult CKikiDlg::OnLeaveDocument(host::LParam document)
{
    (void)ApiComn_sendCommand(L"CANCELCMD", false, false, false);
    (void)ApiComn_sendCommand(L"CANCELCMD", false, false, false);
    // The target is kept until OnDocActivated uses it. While it is set, OnDragFilter posts no
    // further requests.
    m_update.restartDocument = reinterpret_cast<host::Document*>(document);
    m_handlers.staysOpen = true;
    return 0;
}

host::LResult CKikiDlg::OnDocActivated(host::WParam wParam)
{
    if (wParam != 1 || m_update.restartDocument == nullptr)
        return 0;
    // Taken as a copy, so the text passed to the command call stays valid even if the placement
    // state changes meanwhile.
    const std::wstring command = KikiPlacement().restartCommand;
    if (!IsRestartCommand(command))
        return 0;
    host::Document* target = m_update.restartDocument;
    // Cleared before the command is sent, so a later activation can't start the command a second
    // time.
    m_update.restartDocument = nullptr;
    // The target may have been closed between the request and this activation, in which case the
    // restart is dropped.
    if (!IsOpen(target))
        return 0;
    const DocumentSwitchGuard guard;
    (void)ApiComn_sendCommand(command.c_str(), false, false, false);
    return 0;
}
