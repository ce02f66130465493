// The KXF commands and the batch conversion chain.
//
// The chain: KX_KXF_STEP1 runs in the home document, closes the drawing the previous round made,
// makes a new drawing from the template, draws the first target's figure into it and sends
// KX_KXF_PURGE to it; KX_KXF_PURGE runs PURGE under a command watch, whose normal end zooms to
// the extents and sends KX_KXF_STEP2; KX_KXF_STEP2 saves the drawing, and the end of that
// command sends KX_KXF_STEP1 to the home document again for the next target. A document cannot
// be closed under its own running command, so each drawing is closed by the next round's first
// step, in the home document.
#include "tarvo/app/files/kxf_commands.h"

#include "hostutil/code_page_text_file.h"
#include "hostutil/command_state_core.h"
#include "hostutil/selection_scanner_core.h"
#include "tarvo/app/drawing_load.h"
#include "tarvo/app/files/kxf_reader.h"
#include "tarvo/app/files/kxf_writer.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/shell.h"
#include "tarvo/common/files/kxf_check.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/view.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tarvo::kxf {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kKxfFilterText[] = L"KXF Files (*.kxf)|*.kxf||";
constexpr wchar_t kFolderCaption[] = L"フォルダを選択してください";
constexpr wchar_t kTemplateName[] = L"Kxce.dwt";
// How often a new drawing is asked of the template before the target is given up.
constexpr int kNewDocumentAttempts = 3;
constexpr host::SendOptions kSendQuietly{.activate = true, .wrapUpInactive = false, .echo = false};

// The batch in progress. Main thread only.
struct BatchState {
    host::Document* home = nullptr;     // where every first step runs
    host::Document* drawing = nullptr;  // the drawing of the target in work
    host::Document* toClose = nullptr;  // saved by the last round, closed by the next first step
    std::vector<BatchTarget> targets;
    int failedAttempts = 0;
    int converted = 0;
    int failed = 0;
};

BatchState& Batch()
{
    static BatchState state;
    return state;
}

bool IsOpen(const host::Document* doc)
{
    if (doc == nullptr)
        return false;
    const auto all = host::DocumentManager::Get().All();
    return std::find(all.begin(), all.end(), doc) != all.end();
}

void SendToHome()
{
    BatchState& batch = Batch();
    if (!IsOpen(batch.home)) {
        host::Print(L"KX_KXF: the drawing the conversion started in is closed; it stops.");
        ResetKxfBatch();
        return;
    }
    (void)batch.home->SendString(L"kx_kxf_step1 ", kSendQuietly);
}

void DropFirstTarget()
{
    BatchState& batch = Batch();
    if (!batch.targets.empty())
        batch.targets.erase(batch.targets.begin());
    batch.failedAttempts = 0;
}

void CloseSavedDrawing()
{
    BatchState& batch = Batch();
    host::Document* doc = std::exchange(batch.toClose, nullptr);
    if (IsOpen(doc))
        (void)host::DocumentManager::Get().Close(*doc, true);
}

void ReportEnd()
{
    BatchState& batch = Batch();
    host::Print(host::Format(L"KX_KXF: %d drawing(s) converted, %d failed.", batch.converted,
                             batch.failed));
    batch.converted = batch.failed = 0;
    batch.drawing = nullptr;
}

// Loads the figure file into the loaded figure; false, with the reason printed and nothing
// loaded, when it cannot be opened or is not whole (see FigureFault).
bool LoadFigure(const std::wstring& path)
{
    CArxFile& file = FigureFile();
    if (!file.fopen(path.c_str(), L"r")) {
        host::Print(host::Format(L"KX_KXF: the figure file %s could not be opened.", path));
        return false;
    }
    KxceComn_LoadKxfLines();
    file.close();
    if (const auto fault = FigureFault(LoadedFigure(), LoadedFigureEnded())) {
        KxceComn_FreeKxfLines(LoadedFigure());
        host::Print(host::Format(L"KX_KXF: the figure file %s is refused: %s", path, *fault));
        return false;
    }
    return true;
}

void DrawLoadedFigure()
{
    std::vector<std::wstring>& lines = LoadedFigure();
    if (lines.empty())
        return;
    KxceComn_DrawKxfLines();
    KxceComn_FreeKxfLines(lines);
}

