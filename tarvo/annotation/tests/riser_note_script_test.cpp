// KX_ANNO_STAND as a user runs it: hostcad with the plug-in over a drawing of pipe risers, the
// window selection, the style button, the extra texts and the leader's points typed in a script.
// What the saved drawing holds is read back: the size text and where it stands, the route pieces
// with their records and groups, the linked arrows and the preview blocks left behind.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/dib.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Three pipe risers in a row, a second riser standing 0.5 from the first and a duct riser.
constexpr char kSelectRisers[] = "KX_ANNO_STAND\n@window -100,-100 1700,100\n\n";
// Dialog 3000 closes on this click and 3001 opens, so anything a test sets on 3000 or takes a
// picture of there has to come earlier in the script.
constexpr char kStyleOne[] = "@ui #3000 3003 click\n";
// One text for each of the three sizes of the note. With pipe sizes 50, 40 and 25 they make the
// size text "50A,40A,25A".
constexpr char kExtraA[] =
    "@ui #3001 3026 set \"A\"\n@ui #3001 3027 set \"A\"\n@ui #3001 3028 set \"A\"\n";
// The leader: up at 60 degrees from the first riser, then level to the right.
constexpr char kLeader[] = "@move 1000,1732\n1000,1732\n@move 3000,1732\n3000,1732\n";

// Plain copies of what Read finds, so a test can use them after the database they came from is
// gone. A field left at its default means that nothing of the kind was found.
struct SavedNote {
    std::vector<std::wstring> sizeTexts;
    host::Point3d textAt;
    double textHeight = 0.0;
    double widthFactor = 1.0;
    std::vector<host::Point3d> leader;  // vertices of the first polyline on the note layer
    // Block references that carry a KX_REPORT record. The next field counts those among them whose
    // record is exactly the one string "0".
    int pieces = 0;
    int piecesReported = 0;
    std::vector<std::wstring> pieceSizes;
    // A link is one character for the side, one separator and then the handle of the partner
    // entity, which is why the tests cut it at index 2.
    std::map<std::wstring, std::wstring> arrowLinks;  // handle -> KX_ARROWLINK
    int arrowShapes = 0;
    std::vector<std::wstring> previewBlocks;
    // Model space entities of every kind and layer, so a stray leftover shows here even when no
    // other field would catch it.
    std::size_t entities = 0;
    std::size_t groups = 0;
};

