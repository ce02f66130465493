// KX_ISO_AUTO_DIM: a drawing without isometric pieces ends it silently, the automatic flag
// dimensions them without a prompt, the drawing's window is activated before the prompt, Enter at
// the prompt takes the whole drawing, which entities the pass takes (parts only by the settings'
// list, never another route kind), a second run dimensions again, and the palette's settings fall
// back to the defaults, written unscaled.
#include "AddIn/KXIsoPipe/dims/auto_dimension.h"

#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/commands/creation_commands.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/settings/iso_dim_settings.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <filesystem>
#include <fstream>

namespace {

using host::ObjectId;
using host::Point3d;
namespace fs = std::filesystem;

// Runs the command on a drawing filled with small test pieces. Each test sets the run state or
// queues the key that answers the prompt, then counts the dimensions in model space or reads the
// printed text.
class IsoAutoDimension : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        // The prompts come from this table; the tests that search the printed text depend on it.
        ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), kxisopipe::IsoTexts()),
                  host::Status::Ok);
        // The automatic flag lives in the run state, outside the fixture, so it is reset before
        // and after each test.
        kxisopipe::ResetRunState();
        m_doc = host::DocumentManager::Get().Current();
        m_builder.emplace(m_doc->GetDatabase());
    }
    void TearDown() override
    {
        kxisopipe::ResetRunState();
        kxisopipe::ResetIsoState();
        // A key left in the queue could otherwise answer the prompt of the next test.
        host::InputQueue::Get().Clear();
        // The builder works on the document's database, so it goes before the base fixture is torn
        // down.
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // An isometric piece: its length marks, KX_LINK of the kind, $ISO and the attributes.
    ObjectId Piece(const wchar_t* name, std::vector<std::pair<std::wstring, std::wstring>> extra,
                   int linkKind = 1, bool iso = true)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        // The counter is raised before use: the pieces lie at y 1000, 2000 and so on, and do not
        // overlap.
        spec.at = {0, 1000.0 * static_cast<double>(++m_pieces), 0};
        spec.lengthMarks = {{0, 0, 0}, {1500, 0, 0}};
        spec.connectMarks = {{0, 0, 0}, {1500, 0, 0}};
        spec.linkKind = linkKind;
        spec.attributes = {{L"S304", L"1500"}};
        if (iso)
            spec.attributes.push_back({L"$ISO", L"1"});
        spec.attributes.insert(spec.attributes.end(), extra.begin(), extra.end());
        return m_builder->Place(spec);
    }
    std::size_t Dimensions()
    {
        // The ids are copied out of model space before its members are opened. Only rotated
        // dimensions count, so the pieces themselves add nothing.
        std::size_t count = 0;
        host::ObjectIdList members;
        if (auto space = host::OpenForRead<host::BlockRecord>(m_builder->Db().ModelSpaceId()))
            members = space->EntityIds();
        for (ObjectId id : members)
            if (host::OpenForRead<host::RotatedDimension>(id))
                ++count;
        return count;
    }
    host::Document* m_doc = nullptr;
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    int m_pieces = 0;
};

TEST_F(IsoAutoDimension, WithoutIsometricPiecesItEndsBeforeAnyPrompt)
{
    // With iso false the piece lacks $ISO, so the drawing has a pipe but no isometric piece.
    Piece(L"RT-001", {}, 1, false);
    host::Transcript::Get().Clear();
    kxisopipe::AutoDimensionCommand();
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(Dimensions(), 0u);
}

TEST_F(IsoAutoDimension, TheAutomaticFlagDimensionsTheIsometricPiecesWithoutAPromptEachRun)
{
    const ObjectId pipe = Piece(L"RT-001", {});
    Piece(L"RBS-01", {});
    kxisopipe::RunState().automatic = true;
    // Cleared so that Printed shows just what this run writes.
    host::Transcript::Get().Clear();
    kxisopipe::AutoDimensionCommand();
    EXPECT_EQ(Printed().find("ｵﾌﾞｼﾞｪｸﾄ選択"), std::string::npos) << Printed();
    EXPECT_EQ(Dimensions(), 2u);
    EXPECT_EQ(m_doc->PickFirst().size(), 2u) << "the pieces became the pick-first set";
    (void)pipe;
    // The first run's two dimensions are still there, so two more make four.
    kxisopipe::AutoDimensionCommand();
    EXPECT_EQ(Dimensions(), 4u) << "nothing skips the earlier dimensions";
}

TEST_F(IsoAutoDimension, TheDrawingWindowIsActivatedOnlyWhenThereArePiecesToDimension)
{
    const host::WindowHandle view = m_doc->ViewHandle();
    ASSERT_FALSE(view.IsNull());
    host::Message posted;
    // Drains activation messages left from opening the window; one of them would make the check
    // for no message fail.
    while (host::PeekNext(posted, view, host::msg::kActivate, host::msg::kActivate)) {
    }
    kxisopipe::AutoDimensionCommand();
    EXPECT_FALSE(host::PeekNext(posted, view, host::msg::kActivate, host::msg::kActivate))
        << "no piece: the run ends first";
    Piece(L"RT-001", {});
    // With the flag set the command asks nothing, so no key has to be queued.
    kxisopipe::RunState().automatic = true;
    kxisopipe::AutoDimensionCommand();
    ASSERT_TRUE(host::PeekNext(posted, view, host::msg::kActivate, host::msg::kActivate));
    EXPECT_EQ(posted.wParam, 1) << "made active";
}

