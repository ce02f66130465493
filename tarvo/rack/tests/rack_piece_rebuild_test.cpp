// Rebuilding straight rack pieces: the piece makers of the route rules, the length they hand back,
// the join of two collinear pieces, the end lines of joined main-beam pieces and duplicate risers.
#include "tarvo/rack/rack_piece_rebuild.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_builder.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_piece_block.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_route_mark.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/plugin_settings.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/routeedit/route_replace.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/layer_record.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::rack {
namespace {

// Remakes, joins, redraws and replaces straight rack pieces and checks both the drawing and the
// records that come out. RackPiece builds the usual input, a placed piece with link and attribute
// data, and the helpers EndLines, SideLines and TextsOn read back the block behind a piece.
// Current size, level, beam style, hide switch and the installed piece builder are shared state,
// so a test sets them before the call that depends on them. Results come back as ids, and whether
// an old piece survives differs between the operations.
class RackPieceRebuildTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        builder.emplace();
    }
    void TearDown() override
    {
        // Documents registered by a test that stopped early would otherwise still count as plan
        // and section in the next test.
        CSecCtrl::Clear();
        builder.reset();
        TarvoTest::TearDown();
    }

    // A placed main-beam (style 0) or sub-beam (1) rack piece from a to b, width 300, height 100.
    host::ObjectId RackPiece(host::Point3d a, host::Point3d b, int style = 0)
    {
        // The drawer takes the beam style from this variable, not from an argument. It is put back
        // to 0 below so that later drawing in the same test is not affected.
        RackStraightPieceStyle = style;
        host::BlockReference* raw = nullptr;
        EXPECT_EQ(MakeRouteMarkBlock(raw), 0);
        // The raw pointer comes back owning the new reference, so it is wrapped at once; ownership
        // passes to model space when the piece is appended.
        std::unique_ptr<host::BlockReference> reference(raw);
        const host::Line axis(a, b);
        EXPECT_EQ(RackCore_DrawPieceBlock(&axis, a, b, reference.get(), 300, false, L"", 0), 0);
        RackStraightPieceStyle = 0;
        // The id is declared outside the scope so that model space is closed again before the
        // records are written through it. Field 1 of the link record carries the style; S121, S122
        // and S401 carry width 300, height 100 and level 2500.
        host::ObjectId id;
        {
            auto space =
                host::OpenForWrite<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
            id = *space->AppendEntity(std::move(reference));
        }
        (void)hostutil::WriteXDataStrings(
            id, kxcomn::kLinkApp, {host::Format(L"4|%d|01|LRDF0|||0|", style)});
        (void)hostutil::WriteXDataStrings(
            id, kxcomn::kAttributeApp,
            {L"S121|300|2|1|99|1|", L"S122|100|2|1|99|1|", L"S401|2500|2|1|99|1|"});
        return id;
    }
    // The lines of the piece's block across its axis, off the hidden-line layer.
    static int EndLines(host::ObjectId piece)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // A line is across the axis when its two x values agree within 1e-6 and it is longer than
        // 1. This works in block coordinates because the pieces measured here run along x.
        int count = 0;
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id);
                line && line->Layer() != KXHIDE_LAYER &&
                std::fabs(line->Start().x - line->End().x) < 1e-6 &&
                line->Start().DistanceTo(line->End()) > 1.0)
                ++count;
        return count;
    }
    // Returns the lines in block order without filtering. Callers take the first two as the side
    // lines, so a change in the drawing order would break them.
    static std::vector<std::pair<host::Point3d, host::Point3d>> SideLines(host::ObjectId piece)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        std::vector<std::pair<host::Point3d, host::Point3d>> lines;
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                lines.emplace_back(line->Start(), line->End());
        return lines;
    }

    // The texts of the piece's block on the layer.
    static std::vector<std::wstring> TextsOn(host::ObjectId piece, const std::wstring& layer)
    {
        std::vector<std::wstring> texts;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id);
                text && host::EqualCaseless(text->Layer(), layer))
                texts.push_back(text->TextString());
        return texts;
    }
    // Held as an optional so that it is created after the base set-up and destroyed before the
    // base tear-down.
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
};