// SetUp leaves in.dxf and the arrow drawings ready, Run turns in.dxf into out/after.dxf, and Read
// looks at that file. A test that changes the arrows or the settings must do so before Run, and
// must check the exit code before Read.
class RiserNoteScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        fs::create_directories(Root() / "out");
        // An ASSERT inside a helper leaves only that helper. The wrapper makes SetUp stop as well
        // instead of going on with half the input.
        ASSERT_NO_FATAL_FAILURE(WriteArrows({"左上", "左下", "右上", "右下"}));
        ASSERT_NO_FATAL_FAILURE(WriteDrawing());
    }

    // One closed arrow polyline per drawing of the riser-note folder.
    void WriteArrows(const std::vector<std::string>& names)
    {
        const fs::path folder = SystemDir() / "立管注記";
        // The folder is emptied first, so a second call with fewer names really takes arrows away.
        // The missing-arrow test calls this again after SetUp has written all four.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const std::string& name : names) {
            host::Database drawing = host::Database::CreateDefault();
            auto arrow = std::make_unique<host::Polyline>();
            // A triangle with its tip at the origin and its base 300 below, 200 wide.
            for (const host::Point2d& p : {host::Point2d(0, 0), host::Point2d(-100, -300),
                                           host::Point2d(100, -300)})
                ASSERT_EQ(arrow->AddVertexAt(arrow->NumVerts(), p), host::Status::Ok);
            // Read tells the arrow shapes from the leader by the closed flag of a polyline on the
            // note layer.
            ASSERT_EQ(arrow->SetClosed(true), host::Status::Ok);
            auto space = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
            // The polyline passes to the model space here, and arrow is empty afterwards.
            ASSERT_TRUE(space->AppendEntity(std::move(arrow)));
            space.Close();
            ASSERT_TRUE(host::dxf::Write(drawing, folder / (name + ".dxf")));
        }
    }

    void WriteDrawing()
    {
        host::Database drawing = host::Database::CreateDefault();
        {
            // The inner block ends the builder's life before the drawing is written below.
            kxcomn_test::RouteDrawingBuilder builder(drawing);
            const auto riser = [&](const wchar_t* name, host::Point3d at, int kind,
                                   std::vector<std::pair<std::wstring, std::wstring>> attributes) {
                kxcomn_test::PartSpec spec{.name = name, .at = at};
                // The two connection marks differ in height alone, so in plan both ends of the
                // riser fall on one point.
                spec.connectMarks = {{0, 0, 0}, {0, 0, 100}};
                spec.codeLayerLines.emplace_back(L"0", host::Point3d(40, 0, 0));
                spec.linkKind = kind;
                spec.attributes = std::move(attributes);
                (void)builder.Place(spec);
            };
            riser(L"RBS-P50", {0, 0, 0}, 1, {{L"S120", L"50"}});
            // Its size 65 is used by no other riser. If this one were kept by mistake, 65 would
            // turn up in the size text and in the piece sizes.
            riser(L"RBS-P50B", {0, 0.5, 0}, 1, {{L"S120", L"65"}});
            riser(L"RBS-P40", {500, 0, 0}, 1, {{L"S120", L"40"}});
            riser(L"RBS-P25", {1000, 0, 0}, 1, {{L"S120", L"25"}});
            // It stands at x = 1500, inside the selection window that ends at 1700, so it is
            // selected with the pipes and has to be dropped by the command. It has link kind 2 and
            // carries no S120.
            riser(L"RBS-D1", {1500, 0, 0}, 2, {{L"S016", L"KAKU"}, {L"S121", L"300"}});
        }
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "job.scr", "@wait 100\n" + script);
        // The exit code is handed back unchecked, so each test asserts it. The output names are
        // fixed: a second Run in the same test replaces after.dxf and stderr.txt.
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--render",
             (Root() / "out" / "riser-note.png").string(), "--save-as",
             (Root() / "out" / "after.dxf").string()},
            Root() / "stderr.txt");
    }

    SavedNote Read()
    {
        SavedNote saved;
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. An unreadable
        // file gives an empty SavedNote, which could satisfy a test that expects nothing, but the
        // failure is already recorded here.
        EXPECT_TRUE(read);
        if (!read)
            return saved;
        // This refers into read, which therefore has to live until the end of the function.
        host::Database& db = read->db;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        saved.entities = space->EntityIds().size();
        for (const host::ObjectId id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            // Links are collected before the entity is sorted by type, since both arrow lines and
            // arrow shapes carry them. A record without strings is kept as an empty text and still
            // counts.
            if (const auto link = hostutil::XDataStrings(*entity, L"KX_ARROWLINK"))
                saved.arrowLinks[id.GetHandle().ToText()] = link->empty() ? L"" : link->front();
            // Opening as a given type fails for an entity of another type, so this chain of ifs
            // serves as the type switch.
            if (auto text = host::OpenForRead<host::Text>(id)) {
                if (text->Layer() == L"_KX_経路サイズ") {
                    saved.sizeTexts.push_back(text->TextString());
                    // With several texts on the layer the last one wins. The tests that use the
                    // position first assert that there is exactly one.
                    saved.textAt = text->AlignmentPoint();
                    saved.textHeight = text->Height();
                    saved.widthFactor = text->WidthFactor();
                }
            } else if (auto polyline = host::OpenForRead<host::Polyline>(id)) {
                if (polyline->Layer() != L"_KX_立管注記")
                    continue;
                if (polyline->IsClosed()) {
                    ++saved.arrowShapes;
                } else if (saved.leader.empty()) {
                    for (int i = 0; i < polyline->NumVerts(); ++i)
                        saved.leader.push_back(polyline->PointAt(i).value());
                }
            } else if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
                // The risers from in.dxf are block references too. Asking for this record keeps
                // them out of the piece count.
                const auto report = hostutil::XDataStrings(*reference, L"KX_REPORT");
                if (!report)
                    continue;
                ++saved.pieces;
                // The whole list is compared, so a record with "0" and a further string does not
                // count as reported.
                saved.piecesReported += *report == host::StringList{L"0"} ? 1 : 0;
                saved.pieceSizes.push_back(
                    CAttributeData().GetValueAttID(id, L"S120"));
            }
        }
        // A block definition can stay in the table with no reference left in model space. The
        // entity count would miss such a leftover, so the names are searched here.
        auto blocks = host::OpenForRead<host::BlockTable>(db.BlockTableId());
        for (const host::ObjectId id : blocks->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id);
                block && (block->Name().starts_with(L"ANPL") || block->Name().starts_with(L"ANDY")))
                saved.previewBlocks.push_back(block->Name());
        if (auto groups = host::OpenForRead<host::Dictionary>(db.GroupDictionaryId()))
            saved.groups = groups->Count();
        return saved;
    }

    // A 16 x 16 style bitmap of one colour in the riser-note folder.
    void WriteStyleBitmap(const std::string& name, host::Rgba colour)
    {
        // 24 bits and no compression: 16 pixels make rows of 48 bytes.
        const host::DeviceBitmap bitmap{host::Bitmap(16, 16, colour), 24};
        const auto packed = host::PackDib(bitmap, host::dib_compression::kRgb, {});
        ASSERT_TRUE(packed);
        // The length is passed because the pixel data contains zero bytes, at which a plain C
        // string would end.
        WriteBytes(SystemDir() / "立管注記" / name,
                   std::string(reinterpret_cast<const char*>(packed->data()), packed->size()));
    }

    // Pixels of the picture's column band [from, to) (fractions of its width) and row band that
    // match.
    static int CountPixels(const fs::path& png, double from, double to, double top, double bottom,
                           const std::function<bool(host::Rgb)>& match)
    {
        // A picture that cannot be read counts as 0. That would agree with the checks expecting 0,
        // so the EXPECT below is what makes the test fail.
        const auto image = host::ReadImageFile(host::PathToText(png));
        EXPECT_TRUE(image) << png;
        if (!image)
            return 0;
        int count = 0;
        // Both bounds are cut to whole pixels and the upper one is left out. In a picture 400
        // wide, 0.0 to 0.5 covers columns 0 to 199, so neighbouring bands share no pixel.
        for (int y = static_cast<int>(top * image->Height());
             y < static_cast<int>(bottom * image->Height()); ++y)
            for (int x = static_cast<int>(from * image->Width());
                 x < static_cast<int>(to * image->Width()); ++x)
                count += match(image->ColorAt(x, y)) ? 1 : 0;
        return count;
    }

    static std::size_t Occurrences(const std::string& text, const std::string& part)
    {
        std::size_t count = 0;
        // The search moves on by one character, so overlapping matches count: "aa" is found twice
        // in "aaa".
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

TEST_F(RiserNoteScriptTest, ThreePipeRisersGetOneNoteWithTheirSizesPiecesAndLinkedArrows)
{
    const host::test::HostcadRun run =
        Run(std::string(kSelectRisers) + kStyleOne + kExtraA + kLeader);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    const SavedNote saved = Read();
    // The riser 0.5 from the first and the duct riser are left out; the row reads left to right.
    ASSERT_EQ(saved.sizeTexts, std::vector<std::wstring>{L"50A,40A,25A"});
    EXPECT_EQ(saved.pieces, 3);
    EXPECT_EQ(saved.piecesReported, 3);
    EXPECT_EQ(saved.pieceSizes, (std::vector<std::wstring>{L"50", L"40", L"25"}));
    // Point 0 is the base riser and point 1 the elbow used below, so a shorter leader must stop
    // the test here.
    ASSERT_GE(saved.leader.size(), 3u);
    // Bottom-left aligned 2·H·Wf·S beyond the third riser of the row, G·S above the elbow.
    const host::Point3d elbow = saved.leader[1];
    // The scale is worked back from the saved height, 2.5 being the default text size. A height of
    // 250 gives 100.
    const double scale = saved.textHeight / 2.5;
    // The third riser lies two pitches of 5.0 from the first, and the text starts two character
    // widths further on. At scale 100, width factor 1 and an elbow at x = 1000 that is 1000 + 1000
    // + 500 = 2500. The elbow comes from the saved leader, so rounding in the typed point does not
    // disturb the narrow tolerance.
    const double expectedX = elbow.x + 2 * 5.0 * scale + 2 * 2.5 * saved.widthFactor * scale;
    EXPECT_NEAR(saved.textAt.x, expectedX, 1e-6);
    EXPECT_NEAR(saved.textAt.y, elbow.y + 0.5 * scale, 1e-6);
    EXPECT_NEAR(saved.leader.front().x, 0.0, 1e-6);
    // Style 1: one arrow line and one arrow shape per riser, each pair linked both ways.
    EXPECT_EQ(saved.arrowShapes, 3);
    ASSERT_EQ(saved.arrowLinks.size(), 6u);
    for (const auto& [handle, link] : saved.arrowLinks) {
        SCOPED_TRACE(host::ToUtf8(handle));
        const std::wstring other = link.substr(2);
        // This must stop the test when the partner is missing, since at() below would throw.
        ASSERT_TRUE(saved.arrowLinks.count(other));
        const std::wstring back = saved.arrowLinks.at(other);
        EXPECT_EQ(back.substr(2), handle);
        EXPECT_NE(link.substr(0, 1), back.substr(0, 1)) << "one side arrow, the other target";
    }
    EXPECT_TRUE(saved.previewBlocks.empty());
    // At least three, because the pieces need not be the only things grouped.
    EXPECT_GE(saved.groups, 3u) << "a group of its own for each route piece";
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()},
                                          Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

TEST_F(RiserNoteScriptTest, AMissingLowerRightArrowIsSaidOnceAndOnlyThoseArrowsAreLeftOut)
{
    ASSERT_NO_FATAL_FAILURE(WriteArrows({"左上", "左下", "右上"}));
    const host::test::HostcadRun run =
        Run(std::string(kSelectRisers) + kStyleOne + kExtraA + kLeader);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The first search names the lower-right arrow, the second only the ending that the message
    // has for any direction. One hit for both means that no other direction was reported.
    EXPECT_EQ(Occurrences(run.out, "右下の矢印図形を作成できません"), 1u) << run.out;
    EXPECT_EQ(Occurrences(run.out, "の矢印図形を作成できません"), 1u) << run.out;
    const SavedNote saved = Read();
    // The leader goes up and right: the upper-right arrows are drawn.
    EXPECT_EQ(saved.arrowShapes, 3);
}

TEST_F(RiserNoteScriptTest, TheThreePointLeaderTakesThreeClicksBeforeTheNoteIsPlaced)
{
    // The check box is on dialog 3000, so it is set before the style click. The first two points,
    // 1000 and 2000 from the base riser, both lie on its 60 degree line, so snapping the angle
    // hardly moves them.
    const host::test::HostcadRun run =
        Run(std::string(kSelectRisers) + "@ui #3000 3036 check 1\n" + kStyleOne + kExtraA +
            "@move 500,866\n500,866\n@move 1000,1732\n1000,1732\n"
            "@move 2000,1732\n2000,1732\n@move 3000,1732\n3000,1732\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const SavedNote saved = Read();
    ASSERT_EQ(saved.sizeTexts, std::vector<std::wstring>{L"50A,40A,25A"});
    // The base riser, the first two fixed points and the third moved to the underline's end;
    // the fourth click placed the note.
    ASSERT_EQ(saved.leader.size(), 4u);
    EXPECT_NEAR(saved.leader[1].x, 500.0, 1.0);
    EXPECT_NEAR(saved.leader[2].y, 1732.0, 1.0);
}

TEST_F(RiserNoteScriptTest, DetailValuesOutOfRangeKeepTheDialogOpenAndTheAcceptedOnesAreSaved)
{
    // Three tries at confirming dialog 3002. 360 is refused as an angle; 45 passes but 1001 in
    // field 3095 is refused; with 12 and 20 the third click goes through. Had a refusal closed the
    // dialog, the later lines would have nothing to set.
    const std::string details =
        "@ui #3001 3037 click\n@ui #3002 3092 set \"360\"\n@ui #3002 1 click\n"
        "@ui #3002 3092 set \"45\"\n@ui #3002 3095 set \"1001\"\n@ui #3002 1 click\n"
        "@ui #3002 3095 set \"12\"\n@ui #3002 3093 set \"20\"\n@ui #3002 1 click\n";
    const host::test::HostcadRun run =
        Run(std::string(kSelectRisers) + kStyleOne + details + kExtraA + kLeader);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string config = ReadBytes(SystemDir() / "KxConfig.ini");
    // The values come back with one decimal: 3092 is saved as 補正角度, 3095 as 矢印線長さ and 3093 as
    // 表記長さ.
    EXPECT_NE(config.find("補正角度=45.0"), std::string::npos) << config;
    EXPECT_NE(config.find("矢印線長さ=12.0"), std::string::npos) << config;
    EXPECT_NE(config.find("表記長さ=20.0"), std::string::npos) << config;
    EXPECT_EQ(Read().sizeTexts, std::vector<std::wstring>{L"50A,40A,25A"});
}

TEST_F(RiserNoteScriptTest, TheLeaderSnapsToThirtyDegreesUntilTheDetailsAreConfirmed)
{
    // The stored 45 is what the leader must not use here, as this script never opens the detail
    // dialog.
    WriteBytes(SystemDir() / "KxConfig.ini", "[竪管注記]\r\n補正角度=45\r\n");
    // 50 degrees from the first riser, 1000 long.
    const std::string leader = "@move 643,766\n643,766\n@move 3000,866\n3000,866\n";
    const host::test::HostcadRun run =
        Run(std::string(kSelectRisers) + kStyleOne + kExtraA + leader);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const SavedNote saved = Read();
    ASSERT_GE(saved.leader.size(), 2u);
    // 50 degrees lies 10 from 60 and 20 from 30. At length 1000 the snapped point is 500,866,
    // whereas 45 degrees would give 707,707.
    EXPECT_NEAR(saved.leader[1].x, 500.0, 1.0) << "60 degrees, not 45";
    EXPECT_NEAR(saved.leader[1].y, 866.0, 1.0);
}

TEST_F(RiserNoteScriptTest, EscapeInTheLeaderDragLeavesTheDrawingAsItWas)
{
    // The first leader point is already fixed when Escape comes, so the command has to undo work
    // under way and not just refuse to start.
    const host::test::HostcadRun run = Run(std::string(kSelectRisers) + kStyleOne +
                                           "@move 1000,1732\n1000,1732\n@move 3000,1732\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const SavedNote saved = Read();
    EXPECT_EQ(saved.entities, 5u) << "the five risers alone";
    EXPECT_TRUE(saved.sizeTexts.empty());
    EXPECT_TRUE(saved.previewBlocks.empty());
}

TEST_F(RiserNoteScriptTest, TheDialogsShowTheStyleDrawingsAndTheStyleBitmap)
{
    // Buttons 1 and 2 name drawings, button 3 none; the detail dialog shows Style1.bmp in the
    // full (VIZA) layout for the style code 2 the first button's name gives.
    UseSettingsText("立管注記図形1=C:\\kx\\System\\立管注記\\注記_2.dxf\n"
                    "立管注記図形2=C:\\kx\\System\\立管注記\\注記_1.dxf",
                    "T_ANNOTATION_VIZA=ON");
    const fs::path folder = SystemDir() / "立管注記";
    // The copies give the settings' file names something to find. They have to exist before Run
    // starts the host.
    fs::copy_file(folder / "左上.dxf", folder / "注記_2.dxf");
    fs::copy_file(folder / "右上.dxf", folder / "注記_1.dxf");
    ASSERT_NO_FATAL_FAILURE(WriteStyleBitmap("Style1.bmp", {255, 0, 0, 255}));
    // Green stands for the wrong choice: if the dialog took Style2.bmp, the count of green pixels
    // below would not be 0.
    ASSERT_NO_FATAL_FAILURE(WriteStyleBitmap("Style2.bmp", {0, 255, 0, 255}));
    const fs::path out = Root() / "out";
    const auto picture = [&](const char* dialog, const char* name) {
        return "@picture #" + std::string(dialog) + " \"" + (out / name).string() + "\"\n";
    };
    // A picture can be taken only while its dialog is open, so each one precedes the click that
    // closes that dialog.
    const host::test::HostcadRun run =
        Run(std::string(kSelectRisers) + picture("3000", "3000.png") + kStyleOne +
            picture("3001", "3001.png") + "@ui #3001 3037 click\n" + picture("3002", "3002.png") +
            "@ui #3002 1 click\n" + kExtraA + kLeader);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(Read().sizeTexts, std::vector<std::wstring>{L"50A,40A,25A"});

    // Each drawn button holds the drawing's dark lines on the face colour; the third is plain.
    const auto dark = [](host::Rgb c) { return c.r < 80 && c.g < 80 && c.b < 80; };
    const fs::path style = out / "3000.png";
    // The three column bands lie inside the three buttons, side by side, and leave out the space
    // between them.
    EXPECT_GT(CountPixels(style, 0.05, 0.30, 0.3, 0.65, dark), 10);
    EXPECT_GT(CountPixels(style, 0.38, 0.62, 0.3, 0.65, dark), 10);
    EXPECT_EQ(CountPixels(style, 0.70, 0.95, 0.3, 0.65, dark), 0);
    // The illustration on the detail dialog's left is the red Style1.bmp stretched.
    const auto red = [](host::Rgb c) { return c == host::Rgb{255, 0, 0}; };
    const auto green = [](host::Rgb c) { return c == host::Rgb{0, 255, 0}; };
    EXPECT_GT(CountPixels(out / "3002.png", 0.0, 0.5, 0.0, 1.0, red), 2000);
    EXPECT_EQ(CountPixels(out / "3002.png", 0.0, 1.0, 0.0, 1.0, green), 0);
    EXPECT_TRUE(fs::exists(out / "3001.png"));

    // A duct riser alone opens the width-and-height table.
    const host::test::HostcadRun duct = Run("KX_ANNO_STAND\n@window 1400,-100 1600,100\n\n" +
                                            std::string(kStyleOne) + picture("3096", "3096.png") +
                                            "@move 1500,500\n@esc\n");
    ASSERT_EQ(duct.exitCode, 0) << duct.out;
    EXPECT_TRUE(fs::exists(out / "3096.png")) << duct.out;
}

}  // namespace
}  // namespace tarvo::testing
