#include "AddIn/shared/main_plugin_text.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_exports.h"

#include "host/db/entity.h"

namespace kxaddin {

std::unique_ptr<host::Entity> MainPlugInText(const host::Point3d& position, const std::wstring& text,
                                             double rotationRad, int justification, double height,
                                             double widthFactor, bool singleLine)
{
    const auto create = MainExportAs<exports::CreateTextFn>(L"KXAddinCreateText");
    if (create == nullptr)
        return nullptr;
    host::Entity* made = nullptr;
    create(&made, position, text.c_str(), rotationRad, justification, height, widthFactor,
           singleLine);
    return std::unique_ptr<host::Entity>(made);
}

bool MainPlugInMakesTexts()
{
    return MainExportAs<exports::CreateTextFn>(L"KXAddinCreateText") != nullptr;
}

}  // namespace kxaddin
