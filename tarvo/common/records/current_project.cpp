// The current project, its change handlers and the drawing scale property.
#include "tarvo/common/records/current_project.h"

#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/summary_info.h"

namespace tarvo {
namespace {

constexpr wchar_t kScaleProperty[] = L"PSS";

struct ProjectState {
    std::wstring project;
    std::wstring floor;
    std::wstring spec;
    ProjectChangeHandlers handlers;
    SectionPlanLookup sectionPlan;
    PipePaletteScaleHandler pipePaletteScale;
};

ProjectState& Project()
{
    // Created on first use, so callers need no set-up order. The accessors below return references
    // into this one object.
    static ProjectState state;
    return state;
}

host::Database* DrawingOrWorking(host::Database* db)
{
    return db != nullptr ? db : host::WorkingDatabase();
}

}  // namespace

std::wstring& CurrentProjectName()
{
    return Project().project;
}

std::wstring& CurrentSpecName()
{
    return Project().spec;
}

std::wstring CurrentSpecBaseName()
{
    const std::wstring& spec = Project().spec;
    const auto slash = spec.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? spec : spec.substr(slash + 1);
    constexpr std::wstring_view kExtension = L".spec";
    // The ending is compared without regard to case, so "S1.SPEC" gives "S1". A name that is
    // nothing but ".spec" is kept, since cutting it would leave no name.
    if (name.size() > kExtension.size() &&
        host::CompareCaseless(std::wstring_view(name).substr(name.size() - kExtension.size()),
                              kExtension) == 0)
        name.resize(name.size() - kExtension.size());
    return name;
}

std::wstring& CurrentFloorName()
{
    return Project().floor;
}

ProjectChangeHandlers& ProjectHandlers()
{
    return Project().handlers;
}

void SetSectionPlanLookup(SectionPlanLookup lookup)
{
    Project().sectionPlan = std::move(lookup);
}

void SetPipePaletteScaleHandler(PipePaletteScaleHandler handler)
{
    Project().pipePaletteScale = std::move(handler);
}

void ResetCurrentProject()
{
    // Assigns into the existing object, so references obtained earlier stay valid and then show
    // empty names.
    Project() = ProjectState{};
}

}  // namespace tarvo

void KxceComn_SetCurrentProject(const wchar_t* project, bool onlyWhenChanged)
{
    using namespace tarvo;
    ProjectState& state = Project();
    // Copied before the state is touched, so the caller may pass the text of the current project
    // name itself. Null counts as the empty name.
    std::wstring name = project != nullptr ? project : L"";
    if (state.sectionPlan) {
        if (const host::Database* plan = state.sectionPlan()) {
            // Overwrites the passed name with the plan drawing's. The call also updates the
            // current floor name when the plan's frame has a floor record, even if the project
            // then proves unchanged.
            if (KxceComn_GetProject(&name, plan) != 0)
                return;
        }
    }
    if (onlyWhenChanged && name == state.project)
        return;
    // Stored before the handlers run, because they receive this string by reference or by address
    // and may read the current project themselves.
    state.project = name;
    // Copies: a handler may replace the handlers.
    const ProjectChangeHandlers handlers = state.handlers;
    if (handlers.pipePaletteFloors)
        handlers.pipePaletteFloors(state.project);
    if (handlers.designManager)
        handlers.designManager(&state.project);
    if (handlers.routePalettes)
        handlers.routePalettes();
}

double KxceComn_GetDrawingScale(host::Database* db)
{
    db = tarvo::DrawingOrWorking(db);
    if (db == nullptr)
        return 1.0;
    // The property is matched without regard to case, and the first match decides. A stored 0
    // reads as 1 and does not fall through to the settings.
    const host::SummaryInfo info = db->GetSummaryInfo();
    for (const auto& [key, value] : info.custom) {
        if (host::EqualCaseless(key, tarvo::kScaleProperty)) {
            const double scale = host::WtoF(value);
            return scale == 0.0 ? 1.0 : scale;
        }
    }
    const double fromSettings = host::WtoF(tarvo::ReadSetting(
        tarvo::LoadText(tarvo::res::kEnvironmentSection), tarvo::kScaleProperty));
    if (fromSettings == 0.0)
        return 1.0;
    // Reading thus writes to the drawing the first time: from then on its own property is found
    // above, and a later change of the setting no longer affects it.
    KxceComn_SetDrawingScale(fromSettings, db);
    return fromSettings;
}

void KxceComn_SetDrawingScale(double scale, host::Database* db)
{
    db = tarvo::DrawingOrWorking(db);
    if (db == nullptr)
        return;
    // The whole summary is read, altered and written back, so the drawing's other properties
    // survive.
    host::SummaryInfo info = db->GetSummaryInfo();
    const std::wstring text = host::Format(L"%.15g", scale);
    bool found = false;
    // Runs on after a match, so entries whose names differ only in case all receive the same
    // scale.
    for (auto& [key, value] : info.custom) {
        if (host::EqualCaseless(key, tarvo::kScaleProperty)) {
            value = text;
            found = true;
        }
    }
    if (!found)
        info.custom.emplace_back(tarvo::kScaleProperty, text);
    (void)db->SetSummaryInfo(info);
}

void KxceComn_SyncPipePaletteScale(host::Database* db)
{
    const auto& handler = tarvo::Project().pipePaletteScale;
    // The scale is read only when a handler is present, as reading it can store the property in
    // the drawing.
    if (handler)
        handler(KxceComn_GetDrawingScale(db));
}
