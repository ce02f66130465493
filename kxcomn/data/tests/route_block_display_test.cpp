// Single-line and double-line display of part blocks by code layer, and restyling parts.
#include "kxcomn/data/route_block_display.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <map>

namespace kxcomn_test {
namespace {

struct Shown {
    std::wstring layer;
    int colour;
    int lineWeight;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << testing::PrintToString(s.layer) << " colour " << s.colour << " weight "
               << s.lineWeight;
}

const std::vector<std::wstring> kCodeLayers{L"1",  L"2",  L"3",  L"6", L"10", L"11", L"12",
                                            L"13", L"14", L"16", L"8", L"9",  L"4"};

class BlockDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& db = builder.Db();
        auto layers = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
        for (const std::wstring* name :
             {&KXBASIS_LAYER, &KXARRANGE_LAYER, &KXSNAP_LAYER, &KXSUBHIDE_LAYER})
            if (!layers->Has(*name)) {
                EXPECT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(*name)));
            }
        gblComn_lineWeight = host::LineWeight::W050;
    }
    void TearDown() override { gblComn_lineWeight = host::LineWeight::W000; }

    // A part on layer PIPE whose block holds a line (colour 1, weight 13) per code layer; the
    // line's end x is its index + 1.
    host::ObjectId Part()
    {
        PartSpec spec;
        spec.name = L"RT-DISP";
        spec.layer = L"PIPE";
        for (std::size_t i = 0; i < kCodeLayers.size(); ++i)
            spec.codeLayerLines.push_back({kCodeLayers[i], {static_cast<double>(i + 1), 0, 0}});
        const host::ObjectId part = builder.Place(spec);
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(BlockOf(part))->EntityIds()) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            entity->SetColorIndex(1);
            entity->SetLineWeight(host::LineWeight::W013);
        }
        return part;
    }

    static host::ObjectId BlockOf(host::ObjectId part)
    {
        return host::OpenForRead<host::BlockReference>(part)->BlockRecordId();
    }

    // What each code layer's line shows after the switch; erased lines are missing.
    static std::map<std::wstring, Shown> ByCode(host::ObjectId part)
    {
        std::map<std::wstring, Shown> shown;
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(BlockOf(part))->EntityIds()) {
            auto line = host::OpenForRead<host::Line>(id);
            if (!line)
                continue;
            const auto index = static_cast<std::size_t>(line->End().x) - 1;
            shown[kCodeLayers[index]] = {line->Layer(), line->ColorIndex(),
                                         static_cast<int>(line->GetLineWeight())};
        }
        return shown;
    }

    // A part on layer PIPE whose block holds, per code layer, a block reference with one
    // attribute; the attribute's text is its code layer, its colour 1 and weight 13.
    host::ObjectId AttributedPart()
    {
        PartSpec spec;
        spec.name = L"RT-SUB";
        spec.layer = L"PIPE";
        spec.attributedInserts = kCodeLayers;
        const host::ObjectId part = builder.Place(spec);
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(BlockOf(part))->EntityIds())
            for (host::ObjectId attributeId : AttributesOf(id)) {
                auto attribute = host::OpenForWrite<host::Entity>(attributeId);
                attribute->SetColorIndex(1);
                attribute->SetLineWeight(host::LineWeight::W013);
            }
        return part;
    }

    static host::ObjectIdList AttributesOf(host::ObjectId reference)
    {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        return opened ? opened->AttributeIds() : host::ObjectIdList{};
    }

    // What the attribute of each code layer's reference shows; erased references are missing.
    static std::map<std::wstring, Shown> AttributesByCode(host::ObjectId part)
    {
        std::map<std::wstring, Shown> shown;
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(BlockOf(part))->EntityIds())
            for (host::ObjectId attributeId : AttributesOf(id)) {
                auto attribute = host::OpenForRead<host::Attribute>(attributeId);
                shown[attribute->TextString()] = {attribute->Layer(), attribute->ColorIndex(),
                                                  static_cast<int>(attribute->GetLineWeight())};
            }
        return shown;
    }

    static int Switch(host::ObjectId part, int display)
    {
        host::DbObject* object = nullptr;
        EXPECT_EQ(host::OpenObject(object, part, host::OpenMode::Read), host::Status::Ok);
        host::Entity* entity = host::Cast<host::Entity>(object);
        const int result = KxComn_UpDateSingleDoubleEntity(entity, display);
        object->Close();  // the reference stays the caller's
        return result;
    }

    RouteDrawingBuilder builder;
};

TEST_F(BlockDisplayTest, SingleLineDisplayKeepsTheSingleLineMembers)
{
    const host::ObjectId part = Part();
    ASSERT_EQ(Switch(part, 0), 0);
    const std::map<std::wstring, Shown> expected{
        {L"1", {L"PIPE", 0, -2}},
        {L"3", {KXBASIS_LAYER, 20, 0}},
        {L"6", {KXARRANGE_LAYER, 1, 0}},
        {L"11", {KXCONECT_LAYER, 1, 13}},
        {L"12", {KXSNAP_LAYER, 1, 13}},
        {L"13", {KXHIDE_LAYER, 1, 13}},
        {L"14", {KXSUBHIDE_LAYER, 1, 13}},
        {L"16", {L"16", 1, 0}},
        {L"8", {KXMAINTE_LAYER, 256, 13}},
        {L"9", {KXOTHERS_LAYER, 256, 13}},
        {L"4", {L"4", 1, 13}},
    };
    EXPECT_EQ(ByCode(part), expected);
}

