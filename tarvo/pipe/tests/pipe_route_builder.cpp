/*
 * Turns route geometry given in drawing coordinates into block references with the records the
 * pipe engines read. Pipe, PieceWith and Fitting each fill a PartSpec and hand it to Place of the
 * base class; the elbow, tee, reducer, special part, header and route mark are thin calls of these
 * with a fixed name. DrawnRouteMark, NamedBlock and Line append their entity to model space
 * themselves. BuildPipeSample strings the parts together so that each one's end is the next one's
 * start.
 */
#include "pipe_route_builder.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/piece_refit.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvo::pipe::testing {

// The fields are told apart by position alone, so a view number shifts all that follow by one:
// without it CONTINUOUS follows SGP directly, with "03" the record reads ...SGP|03|CONTINUOUS|....
// The line flag stays last in both forms, which is why readers can test it with the ending "|1|".
std::wstring PipeLinkRecord(const std::wstring& view, bool doubleLine)
{
    std::wstring record = L"1|配管|継手|KX|SGP|";
    if (!view.empty())
        record += view + L"|";
    return record + L"CONTINUOUS|25|HIDDEN|50|" + (doubleLine ? L"1|" : L"0|");
}

// The piece is laid out along its block's own x axis, from 0 to its length, and then set at a and
// turned. From 1000,50 to 1000,950 that gives length 900 and rotation 90. Length and angle use x
// and y only; a height difference between a and b has no effect on them.
host::ObjectId PipeRouteBuilder::Pipe(host::Point3d a, host::Point3d b, const std::wstring& height,
                                      const std::wstring& slope, const std::wstring& size,
                                      const std::wstring& name)
{
    kxcomn_test::PartSpec spec;
    spec.name = name;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
    spec.lengthMarks = {{0, 0, 0}, {length, 0, 0}};
    spec.codeLayerLines = {{L"1", {length, 0, 0}}};
    spec.at = a;
    spec.rotationDeg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    spec.linkRecord = PipeLinkRecord(L"", false);
    spec.attributes = {{L"S401", height}, {L"S402", slope}, {L"S120", size}, {L"S040", L"SGP"}};
    return Place(spec);
}

// Differs from Pipe in the code layer of its line ("0" instead of "1") and in taking free
// attributes and texts. S401 is on the piece only when the caller passes it.
host::ObjectId PipeRouteBuilder::PieceWith(host::Point3d a, host::Point3d b,
                                           const std::wstring& name, Attributes attributes,
                                           std::vector<kxcomn_test::PartSpec::TextSpec> texts)
{
    kxcomn_test::PartSpec spec;
    spec.name = name;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
    spec.lengthMarks = {{0, 0, 0}, {length, 0, 0}};
    spec.codeLayerLines = {{L"0", {length, 0, 0}}};
    spec.at = a;
    spec.rotationDeg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    spec.linkRecord = PipeLinkRecord(L"", false);
    Attributes all = {{L"S402", L"0"}, {L"S120", L"50"}, {L"S040", L"SGP"}};
    // A given id replaces the default's value in place and an unknown one is appended. The search
    // also sees ids appended earlier, so of an id given twice the last value stays and no id
    // occurs twice.
    for (auto& [id, value] : attributes) {
        bool replaced = false;
        for (auto& [known, old] : all)
            if (known == id) {
                old = value;
                replaced = true;
            }
        if (!replaced)
            all.emplace_back(id, value);
    }
    spec.attributes = std::move(all);
    spec.texts = std::move(texts);
    return Place(spec);
}