TEST_F(RackPieceRebuildTest, MakersOnAPlainRouteLine)
{
    const host::ObjectId plain = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 4);
    host::Line line({0, 0, 0}, {1500, 0, 0});
    host::ObjectId made;
    double length = -1;
    // The call succeeds without making anything, so a caller has to test the id and not just the
    // return code. The length stays at -1 too.
    EXPECT_EQ(RackCore_MakePieceOwnSize(plain, &line, {0, 0, 0}, {1500, 0, 0}, &made, &length), 0);
    EXPECT_TRUE(made.IsNull()) << "a plain route line is no rack piece of its own size";
    EXPECT_EQ(length, -1.0);
    ASSERT_EQ(
        RackCore_MakePieceCurrentSize(plain, &line, {0, 0, 0}, {1500, 0, 0}, &made, &length), 0);
    ASSERT_FALSE(made.IsNull());
    const std::wstring name = duct::PartNameOf(made);
    EXPECT_TRUE(host::StartsWithCaseless(name, L"RT")) << host::ToUtf8(name);
    EXPECT_FALSE(host::StartsWithCaseless(name, L"RTM")) << "a plain route line again";
    // The length follows the new line from 0 to 1500, not the 1000 of the old piece.
    EXPECT_EQ(length, 1500.0);
}

