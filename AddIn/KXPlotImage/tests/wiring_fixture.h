// Wiring pieces for the tests: straight "RT" pieces with their connection and length marks,
// marks drawn in a piece's block on the wire-size layer, and arc "RB" pieces.
#pragma once

#include "AddIn/KXPlotImage/app/addin_state.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace kxplot::test {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class WiringFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // A straight piece from a to b (world), placed at a, with marks at both ends.
    host::ObjectId Piece(host::Point3d a, host::Point3d b, int kind = 3, Attributes attributes = {},
                         const wchar_t* name = L"RT-W1")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = a;
        const host::Point3d far(b.x - a.x, b.y - a.y, b.z - a.z);
        spec.connectMarks = {{0, 0, 0}, far};
        spec.lengthMarks = {{0, 0, 0}, far};
        spec.codeLayerLines = {{L"0", far}};
        spec.linkKind = kind;
        if (attributes.empty())
            attributes = {{L"S401", L"2500"}, {L"S304", L"1000"}};
        spec.attributes = attributes;
        return m_builder.Place(spec);
    }
    // Appends an entity to the block the reference shows, on the given layer.
    void AddToBlock(host::ObjectId reference, std::unique_ptr<host::Entity> entity,
                    const std::wstring& layer = KXANNO_LAYER)
    {
        host::ObjectId block;
        {
            auto ref = host::OpenForRead<host::BlockReference>(reference);
            ASSERT_TRUE(ref);
            block = ref->BlockRecordId();
        }
        (void)entity->SetLayer(layer);
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(definition);
        ASSERT_TRUE(definition->AppendEntity(std::move(entity)));
    }
    void Stroke(host::ObjectId piece, host::Point3d from, host::Point3d to);
    void Record(host::ObjectId id, const wchar_t* app, const host::StringList& strings)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, strings), hostutil::XDataWrite::Written);
    }

    kxcomn_test::RouteDrawingBuilder m_builder;
};

}  // namespace kxplot::test
