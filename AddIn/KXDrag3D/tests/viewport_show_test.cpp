// The show modes of one viewport: per-viewport freezes by layer kind in the current viewport
// only, layer "0" always thawed, a 3D layer without a 2D counterpart handled alone, and the
// messages in a layout and in a viewport that shows only the 2D wireframe.
#include "AddIn/KXDrag3D/display/viewport_show.h"

#include "host/base/process_state.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/model_viewports.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class ViewportShowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        // A program layer with its 3D layer, a 3D layer of an ordinary layer, a 3D layer
        // without counterpart, and ordinary layers.
        for (const wchar_t* name : {L"_KX_DUCT", L"_KX_3D_KX_DUCT", L"WALL", L"_KX_3DWALL",
                                    L"_KX_3DGONE", L"TEXT"})
            Layer(name);
        ASSERT_EQ(host::SplitModelViewports(2), host::Status::Ok);
        ASSERT_EQ(host::SetVarString(L"VSCURRENT", L"r"), host::Status::Normal);
    }
    void TearDown() override { host::ResetProcessState(); }

    host::ObjectId Layer(const wchar_t* name)
    {
        host::Database& db = m_doc->GetDatabase();
        auto table = host::OpenForWrite<host::LayerTable>(db.LayerTableId());
        if (const auto id = table->GetId(name))
            return *id;
        return table->Add(std::make_unique<host::LayerRecord>(name)).value();
    }
    // Each layer's freeze in viewport 2 and 3: "F" frozen, "-" thawed.
    std::map<std::wstring, std::wstring> Frozen()
    {
        std::map<std::wstring, std::wstring> out;
        for (const wchar_t* name : {L"0", L"_KX_DUCT", L"_KX_3D_KX_DUCT", L"WALL", L"_KX_3DWALL",
                                    L"_KX_3DGONE", L"TEXT"}) {
            const host::ObjectId id = Layer(name);
            out[name] = std::wstring(host::IsLayerFrozenInViewport(2, id) ? L"F" : L"-") +
                        (host::IsLayerFrozenInViewport(3, id) ? L"F" : L"-");
        }
        return out;
    }

    host::Document* m_doc = nullptr;
};

TEST_F(ViewportShowTest, EachModeFreezesByLayerKindInTheCurrentViewportOnly)
{
    struct Case {
        int mode;
        std::map<std::wstring, std::wstring> frozen;  // viewport 2, then 3
    };
    const Case cases[] = {
        // Showal: every ordinary layer frozen, "0" thawed, plan and model layers thawed.
        {kxdrag3d::kShowAll,
         {{L"0", L"--"}, {L"_KX_DUCT", L"--"}, {L"_KX_3D_KX_DUCT", L"--"}, {L"WALL", L"--"},
          {L"_KX_3DWALL", L"--"}, {L"_KX_3DGONE", L"--"}, {L"TEXT", L"F-"}}},
        // Show3d: the plan layers and counterparts frozen, the 3D layers thawed.
        {kxdrag3d::kShow3dOnly,
         {{L"0", L"--"}, {L"_KX_DUCT", L"F-"}, {L"_KX_3D_KX_DUCT", L"--"}, {L"WALL", L"F-"},
          {L"_KX_3DWALL", L"--"}, {L"_KX_3DGONE", L"--"}, {L"TEXT", L"F-"}}},
        // Show2d: the 3D layers frozen, the plan thawed, the ordinary layer left as it was.
        {kxdrag3d::kShow2dOnly,
         {{L"0", L"--"}, {L"_KX_DUCT", L"--"}, {L"_KX_3D_KX_DUCT", L"F-"}, {L"WALL", L"--"},
          {L"_KX_3DWALL", L"F-"}, {L"_KX_3DGONE", L"F-"}, {L"TEXT", L"F-"}}},
    };
    ASSERT_EQ(host::SetLayerFrozenInViewport(2, Layer(L"0"), true), host::Status::Ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(kxdrag3d::ShowInCurrentViewport(c.mode));
        EXPECT_EQ(Frozen(), c.frozen);
    }
    auto gone = host::OpenForRead<host::LayerRecord>(Layer(L"_KX_3DGONE"));
    EXPECT_FALSE(gone->IsFrozen()) << "the layer's own freeze is not touched";
}

TEST_F(ViewportShowTest, The3dModesSwitchOnA3dLayerThatIsOff)
{
    for (const int mode : {kxdrag3d::kShow2dOnly, kxdrag3d::kShow3dOnly}) {
        {
            auto layer = host::OpenForWrite<host::LayerRecord>(Layer(L"_KX_3D_KX_DUCT"));
            ASSERT_EQ(layer->SetOff(true), host::Status::Ok);
        }
        ASSERT_TRUE(kxdrag3d::ShowInCurrentViewport(mode));
        auto layer = host::OpenForRead<host::LayerRecord>(Layer(L"_KX_3D_KX_DUCT"));
        EXPECT_EQ(layer->IsOff(), mode == kxdrag3d::kShow2dOnly) << mode;
    }
}

TEST_F(ViewportShowTest, A2dViewOrALayoutGetsItsMessageAndNothingChanges)
{
    struct Case {
        const wchar_t* what;
        const wchar_t* style;
        int tileMode;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"2D wireframe", L"2", 1, kxdrag3d::kIn2dViewMessage},
        {L"layout", L"r", 0, L"レイアウトでは使用できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(host::SetVarString(L"VSCURRENT", c.style), host::Status::Normal);
        ASSERT_EQ(host::SetVarInt(L"TILEMODE", c.tileMode), host::Status::Normal);
        host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
        EXPECT_FALSE(kxdrag3d::ShowInCurrentViewport(kxdrag3d::kShow3dOnly));
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the message was shown";
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, c.message);
        EXPECT_EQ(boxes.back().icon, host::MessageBoxIcon::Error);
        for (const auto& [name, frozen] : Frozen())
            EXPECT_EQ(frozen, L"--") << host::ToUtf8(name);
        ASSERT_EQ(host::SetVarInt(L"TILEMODE", 1), host::Status::Normal);
    }
}

}  // namespace
