// Drawing pictures show the special codes of texts, attributes and dimension texts as the
// characters they stand for.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/drawing_render.h"
#include "host/geom/matrix.h"
#include "host/ui/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace host {
namespace {

ObjectId AppendIn(ObjectId block, std::unique_ptr<Entity> entity)
{
    auto record = OpenForWrite<BlockRecord>(block);
    EXPECT_TRUE(record);
    auto id = record->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId{};
}

// The texts a picture of model space draws.
std::vector<std::wstring> DrawnTexts(const Database& db)
{
    Canvas canvas(400, 400);
    PaintEntities(db, OpenForRead<BlockRecord>(db.ModelSpaceId())->EntityIds(), canvas,
                  Matrix3d::Identity());
    std::vector<std::wstring> texts;
    for (const DrawOp& op : canvas.Recording()) {
        if (op.kind == DrawOpKind::Text)
            texts.push_back(op.text);
    }
    return texts;
}

bool Contains(const std::vector<std::wstring>& texts, std::wstring_view text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(PaintEntities, ShowsTextCodesAsTheirCharacters)
{
    Database db = Database::CreateDefault();
    AppendIn(db.ModelSpaceId(),
             std::make_unique<Text>(Point3d(0, 0, 0), L"%%uPIPE%%u %%c50 90%%d %%p1 5%%%", 2.5));

    ObjectId tag;
    {
        auto table = OpenForWrite<BlockTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<BlockRecord>(L"TAG"));
        ASSERT_TRUE(added);
        tag = *added;
    }
    const ObjectId reference =
        AppendIn(db.ModelSpaceId(), std::make_unique<BlockReference>(Point3d(0, 50, 0), tag));
    {
        auto open = OpenForWrite<BlockReference>(reference);
        ASSERT_TRUE(open->AppendAttribute(
            std::make_unique<Attribute>(Point3d(0, 50, 0), L"%%176 %%c", L"ANGLE", 2.5)));
    }

    auto diameter =
        std::make_unique<DiametricDimension>(Point3d(100, 100, 0), Point3d(160, 100, 0), 0.0);
    ASSERT_EQ(diameter->SetDimVar(L"DIMDEC", std::int16_t{0}), Status::Ok);
    const ObjectId dim = AppendIn(db.ModelSpaceId(), std::move(diameter));
    {
        auto open = OpenForWrite<Dimension>(dim);
        ASSERT_EQ(open->RecomputeBlock(), Status::Ok);
    }

    const std::vector<std::wstring> texts = DrawnTexts(db);
    for (const std::wstring& text : texts)
        EXPECT_EQ(text.find(L"%%"), std::wstring::npos) << ToUtf8(text);
    EXPECT_TRUE(Contains(texts, L"PIPE \u230050 90\u00B0 \u00B11 5%"));
    EXPECT_TRUE(Contains(texts, L"\u00B0 \u2300"));
    EXPECT_TRUE(Contains(texts, L"\u230060"));
}

}  // namespace
}  // namespace host
