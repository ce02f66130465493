// KX_WIRING_PIPE as a user runs it in hostcad with Tarvo.arx loaded on a copy of the sample
// installation: a wire of the use 露出 picked, the cast-in conduit part BOX of the sample parts
// library dragged along it and placed, the wire cut at the part and the wiring behind the part
// re-typed to 天井隠ぺい. The drawing is saved, read back and described by ezdxf.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Has the same category and division as kConcealed; the use and the wire type are what re-typing
// changes.
constexpr wchar_t kExposed[] = L"3|電灯コンセント|電灯|露出|IV|";
// Expected on re-typed wiring. The wire type turns from IV to VVF along with the use, so the whole
// string is compared.
constexpr wchar_t kConcealed[] = L"3|電灯コンセント|電灯|天井隠ぺい|VVF|";
// Another category altogether, for a neighbour that is joined to the wire but must not be
// re-typed.
constexpr wchar_t kRack[] = L"3|強電|幹線設備|ｹｰﾌﾞﾙﾗｯｸ|CR|";

// The palette shown with the route it starts ended, and the use 露出 chosen.
constexpr char kPaletteOnExposed[] =
    "KX_ROOT_WIRING\n@esc\n"
    "@ui \"配線\" 291 select \"電灯コンセント\"\n"
    "@ui \"配線\" 265 select \"電灯\"\n"
    "@ui \"配線\" 276 select \"露出\"\n";

// A saved wiring piece or part: its record and where it lies.
struct SavedPart {
    // As UTF-8 text, the form used in the scripts and in the facts read from the saved file.
    std::string handle;
    std::wstring link;
    // The extent along x of the connection marks in drawing coordinates, not of the drawn shape.
    double minX = 0;
    double maxX = 0;
    double rotationDeg = 0;
    // The x factor of the block reference alone.
    double scale = 0;
    host::Point3d position;
};