TEST_F(IsoAutoDimension, EnterAtThePromptTakesEveryFilteredEntityOfTheDrawing)
{
    // This piece is needed to get as far as the prompt: with only the second one the command would
    // end silently. Two dimensions then show that the selection itself does not ask for $ISO.
    Piece(L"RT-001", {});
    Piece(L"RT-002", {}, 1, false);  // not an isometric piece, but the filter takes it
    host::InputQueue::Get().Push(host::EnterKey{});
    host::Transcript::Get().Clear();
    kxisopipe::AutoDimensionCommand();
    EXPECT_NE(Printed().find("ｵﾌﾞｼﾞｪｸﾄ選択 または Enter で図面全体:"), std::string::npos)
        << Printed();
    EXPECT_EQ(Dimensions(), 2u);
}

TEST_F(IsoAutoDimension, CancellingThePromptDrawsNothing)
{
    Piece(L"RT-001", {});
    // The key is queued before the command starts, because the prompt reads it while the command
    // runs.
    host::InputQueue::Get().Push(host::EscapeKey{});
    kxisopipe::AutoDimensionCommand();
    EXPECT_EQ(Dimensions(), 0u);
}

TEST_F(IsoAutoDimension, PartsAreTakenOnlyByTheListAndOtherRouteKindsNever)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        int linkKind;
        host::StringList list;
        bool taken;
    };
    // Every piece gets the drawing name ELB50, so a list matches by the beginning "ELB" and not by
    // the whole name. RBR-02 matches on the second line of its list, which shows that all lines
    // are tried. RBL-01 has the same drawing and a matching list yet is refused, so the list does
    // not open the pass to every kind of part.
    const Case cases[] = {
        {"a straight pipe", L"RT-001", 1, {}, true},
        {"a vertical-pipe symbol", L"RBS-01", 0, {}, true},
        {"a duct piece: another route kind", L"RT-002", 2, {}, false},
        {"an elbow", L"RBL-01", 1, {L"ELB"}, false},
        {"an RBR part without a list", L"RBR-01", 1, {}, false},
        {"an RBR part whose drawing begins with a listed line", L"RBR-02", 1, {L"TEE", L"ELB"},
         true},
        {"an RBR part whose drawing the list does not name", L"RBR-03", 1, {L"TEE"}, false},
    };
    for (const Case& c : cases) {
        // Names the failing row in the output, as all rows share one expectation.
        SCOPED_TRACE(c.what);
        const ObjectId id = Piece(c.name, {{L"SDNM", L"ELB50"}}, c.linkKind);
        EXPECT_EQ(kxisopipe::TakesAutoDimension(id, c.list), c.taken);
    }
}

TEST_F(IsoAutoDimension, ThePartListIsTheSectionsLines)
{
    const fs::path file = Folder() / "drive-c" / "kx" / "System" / "KXISO.ini";
    // Binary mode keeps the line ends as written. The second section is there to show that reading
    // stops at its heading: X must not appear in the list.
    std::ofstream(file, std::ios::binary) << "[経路部品寸法]\nELB\nTEE\n[他]\nX\n";
    EXPECT_EQ(kxisopipe::AutoDimPartList(), (host::StringList{L"ELB", L"TEE"}));
}

TEST_F(IsoAutoDimension, ThePalettesSettingsFallBackOnTheDefaultsWrittenUnscaled)
{
    // The settings are read through the palette, so it has to be open first.
    kxisopipe::OpenPaletteCommand();
    ASSERT_NE(kxisopipe::Palette(), nullptr);
    const kxisopipe::IsoDimSettings read = kxisopipe::LoadAutoDimSettings();
    const double scale = CDrag::scale();
    // Lengths come back multiplied by the drawing scale, while the width factor is a ratio and
    // stays 0.8.
    EXPECT_DOUBLE_EQ(read.textHeight, 2.0 * scale);
    EXPECT_DOUBLE_EQ(read.extensionLength, 10.0 * scale);
    EXPECT_DOUBLE_EQ(read.widthFactor, 0.8);
    EXPECT_DOUBLE_EQ(kxisopipe::Palette()->DimSettings().textHeight, 2.0 * scale);
    const fs::path config = Folder() / "drive-c" / "kx" / "System" / "KxConfig.ini";
    // The file must hold the plain 2: a scaled value written here would be multiplied again at the
    // next reading.
    EXPECT_EQ(host::ReadProfileString(config, L"寸法線", L"文字高さ", L"<missing>"), L"2");
}

}  // namespace
