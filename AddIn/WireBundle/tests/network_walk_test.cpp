// The customer build's setting walks over networks built here: two panels reaching one end
// piece, a junction collecting panel names for the second pass, a second panel stopping the
// search, the far-end equipment, a loop that ends with the records of its open variant, and the
// manual walk over every branch up to equipment and symbols.
#include "AddIn/OWireBundle/commands/network_walk.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace owirebundle;
using host::Point2d;

// Keeps the wires of each piece the way the records do: the first write of a run replaces
// them, later ones add a numbered wire, and the run flag ends one above the last number.
class RecordingWriter : public WalkWriter {
public:
    explicit RecordingWriter(std::vector<std::wstring> rowPanels) : m_rowPanels(std::move(rowPanels)) {}

    bool WriteRow(int piece, int row) override
    {
        auto& wires = m_wires[piece];
        int& flag = m_flags[piece];
        if (flag == 0)
            wires = {row};
        else
            wires.push_back(row);
        flag = static_cast<int>(wires.size()) + 1;
        return true;
    }
    std::wstring PanelLink(int piece) override { return m_links[piece]; }
    void SetPanelLink(int piece, const std::wstring& text) override { m_links[piece] = text; }
    std::wstring PanelName(int row) override { return m_rowPanels.at(row); }
    std::optional<int> RowForPanels(const std::wstring& names) override
    {
        for (int i = 0; i < static_cast<int>(m_rowPanels.size()); ++i)
            if (m_rowPanels[i] == names)
                return i;
        return std::nullopt;
    }

    std::map<int, std::vector<int>> m_wires;
    std::map<int, int> m_flags;
    std::map<int, std::wstring> m_links;

private:
    std::vector<std::wstring> m_rowPanels;
};

NetPiece Route(Point2d a, Point2d b) { return {3, 1, false, false, false, L"", {a, b}}; }
NetPiece Panel(const std::wstring& number, std::vector<Point2d> points)
{
    return {0, 0, false, false, false, number, std::move(points)};
}

TEST(NetworkWalk, TwoPanelsReachingOneEndPieceGiveItTwoWires)
{
    WireNetwork net;
    net.pieces = {Panel(L"A", {{0, 0}}),   Route({0, 0}, {10, 0}),  Panel(L"B", {{10, 5}}),
                  Route({10, 5}, {10, 0}), Route({10, 0}, {20, 0})};
    NetPiece lamp = Panel(L"", {{20, 0}});
    lamp.wiringEquipment = true;
    net.pieces.push_back(lamp);
    RecordingWriter writer({L"A", L"B"});
    AutoSetWires(net, 4, writer);
    EXPECT_EQ(writer.m_wires[1], (std::vector<int>{0}));
    EXPECT_EQ(writer.m_wires[3], (std::vector<int>{1}));
    EXPECT_EQ(writer.m_wires[4], (std::vector<int>{0, 1}));  // the second wire is MW02
    EXPECT_EQ(writer.m_flags[4], 3);
    EXPECT_EQ(writer.m_wires[5], (std::vector<int>{0, 1}));  // the equipment at the far end
    EXPECT_EQ(writer.m_wires.count(0), 0u);
}

// Panels A and B meet at a junction whose third leg leads to the end piece.
WireNetwork JunctionNetwork()
{
    WireNetwork net;
    NetPiece junction{3, 3, false, true, false, L"", {{10, 0}, {12, 0}, {11, 3}}};
    net.pieces = {Panel(L"A", {{0, 0}}),  Route({0, 0}, {10, 0}), Panel(L"B", {{11, 10}}),
                  Route({11, 10}, {11, 3}), junction,              Route({12, 0}, {20, 0}),
                  Route({20, 0}, {30, 0})};
    return net;
}

TEST(NetworkWalk, AJunctionCollectsThePanelsAndThePiecesBeyondGetTheirRowInPassTwo)
{
    const WireNetwork net = JunctionNetwork();
    RecordingWriter writer({L"A", L"B", L"A,B"});
    AutoSetWires(net, 6, writer);
    EXPECT_EQ(writer.m_wires[1], (std::vector<int>{0}));
    EXPECT_EQ(writer.m_wires[3], (std::vector<int>{1}));
    EXPECT_EQ(writer.m_links[4], L"A,B");
    EXPECT_EQ(writer.m_wires.count(4), 0u);
    EXPECT_EQ(writer.m_wires[5], (std::vector<int>{2}));
    EXPECT_EQ(writer.m_wires[6], (std::vector<int>{2}));
}

TEST(NetworkWalk, ASecondPanelStopsTheWritingBeyondIt)
{
    WireNetwork net;
    net.pieces = {Panel(L"A", {{0, 0}}), Route({0, 0}, {10, 0}), Panel(L"Z", {{10, 0}, {12, 0}}),
                  Route({12, 0}, {20, 0}), Route({20, 0}, {30, 0})};
    RecordingWriter writer({L"A"});
    AutoSetWires(net, 4, writer);
    EXPECT_EQ(writer.m_wires[1], (std::vector<int>{0}));
    EXPECT_EQ(writer.m_wires.count(2), 0u);
    EXPECT_EQ(writer.m_wires.count(3), 0u);
    EXPECT_EQ(writer.m_wires.count(4), 0u);
}

TEST(NetworkWalk, ALoopedNetworkEndsWithTheRecordsOfItsOpenVariant)
{
    WireNetwork open;
    open.pieces = {Panel(L"A", {{0, 0}}), Route({0, 0}, {10, 0}), Route({10, 0}, {20, 0}),
                   Route({10, 0}, {10, 10}), Route({10, 10}, {15, 10})};
    WireNetwork looped = open;
    looped.pieces.push_back(Route({15, 10}, {10, 0}));  // closes a ring at the junction point
    RecordingWriter openWriter({L"A"});
    RecordingWriter loopWriter({L"A"});
    AutoSetWires(open, 2, openWriter);
    AutoSetWires(looped, 2, loopWriter);
    EXPECT_EQ(loopWriter.m_wires, openWriter.m_wires);
    EXPECT_EQ(loopWriter.m_wires[2], (std::vector<int>{0}));
    EXPECT_EQ(ManualSetReach(looped, 1).size(), looped.pieces.size() - 1);
}

TEST(NetworkWalk, TheManualWalkTakesEveryBranchUpToEquipmentAndSymbols)
{
    WireNetwork net;
    NetPiece lamp = Panel(L"", {{20, 0}, {25, 0}});
    lamp.wiringEquipment = true;
    NetPiece symbol{3, 3, false, false, false, L"", {{10, 10}, {10, 20}}};
    net.pieces = {Route({0, 0}, {10, 0}), Route({10, 0}, {20, 0}), Route({10, 0}, {10, 10}),
                  lamp, Route({25, 0}, {30, 0}), symbol, Route({10, 20}, {10, 30})};
    EXPECT_EQ(ManualSetReach(net, 0), (std::vector<int>{0, 1, 3, 2}));
    EXPECT_TRUE(ManualSetReach(net, 7).empty());
}

}  // namespace
