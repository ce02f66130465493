// The route of the sample drawing data/Drawings/route_attributes.dxf, built in test code: a pipe
// route of four straight pieces (RT-001 .. RT-004 in drawing order) joined through a valve and a
// tee, RT-004 leaving the tee upwards, in one route group, every part with S100 "旧系統" and S401
// "2500". It starts at (20000,20000), inside the sheet frame a drawing's set-up draws from the
// origin. The example job sets S100 over RT-001 .. RT-003 and on RT-004 alone.
#pragma once

#include "kxcomn/data/tests/route_drawing_builder.h"

namespace kxswtool_test {

struct RouteAttributesSample {
    host::ObjectId rt1, valve, rt2, tee, rt3, rt4;
};

inline RouteAttributesSample BuildRouteAttributesSample(kxcomn_test::RouteDrawingBuilder& builder)
{
    const std::vector<std::pair<std::wstring, std::wstring>> attributes = {{L"S100", L"旧系統"},
                                                                           {L"S401", L"2500"}};
    RouteAttributesSample s;
    s.rt1 = builder.Piece(L"RT-001", {20000, 20000, 0}, {22000, 20000, 0}, 1, attributes);
    kxcomn_test::PartSpec valve;
    valve.name = L"RBV-001";
    valve.connectMarks = {{0, 0, 0}, {200, 0, 0}};
    valve.codeLayerLines = {{L"1", {200, 0, 0}}, {L"1", {0, 100, 0}}, {L"1", {200, 100, 0}}};
    valve.at = {22000, 20000, 0};
    valve.linkKind = 1;
    valve.attributes = attributes;
    s.valve = builder.Place(valve);
    s.rt2 = builder.Piece(L"RT-002", {22200, 20000, 0}, {24000, 20000, 0}, 1, attributes);
    kxcomn_test::PartSpec tee;
    tee.name = L"RBT-001";
    tee.connectMarks = {{0, 0, 0}, {200, 0, 0}, {100, 100, 0}};
    tee.codeLayerLines = {{L"1", {200, 0, 0}}, {L"1", {100, 100, 0}}};
    tee.at = {24000, 20000, 0};
    tee.linkKind = 1;
    tee.attributes = attributes;
    s.tee = builder.Place(tee);
    s.rt3 = builder.Piece(L"RT-003", {24200, 20000, 0}, {26000, 20000, 0}, 1, attributes);
    s.rt4 = builder.Piece(L"RT-004", {24100, 20100, 0}, {24100, 21500, 0}, 1, attributes);
    builder.Group(L"*", {s.rt1, s.valve, s.rt2, s.tee, s.rt3, s.rt4});
    return s;
}

}  // namespace kxswtool_test
