// The flexible-duct size change: runs of pieces merged into one piece of the new diameter,
// reducers inside the route erased or absorbed, the size text, the skip flag and the 3D
// refreshes, on small routes of the flexible route builder.
#include "tarvo/flexduct/rework/flex_size_change.h"

#include "flex_resize_fixture.h"
#include "tarvo/common/section/leader_annotations.h"
#include "tarvo/app/tests/leader_anno_fixture.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/para_record.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

// The tests build a route from Piece and Symbol, list its parts in route order and run the size
// change on that list. They then look at the list, the attributes and the connect points, since a
// part that survives keeps its id while its geometry is rebuilt.
class FlexSizeChange : public FlexResizeTest {
protected:
    using Attrs = std::vector<std::pair<std::wstring, std::wstring>>;

    // The diameter is stored as text in S120, so the tests compare strings such as 150 and not
    // numbers. Attributes given in more go after the standard ones.
    ObjectId Piece(Point3d a, Point3d b, const wchar_t* diameter = L"200", Attrs more = {})
    {
        Attrs attrs{{L"S120", diameter}, {L"S401", L"2500"}, {L"S304", L"0"}};
        attrs.insert(attrs.end(), more.begin(), more.end());
        return builder->Piece(L"RT-0001", a, b, 2, attrs);
    }
    // The marks are the symbol's connect points in drawing coordinates. The parameter strings are
    // optional: a corner gets its D1, D2 and R2 values through them, while the reducers here carry
    // only SSP1.
    ObjectId Symbol(const wchar_t* name, Point3d at, const std::vector<Point3d>& marks,
                    Attrs attrs = {}, const host::StringList& para = {})
    {
        attrs.push_back({L"S401", L"2500"});
        const ObjectId id = builder->PartAt(name, at, marks, 2, attrs);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that returns an id.
        if (!para.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(id, duct::kDuctParaRecordApp, para),
                      hostutil::XDataWrite::Written);
        return id;
    }
    // An erased entity cannot be opened for reading, so a failed open counts as gone.
    static bool Exists(ObjectId id)
    {
        return static_cast<bool>(host::OpenForRead<host::Entity>(id));
    }
    // Looks at all connect points, so it does not matter which end is stored first. Coordinates
    // may differ by less than 0.05, which leaves room for rounding when a piece is rebuilt.
    static bool HasEnd(ObjectId part, const Point3d& end)
    {
        for (const Point3d& p : tarvo::ConnectPointsOf(part))
            if (p.DistanceTo(end) < 0.05)
                return true;
        return false;
    }
};

TEST_F(FlexSizeChange, ThreeConsecutivePiecesBecomeOnePieceFromOuterEndToOuterEnd)
{
    const ObjectId a = Piece({0, 0, 0}, {1000, 0, 0});
    const ObjectId b = Piece({1000, 0, 0}, {2000, 0, 0});
    const ObjectId c = Piece({2000, 0, 0}, {3000, 0, 0});
    ObjectIdList route{a, b, c};
    ObjectIdList other;

    // Only a is named as a part to change, yet b and c are merged as well, because they follow it
    // in the route without a break. The route list is both input and output: it goes in with three
    // ids and comes back with the one that survives.
    EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {a}, {}, route, other, 0), 0);

    EXPECT_EQ(route, ObjectIdList{a});
    EXPECT_EQ(Attr(a, L"S120"), L"150");
    EXPECT_TRUE(HasEnd(a, {0, 0, 0}));
    EXPECT_TRUE(HasEnd(a, {3000, 0, 0}));
    EXPECT_FALSE(Exists(b));
    EXPECT_FALSE(Exists(c));
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0) << "resumed";
}

