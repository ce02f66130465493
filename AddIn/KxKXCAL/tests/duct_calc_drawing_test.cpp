// The sample drawing of the duct calculator's job, data/Drawings/calc_duct.dxf, built here and
// kept as what this builder writes: the frame at 1:50, a single-line round supply duct of the
// main plug-in from the fan end's stand symbol at the origin to a tee at x 4000, its run to
// x 9000 and its branch to y 4000 each ending at an outlet and feeding a second outlet on its
// side (S100 300, 300, 250 and 250 m³/h). The route is sized here as the job sizes it, with the
// real Tarvo.arx.
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/commands/duct_calculator_chain.h"
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"
#include "tools/testing/floor_parts.h"

#include "host/dxf/dxf_file.h"

#include <fstream>
#include <iterator>

namespace {

struct CalcDuctParts {
    host::ObjectId fanEnd, source, tee, run, branch;
    host::ObjectId runEnd, branchEnd, runSide, branchSide;
};

class CalcDuctDrawingTest : public kxcal_test::CalRouteFixture {
protected:
    // A single-line round duct of the main plug-in from a to b, 100 across, with its shape,
    // size and length attributes; a side outlet connects at a mark of its own along it.
    host::ObjectId Duct(host::Point3d a, host::Point3d b,
                        std::optional<host::Point3d> side = std::nullopt)
    {
        const host::ObjectId id = MadeDuct(a, b, 100, 0, 0);
        host::StringList link;
        EXPECT_EQ(hostutil::ReadXDataStrings(id, L"KX_LINK", link), hostutil::XDataRead::Found);
        // The record's last field but one marks a double-line piece: this one is drawn single.
        if (!link.empty() && link.front().ends_with(L"|1|"))
            link.front().replace(link.front().size() - 2, 1, L"0");
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", link), hostutil::XDataWrite::Written);
        AddAttributes(id, {{L"S016", L"MARU"},
                           {L"S120", L"100"},
                           {L"S304", std::to_wstring(static_cast<int>((b - a).Length()))}});
        if (side) {
            // The side mark goes between the two end marks: the piece's second end stays its
            // last mark, which the main plug-in's reducer takes as the far end when it cuts it.
            auto reference = host::OpenForRead<host::BlockReference>(id);
            const host::Point3d at = reference->Position();
            auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
            std::vector<host::Point3d> marks;
            for (const host::ObjectId member : block->EntityIds()) {
                auto point = host::OpenForWrite<host::PointEntity>(member);
                if (point && point->Layer() == KXCONECT_LAYER) {
                    marks.push_back(point->Position());
                    EXPECT_EQ(point->Erase(), host::Status::Ok);
                }
            }
            EXPECT_EQ(marks.size(), 2u);
            marks.insert(marks.begin() + 1, host::Point3d{side->x - at.x, side->y - at.y, 0});
            for (const host::Point3d& position : marks) {
                auto mark = std::make_unique<host::PointEntity>(position);
                (void)mark->SetLayer(KXCONECT_LAYER);
                EXPECT_TRUE(block->AppendEntity(std::move(mark)));
            }
        }
        return id;
    }
    // An outlet of the air volume at the point, drawn as a 300 square.
    host::ObjectId Outlet(const std::wstring& name, host::Point3d at, const wchar_t* airVolume)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}};
        spec.hiddenOutline = {{-150, -150}, {150, -150}, {150, 150}, {-150, 150}};
        spec.at = at;
        spec.linkKind = 0;
        spec.attributes = {{L"SNAM", L"制気口"}, {L"S100", airVolume}};
        return Builder().Place(spec);
    }
    CalcDuctParts Build()
    {
        EXPECT_TRUE(floor_parts::AddFrame(Db(), L"1F", L"0"));
        CalcDuctParts p;
        p.fanEnd = Builder().PartAt(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S016", L"MARU"}});
        p.source = Duct({0, 0, 0}, {3850, 0, 0});
        p.tee =
            Builder().PartAt(L"RBT-001", {4000, 0, 0}, {{3850, 0, 0}, {4150, 0, 0}, {4000, 150, 0}},
                             2, {{L"S016", L"MARU"}, {L"SSP1", L""}});
        p.run = Duct({4150, 0, 0}, {9000, 0, 0}, host::Point3d{6500, 0, 0});
        p.branch = Duct({4000, 150, 0}, {4000, 4000, 0}, host::Point3d{4000, 2000, 0});
        p.runEnd = Outlet(L"KK-001", {9000, 0, 0}, L"300");
        p.branchEnd = Outlet(L"KK-002", {4000, 4000, 0}, L"250");
        p.runSide = Outlet(L"KK-003", {6500, 0, 0}, L"300");
        p.branchSide = Outlet(L"KK-004", {4000, 2000, 0}, L"250");
        // One route group. Every duct piece lists all its members, so its walk meets pieces
        // already entered: the fan end's symbol among them lets it stop there.
        RouteGroup({p.source, p.tee, p.run, p.branch, p.runEnd, p.branchEnd, p.runSide,
                    p.branchSide, p.fanEnd});
        return p;
    }
    static std::string FileText(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(CalcDuctDrawingTest, TheSampleDrawingIsWhatTheBuilderWrites)
{
    (void)Build();
    const auto written = Folder() / "calc_duct.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), written));
    const auto sample =
        std::filesystem::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "calc_duct.dxf";
    EXPECT_TRUE(FileText(written) == FileText(sample))
        << "the builder's drawing differs from the sample: copy " << written << " to " << sample;
}

TEST_F(CalcDuctDrawingTest, TheRouteIsSizedFromItsOutletsBackToTheFanEnd)
{
    const CalcDuctParts p = Build();
    cKXCAL_ComFunc calc(3);
    DuctSizingParams params;
    calc.GetDefaultDuctParams(params);
    host::InputQueue::Get().Push(host::PickByHandle{{p.source.GetHandle().ToText()}});
    host::InputQueue::Get().Push(host::TypedText{L"3000,0"});  // towards the tee
    host::InputQueue::Get().Push(host::TypedText{L"Y"});
    ASSERT_TRUE(kxcal::RunDuctSizing(calc, params)) << Said();

    struct Expected {
        const char* what;
        host::ObjectId id;
        host::ObjectId parent;
        double airVolume;
    };
    const Expected rows[] = {
        {"the source carries all four", p.source, {}, 1100},
        {"the tee", p.tee, p.source, 1100},
        {"the branch, its two outlets", p.branch, p.tee, 500},
        {"the branch's end outlet", p.branchEnd, p.branch, 250},
        {"the branch's side outlet", p.branchSide, p.branch, 250},
    };
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.what);
        const CalElement* element = calc.ElementOf(row.id);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->parent, row.parent);
        EXPECT_EQ(element->airVolume, row.airVolume);
    }
    EXPECT_EQ(kxcal::PartAttribute(p.source, L"S120"), L"300");
    EXPECT_EQ(kxcal::PartAttribute(p.branch, L"S120"), L"225");
    EXPECT_EQ(kxcal::PartAttribute(p.runSide, L"S100"), L"300") << "outlets keep their volumes";
    // The run is smaller than the source: a reducer past the tee cut it in two.
    int reducers = 0;
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        reducers += kxcal::PartName(id).starts_with(L"RBHP") ? 1 : 0;
    std::set<std::wstring> runSizes;
    for (const CalElement& element : calc.Elements())
        if (element.parent == p.tee && element.id != p.branch)
            runSizes.insert(kxcal::PartAttribute(element.id, L"S120"));
    EXPECT_EQ(reducers, 1);
    EXPECT_EQ(runSizes, (std::set<std::wstring>{L"300"})) << "the tee's side of the reducer";
    // The reducer's far part still reaches the run's end outlet.
    bool reachesEnd = false;
    for (const host::ObjectId id : space->EntityIds()) {
        host::Point3d a, b;
        if (kxcal::PartName(id).starts_with(L"RT") && CalComn_GetPieceEndsWorld(id, a, b))
            reachesEnd |= kxcal::PartAttribute(id, L"S120") == L"225" &&
                          std::abs(std::max(a.x, b.x) - 9000) < 0.01 && std::abs(a.y) < 0.01;
    }
    EXPECT_TRUE(reachesEnd);
    EXPECT_FALSE(TextsOnLayer(L"_KX_SIZECHECK").empty()) << "check texts were written";
}

}  // namespace