TEST_F(BlockDisplayTest, DoubleLineDisplayKeepsTheDoubleLineMembers)
{
    const host::ObjectId part = Part();
    ASSERT_EQ(Switch(part, 1), 0);
    const auto shown = ByCode(part);
    EXPECT_FALSE(shown.contains(L"1"));
    EXPECT_FALSE(shown.contains(L"10"));
    ASSERT_TRUE(shown.contains(L"2"));
    EXPECT_EQ(shown.at(L"2"), (Shown{L"PIPE", 0, 50}));
    EXPECT_EQ(shown.at(L"4"), (Shown{L"4", 1, 13}));
}

TEST_F(BlockDisplayTest, SwitchingRestylesTheAttributesOfMembersWithTheirReferences)
{
    const std::map<std::wstring, Shown> shared{
        {L"3", {KXBASIS_LAYER, 20, 0}},
        {L"6", {KXARRANGE_LAYER, 1, 0}},
        {L"11", {KXCONECT_LAYER, 1, 13}},
        {L"12", {KXSNAP_LAYER, 1, 13}},
        {L"13", {KXHIDE_LAYER, 1, 13}},
        {L"14", {KXSUBHIDE_LAYER, 1, 13}},
        {L"16", {L"16", 1, 0}},
        {L"8", {KXMAINTE_LAYER, 256, 13}},
        {L"9", {KXOTHERS_LAYER, 256, 13}},
        {L"4", {L"4", 1, 13}},
    };
    struct Case {
        int display;
        std::map<std::wstring, Shown> kept;  // beside the shared rows; "10" is always erased
    };
    const Case cases[] = {
        {0, {{L"1", {L"PIPE", 0, -2}}}},
        {1, {{L"2", {L"PIPE", 0, 50}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        const host::ObjectId part = AttributedPart();
        ASSERT_EQ(Switch(part, c.display), 0);
        std::map<std::wstring, Shown> expected = shared;
        expected.insert(c.kept.begin(), c.kept.end());
        EXPECT_EQ(AttributesByCode(part), expected);
    }
}

TEST_F(BlockDisplayTest, SwitchingRefusesWhatIsNoPart)
{
    host::Entity* none = nullptr;
    EXPECT_EQ(KxComn_UpDateSingleDoubleEntity(none, 0), -1);
    host::Line line({0, 0, 0}, {1, 0, 0});
    host::Entity* notReference = &line;
    EXPECT_EQ(KxComn_UpDateSingleDoubleEntity(notReference, 0), -1);
}

TEST_F(BlockDisplayTest, ExchangingPropertiesRestylesMembersAndTheReference)
{
    PartSpec spec;
    spec.name = L"KK-EX";
    spec.layer = L"PIPE";
    spec.codeLayerLines = {{L"0", {1, 0, 0}}};
    const host::ObjectId part = builder.Place(spec);
    ASSERT_EQ(host::OpenForWrite<host::Entity>(part)->SetColorIndex(3), host::Status::Ok);

    KxComn_ExChangeProperties(part, 0);
    const host::ObjectId member =
        host::OpenForRead<host::BlockRecord>(BlockOf(part))->EntityIds().front();
    {
        auto line = host::OpenForRead<host::Entity>(member);
        EXPECT_EQ(line->Layer(), L"PIPE");
        EXPECT_EQ(line->ColorIndex(), 0);
        EXPECT_EQ(line->Linetype(), L"ByBlock");
        EXPECT_EQ(line->GetLineWeight(), host::LineWeight::ByBlock);
    }

    // Colour -1 and no linetype: only the layer (made when missing) and the line weight change.
    KxComn_ExChangeProperties(part, L"NEWPIPE", L"", 30, -1, 0, 0);
    auto reference = host::OpenForRead<host::Entity>(part);
    EXPECT_EQ(reference->Layer(), L"NEWPIPE");
    EXPECT_EQ(reference->ColorIndex(), 3);
    EXPECT_EQ(static_cast<int>(reference->GetLineWeight()), 30);
    reference.Close();
    EXPECT_EQ(host::OpenForRead<host::Entity>(member)->Layer(), L"PIPE")
        << "the members are restyled first, while the new layer does not exist yet";
}

TEST_F(BlockDisplayTest, ExchangingPropertiesRestylesTheReferencesAttributes)
{
    struct Case {
        const char* what;
        const wchar_t* linetype;
        int colour;
        const wchar_t* expectedLinetype;
        int expectedColour;
    };
    const Case cases[] = {
        {"every property", L"Continuous", 5, L"Continuous", 5},
        {"colour -1 and no linetype keep theirs", L"", -1, L"ByLayer", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartSpec spec;
        spec.name = L"KK-ATT";
        spec.layer = L"PIPE";
        spec.codeLayerLines = {{L"0", {1, 0, 0}}};
        spec.referenceAttributes = {{L"TAG", L"value"}};
        const host::ObjectId part = builder.Place(spec);
        const host::ObjectIdList attributes = AttributesOf(part);
        ASSERT_EQ(attributes.size(), 1u);
        {
            auto attribute = host::OpenForWrite<host::Entity>(attributes.front());
            attribute->SetColorIndex(1);
            attribute->SetLinetype(L"ByLayer");
        }

        KxComn_ExChangeProperties(part, L"NEWPIPE", c.linetype, 30, c.colour, 0, 0);
        auto attribute = host::OpenForRead<host::Entity>(attributes.front());
        EXPECT_EQ(attribute->Layer(), L"NEWPIPE");
        EXPECT_EQ(attribute->ColorIndex(), c.expectedColour);
        EXPECT_EQ(attribute->Linetype(), c.expectedLinetype);
        EXPECT_EQ(static_cast<int>(attribute->GetLineWeight()), 30);
    }
}

}  // namespace
}  // namespace kxcomn_test