TEST_F(FlexSizeChange, TheSizeTextDropsATrailingZeroAndKeepsAFraction)
{
    struct Case {
        double diameter;
        const wchar_t* text;
        bool listed;  // in the change list: the short piece test compares whole numbers
    };
    // Both rounds draw at the same place and the first piece stays in the drawing. This does no
    // harm, as the change works on the parts listed in route, which holds only the new piece.
    for (const Case& c : {Case{150.0, L"150", true}, Case{112.5, L"112.5", true}}) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        const ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0});
        ObjectIdList route{piece};
        ObjectIdList other;
        EXPECT_EQ(KDuctCore_ChangeSize(0, c.diameter, {piece}, {}, route, other, 0), 0);
        SaveReworkedDrawing();
        EXPECT_EQ(Attr(piece, L"S120"), c.text);
        EXPECT_EQ(route, ObjectIdList{piece});
    }
}

TEST_F(FlexSizeChange, ANonZeroSkipFlagChangesNothingAndResumes3DOnce)
{
    // The rest of this setup installs a small 3D add-in, so that each refresh leaves a line in the
    // transcript that can be counted. The cache is cleared because the program folder has just
    // changed in the settings.
    UseSettingsText("ﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program", m_options);
    host::ClearFileCache();
    const std::filesystem::path addins = Installation() / "Program" / "Addin";
    std::filesystem::create_directories(addins);
    std::filesystem::copy_file(KX_VIEW3D_ADDIN_PATH, addins / "View3dTest.arx",
                               std::filesystem::copy_options::overwrite_existing);
    // The listing names the module copied above and, in its last field, the command whose name the
    // loops below look for in the transcript.
    WriteBytes(addins / "QZMEAEEEE2017.ain", "View3dTest.arx|KX3D|TestRefresh3D\n");
    const ObjectId a = Piece({0, 0, 0}, {1000, 0, 0});
    const ObjectId b = Piece({1000, 0, 0}, {2000, 0, 0});
    ObjectIdList route{a, b};
    ObjectIdList other;
    // Placing the two pieces may already have recorded parts or written lines. Both lists are
    // emptied so that only the effects of the call below are counted.
    Queue3D().gbl3DParamList.clear();
    host::Transcript::Get().Clear();

    EXPECT_EQ(KDuctCore_ChangeSize(1, 150.0, {a}, {}, route, other, 0), 0);

    // The extra parentheses are needed: the preprocessor does not see braces as grouping, and the
    // comma between a and b would split the macro's arguments.
    EXPECT_EQ(route, (ObjectIdList{a, b}));
    EXPECT_EQ(Attr(a, L"S120"), L"200");
    EXPECT_TRUE(Exists(b));
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    int refreshes = 0;
    for (const std::wstring& line : host::Transcript::Get().Lines()) {
        if (line.find(L"TestRefresh3D") == std::wstring::npos)
            continue;
        ++refreshes;
        // The handle is searched with a blank before it and a slash after it, so that a handle
        // such as 1A is not found inside 21A.
        EXPECT_EQ(line.find(L" " + a.GetHandle().ToText() + L"/"), std::wstring::npos)
            << "no part was recorded";
    }
    EXPECT_EQ(refreshes, 1) << "suspended and resumed once";

    // The same route resized: every rebuilt part reaches the 3D view in one refresh.
    host::Transcript::Get().Clear();
    // The skipped call left route and pieces as they were, so the same lists serve again and the
    // skip flag is the only difference between the two runs.
    EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {a}, {}, route, other, 0), 0);
    refreshes = 0;
    for (const std::wstring& line : host::Transcript::Get().Lines()) {
        if (line.find(L"TestRefresh3D") == std::wstring::npos)
            continue;
        ++refreshes;
        EXPECT_NE(line.find(L" " + a.GetHandle().ToText() + L"/"), std::wstring::npos);
    }
    EXPECT_EQ(refreshes, 1) << "suspended for the change, resumed once";
}

