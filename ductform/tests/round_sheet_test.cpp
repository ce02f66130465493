// The contact sheet of the round and elbow codes: its blocks in three variants, the hidden far
// circle dashed in our linetype, the hiding outline on its layer, numbered connection circles,
// the library state put back, and a drawing that an independent reader audits clean.
#include "ductform/sheet/round_sheet.h"

#include "ductform/model/entity_model.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/sheet_check.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

const std::filesystem::path kLinetypes = ductform::test::SheetLinetypes();

TEST(RoundSheet, EveryCodeVariantAndViewIsABlockWithItsLinetypesLayersAndNumbers)
{
    ductform::ResetLibraryState();
    KXSetProject(2);
    host::Database db = host::Database::CreateDefault();
    auto mainModule = host::LoadModule(KX_TEST_TARVO_STUB);
    ASSERT_TRUE(mainModule);
    auto blocks = ductform::sheet::WriteRoundFittingSheet(db, kLinetypes, {},
                                                          ductform::sheet::ClipCaseRows::Left);
    EXPECT_EQ(host::UnloadModule(*mainModule), host::Status::Ok);
    ASSERT_TRUE(blocks) << host::ToUtf8(blocks.error().message);
    // Nine round codes in three variants; LJD420y's record has a straight that only its views
    // across the first arm draw, and the ringed Y elbow has four views. The two rectangular
    // elbows draw all six views in all three variants, the customer variant included. The four
    // round tees draw every view in every variant, LJD440 at 90 and at 45 degrees. The corner-body,
    // the two square-cornered and the cased round elbows draw all six in every variant.
    // The free-angle elbows: LJD121 and LJD121K at 90 and 60 degrees in all six views, LJD127 and
    // LJD127K likewise except the plans at 60 degrees, LJD126 at 90. The rectangular branch tees
    // draw all six views in every variant, LJD140 and LJD14A at 90 and at 45 degrees. The
    // Y-branch draws all six in every variant from both its records; the cross draws all six in
    // every variant, with square branches and with exchanged slanted ones. The two-sided tee
    // (its clip-case rows left out) and the transition (one record per pair) draw all six views
    // in every variant.
    EXPECT_EQ(*blocks, (6 + 6 + 6 + 6 + 2 + 6 + 4 + 6 + 6) * 3 + 2 * 6 * 3 + 5 * 6 * 3 + 4 * 6 * 3 +
                           (2 * 12 + 2 * 10 + 6) * 3 + 5 * 6 * 3 + 2 * 6 * 3 + 2 * 6 * 3 +
                           6 * 3 + 6 * 3);
    EXPECT_EQ(ductform::State().projectFactor, 10);

    // The reducer seen from its wider end: the smaller far circle dashed.
    int dashed = 0;
    int hiding = 0;
    int numbered = 0;
    for (const host::ObjectId& id : ductform::test::SheetBlockEntities(db, L"KXRND_LJD410_S_4")) {
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        dashed += host::EqualCaseless(entity->Linetype(), L"D") ? 1 : 0;
        hiding += host::EqualCaseless(entity->Layer(), ductform::sheet::kHidingLayer) ? 1 : 0;
        if (const auto* text = host::Cast<host::Text>(&*entity))
            numbered += text->TextString() == L"1" || text->TextString() == L"2" ? 1 : 0;
    }
    EXPECT_EQ(dashed, 1);
    EXPECT_EQ(hiding, 1);
    EXPECT_EQ(numbered, 2);

    // Both rectangular elbows, all six views, standard and customer variant: each a block with
    // its outline on the hiding layer.
    for (const wchar_t* code : {L"LJD120", L"LJD120T"}) {
        for (const wchar_t* variant : {L"S", L"C"}) {
            for (int type = 1; type <= 6; ++type) {
                const std::wstring name =
                    std::wstring(L"KXRND_") + code + L"_" + variant + L"_" + std::to_wstring(type);
                int onHiding = 0;
                const auto ids = ductform::test::SheetBlockEntities(db, name);
                for (const host::ObjectId& id : ids) {
                    auto entity = host::OpenForRead<host::Entity>(id);
                    ASSERT_TRUE(entity);
                    onHiding += host::EqualCaseless(entity->Layer(), ductform::sheet::kHidingLayer);
                }
                EXPECT_GT(ids.size(), 4u) << host::ToUtf8(name);
                EXPECT_GE(onHiding, 4) << host::ToUtf8(name);
            }
        }
    }

    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "round_sheet";
    auto in = ductform::test::SaveSheetAndAudit(db, dir, "fittings-round.dxf", "KXRND_");
    ASSERT_TRUE(in);
    ductform::test::ExpectSheetPicture(db, dir / "fittings-round.png", 1200, 2400);
}

