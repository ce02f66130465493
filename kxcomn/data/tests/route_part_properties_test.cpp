// Restyling the members of part blocks, part heights and basic properties.
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_test_support.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/symbol_table.h"

#include <filesystem>
#include <map>

namespace kxcomn_test {
namespace {

using kxcomn::kHeightId;
using kxcomn::kLengthId;
using kxcomn::kSlopeId;

namespace fs = std::filesystem;

// The look of one block member, compared as a whole. The line weight is the enum's integer: 13 is
// W013, 50 is W050, and -1 means by layer, as colour 256 does.
struct Style {
    std::wstring layer;
    std::wstring linetype;
    int colour;
    int lineWeight;

    bool operator==(const Style&) const = default;
};

// Printed by the test library when a comparison fails. The strings go through PrintToString
// because a narrow stream cannot print wide text.
std::ostream& operator<<(std::ostream& out, const Style& s)
{
    return out << testing::PrintToString(s.layer) << " " << testing::PrintToString(s.linetype)
               << " colour " << s.colour << " weight " << s.lineWeight;
}

// Tests choose settings, build a part whose lines all start with one look, restyle it and read the
// lines back. UseSettings has to come before the restyling, which takes the route line weight and
// the fine-line style from there.
class PartPropertiesTest : public RouteFixture {
protected:
    void SetUp() override
    {
        auto& db = builder.Db();
        auto layers = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
        for (const std::wstring& name :
             {std::wstring(L"ROUTE"), std::wstring(L"OTHER"), std::wstring(L"NEW"),
              std::wstring(L"16"), KXSLENDER_LAYER, KXPRIMARY_LAYER})
            if (!layers->Has(name)) {
                EXPECT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(name)));
            }
        // Closed by hand because the handle would otherwise keep the layer table open for write
        // until SetUp ends.
        layers.Close();
        auto linetypes = db.OpenForWrite<host::LinetypeTable>(db.LinetypeTableId());
        for (const wchar_t* name : {L"DASHED", L"HIDDEN"})
            if (!linetypes->Has(name)) {
                EXPECT_TRUE(linetypes->Add(std::make_unique<host::LinetypeRecord>(name)));
            }
    }
    void TearDown() override
    {
        // The settings file and the global line weight outlive the drawing, so both are put back
        // for the next test.
        KxComn_SetIniFile(L"");
        gblComn_lineWeight = host::LineWeight::W000;
    }

    // Settings with the route line weight 50 and, when given, the fine-line style.
    void UseSettings(const wchar_t* fineLines)
    {
        // One folder per test: the tests run side by side in separate processes.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const fs::path folder =
            fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::create_directories(folder);
        const fs::path ini = folder / "settings.ini";
        // A test may call this several times with the same path. Without the removal, a HIGE_LAYER
        // entry from an earlier case would still be there when fineLines is null.
        fs::remove(ini);
        ASSERT_TRUE(
            host::WriteProfileString(ini, L"環境設定", L"経路線幅", std::wstring_view(L"50")));
        if (fineLines != nullptr) {
            ASSERT_TRUE(host::WriteProfileString(ini, L"ｵﾌﾟｼｮﾝ", L"HIGE_LAYER",
                                                 std::wstring_view(fineLines)));
        }
        KxComn_SetIniFile(host::PathToText(ini).c_str());
        // Choosing the file also loads the global weight, so this shows that the file was really
        // read.
        ASSERT_EQ(gblComn_lineWeight, host::LineWeight::W050);
    }

