/*
 * Makes text entities and reads material rows through exports of the main plug-in, looked up by
 * name at each use. The availability check and the making share the lookup in TextMaker, so they
 * ask for the same export. Raw results are wrapped into an owning pointer or an optional before
 * they go back.
 */
#include "AddIn/KxAinReport/app/main_texts.h"

#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"
#include "host/db/entity.h"

namespace kxreport {

namespace {
using CreateTextFn = void (*)(host::Entity**, host::Point3d, const wchar_t*, double, int, double,
                              double, bool) noexcept;
using ReadMaterialFn = int (*)(host::StringList&, const wchar_t*, const wchar_t*) noexcept;

CreateTextFn TextMaker()
{
    return kxaddin::MainExportAs<CreateTextFn>(L"KXAddinCreateText");
}
}  // namespace

bool MainTextMakerFound()
{
    return TextMaker() != nullptr;
}

std::unique_ptr<host::Entity> MakeMainText(const host::Point3d& at, const std::wstring& text,
                                           double rotationRad, int justification, double height,
                                           double widthFactor)
{
    const CreateTextFn create = TextMaker();
    if (create == nullptr)
        return nullptr;
    // Starts as null, so an export that makes nothing gives the caller the same null as a missing
    // export.
    host::Entity* made = nullptr;
    create(&made, at, text.c_str(), rotationRad, justification, height, widthFactor, true);
    // From here the caller owns the entity; it is deleted unless ownership is passed on.
    return std::unique_ptr<host::Entity>(made);
}

std::optional<host::StringList> MainMaterialRow(const std::wstring& material,
                                                const std::wstring& size)
{
    const auto read = kxaddin::MainExportAs<ReadMaterialFn>(L"KXAddinreadMaterial");
    if (read == nullptr)
        return std::nullopt;
    host::StringList row;
    if (read(row, material.c_str(), size.c_str()) != 0)
        return std::nullopt;
    return row;
}

}  // namespace kxreport
