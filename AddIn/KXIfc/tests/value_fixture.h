// Drawings for the property-value tests: program pieces with their records (KX_LINK, KX_ATTR,
// KX_DUCTPARA), 3D model blocks "_KX_3D<handle>" holding regions or solids, and a settings
// file whose system folder holds the test's own IFC tables. The value state is reset around
// each test.
#pragma once

#include "AddIn/KXIfc/values/export_piece_state.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/tests/test_files.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kxifc_test {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class ValueFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        kxifc::ClearPropertyValueState();
        root = host::test::FreshFolder();
        WriteFile(root / "main.ini", L"[環境設定]\nｼｽﾃﾑ=" + host::PathToText(root / "System") +
                                         L"\n経路部品索引=" + host::PathToText(root / "Parts") +
                                         L"\n");
        KxComn_SetIniFile(host::PathToText(root / "main.ini").c_str());
    }
    void TearDown() override
    {
        kxifc::ClearPropertyValueState();
        KxComn_SetIniFile(nullptr);
    }

    static void WriteFile(const std::filesystem::path& file, std::wstring text)
    {
        std::filesystem::create_directories(file.parent_path());
        std::wstring crlf;
        for (wchar_t c : text) {
            if (c == L'\n')
                crlf += L'\r';
            crlf += c;
        }
        ASSERT_EQ(host::WriteTextFile(file, crlf, host::TextEncoding::Cp932), host::Status::Ok);
    }

    // A piece placed at the origin with its connection marks at the world points.
    host::ObjectId Piece(const std::wstring& name, int kind, Attributes attributes,
                         const host::StringList& ductPara = {},
                         std::vector<host::Point3d> marks = {{0, 0, 0}, {1000, 0, 0}},
                         host::Point3d at = {})
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        for (const host::Point3d& p : marks)
            spec.connectMarks.push_back({p.x - at.x, p.y - at.y, p.z - at.z});
        spec.at = at;
        spec.linkKind = kind;
        spec.attributes = std::move(attributes);
        const host::ObjectId id = b.Place(spec);
        if (!ductPara.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", ductPara),
                      hostutil::XDataWrite::Written);
        return id;
    }

    // The piece's 3D model: a block "_KX_3D<handle>" of the entities and one reference to it at
    // position, turned by rotationRad about Z.
    host::ObjectId Model(host::ObjectId piece, std::vector<std::unique_ptr<host::Entity>> entities,
                         host::Point3d position = {}, double rotationRad = 0)
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(b.Db().BlockTableId());
            block = *table->Add(
                std::make_unique<host::BlockRecord>(L"_KX_3D" + piece.GetHandle().ToText()));
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            for (auto& entity : entities)
                EXPECT_TRUE(record->AppendEntity(std::move(entity)));
        }
        auto reference = std::make_unique<host::BlockReference>(position, block);
        (void)reference->SetRotationRad(rotationRad);
        auto space = host::OpenForWrite<host::BlockRecord>(b.Db().ModelSpaceId());
        return space->AppendEntity(std::move(reference)).value();
    }

    std::size_t BlockCount()
    {
        auto table = host::OpenForRead<host::BlockTable>(b.Db().BlockTableId());
        return table->RecordCount();
    }

    kxcomn_test::RouteDrawingBuilder b;
    std::filesystem::path root;
};

}  // namespace kxifc_test
