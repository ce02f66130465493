// Tarvo.arx for the section-to-plan mirroring as a user meets it in hostcad, until the section
// drawing's route commands exist: the plug-in's own code and start-up with one test command more.
// KXTEST_SECTION_MIRROR runs in the application context (the plan drawing open and current, no
// document locked, as the section drawing's drag leaves the plan) and asks for the section
// drawing's file, the files the section and the plan are saved to, the plan picture, the handle of
// the plan piece, the handles of the section route (level piece, bend symbol, vertical piece) and
// the picked point. It opens the section beside the plan, pairs the two, links the level piece with
// the plan piece for side B, mirrors the route as the section's route drag does when the point is
// accepted, saves both drawings, pictures the plan and prints what a saved drawing does not show:
//   KXTEST_SECTION_MIRROR: kinds K K K plan link found|missing   (what the mirroring starts from)
//   KXTEST_SECTION_MIRROR: N made, section current after the call yes|no, locks kept yes|no,
//   both saved yes|no, plan pictured yes|no
#include "hostutil/drag/drag_data.h"
#include "tarvo/app/entry.h"
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/duct/linked/section_mirror_pieces.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/editor/prompts.h"
#include "host/editor/view.h"

#include <sstream>
#include <string>

namespace {

constexpr wchar_t kTestGroup[] = L"KXTEST_SECTION";

host::ObjectId IdOfHandle(const host::Database& db, const std::wstring& text)
{
    const auto handle = host::Handle::FromText(text);
    if (!handle)
        return {};
    const auto id = db.IdFromHandle(*handle);
    return id.HasValue() ? *id : host::ObjectId();
}

void Report(const std::wstring& text)
{
    host::Print(L"\nKXTEST_SECTION_MIRROR: " + text + L"\n");
}

void MirrorSectionRoute()
{
    auto ask = [](const wchar_t* prompt) {
        return host::PromptString({.prompt = prompt, .allowSpaces = true});
    };
    const auto sectionFile = ask(L"Section drawing: ");
    const auto sectionOut = ask(L"Section saved as: ");
    const auto planOut = ask(L"Plan saved as: ");
    const auto picture = ask(L"Plan picture: ");
    const auto planHandle = ask(L"Plan piece: ");
    const auto routeHandles = ask(L"Section route: ");
    const auto picked = host::PromptPoint({.prompt = L"Picked point: "});
    for (const auto* answer :
         {&sectionFile, &sectionOut, &planOut, &picture, &planHandle, &routeHandles})
        if (answer->status != host::Status::Normal)
            return Report(L"cancelled");
    if (picked.status != host::Status::Normal)
        return Report(L"cancelled");

    auto& manager = host::DocumentManager::Get();
    host::Document* plan = manager.Current();
    auto opened = manager.Open(host::ToPath(sectionFile.value));
    if (plan == nullptr || !opened.HasValue())
        return Report(L"no section drawing");
    host::Document* section = *opened;
    (void)manager.SetCurrent(*plan);
    host::SetWorkingDatabase(&plan->GetDatabase());
    CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});

    const host::ObjectId planPiece = IdOfHandle(plan->GetDatabase(), planHandle.value);
    host::ObjectIdList route;
    std::wistringstream handles(routeHandles.value);
    for (std::wstring text; handles >> text;)
        route.push_back(IdOfHandle(section->GetDatabase(), text));
    if (planPiece.IsNull() || route.size() != 3 || route[0].IsNull())
        return Report(L"unknown handles");
    {
        const host::DocumentLock planLock(*plan);
        const host::DocumentLock sectionLock(*section);
        tarvo::duct::LinkWithSide(route[0], planPiece, L"B");
    }

    // What the mirroring starts from, for a run that makes nothing.
    std::wstring kinds;
    for (host::ObjectId id : route)
        kinds += std::to_wstring(DuctCore_GetPartKindDetail(id)) + L" ";
    const bool linkFound = [&] {
        const host::DocumentLock sectionLock(*section);
        (void)manager.SetCurrent(*section);
        host::SetWorkingDatabase(&section->GetDatabase());
        const bool found = tarvo::duct::MirrorPlanLinkOf(route[0], *plan, nullptr).has_value();
        (void)manager.SetCurrent(*plan);
        host::SetWorkingDatabase(&plan->GetDatabase());
        return found;
    }();
    Report(L"kinds " + kinds + L"plan link " + (linkFound ? L"found" : L"missing"));

    const host::LockMode planBefore = plan->CurrentLock();
    const host::LockMode sectionBefore = section->CurrentLock();
    dragdata drag;
    drag.point = picked.value;
    host::ViewParams view;
    host::ObjectIdList made;
    (void)manager.SetCurrent(*section);
    host::SetWorkingDatabase(&section->GetDatabase());
    {
        // The route drag is a command of the section drawing.
        const host::DocumentLock command(*section);
        DuctCore_MirrorSectionPieces(&drag, route, *plan, L"B", &view, {}, &made);
    }
    const bool sectionStayed = manager.Current() == section;
    const bool locksKept =
        plan->CurrentLock() == planBefore && section->CurrentLock() == sectionBefore;
    (void)manager.SetCurrent(*plan);
    host::SetWorkingDatabase(&plan->GetDatabase());

    const bool saved = manager.SaveAs(*section, host::ToPath(sectionOut.value)).HasValue() &&
                       manager.SaveAs(*plan, host::ToPath(planOut.value)).HasValue();
    const bool pictured = host::WriteDrawingPicture(plan->GetDatabase(), host::DrawingPicture{},
                                                    host::ToPath(picture.value))
                              .HasValue();
    Report(std::to_wstring(made.size()) + L" made, section current after the call " +
           (sectionStayed ? L"yes" : L"no") + L", locks kept " + (locksKept ? L"yes" : L"no") +
           L", both saved " + (saved ? L"yes" : L"no") + L", plan pictured " +
           (pictured ? L"yes" : L"no"));
}

tarvo_test::TestCommandApp& App()
{
    static tarvo_test::TestCommandApp app(
        kTestGroup, {{L"KXTEST_SECTION_MIRROR", host::CommandFlags::Session, MirrorSectionRoute}});
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)
