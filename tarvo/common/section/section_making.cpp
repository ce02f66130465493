// The linked section drawing a palette asks for, and the start-up's registration of a plan.
#include "tarvo/common/section/section_making.h"

#include "tarvo/common/section/section_control.h"
#include "tarvo/common/settings_access.h"

#include "host/base/paths.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/window_handle.h"

#include <filesystem>

namespace tarvo {

namespace {

constexpr wchar_t kSectionTemplate[] = L"Kxce.dwt";

}  // namespace

void AddSectionDocument(host::Document* doc)
{
    (void)CSecCtrl::AddSectionDocument(doc);
}

bool LinkedSectionTemplateExists()
{
    const host::PathArg templatePath(JoinPath(SystemFolder(), kSectionTemplate));
    std::filesystem::path twin = templatePath.Resolve();
    twin.replace_extension(L".dxf");
    return host::PathExists(templatePath) || host::PathExists(twin);
}

host::Document* MakeLinkedSectionDrawing(host::Document& plan, int kind,
                                         const std::wstring& command, const std::wstring& direction,
                                         double spacing, const host::WindowHandle& palette)
{
    if (!LinkedSectionTemplateExists())
        return nullptr;
    const host::PathArg templatePath(JoinPath(SystemFolder(), kSectionTemplate));
    auto& manager = host::DocumentManager::Get();
    (void)manager.EnableActivation();
    // Pending before the drawing is made: its load and its start-up see the request.
    CSecCtrl::SetPendingSection(&plan, kind, command);
    const auto made = manager.New(templatePath.Resolve());
    if (!made || *made == nullptr) {
        (void)CSecCtrl::TakePendingSection();
        return nullptr;
    }
    host::Document* section = *made;
    (void)palette.TakeFocus();
    (void)section->SendString(L"_KX_MAIN_AWAKU ",
                              {.activate = true, .wrapUpInactive = false, .echo = false});
    const SecSection record{direction, section, spacing, {}, {}};
    (void)CSecCtrl::AddSectionDocument(&plan, &record);
    return section;
}

}  // namespace tarvo
