#include "AddIn/KXPlant/app/disp_plant.h"

#include "AddIn/KXPlant/app/hand_over_file.h"
#include "AddIn/KXPlant/app/plant_state.h"
#include "AddIn/KXPlant/app/strings.h"
#include "hostutil/commands_core.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/expressions.h"

namespace kxplant {

namespace {

constexpr wchar_t kSearchCommand[] = L"KXDispPlant_Search";

std::wstring CurrentDrawingFile()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    return doc != nullptr ? doc->GetDatabase().FileName() : std::wstring();
}

host::Document* OpenDocumentOf(std::wstring_view file)
{
    for (host::Document* doc : host::DocumentManager::Get().All())
        if (host::EqualCaseless(doc->GetDatabase().FileName(), file))
            return doc;
    return nullptr;
}

// The current drawing shows the file's drawing: the open one activated, a closed one opened.
bool ShowDrawing(const std::wstring& file)
{
    host::DocumentManager& documents = host::DocumentManager::Get();
    host::Document* open = OpenDocumentOf(file);
    if (open != nullptr && open == documents.Current())
        return true;
    (void)documents.EnableActivation();
    if (open != nullptr)
        return documents.Activate(*open) == host::Status::Ok;
    return static_cast<bool>(documents.Open(host::ToPath(file)));
}

}  // namespace

void TakeHandOverAtLoad()
{
    const std::filesystem::path file = HandOverPath();
    HandOver handOver;
    const HandOverRead read = ReadHandOver(file, handOver);
    if (read == HandOverRead::Missing)
        return;
    if (read == HandOverRead::Read && AsksSearchIn(handOver, CurrentDrawingFile())) {
        PlantState().searchNumber = handOver.number;
        // A fixed command word: nothing of the file's text reaches the command line.
        if (!hostutil::SendCommandLine(L"_KXDispPlant_Search", false, true, false))
            (void)host::QueueExpression(L"(command \"KXDispPlant_Search\")");
    }
    (void)host::RemoveFile(file);
}

void DispPlant()
{
    const std::filesystem::path file = HandOverPath();
    HandOver handOver;
    switch (ReadHandOver(file, handOver)) {
        case HandOverRead::Missing:
            ShowError(kNoHandOverFile);
            return;
        case HandOverRead::Unopenable:
            ShowError(kHandOverUnopenable);
            return;
        case HandOverRead::Read:
            break;
    }
    PlantState().searchNumber = handOver.number;
    (void)host::RemoveFile(file);
    if (!host::IsRegularFile(host::ToPath(handOver.drawing))) {
        ShowError(host::Format(kNoDrawingFile, handOver.drawing).c_str());
        return;
    }
    if (!ShowDrawing(handOver.drawing))
        return;
    if (handOver.number > 0)
        (void)hostutil::SendCommandLine(kSearchCommand, true, true, false);
}

}  // namespace kxplant
