// Annotation texts of route blocks: showing and hiding them, adding route blocks while they are
// hidden, collecting them and copying them onto another route line with new wording.
#include "kxcomn/data/route/route_texts.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_test_support.h"

#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/ui/transcript.h"

#include <memory>

namespace kxcomn_test {
namespace {

using kxcomn::kDiameterId;
using kxcomn::kHeightId;
using kxcomn::kUseId;
using kxcomn::kWidthId;

// A copy of what the tests compare, taken while the text is open. It stays usable after the text
// is closed, so the state before a call can be held against the state after it with nothing left
// open in between.
struct TextFacts {
    host::ObjectId id;
    std::wstring layer, text;
    host::Point3d at;
    bool visible = true;
};

class RouteTextTest : public RouteFixture {
protected:
    ~RouteTextTest() override
    {
        // Both switches outlive a test, so they go back to shown and not kept here.
        // SwitchesKeepTheirValues reads these values at its start and depends on that.
        kxcomn::route::SetAnnotationShown(true);
        RuleComn_keepAnnotation(false);
    }

    // The texts inside the block of a reference, in block order.
    static std::vector<TextFacts> TextsOf(host::ObjectId reference)
    {
        std::vector<TextFacts> out;
        auto block = host::OpenForRead<host::BlockRecord>(BlockOf(reference));
        if (!block)
            return out;
        for (host::ObjectId id : block->EntityIds()) {
            // Opening as a text fails for the block's other entities, such as its connection
            // marks, and these are skipped. An index into the result therefore counts texts only,
            // not block members.
            auto text = host::OpenForRead<host::Text>(id);
            if (text)
                out.push_back(
                    {id, text->Layer(), text->TextString(), text->Position(), text->IsVisible()});
        }
        return out;
    }

    static std::vector<std::wstring> Strings(host::ObjectId reference)
    {
        std::vector<std::wstring> out;
        for (const TextFacts& t : TextsOf(reference))
            out.push_back(t.text);
        return out;
    }

    // A route line at `at` with the texts and attributes given.
    host::ObjectId Line(const std::wstring& name, host::Point3d at,
                        std::vector<PartSpec::TextSpec> texts,
                        std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        // The texts are given in the block's own coordinates, while the place of the line belongs
        // to the reference. Moving a line therefore leaves the positions reported by TextsOf
        // unchanged.
        PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        spec.at = at;
        spec.linkKind = 1;
        spec.texts = std::move(texts);
        spec.attributes = std::move(attributes);
        return builder.Place(spec);
    }

    host::ObjectId OldLine()
    {
        // The tests rely on this order: 0 is the height, 1 the size, 2 the use, and 3 a text on a
        // layer that is no annotation layer. The last one is the control that must stay as it is.
        return Line(L"RT-A01", {0, 1000, 0},
                    {{KXANNOFL_LAYER, {10, 2, 0}, L"FL+1200"},
                     {KXANNOSIZE_LAYER, {20, 2, 0}, L"100A"},
                     {KXANNOVARIOUS_LAYER, {30, 2, 0}, L"排水"},
                     {L"NOTE", {40, 2, 0}, L"memo"}});
    }

