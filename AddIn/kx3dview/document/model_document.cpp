/*
 * Creates the separate 3D document from a template, then arranges, refreshes and redraws it.
 * Open3dDocument asks for a template name and Create3dDocument opens it, remembers the document
 * and stamps its summary info with a mark. Tile3dWindows finds the title of the 3D window by that
 * mark. The refresh and redraw functions do nothing without an open 3D document; otherwise they
 * make it current for their work and then put the previous document back.
 */
#include "AddIn/kx3dview/document/model_document.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/context/separate_document.h"

#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/prompts.h"
#include "host/editor/view.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace kx3d {

namespace {

// True only while Create3dDocument is inside DocumentManager::New; Creating3dDocument gives other
// code a read-only view of it.
bool& CreatingFlag()
{
    static bool creating = false;
    return creating;
}

// The drawing read for a template name: a ".dwt" is read from the ".dxf" beside it.
std::filesystem::path TemplateDrawing(const std::wstring& name)
{
    std::filesystem::path drawing = host::NormalizePath(name);
    // The extension is compared without regard to case, so "plan.DWT" becomes "plan.dxf"; other
    // names pass unchanged.
    if (host::EqualCaseless(host::PathToText(drawing.extension()), L".dwt"))
        drawing.replace_extension(".dxf");
    return drawing;
}

// The template drawing: a name below the host root, taken from its Template folder when it is
// a bare name (TemplateDrawing). Nullopt when there is none.
std::optional<std::filesystem::path> TemplateFile(const std::wstring& name)
{
    if (name.empty() || !host::StaysBelowRoot(name))
        return std::nullopt;
    std::filesystem::path path = TemplateDrawing(name);
    // A bare "plan.dwt" is looked up as Template/plan.dxf below the host root, whereas
    // "sub/plan.dxf" is taken from sub directly below the root. An absolute path is used as it is.
    if (path.is_relative() && !path.has_parent_path())
        path = host::HostRoot() / "Template" / path;
    else if (path.is_relative())
        path = host::HostRoot() / path;
    return host::FindCaseless(host::PathToText(path));
}

}  // namespace

// Raised by Create3dDocument once the new document is remembered. The reference lets a caller
// lower it again.
bool& Model3dDocumentFreshlyOpened()
{
    static bool opened = false;
    return opened;
}

bool Creating3dDocument()
{
    return CreatingFlag();
}

bool Create3dDocument(const std::wstring& templateName)
{
    host::DocumentManager& documents = host::DocumentManager::Get();
    // Taken before New, which can change the current document; both the failure path and the end
    // of the function return to it.
    host::Document* previous = documents.Current();
    const auto file = TemplateFile(templateName);
    if (!file) {
        // The drawing read in place of a ".dwt" is named as well.
        const std::filesystem::path read = TemplateDrawing(templateName);
        // True when a ".dwt" was swapped for its ".dxf"; the message then adds the file name that
        // was really looked for.
        const bool beside = read != host::NormalizePath(templateName);
        host::Print(L"\n3dビュー: テンプレートがありません: " + templateName +
                    (beside ? L" (" + host::PathToText(read.filename()) + L")" : L"") + L"\n");
        return false;
    }
    CreatingFlag() = true;
    auto made = documents.New(*file);
    // Lowered before the result is tested, so a failed New does not leave the flag up.
    CreatingFlag() = false;
    if (!made) {
        host::Print(L"\n3dビュー: テンプレートを読めません: " + made.error().message + L"\n");
        if (previous != nullptr)
            (void)documents.SetCurrent(*previous, false);
        return false;
    }
    host::Document* model = *made;
    RememberSeparate3dDocument(model);
    Model3dDocumentFreshlyOpened() = true;
    {
        // The lock covers only the database changes and is released before the commands are sent.
        const host::DocumentLock lock(*model);
        host::Database& db = model->GetDatabase();
        db.SetUndoRecording(false);
        host::SummaryInfo info = db.GetSummaryInfo();
        // Tile3dWindows searches the open documents for this mark, so the two must keep using the
        // same summary field.
        info.revisionNumber = kModelDocumentMark;
        (void)db.SetSummaryInfo(info);
    }
    const host::SendOptions inactive{.activate = false, .wrapUpInactive = true, .echo = false};
    (void)model->SendString(L"_SHADEMODE R ", inactive);
    (void)model->SendString(L"-VIEW _SWISO ", inactive);
    if (previous != nullptr) {
        (void)documents.Activate(*previous);
        (void)previous->SendString(L"_SYSWINDOWS V ", {.activate = false, .wrapUpInactive = false, .echo = false});
    }
    return true;
}

