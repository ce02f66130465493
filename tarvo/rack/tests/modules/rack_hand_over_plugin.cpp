// Tarvo.arx for the hand-over of a cable-rack route drawn in a section drawing, as a user meets it
// in hostcad, until the rack route commands exist: the plug-in's own code and start-up with one
// test command more. KXTEST_RACK_HANDOVER runs in the application context (the plan drawing open
// and current) and asks for the section drawing's file, the file the plan is saved to, the handles
// of the plan pieces that the section route's plan counterparts are, and the handles of the
// section route. It opens the section beside the plan, pairs the two, and hands the section route
// over as the section drawing's rack drag does when its route is drawn: the rack route entry of
// this module stands for the route engine that builds the plan pieces, and hands out the given
// plan pieces as built. It saves the plan and prints what a saved drawing does not show:
//   KXTEST_RACK_HANDOVER: N collected, section current after the call yes|no, locks kept yes|no,
//   3D resumed yes|no, plan saved yes|no
#include "hostutil/drag/drag_data.h"
#include "tarvo/app/entry.h"
#include "tarvo/app/setup/change_queue_3d.h"
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/rack/rack_hand_over.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_route_entry.h"
#include "tarvo/routeedit/section_control.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"

#include <sstream>
#include <string>

namespace {

constexpr wchar_t kTestGroup[] = L"KXTEST_RACK";

host::ObjectIdList& BuiltPlanPieces()
{
    static host::ObjectIdList pieces;
    return pieces;
}

int HandOutBuiltPieces(dragdata&, host::ObjectIdList&, CCRackView&, const std::wstring*, int, int,
                       host::ObjectIdList* made)
{
    if (made != nullptr)
        *made = BuiltPlanPieces();
    return 0;
}

host::ObjectIdList IdsOfHandles(const host::Database& db, const std::wstring& texts)
{
    host::ObjectIdList ids;
    std::wistringstream handles(texts);
    for (std::wstring text; handles >> text;) {
        const auto handle = host::Handle::FromText(text);
        if (!handle) {
            ids.emplace_back();
            continue;
        }
        const auto id = db.IdFromHandle(*handle);
        ids.push_back(id.HasValue() ? *id : host::ObjectId());
    }
    return ids;
}

void Report(const std::wstring& text)
{
    host::Print(L"\nKXTEST_RACK_HANDOVER: " + text + L"\n");
}

void HandOverSectionRoute()
{
    auto ask = [](const wchar_t* prompt) {
        return host::PromptString({.prompt = prompt, .allowSpaces = true});
    };
    const auto sectionFile = ask(L"Section drawing: ");
    const auto planOut = ask(L"Plan saved as: ");
    const auto planHandles = ask(L"Plan pieces: ");
    const auto routeHandles = ask(L"Section route: ");
    for (const auto* answer : {&sectionFile, &planOut, &planHandles, &routeHandles})
        if (answer->status != host::Status::Normal)
            return Report(L"cancelled");

    auto& manager = host::DocumentManager::Get();
    host::Document* plan = manager.Current();
    auto opened = manager.Open(host::ToPath(sectionFile.value));
    if (plan == nullptr || !opened.HasValue())
        return Report(L"no section drawing");
    host::Document* section = *opened;
    CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
    BuiltPlanPieces() = IdsOfHandles(plan->GetDatabase(), planHandles.value);
    const host::ObjectIdList route = IdsOfHandles(section->GetDatabase(), routeHandles.value);
    tarvo::rack::RackRouteEntry = &HandOutBuiltPieces;

    const host::LockMode planBefore = plan->CurrentLock();
    const host::LockMode sectionBefore = section->CurrentLock();
    (void)manager.SetCurrent(*section);
    host::SetWorkingDatabase(&section->GetDatabase());
    {
        // The rack drag is a command of the section drawing.
        const host::DocumentLock command(*section);
        dragdata drag;
        CCRackView palette;
        tarvo::rack::HandOverRackRoute(drag, route, {}, palette);
    }
    const bool sectionStayed = manager.Current() == section;
    const bool locksKept =
        plan->CurrentLock() == planBefore && section->CurrentLock() == sectionBefore;
    const bool resumed = tarvo::Queue3D().gbl3DSuspend == 0;
    tarvo::rack::RackRouteEntry = nullptr;
    (void)manager.SetCurrent(*plan);
    host::SetWorkingDatabase(&plan->GetDatabase());
    const bool saved = manager.SaveAs(*plan, host::ToPath(planOut.value)).HasValue();
    Report(std::to_wstring(BuiltPlanPieces().size()) +
           L" collected, section current after the "
           L"call " +
           (sectionStayed ? L"yes" : L"no") + L", locks kept " + (locksKept ? L"yes" : L"no") +
           L", 3D resumed " + (resumed ? L"yes" : L"no") + L", plan saved " +
           (saved ? L"yes" : L"no"));
}

tarvo_test::TestCommandApp& App()
{
    static tarvo_test::TestCommandApp app(
        kTestGroup, {{L"KXTEST_RACK_HANDOVER", host::CommandFlags::Session, HandOverSectionRoute}});
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)
