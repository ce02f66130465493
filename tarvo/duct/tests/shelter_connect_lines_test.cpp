// The connection-line fix: lines through a connection point go to the temporary layer; other
// lines, and lines on the hidden, recover and temporary layers, stay where they are.
#include "tarvo/duct/shelter_connect_lines.h"

#include "kxcomn/data/layer_names.h"
#include "connect_line_block_fixture.h"


#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class ShelterConnectLines : public ConnectLineBlockTest {};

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
