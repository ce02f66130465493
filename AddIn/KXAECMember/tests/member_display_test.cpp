// The structural members shown from the current view's side, through the module's export as the
// main plug-in's section code calls it: the model tab's VIEWDIR chooses plan, section or model,
// a layout takes its current viewport's direction, and the first member that cannot be opened
// ends it with its status, leaving those after it.
#include "AddIn/KXAECMember/display/member_display.h"

#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"

#include "host/base/modules.h"
#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/viewport.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/layout_viewport.h"
#include "host/editor/plugin.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Rep = host::AecMember::DisplayRep;

// The module is loaded as a real plug-in in a new drawing. The tests place members and set the
// view through the host, then call the module's export and read back what each member displays.
class MemberDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host::DocumentManager::Get().New());
        auto loaded = host::LoadPlugIn(KX_AECMEMBER_MODULE_PATH);
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    }
    // The plug-in is unloaded first, while the host still has everything it registered with. The
    // result is dropped because the load may have failed in SetUp, and TearDown runs even then.
    void TearDown() override
    {
        (void)host::UnloadPlugIn(L"KXAECMember.arx");
        host::DocumentManager::Get().CloseAll();
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
    }
    static host::ObjectId AddMember(const wchar_t* layer = L"0")
    {
        // Layer 0 exists in any drawing; other layers have to be there before a member can be put
        // on them.
        host::Database& db = *host::WorkingDatabase();
        if (std::wstring(layer) != L"0")
            EXPECT_TRUE(host::FindOrAddLayer(db, layer));
        auto member = std::make_unique<host::AecStructuralMember>();
        EXPECT_EQ(member->SetAxis({0, 0, 0}, {1000, 0, 0}), host::Status::Ok);
        EXPECT_EQ(member->SetLayer(layer), host::Status::Ok);
        // The block record is a temporary and closes at the end of the statement, so model space
        // is free again for the next member and for the export. The member belongs to the database
        // from here on and the test keeps its id.
        auto added = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId())
                         ->AppendEntity(std::move(member));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId();
    }
    static Rep DisplayOf(host::ObjectId id)
    {
        return host::OpenForRead<host::AecStructuralMember>(id)->Display();
    }
    static void LookAlong(const host::Vector3d& direction)
    {
        // Starts from the current view and replaces the direction alone, so target and size stay.
        // A failing ASSERT in this helper leaves the helper, not the test that called it.
        host::ViewParams view = host::CurrentView();
        view.direction = direction;
        ASSERT_EQ(host::SetCurrentView(view), host::Status::Ok);
    }
    // The module's export, bound by name as the main plug-in binds it.
    static int CallExport()
    {
        // Looked up anew for each call. The name carries no type, so the cast alone states the
        // signature: no arguments and an int, which is 0 for success or the value of the failing
        // status.
        const host::ModuleHandle module = host::FindPlugIn(L"KXAECMember.arx");
        EXPECT_TRUE(module);
        auto* apply = host::FindExportAs<int (*)()>(module, "KxMember_DispRepsUsedByAEntity");
        EXPECT_NE(apply, nullptr);
        // A missing export is answered with -1 instead of a call through a null pointer, and the
        // caller's comparison with its expected status then fails.
        return apply != nullptr ? apply() : -1;
    }
};

TEST_F(MemberDisplay, OnTheModelTabVIEWDIRChoosesWhatTheMembersShow)
{
    // A precondition for the rest: with a layout viewport current, its direction would count and
    // VIEWDIR would not be asked.
    ASSERT_TRUE(host::CurrentViewportId().IsNull()) << "the model tab has no layout viewport";
    const host::ObjectId first = AddMember();
    const host::ObjectId second = AddMember();
    struct Case {
        host::Vector3d direction;
        Rep rep;
    };
    // Horizontal directions give the section, straight down the plan, a slanted one the model. A
    // new member starts with Model and each row asks for something other than the row before, so a
    // call that changed nothing would fail in any of them.
    const Case cases[] = {{{0, -1, 0}, Rep::Section},
                          {{0, 0, 1}, Rep::Plan},
                          {{-1, -1, 1}, Rep::Model},
                          {{1, 0, 0}, Rep::Section}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction.x) + " " + std::to_string(c.direction.y) + " " +
                     std::to_string(c.direction.z));
        LookAlong(c.direction);
        EXPECT_EQ(CallExport(), 0);
        // Both members are checked, because stopping after the first one would still return 0.
        EXPECT_EQ(DisplayOf(first), c.rep);
        EXPECT_EQ(DisplayOf(second), c.rep);
    }
}

