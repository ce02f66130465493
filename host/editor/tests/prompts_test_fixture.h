// A drawing and a clean input queue and transcript for tests that drive prompts, picks,
// selections and jigs as a user would.
#pragma once

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace host::testing {

// Points equal within 1e-9, printed when they differ.
inline ::testing::AssertionResult SamePoint(const Point3d& actual, const Point3d& expected)
{
    // IsEqualTo takes the tolerance explicitly here, so the comparison does not lean on a default
    // that other code might use.
    if (actual.IsEqualTo(expected, Tolerance{1e-9, 1e-9}))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << "," << actual.y << "," << actual.z << ") is not (" << expected.x
           << "," << expected.y << "," << expected.z << ")";
}

// A test scripts the user in advance: it queues typed text, picks, Enter or Esc, then calls the
// code that reads them, and afterwards checks the result and the transcript. The document manager,
// input queue, transcript and system variables are reached through shared accessors, so SetUp puts
// them in a known state before the test body runs.
class InputFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSysVars();
        m_doc = DocumentManager::Get().Adopt(Database::CreateDefault());
        ASSERT_NE(m_doc, nullptr);
        // The lock is held for the whole test body and given back in TearDown, before the
        // documents are closed.
        ASSERT_EQ(DocumentManager::Get().Lock(*m_doc), Status::Ok);
        InputQueue::Get().Clear();
        Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Drops events the test left unread, so that a later test does not take them as its own
        // input.
        InputQueue::Get().Clear();
        (void)DocumentManager::Get().Unlock(*m_doc);
        DocumentManager::Get().CloseAll();
    }

    Database& Db() { return m_doc->GetDatabase(); }
    Document& Doc() { return *m_doc; }

    // A null block means model space. A failed append is reported as a test failure and gives a
    // null id, so callers can go on without checking an optional.
    ObjectId Append(std::unique_ptr<Entity> entity, ObjectId block = {})
    {
        auto record = OpenForWrite<BlockRecord>(block.IsNull() ? Db().ModelSpaceId() : block);
        EXPECT_TRUE(record);
        auto id = record->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : ObjectId{};
    }
    ObjectId AddLine(Point3d a, Point3d b, const wchar_t* layer = L"0")
    {
        auto line = std::make_unique<Line>(a, b);
        EXPECT_EQ(line->SetLayer(layer), Status::Ok);
        return Append(std::move(line));
    }
    ObjectId AddCircle(Point3d c, double r)
    {
        return Append(std::make_unique<Circle>(c, Vector3d(0, 0, 1), r));
    }
    ObjectId AddText(Point3d at, const wchar_t* text, double height)
    {
        return Append(std::make_unique<Text>(at, text, height));
    }

    static void Push(InputEvent e) { InputQueue::Get().Push(std::move(e)); }
    static void Type(const wchar_t* text) { Push(TypedText{text}); }
    static void PickAt(Point3d p, std::optional<double> aperture = 0.5)
    {
        Push(PickAtPoint{p, aperture});
    }
    // Names the entity by its handle text, so neither its position nor an aperture plays a part in
    // the pick.
    static void PickHandle(ObjectId id) { Push(PickByHandle{{id.GetHandle().ToText()}}); }
    static std::wstring TranscriptText() { return Transcript::Get().Text(); }

private:
    Document* m_doc = nullptr;
};

}  // namespace host::testing
