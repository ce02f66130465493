// The reworks on a route drawn the way the route drag draws it: at every joint the live preview
// builds the fittings, its enabled pieces go into the drawing with their parameter lists as
// KX_DUCTPARA and their records, straight pieces join them, and one anonymous group holds it all.
// The route: (0,0) - (6000,0) - (6000,4000) - (8828.4,6828.4), a branch from a tee at (3000,0)
// down to (3000,-3000), on to (5000,-3000), and after a level change on to (7000,-3000). A size
// change of the first branch piece and a height change of the branch stretch follow; after each
// step the route must still hang together. The drawing is saved as DXF, audited by ezdxf and
// pictured.
#include "duct_palette_drawing_fixture.h"
#include "route_drag_scene.h"

#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/rework/height_change.h"
#include "tarvo/duct/rework/rect_size_change.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

constexpr double kMeetTolerance = 0.05;
constexpr int kLowLevel = 2500;
constexpr int kHighLevel = 2800;  // after the level change
constexpr double kStretchLevel = 3000.0;

// The route's three free ends.
const std::vector<Point3d> kRouteEnds{{0, 0, 0}, {8828.4, 6828.4, 0}, {7000, -3000, 0}};
// The branch stretch the height change moves: from the tee down and along to the level change.
const std::vector<Point3d> kBranchPath{{3000, 0, 0}, {3000, -3000, 0}, {5000, -3000, 0}};

std::vector<Point3d> ConnectPoints(ObjectId part)
{
    std::vector<Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// The part name a block definition records, else its own name.
std::wstring DefinitionPartName(const host::BlockRecord& record)
{
    if (auto recorded = hostutil::XDataStrings(record, kKxElementApp);
        recorded && !recorded->empty())
        return recorded->front();
    return record.Name();
}

std::set<ObjectId> AsSet(const ObjectIdList& ids)
{
    return {ids.begin(), ids.end()};
}

bool InsertedAt(ObjectId part, const Point3d& at)
{
    const auto reference = host::OpenForRead<host::BlockReference>(part);
    return reference && reference->Position().DistanceTo(at) <= kMeetTolerance;
}

bool IsRoutePartName(const std::wstring& name)
{
    return name.rfind(L"RB", 0) == 0 || name.rfind(L"RT", 0) == 0;
}

// Distance along the path to the point's foot, when the point lies on the path.
std::optional<double> PositionOnPath(const std::vector<Point3d>& path, const Point3d& p)
{
    double before = 0.0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Point3d& a = path[i];
        const Point3d& b = path[i + 1];
        const double length = a.DistanceTo(b);
        const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length;
        const Point3d foot(a.x + (b.x - a.x) * t / length, a.y + (b.y - a.y) * t / length, 0);
        if (t >= -kMeetTolerance && t <= length + kMeetTolerance &&
            foot.DistanceTo({p.x, p.y, 0}) <= kMeetTolerance)
            return before + t;
        before += length;
    }
    return std::nullopt;
}

