// The companion's selection function of a drag: ":E" answered from the cursor list (5000 when
// it is empty), 3D blocks given as their sources while a part is placed, and every other mode
// passed to the function installed before.
#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/display/selection_hook.h"

#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/process_state.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using host::Point3d;

// The hook calls a plain function without a context argument, so the mode it passes on is noted in
// a global.
std::wstring g_passedMode;
// Stands for the selection function installed before. Its 4242 differs from the 5000 and 5100 the
// companion answers itself, so the result tells who answered.
int PreviousSelection(const wchar_t* mode, const double*, const double*, const host::CodedList*,
                      host::SelectionSetName&, int)
{
    g_passedMode = mode;
    return 4242;
}

class SelectionHookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(m_doc->GetDatabase());
    }
    void TearDown() override
    {
        // The companion lives in the add-in state and is disposed of before the builder and the
        // document.
        kxdrag3d::ResetAddInState();
        m_builder.reset();
        host::ResetProcessState();
    }
    // Puts a new companion into the add-in state, where the hook finds it. The one before is
    // destroyed, so a returned reference holds until the next call, and the cursor list starts out
    // empty.
    kxdrag3d::CKxDrag3D& Companion(const wchar_t* running)
    {
        kxdrag3d::CompanionSources sources;
        // The name is copied into a string that the callback owns, so the callback does not depend
        // on the caller's pointer.
        const std::wstring command = running;
        sources.runningCommand = [command] { return command; };
        auto& state = kxdrag3d::AddInState();
        // PARTS is needed for the part case: without it the row reads KXx_DUCT_OTHER and the
        // running command KX_DUCT_OTHER would not be found.
        state.companion = std::make_unique<kxdrag3d::CKxDrag3D>(
            sources, kxdrag3d::ParseRoute3dOption(L"ON,PARTS"));
        dragdata data;
        state.companion->Prepare(data);  // looks the row up
        return *state.companion;
    }
    host::ObjectIdList Members(host::SelectionSetName set)
    {
        host::ObjectIdList ids;
        // The length starts at 0, so if it cannot be read the loop does not run and the list comes
        // back empty.
        std::int32_t length = 0;
        (void)host::SelectionLength(set, length);
        for (std::int32_t i = 0; i < length; ++i) {
            host::ObjectId id;
            if (host::SelectionMember(set, i, id) == host::Status::Normal)
                ids.push_back(id);
        }
        return ids;
    }
    host::ObjectId Part(const wchar_t* name)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {Point3d(0, 0, 0), Point3d(10, 0, 0)};
        spec.linkKind = 2;
        return m_builder->Place(spec);
    }
    // The source's handle in the block name is what leads the hook from the 3D block back to the
    // plan part.
    host::ObjectId Block3d(host::ObjectId source)
    {
        host::Database& db = m_doc->GetDatabase();
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        const auto block = table->Add(
            std::make_unique<host::BlockRecord>(L"_KX_3D" + KXComn_GetHandleName(source)));
        table.Close();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return space->AppendEntity(std::make_unique<host::BlockReference>(Point3d(), *block))
            .value();
    }

    host::Document* m_doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(SelectionHookTest, TheCursorQueryIsAnsweredFromTheCursorList)
{
    const host::ObjectId duct = Part(L"RT-1");
    const host::ObjectId block = Block3d(duct);
    struct Case {
        const wchar_t* running;
        host::ObjectIdList expected;
    };
    // The same 3D block lies under the cursor in both cases. During KX_DUCT_OTHER, a part command,
    // the set holds its source duct; during KX_MAKE_DUCT it holds the block itself.
    const Case cases[] = {{L"KX_DUCT_OTHER", {duct}}, {L"KX_MAKE_DUCT", {block}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.running));
        kxdrag3d::CKxDrag3D& companion = Companion(c.running);
        host::SelectionSetName set{};
        // Asked before the cursor list is filled, so the 5000 comes from the empty list and not
        // from a missing companion.
        EXPECT_EQ(kxdrag3d::CompanionSelection(L":E", nullptr, nullptr, nullptr, set, 0), 5000)
            << "an empty cursor list";
        companion.cursorEntities = {block};
        // The mode is given in lower case here and in upper case above, and both are answered. The
        // result is asserted because the set is read right after it.
        ASSERT_EQ(kxdrag3d::CompanionSelection(L":e", nullptr, nullptr, nullptr, set, 0), 5100);
        EXPECT_EQ(Members(set), c.expected) << "a part row selects the 3D block's source";
        (void)host::SelectionFree(set);
    }
}

TEST_F(SelectionHookTest, OtherModesGoToTheFunctionInstalledBefore)
{
    kxdrag3d::CKxDrag3D& companion = Companion(L"KX_MAKE_DUCT");
    // The hook passes on to the function stored here, so it has to be set before a mode other than
    // ":E" is asked for.
    companion.savedSelection = PreviousSelection;
    host::SelectionSetName set{};
    EXPECT_EQ(kxdrag3d::CompanionSelection(L"_:S", nullptr, nullptr, nullptr, set, 0), 4242);
    // The mode arrives as it was given, prefix included.
    EXPECT_EQ(g_passedMode, L"_:S");
}

}  // namespace
