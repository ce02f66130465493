// The automatic route-attribute annotation of route fittings.
#include "tarvo/pipe/common/auto_annotation.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/addin_values.h"

#include "hostutil/files.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/settings.h"

#include "host/base/modules.h"
#include "host/base/text.h"

#include <string>

namespace {

constexpr wchar_t kAddInFile[] = L"KxAinAnnotation.arx";
// Route kind of pipe route parts in KX_LINK.
constexpr int kRouteFittingKind = 1;

using AinAnnoMakeFn = void(host::ObjectId part, int keep);

// One handle is shared by the annotation call and ForgetAnnotationAddIn, and stays empty until the
// add-in is first found.
host::ModuleHandle& AddInModule()
{
    static host::ModuleHandle module;
    return module;
}

}  // namespace

bool tarvo::pipe::RouteAttributeNotationOn()
{
    // The dialog's check box 経路属性表記, kept in the settings file as ATTRIBUTE.
    return AutoAnno_Settings().pipe.routeAttributes;
}

int tarvo::pipe::KeepRouteMarks()
{
    // The forced setting wins, and the environment entry is then not read at all.
    if (tarvo::AddInSettings().forcedRouteSymbol)
        return 1;
    std::wstring keep;
    (void)KxComn_readEnvConfig(keep, L"経路記号強制保持");
    // Case does not matter, so "on" also gives 1; an empty or different text gives 0.
    return host::CompareCaseless(keep, L"ON") == 0 ? 1 : 0;
}

namespace {
using tarvo::pipe::KeepRouteMarks;
using tarvo::pipe::RouteAttributeNotationOn;
}  // namespace

void PipeComn_CallAutoAnnotation(host::ObjectId part)
{
    if (!RouteAttributeNotationOn())
        return;
    // Starts at a value that is no fitting kind, so a lookup that leaves it untouched ends the
    // call.
    int kind = -1;
    (void)RootComn_GetBlockRootKind(part, kind);
    if (kind != kRouteFittingKind)
        return;
    host::ModuleHandle& module = AddInModule();
    // This only finds an add-in that is already loaded. A miss leaves the handle empty, so the
    // next call searches again.
    if (!module)
        module = host::FindLoadedModule(kAddInFile);
    if (!module)
        return;
    auto* make = reinterpret_cast<AinAnnoMakeFn*>(ApiComn_GetProcAdrs(module, L"AinAnnoMake"));
    if (make != nullptr)
        make(part, KeepRouteMarks());
}

namespace tarvo::pipe {

// Only an empty handle triggers a new search, so one kept past the add-in's unloading would go on
// being used.
void ForgetAnnotationAddIn()
{
    AddInModule() = {};
}

}  // namespace tarvo::pipe