// Each test draws into the in-memory drawing, lets Run() hand it to hostcad and then examines the
// file that was saved. The helpers from SavedParts() on read saved without checking it, so a test
// has to assert that it holds a drawing before calling them.
class CastInScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // fs::copy creates the target folder itself but not the folders above it.
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        // Run() has the saved drawing, and the picture when one is asked for, written here, so the
        // folder must exist beforehand.
        fs::create_directories(Root() / "out");
        // A table whose SSNM would name a drawing outside its folder.
        WriteBytes(Data() / "Parts" / "経路部品" / "打込" / "BOX" / "UP.csv",
                   "UP|\x91\xc5\x8d\x9e|SSNM|..\\BOX|0|0|1|1|\n");
        // Comes before the builder, which is constructed on this database.
        drawing.emplace(host::Database::CreateDefault());
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(*drawing);
    }
    // Releases the builder while the drawing it works on still exists.
    void TearDown() override
    {
        builder.reset();
        TarvoTest::TearDown();
    }
    fs::path Data() const { return Root() / "root" / "data"; }

    // The drawing frame at the given scale (1:scale).
    void Frame(const wchar_t* scale)
    {
        host::ObjectId block;
        {
            // The inner scope closes the block table before model space is opened for writing.
            auto table = host::OpenForWrite<host::BlockTable>(drawing->BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
            ASSERT_TRUE(added);
            block = *added;
        }
        auto space = host::OpenForWrite<host::BlockRecord>(drawing->ModelSpaceId());
        auto frame = space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d{-5000, -5000, 0}, block));
        ASSERT_TRUE(frame);
        // Closed by hand, since it would otherwise stay open for writing while the frame's record
        // is written.
        space.Close();
        // The scale is the first string of the record, so Frame(L"50") stands for 1:50.
        ASSERT_EQ(hostutil::WriteXDataStrings(*frame, L"KX_WAKU", {scale, L"A1"}),
                  hostutil::XDataWrite::Written);
    }

    // A straight wiring piece of the link's kind, with the wire name S002.
    std::string Wire(const wchar_t* link, double x0, double x1, host::ObjectIdList& members)
    {
        // Adds the piece to members, which the caller groups once the whole wire is drawn, and
        // returns the handle that a script's @pick line needs.
        const host::ObjectId piece =
            builder->Piece(L"RT-W", {x0, 0, 0}, {x1, 0, 0}, 3,
                           {{L"S401", L"2400"}, {L"S002", L"IV1.6x2"}, {L"S304", L""}});
        EXPECT_EQ(hostutil::WriteXDataStrings(piece, L"KX_LINK", {link}),
                  hostutil::XDataWrite::Written);
        members.push_back(piece);
        return host::ToUtf8(piece.GetHandle().ToText());
    }
    std::string Bend(const wchar_t* link, double x0, double x1, host::ObjectIdList& members)
    {
        // The connection marks at x0 and x1 must coincide with the ends of the neighbouring pieces
        // for the bend to join them.
        const host::ObjectId bend =
            builder->PartAt(L"RB-W", {x0, 0, 0}, {{x0, 0, 0}, {x1, 0, 0}}, 3, {{L"S401", L"2400"}});
        EXPECT_EQ(hostutil::WriteXDataStrings(bend, L"KX_LINK", {link}),
                  hostutil::XDataWrite::Written);
        members.push_back(bend);
        return host::ToUtf8(bend.GetHandle().ToText());
    }
    // A rack piece, a bend of the exposed kind and the exposed piece from 0 to 3000, one wire.
    std::string ExposedWire()
    {
        // The parts meet exactly: the rack runs from -800 to -200, the bend from -200 to 0 and the
        // piece from 0 to 3000. The retyping can therefore travel from the piece through the bend
        // and has to stop at the rack.
        host::ObjectIdList wire;
        (void)Wire(kRack, -800, -200, wire);
        // Kept in the member because tests look up the bend's link after the run; the return value
        // is already used for the piece.
        bend = Bend(kExposed, -200, 0, wire);
        const std::string piece = Wire(kExposed, 0, 3000, wire);
        builder->Group(L"*", wire);
        return piece;
    }

    // Points the 打込配管 setting of the copied installation at another table. It must be called
    // before Run(), since hostcad works on that copy.
    void WriteConfig(const std::wstring& castIn)
    {
        const fs::path config = Data() / "System" / "KxConfig.ini";
        const std::string bytes = ReadBytes(config);
        // The edit is made on decoded text because in Cp932 the second byte of a character can
        // equal a backslash, and the paths are full of both.
        auto decoded = host::DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())),
                                      host::TextEncoding::Cp932);
        ASSERT_TRUE(decoded);
        std::wstring text = *decoded;
        const std::size_t at = text.find(L"打込配管=");
        ASSERT_NE(at, std::wstring::npos);
        // The replacement stops before the line break, so the lines after the setting keep their
        // place.
        const std::size_t end = text.find(L"\r\n", at);
        text.replace(at, end - at, L"打込配管=" + castIn);
        auto encoded = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(encoded);
        WriteBytes(config, *encoded);
    }

    // Writes the drawing, runs the script in a hostcad process and reads the result into saved. If
    // the output is missing or cannot be read, saved stays empty; the exit code and the printed
    // text are in the returned run.
    host::test::HostcadRun Run(const std::string& script, bool render = false)
    {
        EXPECT_TRUE(host::dxf::Write(*drawing, Root() / "in.dxf"));
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        std::vector<std::string> args{"--root",    Data().string(),
                                      "--open",    (Root() / "in.dxf").string(),
                                      "--load",    KX_TARVO_MODULE_PATH,
                                      "--script",  (Root() / "root" / "job.scr").string(),
                                      "--save-as", (Root() / "out" / "saved.dxf").string()};
        if (render) {
            args.push_back("--render");
            args.push_back((Root() / "out" / "cast-in.png").string());
        }
        const fs::path was = fs::current_path();
        // The process started next inherits the current directory, so it is changed around the run
        // and put back for the rest of the test program.
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        // Read regardless of the exit code, so a test has to check both run.exitCode and saved.
        if (auto read = host::dxf::Read(Root() / "out" / "saved.dxf"))
            saved.emplace(std::move(read->db));
        return run;
    }

    // Every saved block reference with a KX_LINK record, in model-space order.
    std::vector<SavedPart> SavedParts() const
    {
        std::vector<SavedPart> parts;
        auto model = host::OpenForRead<host::BlockRecord>(saved->ModelSpaceId());
        for (const host::ObjectId id : model->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            const auto link = hostutil::XDataStrings(id, L"KX_LINK");
            // Passes over entities that are not block references and references without a link,
            // such as the frame and the equipment.
            if (!reference || !link || link->empty())
                continue;
            SavedPart part;
            part.handle = host::ToUtf8(id.GetHandle().ToText());
            part.link = link->front();
            // Where the piece or part joins others: its connection marks.
            part.minX = std::numeric_limits<double>::max();
            // The start values are the wrong way round so that the first mark replaces both. A
            // reference without marks keeps them and ends with minX above maxX.
            part.maxX = std::numeric_limits<double>::lowest();
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId member : block->EntityIds())
                if (auto mark = host::OpenForRead<host::PointEntity>(member);
                    mark && mark->Layer() == L"_KX_CONNECT") {
                    // The marks are stored in block coordinates; the transform applies position,
                    // rotation and scale. For an unturned part at 1500 with marks 100 to either
                    // side this gives 1400 and 1600 at scale 1.
                    const host::Point3d at = reference->BlockTransform() * mark->Position();
                    part.minX = std::min(part.minX, at.x);
                    part.maxX = std::max(part.maxX, at.x);
                }
            part.rotationDeg = reference->RotationRad() * 180.0 / 3.14159265358979323846;
            part.scale = reference->ScaleFactors().sx;
            part.position = reference->Position();
            parts.push_back(part);
        }
        return parts;
    }
    std::vector<SavedPart> CastInParts() const
    {
        // A cast-in part is told from wiring by the start of its link and by the folder named in
        // it. The model-space order is kept, which the two-part test uses to take parts[0] as the
        // first one placed.
        std::vector<SavedPart> parts;
        for (const SavedPart& part : SavedParts())
            if (part.link.starts_with(L"0|||01|") &&
                part.link.find(L"打込\\BOX\\") != std::wstring::npos)
                parts.push_back(part);
        return parts;
    }
    // The straight pieces of the exposed wire's line (not the rack piece, not the bend).
    std::vector<SavedPart> PiecesRightOfTheBend() const
    {
        // The wire starts at 0, so the limit of -1 leaves room for rounding and still drops the
        // rack piece at -800. Cast-in parts are left out because their link does not start with 3.
        std::vector<SavedPart> pieces;
        for (const SavedPart& part : SavedParts())
            if (part.link.starts_with(L"3|") && part.minX > -1 && part.handle != bend)
                pieces.push_back(part);
        return pieces;
    }
    // An unknown handle, a null id and an erased object count alike as not kept. The text must be
    // a valid handle, because the parsed value is dereferenced unchecked.
    bool Kept(const std::string& handle) const
    {
        const auto id = saved->IdFromHandle(*host::Handle::FromText(host::FromUtf8(handle)));
        return id && !id->IsNull() && !id->IsErased();
    }
    // A missing object, a missing record and an empty one all give an empty string, which equals
    // none of the link constants, so comparing with one of them fails as it should.
    std::wstring Link(const std::string& handle) const
    {
        const auto id = saved->IdFromHandle(*host::Handle::FromText(host::FromUtf8(handle)));
        const auto link = id ? hostutil::XDataStrings(*id, L"KX_LINK") : std::nullopt;
        return link && !link->empty() ? link->front() : L"";
    }
    // The handles of the members of the saved route groups, one set per group.
    std::vector<std::set<std::string>> SavedGroups() const
    {
        // Sets are used because the tests ask whether members share a group, not in which order
        // they are listed.
        std::vector<std::set<std::string>> groups;
        auto dictionary = host::OpenForRead<host::Dictionary>(saved->GroupDictionaryId());
        if (!dictionary)
            return groups;
        for (const auto& [name, id] : dictionary->Entries()) {
            auto group = host::OpenForRead<host::Group>(id);
            if (!group)
                continue;
            std::set<std::string> members;
            for (const host::ObjectId member : group->AllEntityIds())
                members.insert(host::ToUtf8(member.GetHandle().ToText()));
            groups.push_back(members);
        }
        return groups;
    }

    std::optional<host::Database> drawing;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
    // Filled by Run(); it is a separate database from drawing, and the two are matched through
    // their handles.
    std::optional<host::Database> saved;
    // Handle text of the bend, set by ExposedWire() or by a test that draws its own wire.
    std::string bend;
};

