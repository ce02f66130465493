// Reworking drawn wiring as a user does it in hostcad with Tarvo.arx loaded on a copy of the
// sample installation: the wiring palette set to the kind 電灯コンセント / 電灯 / 露出, then
// KX_WIRING_CHANGE re-typing the picked wires and KX_WIRING_LTYPE giving wires the current
// linetype. The drawing is saved and read back.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr wchar_t kConcealedLink[] = L"3|電灯コンセント|電灯|天井隠ぺい|VVF|";
constexpr wchar_t kRackLink[] = L"3|強電|幹線設備|ｹｰﾌﾞﾙﾗｯｸ|CR|";
constexpr wchar_t kExposedLink[] = L"3|電灯コンセント|電灯|露出|IV|";

// The palette shown, the route it starts ended at once, and the kind 露出 chosen.
constexpr char kChooseExposed[] =
    "KX_ROOT_WIRING\n@esc\n"
    "@ui \"配線\" 291 select \"電灯コンセント\"\n"
    "@ui \"配線\" 265 select \"電灯\"\n"
    "@ui \"配線\" 276 select \"露出\"\n";

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class WiringReworkScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
        drawing.emplace(host::Database::CreateDefault());
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(*drawing);
    }
    void TearDown() override
    {
        builder.reset();
        TarvoTest::TearDown();
    }
    fs::path Data() const { return Root() / "root" / "data"; }

    // A straight wiring piece of the link's kind, far from the drawing frame the set-up inserts.
    std::string Wire(const wchar_t* link, double x0, double y0, double x1, double y1,
                     host::ObjectIdList& members, Attributes attributes = {})
    {
        attributes.insert(attributes.begin(), {L"S401", L"2400"});
        const host::ObjectId piece = builder->Piece(L"RT-W", {x0 - 40000, y0 - 40000, 0},
                                                    {x1 - 40000, y1 - 40000, 0}, 3, attributes);
        EXPECT_EQ(hostutil::WriteXDataStrings(piece, L"KX_LINK", {link}),
                  hostutil::XDataWrite::Written);
        members.push_back(piece);
        return host::ToUtf8(piece.GetHandle().ToText());
    }

    // A bend symbol of the link's kind joining the piece ending at (x0, y) to the one starting at
    // (x1, y).
    std::string Bend(const wchar_t* link, double x0, double x1, double y,
                     host::ObjectIdList& members)
    {
        const host::ObjectId bend = builder->PartAt(
            L"RB-W", {x0 - 40000, y - 40000, 0},
            {{x0 - 40000, y - 40000, 0}, {x1 - 40000, y - 40000, 0}}, 3, {{L"S401", L"2400"}});
        EXPECT_EQ(hostutil::WriteXDataStrings(bend, L"KX_LINK", {link}),
                  hostutil::XDataWrite::Written);
        members.push_back(bend);
        return host::ToUtf8(bend.GetHandle().ToText());
    }

    // A bend of radius r at the corner (x, y) turning from +x to +y: its base point at the corner,
    // its connection points r before and r after it, and its quarter arc on layer "0".
    std::string CornerBend(const wchar_t* link, double x, double y, double r,
                           host::ObjectIdList& members)
    {
        const host::Point3d corner{x - 40000, y - 40000, 0};
        const host::ObjectId bend = builder->PartAt(
            L"RB-W", corner, {{corner.x - r, corner.y, 0}, {corner.x, corner.y + r, 0}}, 3,
            {{L"S401", L"2400"}});
        EXPECT_EQ(hostutil::WriteXDataStrings(bend, L"KX_LINK", {link}),
                  hostutil::XDataWrite::Written);
        members.push_back(bend);
        const std::string handle = host::ToUtf8(bend.GetHandle().ToText());
        GiveArc(handle, r);
        return handle;
    }

    // Adds option lines to the sample settings' option section.
    void AddOptions(const std::string& lines)
    {
        const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
        const std::string bytes = ReadBytes(settings);
        auto decoded = host::DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())),
                                      host::TextEncoding::Cp932);
        ASSERT_TRUE(decoded);
        std::wstring text = *decoded;
        const std::wstring section = L"[ｵﾌﾟｼｮﾝ]\r\n";
        const std::size_t at = text.find(section);
        ASSERT_NE(at, std::wstring::npos);
        text.insert(at + section.size(), host::FromUtf8(lines));
        auto encoded = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(encoded);
        WriteBytes(settings, *encoded);
    }

    // A quarter arc of the radius on layer "0" in the bend's definition, from the connection point
    // before the corner to the one after it.
    void GiveArc(const std::string& bendHandle, double radius)
    {
        const host::ObjectId bend =
            *drawing->IdFromHandle(*host::Handle::FromText(host::FromUtf8(bendHandle)));
        auto reference = host::OpenForRead<host::BlockReference>(bend);
        ASSERT_TRUE(reference);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        auto arc = std::make_unique<host::Arc>(host::Point3d{0, radius, 0}, host::Vector3d{0, 0, 1},
                                               radius, -1.5707963267948966, 0.0);
        (void)arc->SetLayer(L"0");
        ASSERT_TRUE(block->AppendEntity(std::move(arc)));
    }

    // The radius of the first arc on layer "0" or on the bend's own layer in the saved bend's
    // definition (re-typing moves the members on the bend's former layer to its new one); -1
    // without one.
    double SavedArcRadius(const std::string& bendHandle) const
    {
        auto reference = host::OpenForRead<host::BlockReference>(Saved(bendHandle));
        if (!reference)
            return -1;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId member : block->EntityIds())
            if (auto arc = host::OpenForRead<host::Arc>(member);
                arc && (arc->Layer() == L"0" || arc->Layer() == reference->Layer()))
                return arc->Radius();
        return -1;
    }

    bool Kept(const std::string& handle) const
    {
        const host::ObjectId id = Saved(handle);
        return !id.IsNull() && !id.IsErased();
    }

    host::test::HostcadRun Run(const std::string& script)
    {
        EXPECT_TRUE(host::dxf::Write(*drawing, Root() / "in.dxf"));
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        const std::vector<std::string> args{"--root",    Data().string(),
                                            "--open",    (Root() / "in.dxf").string(),
                                            "--load",    KX_TARVO_MODULE_PATH,
                                            "--script",  (Root() / "root" / "job.scr").string(),
                                            "--save-as", (Root() / "out" / "saved.dxf").string()};
        // The sample settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        if (auto read = host::dxf::Read(Root() / "out" / "saved.dxf"))
            saved.emplace(std::move(read->db));
        return run;
    }

    host::ObjectId Saved(const std::string& handle) const
    {
        const auto id = saved->IdFromHandle(*host::Handle::FromText(host::FromUtf8(handle)));
        return id ? *id : host::ObjectId{};
    }
    std::wstring Link(const std::string& handle) const
    {
        const auto link = hostutil::XDataStrings(Saved(handle), L"KX_LINK");
        return link && !link->empty() ? link->front() : L"";
    }
    // The KX_ATTR items of a saved piece by ID.
    std::map<std::wstring, std::wstring> Items(const std::string& handle) const
    {
        std::map<std::wstring, std::wstring> items;
        const auto record = hostutil::XDataStrings(Saved(handle), L"KX_ATTR");
        if (!record)
            return items;
        for (std::size_t i = 1; i < record->size(); ++i) {
            const host::StringList fields = host::Split((*record)[i], L"|");
            if (fields.size() >= 2)
                items[fields[0]] = fields[1];
        }
        return items;
    }
    std::wstring LinetypeOf(const std::string& handle) const
    {
        auto reference = host::OpenForRead<host::BlockReference>(Saved(handle));
        return reference ? reference->Linetype() : L"?";
    }
    std::wstring LayerOf(const std::string& handle) const
    {
        auto reference = host::OpenForRead<host::BlockReference>(Saved(handle));
        return reference ? reference->Layer() : L"?";
    }
    std::wstring SavedCurrentLayer() const
    {
        const auto value = saved->HeaderVar(L"$CLAYER");
        const auto* text = value ? std::get_if<std::wstring>(&value->value) : nullptr;
        return text != nullptr ? *text : L"";
    }

    std::optional<host::Database> drawing;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
    std::optional<host::Database> saved;
};

