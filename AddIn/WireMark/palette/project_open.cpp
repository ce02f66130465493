#include "AddIn/WireMark/palette/project_open.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/patterns/pattern_list.h"
#include "AddIn/WireMark/patterns/pattern_project.h"

#include "host/ui/dialogs.h"

namespace wiremark {

bool OpenChosenProject(const std::wstring& name)
{
    ClearPatternList();
    // The file can vanish between the list and the load: another user or the list's own delete.
    if (LoadProject(name) <= 0) {
        ClearPatternList();
        (void)host::ShowMessageBox({}, L"プロジェクトの読込みに失敗しました。",
                                   LoadText(res::kCaption), host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return false;
    }
    const std::wstring first = Patterns().patterns.front().name;
    (void)SelectPatternByName(first);
    (void)RememberProject(name, &first);
    return true;
}

}  // namespace wiremark
