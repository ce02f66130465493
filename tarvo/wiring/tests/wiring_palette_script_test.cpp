// The wiring palette and the plural wiring notes as a user reaches them in hostcad with Tarvo.arx
// on a copy of the sample installation: KX_VIEW_WIRING makes the palette set "配線" once and
// starts a route from it, its kind lists make the kind's layer and linetype current, the optional
// buttons widen it, and KX_PLURAL stores the lines typed into its dialog on the picked object.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/image.h"

#include <span>
#include <string>

namespace tarvo::testing {
namespace {

// The route drag KX_MAKE_WIRING runs, at its prompt, ended by Escape. The drawing aids' readout
// is on, so the prompt offers its lock keywords before the step back.
constexpr char kMakeWiringLine[] =
    "配線経路配置 または [角度(A)/基点(P)/線分(E)/ﾛｯｸ切替(L)/補正値(V)/元に戻す(U)]:*Cancel*";

class WiringPaletteScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
    }
    fs::path Data() const { return Root() / "root" / "data"; }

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

    host::test::HostcadRun Run(const std::string& script,
                               const std::vector<std::string>& drawing = {})
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        std::vector<std::string> args{"--root", Data().string()};
        if (drawing.empty()) {
            args.insert(args.end(), {"--new", (Data() / "Template" / "kx.dxf").string()});
        } else {
            args.insert(args.end(), drawing.begin(), drawing.end());
        }
        args.insert(args.end(), {"--load", KX_TARVO_MODULE_PATH, "--script",
                                 (Root() / "root" / "job.scr").string(), "--save-as",
                                 (Root() / "out" / "saved.dxf").string()});
        // The sample settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }

    fs::path Out(const std::string& name) const { return Root() / "out" / name; }

    // The value of a header variable of the saved drawing; empty when it is missing.
    std::wstring SavedHeader(const std::wstring& name) const
    {
        auto read = host::dxf::Read(Out("saved.dxf"));
        if (!read)
            return {};
        const auto value = read->db.HeaderVar(name);
        if (!value)
            return {};
        if (const auto* text = std::get_if<std::wstring>(&value->value))
            return *text;
        if (const auto* number = std::get_if<std::int32_t>(&value->value))
            return std::to_wstring(*number);
        if (const auto* number = std::get_if<std::int16_t>(&value->value))
            return std::to_wstring(*number);
        return {};
    }
};

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

int PictureWidth(const fs::path& picture)
{
    const auto image = host::ReadImageFile(host::FromUtf8(picture.string()));
    return image ? image->Width() : -1;
}

