#include "AddIn/KXCeq/records/port_linking.h"

#include "AddIn/KXCeq/exchange_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kxceq;

namespace {

struct ElementSpec {
    const wchar_t* block;
    const wchar_t* id;
    int kind;
    const wchar_t* kindCode;
    const wchar_t* subCode2;
    const wchar_t* sizeLines;
    std::vector<const wchar_t*> points;  // port point texts; "" for a port not present
    int portNumber = 0;                   // every present port's connected port number
};

void Build(ExchangeState& state, const std::vector<ElementSpec>& specs)
{
    for (const auto& spec : specs) {
        auto& record = state.exportList.Append(NewExportRecord());
        record.blockName = spec.block;
        record.elementId = spec.id;
        record.kind = spec.kind;
        record.kindCode = spec.kindCode;
        record.subCode2 = spec.subCode2;
        record.sizeLines = spec.sizeLines;
        for (std::size_t k = 0; k < spec.points.size(); ++k) {
            if (*spec.points[k] == L'\0')
                continue;
            record.ports[k].present = 1;
            record.ports[k].pointText = spec.points[k];
            record.ports[k].connectedPortNumber = spec.portNumber;
        }
    }
}

// Each port as "point text/port number/partner text/linked", present ports only.
std::vector<std::wstring> Ports(const ExchangeState& state)
{
    std::vector<std::wstring> out;
    for (auto* record = state.exportList.Head(); record != nullptr; record = record->next) {
        for (const auto& port : record->ports) {
            if (port.present != 0)
                out.push_back(port.pointText + L"/" + std::to_wstring(port.connectedPortNumber) +
                              L"/" + port.partnerText + L"/" + std::to_wstring(port.linked));
        }
    }
    return out;
}

struct Case {
    const char* what;
    std::vector<ElementSpec> elements;
    std::vector<std::wstring> expected;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"two elements sharing a point text are linked once, each ending with the other's id",
         {{L"*U1", L"D00001", 2, L"1", L"1", L"", {L"0,0,0", L"10,0,0"}},
          {L"*U2", L"D00002", 2, L"1", L"1", L"", {L"10,0,0", L"20,0,0"}}},
         {L"0,0,0/0/0/1", L"10,0,0,D00002/0/0/1", L"10,0,0,D00001/0/0/1", L"20,0,0/0/0/1"}},
        {"a port of another reference of the same block is never linked",
         {{L"*U1", L"D00001", 2, L"1", L"1", L"", {L"5,5,0"}},
          {L"*U1", L"D00002", 2, L"1", L"1", L"", {L"5,5,0"}}},
         {L"5,5,0/0/0/1", L"5,5,0/0/0/1"}},
        {"of two free candidates the earlier in list order wins",
         {{L"*U1", L"D00001", 2, L"1", L"1", L"", {L"1,1,0"}},
          {L"*U2", L"D00002", 2, L"1", L"1", L"", {L"", L"1,1,0"}},
          {L"*U3", L"D00003", 2, L"1", L"1", L"", {L"1,1,0"}}},
         {L"1,1,0,D00002/0/0/1", L"1,1,0,D00001/0/0/1", L"1,1,0/0/0/1"}},
        {"a straight pipe met first takes the fitting's port number and gives its size lines",
         {{L"*U1", L"P00001", 1, L"A10", L"1", L"SIZE25", {L"0,0,0"}, 0},
          {L"*U2", L"P00002", 1, L"B10", L"1", L"SIZE-L", {L"0,0,0"}, 7}},
         {L"0,0,0,P00002/7/0/1", L"0,0,0,P00001/7/SIZE25/1"}},
        {"a pipe fitting met first gives its port number and takes the straight pipe's size lines",
         {{L"*U1", L"P00001", 1, L"B10", L"1", L"SIZE-L", {L"0,0,0"}, 7},
          {L"*U2", L"P00002", 1, L"A10", L"1", L"SIZE25", {L"0,0,0"}, 0}},
         {L"0,0,0,P00002/7/SIZE25/1", L"0,0,0,P00001/7/0/1"}},
        {"a single record links nothing",
         {{L"*U1", L"D00001", 2, L"3", L"1", L"", {L"0,0,0", L"0,0,0"}}},
         {L"0,0,0/0/0/0", L"0,0,0/0/0/0"}},
    };
    return cases;
}

}  // namespace

TEST(LinkExportPorts, LinksEachPortToTheFirstFreePortAtItsPoint)
{
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.what);
        ExchangeState state;
        Build(state, c.elements);
        CeqExport_LinkAllEnds(state);  // the record preparation's name for the same step
        EXPECT_EQ(Ports(state), c.expected);
        EXPECT_EQ(state.exportList.cursor, nullptr);  // left as it was
    }
}

// The indexed step and the walk of LinkPort, called port by port, give the same links.
TEST(LinkPort, WalkedPortByPortMatchesTheIndexedStep)
{
    for (const auto& c : Cases()) {
        if (c.elements.size() < 2)
            continue;
        SCOPED_TRACE(c.what);
        ExchangeState state;
        Build(state, c.elements);
        for (auto* record = state.exportList.Head(); record != nullptr; record = record->next) {
            state.exportList.cursor = record;
            for (auto& port : record->ports) {
                if (port.present == 0 || port.linked != 0)
                    continue;
                LinkEndToOtherRecord(state, port.pointText, port.partnerText,
                                     port.connectedPortNumber);
                port.linked = 1;
            }
        }
        EXPECT_EQ(Ports(state), c.expected);
    }
}

TEST(LinkPort, WithoutACursorChangesNothing)
{
    ExchangeState state;
    Build(state, {{L"*U1", L"D00001", 2, L"1", L"1", L"", {L"0,0,0"}}});
    std::wstring point = L"0,0,0", partner = L"0";
    int number = 3;
    LinkPort(state, point, partner, number);
    EXPECT_EQ(point, L"0,0,0");
    EXPECT_EQ(number, 3);
    EXPECT_EQ(state.exportList.Head()->ports[0].linked, 0);
}

TEST(ElementRecords, StartWithTheirConstructionValuesAndFreeLongLists)
{
    const auto import = NewImportRecord();
    EXPECT_EQ(import->rotationText, L"0.0");
    EXPECT_EQ(import->elevationText, L"0");
    EXPECT_EQ(import->wb, L"400");
    EXPECT_EQ(import->hc, L"200");
    EXPECT_EQ(import->ra, L"90.0");
    EXPECT_EQ(import->da, L"150");
    EXPECT_EQ(import->nc, L"0.0");
    EXPECT_EQ(import->moveGeometry, 1);
    const auto exported = NewExportRecord();
    EXPECT_EQ(exported->kind, -1);
    EXPECT_EQ(exported->heightText, L"4000");
    EXPECT_EQ(exported->lengthText, L"5200");
    EXPECT_EQ(exported->ports[3].partnerText, L"0");
    EXPECT_EQ(exported->xScale, 1.0);
    EXPECT_EQ(exported->variant, 1);

    ExchangeState state;
    for (int i = 0; i < 200'000; ++i)  // long enough that a recursive free would overflow
        state.exportList.Append(NewExportRecord());
    EXPECT_EQ(state.exportList.Size(), 200'000u);
    ResetExchangeState(state);
    EXPECT_TRUE(state.exportList.Empty());
    EXPECT_EQ(state.exportList.Tail(), nullptr);
}
