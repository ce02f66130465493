// A flexible-duct route drag test: the engine fixture's drawing, library and palette record,
// the palette registered for KX_MAKE_KATOU, the drag set up as the command sets it up (its first
// rubber band appended), and steps that run the palette's relay as the drag would.
#pragma once

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "kduct_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/flex_drag_forms.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "tarvo/common/section/section_control.h"

namespace tarvo::testing {

class KDuctDragTest : public KDuctTest {
protected:
    void SetUp() override
    {
        KDuctTest::SetUp();
        palette.m_strSizeD = L"150";
        palette.m_strSizeW = L"300";
        palette.m_strSizeH = L"200";
        palette.m_strFL = L"2500";
        palette.m_equipmentRiser = {{L"無", L"有", L"上"}, 0};
        palette.m_direction = {{L"↑", L"←", L"↓", L"→"}, 0};
        duct::flex::SetKDuctPalette(&palette);
        drag = std::make_unique<CDrag>();
        drag->Data().drag = drag.get();
    }
    void TearDown() override
    {
        otherBuilder.reset();
        drag.reset();
        KDuctTest::TearDown();
    }

    // The command's set-up: the engine prepared and the first rubber band appended.
    void PrepareDrag()
    {
        KDuctCore_PrepareRouteDrag();
        ASSERT_NE(KDuctCore_AppendRubberBand({}, {}, &drag->Data(), palette), nullptr);
    }
    // One notification as the drag sends it: the point, and for a pick the located parts.
    int Relay(unsigned message, const host::Point3d& point, host::ObjectIdList located = {})
    {
        dragdata& data = drag->Data();
        data.point = data.samplePoint = point;
        if (!located.empty()) {
            data.locate.ids = located;
            data.locate.points.assign(located.size(), point);
            data.locate.id = located.back();
        }
        return CKDuctView_RelayDragMessage(palette, message, &data);
    }
    int MoveTo(const host::Point3d& point) { return Relay(DRAGMSG_MOVE, point); }
    int AcceptAt(const host::Point3d& point) { return Relay(DRAGMSG_ACCEPT, point); }
    int PickAt(host::ObjectId part, const host::Point3d& point)
    {
        return Relay(DRAGMSG_MOVE, point, {part});
    }

    host::Line* RubberBand() const
    {
        return drag->Length() > 0 ? dynamic_cast<host::Line*>(drag->At(drag->Length() - 1))
                                  : nullptr;
    }
    bool StartCallbackWaits() const
    {
        const auto& list = duct::flex::KDuctRouteCallbacks();
        return list.size() == 1 && list.front() == &KDuctCore_RouteStartCallback;
    }
    bool SegmentCallbackRuns() const
    {
        const auto& list = duct::flex::KDuctRouteCallbacks();
        return list.size() == 1 && list.front() == &KDuctCore_RouteSegmentCallback;
    }
    static bool Same(const host::Point3d& a, const host::Point3d& b) { return a.IsEqualTo(b); }
    duct::flex::KDuctDragState& State() { return duct::flex::KDuctDragSetupState().drag; }

    // Makes the test's drawing the linked section drawing "A" of a new plan drawing, and current.
    void MakeLinkedSection()
    {
        auto& manager = host::DocumentManager::Get();
        host::Document* plan = manager.Adopt(host::Database::CreateDefault());
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
        const SecSection section{L"A", doc, 0.0, {}, {}};
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
        ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&doc->GetDatabase());
    }
    // Adds a locked layer of the name; a given part is put on it first.
    void LockLayer(const std::wstring& name, host::ObjectId part = {})
    {
        host::ObjectId layerId;
        {
            auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
            ASSERT_TRUE(layers);
            auto added = layers->Add(std::make_unique<host::LayerRecord>(name));
            ASSERT_TRUE(added);
            layerId = *added;
        }
        if (!part.IsNull()) {
            auto entity = host::OpenForWrite<host::Entity>(part);
            ASSERT_TRUE(entity);
            ASSERT_EQ(entity->SetLayer(name), host::Status::Ok);
        }
        auto layer = Db().OpenForWrite<host::LayerRecord>(layerId);
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }

    // A second document linked to the test's drawing: the test's drawing is the plan and the new
    // one its section "A", or (testDrawingIsSection) the test's drawing the section of a new plan.
    // The test's drawing stays current; otherBuilder draws in the new one.
    void LinkOtherDocument(bool testDrawingIsSection = false)
    {
        auto& manager = host::DocumentManager::Get();
        other = manager.Adopt(host::Database::CreateDefault());
        ASSERT_NE(other, nullptr);
        host::Document* plan = testDrawingIsSection ? other : doc;
        host::Document* section = testDrawingIsSection ? doc : other;
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
        const SecSection record{L"A", section, 0.0, {}, {}};
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &record));
        ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&doc->GetDatabase());
        const host::DocumentLock lock(*other);
        otherBuilder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(other->GetDatabase());
    }

    // A block of the name (in the drawing) with a connection-point mark at each of marks; id is
    // its record.
    void AddMarkBlock(const std::wstring& name, const std::vector<host::Point3d>& marks,
                      host::ObjectId& id)
    {
        auto record = std::make_unique<host::BlockRecord>(name);
        for (const host::Point3d& at : marks) {
            auto mark = std::make_unique<host::PointEntity>();
            (void)mark->SetPosition(at);
            (void)mark->SetLayer(KXCONECT_LAYER);
            (void)record->AppendEntity(std::move(mark));
        }
        ASSERT_EQ(hostutil::AddBlockRecord(std::move(record)), hostutil::BlockAdding::Added);
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        ASSERT_TRUE(table);
        const auto found = table->GetId(name);
        ASSERT_TRUE(found);
        id = *found;
    }

    std::unique_ptr<CDrag> drag;
    host::Document* other = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> otherBuilder;
};

}  // namespace tarvo::testing
