// Program part tests on part drawings: a new drawing, the route-part index folder C:\kx\Parts\索引
// holding the elbow drawing of view 02 under the names the tests ask for, the material table of
// SGP (50A: outer diameter 60.5) and placed program elbows whose definitions carry KX_PROG_PARTS.
#pragma once

#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/routines/named_blocks.h"
#include "new_drawing_fixture.h"
#include "prog_part_fixture.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvo::testing {

class ProgPartDrawingTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        UseOptions("PROG_PARTS_SINGLE=ON");
        fs::create_directories(SystemDir() / "材質");
        WriteBytes(SystemDir() / "材質" / "SGP-RT.csv", "25A|x|34.0|\n50A|x|60.5|\n");
        fs::create_directories(Folder());
        // The common library's readers take the standard-parts folder from the same file.
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
    }
    void TearDown() override
    {
        KxComn_SetIniFile(nullptr);
        NewDrawingTest::TearDown();
    }
    void UseOptions(const std::string& options)
    {
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引", options);
    }
    fs::path Folder() const { return Installation() / "Parts" / "索引"; }
    // The elbow drawing of view 02 under the name in the index folder; its path as the plug-in
    // names it.
    std::wstring Drawing(const std::string& name)
    {
        fs::copy_file(TestData() / "progparts" / "ELB-02.dxf", Folder() / fs::u8path(name),
                      fs::copy_options::overwrite_existing);
        return L"C:\\kx\\Parts\\索引\\" + host::FromUtf8(name);
    }

    // A placed elbow of the block name (its definition made when missing) with the link record
    // and size SSP1; its definition carries the record when one is given.
    host::ObjectId Elbow(const std::wstring& blockName, const std::wstring& link,
                         const std::wstring& size, const host::StringList* record)
    {
        const host::ObjectId block = *BlockOrNewIn(Db(), blockName);
        if (record != nullptr) {
            EXPECT_EQ(hostutil::WriteXDataStrings(block, L"KX_PROG_PARTS", *record),
                      hostutil::XDataWrite::Written);
        }
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = *space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d(), block));
        }
        if (!link.empty()) {
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {link}),
                      hostutil::XDataWrite::Written);
        }
        EXPECT_EQ(
            hostutil::WriteXDataStrings(id, L"KX_ATTR", {L"1|ELB|1.00|", L"SSP1|" + size + L"|"}),
            hostutil::XDataWrite::Written);
        return id;
    }

    static host::StringList ProgRecord(host::ObjectId block)
    {
        host::StringList record;
        (void)hostutil::ReadXDataStrings(block, L"KX_PROG_PARTS", record);
        return record;
    }
    // How many members of the block are on the layer ("" counts them all).
    static std::size_t Members(host::ObjectId block, const std::wstring& layer = L"")
    {
        std::size_t count = 0;
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            for (host::ObjectId id : record->EntityIds())
                if (auto entity = host::OpenForRead<host::Entity>(id))
                    count += layer.empty() || entity->Layer() == layer ? 1 : 0;
        return count;
    }
    std::optional<host::ObjectId> Block(const std::wstring& name) { return BlockIn(Db(), name); }
};

}  // namespace tarvo::testing