TEST_F(WiringPaletteScriptTest, ViewWiringMakesThePaletteOnceAndStartsARouteEachTime)
{
    // The route each opening queues starts once the user acts in the palette. A first route,
    // ended at once, takes the commands the plug-in queues when it starts.
    const std::string script = "KX_ROOT_WIRING\n@esc\n"
                               "KX_VIEW_WIRING\n@ui \"配線\" 339 check 1\n@esc\n"
                               "@picture \"配線\" \"" + Out("wiring-palette.png").string() +
                               "\"\nKX_VIEW_WIRING\n@ui \"配線\" 339 check 1\n@esc\n";
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(Out("wiring-palette.png"))) << "the palette set is shown";
    EXPECT_EQ(Count(run.out, kMakeWiringLine), 3u) << run.out;
    EXPECT_EQ(run.out.find("配線経路作図パレットを作成できません"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KX_VIEW_WIRING is not available yet"), std::string::npos);
    EXPECT_EQ(run.out.find("KX_MAKE_WIRING is not available yet"), std::string::npos);
}

TEST_F(WiringPaletteScriptTest, RootWiringShowsThePaletteAndStartsTheRouteAtOnce)
{
    const host::test::HostcadRun run = Run("KX_ROOT_WIRING\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Count(run.out, kMakeWiringLine), 1u) << run.out;
    EXPECT_EQ(run.out.find("KX_ROOT_WIRING is not available yet"), std::string::npos);
}

TEST_F(WiringPaletteScriptTest, TheChosenKindMakesItsLayerLinetypeAndLineWeightCurrent)
{
    const host::test::HostcadRun run =
        Run("KX_ROOT_WIRING\n@esc\n@ui \"配線\" 291 select \"電灯コンセント\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(SavedHeader(L"$CLAYER"), L"E-電灯");
    EXPECT_EQ(SavedHeader(L"$CELTYPE"), L"HIDDEN");
    EXPECT_EQ(SavedHeader(L"$CELWEIGHT"), L"18");
}

TEST_F(WiringPaletteScriptTest, TheArcAndDirectionButtonsWidenThePaletteBy32Pixels)
{
    const auto script = [this](const std::string& picture) {
        return "KX_VIEW_WIRING\n@esc\n@picture \"配線\" \"" + Out(picture).string() + "\"\n";
    };
    ASSERT_EQ(Run(script("wiring-palette.png")).exitCode, 0);
    AddOptions("WIRE_DIR_CHANGE=ON\r\nWIRE_ARC_DRAW=ON\r\n");
    const host::test::HostcadRun run = Run(script("wiring-palette-options.png"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(PictureWidth(Out("wiring-palette-options.png")),
              PictureWidth(Out("wiring-palette.png")) + 32);
}

// A drawing of two program lines (KX_LINK and KX_ATTR) and one plain line, in a row along x,
// outside the drawing frame the set-up inserts at the origin.
fs::path WriteProgramLines(const fs::path& file)
{
    host::Database db = host::Database::CreateDefault();
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
        EXPECT_EQ(host::RegisterApp(db, app), host::Status::Ok);
    auto model = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    host::ObjectIdList ids;
    for (int i = 0; i < 3; ++i) {
        auto id = model->AppendEntity(std::make_unique<host::Line>(
            host::Point3d{-30000 + i * 1000.0, -30000, 0},
            host::Point3d{-29500 + i * 1000.0, -30000, 0}));
        EXPECT_TRUE(id);
        if (id)
            ids.push_back(*id);
    }
    model = {};
    for (std::size_t i = 0; i < 2 && i < ids.size(); ++i) {
        auto line = host::OpenForWrite<host::Line>(ids[i]);
        EXPECT_EQ(line->SetXData(host::CodedList{{1001, std::wstring(L"KX_LINK")},
                                                 {1000, std::wstring(L"3|wire|0|")},
                                                 {1001, std::wstring(L"KX_ATTR")},
                                                 {1000, std::wstring(L"S002")}}),
                  host::Status::Ok);
    }
    EXPECT_TRUE(host::dxf::Write(db, file));
    return file;
}

// The KX_PLURAL record of each line of the saved drawing, in drawing order; "-" for none.
std::vector<std::wstring> PluralRecords(const fs::path& saved)
{
    std::vector<std::wstring> records;
    auto read = host::dxf::Read(saved);
    if (!read)
        return records;
    auto model = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : model->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line)
            continue;
        const host::CodedList data = line->XData(L"KX_PLURAL");
        std::wstring record = L"-";
        for (const auto& item : data)
            if (item.code == 1000)
                record = std::get<std::wstring>(item.value);
        records.push_back(record);
    }
    return records;
}

TEST_F(WiringPaletteScriptTest, PluralWiringStoresTheFilledLinesOnThePickedObjectOnly)
{
    const fs::path drawing = WriteProgramLines(Root() / "lines.dxf");
    // Lines 2 and 5 on the first line; a window over both program lines opens the first again
    // with A and B as lines 1 and 2, and C goes into line 3; a pick of the second line is
    // cancelled; Esc ends the command.
    const std::string script =
        "KX_PLURAL\n@pick -29750,-30000\n\n"
        "@ui \"複数配線\" 7002 set \"A\"\n@ui \"複数配線\" 7005 set \"B\"\n"
        "@ui \"複数配線\" close ok\n"
        "@window -30100,-30100 -28400,-29900\n\n"
        "@ui \"複数配線\" 7003 set \"C\"\n@ui \"複数配線\" close ok\n"
        "@pick -28750,-30000\n\n@ui \"複数配線\" 7001 set \"Z\"\n@ui \"複数配線\" close cancel\n"
        "@esc\n";
    const host::test::HostcadRun run = Run(script, {"--open", drawing.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(PluralRecords(Out("saved.dxf")),
              (std::vector<std::wstring>{L"A|B|C|", L"-", L"-"}));
}

TEST_F(WiringPaletteScriptTest, PluralWiringRefusesALineHoldingTheSeparator)
{
    const fs::path drawing = WriteProgramLines(Root() / "lines.dxf");
    const std::string script = "KX_PLURAL\n@pick -29750,-30000\n\n"
                               "@ui \"複数配線\" 7001 set \"A|B\"\n@ui \"複数配線\" close ok\n@esc\n";
    const host::test::HostcadRun run = Run(script, {"--open", drawing.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("複数配線の行に「|」は使えません"), std::string::npos) << run.out;
    EXPECT_EQ(PluralRecords(Out("saved.dxf")), (std::vector<std::wstring>{L"-", L"-", L"-"}));
}

}  // namespace
}  // namespace tarvo::testing
