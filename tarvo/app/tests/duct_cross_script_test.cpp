// Two crossing rectangular ducts as a user edits them: hostcad with the plug-in over duct_cross.dxf
// (built here): D1 (0,0)-(6000,0) at 2800 with a size note, cut under D2 (3000,-3000)-(3000,3000)
// at 2500 by the hidden-line cut, a single-line pipe P (0,-2500)-(6000,500) at 2200 and a wiring
// pair. Each saved drawing is read back and audited by an independent reader.
#include "hide_fixture.h"
#include "tarvo/app/hide/hide_cutting.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr const wchar_t* kRectangularDuct = L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|";
constexpr const wchar_t* kDoubleLineRectangularDuct =
    L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|1|";
constexpr const wchar_t* kWiring = L"3|0|0|0|01|0";

class DuctCrossScriptTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        for (const wchar_t* layer : {L"DUCT", L"WIRE"})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOSIZE_LAYER));
    }

    // duct_cross.dxf; D1 drawn double-line (its two sides 400 apart, "RTM", in its route group)
    // when asked.
    void SaveDrawing(bool doubleLineD1)
    {
        d1 = doubleLineD1 ? DoubleLineDuct() : Duct(L"RT-D1", {0, 0, 0}, {6000, 0, 0}, L"2800");
        d2 = Duct(L"RT-D2", {3000, -3000, 0}, {3000, 3000, 0}, L"2500");
        pipe = Piece({0, -2500, 0}, {6000, 500, 0}, L"2200");
        for (const double y : {1500.0, 1700.0}) {
            HidePartSpec wire;
            wire.name = L"RT-W";
            wire.layer = L"WIRE";
            wire.lines = {{{500, y, 0}, {2500, y, 0}}};
            wire.connects = wire.lengths = {{500, y, 0}, {2500, y, 0}};
            wire.link = kWiring;
            wire.attributes = {{L"S401", L"2600"}, {L"PMSK", L"1"}};
            wires.push_back(Part(wire));
        }
        {
            auto reference = host::OpenForRead<host::BlockReference>(d1);
            ASSERT_TRUE(reference);
            auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
            ASSERT_TRUE(block);
            auto note = std::make_unique<host::Text>(host::Point3d(1000, 100, 0), L"400x300", 100);
            (void)note->SetLayer(KXANNOSIZE_LAYER);
            ASSERT_TRUE(block->AppendEntity(std::move(note)));
        }
        ASSERT_EQ(KxceComn_HideUnderObject(d2, d1, nullptr, false), 0);
        d1Handle = host::ToUtf8(d1.GetHandle().ToText());
        d2Handle = host::ToUtf8(d2.GetHandle().ToText());
        ASSERT_EQ(LayerLineRangesAlongX(d1, L"DUCT").size(), doubleLineD1 ? 4u : 2u)
            << "cut under D2";
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "duct_cross.dxf"));
        fs::create_directories(Root() / "out");
        // The cut is in the drawing the jobs open.
        auto written = host::dxf::Read(Root() / "duct_cross.dxf");
        ASSERT_TRUE(written);
        const std::optional<host::ObjectId> cutD1 = ByHandle(written->db, d1Handle);
        ASSERT_TRUE(cutD1);
        ASSERT_EQ(LayerLineRangesAlongX(*cutD1, L"DUCT").size(), doubleLineD1 ? 4u : 2u);
    }

    host::ObjectId DoubleLineDuct()
    {
        HidePartSpec spec;
        spec.name = L"RTM-D1";
        spec.layer = L"DUCT";
        spec.lines = {{{0, 200, 0}, {6000, 200, 0}}, {{0, -200, 0}, {6000, -200, 0}}};
        spec.connects = spec.lengths = {{0, 0, 0}, {6000, 0, 0}};
        spec.link = kDoubleLineRectangularDuct;
        spec.attributes = {{L"S401", L"2800"}, {L"S121", L"400"}, {L"S122", L"300"},
                           {L"S016", L"KAKU"}, {L"PMSK", L"1"}};
        const host::ObjectId id = Part(spec);
        host::ObjectId group;
        {
            auto groups = host::OpenForWrite<host::Dictionary>(Db().GroupDictionaryId());
            auto added = groups->SetAt(L"RTGR00001", std::make_unique<host::Group>(L"RTGR00001", true));
            EXPECT_TRUE(added);
            group = *added;
        }
        auto opened = host::OpenForWrite<host::Group>(group);
        EXPECT_EQ(opened->Append(id), host::Status::Ok);
        return id;
    }

    host::ObjectId Duct(const wchar_t* name, const host::Point3d& a, const host::Point3d& b,
                        const wchar_t* level)
    {
        HidePartSpec spec;
        spec.name = name;
        spec.layer = L"DUCT";
        spec.lines = {{a, b}};
        spec.connects = spec.lengths = {a, b};
        spec.link = kRectangularDuct;
        spec.attributes = {{L"S401", level}, {L"S121", L"400"}, {L"S122", L"300"},
                           {L"S016", L"KAKU"}, {L"PMSK", L"1"}};
        return Part(spec);
    }

    host::test::HostcadRun Run(const std::string& script, const fs::path& saved)
    {
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "job.scr", script);
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "duct_cross.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
             saved.string()},
            Root() / "stderr.txt");
    }

    static std::optional<host::ObjectId> ByHandle(host::Database& db, const std::string& handle)
    {
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        if (!space)
            return std::nullopt;
        for (const host::ObjectId id : space->EntityIds())
            if (host::ToUtf8(id.GetHandle().ToText()) == handle)
                return id;
        return std::nullopt;
    }


    static std::vector<std::wstring> SizeNotes(host::ObjectId part)
    {
        std::vector<std::wstring> notes;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return notes;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id);
                text && text->Layer() == KXANNOSIZE_LAYER)
                notes.push_back(text->TextString());
        return notes;
    }

    void ExpectAuditClean()
    {
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {(Root() / "out").string()}, Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
    }

    host::ObjectId d1, d2, pipe;
    std::vector<host::ObjectId> wires;
    std::string d1Handle, d2Handle;
};