TEST_F(CastInScriptTest, ThePartCutsTheWireAndTheWiringBehindItTurnsConcealed)
{
    Frame(L"100");
    const std::string piece = ExposedWire();
    // The bend is refused, the piece taken; the part slides to 1500 and is placed; Escape ends
    // the drag before a second part.
    const host::test::HostcadRun run =
        Run(std::string(kPaletteOnExposed) + "KX_WIRING_PIPE\n@pick " + bend + "\n@pick " + piece +
                "\n@move 1500,40\n1500,40\n@esc\n",
            true);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    // The exit code alone does not show that the command did its work, so the printed text is
    // searched as well.
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;

    const std::vector<SavedPart> parts = CastInParts();
    ASSERT_EQ(parts.size(), 1u) << run.out;
    const SavedPart& part = parts.front();
    EXPECT_NEAR(part.position.x, 1500, 1e-6);
    EXPECT_NEAR(part.position.y, 0, 1e-6) << "snapped onto the wire";
    EXPECT_NEAR(part.rotationDeg, 0, 1e-9) << "along the piece";
    EXPECT_NEAR(part.scale, 1.0, 1e-12) << "1:100";

    EXPECT_FALSE(Kept(piece)) << "the picked piece is cut";
    const std::vector<SavedPart> pieces = PiecesRightOfTheBend();
    ASSERT_EQ(pieces.size(), 2u);
    // Sorted out by extent, because the order in which the new pieces were added to model space is
    // not part of what is tested.
    const SavedPart& left = pieces[0].maxX < pieces[1].maxX ? pieces[0] : pieces[1];
    const SavedPart& right = pieces[0].maxX < pieces[1].maxX ? pieces[1] : pieces[0];
    // The part is 200 wide: the pieces end at its connection points.
    EXPECT_NEAR(left.maxX, 1400, 1e-6);
    EXPECT_NEAR(right.minX, 1600, 1e-6);
    // An unturned part has its back towards -x, so the piece ending at 1400 is the one re-typed.
    EXPECT_EQ(left.link, kConcealed) << "the piece behind the part is re-typed";
    EXPECT_EQ(right.link, kExposed) << "the piece in front keeps its kind";
    EXPECT_EQ(Link(bend), kConcealed) << "the wiring joined behind follows";
    // The rack is looked for by its link: had it been re-typed, no saved part would carry kRack
    // any more.
    bool rackKept = false;
    for (const SavedPart& other : SavedParts())
        rackKept = rackKept || other.link == kRack;
    EXPECT_TRUE(rackKept) << "a joined wire of another kind keeps its kind";

    // The part joined the wire's route group with the cut pieces.
    bool grouped = false;
    // One group has to hold the part, both pieces and the bend together; finding them spread over
    // several groups is not enough.
    for (const std::set<std::string>& group : SavedGroups())
        grouped = grouped || (group.contains(part.handle) && group.contains(left.handle) &&
                              group.contains(right.handle) && group.contains(bend));
    EXPECT_TRUE(grouped);

    // The saved file as another DXF reader sees it.
    const std::set<std::string> facts = host::test::DescribedFacts(
        fs::path(KX_SOURCE_ROOT) / "tarvo" / "wiring" / "tests" / "check_cast_in.py",
        Root() / "out" / "saved.dxf", Root() / "out" / "facts.txt");
    EXPECT_TRUE(facts.contains("audit clean"));
    EXPECT_TRUE(
        facts.contains("part " + part.handle + " grouped with " + left.handle + " " + right.handle))
        << "facts: " << facts.size();
    EXPECT_TRUE(facts.contains("piece " + left.handle + " ends 1400 use 天井隠ぺい"));
    EXPECT_TRUE(facts.contains("piece " + right.handle + " starts 1600 use 露出"));
    EXPECT_TRUE(fs::exists(Root() / "out" / "cast-in.png"));
}

