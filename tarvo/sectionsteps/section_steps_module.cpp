// KxSectionSteps.arx: a plug-in for looking linked sections over without the route engines. It
// reaches the main plug-in only through exports bound by name. KXSECTIONOF, run in a new
// drawing, pairs that drawing as the linked section ("A") of the open plan drawing whose name the
// user types, and registers this plug-in's duct section maker: for each plan object it draws a
// marker circle in the section at (the object's x in the plan, its level S401), replacing the
// marker it drew before, grows the section extents and links marker and object both ways with
// KX_PLANE. It also registers a cable-rack section drawer: each plan straight rack piece that runs
// along the section's axis (plan x) is copied into the section with its records, lifted so that
// its axis lies at the rack's centre height (S401 plus half S122), and copy and piece are linked
// both ways with KX_PLANE; rack parts across the axis (risers, fittings, crossing pieces) are not
// drawn.
#include "hostutil/xdata_core.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/clone.h"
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
constexpr int kRackKind = 4;

using MakerFn = void (*)(host::ObjectIdList&, host::Extents3d&);
using DrawerFn = void (*)(const host::ObjectIdList&, double, host::ObjectIdList&,
                          host::Extents3d&);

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

// The marker (or rack copy) drawn before for the object, when it is still in the section.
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

// The value of the object's KX_ATTR item; 0 without.
double AttrNumber(host::ObjectId object, std::wstring_view id)
{
    const std::wstring prefix = std::wstring(id) + L"|";
    const auto attributes = hostutil::XDataStrings(object, kAttributeApp);
    if (attributes)
        for (const std::wstring& item : *attributes)
            if (item.starts_with(prefix))
                return host::WtoF(std::wstring_view(item).substr(prefix.size()));
    return 0.0;
}

bool IsRackLink(host::ObjectId object)
{
    const auto link = hostutil::XDataStrings(object, kLinkApp);
    return link && !link->empty() && link->front().starts_with(L"4|");
}

// The part name: the first KX_ELEMENT item of the reference's block (the name the block had
// before it was made anonymous), else the block's name.
std::wstring PartName(const host::BlockReference& reference)
{
    const auto element = hostutil::XDataStrings(reference.BlockRecordId(), L"KX_ELEMENT");
    if (element && !element->empty() && !element->front().empty())
        return element->front();
    return reference.BlockName();
}

// A straight rack piece ("RT" part) whose axis runs along plan x.
bool IsRackPieceAlongX(const host::BlockReference& reference)
{
    if (!PartName(reference).starts_with(L"RT"))
        return false;
    const double turns = reference.RotationRad() / 3.14159265358979323846;
    return std::abs(turns - std::round(turns)) < 1e-6;
}

// The section copy of one plan rack piece; false when it is not drawn.
bool DrawRackElement(host::ObjectId object, host::Database& section,
                     host::ObjectIdList& elements, host::Extents3d& extents)
{
    auto reference = host::OpenForRead<host::BlockReference>(object);
    if (!reference || !IsRackLink(object) || !IsRackPieceAlongX(*reference))
        return false;
    const double planY = reference->Position().y;
    host::Database* plan = reference->GetDatabase();
    reference = {};
    if (plan == nullptr)
        return false;
    const double axisHeight = AttrNumber(object, L"S401") + AttrNumber(object, L"S122") / 2.0;
    // A section made again replaces the copy made before, with the block copied for it.
    if (const auto old = OldMarker(object, section)) {
        host::ObjectId oldBlock;
        if (auto erased = host::OpenForWrite<host::BlockReference>(*old)) {
            oldBlock = erased->BlockRecordId();
            (void)erased->Erase();
        }
        if (auto block = host::OpenForWrite<host::BlockRecord>(oldBlock))
            (void)block->Erase();
    }
    host::IdMapping mapping;
    if (plan->WblockCloneObjects({object}, section.ModelSpaceId(), mapping,
                                 host::DuplicateRecords::Ignore) != host::Status::Ok)
        return false;
    const auto pair = mapping.Find(object);
    if (!pair || pair->value.IsNull())
        return false;
    const host::ObjectId copy = pair->value;
    auto moved = host::OpenForWrite<host::BlockReference>(copy);
    if (!moved)
        return false;
    (void)moved->TransformBy(
        host::Matrix3d::Translation(host::Vector3d(0.0, axisHeight - planY, 0.0)));
    if (const auto box = moved->GeomExtents())
        extents.AddExtents(*box);
    moved = {};
    (void)hostutil::WriteXDataStrings(copy, kPlaneApp, {HandleText(object), L"A"});
    (void)hostutil::WriteXDataStrings(object, kPlaneApp, {HandleText(copy)});
    elements.push_back(copy);
    return true;
}

// The copies keep their plan x, as the rack engine maps a section x of view "A" back to the plan.
void DrawRackSections(const host::ObjectIdList& objects, double /*originX*/,
                      host::ObjectIdList& elements, host::Extents3d& extents)
{
    host::Document* section = host::DocumentManager::Get().Current();
    if (section == nullptr || section != Steps().section)
        return;
    for (const host::ObjectId object : objects)
        (void)DrawRackElement(object, section->GetDatabase(), elements, extents);
}

void SectionOf()
{
    auto* pair = Export<int(host::Document*, host::Document*, const wchar_t*)>(
        "KxceComn_AddSectionDocument");
    auto* setMaker = Export<int(int, MakerFn)>("KxceComn_SetSectionMaker");
    auto* setDrawer = Export<int(int, DrawerFn)>("KxceComn_SetSectionDrawer");
    host::Document* section = host::DocumentManager::Get().Current();
    if (pair == nullptr || setMaker == nullptr || setDrawer == nullptr || section == nullptr)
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
    if (pair(plan, section, L"A") != 0 || setMaker(kDuctKind, &MakeDuctSections) != 0 ||
        setDrawer(kRackKind, &DrawRackSections) != 0) {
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
