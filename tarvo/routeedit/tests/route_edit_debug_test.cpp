// The route-edit maintenance commands: KX_KPKP0 labels a part with its handle and goes on as
// KX_KPKP with part names until the pick is empty; KX_SEVNONOFF turns SEVN on and off again.
#include "tarvo/routeedit/edit/route_edit_debug.h"

#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/routeedit/tests/pick_then_escape.h"
#include "tarvo/routeedit/tests/route_edit_command_fixture.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Runs the labelling and SEVN commands on a test drawing with scripted input and checks their
// three outputs: the transcript, the texts in model space and the strings queued for the command
// line. Input is pushed before a command is called, because the command reads it while it runs.
// Nothing executes a queued follow-up command here, so a test drains the queue, compares the
// strings and calls the next command itself. The route-edit preset outlives a test and is reset at
// teardown.
class RouteEditDebugTest : public RouteEditCommandTest {
protected:
    void TearDown() override
    {
        routeedit::ResetRouteEditPreset();
        RouteEditCommandTest::TearDown();
    }
    // The texts of model space, in the order they were added.
    std::vector<host::ObjectId> Labels()
    {
        std::vector<host::ObjectId> labels;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        // Model space holds the parts as well as the labels; the typed open gives an empty result
        // for an entity that is not a Text, so it works as the filter.
        for (const host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::Text>(id))
                labels.push_back(id);
        return labels;
    }
    // Drains the pending strings, so the next call sees just what was queued since. The flag goes
    // false as soon as one string would activate or lacks wrapUpInactive. With nothing queued it
    // stays true, so it means something only beside a check of the returned texts.
    std::vector<std::wstring> Queued(bool& wrapUpOnly)
    {
        std::vector<std::wstring> texts;
        wrapUpOnly = true;
        for (const auto& pending : doc->PendingStrings()) {
            texts.push_back(pending.text);
            wrapUpOnly = wrapUpOnly && !pending.options.activate && pending.options.wrapUpInactive;
        }
        doc->PendingStrings().clear();
        return texts;
    }
};

TEST_F(RouteEditDebugTest, TheHandleLabelThenPartNamesUntilAnEmptyPick)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId fitting = builder->Piece(L"RB-ELBOW", {1000, 0, 0}, {1000, 800, 0}, 2);

    PushPickInto(piece);
    routeedit::LabelHandleCommand();
    const std::wstring handle = piece.GetHandle().ToText();
    EXPECT_NE(Printed().find(L"ﾊﾝﾄﾞﾙ = [" + handle + L"]"), std::wstring::npos)
        << host::ToUtf8(Printed());
    bool wrapUpOnly = false;
    // The whole vector is compared, so one string exactly must be queued, trailing space included.
    EXPECT_EQ(Queued(wrapUpOnly), std::vector<std::wstring>{L"KX_KPKP "});
    EXPECT_TRUE(wrapUpOnly);
    std::vector<host::ObjectId> labels = Labels();
    // Has to be fatal: front() on an empty vector below would be undefined.
    ASSERT_EQ(labels.size(), 1u);
    {
        // The inner scope releases the label before the next command adds another text to the
        // drawing.
        auto label = host::OpenForRead<host::Text>(labels.front());
        EXPECT_EQ(label->TextString(), handle);
        EXPECT_TRUE(label->Position().IsEqualTo(RuleComn_getInsertPos(piece)));
        EXPECT_DOUBLE_EQ(label->Height(), 50.0);
        EXPECT_DOUBLE_EQ(label->WidthFactor(), 0.8);
        EXPECT_DOUBLE_EQ(label->RotationRad(), 0.0);
        EXPECT_EQ(label->Layer(), L"0");
        EXPECT_EQ(label->ColorIndex(), 1);
        EXPECT_EQ(label->Linetype(), L"CONTINUOUS");
        EXPECT_EQ(label->GetLineWeight(), host::LineWeight::W030);
    }

    // KX_KPKP, as queued: the part name of the next part.
    host::Transcript::Get().Clear();
    PushPickInto(fitting);
    routeedit::LabelPartNameCommand();
    EXPECT_NE(Printed().find(L"ﾌﾞﾛｯｸ名 = [RB-ELBOW]"), std::wstring::npos)
        << host::ToUtf8(Printed());
    EXPECT_EQ(Queued(wrapUpOnly), std::vector<std::wstring>{L"KX_KPKP "});
    labels = Labels();
    // The first label must still be there; back() is then the new one, because Labels keeps the
    // order of adding.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(host::OpenForRead<host::Text>(labels.back())->TextString(), L"RB-ELBOW");

    // An empty pick ends it: nothing placed, nothing queued.
    host::Transcript::Get().Clear();
    host::InputQueue::Get().Push(host::EnterKey{});
    routeedit::LabelPartNameCommand();
    EXPECT_NE(Printed().find(L"\nNull OId"), std::wstring::npos) << host::ToUtf8(Printed());
    // The chain goes on by the command queueing itself, so an empty queue is what proves that it
    // has ended.
    EXPECT_TRUE(Queued(wrapUpOnly).empty());
    EXPECT_EQ(Labels().size(), 2u);
}