TEST_F(CastInScriptTest, ThePieceInFrontOfThePartSumsThePartAndTheEquipmentItJoins)
{
    Frame(L"100");
    // The exposed wire at 2400 ends at equipment at 3000 high with S225 1.5.
    host::ObjectIdList wire;
    (void)Wire(kRack, -800, -200, wire);
    bend = Bend(kExposed, -200, 0, wire);
    // Built directly instead of through Wire(), because this piece needs stored values for S304,
    // S390 and S225 that the cut then has to replace.
    const host::ObjectId piece = builder->Piece(L"RT-W", {0, 0, 0}, {3000, 0, 0}, 3,
                                                {{L"S401", L"2400"},
                                                 {L"S002", L"IV1.6x2"},
                                                 {L"S304", L"3000"},
                                                 {L"S390", L"0"},
                                                 {L"S225", L"0"}});
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_LINK", {kExposed}),
              hostutil::XDataWrite::Written);
    wire.push_back(piece);
    // Stands exactly on the piece's right end at 3000, which is what joins the two.
    wire.push_back(builder->PartAt(L"KK-E", {3000, 0, 0}, {{3000, 0, 0}}, 0,
                                   {{L"S401", L"3000"}, {L"S225", L"1.5"}}));
    builder->Group(L"*", wire);
    const std::string handle = host::ToUtf8(piece.GetHandle().ToText());
    const host::test::HostcadRun run =
        Run(std::string(kPaletteOnExposed) + "KX_WIRING_PIPE\n@pick " + handle +
            "\n@move 1500,40\n1500,40\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    const std::vector<SavedPart> parts = CastInParts();
    ASSERT_EQ(parts.size(), 1u) << run.out;
    const std::vector<SavedPart> pieces = PiecesRightOfTheBend();
    ASSERT_EQ(pieces.size(), 2u);
    // The piece reaching farther along +x is the one that still ends at the equipment after the
    // cut.
    const SavedPart& front = pieces[0].maxX < pieces[1].maxX ? pieces[1] : pieces[0];
    EXPECT_NEAR(front.minX, 1600, 1e-6);
    EXPECT_EQ(front.link, kExposed) << "the piece in front is not re-typed";

    const std::set<std::string> facts = host::test::DescribedFacts(
        fs::path(KX_SOURCE_ROOT) / "tarvo" / "wiring" / "tests" / "check_cast_in.py",
        Root() / "out" / "saved.dxf", Root() / "out" / "facts.txt");
    // The part stands at the height its records give; the piece in front rises from 2400 to
    // the equipment and to the part, and sums the equipment's S225 (the part has none).
    double partHeight = -1;
    // The trailing space ends the attribute name, so the rest of the fact is the number that
    // std::stod reads.
    const std::string partPrefix = "part " + parts.front().handle + " S401 ";
    for (const std::string& fact : facts)
        if (fact.starts_with(partPrefix))
            partHeight = std::stod(fact.substr(partPrefix.size()));
    // The start value of -1 remains when no fact gives the height, so this also catches a fact
    // that is absent.
    ASSERT_GE(partHeight, 0) << "the saved part has its height";
    char rise[64];
    // The rise to the equipment is 3000 - 2400 = 600, plus the part's distance from 2400 in either
    // direction: a part at 2500 would give 700. The format prints whole numbers without decimals,
    // as the fact text must match exactly.
    std::snprintf(rise, sizeof rise, "%.15g", 600 + std::fabs(partHeight - 2400));
    EXPECT_TRUE(facts.contains("piece " + front.handle + " S390 " + rise)) << rise;
    EXPECT_TRUE(facts.contains("piece " + front.handle + " S225 1.5"));
}