void OnPurgeEnded();
void OnPurgeStopped();
void OnStep2Ended();

// The new drawing of the first target: made from the template, the figure drawn, PURGE sent.
void NewDocumentFromKxf(const std::wstring& templateName)
{
    BatchState& batch = Batch();
    const BatchTarget work = batch.targets.front();
    auto& manager = host::DocumentManager::Get();
    auto made = manager.New(host::NormalizePath(JoinPath(SystemFolder(), templateName)));
    if (!made) {
        if (++batch.failedAttempts < kNewDocumentAttempts) {
            SendToHome();  // the same target again
            return;
        }
        host::Print(host::Format(L"KX_KXF: no new drawing could be made for %s: %s", work.target,
                                 made.error().message));
        ++batch.failed;
        DropFirstTarget();
        SendToHome();
        return;
    }
    host::Document& doc = **made;
    doc.PushDbmod();
    const host::DocumentLock lock(doc);
    if (!LoadFigure(work.source)) {
        (void)doc.PopDbmod();
        ++batch.failed;
        DropFirstTarget();
        batch.toClose = &doc;
        SendToHome();
        return;
    }
    DrawLoadedFigure();
    batch.drawing = &doc;
    (void)doc.SendString(L"kx_kxf_purge ", kSendQuietly);
}

// The chain stops where PURGE did not end normally; the drawing stays open.
void OnPurgeStopped()
{
    hostutil::EndCommandWatch();
    BatchState& batch = Batch();
    if (!batch.targets.empty())
        host::Print(
            host::Format(L"KX_KXF: PURGE did not finish in the drawing of %s; the "
                         L"conversion stops.",
                         batch.targets.front().target));
    ResetKxfBatch();
}

void ZoomToExtents(host::Document& doc)
{
    host::Database& db = doc.GetDatabase();
    (void)host::UpdateDrawingExtents(db);
    const auto extents = host::ModelSpaceExtents(db);
    if (!extents)
        return;
    host::ViewParams view = host::CurrentView();
    const host::Point3d low = extents->Min();
    const host::Point3d high = extents->Max();
    view.center = {(low.x + high.x) / 2, (low.y + high.y) / 2};
    view.target = host::Point3d{};
    view.width = std::max(high.x - low.x, 1e-6);
    view.height = std::max(high.y - low.y, 1e-6);
    (void)host::SetCurrentView(view);
}

void OnPurgeEnded()
{
    hostutil::EndCommandWatch();
    BatchState& batch = Batch();
    host::Document* doc = host::DocumentManager::Get().Current();
    // The watch belongs to the batch's own drawing: PURGE anywhere else continues nothing.
    if (doc == nullptr || doc != batch.drawing)
        return;
    // The host has no ZOOM command: the view and the extents are set here.
    ZoomToExtents(*doc);
    (void)doc->SendString(L"kx_kxf_step2 ", kSendQuietly);
    hostutil::BeginCommandWatch(
        L"kx_kxf_step2",
        {.normalEnd = &OnStep2Ended, .cancel = &OnPurgeStopped, .error = &OnPurgeStopped});
}

void OnStep2Ended()
{
    hostutil::EndCommandWatch();
    // Also after the last target: the first step closes the last drawing and reports.
    SendToHome();
}

bool IsFigureFile(const fs::path& path)
{
    return host::EqualCaseless(host::PathToText(path.extension()), L".kxf");
}

}  // namespace

void CollectKxfFiles(const std::wstring& folder, std::vector<BatchTarget>& targets,
                     const std::wstring& targetExtension)
{
    const fs::path root = host::NormalizePath(folder);
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(root, error))
        entries.push_back(entry);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_symlink(error)) {
            if (entry.is_directory(error))
                continue;  // a linked folder may lead out of the tree
        }
        if (entry.is_directory(error)) {
            CollectKxfFiles(host::PathToText(entry.path()), targets, targetExtension);
        } else if (IsFigureFile(entry.path())) {
            fs::path target = entry.path();
            target.replace_extension(host::ToPath(targetExtension));
            targets.push_back({host::PathToText(entry.path()), host::PathToText(target)});
        }
    }
}