TEST_F(RouteEditDebugTest, AnErasedPartIsReportedAndNotLabelled)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    // The temporary write pointer closes at the end of the statement, so the part is already
    // erased and closed when the command tries to open it. The id itself stays usable.
    ASSERT_EQ(host::OpenForWrite<host::Entity>(piece)->Erase(), host::Status::Ok);
    // A preset pick hands the erased part over without asking.
    routeedit::RouteEditPreset() = {1, piece, {500, 0, 0}, 0, 0, false};
    routeedit::LabelHandleCommand();
    EXPECT_NE(Printed().find(L"\nErased OId"), std::wstring::npos) << host::ToUtf8(Printed());
    bool wrapUpOnly = false;
    // An erased part ends the chain just as an empty pick does: no follow-up command and no text.
    EXPECT_TRUE(Queued(wrapUpOnly).empty());
    EXPECT_TRUE(Labels().empty());
}

TEST_F(RouteEditDebugTest, SevnTurnsOnFromMissingOrZeroAndOffAgain)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
    };
    const Case cases[] = {{"missing", {{L"S401", L"2500"}}},
                          {"0", {{L"S401", L"2500"}, {L"SEVN", L"0"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2, c.attributes);
        std::wstring value;
        // Two runs on the same piece, the second starting from what the first wrote: missing or
        // "0" becomes "1", then "1" becomes "0". The attribute is kept with the value "0", not
        // removed.
        for (const auto& [expected, line] :
             {std::pair{L"1", L"SEVN = OFF-->ON"}, std::pair{L"0", L"SEVN = ON-->OFF"}}) {
            // Without clearing, the second case would find the messages of the first and pass
            // whatever the command printed.
            host::Transcript::Get().Clear();
            PushPickInto(piece);
            // The Enter after the pick ends the picking; the labelling commands above need none.
            host::InputQueue::Get().Push(host::EnterKey{});
            routeedit::SwitchSevnCommand();
            DuctCore_GetAttrValue(piece, L"SEVN", value);
            EXPECT_EQ(value, expected);
            EXPECT_NE(Printed().find(line), std::wstring::npos) << host::ToUtf8(Printed());
        }
    }

    // Nothing picked: nothing written.
    const host::ObjectId untouched =
        builder->Piece(L"RT-002", {0, 500, 0}, {1000, 500, 0}, 2, {{L"S401", L"2500"}});
    host::Transcript::Get().Clear();
    host::InputQueue::Get().Push(host::EnterKey{});
    routeedit::SwitchSevnCommand();
    std::wstring value;
    DuctCore_GetAttrValue(untouched, L"SEVN", value);
    // The part was built without SEVN, so an empty value shows that the attribute was not added
    // either.
    EXPECT_TRUE(value.empty());
    // Both the on and the off message begin with this text, so its absence rules out the two at
    // once.
    EXPECT_EQ(Printed().find(L"SEVN ="), std::wstring::npos);
}

}  // namespace
}  // namespace tarvo::testing
