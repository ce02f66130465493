// The one table of what sets the two builds apart, read for both.
#include "AddIn/WireBundle/common/build_kind.h"

#include "AddIn/WireBundle/common/wire_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using wirebundle::BuildKind;

// Pins each value that differs between the builds, so a change to one row of the table cannot slip
// through unnoticed.
TEST(BuildKind, EachBuildHasItsOwnRow)
{
    struct Case {
        BuildKind build;
        int rbtClass;
        const wchar_t* errorPrefix;
        const wchar_t* noteSection;
        bool layerLocks, language;
        const wchar_t* recoverLabel;
    };
    // The recovery labels differ only in their trailing dots, two for the general build and three
    // for the customer's, so they must not be merged.
    const Case cases[] = {
        {BuildKind::General, 2, L"\n", L"複数配線注記設定", true, true,
         L"要素の色を復元しています.."},
        {BuildKind::Customer, 3, L"\nERROR:", L"自動複数配線注記設定", false, false,
         L"要素の色を復元しています..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build == BuildKind::General ? "general" : "customer");
        const wirebundle::BuildTraits& traits = wirebundle::BuildTraitsOf(c.build);
        EXPECT_EQ(traits.rbtClass, c.rbtClass);
        // Wrapped in a string so that the characters are compared, not the addresses of two
        // literals.
        EXPECT_EQ(std::wstring(traits.errorPrefix), c.errorPrefix);
        EXPECT_EQ(wirebundle::NoteSectionOf(c.build), c.noteSection);
        EXPECT_EQ(traits.checksLayerLocks, c.layerLocks);
        EXPECT_EQ(traits.choosesLanguage, c.language);
        EXPECT_EQ(wirebundle::RecoverLabelOf(c.build), c.recoverLabel);
    }
}

// Both builds reject 0 and accept 1 and 2. They part at 3, and again at 7, which only the general
// build accepts.
TEST(BuildKind, WiringEquipmentFollowsEachBuildsEtatRule)
{
    struct Case {
        int etat;
        bool general, customer;
    };
    const Case cases[] = {
        {0, false, false}, {1, true, true}, {2, true, true}, {3, true, false}, {7, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.etat);
        EXPECT_EQ(wirebundle::BuildTraitsOf(BuildKind::General).IsWiringEtat(c.etat), c.general);
        EXPECT_EQ(wirebundle::BuildTraitsOf(BuildKind::Customer).IsWiringEtat(c.etat), c.customer);
    }
}

}  // namespace
