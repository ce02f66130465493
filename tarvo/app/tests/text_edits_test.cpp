// The text-height, attribute and part-data commands on a small drawing of program objects: texts
// scaled by settings and patterns, a shared definition scaled once, floor and type records, the
// parametric data printed, and the size text of a programmed elbow.
#include "tarvo/app/text_edits.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/routeedit/rework/part_size_text.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/expressions.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace tarvo::testing {
namespace {

// The commands run without a user: a test builds objects in a new drawing, selects them with
// SetPickFirst or queues picks, queues the typed answers, calls the command, and then reads the
// result back from the drawing or the transcript. Answers must be queued before the call, because
// the command takes them while it runs. The helpers build the objects the tests share: a pipe
// definition with two texts, and references to it with or without the program's own data. Tests
// that change the drawing in earnest end by saving it and running the audit script over the
// result.
class TextEditsTest : public TarvoTest {
protected:
    // The base class goes first: it empties the test's root, creates the folders written to below
    // and closes the drawings of an earlier test.
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        // UseSettingsText sets the name only in the plug-in's own settings; the kxcomn code is
        // told separately and must get the same name.
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        // The base SetUp has already filled the System folder from the test data, so overwriting
        // is allowed in case that brought a KxConfig.ini of its own.
        fs::copy_file(TestData() / "text_height" / "KxConfig.ini", SystemDir() / "KxConfig.ini",
                      fs::copy_options::overwrite_existing);
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        // The layers have to exist before any object is put on them: the helpers below discard the
        // result of SetLayer, so a missing layer would not be reported where it happens.
        for (const wchar_t* layer : {L"PIPE", L"_kx_note", L"TITLE", L"_K", L"OTHER"})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
    }

    void TearDown() override
    {
        // The base class does not reset this name, so it is taken back here and does not reach the
        // next test.
        KxComn_SetIniFile(nullptr);
        TarvoTest::TearDown();
    }

    host::Database& Db() { return m_doc->GetDatabase(); }

    host::ObjectId AddTo(host::ObjectId block, std::unique_ptr<host::Entity> entity)
    {
        // The block is open for writing until this function returns, so callers should not hold it
        // open themselves. If the append fails, the test is marked as failed but goes on with a
        // null id.
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        auto id = record->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    // Without a block the text goes into model space; with one it becomes part of that definition.
    host::ObjectId Text(const wchar_t* layer, double height, host::ObjectId block = {})
    {
        auto text = std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"T", height);
        (void)text->SetLayer(layer);
        return AddTo(block.IsNull() ? Db().ModelSpaceId() : block, std::move(text));
    }
    // An anonymous pipe definition holding a text of height 2 and a multi-line text of height 3.
    host::ObjectId PipeDefinition(host::ObjectId& text, host::ObjectId& mtext)
    {
        host::ObjectId block;
        {
            // The inner scope closes the block table before the new block is opened to receive its
            // entities.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            // The same name is passed for every definition, and a test may add several of them to
            // one drawing.
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
            EXPECT_TRUE(added);
            block = added ? *added : host::ObjectId{};
        }
        (void)AddTo(block,
                    std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
        text = Text(L"0", 2.0, block);
        mtext = AddTo(block, std::make_unique<host::MText>(host::Point3d(0, 0, 0), L"M", 3.0));
        // The element name is stored on the definition, not on its references; EntityKind prints
        // it from there.
        EXPECT_EQ(hostutil::WriteXDataStrings(block, kKxElementApp, {L"RT_PIPE"}),
                  hostutil::XDataWrite::Written);
        return block;
    }
    // With programObject false the reference carries neither KX_LINK nor KX_ATTR, which is how the
    // tests get an ordinary block that the text-height command must leave alone.
    host::ObjectId Reference(host::ObjectId block, bool programObject = true)
    {
        auto reference = std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block);
        (void)reference->SetLayer(L"PIPE");
        // The reference joins the drawing first, because the extended data is written through its
        // object id.
        const host::ObjectId id = AddTo(Db().ModelSpaceId(), std::move(reference));
        if (programObject) {
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"0|1|2|3|01|0"}),
                      hostutil::XDataWrite::Written);
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", {L"S501|P|1|1|", L"PART"}),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }

    // Covers both kinds of text, which name their height differently. Anything else gives 0.0, a
    // height no test expects, so a wrong id shows up as a failed comparison.
    static double HeightOf(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (const auto* text = host::Cast<host::Text>(&*entity))
            return text->Height();
        if (const auto* mtext = host::Cast<host::MText>(&*entity))
            return mtext->TextHeight();
        return 0.0;
    }
    // An object without KX_ATTR gives an empty list, so a comparison fails with readable output
    // instead of stopping the run.
    static host::StringList Attributes(host::ObjectId id)
    {
        return hostutil::XDataStrings(id, L"KX_ATTR").value_or(host::StringList{});
    }

    // Checks that the edited drawing can still be written and passes the audit. The script is
    // given the whole root folder, its output is kept in audit.txt there, and any exit status but
    // 0 fails the test.
    void SaveAndAudit()
    {
        // A failed write leaves only this helper, not the calling test; the audit is then skipped,
        // as there is no drawing to look at.
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "out.dxf"));
        const std::string command = "/usr/bin/python3 " + std::string(KX_SOURCE_ROOT) +
                                    "/tools/audit_dxf.py " + Root().string() + " > " +
                                    (Root() / "audit.txt").string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    // Not owned: the document manager holds the drawing, and the base TearDown closes it.
    host::Document* m_doc = nullptr;
};