void Open3dDocument()
{
    // At most one 3D document is opened this way; a second call returns before prompting.
    if (IsSeparate3dDocumentOpen())
        return;
    host::DocumentManager& documents = host::DocumentManager::Get();
    if (!documents.IsActivationEnabled())
        (void)documents.EnableActivation();
    (void)DwgLoad(0);
    // The default stands unless the prompt ends normally with some text; an answer is cut to 256
    // characters.
    std::wstring name = kModelTemplate;
    host::PromptOptions options;
    options.prompt = kTemplatePrompt;
    options.allowSpaces = true;
    const auto answer = host::PromptString(options);
    if (answer.status == host::Status::Normal && !answer.value.empty())
        name = answer.value.substr(0, 256);
    (void)Create3dDocument(name);
}

// Puts the 3D window in the right half and stacks the others in equal strips on the left, with the
// results in the order of isModel. For a client area of 1000 by 600 and flags {false, true,
// false}, half is 500 and each is 300: the others get {0, 0, 500, 300} and {0, 300, 500, 600}, the
// 3D window {500, 0, 1000, 600}.
std::vector<host::RectPx> Tile3dRects(const host::RectPx& client, const std::vector<bool>& isModel)
{
    std::vector<host::RectPx> rects(isModel.size());
    const int others = static_cast<int>(std::count(isModel.begin(), isModel.end(), false));
    const int half = client.Width() / 2;
    // Guards the division when the 3D window is the only one.
    const int each = others > 0 ? client.Height() / others : 0;
    int stacked = 0;
    for (std::size_t i = 0; i < isModel.size(); ++i) {
        if (isModel[i]) {
            // Alone, the 3D window fills the client area.
            const int left = others > 0 ? client.left + half : client.left;
            rects[i] = {left, client.top, left + (others > 0 ? half : client.Width()), client.bottom};
        } else {
            // The strip number counts only the other windows, so a 3D window between them leaves
            // no gap.
            const int top = client.top + each * stacked++;
            rects[i] = {client.left, top, client.left + half, top + each};
        }
    }
    return rects;
}

void Tile3dWindows()
{
    host::Document* model = OpenSeparate3dDocument();
    if (model == nullptr)
        return;
    std::wstring title;
    // The title is what links the document to its window below. If several documents carry the
    // mark, the last one wins.
    for (host::Document* doc : host::DocumentManager::Get().All())
        if (host::EqualCaseless(doc->GetDatabase().GetSummaryInfo().revisionNumber, kModelDocumentMark))
            title = doc->Title();
    if (title.empty())
        return;
    std::vector<host::WindowHandle> windows;
    // Owned and minimized windows are left where they are and take no share of the area.
    for (const host::WindowHandle& window : host::MdiChildWindows())
        if (window.Owner().IsNull() && (window.Style() & host::style::kMinimize) == 0)
            windows.push_back(window);
    std::vector<bool> isModel;
    for (const host::WindowHandle& window : windows)
        isModel.push_back(window.Text() == title);
    // From here windows, isModel and rects run in parallel: index i means the same window in all
    // three.
    const host::RectPx client = host::MdiClientWindow().ClientRect();
    const std::vector<host::RectPx> rects = Tile3dRects(client, isModel);
    for (std::size_t i = 0; i < windows.size(); ++i)
        (void)windows[i].Place(rects[i], true);
}

void Refresh3dBlocks()
{
    host::Document* model = OpenSeparate3dDocument();
    if (model == nullptr)
        return;
    host::DocumentManager& documents = host::DocumentManager::Get();
    host::Document* previous = documents.Current();
    {
        const host::DocumentLock lock(*model);
        (void)documents.SetCurrent(*model, false);
        // The ids are copied out so that the model space record is closed again before the blocks
        // are refreshed.
        host::ObjectIdList ids;
        if (auto space = host::OpenForRead<host::BlockRecord>(model->GetDatabase().ModelSpaceId()))
            ids = space->EntityIds();
        for (const host::ObjectId& id : ids)
            (void)RuleComn_blockRefresh(id);
        // The flush and display update come after the whole loop, so the refreshed blocks are
        // drawn together.
        model->QueueGraphicsFlush();
        model->FlushGraphics();
        host::UpdateDisplay();
    }
    // Skipped when the 3D document was already current, or when there was no current document to
    // go back to.
    if (previous != nullptr && previous != model)
        (void)documents.SetCurrent(*previous, false);
}

// Redraws what is already there: unlike Refresh3dBlocks it refreshes no blocks and takes no
// document lock.
void Redraw3dDocument()
{
    host::Document* model = OpenSeparate3dDocument();
    if (model == nullptr)
        return;
    host::DocumentManager& documents = host::DocumentManager::Get();
    host::Document* previous = documents.Current();
    (void)documents.SetCurrent(*model, false);
    model->FlushGraphics();
    host::UpdateDisplay();
    if (previous != nullptr && previous != model)
        (void)documents.SetCurrent(*previous, false);
}

}  // namespace kx3d