    // A part whose block holds one line per layer (the line's end x tells them apart), all
    // drawn continuous, colour 1, line weight 13; the reference lies on ROUTE.
    host::ObjectId Part(const std::wstring& name, const std::vector<std::wstring>& layers,
                        bool hiddenOutline)
    {
        PartSpec spec;
        spec.name = name;
        spec.layer = L"ROUTE";
        // The end x is the position in the list plus one: the line on the third layer ends at x =
        // 3. LineStyles relies on these values being distinct.
        for (std::size_t i = 0; i < layers.size(); ++i)
            spec.codeLayerLines.push_back({layers[i], {static_cast<double>(i + 1), 0, 0}});
        if (hiddenOutline)
            spec.hiddenOutline = {{0, 0}, {1, 0}, {1, 1}};
        const host::ObjectId part = builder.Place(spec);
        // The look is set on the block's members after placing, so that any difference found later
        // comes from the restyling. An outline gets the same look as the lines.
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(BlockOf(part))->EntityIds()) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            entity->SetLinetype(L"CONTINUOUS");
            entity->SetColorIndex(1);
            entity->SetLineWeight(host::LineWeight::W013);
        }
        return part;
    }

    // Styles of the lines by their original layer (the order given to Part).
    static std::vector<Style> LineStyles(host::ObjectId part)
    {
        // The map sorts by end x, which gives back the order of the layers passed to Part even
        // after lines have moved to another layer.
        std::map<double, Style> byEnd;
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(BlockOf(part))->EntityIds()) {
            auto line = host::OpenForRead<host::Line>(id);
            // Members that are not lines give an empty handle and are skipped, so an outline does
            // not show up among the styles.
            if (line)
                byEnd[line->End().x] = {line->Layer(), line->Linetype(), line->ColorIndex(),
                                        static_cast<int>(line->GetLineWeight())};
        }
        std::vector<Style> styles;
        for (const auto& [end, style] : byEnd)
            styles.push_back(style);
        return styles;
    }

    static int Restyle(host::ObjectId part, const wchar_t* layer, const wchar_t* linetype,
                       int weight, int colour, int onlyContinuous, bool variant = false)
    {
        host::DbObject* object = nullptr;
        // The part is handed over open for read and is not closed here: the restyling call closes
        // it, even when it refuses the entity.
        EXPECT_EQ(host::OpenObject(object, part, host::OpenMode::Read), host::Status::Ok);
        auto* entity = host::Cast<host::Entity>(object);
        return variant ? RootComn_SetRootPartsElement2(entity, layer, linetype, weight, colour,
                                                       onlyContinuous)
                       : RootComn_SetRootPartsElement(entity, layer, linetype, weight, colour,
                                                      onlyContinuous);
    }
};

TEST_F(PartPropertiesTest, RestylingFollowsTheCodeLayers)
{
    // The three fields are colour, line weight and linetype, as the rows for layer 16 show.
    UseSettings(L"3,13,DASHED");
    const std::vector<std::wstring> layers{
        L"0", L"2", L"ROUTE", L"OTHER", L"16", KXPRIMARY_LAYER, KXCONECT_LAYER};
    // The two parts hold lines on the same layers and get the same request; they differ in the
    // kind of name and in the outline.
    const host::ObjectId piece = Part(L"RT-900", layers, true);
    const host::ObjectId equipment = Part(L"KK-900", layers, false);
    ASSERT_EQ(Restyle(piece, L"NEW", L"HIDDEN", 35, 5, 0), 0);
    ASSERT_EQ(Restyle(equipment, L"NEW", L"HIDDEN", 35, 5, 0), 0);

    // A route piece with a hidden-line outline keeps the outline's linetype and line weight.
    const std::vector<Style> piece_expected{
        {L"NEW", L"Continuous", 5, 13},           // "0": moves, takes the colour only
        {L"2", L"Continuous", 256, 50},           // double line: continuous, route weight
        {L"NEW", L"Continuous", 5, 13},           // the reference's layer: moves
        {L"OTHER", L"ByLayer", 256, -1},          // a member on its own layer: by layer
        {L"16", L"DASHED", 3, 13},                // fine lines: the settings' style
        {KXPRIMARY_LAYER, L"Continuous", 5, 13},  // own style: colour, keeps its weight
        {KXCONECT_LAYER, L"Continuous", 1, 13},   // reserved: untouched
    };
    EXPECT_EQ(LineStyles(piece), piece_expected);
    // Without an outline the moved lines take the requested HIDDEN and 35 as well. The double line
    // ignores the request and takes 50 from the settings, and the line on the primary layer takes
    // linetype and colour but keeps its weight of 13.
    const std::vector<Style> equipment_expected{
        {L"NEW", L"HIDDEN", 5, 35},
        {L"2", L"Continuous", 256, 50},
        {L"NEW", L"HIDDEN", 5, 35},
        {L"OTHER", L"ByLayer", 256, -1},
        {L"16", L"DASHED", 3, 13},
        {KXPRIMARY_LAYER, L"HIDDEN", 5, 13},
        {KXCONECT_LAYER, L"Continuous", 1, 13},
    };
    EXPECT_EQ(LineStyles(equipment), equipment_expected);
}

