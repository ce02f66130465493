// The wiring-kind change of route pieces and the route-layer look-up, checked on the drawing and
// on its saved DXF, with pictures before and after.
#include "tarvo/wiring/wiring_kind.h"
#include "tarvo/common/routines/route_layer_table.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/ui/transcript.h"

namespace tarvo::testing {
namespace {

using host::Point3d;

const std::wstring kParts = L"C:\\kx\\Parts\\経路\\配線\\";
const std::wstring kPower = kParts + L"電気\\動力\\CV\\CV";  // the kind the pieces change to

class WiringKindTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");  // the common library reads the same settings
        fs::copy(TestData() / "wiring_parts", Installation() / "Parts",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n経路画層=経路画層.lay\n");
        AddLayer(L"WIRE_OLD");
        AddLayer(L"_KX_配線_動力");
    }
    void TearDown() override
    {
        KxComn_SetIniFile(nullptr);
        RouteDrawingTest::TearDown();
    }
    void AddLayer(const std::wstring& name)
    {
        auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        if (!layers->Has(name)) {
            ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(name)));
        }
    }
    // A wiring piece of the run in link from a to b on WIRE_OLD, its line members on WIRE_OLD
    // and on "2".
    host::ObjectId Wire(const std::wstring& link, Point3d a, Point3d b,
                        std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-W" + std::to_wstring(++m_wires);
        const double length = b.x - a.x;
        spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.codeLayerLines = {{L"WIRE_OLD", {length, 0, 0}}, {L"2", {length, 1, 0}}};
        spec.at = a;
        spec.layer = L"WIRE_OLD";
        spec.linkRecord = link;
        spec.attributes = std::move(attributes);
        return builder->Place(spec);
    }
    host::ObjectId Equipment(Point3d at, const std::wstring& height, const std::wstring& state)
    {
        return builder->PartAt(L"KK-" + std::to_wstring(++m_wires), at, {at}, 0,
                               {{L"S401", height}, {L"ETAT", state}});
    }
    static std::wstring Value(host::ObjectId id, const wchar_t* attribute)
    {
        CAttributeData data;
        return data.GetValueAttID(id, attribute);
    }
    static std::wstring LayerOf(host::ObjectId id)
    {
        return host::OpenForRead<host::Entity>(id)->Layer();
    }
    // The layers of the definition's members, in order.
    static host::StringList MemberLayers(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        host::StringList layers;
        for (host::ObjectId member :
             host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds())
            layers.push_back(host::OpenForRead<host::Entity>(member)->Layer());
        return layers;
    }
    void Picture(const char* name)
    {
        host::DrawingPicture picture;
        picture.size = {400, 200};
        ASSERT_EQ(host::RenderDrawing(Db(), picture, Root() / name), host::Status::Ok);
        EXPECT_GT(fs::file_size(Root() / name), 0u);
    }

private:
    int m_wires = 0;
};