TEST_F(CastInScriptTest, TwoPartsCutTheWireTwiceAndEachMarksTheSideBehindIt)
{
    Frame(L"100");
    const std::string piece = ExposedWire();
    // The second part follows turned by 180 degrees; placing it ends the drag.
    const host::test::HostcadRun run =
        Run(std::string(kPaletteOnExposed) + "KX_WIRING_PIPE\n@pick " + piece +
            "\n@move 1000,0\n1000,0\n@move 2000,30\n2000,30\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    const std::vector<SavedPart> parts = CastInParts();
    ASSERT_EQ(parts.size(), 2u) << run.out;
    EXPECT_NEAR(parts[0].position.x, 1000, 1e-6);
    EXPECT_NEAR(parts[0].rotationDeg, 0, 1e-9);
    EXPECT_NEAR(parts[1].position.x, 2000, 1e-6);
    EXPECT_NEAR(parts[1].position.y, 0, 1e-6);
    EXPECT_NEAR(parts[1].rotationDeg, 180, 1e-9) << "the second part is turned against the first";
    EXPECT_EQ(Link(parts[1].handle), Link(parts[0].handle)) << "it takes the first part's records";

    std::vector<SavedPart> pieces = PiecesRightOfTheBend();
    ASSERT_EQ(pieces.size(), 3u);
    // Sorted from left to right so that the indexes below name the left, middle and right piece.
    std::sort(pieces.begin(), pieces.end(),
              [](const SavedPart& a, const SavedPart& b) { return a.minX < b.minX; });
    // Cuts at 1000 and 2000, 100 to each side, leave pieces ending at 900, running from 1100 to
    // 1900 and starting at 2100.
    EXPECT_NEAR(pieces[0].maxX, 900, 1e-6);
    EXPECT_NEAR(pieces[1].minX, 1100, 1e-6);
    EXPECT_NEAR(pieces[1].maxX, 1900, 1e-6);
    EXPECT_NEAR(pieces[2].minX, 2100, 1e-6);
    // Behind the first part (towards -x) and behind the second along its own turned direction
    // (towards +x) the wiring is concealed; between the parts it keeps its kind.
    EXPECT_EQ(pieces[0].link, kConcealed);
    // The middle piece lies in front of both parts, so neither of them may re-type it.
    EXPECT_EQ(pieces[1].link, kExposed);
    EXPECT_EQ(pieces[2].link, kConcealed);
    // The middle piece comes from the second cut of a piece the first cut had made, so finding it
    // grouped with both parts shows that the group followed each cut.
    bool bothGrouped = false;
    for (const std::set<std::string>& group : SavedGroups())
        bothGrouped =
            bothGrouped || (group.contains(parts[0].handle) && group.contains(parts[1].handle) &&
                            group.contains(pieces[1].handle));
    EXPECT_TRUE(bothGrouped);
}

// The placed part's scale follows the drawing scale s as s * k / 100.
struct ScaleCase {
    // Text, because Frame() writes it into the frame's record as it stands.
    const wchar_t* drawingScale;
    double partScale;
};

class CastInScaleTest : public CastInScriptTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CastInScaleTest, ThePartTakesTheDrawingScale)
{
    Frame(GetParam().drawingScale);
    const std::string piece = ExposedWire();
    const host::test::HostcadRun run =
        Run(std::string(kPaletteOnExposed) + "KX_WIRING_PIPE\n@pick " + piece +
            "\n@move 1500,0\n1500,0\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    const std::vector<SavedPart> parts = CastInParts();
    ASSERT_EQ(parts.size(), 1u) << run.out;
    EXPECT_NEAR(parts[0].scale, GetParam().partScale, 1e-12);
    // The width is measured from the connection marks: at 1:50 it is 200 * 0.625 = 125. This shows
    // that the joining points are scaled along with the reference.
    EXPECT_NEAR(parts[0].maxX - parts[0].minX, 200 * GetParam().partScale, 1e-6);
}

// k is 1 for 20 and 150, 1.25 for 50 and 0.8 for 200 and 250, so each factor is tried through the
// whole command.
INSTANTIATE_TEST_SUITE_P(Scales, CastInScaleTest,
                         ::testing::Values(ScaleCase{L"20", 0.2}, ScaleCase{L"50", 0.625},
                                           ScaleCase{L"150", 1.5}, ScaleCase{L"200", 1.6},
                                           ScaleCase{L"250", 2.0}));

// The part turned by 180 degrees before it is placed marks the other side of the cut.
struct TurnCase {
    const char* name;
    // Must end with a line break, because the next script line is appended directly to it.
    const char* turn;  // script lines between the first move and the placing point
};

class CastInTurnTest : public CastInScriptTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(CastInTurnTest, ATurnedPartRetypesTheOtherSide)
{
    Frame(L"100");
    const std::string piece = ExposedWire();
    // The second move comes after the turn, so a turn lost at the next cursor move would show up
    // in the saved rotation.
    const host::test::HostcadRun run =
        Run(std::string(kPaletteOnExposed) + "KX_WIRING_PIPE\n@pick " + piece + "\n@move 1500,0\n" +
            GetParam().turn + "@move 1500,-20\n1500,-20\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    const std::vector<SavedPart> parts = CastInParts();
    // A single part also shows that the turning input did not place one: the shift click falls on
    // the wire at 1500, where an ordinary point would.
    ASSERT_EQ(parts.size(), 1u) << run.out;
    EXPECT_NEAR(parts[0].rotationDeg, 180, 1e-9) << "turned, and still turned after a move";
    EXPECT_NEAR(parts[0].scale, 1.0, 1e-12) << "1:100";
    const std::vector<SavedPart> pieces = PiecesRightOfTheBend();
    ASSERT_EQ(pieces.size(), 2u);
    const SavedPart& left = pieces[0].maxX < pieces[1].maxX ? pieces[0] : pieces[1];
    const SavedPart& right = pieces[0].maxX < pieces[1].maxX ? pieces[1] : pieces[0];
    EXPECT_NEAR(left.maxX, 1400, 1e-6);
    // With the part turned its back faces +x, so the right piece changes, while the left one and
    // the bend joined to it keep their kind.
    EXPECT_EQ(right.link, kConcealed);
    EXPECT_EQ(left.link, kExposed);
    EXPECT_EQ(Link(bend), kExposed);
}

INSTANTIATE_TEST_SUITE_P(Turns, CastInTurnTest,
                         ::testing::Values(TurnCase{"Shift", "@click 1500,0 shift\n"},
                                           TurnCase{"R", "R\n"}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                             return info.param.name;
                         });

// Nothing changes when the command ends before a part is placed or refuses its part.
struct UnchangedCase {
    const char* name;
    const wchar_t* castIn;  // KxConfig.ini 打込配管
    // Empty for the cases whose table is refused, as no drag starts there that could take a point.
    const char* drag;       // the script after the pick
};

class CastInUnchangedTest : public CastInScriptTest,
                            public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(CastInUnchangedTest, TheWiringStaysAsItWas)
{
    const UnchangedCase& c = GetParam();
    // Done before Run(), so that hostcad starts with the table of this case.
    WriteConfig(c.castIn);
    Frame(L"100");
    const std::string piece = ExposedWire();
    const host::test::HostcadRun run =
        Run(std::string(kPaletteOnExposed) + "KX_WIRING_PIPE\n@pick " + piece + "\n" + c.drag);
    // Refusing the table is not an error of the run: the script still ends with exit code 0 and
    // the drawing is saved.
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(saved);
    EXPECT_TRUE(CastInParts().empty());
    // The original handle must still be there; a wire cut and joined again would look alike but
    // have a new one.
    EXPECT_TRUE(Kept(piece));
    EXPECT_EQ(Link(piece), kExposed);
    EXPECT_EQ(Link(bend), kExposed);
    // No part block is left behind either.
    auto blocks = host::OpenForRead<host::BlockTable>(saved->BlockTableId());
    // Checks the block table as well as model space, since a preview's block can remain after its
    // reference is gone.
    for (const host::ObjectId id : blocks->Records())
        if (auto block = host::OpenForRead<host::BlockRecord>(id))
            EXPECT_FALSE(block->Name().starts_with(L"KK")) << host::ToUtf8(block->Name());
}

// The first case names a usable table, so there Escape alone keeps the drawing unchanged. The
// others fail on the setting itself: a path climbing out of the parts folder, one with a drive, a
// table that does not exist, and a table whose SSNM leads to another folder.
INSTANTIATE_TEST_SUITE_P(
    Ends, CastInUnchangedTest,
    ::testing::Values(
        UnchangedCase{"EscapeBeforeAPart", L"\\経路部品\\打込\\BOX\\BOX.csv",
                      "@move 1500,0\n@esc\n"},
        UnchangedCase{"TableOutsideThePartsFolder", L"\\..\\..\\System\\KxConfig.ini", ""},
        UnchangedCase{"TableOnADrive", L"C:\\経路部品\\打込\\BOX\\BOX.csv", ""},
        UnchangedCase{"MissingTable", L"\\経路部品\\打込\\BOX\\NONE.csv", ""},
        UnchangedCase{"NameWithAPathSeparator", L"\\経路部品\\打込\\BOX\\UP.csv", ""}),
    [](const ::testing::TestParamInfo<UnchangedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvo::testing