    static host::StringList AnnotationLayers()
    {
        return {KXANNOFL_LAYER, KXANNOSIZE_LAYER, KXANNOVARIOUS_LAYER};
    }
};

TEST_F(RouteTextTest, FindsALayerIgnoringCase)
{
    // Two entries differ only in case. Both "SIZE" and "size" must give 1, so the first match wins
    // even when a later entry matches exactly. An empty name, a null name and an empty list all
    // give -1.
    host::StringList layers{L"_KX_高さ", L"Size", L"size"};
    const struct {
        const wchar_t* name;
        int expected;
    } cases[] = {{L"_KX_高さ", 0}, {L"SIZE", 1}, {L"size", 1}, {L"use", -1}, {L"", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(RuleComn_findLayerIndex(layers, c.name), c.expected);
    }
    EXPECT_EQ(RuleComn_findLayerIndex(layers, nullptr), -1);
    host::StringList none;
    EXPECT_EQ(RuleComn_findLayerIndex(none, L"Size"), -1);
}

TEST_F(RouteTextTest, HidesAndShowsOnlyTheAnnotationTextsOfRouteBlocks)
{
    const host::ObjectId line = OldLine();
    // Layer names are compared exactly: a text on a differently spelt layer is no annotation.
    PartSpec other;
    // The same annotation layer is used in a block whose name does not start with the route
    // prefix. Its text staying visible shows that the block name is checked as well as the layer.
    other.name = L"KK-T01";
    other.texts = {{KXANNOFL_LAYER, {0, 0, 0}, L"FL+0"}};
    const host::ObjectId equipment = builder.Place(other);
    PartSpec lower;
    lower.name = L"rt-T02";
    lower.texts = {{KXANNOFL_LAYER, {0, 0, 0}, L"FL+0"}};
    const host::ObjectId lowerCase = builder.Place(lower);

    // A nonzero switch hides the texts and 0 shows them. All three blocks get the same call, so
    // only their names decide which of them changes.
    for (host::ObjectId id : {line, equipment, lowerCase})
        RuleComn_setAnnotationVisibilityById(id, 1);
    std::vector<bool> visible;
    for (const TextFacts& t : TextsOf(line))
        visible.push_back(t.visible);
    EXPECT_EQ(visible, (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(TextsOf(equipment).at(0).visible) << "not a route block";
    EXPECT_TRUE(TextsOf(lowerCase).at(0).visible) << "the prefix is case-sensitive";

    {
        // The reference is opened in a scope of its own, so that it is closed again before its
        // texts are read below. This is the variant for callers that already hold the reference
        // open for writing.
        auto reference = host::OpenForWrite<host::BlockReference>(line);
        ASSERT_TRUE(reference);
        RuleComn_setAnnotationVisibility(reference.get(), 0);
    }
    for (const TextFacts& t : TextsOf(line))
        EXPECT_TRUE(t.visible) << host::ToUtf8(t.text);

    // Null and unusable targets must pass without effect. There is nothing to compare here; the
    // test only requires that the calls return.
    RuleComn_setAnnotationVisibility(nullptr, 1);
    RuleComn_setAnnotationVisibilityById(host::ObjectId{}, 1);
    RuleComn_setAnnotationVisibilityById(s.pipeGroup, 1);  // no entity: nothing happens
}

TEST_F(RouteTextTest, ExactLayerSpellingDecidesWhatIsAnAnnotation)
{
    // The first layer name differs from the usual spelling in case only. Its text stays visible
    // although RuleComn_findLayerIndex would find such a name, because the visibility check does
    // not ignore case.
    const host::ObjectId line =
        Line(L"RT-A02", {0, 1100, 0},
             {{L"_kx_高さ", {0, 0, 0}, L"FL+1"}, {KXANNOSIZE_LAYER, {0, 0, 0}, L"20A"}});
    RuleComn_setAnnotationVisibilityById(line, 1);
    const auto texts = TextsOf(line);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].visible);
    EXPECT_FALSE(texts[1].visible);
}

TEST_F(RouteTextTest, AddingARouteBlockHidesItsTextsWhileTheShowSwitchIsOff)
{
    const host::ObjectId model = OldLine();
    const host::ObjectId block = BlockOf(model);
    const struct {
        const char* what;
        bool shown;
        bool expectVisible;
    } cases[] = {{"switch on", true, true}, {"switch off", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The texts belong to the block, which the model and the added reference share, so hiding
        // them for one hides them for both. Showing them first gives each case the same start and
        // makes the switch the only cause of the result.
        RuleComn_setAnnotationVisibilityById(model, 0);
        kxcomn::route::SetAnnotationShown(c.shown);
        auto reference = std::make_unique<host::BlockReference>(host::Point3d{0, 1200, 0}, block);
        host::ObjectId added;
        // Ownership passes to the drawing with a successful call, so the pointer is released into
        // it. The id comes back through the second argument and is needed to find the block again.
        ASSERT_EQ(RuleComn_addEntity(reference.release(), &added), 0);
        EXPECT_FALSE(added.IsNull());
        EXPECT_EQ(TextsOf(added).at(0).visible, c.expectVisible);
        EXPECT_TRUE(TextsOf(added).at(3).visible) << "other layers stay";
    }
    EXPECT_EQ(RuleComn_addEntity(nullptr, nullptr), -1);
}

TEST_F(RouteTextTest, AnEntityTheDrawingRefusesStaysTheCallers)
{
    // A linetype the drawing lacks makes the append refuse; the caller still owns the entity and
    // frees it (a second free of the drawing's would show under the address sanitizer).
    auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0});
    // Setting the unknown linetype succeeds because the entity is in no drawing yet that could be
    // searched for the name. The refusal comes only when the entity is added.
    ASSERT_EQ(line->SetLinetype(L"NO_SUCH_LINETYPE"), host::Status::Ok);
    host::ObjectId added;
    // The pointer is passed with get() and not release(), since after a refusal the test must
    // still own the line. The code -3 differs from the -1 given for a null entity.
    EXPECT_EQ(RuleComn_addEntity(line.get(), &added), -3);
    EXPECT_TRUE(added.IsNull());
    EXPECT_FALSE(line->IsDatabaseResident());
    EXPECT_EQ(line->Linetype(), L"NO_SUCH_LINETYPE") << "still whole";
    // Given a linetype the drawing has, the same entity is placed and the drawing owns it.
    ASSERT_EQ(line->SetLinetype(L"CONTINUOUS"), host::Status::Ok);
    // The smart pointer gives up the line only after this check has passed. If the call failed,
    // the assertion would leave the test with the line still owned and freed once.
    ASSERT_EQ(RuleComn_addEntity(line.get(), &added), 0);
    (void)line.release();
    EXPECT_FALSE(added.IsNull());
}

TEST_F(RouteTextTest, SwitchesKeepTheirValues)
{
    EXPECT_TRUE(kxcomn::route::AnnotationShown());
    EXPECT_FALSE(kxcomn::route::AnnotationKept());
    RuleComn_keepAnnotation(true);
    EXPECT_TRUE(kxcomn::route::AnnotationKept());
    RuleComn_keepAnnotation(false);
    EXPECT_FALSE(kxcomn::route::AnnotationKept());
}

TEST_F(RouteTextTest, CollectingAppendsTheTextsOnListedLayersAndChangesNothing)
{
    const host::ObjectId line = OldLine();
    const auto before = TextsOf(line);
    host::StringList layers{KXANNOFL_LAYER, KXANNOSIZE_LAYER};
    // The list starts with an id that has nothing to do with the texts. It must still be in front
    // afterwards, which shows that the found texts are appended and the list is not cleared.
    host::ObjectIdList texts{s.pump};
    const host::Matrix3d transform = RuleComn_annotation(0, line, layers, texts, nullptr);
    EXPECT_EQ(texts, (host::ObjectIdList{s.pump, before[0].id, before[1].id}));
    // The returned matrix is the placement of the target reference, here its insertion at y 1000.
    // It comes back even though no transform was passed in.
    EXPECT_TRUE(transform.IsEqualTo(host::Matrix3d::Translation({0, 1000, 0})));
    EXPECT_EQ(Strings(line), (std::vector<std::wstring>{L"FL+1200", L"100A", L"排水", L"memo"}));
}

TEST_F(RouteTextTest, ATargetThatIsNoBlockReferenceGivesIdentity)
{
    host::StringList layers = AnnotationLayers();
    host::ObjectIdList texts;
    // One target is a null id and the other is a group, which exists in the drawing but is no
    // entity. Both must give the identity matrix and leave the list empty.
    for (host::ObjectId target : {host::ObjectId{}, s.pipeGroup}) {
        host::Matrix3d transform = RuleComn_annotation(0, target, layers, texts, nullptr);
        EXPECT_TRUE(transform.IsEqualTo(host::Matrix3d()));
        EXPECT_TRUE(texts.empty());
    }
}

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// A line at height s401 whose texts stand at base tcb (BOP bottom, TOP top, else centre) and are
// wanted at base ano (1 centre, 2 bottom, 3 top), 200 across, with no base offset.
Attributes Rebased(const wchar_t* s401, const wchar_t* tcb, const wchar_t* ano)
{
    // With a height of 1000 at the bottom and the centre wanted, half of the 200 is added, giving
    // 1100. From top to bottom the full 200 comes off, giving 800.
    return {{kHeightId, s401}, {L"$TCB", tcb}, {L"$P04", L"0"}, {L"$ANO", ano}, {L"$P40", L"200"}};
}

// One source text and one set of target attributes, with the wording the copy must get. The texts
// in the rows are the whole specification, so a new rule needs a row of its own here.
struct WordingCase {
    const char* what;
    int mode;
    const wchar_t* layer;
    const wchar_t* oldText;
    Attributes attributes;
    const wchar_t* expected;
};

TEST_F(RouteTextTest, CopiedTextsTakeTheWordingOfTheNewLine)
{
    const std::wstring fl = KXANNOFL_LAYER, size = KXANNOSIZE_LAYER, use = KXANNOVARIOUS_LAYER;
    // For heights the old text is kept up to its last sign, and the sign and number are written
    // anew: "A+B+5" with 7 gives "A+B+7". The base offset is subtracted before rounding, so 1000 -
    // 0.5 = 999.5 gives 1000 and -10 - 0.5 = -10.5 gives -11. A wanted base other than 1 or 2 acts
    // like top, as 7 shows with 1000 + 100 = 1100. For sizes the unit after the old number is
    // kept, unless the size is a box or either size contains double-byte characters.
    const WordingCase cases[] = {
        {"height from S401", 1, fl.c_str(), L"FL+1200", {{kHeightId, L"1500"}}, L"FL+1500"},
        {"zero height", 1, fl.c_str(), L"FL+1200", {{kHeightId, L"0"}}, L"FL±0"},
        {"negative height", 1, fl.c_str(), L"FL+1200", {{kHeightId, L"-300"}}, L"FL-300"},
        {"minus sign cut", 1, fl.c_str(), L"FL-300", {{kHeightId, L"250"}}, L"FL+250"},
        {"plus-minus sign cut", 1, fl.c_str(), L"FL±0", {{kHeightId, L"40"}}, L"FL+40"},
        {"last plus wins", 1, fl.c_str(), L"A+B+5", {{kHeightId, L"7"}}, L"A+B+7"},
        {"no sign: unchanged", 1, fl.c_str(), L"FL", {{kHeightId, L"7"}}, L"FL"},
        {"EL takes the level",
         1,
         fl.c_str(),
         L"el+1",
         {{kHeightId, L"1500"}, {L"SELV", L"2000"}},
         L"el+2000"},
        {"EL without a level", 1, fl.c_str(), L"EL+1", {{kHeightId, L"1500"}}, L"EL+1500"},
        {"FL ignores the level",
         1,
         fl.c_str(),
         L"FL+1",
         {{kHeightId, L"1500"}, {L"SELV", L"2000"}},
         L"FL+1500"},
        {"mode 99 takes the level",
         99,
         fl.c_str(),
         L"FL+1",
         {{kHeightId, L"1500"}, {L"SELV", L"2000"}},
         L"FL+2000"},
        {"bottom to centre", 1, fl.c_str(), L"FL+1", Rebased(L"1000", L"BOP", L"1"), L"FL+1100"},
        {"base offset taken off",
         1,
         fl.c_str(),
         L"FL+1",
         {{kHeightId, L"1000"}, {L"$TCB", L"TOP"}, {L"$P04", L"50"}},
         L"FL+950"},
        {"half rounds away from zero",
         1,
         fl.c_str(),
         L"FL+1",
         {{kHeightId, L"1000"}, {L"$TCB", L"X"}, {L"$P04", L"0.5"}},
         L"FL+1000"},
        {"negative half rounds away from zero",
         1,
         fl.c_str(),
         L"FL+1",
         {{kHeightId, L"-10"}, {L"$TCB", L"X"}, {L"$P04", L"0.5"}},
         L"FL-11"},
        {"centre to bottom",
         1,
         fl.c_str(),
         L"FL+1",
         {{kHeightId, L"1000"}, {L"$ANO", L"2"}, {L"$P40", L"200"}},
         L"FL+900"},
        {"centre to top",
         1,
         fl.c_str(),
         L"FL+1",
         {{kHeightId, L"1000"}, {L"$ANO", L"3"}, {L"$P40", L"200"}},
         L"FL+1100"},
        {"bottom to top", 1, fl.c_str(), L"FL+1", Rebased(L"1000", L"BOP", L"3"), L"FL+1200"},
        {"top to centre", 1, fl.c_str(), L"FL+1", Rebased(L"1000", L"TOP", L"1"), L"FL+900"},
        {"top to bottom", 1, fl.c_str(), L"FL+1", Rebased(L"1000", L"TOP", L"2"), L"FL+800"},
        {"wanted base already there", 1, fl.c_str(), L"FL+1", Rebased(L"1000.4", L"BOP", L"2"),
         L"FL+1000"},
        {"other wanted value",
         1,
         fl.c_str(),
         L"FL+1",
         {{kHeightId, L"1000"}, {L"$ANO", L"7"}, {L"$P40", L"200"}},
         L"FL+1100"},
        {"base words are case-sensitive", 1, fl.c_str(), L"FL+1", Rebased(L"1000", L"bop", L"2"),
         L"FL+900"},
        {"size keeps its unit", 1, size.c_str(), L"100A", {{kDiameterId, L"150"}}, L"150A"},
        {"size with decimals", 1, size.c_str(), L"1.25sq", {{kDiameterId, L"2.0"}}, L"2.0sq"},
        {"size without unit", 1, size.c_str(), L"100", {{kDiameterId, L"150"}}, L"150"},
        {"size of a box",
         1,
         size.c_str(),
         L"100A",
         {{kWidthId, L"300"}, {L"S122", L"200"}},
         L"300X200"},
        {"double-byte old size", 1, size.c_str(), L"１００Ａ", {{kDiameterId, L"150"}}, L"150"},
        {"double-byte new size", 1, size.c_str(), L"100A", {{kDiameterId, L"φ150"}}, L"φ150"},
        {"use", 1, use.c_str(), L"排水", {{kUseId, L"給水"}}, L"給水"},
        {"other layer keeps its string", 1, L"NOTE", L"memo", {{kUseId, L"給水"}}, L"memo"},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own pair of lines, 100 above the previous one, because all the cases
        // share one drawing.
        const double y = 2000 + 100 * row++;
        const host::ObjectId old = Line(L"RT-S01", {0, y, 0}, {{c.layer, {10, 2, 0}, c.oldText}});
        // The target starts without texts, so the copy is a new text and takes the new wording. A
        // text already there would keep its own, as the next test shows.
        const host::ObjectId target = Line(L"RT-N01", {500, y, 0}, {}, c.attributes);
        host::StringList layers{c.layer};
        // In this use the list is input: it names the source texts to copy. In the collecting test
        // above the same argument receives the texts that were found.
        host::ObjectIdList texts{TextsOf(old).at(0).id};
        host::Matrix3d move = host::Matrix3d::Translation({0, 5, 0});
        RuleComn_annotation(c.mode, target, layers, texts, &move);
        const auto copied = TextsOf(target);
        ASSERT_EQ(copied.size(), 1u);
        EXPECT_EQ(copied[0].text, c.expected);
        EXPECT_EQ(copied[0].layer, c.layer);
        // The source at (10,2) moved by (0,5) gives (10,7). The target's own insertion at x 500
        // does not enter, since the position is in block coordinates.
        EXPECT_TRUE(copied[0].at.IsEqualTo({10, 7, 0})) << "moved by the transform";
        EXPECT_EQ(Strings(old), (std::vector<std::wstring>{c.oldText})) << "source unchanged";
    }
}

TEST_F(RouteTextTest, ATextAlreadyInTheBlockTakesTheSourcesPlaceAndKeepsItsWording)
{
    const host::ObjectId old = OldLine();
    // The target has a height text but no size or use text, so one call covers both the replaced
    // and the added case. Its height attribute of 77 must not appear anywhere, as the existing
    // "FL+9" keeps its wording.
    const host::ObjectId target =
        Line(L"RT-N02", {0, 1300, 0}, {{KXANNOFL_LAYER, {0, 0, 0}, L"FL+9"}},
             {{kHeightId, L"77"}, {kDiameterId, L"65"}});
    const host::ObjectId kept = TextsOf(target).at(0).id;
    const auto sources = TextsOf(old);
    host::StringList layers = AnnotationLayers();
    host::ObjectIdList texts{sources[0].id, sources[1].id, sources[2].id};
    host::Matrix3d move = host::Matrix3d::Translation({1, 1, 0});
    const host::Matrix3d result = RuleComn_annotation(1, target, layers, texts, &move);
    // The result is the placement of the target and not the transform passed in, which only moves
    // the copied texts.
    EXPECT_TRUE(result.IsEqualTo(host::Matrix3d::Translation({0, 1300, 0})));

    const auto copied = TextsOf(target);
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_EQ(copied[0].id, kept) << "the id stays";
    EXPECT_EQ(copied[0].text, L"FL+9");
    // The source position (10,2) moved by (1,1). The text stood at (0,0) before, so its place is
    // taken from the source and not shifted from its own.
    EXPECT_TRUE(copied[0].at.IsEqualTo({11, 3, 0})) << "placed like the source";
    // The height source was used up; the size and use sources are added with new wording.
    EXPECT_EQ(copied[1].text, L"65A");
    EXPECT_TRUE(copied[1].at.IsEqualTo({21, 3, 0}));
    // A missing use attribute gives an empty text, not a skipped one, so the block still ends up
    // with three texts.
    EXPECT_EQ(copied[2].text, L"");  // no S303
    EXPECT_EQ(Strings(old), (std::vector<std::wstring>{L"FL+1200", L"100A", L"排水", L"memo"}));
}

TEST_F(RouteTextTest, ARefusedHandOverIsReportedAndTheOldTextStays)
{
    const host::ObjectId old = OldLine();
    const host::ObjectId target = Line(
        L"RT-N03", {0, 1400, 0}, {{KXANNOSIZE_LAYER, {0, 0, 0}, L"25A"}}, {{kDiameterId, L"32"}});
    {
        auto layers = host::OpenForRead<host::LayerTable>(builder.Db().LayerTableId());
        auto id = layers->GetId(KXANNOSIZE_LAYER);
        ASSERT_TRUE(id);
        // The table is needed only to find the layer's id, so it is closed before the layer itself
        // is opened for writing. The scope then closes the layer too, so that the call under test
        // meets a locked layer and not one that is still open.
        layers.Close();
        auto layer = host::OpenForWrite<host::LayerRecord>(*id);
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    // Earlier output is cleared so that the message found below must come from this call.
    host::Transcript::Get().Clear();
    host::StringList layers{KXANNOSIZE_LAYER};
    host::ObjectIdList texts{TextsOf(old).at(1).id};
    // The default matrix is the identity, so a text that was handed over would land at the source
    // position (20,2). Finding it still at (0,0) at the end shows that the existing text was left
    // alone.
    host::Matrix3d move;
    RuleComn_annotation(1, target, layers, texts, &move);
    EXPECT_NE(host::Transcript::Get().Text().find(L"注記作図エラー"), std::wstring::npos);
    const auto after = TextsOf(target);
    // Exactly one text with the old wording means that the refused copy was neither added beside
    // the old text nor put in its place.
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].text, L"25A");
    EXPECT_TRUE(after[0].at.IsEqualTo({0, 0, 0}));
}

TEST_F(RouteTextTest, CopyingWithoutATransformChangesNothing)
{
    const host::ObjectId old = OldLine();
    const host::ObjectId target = Line(L"RT-N04", {30, 1500, 0}, {}, {{kHeightId, L"10"}});
    host::StringList layers = AnnotationLayers();
    host::ObjectIdList texts{TextsOf(old).at(0).id};
    // Mode 1 with a source text and a fitting attribute would normally copy. The null transform
    // alone turns the call into a query for the target's placement.
    const host::Matrix3d result = RuleComn_annotation(1, target, layers, texts, nullptr);
    EXPECT_TRUE(result.IsEqualTo(host::Matrix3d::Translation({30, 1500, 0})));
    EXPECT_TRUE(TextsOf(target).empty());
}

}  // namespace
}  // namespace kxcomn_test
