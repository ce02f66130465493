// The common library's one reset of its process-wide state: exported settings data, layer
// names, palette close slots, part-block settings and route switches back to their first values.
#include "kxcomn/data/process_state.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/settings.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace kxcomn_test {
namespace {

TEST(KxComnProcessStateReset, PutsExportedTextsBack)
{
    struct Case {
        const char* name;
        std::wstring* value;
        std::wstring first;
    };
    const Case cases[] = {
        {"KXCE_INIFILE", &KXCE_INIFILE, L""},
        {"sTarvoOptions", &sTarvoOptions, L""},
        {"close_SendCommand", &close_SendCommand, L""},
        {"KXHIDE_LAYER", &KXHIDE_LAYER, L"_KX_HIDE"},
        {"KXWM_16_500_LAYER", &KXWM_16_500_LAYER, L"_KX_細線_500"},
    };
    for (const Case& c : cases)
        *c.value = L"changed";

    kxcomn::ResetProcessState();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(*c.value, c.first);
    }
}

TEST(KxComnProcessStateReset, PutsSwitchesAndSettingsBack)
{
    host::ObjectIdList collected;
    host::Database elsewhere = host::Database::CreateDefault();
    gblComn_lineWeight = host::LineWeight::W050;
    gblComn_SlenderLineWeight = host::LineWeight::W050;
    gblComn_acedUpdateDisplay = 0;
    gblComn_withConnectHeight = true;
    close_bDoHide2 = true;
    close_Msg = 7;
    KxComn_SetScale(3.0);
    KxComn_setTolerance(0.5, 0.5);
    KxComn_workDatabase(&elsewhere);
    KxComn_addObjIDs(&collected);
    kxcomn::route::SetAnnotationShown(false);
    RuleComn_keepAnnotation(true);

    kxcomn::ResetProcessState();

    EXPECT_EQ(gblComn_lineWeight, host::LineWeight::W000);
    EXPECT_EQ(gblComn_SlenderLineWeight, host::LineWeight::W000);
    EXPECT_EQ(gblComn_acedUpdateDisplay, 1);
    EXPECT_FALSE(gblComn_withConnectHeight);
    EXPECT_FALSE(close_bDoHide2);
    EXPECT_EQ(close_Msg, 0u);
    EXPECT_EQ(KxComn_GetGlobalScale(), 1.0);
    double aboveOne = 0, otherwise = 0;
    KxComn_getTolerance(&aboveOne, &otherwise);
    EXPECT_EQ(aboveOne, 0.1);
    EXPECT_EQ(otherwise, 0.1);
    EXPECT_TRUE(kxcomn::route::AnnotationShown());
    EXPECT_FALSE(kxcomn::route::AnnotationKept());

    // The drawing the part-block functions work in is the current one again, and what they add
    // is no longer collected.
    ASSERT_TRUE(host::DocumentManager::Get().New());
    EXPECT_EQ(KxComn_getWorkDatabase(), host::WorkingDatabase());
    host::ObjectId added;
    ASSERT_EQ(KxComn_addEntity(new host::Line({0, 0, 0}, {1, 0, 0}), &added), 0);
    EXPECT_FALSE(added.IsNull());
    EXPECT_TRUE(collected.empty());
}

}  // namespace
}  // namespace kxcomn_test
