/*
 * Describes each part as plain data first, then turns the descriptions into placed blocks with
 * their records, one after another in list order. A part's marks are given in its own block
 * coordinates, and its position and rotation bring them into the drawing, so a run is connected
 * only because the numbers of neighbouring parts work out to the same point. Nothing computes or
 * checks those joints: moving or resizing one part means adjusting those after it. The first
 * failure ends the work and its message is passed up to the caller.
 */
#include "tools/testing/ceq_src_drawing.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include <utility>
#include <vector>

namespace kx_testing {
namespace {

struct CeqSourcePart {
    std::wstring link;
    std::vector<std::pair<std::wstring, std::wstring>> attributes;  // KX_ATTR ID and value
    host::StringList ductParameters;                                // KX_DUCTPARA items
    std::vector<host::Point3d> connectMarks;                        // block coordinates
    host::Point3d at{};
    double rotationDeg = 0;
};

// Returns an empty string on success. The block is placed before its records are written, so a
// part whose records fail stays in the drawing.
std::wstring PlaceCeqSourcePart(kxcomn_test::RouteDrawingBuilder& builder, const CeqSourcePart& part)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"PART";
    spec.connectMarks = part.connectMarks;
    spec.at = part.at;
    spec.rotationDeg = part.rotationDeg;
    const host::ObjectId id = builder.Place(spec);
    // The first item carries the number of attributes that follow, so a supply pipe with four
    // gives "4|PART|1|" and then items such as "S120|25|1|0|99|1|". Keys and values are joined
    // unescaped and must not contain a bar themselves.
    host::StringList attributes{std::to_wstring(part.attributes.size()) + L"|PART|1|"};
    for (const auto& [key, value] : part.attributes)
        attributes.push_back(key + L"|" + value + L"|1|0|99|1|");
    using hostutil::XDataWrite;
    // The chain runs left to right and stops at the first failure, so KX_ATTR is cleared before
    // its new list is written. KX_DUCTPARA is written only for parts that have such items.
    if (hostutil::RemoveXData(id, L"KX_ATTR") != XDataWrite::Written ||
        hostutil::WriteXDataStrings(id, L"KX_LINK", {part.link, L"link"}) != XDataWrite::Written ||
        hostutil::WriteXDataStrings(id, L"KX_ATTR", attributes) != XDataWrite::Written ||
        (!part.ductParameters.empty() &&
         hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", part.ductParameters) != XDataWrite::Written))
        return L"the records of " + part.link + L" could not be written";
    return {};
}

// A 給水 pipe piece at height 1000, 25A SGP. Runs carry their use as SBNM (so they are classified
// by their pipe type), fittings their fitting name.
CeqSourcePart SupplyPipe(const wchar_t* link, const wchar_t* sbnm,
                         std::vector<host::Point3d> marks, host::Point3d at)
{
    CeqSourcePart part;
    part.link = link;
    part.attributes = {{L"SBNM", sbnm}, {L"S120", L"25"}, {L"S040", L"SGP"}, {L"S401", L"1000"}};
    part.connectMarks = std::move(marks);
    part.at = at;
    return part;
}

}  // namespace

std::wstring BuildCeqSourceDrawing(kxcomn_test::RouteDrawingBuilder& builder)
{
    std::vector<CeqSourcePart> parts;
    // The duct run at 2500: straight 2000 along x, an elbow turning to y, straight 2000, a damper.
    CeqSourcePart duct1;
    duct1.link = L"2|角ダクト|角ダクト経路|";
    // The height is given only as the S401 text; the marks and the insertion point stay at z 0.
    duct1.attributes = {{L"SNAM", L"ダクト"}, {L"SBNM", L"給気ダクト"}, {L"S401", L"2500"},
                        {L"S121", L"400"}, {L"S122", L"200"}};
    duct1.ductParameters = {L"H1:200"};
    duct1.connectMarks = {{0, 0, 0}, {2000, 0, 0}};
    parts.push_back(duct1);
    CeqSourcePart elbow;
    elbow.link = L"2|角ダクト|角ダクトエルボ|";
    elbow.attributes = {{L"SNAM", L"角ダクトエルボ"}, {L"SBNM", L"角ダクトエルボ"},
                        {L"S401", L"2500"}};
    elbow.ductParameters = {L"VsNo:1", L"W1:400", L"H1:200", L"R2:200"};
    elbow.connectMarks = {{0, 0, 0}, {400, 400, 0}};
    // Starts at the first duct's end (2000, 0); its second mark (400, 400) lands on (2400, 400),
    // where the next duct begins.
    elbow.at = {2000, 0, 0};
    parts.push_back(elbow);
    // Copies link, attributes and duct items, so the first duct must be complete by here.
    CeqSourcePart duct2 = duct1;
    duct2.connectMarks = {{0, 0, 0}, {2000, 0, 0}};
    duct2.at = {2400, 400, 0};
    // Turned by 90 degrees, the mark (2000, 0) becomes (0, 2000), which puts the far end at (2400,
    // 2400), the damper's insertion point.
    duct2.rotationDeg = 90;
    parts.push_back(duct2);
    CeqSourcePart damper;
    damper.link = L"2|角ダクト|ダンパー|";
    damper.attributes = {{L"SNAM", L"ダンパー"}, {L"SBNM", L"防火ダンパー(FD)"},
                         {L"S401", L"2500"},
                         {L"S121", L"400"}, {L"S122", L"200"}};
    damper.connectMarks = {{0, 0, 0}, {300, 0, 0}};
    damper.at = {2400, 2400, 0};
    damper.rotationDeg = 90;
    parts.push_back(damper);
    // A branch chamber 500 x 600 x 300 and a lined line box, each on its own.
    CeqSourcePart chamber;
    chamber.link = L"0|機器\\分岐チャンバー（可変）.pat|x|05|";
    chamber.attributes = {{L"SNAM", L"チャンバー"}, {L"SSL0", L"500"}, {L"SSH0", L"300"},
                          {L"SSW0", L"600"}, {L"S401", L"2700"}, {L"S503", L"150"}};
    // Two marks on the axis, 500 apart as in SSL0, and two on the sides at y 300 and -300, 600
    // apart as in SSW0.
    chamber.connectMarks = {{0, 0, 0}, {500, 0, 0}, {250, 300, 0}, {250, -300, 0}};
    chamber.at = {5000, 0, 0};
    parts.push_back(chamber);
    CeqSourcePart box;
    box.link = L"0|機器\\03制気口取付ボックス\\ラインボックス内貼|x|05a|";
    box.attributes = {{L"SNAM", L"ボックス"}, {L"S401", L"2600"}};
    box.connectMarks = {{0, 0, 0}, {600, 0, 0}};
    box.at = {7000, 0, 0};
    parts.push_back(box);
    // The pipe run: straight 2000 along x, an elbow to y, straight, a tee with a branch to x.
    parts.push_back(SupplyPipe(L"1|給水|SGP|x|y|01|", L"給水管", {{0, 0, 0}, {2000, 0, 0}},
                               {0, 5000, 0}));
    parts.push_back(SupplyPipe(L"1|給水|L|x|y|01|", L"L", {{0, 0, 0}, {100, 100, 0}},
                               {2000, 5000, 0}));
    // Runs along y through its marks, not through a rotation: from the elbow's end (2100, 5100) to
    // (2100, 6900), where the tee sits.
    parts.push_back(SupplyPipe(L"1|給水|SGP|x|y|01|", L"給水管", {{0, 0, 0}, {0, 1800, 0}},
                               {2100, 5100, 0}));
    parts.push_back(SupplyPipe(L"1|給水|T|x|y|01|", L"T", {{0, 0, 0}, {0, 200, 0}, {100, 100, 0}},
                               {2100, 6900, 0}));
    // Begins at the tee's third mark, (2100, 6900) plus (100, 100), and ends free at (3100, 7000).
    parts.push_back(SupplyPipe(L"1|給水|SGP|x|y|01|", L"給水管", {{0, 0, 0}, {900, 0, 0}},
                               {2200, 7000, 0}));
    for (const CeqSourcePart& part : parts) {
        if (std::wstring error = PlaceCeqSourcePart(builder, part); !error.empty())
            return error;
    }
    return {};
}

}  // namespace kx_testing