TEST_F(RackPieceRebuildTest, MakersOnARackPiece)
{
    const host::ObjectId piece = RackPiece({0, 0, 0}, {1000, 0, 0});
    // The current size differs from the piece's own 300 by 100, so each maker shows which of the
    // two it used.
    RackCurrentWidth = 600;
    RackCurrentHeight = 150;
    host::Line line({0, 0, 0}, {2000, 0, 0});
    struct Case {
        const char* name;
        int (*maker)(host::ObjectId, host::Line*, host::Point3d, host::Point3d, host::ObjectId*,
                     double*);
        // Half the drawn width: 300 / 2 = 150 for the piece's own size, 600 / 2 = 300 for the
        // current one. Keeping the style does not keep the width of a rack piece.
        double halfWidth;
    } cases[] = {
        {"own size", &RackCore_MakePieceOwnSize, 150},
        {"current size", &RackCore_MakePieceCurrentSize, 300},
        {"keeping the style", &RackCore_MakePieceKeepStyle, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId made;
        double length = 0;
        ASSERT_EQ(c.maker(piece, &line, {0, 0, 0}, {2000, 0, 0}, &made, &length), 0);
        ASSERT_FALSE(made.IsNull());
        EXPECT_TRUE(host::StartsWithCaseless(duct::PartNameOf(made), L"RTM"));
        EXPECT_EQ(length, 2000.0);
        const auto lines = SideLines(made);
        // A main-beam piece has more lines than its two sides, hence a lower bound rather than an
        // exact count.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_NEAR(std::fabs(lines[0].first.y), c.halfWidth, 1e-6);
        EXPECT_NEAR(std::fabs(lines[1].first.y), c.halfWidth, 1e-6);
    }
}

TEST_F(RackPieceRebuildTest, RemadePiecesCarryOneSetOfSizeAndLevelTexts)
{
    AutoAnnoNoteSettings& settings = AutoAnno_Settings().rack;
    // Both notes are switched on, since the test counts one size text and one level text in each
    // remade piece.
    settings.sizeEntry = true;
    settings.heightEntry = true;
    const host::ObjectId piece = RackPiece({0, 0, 0}, {1000, 0, 0});
    RackCurrentWidth = 600;
    RackCurrentHeight = 150;
    // The level differs from the 2500 stored in the piece, so the level text tells the stored
    // value from the current one.
    RackRouteLevel = 2700;
    host::Line line({0, 0, 0}, {4000, 0, 0});
    struct Case {
        const char* name;
        int (*maker)(host::ObjectId, host::Line*, host::Point3d, host::Point3d, host::ObjectId*,
                     double*);
        const wchar_t* size;
        double level;
    } cases[] = {
        {"own size", &RackCore_MakePieceOwnSize, L"300X100", 2500},
        {"current size", &RackCore_MakePieceCurrentSize, L"600X150", 2700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId made;
        // The length output may be null when the caller has no use for it.
        ASSERT_EQ(c.maker(piece, &line, {0, 0, 0}, {4000, 0, 0}, &made, nullptr), 0);
        ASSERT_FALSE(made.IsNull());
        const auto sizes = TextsOn(made, KXANNOSIZE_LAYER);
        // Exactly one text is expected: a maker that both copied the old note and wrote a new one
        // would leave two.
        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_NE(sizes[0].find(c.size), std::wstring::npos) << host::ToUtf8(sizes[0]);
        const auto levels = TextsOn(made, KXANNOFL_LAYER);
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_NE(levels[0].find(RackLevelText(settings.heightPrefix, c.level)),
                  std::wstring::npos)
            << host::ToUtf8(levels[0]);
    }
    // A plain route line re-made with its style gets the old piece's texts, once.
    const host::ObjectId plain = builder->Piece(
        L"RT-001", {0, 5000, 0}, {4000, 5000, 0}, 4,
        {{L"S121", L"400"}, {L"S122", L"120"}, {L"S401", L"3000"}});
    host::Line plainLine({0, 5000, 0}, {4000, 5000, 0});
    host::ObjectId made;
    ASSERT_EQ(RackCore_MakePieceKeepStyle(plain, &plainLine, {0, 5000, 0}, {4000, 5000, 0}, &made,
                                          nullptr),
              0);
    ASSERT_FALSE(made.IsNull());
    const auto sizes = TextsOn(made, KXANNOSIZE_LAYER);
    ASSERT_EQ(sizes.size(), 1u);
    // 400X120 comes from the old piece's S121 and S122. The current 600 by 150 would show here if
    // the maker had written the note from the shared sizes.
    EXPECT_NE(sizes[0].find(L"400X120"), std::wstring::npos) << host::ToUtf8(sizes[0]);
    // Re-made again from the noted piece: still one set.
    host::ObjectId again;
    // The input now carries notes of its own, which is the case in which texts could pile up with
    // every remake.
    ASSERT_EQ(RackCore_MakePieceKeepStyle(made, &plainLine, {0, 5000, 0}, {4000, 5000, 0}, &again,
                                          nullptr),
              0);
    ASSERT_FALSE(again.IsNull());
    EXPECT_EQ(TextsOn(again, KXANNOSIZE_LAYER).size(), 1u);
    EXPECT_EQ(TextsOn(again, KXANNOFL_LAYER).size(), 1u);
}

TEST_F(RackPieceRebuildTest, PiecesRedrawnInAnotherBeamRepresentation)
{
    AutoAnnoNoteSettings& settings = AutoAnno_Settings().rack;
    settings.sizeEntry = true;
    // Counts the lines on every layer, as the two beam styles are told apart here by their number
    // of lines.
    const auto lineCount = [](host::ObjectId piece) {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        int count = 0;
        for (const host::ObjectId id : block->EntityIds())
            count += host::OpenForRead<host::Line>(id) ? 1 : 0;
        return count;
    };
    // The style is the one to change to, so the old rack piece is drawn with 1 - style.
    struct Case {
        const char* name;
        bool plainLine;
        int style;
    } cases[] = {{"main beam to sub beam", false, 1},
                 {"sub beam to main beam", false, 0},
                 {"a plain route line", true, 1}};
    // Each case moves up by 2000, which keeps the pieces of different cases from touching.
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        y += 2000;
        const host::ObjectId old =
            c.plainLine ? builder->Piece(L"RT-001", {0, y, 0}, {3000, y, 0}, 4,
                                         {{L"S121", L"300"}, {L"S122", L"100"}, {L"S401", L"2500"}})
                        : RackPiece({0, y, 0}, {3000, y, 0}, 1 - c.style);
        // A piece drawn directly in the target style supplies the expected line count, so the test
        // does not depend on a fixed number of beam lines.
        const host::ObjectId drawnAlike = RackPiece({0, y + 500, 0}, {3000, y + 500, 0}, c.style);
        // The id is passed by reference and replaced with that of the new piece, so the old one is
        // kept aside for the checks. Other records that hold the old id would no longer lead to a
        // piece.
        host::ObjectId piece = old;
        ASSERT_EQ(RackCore_RedrawPieceWithKind(piece, c.style), 0);
        ASSERT_NE(piece, old);
        EXPECT_FALSE(host::OpenForRead<host::BlockReference>(old)) << "the old piece goes";
        EXPECT_TRUE(host::StartsWithCaseless(duct::PartNameOf(piece), L"RTM"));
        EXPECT_EQ(lineCount(piece), lineCount(drawnAlike)) << "drawn in the representation";
        // A style left behind would make the next piece come out in the wrong representation.
        EXPECT_EQ(RackStraightPieceStyle, 0) << "the drawing flag is restored";
        EXPECT_EQ(duct::AttrText(piece, L"S121"), L"300") << "the attributes copied";
        EXPECT_EQ(duct::AttrText(piece, L"S401"), L"2500");
        EXPECT_FALSE(duct::RecordStrings(piece, kxcomn::kLinkApp).empty());
        const std::vector<host::Point3d> ends = duct::ConnectPointsOf(piece);
        ASSERT_EQ(ends.size(), 2u);
        // The order of the ends must survive as well, since the start and end of the piece are
        // told apart by it.
        EXPECT_NEAR(ends[0].DistanceTo({0, y, 0}), 0.0, 1e-6);
        EXPECT_NEAR(ends[1].DistanceTo({3000, y, 0}), 0.0, 1e-6);
        EXPECT_EQ(TextsOn(piece, KXANNOSIZE_LAYER).size(), 1u) << "one set of size texts";
    }
    // Anything but a route piece stays.
    const host::ObjectId bend =
        builder->PartAt(L"RBL-001", {0, 0, 0}, {{-300, 0, 0}, {0, 300, 0}}, 4);
    host::ObjectId same = bend;
    // The return code is 0 although nothing was redrawn; a caller learns this from the unchanged
    // id.
    ASSERT_EQ(RackCore_RedrawPieceWithKind(same, 1), 0);
    EXPECT_EQ(same, bend);
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(bend));
}