TEST_F(WiringReworkScriptTest, WiringChangeRetypesEachPickedWireOnceAndStartsAgain)
{
    // Wire A: two concealed pieces joined by a bend, with a rack piece of another kind joined at
    // its end by a second bend. Wire B: a rack wire of its own. Wire D: a concealed wire picked
    // after the command started again.
    host::ObjectIdList wireA;
    const std::string a1 =
        Wire(kConcealedLink, 0, 0, 900, 0, wireA,
             {{L"S304", L"1250"}, {L"MW02", L"A"}, {L"MW03", L"B"}, {L"MW05", L"C"}});
    const std::string ab = Bend(kConcealedLink, 900, 1100, 0, wireA);
    const std::string a2 = Wire(kConcealedLink, 1100, 0, 2000, 0, wireA, {{L"S304", L""}});
    const std::string ac = Bend(kConcealedLink, 2000, 2200, 0, wireA);
    const std::string c1 = Wire(kRackLink, 2200, 0, 3000, 0, wireA);
    builder->Group(L"*", wireA);
    host::ObjectIdList wireB;
    const std::string b1 = Wire(kRackLink, 0, 5000, 1000, 5000, wireB);
    builder->Group(L"*", wireB);
    host::ObjectIdList wireD;
    const std::string d1 = Wire(kConcealedLink, 0, 9000, 1000, 9000, wireD);
    builder->Group(L"*", wireD);

    const host::test::HostcadRun run =
        Run(std::string(kChooseExposed) + "@ui \"配線\" 288 set \"2700\"\n" +
            "KX_WIRING_CHANGE\n@pick " + a1 + "\n@pick " + a2 + "\n@pick " + b1 + "\n\n" +
            "@pick " + d1 + "\n\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;

    for (const std::string& piece : {a1, ab, a2, ac, b1, d1}) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(Link(piece), kExposedLink);
        EXPECT_EQ(LinetypeOf(piece), L"DASHED");
        EXPECT_EQ(LayerOf(piece), SavedCurrentLayer());
        EXPECT_EQ(Items(piece)[L"S401"], L"2700");
        EXPECT_EQ(Items(piece)[L"S014"], L"30");
    }
    EXPECT_EQ(Link(c1), kRackLink) << "a joined wire of another kind keeps its kind";
    EXPECT_NE(LinetypeOf(c1), L"DASHED");
    EXPECT_EQ(Items(c1)[L"S401"], L"2400");

    // The saved file as another DXF reader sees it.
    const std::set<std::string> facts = host::test::DescribedFacts(
        fs::path(KX_SOURCE_ROOT) / "tarvo" / "wiring" / "tests" / "check_retyped_wiring.py",
        Root() / "out" / "saved.dxf", Root() / "out" / "facts.txt");
    EXPECT_TRUE(facts.contains("audit clean"));
    const std::string layer = host::ToUtf8(SavedCurrentLayer());
    for (const std::string& piece : {a1, ab, a2, ac, b1, d1})
        EXPECT_TRUE(facts.contains(piece + " link " + host::ToUtf8(kExposedLink) + " layer " +
                                   layer + " linetype DASHED"))
            << piece;
    EXPECT_TRUE(facts.contains(c1 + " link " + host::ToUtf8(kRackLink) + " layer " +
                               host::ToUtf8(LayerOf(c1)) + " linetype BYLAYER"));

    std::map<std::wstring, std::wstring> first = Items(a1);
    EXPECT_EQ(first[L"S304"], L"1250") << "the piece's own length is kept";
    EXPECT_EQ(Items(a2)[L"S304"], L"0") << "an empty length takes the table's";
    EXPECT_EQ(first[L"S002"], L"IV2.0x3 (E19)");
    EXPECT_EQ(first[L"MW02"], L"A");
    EXPECT_EQ(first[L"MW03"], L"B");
    EXPECT_EQ(first.count(L"MW05"), 0u) << "items after the gap at 4 are not carried";
}