TEST_F(FlexSizeChange, ReducersAtTheStartOrAfterAPieceAreErasedFirst)
{
    // The route begins with this reducer, so there is no fitting before it whose size it would
    // have to meet. The second one stands behind piece a. Neither is needed once the run has one
    // diameter.
    const ObjectId lead = Symbol(L"RBHP-0001", {-200, 0, 0}, {{-400, 0, 0}, {0, 0, 0}},
                                 {{L"SSP1", L"250x200"}});
    const ObjectId a = Piece({0, 0, 0}, {1000, 0, 0});
    const ObjectId inner = Symbol(L"RBHP-0002", {1200, 0, 0}, {{1000, 0, 0}, {1400, 0, 0}},
                                  {{L"SSP1", L"200x150"}});
    // This piece has 150 where a has 200, but both are to become 125, so they still merge. With
    // the inner reducer gone, a is drawn across its gap from 1000 to 1400 and on to the far end at
    // 2400.
    const ObjectId b = Piece({1400, 0, 0}, {2400, 0, 0}, L"150");
    ObjectIdList route{lead, a, inner, b};
    ObjectIdList other;

    EXPECT_EQ(KDuctCore_ChangeSize(0, 125.0, {a}, {}, route, other, 0), 0);

    EXPECT_FALSE(Exists(lead));
    EXPECT_FALSE(Exists(inner));
    EXPECT_EQ(route, ObjectIdList{a});
    EXPECT_EQ(Attr(a, L"S120"), L"125");
    EXPECT_TRUE(HasEnd(a, {2400, 0, 0}));
}

TEST_F(FlexSizeChange, AReducerAfterAFittingIsAbsorbedIntoThePieceThatFollows)
{
    // The corner comes before the reducer, and that decides its fate: behind a fitting the
    // reducer's length is handed to the next piece, where behind a piece it would just be erased.
    const ObjectId corner = Symbol(L"RBL-0001", {0, 0, 0}, {{0, -100, 0}, {100, 0, 0}},
                                   {{L"SSP1", L"200x200"}}, {L"RBL-0001", L"D1:200", L"D2:200"});
    const ObjectId reducer = Symbol(L"RBHP-0001", {300, 0, 0}, {{100, 0, 0}, {500, 0, 0}},
                                    {{L"SSP1", L"200x150"}});
    const ObjectId piece = Piece({500, 0, 0}, {2500, 0, 0}, L"150");
    ObjectIdList resized;
    ObjectIdList other;
    ObjectIdList newPieces;

    // The inner step is called directly, to see the lists that the whole change would process
    // further. The new diameter is passed as text here, and the walked parts are collected in
    // resized, which starts empty.
    EXPECT_EQ(KDuctCore_ResizeRoutePieces(resized, L"150", {corner, reducer, piece}, other,
                                          newPieces, 0),
              0);

    EXPECT_FALSE(Exists(reducer));
    EXPECT_EQ(resized, (ObjectIdList{corner, piece}));
    EXPECT_EQ(Attr(piece, L"S120"), L"150");
    EXPECT_TRUE(HasEnd(piece, {2500, 0, 0}));
    // The corner keeps 200, the reducer's other size: the route start puts a new reducer after
    // a short piece of 200 that begins where the absorbed reducer did.
    ASSERT_EQ(newPieces.size(), 1u);
    EXPECT_EQ(Attr(newPieces[0], L"S120"), L"200");
    EXPECT_TRUE(HasEnd(newPieces[0], {100, 0, 0})) << "the reducer's points extended the axis";
}