class ReworkRouteEndToEnd : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DuctPaletteDrawingTest::SetUp());
        UseSettingsText("", "SDUCT_SYMBOL=ON\n3DRAISESPECIALLY=OFF\nREDUCER=ON\n");
        host::ClearFileCache();
        std::error_code copyError;
        ASSERT_TRUE(tarvo_test::InstallSampleFittingTables(KX_SOURCE_ROOT, Installation() / "Parts",
                                                           copyError))
            << copyError.message();
        ASSERT_TRUE(tarvo_test::AddRouteDragLayers(Db()));
        tarvo_test::UseSampleDragSizes(Palette());
        // Rectangular duct, heights from the bottom.
        Show(0, 2, std::to_wstring(kLowLevel));
        duct::DuctEngine().currentHatchName = L"None";
        drag = std::make_unique<CDrag>();
    }
    void TearDown() override
    {
        drag.reset();
        DuctPaletteDrawingTest::TearDown();
    }

    // The preview of the situation at joint a (b the leg it is reached from, c and d the legs
    // leaving it); its enabled pieces go into model space with the duct link record, sizes and
    // level as KX_ATTR and their parameter list as KX_DUCTPARA. The parts placed, in preview order.
    ObjectIdList PlaceJoint(int situation, Point3d a, Point3d b, Point3d c, Point3d d = {})
    {
        EXPECT_EQ(DuctCore_DrawRoutePreview(situation, drag.get(), a, b, c, d, {}, &Palette()), 0);
        ObjectIdList placed;
        for (int i = 0; i < drag->Length(); ++i) {
            int enabled = 0;
            host::Entity* piece = drag->At(i, &enabled);
            if (piece == nullptr || enabled == 0)
                continue;
            std::unique_ptr<host::DbObject> copy = piece->Clone();
            auto* entity = host::Cast<host::Entity>(copy.get());
            EXPECT_NE(entity, nullptr);
            if (entity == nullptr)
                continue;
            (void)copy.release();
            ObjectId id;
            {
                auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
                auto added = space->AppendEntity(std::unique_ptr<host::Entity>(entity));
                EXPECT_TRUE(added);
                if (!added)
                    continue;
                id = *added;
            }
            const host::StringList& para =
                duct::DuctEngine().ductParaLists[static_cast<std::size_t>(duct::ParaListIndex(i))];
            EXPECT_FALSE(para.empty()) << "preview piece " << i << " has no parameter list";
            ExpectOwnSingleLineShape(id, para);
            WriteRecords(id, kLowLevel, para);
            placed.push_back(id);
        }
        drag->RemoveAll(1);  // the placed copies keep their definitions
        return placed;
    }

    // A fitting's parameter list names the single-line shape of the fitting it was placed with.
    static void ExpectOwnSingleLineShape(ObjectId id, const host::StringList& para)
    {
        static const std::vector<std::pair<std::wstring, std::wstring>> kShapes{
            {L"RBSLU", L"SUElbow"},
            {L"RBSLD", L"SDElbow"},
            {L"RBTH", L"Cheese"},
            {L"RBL", L"Elbow"},
        };
        const std::wstring name = tarvo::duct::PartNameOf(id);
        const auto shape = std::find_if(kShapes.begin(), kShapes.end(), [&](const auto& entry) {
            return name.rfind(entry.first + L"-", 0) == 0;
        });
        if (shape == kShapes.end())
            return;
        const auto item = std::find(para.begin(), para.end(), L"単線PG:" + shape->second);
        EXPECT_NE(item, para.end()) << host::ToUtf8(name) << " has another fitting's list";
    }

    void WriteRecords(ObjectId id, int level, const host::StringList& para)
    {
        const std::wstring name = tarvo::duct::PartNameOf(id);
        host::StringList attributes{L""};
        for (const auto& [key, value] :
             std::vector<std::pair<std::wstring, std::wstring>>{{L"S016", L"KAKU"},
                                                                {L"S121", L"400"},
                                                                {L"S122", L"300"},
                                                                {L"S401", std::to_wstring(level)},
                                                                {L"S303", L"SA"},
                                                                {L"SSP1", L"400x300"}})
            attributes.push_back(key + L"|" + value + L"|1|0|99|1|");
        // The head: the number of items and the part name.
        attributes.front() = std::to_wstring(attributes.size() - 1) + L"|" + name + L"|1|";
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attributes),
                  hostutil::XDataWrite::Written);
        duct->SetLink(id, tarvo_test::RectangularDuctLink());
        duct->SetDuctPara(id, para);
    }

    void SetLevel(ObjectId id, int level)
    {
        CAttributeData data;
        kxcomn::StringListArray lists;
        (void)data.ReadData3(id, &lists);
        ASSERT_FALSE(lists.empty());
        (void)data.SetAtAtt(lists.front(), L"S401|", std::to_wstring(level));
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, *lists.front()),
                  hostutil::XDataWrite::Written);
        data.FreeData3(lists);
    }

    // The connection point of the placed parts nearest `from`; a failure when none is within
    // reach.
    Point3d PortNear(const ObjectIdList& parts, Point3d from, double reach = 400.0)
    {
        std::optional<Point3d> best;
        for (const ObjectId part : parts)
            for (const Point3d& p : ConnectPoints(part))
                if (!best || p.DistanceTo(from) < best->DistanceTo(from))
                    best = p;
        EXPECT_TRUE(best && best->DistanceTo(from) <= reach)
            << "no port near (" << from.x << "," << from.y << ")";
        return best.value_or(from);
    }

    ObjectId Piece(Point3d a, Point3d b, int level)
    {
        const ObjectId id =
            duct->DuctPiece(L"RT-E" + std::to_wstring(++pieces), a, b, 400, 300, level);
        duct->SetDuctPara(id, {L"材質:0"});
        return id;
    }

    // Every model-space part carrying a KX_LINK record.
    ObjectIdList RouteParts()
    {
        ObjectIdList parts;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const ObjectId id : space->EntityIds())
            if (hostutil::HasXData(id, kxcomn::kLinkApp))
                parts.push_back(id);
        return parts;
    }

    // The stretch the height change moves: the parts with a connection point on the branch
    // path (the tee and the level change at its ends too), in route order.
    ObjectIdList BranchStretch()
    {
        std::vector<std::pair<double, ObjectId>> along;
        for (const ObjectId part : RouteParts()) {
            double sum = 0.0;
            int on = 0;
            for (const Point3d& p : ConnectPoints(part)) {
                if (const auto at = PositionOnPath(kBranchPath, p)) {
                    sum += *at;
                    ++on;
                }
            }
            if (on > 0)
                along.emplace_back(sum / on, part);
        }
        std::sort(along.begin(), along.end(),
                  [](const auto& x, const auto& y) { return x.first < y.first; });
        ObjectIdList stretch;
        for (const auto& [position, part] : along)
            stretch.push_back(part);
        return stretch;
    }

    // The parts outside the stretch that meet it: they keep their height.
    ObjectIdList Beside(const ObjectIdList& stretch)
    {
        ObjectIdList beside;
        for (const ObjectId part : RouteParts()) {
            if (std::find(stretch.begin(), stretch.end(), part) != stretch.end())
                continue;
            bool meets = false;
            for (const ObjectId member : stretch)
                for (const Point3d& p : ConnectPoints(part))
                    for (const Point3d& q : ConnectPoints(member))
                        meets = meets || p.DistanceTo(q) <= kMeetTolerance;
            if (meets)
                beside.push_back(part);
        }
        return beside;
    }

    // The route hangs together: every connection point meets another part's but at the three
    // route ends, all parts are in one route group, each "RB"/"RT" definition has one reference,
    // every KX_LINK record has eleven fields.
    void ExpectWholeRoute(const char* stage)
    {
        SCOPED_TRACE(stage);
        const ObjectIdList parts = RouteParts();
        ASSERT_FALSE(parts.empty());
        std::map<ObjectId, std::vector<Point3d>> points;
        for (const ObjectId part : parts)
            points[part] = ConnectPoints(part);
        std::vector<Point3d> free;
        for (const ObjectId part : parts) {
            for (const Point3d& p : points[part]) {
                bool met = false;
                for (const ObjectId other : parts) {
                    if (other == part)
                        continue;
                    for (const Point3d& q : points[other])
                        met = met || p.DistanceTo(q) <= kMeetTolerance;
                }
                if (!met)
                    free.push_back(p);
            }
        }
        EXPECT_EQ(free.size(), kRouteEnds.size());
        for (const Point3d& p : free) {
            const bool end =
                std::any_of(kRouteEnds.begin(), kRouteEnds.end(),
                            [&](const Point3d& e) { return e.DistanceTo(p) <= kMeetTolerance; });
            EXPECT_TRUE(end) << "free connection point (" << p.x << "," << p.y << ")";
        }

        std::set<ObjectId> groups;
        for (const ObjectId part : parts) {
            ObjectIdList owners;
            EXPECT_TRUE(RuleComn_getOwnerGroupIDs(part, owners))
                << host::ToUtf8(tarvo::duct::PartNameOf(part)) << " is in no group";
            groups.insert(owners.begin(), owners.end());
        }
        EXPECT_EQ(groups.size(), 1u);

        std::vector<ObjectId> definitions;
        {
            auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
            definitions = table->Records();
        }
        for (const ObjectId id : definitions) {
            auto record = host::OpenForRead<host::BlockRecord>(id);
            if (!record || record->IsLayout())
                continue;
            const std::wstring name = DefinitionPartName(*record);
            if (IsRoutePartName(name)) {
                EXPECT_EQ(record->BlockReferenceIds().size(), 1u)
                    << "references of " << host::ToUtf8(name);
            }
        }

        for (const ObjectId part : parts) {
            const auto link = hostutil::XDataStrings(part, kxcomn::kLinkApp);
            ASSERT_TRUE(link && !link->empty());
            const std::wstring& record = link->front();
            EXPECT_EQ(std::count(record.begin(), record.end(), L'|'), 11) << host::ToUtf8(record);
            EXPECT_EQ(record.back(), L'|') << host::ToUtf8(record);
        }
    }

    // Saves the drawing as name.dxf in a folder of its own; false when it could not be written.
    bool SaveIn(const std::filesystem::path& folder, const std::string& name)
    {
        std::filesystem::create_directories(folder);
        return static_cast<bool>(host::dxf::Write(Db(), folder / (name + ".dxf")));
    }

    static bool EzdxfPresent()
    {
        return std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") == 0;
    }

    // Audits the drawings saved in the folder with ezdxf; the complaints, empty when clean.
    std::string Audit(const std::filesystem::path& folder, const std::string& name)
    {
        const std::filesystem::path report = Root() / (name + "_audit.txt");
        const std::string command = "/usr/bin/python3 '" + std::string(KX_SOURCE_ROOT) +
                                    "/tools/audit_dxf.py' '" + folder.string() + "' > '" +
                                    report.string() + "' 2>&1";
        if (std::system(command.c_str()) == 0)
            return {};
        std::ifstream in(report);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        return text.empty() ? "the audit failed" : text;
    }

    // The route as the drag draws it: the fittings of every joint from the preview, the
    // straight pieces between them, all in one anonymous group.
    void DrawRoute()
    {
        // The joints, each through the preview: the tee, the two elbows of the main run, the
        // branch's elbow and its level change (two incline elbows meeting at the point).
        tee = PlaceJoint(1, {3000, 0, 0}, {0, 0, 0}, {6000, 0, 0}, {3000, -3000, 0});
        corner = PlaceJoint(0, {6000, 0, 0}, {3000, 0, 0}, {6000, 4000, 0});
        bend = PlaceJoint(0, {6000, 4000, 0}, {6000, 0, 0}, {8828.4, 6828.4, 0});
        branchCorner = PlaceJoint(0, {3000, -3000, 0}, {3000, 0, 0}, {5000, -3000, 0});
        level = PlaceJoint(4, {5000, -3000, 0}, {3000, -3000, 0}, {7000, -3000, 0});
        for (const ObjectIdList* joint : {&tee, &corner, &bend, &branchCorner})
            ASSERT_EQ(joint->size(), 1u) << "one fitting at each plain joint";
        ASSERT_EQ(level.size(), 2u) << "two incline elbows at the level change";
        // The incline elbow on the far side takes the upper level.
        for (const ObjectId part : level) {
            if (tarvo::duct::PartNameOf(part).rfind(L"RBSLD", 0) == 0)
                SetLevel(part, kHighLevel);
        }

        // The straight pieces between them.
        ObjectIdList all;
        for (const ObjectIdList* joint : {&tee, &corner, &bend, &branchCorner, &level})
            all.insert(all.end(), joint->begin(), joint->end());
        first = Piece({0, 0, 0}, PortNear(tee, {2800, 0, 0}), kLowLevel);
        second = Piece(PortNear(tee, {3200, 0, 0}), PortNear(corner, {5800, 0, 0}), kLowLevel);
        rising =
            Piece(PortNear(corner, {6000, 200, 0}), PortNear(bend, {6000, 3800, 0}), kLowLevel);
        last = Piece(PortNear(bend, {6141.4, 4141.4, 0}), {8828.4, 6828.4, 0}, kLowLevel);
        branch = Piece(PortNear(tee, {3000, -200, 0}), PortNear(branchCorner, {3000, -2800, 0}),
                       kLowLevel);
        branchAlong = Piece(PortNear(branchCorner, {3200, -3000, 0}),
                            PortNear(level, {4800, -3000, 0}), kLowLevel);
        upper = Piece(PortNear(level, {5200, -3000, 0}), {7000, -3000, 0}, kHighLevel);
        all.insert(all.end(), {first, second, rising, last, branch, branchAlong, upper});
        (void)duct->Group(L"*", all);
        ASSERT_NO_FATAL_FAILURE(ExpectWholeRoute("as drawn"));
    }

    // The route's parts: fittings per joint, in preview order, and the straight pieces.
    ObjectIdList tee, corner, bend, branchCorner, level;
    ObjectId first, second, rising, last, branch, branchAlong, upper;

    std::unique_ptr<CDrag> drag;
    int pieces = 0;
};