TEST(RoundSheet, TheTeeSheetDrawsTheFourTeesInEveryViewAndVariant)
{
    ductform::ResetLibraryState();
    host::Database db = host::Database::CreateDefault();
    auto blocks =
        ductform::sheet::WriteRoundFittingSheet(db, kLinetypes, ductform::sheet::kRoundTeeCodes);
    ASSERT_TRUE(blocks) << host::ToUtf8(blocks.error().message);
    // LJD450, LJD450y, LJD440x and LJD440 at 90 and at 45 degrees, six views, three variants.
    EXPECT_EQ(*blocks, 5 * 6 * 3);
    // The 45-degree tee seen with its branch behind the main: the branch's two edges and three
    // sections dashed.
    int dashed = 0;
    for (const host::ObjectId& id : ductform::test::SheetBlockEntities(db, L"KXRND_LJD440-2_S_6")) {
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        dashed += host::EqualCaseless(entity->Linetype(), L"D") ? 1 : 0;
    }
    EXPECT_EQ(dashed, 5);

    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "round_sheet";
    auto in = ductform::test::SaveSheetAndAudit(db, dir, "fittings-round-tees.dxf", "KXRND_");
    ASSERT_TRUE(in);
    ductform::test::ExpectSheetPicture(db, dir / "fittings-round-tees.png", 1600, 2400);
}

// The second tee sheet: the two-sided tee and the transition in every view and variant, then a
// row per clip case of the tee's side views holding those two views, plain only.
TEST(RoundSheet, TheSecondTeeSheetAddsARowOfSideViewsPerClipCase)
{
    ductform::ResetLibraryState();
    host::Database db = host::Database::CreateDefault();
    auto blocks =
        ductform::sheet::WriteRoundFittingSheet(db, kLinetypes, ductform::sheet::kTwoSidedTeeCodes);
    ASSERT_TRUE(blocks) << host::ToUtf8(blocks.error().message);
    EXPECT_EQ(*blocks, 6 * 3 + 6 * 3 + 81 * 2);
    auto table = db.OpenForRead<host::BlockTable>(db.BlockTableId());
    for (const wchar_t* name : {L"KXRND_LJD151-2_S_5", L"KXRND_LJD151-82_S_6",
                                L"KXRND_LJD151_F_3", L"KXRND_LJD411_C_1"})
        EXPECT_TRUE(table->GetId(name)) << host::ToUtf8(name);
    for (const wchar_t* name : {L"KXRND_LJD151-2_S_1", L"KXRND_LJD151-2_C_5",
                                L"KXRND_LJD151-2_F_6", L"KXRND_LJD151-83_S_5"})
        EXPECT_FALSE(table->GetId(name)) << host::ToUtf8(name);
    EXPECT_EQ(ductform::State().projectFactor, 1);
}

// The sheet of named codes only: the hatched corner body and casing keep their hatches, one
// user-defined 45-degree hatch per block, and none where the spacing factor leaves it out.
TEST(RoundSheet, NamedCodesOnlyKeepTheirHatches)
{
    ductform::ResetLibraryState();
    host::Database db = host::Database::CreateDefault();
    const std::string_view codes[] = {"LMJD12A", "LMJD12D"};
    auto blocks = ductform::sheet::WriteRoundFittingSheet(db, kLinetypes, codes);
    ASSERT_TRUE(blocks) << host::ToUtf8(blocks.error().message);
    EXPECT_EQ(*blocks, 2 * 6 * 3);
    auto hatchesOf = [&](std::wstring_view name) {
        int hatches = 0;
        for (host::ObjectId id : ductform::test::SheetBlockEntities(db, name)) {
            auto hatch = host::OpenForRead<host::Hatch>(id);
            if (!hatch)
                continue;
            ++hatches;
            EXPECT_EQ(hatch->PatternType(), host::HatchPatternType::UserDefined);
            EXPECT_NEAR(hatch->PatternAngleRad(), std::atan(1.0), 1e-12);
        }
        return hatches;
    };
    for (const wchar_t* variant : {L"S", L"C", L"F"}) {
        for (int type = 1; type <= 6; ++type) {
            const std::wstring suffix = std::wstring(variant) + L"_" + std::to_wstring(type);
            EXPECT_EQ(hatchesOf(L"KXRND_LMJD12A_" + suffix), 1) << host::ToUtf8(suffix);
            EXPECT_EQ(hatchesOf(L"KXRND_LMJD12D_" + suffix), type <= 2 ? 1 : 0)
                << host::ToUtf8(suffix);
        }
    }
    auto table = db.OpenForRead<host::BlockTable>(db.BlockTableId());
    EXPECT_FALSE(table->GetId(L"KXRND_LJD420_S_1"));
    EXPECT_EQ(ductform::State().projectFactor, 1);
}

}  // namespace
