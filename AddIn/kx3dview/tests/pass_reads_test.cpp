// The part records kept through a rebuild pass: a repeated read inside the pass is served from
// the kept one, any change of the reference or its definition is read again, a failed read keeps
// its refusal, and outside a pass (or once the outermost pass ended) nothing is kept. A table file's
// lines are read once a pass, a missing file's absence too.
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/parts/pass_reads.h"
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "host/base/paths.h"

#include "host/db/entities/point_entity.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace kx3d {
namespace {

using testing_parts::PartFixture;
using testing_parts::PartSpec;

class PassReadsTest : public PartFixture {
public:
    // No duct parameters are given, so W1 comes from the definition's program record and a change
    // of the definition is visible in the part. Link kind 2 with 3 in its third field gives
    // version 3, and S401 puts the position at z 2700.
    PartSpec DuctSpec() const
    {
        PartSpec spec;
        spec.link = {L"2", L"x", L"3"};
        spec.attributes = {{L"S401", L"2700"}, {L"DKM", L"KAKU"}};
        spec.progParts = {L"W1:400", L"H1:300"};
        spec.connections = {{0, 0, 0}, {1000, 0, 0}};
        return spec;
    }
    static bool Read(Ckx2dparts& into)
    {
        auto reference = into.openReference();
        return reference && into.read(*reference);
    }
    // Asks without reading: FindPassRead() judges the kept entry against the open reference, and a
    // null result covers both a part that was not read and one that has changed since.
    bool Kept(const std::wstring& handle)
    {
        Ckx2dparts part(&Db(), handle);
        auto reference = part.openReference();
        return reference && FindPassRead(*reference) != nullptr;
    }
    host::ObjectId DefinitionOf(const std::wstring& handle)
    {
        auto reference = Ckx2dparts(&Db(), handle).openReference();
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }
};

struct PassChange {
    const char* says;
    std::function<void(PassReadsTest&, const std::wstring&)> change;
    bool kept;                       // whether the read before the change still serves
    std::wstring dkm;                // the shape attribute read after the change
    double x;                        // the position's x read after the change
    std::wstring width;              // the W1 parameter read after the change
};

TEST_F(PassReadsTest, ARepeatedReadIsKeptUntilTheReferenceOrItsDefinitionChanges)
{
    const PassChange changes[] = {
        {"nothing changed", [](PassReadsTest&, const std::wstring&) {}, true, L"KAKU", 0, L"400"},
        {"the shape attribute rewritten",
         [](PassReadsTest& t, const std::wstring& handle) {
             // The whole record is replaced, so S401 is written again beside the new shape;
             // without it the z of 2700 that the loop expects for each row would be lost.
             t.Write(t.IdOf(handle), L"KX_ATTR",
                     {L"2|PART|1.00|", L"S401|2700|0|1|1|1|", L"DKM|MARU|0|1|1|1|"});
         },
         false, L"MARU", 0, L"400"},
        {"the reference moved",
         [](PassReadsTest& t, const std::wstring& handle) {
             auto reference = host::OpenForWrite<host::BlockReference>(t.IdOf(handle));
             ASSERT_TRUE(reference);
             EXPECT_EQ(reference->SetPosition({500, 0, 0}), host::Status::Ok);
         },
         false, L"KAKU", 500, L"400"},
        {"the definition's program record rewritten",
         [](PassReadsTest& t, const std::wstring& handle) {
             // The record is on the definition, so the reference itself stays untouched and the
             // kept read must still be given up: W1 goes from 400 to 600.
             t.Write(t.DefinitionOf(handle), L"KX_PROG_PARTS", {L"W1:600", L"H1:300"});
         },
         false, L"KAKU", 0, L"600"},
        {"the definition gained a point",
         [](PassReadsTest& t, const std::wstring& handle) {
             // Nothing that the read returns depends on this point, as the row's expected values
             // show, yet the kept read is dropped. What counts is that the definition changed, not
             // what changed in it.
             auto block = host::OpenForWrite<host::BlockRecord>(t.DefinitionOf(handle));
             ASSERT_TRUE(block);
             EXPECT_TRUE(block->AppendEntity(std::make_unique<host::PointEntity>(
                 host::Point3d(5, 5, 0))));
         },
         false, L"KAKU", 0, L"400"},
    };
    for (const PassChange& c : changes) {
        SCOPED_TRACE(c.says);
        const std::wstring handle = AddPart(DuctSpec());
        // Each row has its own part and its own pass, which ends with the loop's body, so no row
        // finds another's reads.
        const PartReadPass pass;
        Ckx2dparts first(&Db(), handle);
        ASSERT_TRUE(Read(first));
        EXPECT_TRUE(Kept(handle));
        c.change(*this, handle);
        // This has to be asked before the second read, because that read stores a fresh entry and
        // would hide that the old one was dropped.
        EXPECT_EQ(Kept(handle), c.kept);
        Ckx2dparts again(&Db(), handle);
        ASSERT_TRUE(Read(again));
        EXPECT_EQ(again.attribute(L"DKM"), c.dkm);
        EXPECT_DOUBLE_EQ(again.position.x, c.x);
        EXPECT_DOUBLE_EQ(again.position.z, 2700.0);
        EXPECT_EQ(again.parameter(L"W1"), c.width);
        EXPECT_EQ(again.version, 3);
        EXPECT_EQ(again.linkFields, first.linkFields);
        EXPECT_TRUE(Kept(handle));
    }
}

TEST_F(PassReadsTest, AKeptRefusalSetsWhatAFreshRefusalSets)
{
    PartSpec spec = DuctSpec();
    spec.link.clear();  // no link record: the read refuses the part
    const std::wstring handle = AddPart(spec);
    const PartReadPass pass;
    // The first round reads the records and the second is answered from the kept refusal; both
    // must leave the part in the same state.
    for (int read = 0; read < 2; ++read) {
        SCOPED_TRACE(read == 0 ? "read anew" : "kept");
        Ckx2dparts part(&Db(), handle);
        // The two marks show how far a refusal goes: attributes and parameters are filled and the
        // link fields are empty, while version and layer are not touched.
        part.version = 9;
        part.layer = L"untouched";
        EXPECT_FALSE(Read(part));
        EXPECT_TRUE(part.linkFields.empty());
        EXPECT_EQ(part.attribute(L"DKM"), L"KAKU");
        EXPECT_EQ(part.parameter(L"W1"), L"400");
        EXPECT_EQ(part.version, 9);
        EXPECT_EQ(part.layer, L"untouched");
        EXPECT_TRUE(Kept(handle));
    }
}

TEST_F(PassReadsTest, OnlyTheOutermostPassKeepsAndItsEndForgets)
{
    const std::wstring handle = AddPart(DuctSpec());
    Ckx2dparts outside(&Db(), handle);
    ASSERT_TRUE(Read(outside));
    EXPECT_FALSE(Kept(handle)) << "a read outside a pass was kept";
    {
        // Keeping lasts as long as this object lives, so it needs a name; an unnamed temporary
        // would end the pass in the same statement.
        const PartReadPass outer;
        Ckx2dparts part(&Db(), handle);
        {
            const PartReadPass inner;
            ASSERT_TRUE(Read(part));
            EXPECT_TRUE(Kept(handle));
        }
        EXPECT_TRUE(Kept(handle)) << "the inner pass's end forgot the outer pass's reads";
    }
    EXPECT_FALSE(Kept(handle));
    const PartReadPass next;
    EXPECT_FALSE(Kept(handle)) << "a pass found the reads of the one before";
}

// A neighbour read whole (record and connections) is kept for its linked parts while the pass
// lasts and the neighbour stays as it was.
TEST_F(PassReadsTest, ALinkedPartIsKeptWithItsConnectionsUntilItChanges)
{
    const std::wstring handle = AddPart(DuctSpec());
    // ASSERT_TRUE returns from the lambda alone, so a failure here is recorded but the test goes
    // on.
    const auto readWhole = [&](Ckx2dparts& part) {
        auto reference = part.openReference();
        ASSERT_TRUE(reference);
        ASSERT_TRUE(part.read(*reference));
        ASSERT_TRUE(part.readConnections(*reference));
    };
    const auto keep = [&](Ckx2dparts& part) {
        auto reference = part.openReference();
        ASSERT_TRUE(reference);
        KeepPassLinkedPart(*reference, part);
    };
    // The pointer leads to the pass's own copy, so it is fetched anew after the neighbour or the
    // pass changes, and an old one is not used again.
    const auto found = [&]() -> const Ckx2dparts* {
        auto reference = Ckx2dparts(&Db(), handle).openReference();
        return reference ? FindPassLinkedPart(*reference) : nullptr;
    };
    Ckx2dparts part(&Db(), handle);
    readWhole(part);
    keep(part);
    EXPECT_EQ(found(), nullptr) << "kept outside a pass";
    {
        const PartReadPass pass;
        keep(part);
        const Ckx2dparts* kept = found();
        ASSERT_NE(kept, nullptr);
        EXPECT_NE(kept, &part) << "a copy is kept, not the caller's part";
        EXPECT_EQ(kept->connections.size(), 2u);
        EXPECT_EQ(kept->parameter(L"W1"), L"400");
        {
            auto reference = host::OpenForWrite<host::BlockReference>(IdOf(handle));
            ASSERT_TRUE(reference);
            EXPECT_EQ(reference->SetPosition({500, 0, 0}), host::Status::Ok);
        }
        EXPECT_EQ(found(), nullptr) << "a moved neighbour was still found";
        Ckx2dparts moved(&Db(), handle);
        readWhole(moved);
        keep(moved);
        ASSERT_NE(found(), nullptr);
        // The new entry has the moved coordinates: the block's point at 1000 plus the insertion at
        // 500.
        EXPECT_DOUBLE_EQ(found()->connections.at(1).worldPoint.x, 1500.0);
    }
    EXPECT_EQ(found(), nullptr) << "the pass's end kept it";
}

TEST_F(PassReadsTest, ATableFileIsReadOnceAPassAndAgainInTheNext)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "pass-reads" / "tables";
    fs::create_directories(folder);
    const fs::path file = folder / "fitting.csv";
    const fs::path missing = folder / "missing.csv";
    // The file is made further down, so one left by an earlier run has to go before its absence
    // can be tested.
    fs::remove(missing);
    // The stream is a temporary and closes at the end of the statement, so the text is written out
    // before the next read.
    const auto write = [&](const char* text) { std::ofstream(file, std::ios::trunc) << text; };
    const std::wstring path = host::PathToText(file);
    write("first\nsecond\n");
    {
        const PartReadPass pass;
        EXPECT_EQ(ReadRawLines(path), (host::StringList{L"first", L"second"}));
        EXPECT_FALSE(ReadRawLines(host::PathToText(missing)));
        // Both files change while the pass lasts. It goes on giving the old lines and the old
        // absence, so code that writes a table during a pass will not read its own change until
        // the pass ends.
        write("changed\n");
        std::ofstream(missing) << "made\n";
        EXPECT_EQ(ReadRawLines(path), (host::StringList{L"first", L"second"}));
        EXPECT_FALSE(ReadRawLines(host::PathToText(missing)));
    }
    EXPECT_EQ(ReadRawLines(path), host::StringList{L"changed"});
    EXPECT_EQ(ReadRawLines(host::PathToText(missing)), host::StringList{L"made"});
    const PartReadPass next;
    EXPECT_EQ(ReadRawLines(path), host::StringList{L"changed"});
}