TEST_F(RackPieceRebuildTest, RemadePiecesAreBrokenUnderTheHigherPartsTheyCross)
{
    (void)host::FindOrAddLayer(builder->Db(), L"PIPE");
    Settings().hideWidth1 = 50;
    Settings().hideWidth2 = 100;
    KxComn_SetScale(1.0);
    // The lines of the part's block, unerased, as text in block coordinates.
    const auto lines = [](host::ObjectId part) {
        // Lines are rounded to three decimals and sorted, so that entity order and tiny numeric
        // differences do not make two equal drawings look different.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        std::vector<std::string> found;
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id); line && !line->IsErased())
                found.push_back(host::ToUtf8(line->Layer()) +
                                host::ToUtf8(host::Format(L" %.3f,%.3f %.3f,%.3f", line->Start().x,
                                                          line->Start().y, line->End().x,
                                                          line->End().y)));
        std::sort(found.begin(), found.end());
        return found;
    };
    // The same re-make over a pipe at level 3000 crossing the piece's middle, with the hidden
    // lines switched on and off.
    std::vector<std::string> drawn[2];
    double x = 0;
    for (const bool hideOn : {true, false}) {
        SCOPED_TRACE(hideOn);
        // The switch has to be set before the piece is remade, because the remake itself does the
        // breaking.
        SetHideSwitch(hideOn);
        // The two runs lie 10000 apart so that neither pipe touches the other's piece. The texts
        // use block coordinates, which keeps the runs comparable.
        x += 10000;
        kxcomn_test::PartSpec pipe;
        pipe.name = L"RT-P01";
        // The pipe starts at y = -1000 and, turned by 90 degrees, runs 2000 up to y = 1000. It
        // crosses the piece, which spans x to x + 1000, at its middle.
        pipe.at = {x + 500, -1000, 0};
        pipe.rotationDeg = 90;
        pipe.connectMarks = {{0, 0, 0}, {2000, 0, 0}};
        pipe.codeLayerLines = {{L"PIPE", {2000, 0, 0}}};
        pipe.hiddenOutline = {{0, -25}, {2000, -25}, {2000, 25}, {0, 25}};
        pipe.linkKind = 1;
        // Level 3000 lies above the 2500 of the rack piece, so the rack piece is the one to be
        // broken.
        pipe.attributes = {{L"S401", L"3000"}};
        (void)builder->Place(pipe);
        const host::ObjectId piece = RackPiece({x, 0, 0}, {x + 1000, 0, 0});
        host::Line line({x, 0, 0}, {x + 1000, 0, 0});
        host::ObjectId made;
        ASSERT_EQ(RackCore_MakePieceOwnSize(piece, &line, {x, 0, 0}, {x + 1000, 0, 0}, &made,
                                            nullptr),
                  0);
        ASSERT_FALSE(made.IsNull());
        drawn[hideOn ? 0 : 1] = lines(made);
    }
    SetHideSwitch(false);
    // An empty list from the unbroken piece would make the comparison below pass for the wrong
    // reason.
    ASSERT_FALSE(drawn[1].empty());
    EXPECT_NE(drawn[0], drawn[1]) << "the piece is broken under the pipe";
}

