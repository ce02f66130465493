// The 2004 and 2000 files: the present writer with the version's code page, ANSI_932, whose texts
// are CP932 bytes; read again they give the same blocks, references and extended data.
#include <gtest/gtest.h>

#include <string>

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

namespace host::dxf {
namespace {

// Builds one drawing in memory and sends it through Write and Read once for each of three older
// versions. The drawing chains a layer, a block with a point on that layer, and a block reference
// in model space that carries Japanese extended data. The test first searches the raw bytes of the
// file for the encoded text, then follows the same chain in the drawing read back, so an encoding
// that is wrong the same way in writer and reader still shows.
Database JapaneseDrawing()
{
    Database db = Database::CreateDefault();
    EXPECT_EQ(RegisterApp(db, L"KX_LINK"), Status::Ok);
    {
        auto layers = db.OpenForWrite<SymbolTable>(db.LayerTableId());
        EXPECT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"_KX_CONNECT")));
    }
    // Filled inside the next scope and needed twice after it: to open the definition and to
    // construct the reference.
    ObjectId block;
    {
        auto table = db.OpenForWrite<SymbolTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<BlockRecord>(L"*U"));
        EXPECT_TRUE(added);
        block = *added;
    }
    {
        auto definition = db.OpenForWrite<BlockRecord>(block);
        auto point = std::make_unique<PointEntity>(Point3d{100, 0, 0});
        EXPECT_EQ(point->SetLayer(L"_KX_CONNECT"), Status::Ok);
        EXPECT_TRUE(definition->AppendEntity(std::move(point)));
    }
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    auto reference = space->AppendEntity(std::make_unique<BlockReference>(Point3d{1, 2, 3}, block));
    EXPECT_TRUE(reference);
    // Closed by hand because model space has no scope of its own here; its write access ends
    // before the new reference is opened for writing.
    space.Close();
    auto opened = db.OpenForWrite(*reference);
    // Group 1001 names the application the data belongs to, the one registered at the start; the
    // 1000 string after it is that application's data.
    EXPECT_EQ(opened->SetXData({{1001, std::wstring(L"KX_LINK")},
                                {1000, std::wstring(L"2|角ダクト|エルボ９０゜|")}}),
              Status::Ok);
    return db;
}

TEST(DxfJapaneseVersions, TextsAreCp932AndReadBackWhole)
{
    const Database db = JapaneseDrawing();
    // Leaves out the leading "2|" and the closing "|" of the stored string, so these bytes are a
    // part of the written value and a plain substring search finds them.
    const auto cp932 = Encode(L"角ダクト|エルボ９０゜", TextEncoding::Cp932);
    ASSERT_TRUE(cp932);
    for (const wchar_t* version : {L"AC1018", L"AC1015", L"AC1009"}) {
        SCOPED_TRACE(std::string(version, version + 6));
        WriteOptions options;
        options.version = version;
        const auto path = testing::OutputDir() / (std::string(version, version + 6) + ".dxf");
        ASSERT_EQ(Write(db, path, options).status(), Status::Ok);
        const std::string bytes = testing::ReadBytes(path);
        EXPECT_NE(bytes.find("$DWGCODEPAGE\n  3\nANSI_932\n"), std::string::npos);
        EXPECT_NE(bytes.find(*cp932), std::string::npos) << "the link text in CP932";

        auto read = Read(path);
        ASSERT_TRUE(read);
        // A header value that is not text becomes an empty string and fails the comparison instead
        // of being dereferenced. The comparison is by content, as one side is a std::wstring.
        EXPECT_EQ(TextOf(read->db.HeaderVar(L"ACADVER")->value).value_or(L""), version);
        auto spaceRead = read->db.OpenForRead<BlockRecord>(read->db.ModelSpaceId());
        ASSERT_EQ(spaceRead->EntityIds().size(), 1u);
        auto reference = read->db.OpenForRead<BlockReference>(spaceRead->EntityIds()[0]);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->Position().z, 3.0);
        auto xdata = reference->XData(L"KX_LINK");
        // The application name comes back as the first group, so the text is at index 1; the size
        // is asserted before it is indexed.
        ASSERT_EQ(xdata.size(), 2u);
        EXPECT_EQ(TextOf(xdata[1].value).value_or(L""), L"2|角ダクト|エルボ９０゜|");
        // Reached through the reference's own id and not by name, so this also checks that the
        // reference still points at its block after reading.
        auto block = read->db.OpenForRead<BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->IsAnonymous());
        EXPECT_EQ(block->EntityIds().size(), 1u);
    }
}

}  // namespace
}  // namespace host::dxf