host::ObjectId PipeRouteBuilder::DrawnRouteMark(host::Point3d a, host::Point3d b,
                                                const std::wstring& height)
{
    std::unique_ptr<host::BlockReference> reference;
    // Either a nonzero answer or an empty reference ends the call with a null id, before anything
    // reaches the drawing.
    if (PipeComn_InsertRouteMarkFromDwg(reference, tarvo::SystemFolder() + L"\\材質\\SGP50.dwg",
                                        60.5) != 0 ||
        !reference)
        return {};
    EXPECT_EQ(PipeComn_UpdateSizeHeightNotes({a, b, a, b}, *reference, 0, L"50", height.c_str(),
                                             L"SGP", -1, nullptr),
              0);
    host::ObjectId id;
    {
        // The scope ends the write access to model space before the records are written on the new
        // reference.
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(std::move(reference));
        EXPECT_TRUE(added);
        if (!added)
            return {};
        id = *added;
    }
    // Unlike the pieces of Pipe, the drawn mark carries line flag 1, double-line.
    EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {PipeLinkRecord(L"", true)}),
              hostutil::XDataWrite::Written);
    // This part does not go through Place, so its attribute rows are spelled out in full, id and
    // value first.
    EXPECT_EQ(hostutil::WriteXDataStrings(
                  id, L"KX_ATTR",
                  {L"5|RTM-001|1|", L"S401|" + height + L"|1|0|99|1|", L"S120|50|1|0|99|1|",
                   L"S040|SGP|1|0|99|1|", L"S501|P|1|0|99|1|", L"S402|0|1|0|99|1|"}),
              hostutil::XDataWrite::Written);
    return id;
}

// Goes through Pipe with slope 0, so its block is turned to the line a-b; the block of
// DrawnRouteMark is not.
host::ObjectId PipeRouteBuilder::RouteMark(host::Point3d a, host::Point3d b,
                                           const std::wstring& height, const std::wstring& size)
{
    return Pipe(a, b, height, L"0", size, L"RTM-001");
}

// The reference is not turned, so a port's place in the block is its world point minus the
// insertion point. Every fitting with a view number is written as double-line.
host::ObjectId PipeRouteBuilder::Fitting(const std::wstring& name, host::Point3d at,
                                         const std::vector<host::Point3d>& ports,
                                         const wchar_t* view, Attributes attributes)
{
    kxcomn_test::PartSpec spec;
    spec.name = name;
    // For an elbow at 1000,0 the world ports 950,0 and 1000,50 become -50,0 and 0,50 in the block.
    for (const host::Point3d& p : ports)
        spec.connectMarks.push_back({p.x - at.x, p.y - at.y, p.z - at.z});
    spec.at = at;
    // A null view leaves the link record of the spec unset; an empty text would still write one,
    // without the view field.
    if (view != nullptr)
        spec.linkRecord = PipeLinkRecord(view, true);
    spec.attributes = std::move(attributes);
    return Place(spec);
}

host::ObjectId PipeRouteBuilder::Elbow(host::Point3d at, const std::vector<host::Point3d>& ports,
                                       Attributes attributes)
{
    return Fitting(L"RBL9", at, ports, L"03", std::move(attributes));
}

host::ObjectId PipeRouteBuilder::Tee(host::Point3d at, const std::vector<host::Point3d>& ports,
                                     Attributes attributes)
{
    return Fitting(L"RBT9", at, ports, L"01", std::move(attributes));
}

host::ObjectId PipeRouteBuilder::Reducer(host::Point3d at, const std::vector<host::Point3d>& ports,
                                         Attributes attributes)
{
    return Fitting(L"RBRD", at, ports, L"01", std::move(attributes));
}

host::ObjectId PipeRouteBuilder::Special(host::Point3d at, const std::vector<host::Point3d>& ports,
                                         Attributes attributes)
{
    return Fitting(L"RBS", at, ports, L"01", std::move(attributes));
}

// The rows go on the block definition, not on the reference, so the definition's id is read from
// the placed elbow first. That read access ends with the if, before the write. Empty rows select
// the default set.
host::ObjectId PipeRouteBuilder::ProgrammedElbow(host::Point3d at,
                                                 const std::vector<host::Point3d>& ports,
                                                 host::StringList rows)
{
    const host::ObjectId elbow = Elbow(at, ports, {{L"S120", L"50"}, {L"$P40", L"60.5"}});
    host::ObjectId definition;
    if (auto reference = host::OpenForRead<host::BlockReference>(elbow))
        definition = reference->BlockRecordId();
    EXPECT_EQ(hostutil::WriteXDataStrings(definition, L"KX_PROG_PARTS",
                                          rows.empty() ? ProgrammedElbowRows() : rows),
              hostutil::XDataWrite::Written);
    return elbow;
}

