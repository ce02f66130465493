/*
 * Runs the stacked-floor conversion as a relay of commands across documents. Each step does its
 * part, then sends the next step's name as command text to the document that has to run it, so no
 * step waits inside another. What must survive between steps lives in FusedChain, and its running
 * flag makes the steps after fusedModel return at once outside a chain. modelStep3 uses up the
 * floor list from the front, and an empty list leads on to modelStep4. A document closed on the
 * way resets the chain at the next hand-over.
 */
#include "AddIn/kx3dview/fused/model_steps.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/dialogs/fused_model_dialog.h"
#include "AddIn/kx3dview/document/model_document.h"
#include "AddIn/kx3dview/fused/floor_drawings.h"
#include "AddIn/kx3dview/fused/fused_chain.h"
#include "AddIn/kx3dview/fused/placements.h"
#include "hostutil/commands_core.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"

#include <algorithm>

namespace kx3d {

namespace model_steps_local {

constexpr host::SendOptions kToStep{.activate = true, .wrapUpInactive = false, .echo = false};

// Whether the document is still open here.
bool IsOpen(const host::Document* doc)
{
    // Only addresses are compared and doc is never dereferenced, so a pointer to a document closed
    // since can be passed in.
    const std::vector<host::Document*> all = host::DocumentManager::Get().All();
    return doc != nullptr && std::find(all.begin(), all.end(), doc) != all.end();
}

// Hands the chain to doc: the menu palette makes it current, and the text runs there.
void HandOver(host::Document* doc, const wchar_t* text)
{
    FusedModelChain& chain = FusedChain();
    // Covers null as well, so callers can pass the result of a lookup directly. The reset also
    // clears running, which stops later steps.
    if (!IsOpen(doc)) {
        ResetFusedChain();
        return;
    }
    (void)host::DocumentManager::Get().EnableActivation();
    if (chain.notifyWindow.Exists())
        (void)host::Post(chain.notifyWindow, kActivateDocumentMessage, 1,
                         host::LParamFromPointer(doc));
    (void)doc->SendString(text, kToStep);
}

bool ChainRunning()
{
    return FusedChain().running;
}

// The open document marked as the 3D document, remembered; null (and forgotten) when none is.
host::Document* Find3dDocument()
{
    // The first document whose revision number equals the mark, in any case, is taken.
    for (host::Document* doc : host::DocumentManager::Get().All()) {
        if (host::ToUpperAscii(doc->GetDatabase().GetSummaryInfo().revisionNumber) ==
            host::ToUpperAscii(kModelDocumentMark)) {
            RememberSeparate3dDocument(doc);
            return doc;
        }
    }
    RememberSeparate3dDocument(nullptr);
    return nullptr;
}

// The custom drawing property "GL" of the drawing set to the placement.
void SetGroundLevel(host::Document& doc, const std::wstring& placement)
{
    // The lock is held to the end of the function, covering both the read and the write of the
    // properties.
    const host::DocumentLock lock(doc);
    host::Database& db = doc.GetDatabase();
    // The summary is read, changed and written back whole, so the other properties survive. An
    // existing GL keeps its own spelling of the name.
    host::SummaryInfo info = db.GetSummaryInfo();
    auto gl = std::find_if(info.custom.begin(), info.custom.end(), [](const auto& property) {
        return host::ToUpperAscii(property.first) == L"GL";
    });
    if (gl != info.custom.end())
        gl->second = placement;
    else
        info.custom.emplace_back(L"GL", placement);
    (void)db.SetSummaryInfo(info);
}

}  // namespace model_steps_local

void FusedModelCommand()
{
    FusedModelChain& chain = FusedChain();
    // Cleared before the dialog, so cancelling it also leaves an earlier chain stopped.
    chain.running = false;
    CFusedModel dialog(&host::MainFrame());
    if (dialog.RunModal(chain.floors) != host::kIdOk || chain.floors.empty())
        return;
    const std::optional<host::WindowHandle> palette = MenuPaletteWindow();
    const std::optional<std::wstring> settings = MainSettingsFile();
    if (!palette || !settings) {
        chain.floors.clear();
        return;
    }
    chain.notifyWindow = *palette;
    chain.settingsFile = *settings;
    host::DocumentManager& documents = host::DocumentManager::Get();
    (void)documents.EnableActivation();
    for (FusedModelInfo& floor : chain.floors) {
        // Looked up before opening, so a drawing that is already open is reused.
        floor.document = FindOpenDocument(floor.path);
        if (floor.document != nullptr)
            continue;
        auto opened = documents.Open(host::PathArg(floor.path).Resolve());
        if (!opened) {
            // The chain cannot stack a floor it cannot open: nothing is converted.
            host::Print(L"\n" + opened.error().message + L"\n");
            // This destroys the list being looped over, so the return has to follow at once.
            ResetFusedChain();
            return;
        }
        // Relies on Open leaving the new drawing current.
        floor.document = documents.Current();
    }
    chain.processed.clear();
    // Set before the hand-over: the steps do nothing while it is false, and a failed hand-over
    // resets the chain, which setting it afterwards would undo.
    chain.running = true;
    model_steps_local::HandOver(chain.floors.front().document, L"modelStep1 ");
}

void ModelStep1Command()
{
    if (!model_steps_local::ChainRunning())
        return;
    if (host::Document* model = model_steps_local::Find3dDocument()) {
        // The old parts are deleted and the view set before modelStep2, because its name comes
        // last in the text.
        model_steps_local::HandOver(model,
                                    L"DELETE3DPARTSALL MDITILE _SHADEMODE 3D ZOOM _E modelStep2 ");
        return;
    }
    // The text ends with modelStep1 itself, so this step runs again after the document is made and
    // takes the branch above once a marked document is open.
    const std::wstring text =
        std::wstring(L"MAKEMDOCUMENT ") + kFusedModelTemplate + L" modelStep1";
    (void)hostutil::SendCommandLine(text, false, false, true);
}

void ModelStep2Command()
{
    FusedModelChain& chain = FusedChain();
    if (!chain.running || chain.floors.empty())
        return;
    // Must happen while the list is whole: modelStep3 removes floors, and the levels depend on the
    // reference floor and all heights between.
    ComputePlacements(chain.floors);
    model_steps_local::HandOver(chain.floors.front().document, L"modelStep3 ");
}

void ModelStep3Command()
{
    FusedModelChain& chain = FusedChain();
    if (!chain.running)
        return;
    (void)host::DocumentManager::Get().EnableActivation();
    // Each run handles one floor and sends modelStep3 again, so this branch is reached once the
    // last floor has been sent.
    if (chain.floors.empty()) {
        model_steps_local::HandOver(OpenSeparate3dDocument(), L"_SHADEMODE R modelStep4 ");
        return;
    }
    // Copied because the erase destroys the entry, and erased now so that the next run finds the
    // following floor in front.
    const FusedModelInfo floor = chain.floors.front();
    chain.floors.erase(chain.floors.begin());
    if (!model_steps_local::IsOpen(floor.document)) {
        ResetFusedChain();
        return;
    }
    // A drawing used for several floors is converted in full only the first time: documents A, B,
    // B, C get All, All, Identity, All.
    const bool repeat = std::find(chain.processed.begin(), chain.processed.end(), floor.document) !=
                        chain.processed.end();
    if (!repeat)
        chain.processed.push_back(floor.document);
    // A drawing holds one GL at a time, so a repeated one gets its new placement before each
    // insert command is sent.
    model_steps_local::SetGroundLevel(*floor.document, floor.placement);
    model_steps_local::HandOver(floor.document, repeat ? L"insert3dPartsIdentity modelStep3 "
                                                       : L"insert3dPartsAll modelStep3 ");
}

void ModelStep4Command()
{
    FusedModelChain& chain = FusedChain();
    if (!chain.running)
        return;
    // Cleared before anything can return, so the chain ends even without a current document.
    chain.running = false;
    chain.processed.clear();
    host::Document* current = host::DocumentManager::Get().Current();
    if (current == nullptr)
        return;
    // The ids are copied so that model space is closed again before its entities are refreshed.
    host::ObjectIdList ids;
    if (auto space = host::OpenForRead<host::BlockRecord>(current->GetDatabase().ModelSpaceId()))
        ids = space->EntityIds();
    for (const host::ObjectId& id : ids)
        (void)RuleComn_blockRefresh(id);
    current->QueueGraphicsFlush();
    current->FlushGraphics();
    current->UpdateDisplay();
    if (host::Document* model = OpenSeparate3dDocument())
        (void)model->SendString(L"ZOOM _E ", model_steps_local::kToStep);
}

}  // namespace kx3d