TEST_F(WiringKindTest, RouteLayerComesFromTheLongestMatchingPrefix)
{
    struct Case {
        const char* what;
        std::wstring kindPath;
        int result;
        const wchar_t* layer;
        int colour;
    };
    const Case cases[] = {
        {"below the subfolder: the subfolder's row", kPower, 0, L"_KX_配線_動力", 6},
        {"below the folder only", kParts + L"電気\\照明\\電灯\\電灯", 0, L"_KX_配線_電気", 3},
        {"another folder", kParts + L"弱電\\電話\\UTP\\UTP", 0, L"_KX_配線_弱電", 4},
        {"case does not count", L"c:\\KX\\parts\\経路\\配線\\電気\\動力\\x", 0, L"_KX_配線_動力", 6},
        {"no row matches", L"D:\\other\\kind", -1, L"", 0},
        {"a folder whose name only begins with a row's", kParts + L"電気2\\照明", -1, L"", 0},
        {"nor the folder of a row's folder", kParts + L"電気\\動力2\\x", 0, L"_KX_配線_電気", 3},
        {"the row's folder itself", kParts + L"弱電", 0, L"_KX_配線_弱電", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring layer;
        host::Color colour;
        EXPECT_EQ(LookUpRouteLayer(c.kindPath, layer, colour), c.result);
        EXPECT_EQ(layer, c.layer);
        if (c.result == 0) {
            EXPECT_EQ(colour.Index(), c.colour);
        }
    }
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n");
    std::wstring layer;
    host::Color colour;
    EXPECT_EQ(LookUpRouteLayer(kPower, layer, colour), -1) << "no table";
}

// A damaged route-layer setting or table gives no layer and says why once, naming the file, the
// key or the line and field; a path that would leave the host root is not looked up.
TEST_F(WiringKindTest, ADamagedRouteLayerSettingOrTableIsNamed)
{
    struct Case {
        const char* what;
        const char* key;    // the value of 経路画層; null: no key
        const char* table;  // the table's text; null: no table
        const wchar_t* said;
    };
    const Case cases[] = {
        {"no key", nullptr, nullptr, L"KxConfig.ini: [環境設定] 経路画層: missing or empty"},
        {"a path up", "..\\..\\経路画層.lay", nullptr,
         L"KxConfig.ini: [環境設定] 経路画層: \"..\\..\\経路画層.lay\" leaves the host root"},
        {"an absolute path", "/etc/経路画層.lay", nullptr,
         L"KxConfig.ini: [環境設定] 経路画層: \"/etc/経路画層.lay\" leaves the host root"},
        {"no table", "none.lay", nullptr, L"none.lay: not found"},
        {"no row", "t.lay", "", L"t.lay: no layer row"},
        {"a row cut short", "t.lay", "|\n\n_KX_配線_動力|6|255|0\n", L"t.lay:4: 4 fields, 7 are needed"},
        {"no layer name", "t.lay", "|\n\nA<B|6|255|0|255||C:\\kx\n",
         L"t.lay:4: field 1 (layer): \"A<B\" is no layer name"},
        {"a kind folder up", "t.lay", "|\n\n_KX_配線_動力|6|255|0|255||..\\..\\kx\n",
         L"t.lay:4: field 7 (kind folder): \"..\\..\\kx\" leaves the host root"},
        {"a colour that is a word", "t.lay",
         "|\n\n_KX_配線_動力|abc|255|0|255||C:\\kx\\Parts\\経路\\配線\\電気\\動力\n",
         L"t.lay:4: field 2 (colour): \"abc\" is no whole number from 0 to 256; the row is "
         L"passed over"},
        {"a colour past the last", "t.lay",
         "|\n\n_KX_配線_動力|1e999|255|0|255||C:\\kx\\Parts\\経路\\配線\\電気\\動力\n",
         L"t.lay:4: field 2 (colour): \"1e999\" is no whole number from 0 to 256"},
        {"cut inside the kind folder", "t.lay",
         "|\n\n_KX_配線_動力|6|255|0|255||C:\\kx\\Parts\\経路\\配",
         L"t.lay:4: the last row has no line end; the file looks cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(SystemDir() / "KxConfig.ini",
                   std::string("[環境設定]\n") + (c.key ? std::string("経路画層=") + c.key + "\n" : ""));
        if (c.table != nullptr)
            WriteBytes(SystemDir() / "t.lay", std::string("x\n") + c.table);
        host::Transcript::Get().Clear();
        std::wstring layer;
        host::Color colour;
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_EQ(LookUpRouteLayer(kPower, layer, colour), -1);
        EXPECT_EQ(layer, L"");
        std::vector<std::wstring> said;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(c.said) != std::wstring::npos)
                said.push_back(line);
        EXPECT_EQ(said.size(), 1u) << "once";
        kxcomn::ResetDataWarnings();
    }
}