TEST_F(MemberDisplay, TheFirstFailingStatusIsReturnedAndNothingAfterItChanges)
{
    const host::ObjectId before = AddMember();
    // The order matters: the members are visited in the order they were appended, so the one that
    // fails stands between one that is reached and one that is not.
    const host::ObjectId locked = AddMember(L"LOCKED");
    const host::ObjectId after = AddMember();
    {
        host::Database& db = *host::WorkingDatabase();
        // The layer is locked after the members are placed on it, and the table and its record are
        // closed again at the end of the block, before the export opens anything.
        auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId());
        ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(*table->GetId(L"LOCKED"))->SetLocked(true),
                  host::Status::Ok);
    }
    // This view asks for Section, while a new member shows Model, so the members that were changed
    // can be told from those left alone.
    LookAlong({0, -1, 0});
    // The export returns the status itself as an int, so the caller learns the reason. The member
    // before the failure keeps its new display; nothing is rolled back.
    EXPECT_EQ(CallExport(), static_cast<int>(host::Status::OnLockedLayer));
    EXPECT_EQ(DisplayOf(before), Rep::Section);
    EXPECT_EQ(DisplayOf(locked), Rep::Model);
    EXPECT_EQ(DisplayOf(after), Rep::Model) << "the member after the failure is left";
}

TEST_F(MemberDisplay, InALayoutTheCurrentViewportsDirectionCountsAndNotVIEWDIR)
{
    const host::ObjectId member = AddMember();
    // VIEWDIR is set while the model tab is current, and to a direction that would give Section.
    // The viewport below looks straight down and gives Plan, so the result shows which of the two
    // was used.
    LookAlong({0, -1, 0});
    host::Database& db = *host::WorkingDatabase();
    host::ObjectId viewportId;
    {
        auto viewport = std::make_unique<host::Viewport>(host::Point3d(100, 100, 0), 200, 150);
        // Number 1 stands for paper space itself, so the viewport takes 2, the number CVPORT
        // selects below.
        ASSERT_EQ(viewport->SetNumber(2), host::Status::Ok);
        ASSERT_EQ(viewport->SetViewDirection({0, 0, 1}), host::Status::Ok);
        auto added = host::OpenForWrite<host::BlockRecord>(db.PaperSpaceId())
                         ->AppendEntity(std::move(viewport));
        ASSERT_TRUE(added);
        viewportId = *added;
    }
    // TILEMODE 0 leaves the model tab for the layout. It has to come before CVPORT, whose numbers
    // are those of the current layout's viewports.
    ASSERT_EQ(db.SetHeaderVar(L"TILEMODE", host::CodedValue{70, std::int16_t{0}}),
              host::Status::Ok);
    ASSERT_EQ(host::SetVarInt(L"CVPORT", 2), host::Status::Normal);
    // Makes sure the viewport is really the current one; otherwise a wrong display below could
    // come from the set-up and not from the code under test.
    ASSERT_EQ(host::CurrentViewportId(), viewportId);
    EXPECT_EQ(CallExport(), 0);
    EXPECT_EQ(DisplayOf(member), Rep::Plan) << "the viewport looks down, not VIEWDIR across";
}

TEST_F(MemberDisplay, WithoutADrawingNothingIsSetAndTheStatusTellsIt)
{
    // With no document open there is no working drawing to go through. The function is called
    // directly here, not through the export, so the status is compared as a host::Status. TearDown
    // can still close all documents again.
    host::DocumentManager::Get().CloseAll();
    EXPECT_NE(aecmember::ShowMembersFromTheViewSide(), host::Status::Ok);
}

}  // namespace
