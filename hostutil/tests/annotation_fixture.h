// A drawing of its own as the working database for each annotation test, and helpers to read the
// current styles and to take over the entities the functions hand back.
#pragma once

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dim_style_record.h"
#include "host/db/entity.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"
#include "hostutil/annotation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hostutil::testing {

// Takes over an entity a create function handed back.
template <class T = host::Entity>
std::unique_ptr<T> Own(host::Entity* entity)
{
    std::unique_ptr<host::Entity> owned(entity);
    T* cast = host::Cast<T>(owned.get());
    EXPECT_NE(cast, nullptr);
    if (cast == nullptr)
        return nullptr;
    owned.release();
    return std::unique_ptr<T>(cast);
}

// Takes over every entity of the list and empties it.
inline std::vector<std::unique_ptr<host::Entity>> OwnAll(std::vector<host::Entity*>& list)
{
    std::vector<std::unique_ptr<host::Entity>> owned;
    for (host::Entity* e : list)
        owned.emplace_back(e);
    list.clear();
    return owned;
}

// A record with the values dimensions and leaders are usually made with.
inline dimdata Description()
{
    dimdata d{};
    d.arrowSize = 2.5;
    d.textGap = 0.6;
    d.extBeyondLine = 1.25;
    d.extOffset = 0.625;
    d.textAbove = 1;
    d.decimals = 1;
    d.textFit = 3;
    d.defaultTextPosition = true;
    d.textHeight = 2.5;
    d.textWidthFactor = 0.8;
    return d;
}

class AnnotationTest : public ::testing::Test {
protected:
    void SetUp() override { host::SetWorkingDatabase(&m_db); }
    void TearDown() override { host::SetWorkingDatabase(nullptr); }

    host::Database& Db() { return m_db; }

    // The current text style's fixed size and width factor.
    struct StyleValues {
        double textSize = 0.0;
        double widthFactor = 0.0;
    };
    StyleValues CurrentTextStyle()
    {
        auto style = m_db.OpenForRead<host::TextStyleRecord>(m_db.CurrentTextStyle());
        EXPECT_TRUE(style);
        return style ? StyleValues{style->TextSize(), style->WidthFactor()} : StyleValues{};
    }
    void SetCurrentTextStyle(double textSize, double widthFactor)
    {
        auto style = m_db.OpenForWrite<host::TextStyleRecord>(m_db.CurrentTextStyle());
        ASSERT_TRUE(style);
        ASSERT_EQ(style->SetTextSize(textSize), host::Status::Ok);
        ASSERT_EQ(style->SetWidthFactor(widthFactor), host::Status::Ok);
    }

    std::size_t RecordCount(host::ObjectId table)
    {
        return m_db.OpenForRead<host::SymbolTable>(table)->Records().size();
    }
    host::ObjectId DimStyleNamed(std::wstring_view name)
    {
        auto table = m_db.OpenForRead<host::SymbolTable>(m_db.DimStyleTableId());
        return table->GetId(name).ValueOr({});
    }
    std::wstring BlockNameOf(host::ObjectId block)
    {
        auto record = m_db.OpenForRead<host::BlockRecord>(block);
        return record ? record->Name() : std::wstring();
    }

    // Adds to model space; the drawing owns it from then on.
    host::ObjectId AddToModelSpace(std::unique_ptr<host::Entity> entity)
    {
        auto space = m_db.OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
        EXPECT_TRUE(space);
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id.ValueOr({});
    }

private:
    host::Database m_db = host::Database::CreateDefault();
};

}  // namespace hostutil::testing
