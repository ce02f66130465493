// A clean working drawing and fresh palette values for each case, with helpers that add
// entities straight to model space and read back the construction lines.
#pragma once

#include "AddIn/GuideLine/area/guide_area.h"
#include "AddIn/GuideLine/ui/guide_settings.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace guideline::testing {

class GuideDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        Settings() = GuideSettings{};
        ForgetAreas();
        KxComn_SetScale(100.0);
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
    }

    host::Database& Db() { return m_doc->GetDatabase(); }

    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        EXPECT_TRUE(space);
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }

    host::ObjectIdList ModelSpaceIds()
    {
        auto space = Db().OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space ? space->EntityIds() : host::ObjectIdList();
    }

    // The lines of model space on the layer, as start and end.
    std::vector<Segment> LinesOn(std::wstring_view layer)
    {
        std::vector<Segment> out;
        for (host::ObjectId id : ModelSpaceIds()) {
            auto line = Db().OpenForRead<host::Line>(id);
            if (line && line->Layer() == layer)
                out.push_back({line->Start(), line->End()});
        }
        return out;
    }

    host::Document* m_doc = nullptr;
};

}  // namespace guideline::testing