TEST_F(WiringKindTest, PiecesOfTheRunTakeTheNewKind)
{
    const std::wstring lighting = L"3|電気|照明|電灯|IV|";
    const host::ObjectId first =
        Wire(lighting, {0, 0, 0}, {100, 0, 0},
             {{L"S401", L"2400"}, {L"S304", L"1500"}, {L"S002", L"IV"}, {L"S225", L""},
              {L"MW02", L"2本"}, {L"MW04", L"4本"}});
    const host::ObjectId second = Wire(lighting, {100, 0, 0}, {200, 0, 0}, {{L"S401", L"2400"}});
    const host::ObjectId otherRun =
        Wire(L"3|電気|照明|非常灯|IV|", {0, 50, 0}, {100, 50, 0}, {{L"S401", L"2400"}});
    kxcomn_test::PartSpec unlinked;
    unlinked.name = L"RT-W99";
    unlinked.connectMarks = {{0, 0, 0}, {50, 0, 0}};
    unlinked.at = {0, 100, 0};
    unlinked.layer = L"WIRE_OLD";
    const host::ObjectId bare = builder->Place(unlinked);
    const host::ObjectId sameHeight = Equipment({0, 0, 0}, L"2500", L"0");
    const host::ObjectId higher = Equipment({100, 0, 0}, L"3500", L"0");
    const host::ObjectId excluded = Equipment({200, 0, 0}, L"9000", L"2");
    Picture("wiring_before.png");

    host::ObjectIdList candidates{first, second, otherRun, bare, sameHeight, higher, excluded};
    ASSERT_EQ(ApplyWiringKind(first, candidates, kPower, L"2500"), host::Status::Ok);
    EXPECT_TRUE(candidates.empty()) << "the list is released";

    const std::wstring key = L"3|電気|動力|CV|CV|";
    for (host::ObjectId piece : {first, second}) {
        EXPECT_EQ(hostutil::XDataStrings(piece, kxcomn::kLinkApp), host::StringList{key});
        EXPECT_EQ(Value(piece, L"S401"), L"2500");
        EXPECT_EQ(Value(piece, L"S014"), L"50");
        EXPECT_EQ(Value(piece, L"S013"), L"CONTINUOUS");
        EXPECT_EQ(LayerOf(piece), L"_KX_配線_動力");
        auto entity = host::OpenForRead<host::Entity>(piece);
        EXPECT_EQ(entity->GetColor().Index(), 6);
        EXPECT_EQ(static_cast<int>(entity->GetLineWeight()), 50);
        EXPECT_TRUE(host::EqualCaseless(entity->Linetype(), L"CONTINUOUS"));
    }
    EXPECT_EQ(Value(first, L"S304"), L"1500") << "carried over";
    EXPECT_EQ(Value(second, L"S304"), L"0") << "empty: the table's value";
    EXPECT_EQ(Value(first, L"S002"), L"IV");
    EXPECT_EQ(Value(second, L"S002"), L"CV");
    EXPECT_EQ(Value(first, L"MW02"), L"2本");
    EXPECT_EQ(Value(first, L"MW04"), L"") << "entries stop at the first missing number";
    // first touches the equipment at 2500 (0) and at 3500 (1000); second the one at 3500 and
    // the excluded one.
    EXPECT_EQ(Value(first, L"S390"), L"1000");
    EXPECT_EQ(Value(second, L"S390"), L"1000");
    EXPECT_EQ(MemberLayers(first),
              (host::StringList{KXCONECT_LAYER, KXCONECT_LAYER, L"_KX_配線_動力", L"2"}));

    EXPECT_EQ(hostutil::XDataStrings(otherRun, kxcomn::kLinkApp)->front(), L"3|電気|照明|非常灯|IV|");
    EXPECT_EQ(LayerOf(otherRun), L"WIRE_OLD") << "another run keeps its kind";
    EXPECT_EQ(LayerOf(bare), L"_KX_配線_動力") << "without a link record: the look only";
    EXPECT_EQ(MemberLayers(bare), (host::StringList{KXCONECT_LAYER, KXCONECT_LAYER}));
    EXPECT_EQ(Value(sameHeight, L"S401"), L"2500");
    EXPECT_EQ(LayerOf(sameHeight), L"0") << "equipment is left alone";
    Picture("wiring_after.png");

    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "wiring_kind.dxf"));
    auto back = host::dxf::Read(Root() / "wiring_kind.dxf");
    ASSERT_TRUE(back) << host::ToUtf8(back.error().message);
    auto id = back->db.IdFromHandle(first.GetHandle());
    ASSERT_TRUE(id);
    EXPECT_EQ(host::OpenForRead<host::Entity>(*id)->Layer(), L"_KX_配線_動力");
    EXPECT_EQ(hostutil::XDataStrings(*id, kxcomn::kLinkApp), host::StringList{key});
}

TEST_F(WiringKindTest, BadInputsChangeNothing)
{
    const std::wstring lighting = L"3|電気|照明|電灯|IV|";
    const host::ObjectId piece = Wire(lighting, {0, 0, 0}, {100, 0, 0}, {{L"S401", L"2400"}});
    const host::ObjectId shortLink = Wire(L"3|電気|", {100, 0, 0}, {200, 0, 0}, {});
    kxcomn_test::PartSpec unlinked;
    unlinked.name = L"RT-W99";
    unlinked.connectMarks = {{0, 0, 0}, {50, 0, 0}};
    const host::ObjectId bare = builder->Place(unlinked);

    struct Case {
        const char* what;
        host::ObjectId reference;
        std::wstring kindPath;
    };
    const Case cases[] = {
        {"product file with two fields", piece, kParts + L"電気\\動力\\BAD\\BAD"},
        {"no product file", piece, kParts + L"電気\\動力\\NONE\\NONE"},
        {"reference without a link record", bare, kPower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList candidates{piece};
        EXPECT_EQ(ApplyWiringKind(c.reference, candidates, c.kindPath, L"2500"),
                  host::Status::InvalidInput);
        EXPECT_EQ(Value(piece, L"S401"), L"2400");
        EXPECT_EQ(LayerOf(piece), L"WIRE_OLD");
    }
    host::ObjectIdList candidates{shortLink, piece};
    EXPECT_EQ(ApplyWiringKind(piece, candidates, kPower, L"2500"), host::Status::InvalidInput)
        << "a candidate whose record has fewer than four fields";
    EXPECT_EQ(Value(piece, L"S401"), L"2400") << "it ends the operation before the next one";
}

}  // namespace
}  // namespace tarvo::testing
