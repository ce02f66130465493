// The connection-line fix: lines through a connection point go to the temporary layer; other
// lines, and lines on the hidden, recover and temporary layers, stay where they are.
#include "tarvo/duct/shelter_connect_lines.h"

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"

#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class ShelterConnectLines : public SymbolBlockTest {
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

TEST_F(ShelterConnectLines, LinesThroughAConnectionPointArePutOnTheTemporaryLayer)
{
    AddConnectPoint(0, 50);
    AddConnectPoint(200, 0);
    AddLine(0, 0, 0, 100);          // through the first point's middle
    AddLine(200, 0, 300, 0);        // from the second point
    AddLine(10, 0, 10, 100);        // misses both
    AddLine(0, 0, 0, 100, KXHIDE_LAYER);
    AddLine(0, 0, 0, 100, KXPRIMARY_LAYER);
    int status = -1;
    DrawInto([&](host::BlockRecord& r) { status = DuctFit_ShelterConnectLines(r); });
    EXPECT_EQ(status, 0);
    const auto lines = OfKind(Drawn(), DrawnEntity::Kind::Line);
    ASSERT_EQ(lines.size(), 5u);
    const std::wstring expected[] = {KXSHELTER_LAYER, KXSHELTER_LAYER, L"0", KXHIDE_LAYER,
                                     KXPRIMARY_LAYER};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].layer, expected[i]);
    }
}

TEST_F(ShelterConnectLines, ADefinitionOpenForReadIsRefused)
{
    AddConnectPoint(0, 0);
    AddLine(0, 0, 10, 0);
    auto block = host::OpenForRead<host::BlockRecord>(m_block);
    EXPECT_EQ(DuctFit_ShelterConnectLines(*block), -1);
    block.Close();
    EXPECT_EQ(OfKind(Drawn(), DrawnEntity::Kind::Line)[0].layer, L"0");
}

}  // namespace
}  // namespace tarvo::testing
