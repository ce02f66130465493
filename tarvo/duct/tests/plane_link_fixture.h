// A plan with linked section drawings holding a plan piece linked (KX_PLANE) to a plane block
// that carries attributes, and the document state every linked-drawing operation must leave as
// it found it.
#pragma once

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class PlaneLinkOpsTest : public LinkedDrawingsTest {
protected:
    // A plan piece linked to a plan object (its plane block) that carries attributes.
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        const EditLocks locks(*this);
        planeBlock = planParts->PartAt(L"RBS-001", {0, 0, 0}, {}, 2,
                                       Attributes{{L"S401", L"-300"}, {L"SELV", L"300"}});
        piece = planParts->PartAt(L"RT-001", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, 2);
        ASSERT_EQ(KxceComn_SetPlane(planeBlock, piece, nullptr, kPlaneLinkApp), 0);
    }

    // The document state every operation must leave as it found it.
    struct DocumentState {
        host::Document* current;
        host::LockMode planLock, sectionLock;
        host::Database* work;
        bool operator==(const DocumentState&) const = default;
    };
    DocumentState State() const
    {
        return {host::DocumentManager::Get().Current(), plan->CurrentLock(),
                sectionA->CurrentLock(), KxComn_getWorkDatabase()};
    }

    static std::wstring Attr(host::ObjectId id, const wchar_t* attributeId)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, attributeId);
    }
    static host::ObjectIdList Members(host::ObjectId group)
    {
        host::ObjectIdList ids;
        (void)RootComn_GetGroupMember(group, ids);
        return ids;
    }

    host::ObjectId planeBlock, piece;
};

}  // namespace tarvo::testing