const std::vector<BatchTarget>& BatchTargets()
{
    return Batch().targets;
}

void ResetKxfBatch()
{
    hostutil::EndCommandWatch();
    Batch() = BatchState{};
}

}  // namespace tarvo::kxf

void KxceComn_KxfInput()
{
    host::FileDialogSpec spec;
    spec.extension = L"kxf";
    spec.filter = tarvo::kxf::kKxfFilterText;
    spec.mustExist = true;
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty() || chosen->front().empty())
        return;
    if (!tarvo::kxf::LoadFigure(chosen->front()))
        return;
    tarvo::kxf::DrawLoadedFigure();
}

void KxceComn_KxfOutput()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    const bool pickFirst = doc != nullptr && !doc->PickFirst().empty();
    host::SelectionSetName name;
    const host::Status status =
        host::SelectionGet(pickFirst ? L"I" : L"", nullptr, nullptr, nullptr, name);
    if (status == host::Status::Cancel)
        return;
    host::ObjectIdList ids;
    if (status == host::Status::Normal)
        ids = host::SelectionSet(name).Ids();
    if (ids.empty()) {
        auto all = hostutil::ScanModelSpace([](host::ObjectId&) { return true; });
        if (all)
            ids = std::move(*all);
    }
    if (ids.empty())
        return;
    (void)KxceComn_WriteKxfFile(ids);
}

void KxceComn_KxfDwg()
{
    host::Print(L"KX_KXF_DWG: this host writes no DWG drawings; use KX_KXF_DXF.");
}

void KxceComn_KxfDxf()
{
    KxceComn_StartKxfBatch(L".dxf");
}

void KxceComn_StartKxfBatch(const std::wstring& targetExtension)
{
    using namespace tarvo::kxf;
    host::Document* home = host::DocumentManager::Get().MdiActive();
    const auto folder = host::BrowseForFolder(kFolderCaption, L"");
    if (!folder)
        return;
    ResetKxfBatch();
    BatchState& batch = Batch();
    batch.home = home;
    CollectKxfFiles(*folder, batch.targets, targetExtension);
    if (batch.targets.empty())
        return;
    SendToHome();
}

void KxceComn_KxfStep1()
{
    using namespace tarvo::kxf;
    CloseSavedDrawing();
    BatchState& batch = Batch();
    if (batch.targets.empty()) {
        if (batch.converted + batch.failed > 0)
            ReportEnd();
        return;
    }
    // The plug-in's drawing set-up passes over the drawing the next step makes.
    drawingLoadEnabled = false;
    auto& manager = host::DocumentManager::Get();
    if (!manager.IsActivationEnabled())
        (void)manager.EnableActivation();
    NewDocumentFromKxf(kTemplateName);
}

void KxceComn_KxfPurge()
{
    hostutil::BeginCommandWatch(L"PURGE", {.normalEnd = &tarvo::kxf::OnPurgeEnded,
                                           .cancel = &tarvo::kxf::OnPurgeStopped,
                                           .error = &tarvo::kxf::OnPurgeStopped});
    (void)host::RunCommandTokens(std::vector<std::wstring>{L"PURGE", L"A", L"*", L"N"});
}

void KxceComn_KxfStep2()
{
    using namespace tarvo::kxf;
    BatchState& batch = Batch();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (batch.targets.empty() || doc == nullptr || doc != batch.drawing)
        return;
    auto& manager = host::DocumentManager::Get();
    if (!manager.IsActivationEnabled())
        (void)manager.EnableActivation();
    const BatchTarget work = batch.targets.front();
    DropFirstTarget();
    // The drawing is written to a temporary file beside the target, which replaces the target
    // (a link is replaced, never followed) only once it is whole.
    auto written = host::dxf::Write(doc->GetDatabase(), host::NormalizePath(work.target),
                                    {.version = L"AC1027", .significantDigits = 16});
    if (written) {
        ++batch.converted;
    } else {
        ++batch.failed;
        host::Print(host::Format(L"KX_KXF: %s could not be saved: %s", work.target,
                                 written.error().message));
    }
    (void)doc->PopDbmod();
    batch.drawing = nullptr;
    batch.toClose = doc;
}
