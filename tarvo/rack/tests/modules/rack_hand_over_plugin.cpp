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
// KXTEST_RACK_SECTION_JOINT stands for the rack route entry at one accepted point of a section
// drag: it asks for the section drawing's file, the files plan and section are saved to, the
// handles of the section list (the newest last) and of a list whose pieces have no plan
// counterpart, the accepted point "x,y" and the view letter; it opens and pairs the section as
// above, and with the section current and locked as by its drag locks the plan, makes it current
// and runs the section-to-plan builder for each list. It saves both drawings and prints
//   KXTEST_RACK_SECTION_JOINT: newest HANDLE S401 VALUE S304 VALUE, section current after the
//   calls yes|no, locks kept yes|no, drawings saved yes|no
// KXTEST_RACK_BEND_START starts a rack route's preview on a bend as the rack drag does: it asks
// for the bend's handle and the drag's current point "x,y", builds a bend preview there and
// rebuilds it at the bend through the joint builder the plug-in installed at load, and prints the
// preview's fitting code before and after
//   KXTEST_RACK_BEND_START: code BEFORE then AFTER, text the fitting table|other
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/app/entry.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/app/tests/modules/test_command_module.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_hand_over.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_preview_services.h"
#include "tarvo/rack/rack_route_entry.h"
#include "tarvo/rack/rack_section_joint.h"
#include "tarvo/common/section/partner_document.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/view.h"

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

std::wstring AttrValue(host::ObjectId id, const wchar_t* item)
{
    CAttributeData attributes;
    const std::wstring value = attributes.GetValueAttID(id, item);
    return value.empty() ? L"-" : value;
}

void JointReport(const std::wstring& text)
{
    host::Print(L"\nKXTEST_RACK_SECTION_JOINT: " + text + L"\n");
}

void BuildSectionJoint()
{
    auto ask = [](const wchar_t* prompt) {
        return host::PromptString({.prompt = prompt, .allowSpaces = true});
    };
    const auto sectionFile = ask(L"Section drawing: ");
    const auto planOut = ask(L"Plan saved as: ");
    const auto sectionOut = ask(L"Section saved as: ");
    const auto listHandles = ask(L"Section list: ");
    const auto looseHandles = ask(L"Unlinked section list: ");
    const auto pointText = ask(L"Accepted point: ");
    const auto letter = ask(L"View letter: ");
    for (const auto* answer : {&sectionFile, &planOut, &sectionOut, &listHandles, &looseHandles,
                               &pointText, &letter})
        if (answer->status != host::Status::Normal)
            return JointReport(L"cancelled");

    auto& manager = host::DocumentManager::Get();
    host::Document* plan = manager.Current();
    auto opened = manager.Open(host::ToPath(sectionFile.value));
    if (plan == nullptr || !opened.HasValue())
        return JointReport(L"no section drawing");
    host::Document* section = *opened;
    CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
    const host::ObjectIdList list = IdsOfHandles(section->GetDatabase(), listHandles.value);
    const host::ObjectIdList loose = IdsOfHandles(section->GetDatabase(), looseHandles.value);
    if (list.empty() || loose.empty())
        return JointReport(L"no section list");

    dragdata drag;
    const std::size_t comma = pointText.value.find(L',');
    drag.point = {host::WtoF(pointText.value.substr(0, comma)),
                  comma == std::wstring::npos ? 0.0 : host::WtoF(pointText.value.substr(comma + 1)),
                  0.0};
    CCRackView palette;
    host::ViewParams view = host::CurrentView();
    tarvo::rack::RackSectionJointCall call;
    call.drag = &drag;
    call.plan = plan;
    call.letter = letter.value;
    call.palette = &palette;
    call.view = &view;

    const host::LockMode planBefore = plan->CurrentLock();
    const host::LockMode sectionBefore = section->CurrentLock();
    (void)manager.SetCurrent(*section);
    host::SetWorkingDatabase(&section->GetDatabase());
    bool sectionStayed = true;
    {
        // The rack drag is a command of the section drawing; its route entry works in the plan.
        const host::DocumentLock command(*section);
        for (const host::ObjectIdList* run : {&list, &loose}) {
            call.list = run;
            {
                const tarvo::PartnerDocumentScope inPlan(*plan);
                if (inPlan.IsOpen())
                    tarvo::rack::MirrorRackSectionJoint(call);
            }
            sectionStayed = sectionStayed && manager.Current() == section &&
                            host::WorkingDatabase() == &section->GetDatabase();
        }
    }
    const bool locksKept =
        plan->CurrentLock() == planBefore && section->CurrentLock() == sectionBefore;
    host::ObjectId newest;
    if (const auto plane = hostutil::XDataStrings(list.back(), L"KX_PLANE");
        plane && !plane->empty())
        if (const auto handle = host::Handle::FromText(plane->front()))
            if (const auto id = plan->GetDatabase().IdFromHandle(*handle); id.HasValue())
                newest = *id;
    const bool savedSection = manager.SaveAs(*section, host::ToPath(sectionOut.value)).HasValue();
    (void)manager.SetCurrent(*plan);
    host::SetWorkingDatabase(&plan->GetDatabase());
    const bool savedPlan = manager.SaveAs(*plan, host::ToPath(planOut.value)).HasValue();
    JointReport(L"newest " + (newest.IsNull() ? std::wstring(L"-") : newest.GetHandle().ToText()) +
                L" S401 " + AttrValue(newest, L"S401") + L" S304 " + AttrValue(newest, L"S304") +
                L", section current after the calls " + (sectionStayed ? L"yes" : L"no") +
                L", locks kept " + (locksKept ? L"yes" : L"no") + L", drawings saved " +
                (savedPlan && savedSection ? L"yes" : L"no"));
}