TEST(TextLayerPatternTest, PatternsMatchAsTheSettingsDescribe)
{
    struct Case {
        const wchar_t* layer;
        const wchar_t* pattern;
        bool matches;
    };
    // A trailing * leaves a stem that the layer name must begin with. For _KX_* the stem has four
    // characters, so _K is too short to match. For * alone the stem is empty, so even an empty
    // layer name matches, while an empty pattern does not match TITLE.
    const Case cases[] = {
        {L"_kx_note", L"_KX_*", true},   // the stem without case
        {L"_K", L"_KX_*", false},        // shorter than the stem
        {L"_KX_", L"_KX_*", true},       // the stem alone
        {L"PIPE_KX_", L"_KX_*", false},  // the stem elsewhere
        {L"anything", L"*", true},      {L"", L"*", true},
        {L"TITLE", L"", false},      // an empty pattern
        {L"title", L"TITLE", true},  // whole name without case
        {L"TITLE2", L"TITLE", false},   {L"TITL", L"TITLE", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLayerMatches(c.layer, c.pattern), c.matches)
            << host::ToUtf8(c.layer) << " ~ " << host::ToUtf8(c.pattern);
}

TEST_F(TextEditsTest, TextHeightsFollowTheSettingsAndASharedDefinitionIsScaledOnce)
{
    host::ObjectId inner;
    host::ObjectId innerM;
    const host::ObjectId pipe = PipeDefinition(inner, innerM);
    // Two selected references to one definition: scaling once per reference would take its text
    // from 2.0 to 0.5 instead of 1.0.
    const host::ObjectId first = Reference(pipe);
    const host::ObjectId second = Reference(pipe);
    host::ObjectId plainText;
    host::ObjectId plainM;
    // Selected like the others but without KX_ATTR, so the texts in its definition must keep their
    // heights.
    const host::ObjectId plain = Reference(PipeDefinition(plainText, plainM), false);

    const host::ObjectId onPattern = Text(L"_kx_note", 2.0);
    // Asked for in lower case, while SetUp adds the layer as TITLE.
    const host::ObjectId onName = Text(L"title", 2.0);
    const host::ObjectId shortLayer = Text(L"_K", 2.0);
    // This text and the next two lie on OTHER, which no pattern covers. Only the application data
    // attached to the first two can bring them in, and the third shows that the layer alone does
    // not.
    const host::ObjectId leader = Text(L"OTHER", 2.0);
    ASSERT_EQ(hostutil::WriteXDataStrings(leader, L"KX_ANNO_LEADER", {L"1"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId listedApp = Text(L"OTHER", 2.0);
    ASSERT_EQ(hostutil::WriteXDataStrings(listedApp, L"KX_SIGN", {L"1"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId other = Text(L"OTHER", 2.0);

    m_doc->SetPickFirst(
        {first, second, plain, onPattern, onName, shortLayer, leader, listedApp, other});
    // With objects selected the factor is the only answer queued; the yes or no of the next test
    // belongs to a run on the whole drawing.
    host::InputQueue::Get().Push(host::TypedText{L"0.5"});
    ChangeAllTextHeight();

    struct Expected {
        const char* what;
        host::ObjectId id;
        double height;
    };
    // The factor 0.5 turns 2.0 into 1.0 and 3.0 into 1.5; a height still at 2.0 means the text was
    // passed over.
    const Expected expected[] = {
        {"text of the shared definition, once", inner, 1.0},
        {"multi-line text of the shared definition, once", innerM, 1.5},
        {"definition of a reference without KX_ATTR", plainText, 2.0},
        {"layer pattern _KX_*", onPattern, 1.0},
        {"layer name TITLE", onName, 1.0},
        {"layer shorter than the pattern", shortLayer, 2.0},
        {"KX_ANNO_LEADER, always listed", leader, 1.0},
        {"an application of the settings", listedApp, 1.0},
        {"no application, no pattern", other, 2.0},
    };
    for (const Expected& e : expected)
        EXPECT_DOUBLE_EQ(HeightOf(e.id), e.height) << e.what;
    SaveAndAudit();
}

TEST_F(TextEditsTest, TheWholeDrawingIsScaledOnlyAfterYes)
{
    const host::ObjectId title = Text(L"TITLE", 4.0);
    struct Case {
        int answer;
        double height;
    };
    // Both cases work on the same text, so their order matters: No comes first and must leave 4.0,
    // then Yes doubles it to 8.0.
    for (const Case c : {Case{host::kIdNo, 4.0}, Case{host::kIdYes, 8.0}}) {
        // The factor is asked for before the question, so the answers are queued in that order.
        host::InputQueue::Get().Push(host::TypedText{L"2"});
        host::InputQueue::Get().Push(host::MessageBoxAnswer{c.answer});
        ChangeAllTextHeight();
        EXPECT_DOUBLE_EQ(HeightOf(title), c.height);
    }
    // No answer to the question is queued this time, since the command has to stop at the factor.
    host::InputQueue::Get().Push(host::EscapeKey{});  // a cancelled factor changes nothing
    ChangeAllTextHeight();
    EXPECT_DOUBLE_EQ(HeightOf(title), 8.0);
}

TEST_F(TextEditsTest, FloorAndTypeRecordsAreAppendedOrSet)
{
    host::ObjectId t;
    host::ObjectId m;
    const host::ObjectId pipe = PipeDefinition(t, m);
    const host::ObjectId bare = Reference(pipe);
    const host::ObjectId filled = Reference(pipe);
    // Writing replaces the whole list that Reference put there, which is why S501 and PART are
    // absent from the expected result for this object.
    ASSERT_EQ(
        hostutil::WriteXDataStrings(
            filled, L"KX_ATTR", {L"SI02|1F|6|1|99|1|1|", L"CTYP|AB|9|1|9|1|", L"FGTP|7|9|1|9|1|"}),
        hostutil::XDataWrite::Written);

    // The selection is set again before each command, so that all three work on the same two
    // objects whatever the one before did with it.
    m_doc->SetPickFirst({bare, filled});
    // Typed in lower case on purpose: the stored floor is 2F.
    host::InputQueue::Get().Push(host::TypedText{L"2f"});
    Floor();
    m_doc->SetPickFirst({bare, filled});
    // Nothing is typed for this command. An object without a CTYP record gets FF, and one that has
    // a record keeps its value, AB, which is printed.
    TypeCode();
    m_doc->SetPickFirst({bare, filled});
    host::InputQueue::Get().Push(host::TypedText{L"12"});
    TypeNumber();

    // New records go to the end of the list in the order the commands ran, after the entries
    // already there.
    EXPECT_EQ(Attributes(bare), (host::StringList{L"S501|P|1|1|", L"PART", L"SI02|2F|6|1|99|1|1|",
                                                  L"CTYP|FF|9|1|9|1|", L"FGTP|12|9|1|9|1|"}));
    // Existing records are changed in place: 1F becomes 2F and 7 becomes 12, while the fields
    // behind the value and the order of the records stay as they were.
    EXPECT_EQ(Attributes(filled),
              (host::StringList{L"SI02|2F|6|1|99|1|1|", L"CTYP|AB|9|1|9|1|", L"FGTP|12|9|1|9|1|"}));
    EXPECT_NE(host::Transcript::Get().Text().find(L"\nCTYP=[AB]"), std::wstring::npos);
    SaveAndAudit();
}

TEST_F(TextEditsTest, EntityKindPrintsTheProgrammedDataAndThePartName)
{
    host::ObjectId t;
    host::ObjectId m;
    const host::ObjectId elbow = PipeDefinition(t, m);
    // The data sits on the definition while the command is given the reference, so the command has
    // to go from one to the other.
    ASSERT_EQ(hostutil::WriteXDataStrings(elbow, L"KX_PROG_PARTS", {L"A:1", L"R2:150.000000"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId part = Reference(elbow);
    // A plain line in the same selection, with no part data, must not keep the part's data from
    // being printed.
    const host::ObjectId line =
        AddTo(Db().ModelSpaceId(),
              std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    m_doc->SetPickFirst({part, line});
    // Emptied just before the call, so the search below sees only what this command prints.
    host::Transcript::Get().Clear();
    EntityKind();
    EXPECT_NE(
        host::Transcript::Get().Text().find(L"++++++++ﾌﾟﾛｸﾞﾗﾑ継手+++++++++\nA:1\nR2:150.000000\n"
                                            L"++++++++++++++++++++++++++++\nRT_PIPE"),
        std::wstring::npos)
        << host::ToUtf8(host::Transcript::Get().Text());
}

TEST_F(TextEditsTest, PartSizeTextReadsTheBendRadiusOfProgrammedElbows)
{
    host::ObjectId t;
    host::ObjectId m;
    const host::ObjectId elbowBlock = PipeDefinition(t, m);
    // The ids in t and m are overwritten here; this test does not use the texts, only the
    // definitions.
    const host::ObjectId halfBlock = PipeDefinition(t, m);
    ASSERT_EQ(hostutil::WriteXDataStrings(elbowBlock, L"KX_PROG_PARTS", {L"R2:150.000000"}),
              hostutil::XDataWrite::Written);
    // Trailing zeros are dropped from the stored radius but a real fraction stays: 12.500 becomes
    // 12.5, and 150.000000 becomes 150.
    ASSERT_EQ(hostutil::WriteXDataStrings(halfBlock, L"KX_PROG_PARTS", {L"R2:12.500"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId elbow = Reference(elbowBlock);
    const host::ObjectId half = Reference(halfBlock);
    host::ObjectId plainT;
    host::ObjectId plainM;
    const host::ObjectId plainBlock = PipeDefinition(plainT, plainM);
    const host::ObjectId plain = Reference(plainBlock);
    // A definition with an arc but no KX_PROG_PARTS record, so the radius can come only from the
    // geometry.
    const host::ObjectId bendBlock = PipeDefinition(plainT, plainM);
    (void)AddTo(bendBlock, std::make_unique<host::Arc>(host::Point3d(0, 0, 0),
                                                       host::Vector3d(0, 0, 1), 150.0, 0.0, 1.5));
    const host::ObjectId bend = Reference(bendBlock);
    {
        // The scope closes the reference again before GetPartSizeText has to read it. The scale
        // belongs to the reference, not to the arc, so the radius of 150 has to be multiplied by 2
        // to give 300.
        auto opened = host::OpenForWrite<host::BlockReference>(bend);
        ASSERT_TRUE(host::Succeeded(opened->SetScaleFactors(host::Scale3d(2.0))));
    }
    struct Case {
        host::ObjectId part;
        int kind;
        int result;
        const wchar_t* text;
    };
    // The result alone does not tell whether a text was found: the wiring bend returns -1 although
    // it yields 300. The text is therefore compared in every case, starting from a value that
    // shows whether it was left alone or emptied.
    const Case cases[] = {
        {elbow, 1, 0, L"150"},   {half, 1, 0, L"12.5"},
        {plain, 1, -1, L"keep"},  // no record: the text stays
        {elbow, 4, -1, L"keep"},  // another route kind
        {bend, 3, -1, L"300"},    // a wiring bend: its arc, scaled
        {plain, 3, -1, L""},      // no arc: emptied
    };
    for (const Case& c : cases) {
        std::wstring text = L"keep";
        EXPECT_EQ(GetPartSizeText(c.part, c.kind, text), c.result);
        EXPECT_EQ(text, c.text);
    }
}

// The same picks are made in a route piece and in equipment, so a difference in the outcome can
// come only from the kind of part.
TEST_F(TextEditsTest, BlockInEraseTakesSymbolsAndNotesOutOfRoutePiecesOnly)
{
    const wchar_t* symbolLayer = L"_KX_経路記号";
    ASSERT_TRUE(host::FindOrAddLayer(Db(), symbolLayer));
    ASSERT_TRUE(host::FindOrAddLayer(Db(), L"_KX_CONNECT"));
    ASSERT_TRUE(host::FindOrAddLayer(Db(), L"PIPE"));
    // A route piece (0,0)-(100,0) whose line is broken for a route symbol at its middle, with a
    // note, and equipment drawn the same way with a note.
    struct Part {
        host::ObjectId block, reference, note, symbol;
    };
    // Both parts get identical geometry; the name written to the definition is the only thing that
    // tells RT-P from KK-E.
    const auto makePart = [&](const wchar_t* partName) {
        Part part;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            part.block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        // The gap runs from 40 to 60, around the circle of radius 5 at 50, which covers 45 to 55.
        for (const auto& [from, to] : {std::pair{0.0, 40.0}, std::pair{60.0, 100.0}}) {
            auto line = std::make_unique<host::Line>(host::Point3d(from, 0, 0),
                                                     host::Point3d(to, 0, 0));
            (void)line->SetLayer(L"PIPE");
            (void)AddTo(part.block, std::move(line));
        }
        // Connection points at the outer ends of the two lines, so the part still runs from 0 to
        // 100 in spite of the gap.
        for (const double x : {0.0, 100.0}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
            (void)point->SetLayer(L"_KX_CONNECT");
            (void)AddTo(part.block, std::move(point));
        }
        auto circle =
            std::make_unique<host::Circle>(host::Point3d(50, 0, 0), host::Vector3d(0, 0, 1), 5.0);
        (void)circle->SetLayer(symbolLayer);
        part.symbol = AddTo(part.block, std::move(circle));
        part.note = Text(L"_kx_note", 2.0, part.block);
        EXPECT_EQ(hostutil::WriteXDataStrings(part.block, kKxElementApp, {partName}),
                  hostutil::XDataWrite::Written);
        part.reference = Reference(part.block);
        return part;
    };
    const Part piece = makePart(L"RT-P");
    const Part equipment = makePart(L"KK-E");
    // Despite its name this is a text: it lies in the route piece like the note, and only its
    // layer differs.
    const host::ObjectId pieceLine = Text(L"OTHER", 2.0, piece.block);  // not on a _KX_ layer

    // A pick inside a block is given as a path of handles, the reference first and then the entity
    // within its definition.
    const auto pick = [](host::ObjectId holder, host::ObjectId member) {
        host::InputQueue::Get().Push(
            host::PickByHandle{{holder.GetHandle().ToText(), member.GetHandle().ToText()}});
    };
    pick(piece.reference, piece.note);
    pick(piece.reference, pieceLine);
    pick(piece.reference, piece.symbol);
    pick(equipment.reference, equipment.note);
    pick(equipment.reference, equipment.symbol);
    // Enter ends the picking; it has to follow the last pick.
    host::InputQueue::Get().Push(host::EnterKey{});
    ClearPendingCalls();
    BlockInErase();

    // An id that can no longer be opened for reading counts as erased.
    const auto erased = [](host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); };
    EXPECT_TRUE(erased(piece.note));
    EXPECT_TRUE(erased(piece.symbol));
    EXPECT_FALSE(erased(pieceLine)) << "a text on another layer is no note";
    EXPECT_FALSE(erased(equipment.note)) << "equipment keeps its notes";
    EXPECT_FALSE(erased(equipment.symbol));
    // Only the symbol's gap is closed, on the route piece.
    const auto bodyLines = [](host::ObjectId block) {
        // Each line is stored from its smaller to its larger x and the list is sorted, so neither
        // the direction nor the order in which lines were drawn matters. Touching lines are not
        // merged.
        std::vector<std::pair<double, double>> spans;
        for (const host::ObjectId id : host::OpenForRead<host::BlockRecord>(block)->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == L"PIPE")
                spans.emplace_back(std::min(line->Start().x, line->End().x),
                                   std::max(line->Start().x, line->End().x));
        std::sort(spans.begin(), spans.end());
        return spans;
    };
    using Spans = std::vector<std::pair<double, double>>;
    // One span is expected, so the two halves must end up as a single line; 0 to 40, 40 to 60 and
    // 60 to 100 would not pass.
    EXPECT_EQ(bodyLines(piece.block), (Spans{{0.0, 100.0}}));
    EXPECT_EQ(bodyLines(equipment.block), (Spans{{0.0, 40.0}, {60.0, 100.0}}));
    // The state that marks a symbol removal in progress must be off again once the command has
    // returned.
    EXPECT_FALSE(IsRemovingRouteSymbol());
    SaveAndAudit();
}

// The command does not read any data itself: it leaves an expression with the document, and the
// test looks at that queue without running it.
TEST_F(TextEditsTest, AttDisplayQueuesTheDataListExpression)
{
    AttDisplay();
    const auto& pending = m_doc->PendingStrings();
    // Ends the test on an empty queue, before front() is called on it.
    ASSERT_EQ(pending.size(), 1u);
    // Compared exactly, including the space at the end.
    EXPECT_EQ(pending.front().text, L"(entget (car(entsel))(list \"*\")) ");
    EXPECT_FALSE(pending.front().options.activate);
    EXPECT_TRUE(pending.front().options.wrapUpInactive);
}

}  // namespace
}  // namespace tarvo::testing
