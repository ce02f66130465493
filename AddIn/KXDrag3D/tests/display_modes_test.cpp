// The display switch: nothing but the message in a layout, the 2D view saved once on the way to
// the model and made current on the way back, the visual style of each mode, and the program
// and 3D layers switched by mode.
#include "AddIn/KXDrag3D/display/display_modes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/process_state.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using kxdrag3d::DisplaySwitch;

// Each test starts from a new document with four layers and a process state reset on both sides,
// so system variables and queued input do not pass from one test to another.
class DisplayModesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        // One program layer, two 3D layers and an ordinary one. The mode tests read how each sort
        // is switched.
        for (const wchar_t* name : {L"_KX_DUCT", L"_KX_3D_KX_DUCT", L"_KX_3DPLAIN", L"WALL"})
            Layer(name);
    }
    void TearDown() override { host::ResetProcessState(); }

    // Finds the layer or adds it, so one helper serves both the setup and the lookups of IsOff.
    // The table is closed again on return, before the record is opened.
    host::ObjectId Layer(const wchar_t* name)
    {
        host::Database& db = m_doc->GetDatabase();
        auto table = host::OpenForWrite<host::LayerTable>(db.LayerTableId());
        if (const auto id = table->GetId(name))
            return *id;
        return table->Add(std::make_unique<host::LayerRecord>(name)).value();
    }
    bool IsOff(const wchar_t* name)
    {
        auto layer = host::OpenForRead<host::LayerRecord>(Layer(name));
        return layer->IsOff();
    }
    // Only the height is changed; the rest of the view stays. The height serves as a mark by which
    // a test recognises a view later.
    void SetView(double height)
    {
        host::ViewParams view = host::CurrentView();
        view.height = height;
        ASSERT_EQ(host::SetCurrentView(view), host::Status::Ok);
    }

    host::Document* m_doc = nullptr;
};

TEST_F(DisplayModesTest, ALayoutGetsTheMessageAndNothingElse)
{
    ASSERT_EQ(host::SetVarInt(L"TILEMODE", 0), host::Status::Normal);
    // Queued ahead for the message box to take. That the queue is empty after the call is the
    // proof that the box was shown.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    DisplaySwitch state;
    EXPECT_FALSE(kxdrag3d::SwitchDisplay(state, kxdrag3d::kDisplay3d, L"R"));
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the message was shown";
    // The refused switch must leave no trace: mode, saved view, visual style and layers are all as
    // before.
    EXPECT_EQ(state.mode, kxdrag3d::kDisplay2d);
    EXPECT_FALSE(state.saved2dView);
    EXPECT_EQ(host::GetVarString(L"VSCURRENT"), L"2");
    EXPECT_FALSE(IsOff(L"_KX_DUCT"));
}

// The path is 2D, 3D, 3D, 2D, 2D with view heights 1000, 3000 and 2000 set on the way. One state
// object carries the mode and the saved view through all the calls.
TEST_F(DisplayModesTest, TheModelSavesThe2dViewOnceAndThePlanGivesItBack)
{
    DisplaySwitch state;
    SetView(1000.0);
    ASSERT_TRUE(kxdrag3d::SwitchDisplay(state, kxdrag3d::kDisplay3d, L"R"));
    EXPECT_EQ(host::GetVarString(L"VSCURRENT"), L"R");
    EXPECT_EQ(host::GetVarInt(L"VSEDGES"), 0);
    ASSERT_TRUE(state.saved2dView);
    EXPECT_EQ(state.saved2dView->height, 1000.0);
    // The orbit text is searched by its beginning among all queued strings, so other strings may
    // be queued with it.
    bool orbit = false;
    for (const auto& queued : m_doc->PendingStrings())
        orbit = orbit || queued.text.starts_with(L"_3dorbit");
    EXPECT_TRUE(orbit) << "the orbit is queued";

    // If the second switch to 3D saved the view again, 3000 would replace 1000 and the way back
    // would lead to the wrong view.
    SetView(3000.0);
    ASSERT_TRUE(kxdrag3d::SwitchDisplay(state, kxdrag3d::kDisplay3d, L"R"));
    EXPECT_EQ(state.saved2dView->height, 1000.0) << "saved only on the way out of the plan";

    ASSERT_TRUE(kxdrag3d::SwitchDisplay(state, kxdrag3d::kDisplay2d, L"R"));
    EXPECT_EQ(host::GetVarString(L"VSCURRENT"), L"2");
    EXPECT_EQ(host::CurrentView().height, 1000.0) << "the 2D view made current again";

    // With the plan already shown the saved view must not be applied again; otherwise the height
    // would fall from 2000 back to 1000.
    SetView(2000.0);
    ASSERT_TRUE(kxdrag3d::SwitchDisplay(state, kxdrag3d::kDisplay2d, L"R"));
    EXPECT_EQ(host::CurrentView().height, 2000.0) << "already in the plan: the style only";
}

TEST_F(DisplayModesTest, LayersFollowTheMode)
{
    struct Case {
        int mode;
        bool programOff;
        bool layer3dOff;
    };
    const Case cases[] = {{kxdrag3d::kDisplay2d, false, true},
                          {kxdrag3d::kDisplay3d, true, false},
                          {kxdrag3d::kDisplayBoth, false, false}};
    // The state is kept across the cases, so layers must be turned on again as well as off: the
    // program layer goes on, off, on, and the 3D layers off, on, on.
    DisplaySwitch state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(kxdrag3d::SwitchDisplay(state, c.mode, L"R"));
        EXPECT_EQ(IsOff(L"_KX_DUCT"), c.programOff);
        EXPECT_EQ(IsOff(L"_KX_3D_KX_DUCT"), c.layer3dOff);
        EXPECT_EQ(IsOff(L"_KX_3DPLAIN"), c.layer3dOff);
        EXPECT_FALSE(IsOff(L"WALL")) << "an ordinary layer is left alone";
    }
}

// WALL stays on in the 3D mode when it holds only ordinary content. Here one program part is
// placed on it, and that alone makes the layer go off in 3D and on again when both are shown.
TEST_F(DisplayModesTest, TheLayersOfProgramEntitiesFollowThePlan)
{
    kxcomn_test::RouteDrawingBuilder b(m_doc->GetDatabase());
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-1";
    spec.connectMarks = {host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)};
    spec.linkKind = 1;
    spec.layer = L"WALL";
    (void)b.Place(spec);
    DisplaySwitch state;
    ASSERT_TRUE(kxdrag3d::SwitchDisplay(state, kxdrag3d::kDisplay3d, L"R"));
    EXPECT_TRUE(IsOff(L"WALL")) << "a program entity's layer goes with the plan";
    ASSERT_TRUE(kxdrag3d::SwitchDisplay(state, kxdrag3d::kDisplayBoth, L"R"));
    EXPECT_FALSE(IsOff(L"WALL"));
}

}  // namespace
