// EATTEDIT and REFEDIT stand-ins: the reference they report comes from the pick-first set or a
// pick at a point or by handle.
#include "host/db/block_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"
#include "host/editor/tests/host_commands_fixture.h"

#include <gtest/gtest.h>

namespace host {
namespace {

class ReferenceEditCommandTest : public testing::HostCommandFixture {
protected:
    void SetUp() override
    {
        HostCommandFixture::SetUp();
        ObjectId block;
        {
            DocumentLock lock(Doc());
            auto table = OpenForWrite<SymbolTable>(Db().BlockTableId());
            ASSERT_TRUE(table);
            auto added = table->Add(std::make_unique<BlockRecord>(L"VALVE"));
            ASSERT_TRUE(added);
            block = *added;
        }
        Append(std::make_unique<Line>(Point3d(-1, 0, 0), Point3d(1, 0, 0)), block);
        m_reference = Append(std::make_unique<BlockReference>(Point3d(50, 50, 0), block));
        {
            DocumentLock lock(Doc());
            auto reference = OpenForWrite<BlockReference>(m_reference);
            ASSERT_TRUE(reference);
            ASSERT_TRUE(reference->AppendAttribute(
                std::make_unique<Attribute>(Point3d(50, 52, 0), L"V-1", L"TAG", 2.5)));
        }
        m_line = AddLine({0, 0, 0}, {10, 0, 0});
    }

    std::wstring Reported(bool attributes) const
    {
        const std::wstring handle = m_reference.GetHandle().ToText();
        return attributes ? L"Attributes of \"VALVE\" (" + handle + L"): TAG=V-1"
                          : L"Reference " + handle + L" of \"VALVE\" open for editing.";
    }

    ObjectId m_reference;
    ObjectId m_line;
};

TEST_F(ReferenceEditCommandTest, TheReferenceComesFromThePickFirstSetOrAPick)
{
    enum class Source { PickFirst, Handle, Point };
    const struct {
        const wchar_t* command;
        Source source;
    } cases[] = {
        {L"EATTEDIT", Source::PickFirst}, {L"EATTEDIT", Source::Handle},
        {L"EATTEDIT", Source::Point},     {L"REFEDIT", Source::PickFirst},
        {L"REFEDIT", Source::Handle},     {L"REFEDIT", Source::Point},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << ToUtf8(c.command) << " source "
                                          << static_cast<int>(c.source));
        if (c.source == Source::PickFirst)
            Doc().SetPickFirst({m_line, m_reference});  // the first reference of the set
        Type({c.command});
        if (c.source == Source::Handle)
            PickHandle(m_reference);
        else if (c.source == Source::Point)
            Push(PickAtPoint{Point3d(50.2, 50, 0), 0.5});
        RunQueued();
        EXPECT_TRUE(TranscriptHas(Reported(std::wstring_view(c.command) == L"EATTEDIT")));
        Transcript::Get().Clear();
        Doc().SetPickFirst({});
    }
}

TEST_F(ReferenceEditCommandTest, AnythingButABlockReferenceIsRefused)
{
    Type({L"REFEDIT"});
    PickHandle(m_line);
    RunQueued();
    EXPECT_TRUE(TranscriptHas(L"That is not a block reference."));
    EXPECT_FALSE(TranscriptHas(Reported(false)));
}

}  // namespace
}  // namespace host