TEST_F(FlexSizeChange, AReducerOfOneSizeBeforeAPieceStopsThePieceRework)
{
    // p0, a corner, a reducer whose SSP1 holds one size, p1.
    const ObjectId p0 = Piece({-1000, 0, 0}, {0, 0, 0});
    const ObjectId corner = Symbol(L"RBL-0001", {100, 0, 0}, {{0, 0, 0}, {100, 100, 0}},
                                   {{L"SSP1", L"200x200"}},
                                   {L"RBL-0001", L"D1:200", L"D2:200", L"R2:300"});
    // SSP1 normally names two sizes, as in 200x150. With 200 alone there is no second size to
    // read, and that is what makes the walk return -1 at this part.
    const ObjectId reducer = Symbol(L"RBHP-0001", {100, 300, 0}, {{100, 100, 0}, {100, 500, 0}},
                                    {{L"SSP1", L"200"}});
    const ObjectId p1 = Piece({100, 500, 0}, {100, 2500, 0});
    ObjectIdList resized;
    ObjectIdList other;
    ObjectIdList newPieces;

    // The work is done part by part and nothing is rolled back on -1: p0 is already at 150 while
    // p1 still has 200. The collected list tells how far the walk came.
    EXPECT_EQ(KDuctCore_ResizeRoutePieces(resized, L"150", {p0, corner, reducer, p1}, other,
                                          newPieces, 0),
              -1);
    EXPECT_EQ(resized, (ObjectIdList{p0, corner, reducer})) << "what was walked before the stop";
    EXPECT_EQ(Attr(p0, L"S120"), L"150") << "rebuilt before the stop, and it stays";
    EXPECT_TRUE(Exists(reducer)) << "stopped before it was erased";
    EXPECT_EQ(Attr(p1, L"S120"), L"200") << "the piece behind it is not rebuilt";
    EXPECT_TRUE(newPieces.empty()) << "the route ends are not reworked";

    // The whole change still rewrites the fittings it walked; its result stays 0.
    ObjectIdList route{p0, corner, reducer, p1};
    // This call starts from what the first one left: p0 is already at 150 and the reducer is still
    // there, so the walk stops at the same place. The 0 returned does not show that; the route
    // does, since it comes back without p1.
    EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {p0}, {}, route, other, 0), 0);
    // The corner follows the new diameter in its attribute and in its parameter strings alike,
    // from 200x200 to 150x150 and from D1 200 to 150. R2 is not a diameter and stays at 300.
    EXPECT_EQ(Attr(corner, L"SSP1"), L"150x150");
    EXPECT_EQ(Para(corner, L"D1:"), L"150");
    EXPECT_EQ(Para(corner, L"R2:"), L"300") << "a flexible bend keeps its R2";
    EXPECT_EQ(route, (ObjectIdList{p0, corner, reducer}));
}

// A piece along +x from x0 to x1 whose block carries a use text when one is given.
host::ObjectId TextPiece(kxcomn_test::RouteDrawingBuilder& builder, double x0, double x1,
                         const wchar_t* useText)
{
    // The marks and the text are placed in the block's own coordinates, which start at 0, and the
    // block is then inserted at x0. A piece from 1000 to 2000 thus has marks at 0 and 1000, and
    // its text at 500.
    const double length = x1 - x0;
    std::vector<kxcomn_test::PartSpec::TextSpec> texts;
    // A null pointer means no text entity at all, which is not the same as a text that is empty.
    if (useText != nullptr)
        texts.push_back({KXANNOVARIOUS_LAYER, {length / 2, 120, 0}, useText});
    return builder.Place({.name = L"RT-0001",
                          .connectMarks = {{0, 0, 0}, {length, 0, 0}},
                          .lengthMarks = {{0, 0, 0}, {length, 0, 0}},
                          .codeLayerLines = {{L"1", {length, 0, 0}}, {L"2", {length, 0, 0}}},
                          .at = {x0, 0, 0},
                          .linkKind = 2,
                          .attributes = {{L"S016", L"MARU"},
                                         {L"S120", L"200"},
                                         {L"S401", L"2500"},
                                         {L"S304", L"0"}},
                          .texts = std::move(texts)});
}

// The texts sit in the block and not in the drawing, so the way goes from the reference to its
// block record and through its entities. Only texts on the use text's layer count; size and height
// notes on other layers are passed over. The list is also empty when the piece or its block cannot
// be opened.
std::vector<std::wstring> UseTextsOf(host::ObjectId piece)
{
    std::vector<std::wstring> found;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return found;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return found;
    for (const host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == KXANNOVARIOUS_LAYER)
            found.push_back(text->TextString());
    return found;
}

