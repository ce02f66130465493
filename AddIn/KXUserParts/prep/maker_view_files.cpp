#include "AddIn/KXUserParts/prep/maker_view_files.h"

#include "AddIn/KXUserParts/prep/part_drawing_preparation.h"
#include "kxcomn/data/part_drawing_export.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/class_info.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace kxup {

namespace {

// Paths of the documents: their "\" normalised for the file system.
std::filesystem::path OnDisk(const std::wstring& path)
{
    return host::NormalizePath(path);
}

}  // namespace

void ActivateDrawingWindow()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
}

bool IsDrawingGeometry(std::wstring_view dxfName)
{
    return kxcomn::IsPartGeometryKind(dxfName) || host::EqualCaseless(dxfName, L"POLYLINE");
}

int CollectDrawingGeometry(UserPartsWizardState& state)
{
    host::ObjectIdList all;
    (void)CollectModelSpaceEntities(all);
    state.entities.clear();
    for (const host::ObjectId id : all) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && IsDrawingGeometry(entity->Class().DxfName()))
            state.entities.push_back(id);
    }
    return static_cast<int>(host::Status::Normal);
}

void EraseListedEntities(host::ObjectIdList& list)
{
    while (!list.empty()) {
        (void)RuleComn_eraseAll(list.back());
        list.pop_back();
    }
}

void ClearMakerView(UserPartsWizardState& state)
{
    (void)CollectDrawingGeometry(state);
    EraseListedEntities(state.entities);
}

void EraseEntity(host::ObjectId id)
{
    // The route group, the entity and its block once unreferenced: the common library's erase.
    (void)RuleComn_eraseAll(id);
}

int CopyMakerViewFile(UserPartsWizardState& state)
{
    MakerViewFiles& maker = state.maker;
    if (maker.view < 1 || maker.view > 6) {
        maker.copiedDrawing.clear();
        maker.copiedDwgName.clear();
        return -1;
    }
    const std::wstring& name = maker.drawingNames[static_cast<std::size_t>(maker.view - 1)];
    if (name.empty())
        return -1;
    const std::wstring source = host::Format(L"%s\\%s", maker.idxFolder, name);
    const std::wstring target = host::Format(L"%s\\%s", maker.workFolder, name);
    std::error_code error;
    std::filesystem::remove(OnDisk(target), error);
    if (!std::filesystem::copy_file(OnDisk(source), OnDisk(target), error))
        return 1;
    maker.copiedDrawing = target;
    const std::size_t dot = target.rfind(L'.');
    maker.copiedDwgName =
        host::Format(L"%s.dwg", dot == std::wstring::npos ? target : target.substr(0, dot));
    return 0;
}

void DeleteCopiedViewFile(const UserPartsWizardState& state)
{
    if (state.maker.copiedDrawing.empty())
        return;
    std::error_code error;
    std::filesystem::remove(OnDisk(state.maker.copiedDrawing), error);
}

void DropCopiedViewFile(UserPartsWizardState& state)
{
    MakerViewFiles& maker = state.maker;
    if (maker.copiedDrawing.empty())
        return;
    if (FileExists(maker.copiedDrawing)) {
        std::error_code error;
        std::filesystem::remove(OnDisk(maker.copiedDrawing), error);
    } else {
        maker.copiedDrawing.clear();
    }
}

bool FileExists(const std::wstring& path)
{
    return std::ifstream(OnDisk(path), std::ios::binary).is_open();
}

int FileMissing(const std::wstring& path)
{
    return FileExists(path) ? 0 : 1;
}

int WaitForEnter(const std::wstring& prompt)
{
    ActivateDrawingWindow();
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity({.prompt = prompt});
        if (answer.status == host::Status::Normal || answer.status == host::Status::Error ||
            answer.status == host::Status::Cancel)
            return static_cast<int>(answer.status);
    }
}

}  // namespace kxup