TEST_F(WiringReworkScriptTest, WiringChangeWithoutAPickedWireEndsAtOnce)
{
    host::ObjectIdList wire;
    const std::string a1 = Wire(kConcealedLink, 0, 0, 1000, 0, wire);
    builder->Group(L"*", wire);
    const host::test::HostcadRun run =
        Run(std::string(kChooseExposed) + "KX_WIRING_CHANGE\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    EXPECT_EQ(Link(a1), kConcealedLink);
    EXPECT_EQ(Items(a1)[L"S401"], L"2400");
}

TEST_F(WiringReworkScriptTest, WiringLinetypePassesOverOtherPartsAndAsksAgain)
{
    // An equipment part and a duct piece picked first change nothing; the wiring picked after
    // them takes the current linetype of the chosen kind along its whole wire.
    host::ObjectIdList wire;
    const std::string w1 = Wire(kConcealedLink, 0, 0, 900, 0, wire);
    (void)Bend(kConcealedLink, 900, 1100, 0, wire);
    const std::string w2 = Wire(kConcealedLink, 1100, 0, 2000, 0, wire);
    builder->Group(L"*", wire);
    const host::ObjectId duct =
        builder->Piece(L"RT-D", {-40000, -35000, 0}, {-39000, -35000, 0}, 2, {{L"S401", L"0"}});
    const host::ObjectId equipment = builder->PartAt(L"KK-PANEL", {-40000, -30000, 0},
                                                     {{-40000, -30000, 0}}, 3, {{L"S401", L"0"}});
    const std::string ductHandle = host::ToUtf8(duct.GetHandle().ToText());
    const std::string equipmentHandle = host::ToUtf8(equipment.GetHandle().ToText());
    const host::test::HostcadRun run =
        Run(std::string(kChooseExposed) + "KX_WIRING_LTYPE\n@pick " + equipmentHandle + "\n@pick " +
            ductHandle + "\n@pick " + w1 + "\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(LinetypeOf(w1), L"DASHED");
    EXPECT_EQ(LinetypeOf(w2), L"DASHED");
    EXPECT_NE(LinetypeOf(ductHandle), L"DASHED");
    EXPECT_NE(LinetypeOf(equipmentHandle), L"DASHED");
    EXPECT_EQ(Link(w1), kConcealedLink) << "only the linetype changes";
}

TEST_F(WiringReworkScriptTest, HeightPickTakesTheWholeHeightIntoThePalette)
{
    // The height taken from a piece at 2450.7 is what the next re-typing writes as S401.
    host::ObjectIdList source;
    const std::string high = Wire(kRackLink, 0, 5000, 1000, 5000, source);
    builder->Group(L"*", source);
    (void)hostutil::WriteXDataStrings(
        *drawing->IdFromHandle(*host::Handle::FromText(host::FromUtf8(high))), L"KX_ATTR",
        {L"1|RT-W|", L"S401|2450.7|1|0|99|1|"});
    host::ObjectIdList wire;
    const std::string a1 = Wire(kConcealedLink, 0, 0, 1000, 0, wire);
    builder->Group(L"*", wire);
    const host::test::HostcadRun run =
        Run(std::string(kChooseExposed) + "@ui \"配線\" 288 set \"2700\"\nKX_WIRE_HEIGHT\n@pick " +
            high + "\nKX_WIRING_CHANGE\n@pick " + a1 + "\n\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    EXPECT_EQ(run.out.find("KX_WIRE_HEIGHT is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(Items(a1)[L"S401"], L"2450");
    EXPECT_EQ(Link(a1), kExposedLink);
}

TEST_F(WiringReworkScriptTest, APieceOnALockedLayerKeepsItsKind)
{
    host::ObjectIdList wire;
    const std::string a1 = Wire(kConcealedLink, 0, 0, 900, 0, wire);
    (void)Bend(kConcealedLink, 900, 1100, 0, wire);
    const std::string a2 = Wire(kConcealedLink, 1100, 0, 2000, 0, wire);
    builder->Group(L"*", wire);
    {
        auto layers = host::OpenForWrite<host::LayerTable>(drawing->LayerTableId());
        ASSERT_TRUE(layers);
        auto added = layers->Add(std::make_unique<host::LayerRecord>(L"施工済"));
        ASSERT_TRUE(added);
        layers.Close();
        auto locked = host::OpenForWrite<host::LayerRecord>(*added);
        ASSERT_EQ(locked->SetLocked(true), host::Status::Ok);
        auto piece = host::OpenForWrite<host::BlockReference>(wire.back());
        ASSERT_TRUE(piece);
        ASSERT_EQ(piece->SetLayer(L"施工済"), host::Status::Ok);
    }
    const host::test::HostcadRun run =
        Run(std::string(kChooseExposed) + "KX_WIRING_CHANGE\n@pick " + a1 + "\n\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    EXPECT_EQ(Link(a1), kExposedLink);
    EXPECT_EQ(Link(a2), kConcealedLink);
    EXPECT_EQ(LayerOf(a2), L"施工済");
}

// The rise S390 of a re-typed piece to the equipment at its ends, against the new height 2700.
struct RiseCase {
    const char* name;
    std::vector<std::pair<const wchar_t*, const wchar_t*>> equipment;  // S401, ETAT
    const wchar_t* rise;
};

class WiringReworkRiseTest : public WiringReworkScriptTest,
                             public ::testing::WithParamInterface<RiseCase> {};

TEST_P(WiringReworkRiseTest, TheRiseIsSummedOverTheWiredEquipment)
{
    const RiseCase& c = GetParam();
    host::ObjectIdList wire;
    const std::string a1 = Wire(kConcealedLink, 0, 0, 1000, 0, wire);
    for (std::size_t i = 0; i < c.equipment.size(); ++i) {
        const host::Point3d at{i == 0 ? -40000.0 : -39000.0, -40000, 0};
        Attributes attributes{{L"S401", c.equipment[i].first}};
        if (*c.equipment[i].second != L'\0')
            attributes.push_back({L"ETAT", c.equipment[i].second});
        wire.push_back(builder->PartAt(L"KK-PANEL", at, {at}, 3, attributes));
    }
    builder->Group(L"*", wire);
    const host::test::HostcadRun run =
        Run(std::string(kChooseExposed) +
            "@ui \"配線\" 288 set \"2700\"\nKX_WIRING_CHANGE\n@pick " + a1 + "\n\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    EXPECT_EQ(Link(a1), kExposedLink);
    EXPECT_EQ(Items(a1)[L"S390"], c.rise);
}

INSTANTIATE_TEST_SUITE_P(
    Equipment, WiringReworkRiseTest,
    ::testing::Values(RiseCase{"TwoEnds", {{L"2500", L""}, {L"3000", L""}}, L"500"},
                      RiseCase{"FixedHeightAddsNothing", {{L"2500", L""}, {L"3000", L"2"}}, L"200"},
                      RiseCase{"NoEquipment", {}, L"0"}),
    [](const ::testing::TestParamInfo<RiseCase>& info) { return info.param.name; });

// The re-typed wire's bend with RSIZE_MODIFY on and off and the palette's radius (272). A bend
// that keeps its size keeps its pieces too: they still end at its connection points.
struct BendRadiusCase {
    const char* name;
    bool resize;
    const char* paletteRadius;
    double bendRadius;
    double savedRadius;
    bool piecesRebuilt;
};

class WiringReworkBendTest : public WiringReworkScriptTest,
                             public ::testing::WithParamInterface<BendRadiusCase> {};

TEST_P(WiringReworkBendTest, ReTypedBendsTakeThePaletteRadius)
{
    const BendRadiusCase& c = GetParam();
    if (c.resize)
        AddOptions("RSIZE_MODIFY=ON\r\n");
    host::ObjectIdList wire;
    const std::string a1 = Wire(kConcealedLink, 0, 0, 1000 - c.bendRadius, 0, wire);
    const std::string bend = CornerBend(kConcealedLink, 1000, 0, c.bendRadius, wire);
    const std::string a2 = Wire(kConcealedLink, 1000, c.bendRadius, 1000, 2000, wire);
    builder->Group(L"*", wire);
    const host::test::HostcadRun run =
        Run(std::string(kChooseExposed) + "@ui \"配線\" 272 set \"" + c.paletteRadius + "\"\n" +
            "KX_WIRING_CHANGE\n@pick " + a1 + "\n\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    EXPECT_NEAR(SavedArcRadius(bend), c.savedRadius, 1e-6);
    EXPECT_EQ(Link(bend), kExposedLink);
    EXPECT_EQ(Kept(a1), !c.piecesRebuilt);
    EXPECT_EQ(Kept(a2), !c.piecesRebuilt);
    // Rebuilt or not, the wire's two straight pieces carry the new kind.
    int exposedPieces = 0;
    auto model = host::OpenForRead<host::BlockRecord>(saved->ModelSpaceId());
    for (const host::ObjectId id : model->EntityIds()) {
        const auto link = hostutil::XDataStrings(id, L"KX_LINK");
        if (link && !link->empty() && link->front() == kExposedLink && id != Saved(bend))
            ++exposedPieces;
    }
    EXPECT_EQ(exposedPieces, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Radii, WiringReworkBendTest,
    ::testing::Values(BendRadiusCase{"Doubled", true, "300", 150, 300, true},
                      BendRadiusCase{"NegativeLeavesRadii", true, "-300", 150, 150, false},
                      BendRadiusCase{"WithinTolerance", true, "300", 300.005, 300.005, false},
                      BendRadiusCase{"SwitchOff", false, "300", 150, 150, false}),
    [](const ::testing::TestParamInfo<BendRadiusCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvo::testing
