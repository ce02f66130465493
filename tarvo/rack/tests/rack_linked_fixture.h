// A plan drawing and its section drawing "A" paired by the section controller, each with a route
// builder; the plan is current and its drawing the working one. Tests make a document current and
// build into either drawing with both locked.
#pragma once

#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <functional>
#include <memory>

namespace tarvo::rack::testing {

class RackLinkedTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        auto& manager = host::DocumentManager::Get();
        section = manager.Adopt(host::Database::CreateDefault());
        plan = manager.Adopt(host::Database::CreateDefault());
        ASSERT_NE(plan, nullptr);
        ASSERT_NE(section, nullptr);
        CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
        {
            const host::DocumentLock planLock(*plan);
            const host::DocumentLock sectionLock(*section);
            planBuilder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(plan->GetDatabase());
            sectionBuilder =
                std::make_unique<kxcomn_test::RouteDrawingBuilder>(section->GetDatabase());
        }
        Use(*plan);
    }
    void TearDown() override
    {
        sectionBuilder.reset();
        planBuilder.reset();
        CSecCtrl::Clear();
        TarvoTest::TearDown();
    }

    // Makes the document current with its drawing the working one.
    static void Use(host::Document& document)
    {
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(document), host::Status::Ok);
        host::SetWorkingDatabase(&document.GetDatabase());
    }

    // Runs the call with both drawings locked and the builder's drawing the working one; the
    // current document and its drawing come back.
    void Build(kxcomn_test::RouteDrawingBuilder& builder, const std::function<void()>& call)
    {
        const host::DocumentLock planLock(*plan);
        const host::DocumentLock sectionLock(*section);
        host::Database* const working = host::WorkingDatabase();
        host::SetWorkingDatabase(&builder.Db());
        call();
        host::SetWorkingDatabase(working);
    }

    // KX_PLANE of object naming target, with more items after the handle.
    static void Link(host::ObjectId object, host::ObjectId target, host::StringList more = {})
    {
        more.insert(more.begin(), target.GetHandle().ToText());
        ASSERT_EQ(hostutil::WriteXDataStrings(object, L"KX_PLANE", more),
                  hostutil::XDataWrite::Written);
    }

    host::Document* plan = nullptr;
    host::Document* section = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> planBuilder;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> sectionBuilder;
};

}  // namespace tarvo::rack::testing
