// A fitting block placed in model space for the flexible-duct redraw tests: a reference to the
// current block turned by 30 degrees, with the closes of its definition's write opens counted.
#pragma once

#include "plan_drawer_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/db/reactors.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace tarvo::testing {

// Counts the closes of the object's write opens.
class DefinitionCloseCounter : public host::ObjectReactor {
public:
    void OnClosed(host::ObjectId) override { ++closes; }
    int closes = 0;
};

class KRegenPlacedBlockTest : public PlanDrawerTest {
protected:
    void TearDown() override
    {
        StopCounting();
        PlanDrawerTest::TearDown();
    }

    // Places a reference to the current block at at, turned by 30 degrees, and counts the
    // closes of its definition from now on.
    void PlaceReference(const host::Point3d& at)
    {
        auto reference = std::make_unique<host::BlockReference>(at, m_block);
        (void)reference->SetRotationRad(30.0 * std::numbers::pi / 180.0);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(reference));
        ASSERT_TRUE(id);
        m_reference = *id;
        StopCounting();
        {
            auto record = host::OpenForWrite<host::BlockRecord>(m_block);
            record->AddReactor(&m_closes);
            m_counted = m_block;
        }
        m_closes.closes = 0;  // the close of the open that added it
    }

    host::ObjectId m_reference;
    DefinitionCloseCounter m_closes;

private:
    void StopCounting()
    {
        if (auto record = host::OpenForWrite<host::BlockRecord>(m_counted))
            record->RemoveReactor(&m_closes);
        m_counted = host::ObjectId();
    }
    host::ObjectId m_counted;
};

}  // namespace tarvo::testing