TEST_F(PartPropertiesTest, FineLinesTakeOnlyTheFieldsTheSettingsGive)
{
    // A field the settings leave out falls back to the request for the colour, but not for the
    // weight. With ",,DASHED" the colour is the requested 7, while the weight stays at 13 although
    // 35 is asked for. With "4" the linetype stays Continuous, as the request names none.
    const struct {
        const wchar_t* option;
        Style expected;
    } cases[] = {
        {L"3,13,DASHED", {KXSLENDER_LAYER, L"DASHED", 3, 13}},
        {L",,DASHED", {KXSLENDER_LAYER, L"DASHED", 7, 13}},
        {L"4", {KXSLENDER_LAYER, L"Continuous", 4, 13}},
        {nullptr, {KXSLENDER_LAYER, L"Continuous", 7, 13}},
    };
    for (const auto& c : cases) {
        // A wide string cannot be built from a null pointer, so the case without an option gets a
        // word of its own.
        SCOPED_TRACE(c.option != nullptr ? testing::PrintToString(std::wstring(c.option)) : "none");
        UseSettings(c.option);
        // Each case needs a fresh part, because restyling changes the block's lines for good.
        const host::ObjectId part = Part(L"KK-901", {KXSLENDER_LAYER}, false);
        ASSERT_EQ(Restyle(part, L"", L"", 35, 7, 0), 0);
        EXPECT_EQ(LineStyles(part), std::vector<Style>{c.expected});
    }
}

TEST_F(PartPropertiesTest, WithoutALayerNothingMovesAndWeightsGoByLayer)
{
    const host::ObjectId part = Part(L"KK-902", {L"0", L"ROUTE", KXPRIMARY_LAYER}, false);
    ASSERT_EQ(Restyle(part, L"", L"HIDDEN", 35, 2, 0), 0);
    // Linetype and colour are applied as usual, but the requested 35 is not: lines that would have
    // moved get the by-layer weight, and the one on the primary layer keeps its 13.
    const std::vector<Style> expected{
        {L"0", L"HIDDEN", 2, -1},
        {L"ROUTE", L"HIDDEN", 2, -1},
        {KXPRIMARY_LAYER, L"HIDDEN", 2, 13},
    };
    EXPECT_EQ(LineStyles(part), expected);
}

TEST_F(PartPropertiesTest, LinetypeOnlyOnContinuousMembers)
{
    const host::ObjectId part = Part(L"KK-903", {L"0", L"ROUTE"}, false);
    {
        const auto ids = host::OpenForRead<host::BlockRecord>(BlockOf(part))->EntityIds();
        // The second id is the line on ROUTE, so one of the two lines is no longer continuous when
        // the restyling starts.
        host::OpenForWrite<host::Entity>(ids[1])->SetLinetype(L"DASHED");
    }
    // The final 1 limits the linetype to continuous members, and colour -1 leaves the colour
    // alone.
    ASSERT_EQ(Restyle(part, L"NEW", L"HIDDEN", 35, -1, 1), 0);
    // Only the linetype is held back: the dashed line still moves to the new layer and takes
    // weight 35, and both lines keep colour 1.
    const std::vector<Style> expected{
        {L"NEW", L"HIDDEN", 1, 35},
        {L"NEW", L"DASHED", 1, 35},
    };
    EXPECT_EQ(LineStyles(part), expected);
}