host::ObjectId PipeRouteBuilder::Header(host::Point3d at, const std::vector<host::Point3d>& ports,
                                        Attributes attributes)
{
    // SHDR goes to the front, so it precedes whatever attributes the caller gives.
    attributes.insert(attributes.begin(), {L"SHDR", L"1"});
    return Fitting(L"RBH9", at, ports, L"01", std::move(attributes));
}

// The block record is empty. A refused name fails the test and gives a null id, and no reference
// is made.
host::ObjectId PipeRouteBuilder::NamedBlock(const std::wstring& name, host::Point3d at)
{
    host::ObjectId block;
    {
        // The table is closed at the end of this scope, before model space is opened for the
        // reference.
        auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(added) << "block " << host::ToUtf8(name);
        if (!added)
            return {};
        block = *added;
    }
    auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    auto added = space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
    EXPECT_TRUE(added);
    return added ? *added : host::ObjectId{};
}

host::ObjectId PipeRouteBuilder::Line(host::Point3d a, host::Point3d b)
{
    auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    auto added = space->AppendEntity(std::make_unique<host::Line>(a, b));
    EXPECT_TRUE(added);
    return added ? *added : host::ObjectId{};
}

// The order of the calls is the order of the parts in model space. P2 has its height 1250.7 at the
// middle of 900 units; with slope 0.01 it rises by 9, from 1246.2 to 1255.2.
PipeSample BuildPipeSample(PipeRouteBuilder& builder)
{
    PipeSample s;
    s.p1 = builder.Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
    s.elbow = builder.Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, {{L"SSP1", L"50x50"}});
    s.p2 = builder.Pipe({1000, 50, 0}, {1000, 950, 0}, L"1250.7", L"0.01", L"50", L"RT-002");
    s.tee = builder.Tee({1000, 1000, 0}, {{1000, 950, 0}, {1050, 1000, 0}, {950, 1000, 0}},
                        {{L"SSP1", L"50x50x25"}});
    s.mark = builder.RouteMark({1050, 1000, 0}, {1950, 1000, 0}, L"1500");
    s.reducer = builder.Reducer({2000, 1000, 0}, {{1950, 1000, 0}, {2050, 1000, 0}},
                                {{L"SSP1", L"50x25"}});
    // Inserted at its first port, not between its ports: in the block they lie at 0,0 and 200,0.
    s.special = builder.Special({2050, 1000, 0}, {{2050, 1000, 0}, {2250, 1000, 0}},
                                {{L"S120", L"25"}});
    s.named = builder.NamedBlock(L"RB", {3000, 0, 0});
    s.line = builder.Line({0, 500, 0}, {100, 500, 0});
    return s;
}

host::StringList ProgrammedElbowRows()
{
    // Each row is a key and a value parted by a colon. The diameters D1 and D2 agree with the $P40
    // value 60.5 that ProgrammedElbow gives its reference; change them together.
    return {L"D1:60.500000", L"D2:60.500000", L"L1:0",  L"L2:0",   L"B:0",
            L"R2:31.000000", L"A2:90",        L"複線PG:LJD420", L"VsNo:1", L"材質:0"};
}

// Both handles must exist before anything is written. The plan part is written first, so when the
// section part's write fails the plan part already has its record.
bool LinkPlanAndSection(host::ObjectId plan, host::ObjectId section, const std::wstring& plane)
{
    const std::wstring planHandle = KxceComn_GetHandleStringById(plan);
    const std::wstring sectionHandle = KxceComn_GetHandleStringById(section);
    return !planHandle.empty() && !sectionHandle.empty() &&
           hostutil::WriteXDataStrings(plan, L"KX_PLANE", {sectionHandle}) ==
               hostutil::XDataWrite::Written &&
           hostutil::WriteXDataStrings(section, L"KX_PLANE", {planHandle, plane}) ==
               hostutil::XDataWrite::Written;
}

}  // namespace tarvo::pipe::testing
