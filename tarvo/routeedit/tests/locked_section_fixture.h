// A plan document and a section document, each with a route builder, the section current and
// locked as a running route edit holds it; the fixture using it links them through the section
// controller in the view direction it needs.
#pragma once

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/routeedit/edit/plan_twin_heights.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {

class LockedSectionTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        CSecCtrl::Clear();
        routeedit::ResetPlanTwinState();
        routeedit::ResetRouteEditState();
        auto& manager = host::DocumentManager::Get();
        plan = *manager.New();
        section = *manager.New();
        {
            const host::DocumentLock lock(*plan);
            planBuilder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(plan->GetDatabase());
        }
        ASSERT_EQ(manager.SetCurrent(*section, false), host::Status::Ok);
        ASSERT_EQ(manager.Lock(*section), host::Status::Ok);  // as the running edit holds it
        sectionBuilder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(section->GetDatabase());
    }
    void TearDown() override
    {
        auto& manager = host::DocumentManager::Get();
        while (manager.Unlock(*section) == host::Status::Ok) {
        }
        sectionBuilder.reset();
        planBuilder.reset();
        CSecCtrl::Clear();
        routeedit::ResetPlanTwinState();
        routeedit::ResetRouteEditState();
        TarvoTest::TearDown();
    }

    host::Document* plan = nullptr;
    host::Document* section = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> planBuilder, sectionBuilder;
};

}  // namespace tarvo::testing
