// KxSectionSteps.arx: a plug-in for looking linked sections over without the route engines. It
// reaches the main plug-in only through exports bound by name. KXSECTIONOF, run in a new
// drawing, pairs that drawing as the linked section ("A") of the open plan drawing whose name the
// user types, and registers this plug-in's duct section maker: for each plan object it draws a
// marker circle in the section at (the object's x in the plan, its level S401), replacing the
// marker it drew before, grows the section extents and links marker and object both ways with
// KX_PLANE. Cable racks are drawn into the section by the main plug-in's own rack section
// builder.
#include "hostutil/xdata_core.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/ids.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/editor/command_group_app.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr wchar_t kGroup[] = L"KXSECTIONSTEPS";
constexpr wchar_t kCommand[] = L"KXSECTIONOF";
constexpr wchar_t kMainModule[] = L"Tarvo.arx";
constexpr wchar_t kPlaneApp[] = L"KX_PLANE";
constexpr wchar_t kLinkApp[] = L"KX_LINK";
constexpr wchar_t kAttributeApp[] = L"KX_ATTR";
constexpr wchar_t kMarkerLayer[] = L"0";
constexpr double kMarkerRadius = 150.0;
constexpr int kDuctKind = 2;

using MakerFn = void (*)(host::ObjectIdList&, host::Extents3d&);

// The plug-in's one piece of state: the section drawing its maker draws into. Main thread only;
// forgotten at unload.
struct SectionSteps {
    host::Document* section = nullptr;
};

SectionSteps& Steps()
{
    static SectionSteps steps;
    return steps;
}

// The export of the main plug-in, or null (reported under the command's name) when it is not
// loaded or lacks it.
template <class Fn>
Fn* Export(std::string_view name)
{
    auto* function = host::FindLoadedExportAs<Fn*>(kMainModule, name);
    if (function == nullptr)
        host::Print(std::wstring(kCommand) + L": " + kMainModule + L" does not export " +
                    std::wstring(name.begin(), name.end()));
    return function;
}

bool IsOpen(const host::Document* document)
{
    const auto all = host::DocumentManager::Get().All();
    return document != nullptr && std::find(all.begin(), all.end(), document) != all.end();
}

// The open drawing whose title or file name is the text, with or without its ".dxf".
host::Document* FindDrawing(const std::wstring& name)
{
    for (host::Document* doc : host::DocumentManager::Get().All()) {
        for (std::wstring known : {doc->Title(), doc->FileName()}) {
            const auto slash = known.find_last_of(L"\\/");
            if (slash != std::wstring::npos)
                known.erase(0, slash + 1);
            const auto dot = known.find_last_of(L'.');
            if (host::CompareCaseless(known, name) == 0 ||
                (dot != std::wstring::npos &&
                 host::CompareCaseless(known.substr(0, dot), name) == 0))
                return doc;
        }
    }
    return nullptr;
}

std::wstring HandleText(host::ObjectId id)
{
    return id.GetHandle().ToText();
}

// The object's level: the value of S401 in its KX_ATTR record ("ID|value|..." items); 0 without.
double LevelOf(host::ObjectId object)
{
    const auto attributes = hostutil::XDataStrings(object, kAttributeApp);
    if (attributes)
        for (const std::wstring& item : *attributes)
            if (item.starts_with(L"S401|"))
                return host::WtoF(std::wstring_view(item).substr(5));
    return 0.0;
}

// The marker drawn before for the object, when it is still in the section.
std::optional<host::ObjectId> OldMarker(host::ObjectId object, host::Database& section)
{
    const auto link = hostutil::XDataStrings(object, kPlaneApp);
    if (!link || link->empty())
        return std::nullopt;
    const auto handle = host::Handle::FromText(link->front());
    if (!handle)
        return std::nullopt;
    const auto id = section.IdFromHandle(*handle);
    if (!id || !host::OpenForRead(*id))
        return std::nullopt;
    return *id;
}

void DrawMarker(host::ObjectId object, host::Database& section, host::Extents3d& extents)
{
    auto reference = host::OpenForRead<host::BlockReference>(object);
    if (!reference)
        return;
    const host::Point3d at(reference->Position().x, LevelOf(object), 0.0);
    reference = {};
    if (const auto old = OldMarker(object, section))
        if (auto erased = host::OpenForWrite<host::DbObject>(*old))
            (void)erased->Erase();
    auto circle = std::make_unique<host::Circle>(at, host::Vector3d(0, 0, 1), kMarkerRadius);
    (void)circle->SetLayer(kMarkerLayer);
    (void)circle->SetColorIndex(1);
    auto space = host::OpenForWrite<host::BlockRecord>(section.ModelSpaceId());
    if (!space)
        return;
    const auto marker = space->AppendEntity(std::move(circle));
    space = {};
    if (!marker)
        return;
    for (const wchar_t* app : {kLinkApp, kAttributeApp})
        if (const auto strings = hostutil::XDataStrings(object, app))
            (void)hostutil::WriteXDataStrings(*marker, app, *strings);
    (void)hostutil::WriteXDataStrings(*marker, kPlaneApp, {HandleText(object), L"A"});
    (void)hostutil::WriteXDataStrings(object, kPlaneApp, {HandleText(*marker)});
    extents.AddPoint(host::Point3d(at.x - kMarkerRadius, at.y - kMarkerRadius, 0.0));
    extents.AddPoint(host::Point3d(at.x + kMarkerRadius, at.y + kMarkerRadius, 0.0));
}

void MakeDuctSections(host::ObjectIdList& objects, host::Extents3d& extents)
{
    host::Document* section = Steps().section;
    if (IsOpen(section)) {
        const host::DocumentLock lock(*section);
        if (lock.status() == host::Status::Ok)
            for (host::ObjectId object : objects)
                DrawMarker(object, section->GetDatabase(), extents);
    }
    objects.clear();
}

void SectionOf()
{
    auto* pair = Export<int(host::Document*, host::Document*, const wchar_t*)>(
        "KxceComn_AddSectionDocument");
    auto* setMaker = Export<int(int, MakerFn)>("KxceComn_SetSectionMaker");
    host::Document* section = host::DocumentManager::Get().Current();
    if (pair == nullptr || setMaker == nullptr || section == nullptr)
        return;
    host::PromptOptions options;
    options.prompt = L"\nPlan drawing: ";
    const auto answer = host::PromptString(options);
    if (answer.status != host::Status::Normal)
        return;
    host::Document* plan = FindDrawing(answer.value);
    if (plan == nullptr || plan == section) {
        host::Print(std::wstring(kCommand) + L": no other drawing is named " + answer.value);
        return;
    }
    if (pair(plan, section, L"A") != 0 || setMaker(kDuctKind, &MakeDuctSections) != 0) {
        host::Print(std::wstring(kCommand) + L": " + kMainModule + L" refused the pairing");
        return;
    }
    Steps().section = section;
    host::Print(std::wstring(kCommand) + L": " + section->Title() + L" is the section of " +
                plan->Title());
}

host::CommandGroupApp& App()
{
    static host::CommandGroupApp app(kGroup, {{kCommand, SectionOf}});
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    if (message == static_cast<int>(host::EntryMessage::Unload))
        Steps() = SectionSteps{};
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