TEST_F(DuctCrossScriptTest, ErasingD2LeavesD1WholeAgainWithItsNote)
{
    ASSERT_NO_FATAL_FAILURE(SaveDrawing(false));
    // D2 picked well away from D1 and from the pipe.
    const auto run = Run("ERASE\n@crossing 2950,2000 3050,2100\n\n", Root() / "out" / "erased.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    auto read = host::dxf::Read(Root() / "out" / "erased.dxf");
    ASSERT_TRUE(read);
    EXPECT_FALSE(ByHandle(read->db, d2Handle)) << "D2 is gone";
    const std::optional<host::ObjectId> kept = ByHandle(read->db, d1Handle);
    ASSERT_TRUE(kept) << "D1 keeps its handle " << d1Handle;
    const auto ranges = LayerLineRangesAlongX(*kept, L"DUCT");
    ASSERT_EQ(ranges.size(), 1u) << "whole again";
    EXPECT_NEAR(ranges[0].first, 0, 1e-6);
    EXPECT_NEAR(ranges[0].second, 6000, 1e-6);
    EXPECT_EQ(SizeNotes(*kept), std::vector<std::wstring>{L"400x300"}) << "the note stays, once";
    ExpectAuditClean();
}

TEST_F(DuctCrossScriptTest, SwitchingD1ToSingleLineKeepsItsNoteAndItsGapUnderD2)
{
    ASSERT_NO_FATAL_FAILURE(SaveDrawing(true));
    const auto run =
        Run("KX_CHGE_SINGLE\n@pick " + d1Handle + "\n\n\n", Root() / "out" / "single.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    auto read = host::dxf::Read(Root() / "out" / "single.dxf");
    ASSERT_TRUE(read);
    const std::optional<host::ObjectId> switched = ByHandle(read->db, d1Handle);
    ASSERT_TRUE(switched) << "D1 keeps its handle " << d1Handle;
    // One line along the axis now, still broken where D2 runs over it.
    const auto ranges = LayerLineRangesAlongX(*switched, L"DUCT");
    ASSERT_EQ(ranges.size(), 2u) << "single-line, with the gap under D2";
    EXPECT_NEAR(ranges[0].first, 0, 1e-6);
    EXPECT_LT(ranges[0].second, 3000);
    EXPECT_GT(ranges[0].second, 2700);
    EXPECT_GT(ranges[1].first, 3000);
    EXPECT_LT(ranges[1].first, 3300);
    EXPECT_NEAR(ranges[1].second, 6000, 1e-6);
    {
        auto reference = host::OpenForRead<host::BlockReference>(*switched);
        ASSERT_TRUE(reference);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == L"DUCT") {
                EXPECT_NEAR(line->Start().y + reference->Position().y, 0, 1e-6);
                EXPECT_NEAR(line->End().y + reference->Position().y, 0, 1e-6);
            }
    }
    // The note remembered before the switch comes back as it was written.
    const std::vector<std::wstring> notes = SizeNotes(*switched);
    ASSERT_EQ(notes.size(), 1u) << "the note stays, once";
    EXPECT_EQ(notes[0], L"400x300") << host::ToUtf8(notes[0]);
    {
        auto reference = host::OpenForRead<host::BlockReference>(*switched);
        ASSERT_TRUE(reference);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id);
                text && text->Layer() == KXANNOSIZE_LAYER) {
                // Where, and as large as, it stood on the double-line piece (not the
                // single-line drawing's own place and height).
                EXPECT_NEAR(text->AlignmentPoint().x + reference->Position().x, 1000, 1e-6);
                EXPECT_NEAR(text->AlignmentPoint().y + reference->Position().y, 100, 1e-6);
                EXPECT_NEAR(text->Height(), 100, 1e-6);
            }
    }
    EXPECT_TRUE(ByHandle(read->db, d2Handle)) << "D2 stays";
    ExpectAuditClean();
}

}  // namespace
}  // namespace tarvo::testing
