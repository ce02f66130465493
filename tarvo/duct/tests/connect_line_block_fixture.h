// A block definition to draw fitting end lines and connection points into, for the tests of the
// lines parked across a fitting's open ends.
#pragma once

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"

#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvo::testing {

class ConnectLineBlockTest : public SymbolBlockTest {
protected:
    void AddLine(double x1, double y1, double x2, double y2, const std::wstring& layer = L"0")
    {
        (void)host::FindOrAddLayer(Db(), layer);
        DrawInto([&](host::BlockRecord& r) {
            auto line = std::make_unique<host::Line>(host::Point3d(x1, y1, 0),
                                                     host::Point3d(x2, y2, 0));
            (void)line->SetLayer(layer);
            EXPECT_TRUE(r.AppendEntity(std::move(line)));
        });
    }
    void AddConnectPoint(double x, double y)
    {
        (void)host::FindOrAddLayer(Db(), KXCONECT_LAYER);
        DrawInto([&](host::BlockRecord& r) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d(x, y, 0));
            (void)point->SetLayer(KXCONECT_LAYER);
            EXPECT_TRUE(r.AppendEntity(std::move(point)));
        });
    }
};

}  // namespace tarvo::testing