TEST_F(RackPieceRebuildTest, SectionPieceIsDrawnWithItsHeightAsWidth)
{
    auto& manager = host::DocumentManager::Get();
    host::Document* section = manager.Adopt(host::Database::CreateDefault());
    host::Document* plan = manager.Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(manager.SetCurrent(*section), host::Status::Ok);
    // RackPiece appends to the working database, so this must follow the current document, or the
    // piece would land in the builder's drawing.
    host::SetWorkingDatabase(&section->GetDatabase());
    const host::DocumentLock lock(*section);
    // The piece is made before the document is registered as a section, so it starts as an
    // ordinary plan drawing and the remake alone has to switch to the section form.
    const host::ObjectId piece = RackPiece({0, 0, 0}, {1000, 0, 0});
    CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
    ASSERT_EQ(CSecCtrl::GetDocumentRole(section), CSecCtrl::kSectionDrawingRole);
    host::Line line({0, 0, 0}, {1000, 0, 0});
    host::ObjectId made;
    ASSERT_EQ(RackCore_MakePieceOwnSize(piece, &line, {0, 0, 0}, {1000, 0, 0}, &made, nullptr), 0);
    ASSERT_FALSE(made.IsNull());
    const auto lines = SideLines(made);
    ASSERT_EQ(lines.size(), 2u) << "a section piece shows its two side lines";
    // The height 100 gives sides at 50; the width 300 would put them at 150.
    EXPECT_NEAR(std::fabs(lines[0].first.y), 50.0, 1e-6) << "half the height";
    EXPECT_NEAR(std::fabs(lines[1].first.y), 50.0, 1e-6);
    // The registry is emptied and the builder's drawing made the working one again, so that the
    // tear-down finds the state that the set-up left.
    CSecCtrl::Clear();
    host::SetWorkingDatabase(&builder->Db());
}

TEST_F(RackPieceRebuildTest, LengthHandedBack)
{
    AddInSettings().realDecimals = 0;
    struct Case {
        // With no decimals 1234.5 must give 1235, so halves round up; rounding to the nearest even
        // number would give 1234.
        double length, expected;
    } wholeCases[] = {{999.7, 1000}, {999.4, 999}, {1234.5, 1235}};
    for (const Case& c : wholeCases)
        EXPECT_EQ(RackPieceLength(c.length), c.expected) << c.length;
    // With two decimals 999.456 becomes 999.46. The setting is shared, so the length handed back
    // by the makers depends on it.
    AddInSettings().realDecimals = 2;
    EXPECT_NEAR(RackPieceLength(999.456), 999.46, 1e-9);
}