TEST_F(FlexSizeChange, AMergedPieceTakesTheTextsOfTheFirstPieceOfItsRunThatHasAny)
{
    struct Case {
        const char* what;
        const wchar_t* first;
        const wchar_t* second;
        std::vector<std::wstring> texts;  // the merged piece's use texts
    };
    const Case cases[] = {
        {"the first has none: the second's", nullptr, L"SA", {L"SA"}},
        {"the first has its own: kept", L"EA", L"SA", {L"EA"}},
        {"none has any", nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ObjectId a = TextPiece(*builder, 0, 1000, c.first);
        const ObjectId b = TextPiece(*builder, 1000, 2000, c.second);
        ObjectIdList route{a, b};
        ObjectIdList other;
        // The texts are taken from one piece and not gathered: with EA on the first and SA on the
        // second only EA is left. In the first row SA has to move from b's block into a's, as b is
        // erased by the merge.
        EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {a}, {}, route, other, 0), 0);
        SaveReworkedDrawing();
        EXPECT_EQ(route, ObjectIdList{a});
        EXPECT_FALSE(Exists(b));
        EXPECT_EQ(UseTextsOf(a), c.texts);
    }
}

TEST_F(FlexSizeChange, ASinglePieceKeepsItsLeaderAnnotationWithTheNewSize)
{
    const ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"200", {{L"S016", L"MARU"}});
    // The annotation refers to the piece by handle and shows the size as plain text. The change
    // therefore has to do two things: keep the reference alive and rewrite the text.
    const LeaderAnnotation anno =
        MakeLeaderAnnotation(builder->Db(), {piece}, L"200φ", {false}, 1.0);
    ObjectIdList route{piece};
    ObjectIdList other;

    EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {piece}, {}, route, other, 0), 0);

    ASSERT_EQ(route, ObjectIdList{piece});
    EXPECT_EQ(StringsOf(anno.text, kAnnoLeaderApp), host::StringList{HandleOf(piece)})
        << "the annotation still lists the piece";
    // Both searches are needed: the first shows that the new size came in, the second that the old
    // one did not stay beside it. Only the figures are compared, not the whole text.
    const std::wstring contents = ContentsOf(anno.text);
    EXPECT_NE(contents.find(L"150"), std::wstring::npos) << host::ToUtf8(contents);
    EXPECT_EQ(contents.find(L"200"), std::wstring::npos) << host::ToUtf8(contents);
}

TEST_F(FlexSizeChange, TheReworkedDrawingIsSavedWhereTheRunsDrawingAuditReadsIt)
{
    const ObjectId a = Piece({0, 0, 0}, {1000, 0, 0});
    const ObjectId b = Piece({1000, 0, 0}, {2000, 0, 0});
    ObjectIdList route{a, b};
    ObjectIdList other;
    EXPECT_EQ(KDuctCore_ChangeSize(0, 150.0, {a}, {}, route, other, 0), 0);
    const std::filesystem::path file = SaveReworkedDrawing();

    // Below the program's output folder, which the audit after the run reads whole.
    const std::string outputs =
        std::filesystem::path(KX_TEST_OUTPUT_DIR).lexically_normal().string();
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // path begins with the output folder. Both paths are normalized first, as dots in either would
    // spoil the comparison.
    EXPECT_EQ(file.lexically_normal().string().rfind(outputs, 0), 0u) << file.string();
    // The audit takes the file as a drawing and finds nothing wrong in it.
    const std::filesystem::path report = Root() / "audit.txt";
    // The script gets the folder that holds the drawing. The paths are quoted for the shell, and
    // its error output goes into the same report, so that a failure can be read from the test's
    // message.
    const std::string audit = "/usr/bin/python3 '" + std::string(KX_SOURCE_ROOT) +
                              "/tools/audit_dxf.py' '" + file.parent_path().string() + "' > '" +
                              report.string() + "' 2>&1";
    EXPECT_EQ(std::system(audit.c_str()), 0);
    const std::string text = ReadBytes(report);
    // The exit status speaks for the run as a whole. This line in the report shows that the saved
    // drawing itself was among the files read.
    EXPECT_NE(text.find("ok   " + file.string()), std::string::npos) << text;
}

}  // namespace
}  // namespace tarvo::testing