TEST_F(ReworkRouteEndToEnd, TheReworkedRouteStaysWholeAndSavesClean)
{
    ASSERT_NO_FATAL_FAILURE(DrawRoute());

    const std::filesystem::path saved = Root() / "route_e2e";
    host::DrawingPicture picture;
    picture.size = {900, 700};
    ASSERT_TRUE(
        host::Succeeded(host::RenderDrawing(Db(), picture, Root() / "route_e2e_drawn.png")));

    // The first branch piece and the fittings at its ends take 300 x 200.
    ObjectIdList change{branch, tee.front(), branchCorner.front()};
    ASSERT_EQ(DuctCore_ChangeRectSize(300, 200, {branch}, {}, change, {}, 0), 0);
    ASSERT_NO_FATAL_FAILURE(ExpectWholeRoute("after the size change"));
    EXPECT_TRUE(InsertedAt(tee.front(), {3000, 0, 0})) << "the redrawn tee stays at its joint";
    // The elbow below the tee is redrawn 300 x 200 on the leg that meets the piece; its stored
    // parameter list says so as well as its attributes.
    {
        CAttributeData attributes;
        const ObjectId elbow = branchCorner.front();
        EXPECT_EQ(attributes.GetValueAttID(elbow, L"S121"), L"300");
        EXPECT_EQ(attributes.GetValueAttID(elbow, L"S122"), L"200");
        std::wstring width, height;
        (void)DuctCore_GetPartParaValue(elbow, L"W1:", width);
        (void)DuctCore_GetPartParaValue(elbow, L"H1:", height);
        EXPECT_EQ(host::WtoF(width), 300.0);
        EXPECT_EQ(host::WtoF(height), 200.0);
    }

    // The branch stretch below the tee moves up to 3000: the level change at its end is rebuilt
    // to fall to 2800 instead of rising; the tee and the upper piece keep their height.
    ObjectIdList stretch = BranchStretch();
    ASSERT_EQ(stretch.size(), 6u) << "the tee, two pieces, the elbow and the level change";
    ASSERT_EQ(stretch.front(), tee.front());
    stretch.erase(stretch.begin());
    ObjectIdList beside = Beside(stretch);
    EXPECT_EQ(AsSet(beside), AsSet({tee.front(), upper}));
    ASSERT_EQ(DuctCore_ChangeDuctHeight(0, kStretchLevel, {branch}, {}, stretch, beside), 0);
    ASSERT_NO_FATAL_FAILURE(ExpectWholeRoute("after the height change"));
    CAttributeData attributes;
    for (const ObjectId piece : {branch, branchAlong}) {
        EXPECT_EQ(attributes.GetValueAttID(piece, L"S401"), L"3000");
    }
    for (const ObjectId piece : {first, second, rising, last}) {
        EXPECT_EQ(attributes.GetValueAttID(piece, L"S401"), L"2500") << "the main run stays";
    }
    EXPECT_EQ(attributes.GetValueAttID(upper, L"S401"), L"2800");
    EXPECT_EQ(attributes.GetValueAttID(branch, L"S121"), L"300");
    EXPECT_EQ(attributes.GetValueAttID(branch, L"S122"), L"200");
    EXPECT_EQ(attributes.GetValueAttID(tee.front(), L"S401"), L"2500");
    // The level change rebuilt for the fall: its up elbow at the stretch's height, its down
    // elbow at the upper piece's, and a stand symbol between them.
    std::map<std::wstring, std::wstring> atLevelChange;
    for (const ObjectId part : RouteParts()) {
        if (InsertedAt(part, {5000, -3000, 0})) {
            const std::wstring name = tarvo::duct::PartNameOf(part);
            atLevelChange[name.substr(0, name.find(L'-'))] =
                attributes.GetValueAttID(part, L"S401");
        }
    }
    EXPECT_EQ(atLevelChange, (std::map<std::wstring, std::wstring>{
                                 {L"RBSLU", L"3000"}, {L"RBSLD", L"2800"}, {L"RBS", L"3000"}}));

    ASSERT_TRUE(
        host::Succeeded(host::RenderDrawing(Db(), picture, Root() / "route_e2e_reworked.png")));
    ASSERT_TRUE(SaveIn(saved, "route_e2e"));
    // Without ezdxf only the audit is left out.
    if (EzdxfPresent()) {
        EXPECT_EQ(Audit(saved, "route_e2e"), "");
    }
}