TEST_F(RackPieceRebuildTest, CollinearPiecesJoin)
{
    struct Case {
        const char* name;
        host::Point3d secondEnd;
        bool joins;
    } cases[] = {
        {"meeting at 180 degrees", {1000, 0, 0}, true},
        {"2 degrees apart", {2000 + 1000 * std::cos(0.0349066), 1000 * std::sin(0.0349066), 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId first = RackPiece({0, 0, 0}, {1000, 0, 0});
        // The second runs back from its far end to the first piece's end, or on at 2 degrees.
        const host::ObjectId second = c.joins ? RackPiece({2500, 0, 0}, c.secondEnd)
                                              : RackPiece({1000, 0, 0}, c.secondEnd);
        const host::ObjectId group = builder->Group(L"*", {first, second});
        (void)group;
        {
            // The line type and weight are set on the first piece only, so finding them on the
            // joined piece shows which of the two it takes them from. The scope closes the piece
            // before the join opens it.
            auto entity = host::OpenForWrite<host::Entity>(first);
            ASSERT_TRUE(entity);
            ASSERT_EQ(entity->SetLinetype(L"ByBlock"), host::Status::Ok);
            ASSERT_EQ(entity->SetLineWeight(host::LineWeight::W050), host::Status::Ok);
        }
        host::ObjectId joined = first;
        // The queue is shared, so it is emptied first and the entries counted below come from the
        // join alone.
        ResetQueue3D();
        KxceComn_Suspend3D(1, false);
        RackCore_JoinPieces(joined, second);
        // Copied before the reset, which empties the queue the entries are read from.
        const KX3DParamList queued = Queue3D().gbl3DParamList;
        ResetQueue3D();
        if (!c.joins) {
            // The id passed in is cleared when the pieces do not fit. A caller that still needs
            // the first piece must keep its own copy of the id.
            EXPECT_TRUE(joined.IsNull());
            EXPECT_TRUE(queued.empty()) << "nothing reported";
            EXPECT_TRUE(host::OpenForRead<host::BlockReference>(first));
            EXPECT_TRUE(host::OpenForRead<host::BlockReference>(second));
            continue;
        }
        ASSERT_FALSE(joined.IsNull());
        EXPECT_FALSE(host::OpenForRead<host::BlockReference>(first)) << "both old pieces go";
        EXPECT_FALSE(host::OpenForRead<host::BlockReference>(second));
        const std::vector<host::Point3d> lengths = duct::LengthPointsOf(joined);
        ASSERT_EQ(lengths.size(), 2u);
        // The joined piece covers both old ones, 0 to 1000 and 1000 to 2500, and S304 must be
        // updated to the new length of 2500.
        EXPECT_NEAR(lengths[0].x, 0.0, 1e-6);
        EXPECT_NEAR(lengths[1].x, 2500.0, 1e-6);
        EXPECT_EQ(duct::AttrText(joined, L"S304"), L"2500");
        EXPECT_EQ(duct::AttrText(joined, L"S121"), L"300") << "the first piece's records";
        EXPECT_FALSE(duct::FirstRouteGroupOfKind(joined, 4).IsNull()) << "in the route group";
        auto made = host::OpenForRead<host::Entity>(joined);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Linetype(), L"ByBlock") << "the first piece's line type";
        EXPECT_EQ(made->GetLineWeight(), host::LineWeight::W050) << "and line weight";
        ASSERT_EQ(queued.size(), 1u) << "the joined piece is reported to the 3D view";
        EXPECT_EQ(queued[0].id, joined);
        EXPECT_EQ(queued[0].mode, 0) << "as a new object";
    }
}

TEST_F(RackPieceRebuildTest, JoinedMainBeamPiecesLoseTheirEndLines)
{
    struct Case {
        const char* name;
        int style;
        // The value -1 stands for unchanged: a sub-beam piece keeps whatever lines it had before.
        int endLinesLeft;
    } cases[] = {{"main beam", 0, 0}, {"sub beam", 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three pieces meet at x = 0 and x = 1000, so the middle one has a neighbour at both
        // ends and should lose both end lines.
        const host::ObjectId left = RackPiece({-1000, 0, 0}, {0, 0, 0}, c.style);
        const host::ObjectId middle = RackPiece({0, 0, 0}, {1000, 0, 0}, c.style);
        const host::ObjectId right = RackPiece({1000, 0, 0}, {2000, 0, 0}, c.style);
        (void)builder->Group(L"*", {left, middle, right});
        const int before = EndLines(middle);
        if (c.style == 0)
            ASSERT_EQ(before, 2) << "the main-beam pattern closes both ends";
        UpdateRackEndSymbols(middle);
        EXPECT_EQ(EndLines(middle), c.endLinesLeft < 0 ? before : c.endLinesLeft);
    }
}

// The far end of the piece's drawing along x, in the drawing.
double FarEndOf(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    // A piece that is gone, or has no lines, returns this huge negative value and so fails a
    // comparison with a real coordinate.
    double far = -1e300;
    if (!reference)
        return far;
    // Only the x position of the insert is added, which fits pieces that are neither turned nor
    // scaled.
    const double x0 = reference->Position().x;
    if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                far = std::max({far, x0 + line->Start().x, x0 + line->End().x});
    return far;
}

TEST_F(RackPieceRebuildTest, TheInstalledEngineBuilderRedrawsARackPieceToItsNewLength)
{
    // The builder is a shared hook. Without this call BuildRackPiece has nothing to draw with,
    // which is the case checked further down.
    InstallRackPieceBuilder();
    const host::ObjectId piece = RackPiece({0, 0, 0}, {1000, 0, 0});
    const host::Handle handle = piece.GetHandle();
    ASSERT_NEAR(FarEndOf(piece), 1000, 1e-6);
    EXPECT_EQ(BuildRackPiece(piece, {0, 0, 0}, {1500, 0, 0}, {0, 0, 0}, {1500, 0, 0}), 0);
    EXPECT_NEAR(FarEndOf(piece), 1500, 1e-6) << "drawn again along the longer line";
    // Unlike the remakes and the beam redraw above, this redraws the piece in place, so links that
    // hold its handle remain valid.
    EXPECT_EQ(piece.GetHandle(), handle);

    // Without a builder nothing is drawn, the piece stays as it was and the call says it failed.
    SetRackPieceBuilder({});
    const host::ObjectId other = RackPiece({0, 1000, 0}, {1000, 1000, 0});
    // Primed with a valid id, so that the null found afterwards shows the call cleared it.
    host::ObjectId rebuilt = piece;
    EXPECT_NE(BuildRackPiece(other, {0, 1000, 0}, {1500, 1000, 0}, {0, 1000, 0}, {1500, 1000, 0},
                             &rebuilt),
              0);
    EXPECT_TRUE(rebuilt.IsNull()) << "no reference handed back";
    EXPECT_NEAR(FarEndOf(other), 1000, 1e-6);
}

TEST_F(RackPieceRebuildTest, ReplacingARackPieceWithoutABuilderFailsAndReportsNoPiece)
{
    SetRackPieceBuilder({});
    const host::ObjectId piece = RackPiece({0, 0, 0}, {1000, 0, 0});
    // The reference opened here is a temporary and closes at the end of the statement, so the call
    // below is free to open the piece itself.
    const host::ObjectId block = host::OpenForRead<host::BlockReference>(piece)->BlockRecordId();
    host::Line line({0, 0, 0}, {1500, 0, 0});
    host::ObjectId made;
    double length = -1;
    // A failure has to be told by the return code and by a null id together; handing back the old
    // id would look like a piece that was kept. The length is not written either.
    EXPECT_NE(crack_rootReplaceBlock(piece, &line, {0, 0, 0}, {1500, 0, 0}, &made, &length), 0);
    EXPECT_TRUE(made.IsNull()) << "no piece reported as kept";
    EXPECT_EQ(length, -1) << "no length reported";
    EXPECT_EQ(host::OpenForRead<host::BlockReference>(piece)->BlockRecordId(), block);
    EXPECT_NEAR(FarEndOf(piece), 1000, 1e-6);
}

TEST_F(RackPieceRebuildTest, APieceReplacedByKindThatTheBuilderLeavesOnlyGetsItsEndsRefreshed)
{
    // A builder that, like the rack engine's, redraws no piece but a route mark.
    int built = 0;
    // Reports success without drawing and counts its calls. It holds a reference to a local
    // variable, so it is removed again right after the call under test.
    SetRackPieceBuilder([&](host::ObjectId, const host::Point3d&, const host::Point3d&,
                            const host::Point3d&, const host::Point3d&) {
        ++built;
        return 0;
    });
    const host::ObjectId left = RackPiece({-1000, 0, 0}, {0, 0, 0}, 0);
    const host::ObjectId middle = RackPiece({0, 0, 0}, {1000, 0, 0}, 0);
    const host::ObjectId right = RackPiece({1000, 0, 0}, {2000, 0, 0}, 0);
    (void)builder->Group(L"*", {left, middle, right});
    // Both end lines must be there beforehand, or the zero at the end would prove nothing.
    ASSERT_EQ(EndLines(middle), 2);
    const host::ObjectId block = host::OpenForRead<host::BlockReference>(middle)->BlockRecordId();
    const host::Handle handle = middle.GetHandle();
    host::Line line({0, 0, 0}, {1000, 0, 0});
    host::ObjectId made;
    double length = 0;

    // The line passed has the same ends as the piece, so the change seen below comes from the
    // neighbours and not from a new length.
    EXPECT_EQ(crack_rootReplaceBlock(middle, &line, {0, 0, 0}, {1000, 0, 0}, &made, &length), 0);
    SetRackPieceBuilder({});

    EXPECT_EQ(built, 1);
    EXPECT_EQ(made, middle) << "the piece itself";
    EXPECT_EQ(middle.GetHandle(), handle);
    // Same id, handle and block record: the end lines are taken out of the existing block instead
    // of a new one being drawn.
    EXPECT_EQ(host::OpenForRead<host::BlockReference>(middle)->BlockRecordId(), block)
        << "its drawing stays";
    EXPECT_EQ(EndLines(middle), 0) << "but its ends open to the joined pieces";
}

TEST_F(RackPieceRebuildTest, ShorterOfTwoRisersAtOnePointGoes)
{
    // One spec serves for both risers, so they share the point (500,500) and differ in name and in
    // the length in S304.
    kxcomn_test::PartSpec riser;
    riser.name = L"RBS-001";
    riser.at = {500, 500, 0};
    riser.linkKind = 4;
    riser.attributes = {{L"S304", L"1200"}};
    const host::ObjectId shorter = builder->Place(riser);
    riser.name = L"RBS-002";
    riser.attributes = {{L"S304", L"1500"}};
    const host::ObjectId longer = builder->Place(riser);
    const host::ObjectId group = builder->Group(L"*", {shorter, longer});
    // True tells the caller to remove the piece it asked about; here that is the one with 1200
    // against 1500, and the call itself erases neither.
    EXPECT_TRUE(RackCore_IsShorterDuplicateRiser(group, shorter));
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(longer)) << "the caller removes the shorter";
    // The order of the two calls matters. Asked about the longer riser, the function returns false
    // but erases the shorter one as a side effect, so the first check could not be made after this
    // one.
    EXPECT_FALSE(RackCore_IsShorterDuplicateRiser(group, longer));
    EXPECT_FALSE(host::OpenForRead<host::BlockReference>(shorter)) << "the shorter one is erased";
}

}  // namespace
}  // namespace tarvo::rack