void BendStartReport(const std::wstring& text)
{
    host::Print(L"\nKXTEST_RACK_BEND_START: " + text + L"\n");
}

// The start of a rack route on a picked bend, as the rack drag makes it: the tee preview at the
// bend's insertion point, toward the drag's current point, from the joint builder of the load.
void StartOnBend()
{
    auto ask = [](const wchar_t* prompt) {
        return host::PromptString({.prompt = prompt, .allowSpaces = true});
    };
    const auto bendHandle = ask(L"Bend: ");
    const auto pointText = ask(L"Current point: ");
    if (bendHandle.status != host::Status::Normal || pointText.status != host::Status::Normal)
        return BendStartReport(L"cancelled");
    const host::ObjectIdList picked = IdsOfHandles(*host::WorkingDatabase(), bendHandle.value);
    if (picked.empty() || picked.front().IsNull())
        return BendStartReport(L"no bend");
    const host::ObjectId bend = picked.front();
    namespace rack = tarvo::rack;
    rack::RackMainWidth = rack::RackBranchWidth = 300;
    rack::RackMainHeight = rack::RackBranchHeight = 100;
    rack::RackBranchLevel = rack::RackRouteLevel = 2500;
    CCRackView palette;
    CDrag drag(0);
    drag.Data().drag = &drag;
    const std::size_t comma = pointText.value.find(L',');
    const host::Point3d current{
        host::WtoF(pointText.value.substr(0, comma)),
        comma == std::wstring::npos ? 0.0 : host::WtoF(pointText.value.substr(comma + 1)), 0.0};
    host::Point3d at;
    if (auto reference = host::OpenForRead<host::BlockReference>(bend))
        at = reference->Position();
    else
        return BendStartReport(L"no bend");
    // The drag's first preview at the bend: a right-angled bend, as at a straight piece's end.
    (void)rack::BuildRackDragPreview(0, drag, at, {at.x - 1000, at.y, 0}, {at.x, at.y + 1000, 0},
                                     {}, {}, palette);
    const std::wstring before = rack::RackFittingCode;
    drag.Data().point = current;
    for (rack::RackPieceSlot& slot : rack::RackPieceTable)
        slot = {};
    (void)rack::RebuildRackStartPreview(drag, palette, bend);
    std::wstring text;
    (void)drag.At(0, nullptr, &text);
    const std::wstring code = rack::RackPieceTable[0].code;
    const bool named = !rack::RackFittingTable.empty() && text.ends_with(rack::RackFittingTable);
    drag.RemoveAll(1);
    const auto shown = [](const std::wstring& value) {
        return value.empty() ? std::wstring(L"-") : value;
    };
    BendStartReport(L"code " + shown(before) + L" then " + shown(code) + L", text " +
                    (named ? L"the fitting table" : L"other"));
}

tarvo_test::TestCommandApp& App()
{
    static tarvo_test::TestCommandApp app(
        kTestGroup, {{L"KXTEST_RACK_HANDOVER", host::CommandFlags::Session, HandOverSectionRoute},
                     {L"KXTEST_RACK_SECTION_JOINT", host::CommandFlags::Session,
                      BuildSectionJoint},
                     {L"KXTEST_RACK_BEND_START", host::CommandFlags::Modal, StartOnBend}});
    return app;
}

}  // namespace

KX_TEST_COMMAND_MODULE(App)