TEST_F(PartPropertiesTest, RestylingRefusesWhatIsNoPart)
{
    EXPECT_EQ(RootComn_SetRootPartsElement(nullptr, L"NEW", L"", 0, 1, 0), -1);
    host::ObjectId plain;
    {
        // The inner block releases model space before the line is opened for restyling.
        auto space = builder.Db().OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
        plain = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0}));
    }
    // A bare line in model space is an entity but no part, and gets the same -1 as a null pointer.
    EXPECT_EQ(Restyle(plain, L"NEW", L"", 0, 1, 0), -1);
    // The line was closed: it opens for write again.
    EXPECT_TRUE(host::OpenForWrite<host::Entity>(plain));
}

TEST_F(PartPropertiesTest, HeightsByPartName)
{
    const auto part = [&](const wchar_t* name,
                          std::vector<std::pair<std::wstring, std::wstring>> attributes) {
        // The parts differ only in name and attributes, which are what the kind and the heights
        // follow from.
        return builder.PartAt(name, {0, 0, 0}, {}, 0, std::move(attributes));
    };
    // For RBS the second height is the first plus the length, 2500 + 300 = 2800. An RT part with
    // slope 0, or a lower-case rtm part with no slope at all, is level and gives its height twice.
    // A slope of 2600 makes it kind 2, without heights, and KK gives kind 0 even though it has a
    // height attribute.
    const struct {
        host::ObjectId part;
        int kind;
        double first, second;
    } cases[] = {
        {part(L"KK-010", {{kHeightId, L"2500"}}), 0, -1, -1},
        {part(L"RBS-010", {{kHeightId, L"2500"}, {kLengthId, L"300"}}), 4, 2500, 2800},
        {part(L"RT-010", {{kHeightId, L"2500"}, {kSlopeId, L"0"}}), 1, 2500, 2500},
        {part(L"rtm-010", {{kHeightId, L"2500"}}), 1, 2500, 2500},
        {part(L"RT-011", {{kHeightId, L"2500"}, {kSlopeId, L"2600"}}), 2, -1, -1},
        {part(L"RBL-010", {{kHeightId, L"1200"}}), 3, 1200, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        int kind = -9;
        // The rows without heights expect these starting values of -1 to be there still after the
        // call.
        double first = -1, second = -1;
        RootComn_GetOBlockHeight(c.part, kind, first, second);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST_F(PartPropertiesTest, LineInformationAndInsertionPoints)
{
    std::wstring layer, linetype;
    int weight = 0, colour = 0;
    ASSERT_EQ(RootComn_GetRootLineInfo(s.pipe1, nullptr, layer, linetype, weight, colour), 0);
    EXPECT_EQ(layer, L"0");
    // Colour 256 means by layer, so the entity's own setting is returned and not the layer's
    // colour.
    EXPECT_EQ(colour, 256);
    EXPECT_EQ(RootComn_GetRootLineInfo(host::ObjectId{}, nullptr, layer, linetype, weight, colour),
              -1);

    host::Point3d at;
    ASSERT_EQ(RootComn_GetOriginPoint(s.tee, at), 0);
    EXPECT_TRUE(at.IsEqualTo({105, 80, 0}));
    // The point is read back through the getter, which shows that the move reached the drawing.
    ASSERT_EQ(RootComn_SetOriginPoint(s.tee, {1, 2, 3}), 0);
    ASSERT_EQ(RootComn_GetOriginPoint(s.tee, at), 0);
    EXPECT_TRUE(at.IsEqualTo({1, 2, 3}));
    // A group is an object in the drawing but has no insertion point, so both reading and setting
    // are refused.
    EXPECT_EQ(RootComn_GetOriginPoint(s.pipeGroup, at), -1);
    EXPECT_EQ(RootComn_SetOriginPoint(s.pipeGroup, at), -1);
}

}  // namespace
}  // namespace kxcomn_test