// A null pointer means the question has no kept answer in this pass, while a pointer to an empty
// text means it was answered and the table has nothing. Callers must test the pointer before the
// text.
TEST_F(PassReadsTest, ATableAnswerIsKeptForItsPassOnly)
{
    const std::wstring key = L"SGP-RT.csv\n50";
    EXPECT_EQ(FindPassTableAnswer(key), nullptr) << "outside a pass";
    KeepPassTableAnswer(key, L"60.5");
    EXPECT_EQ(FindPassTableAnswer(key), nullptr) << "nothing kept outside a pass";
    {
        const PartReadPass pass;
        EXPECT_EQ(FindPassTableAnswer(key), nullptr);
        KeepPassTableAnswer(key, L"60.5");
        KeepPassTableAnswer(L"SGP-RT.csv\n99", L"");  // a size the table lacks is an answer too
        ASSERT_NE(FindPassTableAnswer(key), nullptr);
        EXPECT_EQ(*FindPassTableAnswer(key), L"60.5");
        ASSERT_NE(FindPassTableAnswer(L"SGP-RT.csv\n99"), nullptr);
        EXPECT_EQ(*FindPassTableAnswer(L"SGP-RT.csv\n99"), L"");
    }
    const PartReadPass next;
    EXPECT_EQ(FindPassTableAnswer(key), nullptr) << "the pass's end forgot it";
}

}  // namespace
}  // namespace kx3d
