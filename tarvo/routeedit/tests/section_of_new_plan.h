// Test set-up of a section drawing: the document becomes section "A" of a new plan document.
#pragma once

#include "tarvo/common/section/section_control.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

namespace tarvo::testing {

// Adopts a new plan document, registers section as its section "A" and makes section current.
inline void MakeSectionOfNewPlan(host::Document* section)
{
    host::Document* plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    const SecSection view{L"A", section, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &view));
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
}

}  // namespace tarvo::testing