// The branch stretch moved with the tee at its head: the tee stands between the moved branch
// and the run that keeps its height, so it becomes a level change, a riser tee on the run and an
// incline elbow at the branch's new height with a stand symbol between them.
TEST_F(ReworkRouteEndToEnd, TheTeeAtTheHeadOfAMovedBranchBecomesALevelChange)
{
    ASSERT_NO_FATAL_FAILURE(DrawRoute());
    const ObjectIdList stretch = BranchStretch();
    ASSERT_EQ(stretch.size(), 6u) << "the tee, two pieces, the elbow and the level change";
    ASSERT_EQ(stretch.front(), tee.front());
    ObjectIdList listA = stretch;
    ObjectIdList listB = Beside(stretch);
    EXPECT_EQ(AsSet(listB), AsSet({first, second, upper}));
    ASSERT_EQ(DuctCore_ChangeDuctHeight(0, kStretchLevel, {branch}, {}, listA, listB), 0);
    ASSERT_NO_FATAL_FAILURE(ExpectWholeRoute("after the height change"));

    CAttributeData attributes;
    for (const ObjectId piece : {first, second}) {
        EXPECT_EQ(attributes.GetValueAttID(piece, L"S401"), L"2500") << "the run stays";
    }
    for (const ObjectId piece : {branch, branchAlong}) {
        EXPECT_EQ(attributes.GetValueAttID(piece, L"S401"), L"3000");
    }
    std::map<std::wstring, std::wstring> atTee;
    for (const ObjectId part : RouteParts()) {
        if (InsertedAt(part, {3000, 0, 0})) {
            const std::wstring name = tarvo::duct::PartNameOf(part);
            atTee[name.substr(0, name.find(L'-'))] = attributes.GetValueAttID(part, L"S401");
        }
    }
    EXPECT_EQ(atTee, (std::map<std::wstring, std::wstring>{
                         {L"RBSTD", L"2500"}, {L"RBSLU", L"3000"}, {L"RBS", L"2500"}}));
}

}  // namespace
}  // namespace tarvo::testing
