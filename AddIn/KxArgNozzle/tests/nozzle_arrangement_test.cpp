// The placement step on a drawing of the case's own and a copy of the sample nozzle parts: each
// row becomes a part at its place with its link, attributes and nozzle record; a row without
// part files is said and skipped, and the last-values file still holds every row.
#include "AddIn/KxArgNozzle/arrange/nozzle_arrangement.h"

#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/KxArgNozzle/app/nozzle_work.h"
#include "AddIn/KxArgNozzle/arrange/arrange_command.h"
#include "AddIn/KxArgNozzle/records/last_values_file.h"
#include "AddIn/shared/xdata_strings.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Runs the placement against a private copy of the parts and a new document. Work, the settings,
// KXCE_INIFILE and the host's state outlive a test, so SetUp fills what a case needs and TearDown
// puts them back; a new case only has to set its rows and queue its input.
class NozzleArrangement : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        const fs::path parts = m_folder / "Parts";
        fs::create_directories(parts / "ノズル" / "フランジ" / "JIS10K");
        fs::create_directories(parts / "配管" / "ノズル");
        const fs::path sample =
            fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "配管部品";
        fs::copy(sample / "ノズル" / "フランジ" / "JIS10K" / "ノズル.csv",
                 parts / "ノズル" / "フランジ" / "JIS10K" / "ノズル.csv");
        // Size 50 has a side part and a section part, size 15 a side part only. Size 20 is left
        // out on purpose, since the first case needs a row without files.
        for (const char* name : {"NZ-50x50-01.dxf", "NZ-50x50-05.dxf", "NZ-15x15-01.dxf"})
            fs::copy(sample / "配管" / "ノズル" / name, parts / "配管" / "ノズル" / name);
        host::SetHostRoot(m_folder);
        // The attribute reader asks the main settings file for the standard-parts folder.
        const std::wstring main = host::PathToText(m_folder / "main.ini");
        ASSERT_TRUE(
            host::WriteProfileString(main, L"環境設定", L"標準部品", host::PathToText(parts)));
        KXCE_INIFILE = main;
        host::DocumentManager::Get().CloseAll();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        kxnozzle::NozzleSettings& settings = kxnozzle::Settings();
        settings = {};
        // The final separator is needed because the part's folder is appended to this text as it
        // stands.
        settings.routePartsIndex = host::PathToText(parts) + L"\\";
        settings.nozzlePartsIndex = L"ノズル\\";
        settings.lastValuesFile = host::PathToText(m_folder / "ノズル前回値.dat");
        host::Transcript::Get().Clear();
    }
    // Runs after a failed case too, so rows or settings left behind cannot reach the next one.
    void TearDown() override
    {
        kxnozzle::Work() = {};
        kxnozzle::ForgetSettings();
        host::DocumentManager::Get().CloseAll();
        KXCE_INIFILE.clear();
        host::ResetProcessState();
    }
    // A side nozzle with projection 100, mounting 1200, no spec and no offset. On a seat of radius
    // r it therefore stands at r + 100 from the centre, the sum behind the positions expected
    // below. The values follow the field order of NozzleRow.
    static kxnozzle::NozzleRow Row(const wchar_t* number, const wchar_t* size, const wchar_t* angle)
    {
        return {number, L"フランジ",         L"JIS10K", size, L"100",
                angle,  kxnozzle::kViewSide, L"1200",   L"",  L"0"};
    }
    // The ids of everything in model space, so a case can also see that nothing besides the
    // nozzles was added.
    host::ObjectIdList ModelSpace()
    {
        host::Database& db = m_doc->GetDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        return space ? space->EntityIds() : host::ObjectIdList{};
    }
    static std::wstring Item(host::ObjectId id, const std::wstring& itemId)
    {
        host::StringList attributes;
        (void)kxaddin::ReadXDataStrings(id, L"KX_ATTR", attributes);
        for (const std::wstring& a : attributes)
            if (a.starts_with(itemId + L"|"))
                return host::Split(a, L"|")[1];
        return L"<none>";
    }

    // Hands the entity over to model space and returns its id, or a null id when appending fails.
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        host::Database& db = m_doc->GetDatabase();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        return id ? *id : host::ObjectId{};
    }
    // A vessel block turned 90 degrees at (1000, 0) and scaled, linked as equipment: a seat
    // circle of radius 100 at (200, 0) of its definition, a cylinder of that radius standing on
    // it 300 high, and a line, no seat.
    struct Vessel {
        host::ObjectId reference, circle, line, cylinder;
    };
    // The reference scales, turns and then moves the definition, so the circle's centre (200, 0)
    // lands at (1000, 200 * scale): (1000, 200) at scale 1 and (1000, 400) at scale 2. The inner
    // blocks end each write access before the next object is opened.
    Vessel AppendVessel(double scale = 1.0)
    {
        host::Database& db = m_doc->GetDatabase();
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"VESSEL"));
        }
        Vessel vessel;
        {
            auto definition = host::OpenForWrite<host::BlockRecord>(block);
            vessel.circle = *definition->AppendEntity(std::make_unique<host::Circle>(
                host::Point3d{200, 0, 0}, host::Vector3d{0, 0, 1}, 100));
            vessel.line = *definition->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 500, 0}, host::Point3d{500, 500, 0}));
            auto cylinder = host::SolidModel::Frustum(300, 100, 100);
            EXPECT_TRUE(cylinder);
            // The frustum is centred on the origin, so raising it by 150, half its height, puts
            // its lower end on the circle's plane.
            auto standing = cylinder->Transformed(host::Matrix3d::Translation({200, 0, 150}));
            EXPECT_TRUE(standing);
            vessel.cylinder = *definition->AppendEntity(
                std::make_unique<host::Solid3d>(std::move(*standing)));
        }
        // The application name is registered before the reference carrying data under it enters
        // the drawing.
        EXPECT_EQ(host::RegisterApp(db, L"KX_LINK"), host::Status::Ok);
        auto reference = std::make_unique<host::BlockReference>(host::Point3d{1000, 0, 0}, block);
        (void)reference->SetRotationRad(3.141592653589793 / 2);
        (void)reference->SetScaleFactors({scale, scale, scale});
        // Group 1001 names the application and 1000 holds a string. The leading "0" marks
        // equipment here, while a placed nozzle's link begins with "1".
        EXPECT_EQ(
            reference->SetXData({{1001, std::wstring(L"KX_LINK")}, {1000, std::wstring(L"0|")}}),
            host::Status::Ok);
        vessel.reference = Append(std::move(reference));
        return vessel;
    }
    static std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }

    fs::path m_folder;
    // Belongs to the document manager and is valid until TearDown closes all documents.
    host::Document* m_doc = nullptr;
};

TEST_F(NozzleArrangement, EachRowBecomesAPartAndARowWithoutFilesIsSkipped)
{
    kxnozzle::Work().equipmentNumber = L"T-1";
    // N2 asks for size 20, which has no file in the copied parts, and stands between two good rows
    // to show that the loop goes on after it.
    kxnozzle::Work().pendingRows = {Row(L"N1", L"50", L"0"), Row(L"N2", L"20", L"90"),
                                    Row(L"N3", L"15", L"90")};
    // The seat is passed in directly, without a pick, and the empty second argument leaves the
    // nozzles without a target.
    const kxnozzle::Seat seat{{1000, 0, 0}, 500, 1};
    const std::vector<host::ObjectId> placed = kxnozzle::PlaceNozzles(seat, {});
    ASSERT_EQ(placed.size(), 2u) << host::ToUtf8(host::Transcript::Get().Text());
    const std::wstring printed = host::Transcript::Get().Text();
    // The character occurs once in the message, so a count of one shows that it was printed for a
    // single row.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), L'見'), 1) << host::ToUtf8(printed);
    EXPECT_NE(printed.find(L"部品ファイルが見つかりません。"), std::wstring::npos);

    const struct {
        double x, y;
        // 500 + 100 from the centre (1000, 0): at angle 0 that is x = 1600, at 90 it is y = 600.
        // N3 comes second because the skipped row leaves no gap in the result.
        const wchar_t* number;
    } expected[] = {{1600, 0, L"N1"}, {1000, 600, L"N3"}};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        auto reference = host::OpenForRead<host::BlockReference>(placed[i]);
        ASSERT_TRUE(reference);
        EXPECT_NEAR(reference->Position().x, expected[i].x, 1e-6);
        EXPECT_NEAR(reference->Position().y, expected[i].y, 1e-6);
        EXPECT_EQ(Item(placed[i], L"SNN1"), expected[i].number);
        EXPECT_EQ(Item(placed[i], L"SNZ1"), L"T-1");
        host::StringList record;
        ASSERT_TRUE(kxaddin::ReadXDataStrings(placed[i], L"KX_NOZZLE", record));
        // Handle and view letter are both stored, even though a side nozzle's letter is empty.
        EXPECT_EQ(record.size(), 2u);
        host::StringList link;
        ASSERT_TRUE(kxaddin::ReadXDataStrings(placed[i], L"KX_LINK", link));
        ASSERT_EQ(link.size(), 1u);
        // Five bars follow the "1", so the part code of the side, "01", is the sixth field.
        EXPECT_TRUE(link[0].starts_with(L"1|||||01|")) << host::ToUtf8(link[0]);
    }
    // The empty spec leaves nothing between the first bars of commas; then come size 50, vertical
    // offset 0 and "D" for a side nozzle.
    EXPECT_EQ(Item(placed[0], L"SPP1"), L"P,,,,50,0,D");
    EXPECT_EQ(ModelSpace().size(), 2u);

    kxnozzle::LastValues saved;
    ASSERT_EQ(kxnozzle::ReadLastValues(m_folder / "ノズル前回値.dat", saved), 1);
    EXPECT_EQ(saved.equipmentNumber, L"T-1");
    // The skipped N2 is saved as well, so the user's list survives a missing part file.
    EXPECT_EQ(saved.rows.size(), 3u);
}

TEST_F(NozzleArrangement, TheCommandAsksAgainAfterAPickWithoutASeatAndPlacesOnTheCircle)
{
    kxnozzle::Work().equipmentNumber = L"T-1";
    kxnozzle::Work().pendingRows = {Row(L"N1", L"50", L"180")};
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
    const host::ObjectId circle = Append(
        std::make_unique<host::Circle>(host::Point3d{3000, 1000, 0}, host::Vector3d{0, 0, 1}, 400));
    // The picks are used in the order they are queued: the line gives no seat and is refused, then
    // the circle answers the repeated question.
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(line)}});
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(circle)}});
    kxnozzle::ArrangeNozzleCommand();
    ASSERT_EQ(kxnozzle::Work().placedNozzles.size(), 1u);
    // A circle outside any block is its own target.
    EXPECT_EQ(kxnozzle::Work().currentTarget, circle);
    auto reference = host::OpenForRead<host::BlockReference>(kxnozzle::Work().placedNozzles[0]);
    ASSERT_TRUE(reference);
    // At 180 degrees the 400 + 100 runs against x: 3000 - 500 = 2500, with y unchanged. The part
    // is turned by the same angle, so its rotation is pi.
    EXPECT_NEAR(reference->Position().x, 2500, 1e-6);
    EXPECT_NEAR(reference->Position().y, 1000, 1e-6);
    EXPECT_NEAR(reference->RotationRad(), 3.141592653589793, 1e-9);
}

// No input is queued, so the first question ends as a cancel; the pending row must then leave
// neither a placed nozzle nor an entity in model space.
TEST_F(NozzleArrangement, TheCommandEndsOnACancelWithNothingPlaced)
{
    kxnozzle::Work().pendingRows = {Row(L"N1", L"50", L"0")};
    kxnozzle::ArrangeNozzleCommand();
    EXPECT_TRUE(kxnozzle::Work().placedNozzles.empty());
    EXPECT_EQ(ModelSpace().size(), 0u);
}

TEST_F(NozzleArrangement, ACircleInTurnedEquipmentIsTheSeatAndTheEquipmentTheTarget)
{
    const Vessel vessel = AppendVessel();
    kxnozzle::Work().pendingRows = {Row(L"N1", L"50", L"0")};
    // The path of a nested pick names the block reference first and the entity inside it second.
    host::InputQueue::Get().Push(
        host::PickByHandle{{HandleOf(vessel.reference), HandleOf(vessel.circle)}});
    kxnozzle::ArrangeNozzleCommand();
    ASSERT_EQ(kxnozzle::Work().placedNozzles.size(), 1u);
    // The target is the equipment as a whole, not the circle that gave the seat.
    EXPECT_EQ(kxnozzle::Work().currentTarget, vessel.reference);
    // The seat (1000, 200) of radius 100: the side nozzle stands 100 off its rim.
    auto reference = host::OpenForRead<host::BlockReference>(kxnozzle::Work().placedNozzles[0]);
    ASSERT_TRUE(reference);
    // 1000 + radius 100 + projection 100 = 1200. The row's angle 0 still points along the world's
    // x axis although the vessel is turned by 90 degrees.
    EXPECT_NEAR(reference->Position().x, 1200, 1e-6);
    EXPECT_NEAR(reference->Position().y, 200, 1e-6);
    host::StringList record;
    ASSERT_TRUE(kxaddin::ReadXDataStrings(kxnozzle::Work().placedNozzles[0], L"KX_NOZZLE", record));
    // The second field is empty because ViewLetterOf has no letter for the side.
    EXPECT_EQ(record, (host::StringList{HandleOf(vessel.reference), L""}));
}

TEST_F(NozzleArrangement, ACircleInScaledEquipmentScalesItsCentreOffsetAndRadius)
{
    const Vessel vessel = AppendVessel(2.0);
    kxnozzle::Work().pendingRows = {Row(L"N1", L"50", L"0")};
    host::InputQueue::Get().Push(
        host::PickByHandle{{HandleOf(vessel.reference), HandleOf(vessel.circle)}});
    kxnozzle::ArrangeNozzleCommand();
    ASSERT_EQ(kxnozzle::Work().placedNozzles.size(), 1u);
    // The seat (1000, 400) of radius 200, where the drawn circle is.
    auto reference = host::OpenForRead<host::BlockReference>(kxnozzle::Work().placedNozzles[0]);
    ASSERT_TRUE(reference);
    // 1000 + 200 + 100 = 1300: the radius doubles with the block, but the projection is a typed
    // length and stays 100.
    EXPECT_NEAR(reference->Position().x, 1300, 1e-6);
    EXPECT_NEAR(reference->Position().y, 400, 1e-6);
}

// Picks the solid instead of the circle. The expected numbers equal those of the circle case, so
// centre and radius have to come out of the solid's end and pass through the same scaling.
TEST_F(NozzleArrangement, ACylinderInScaledEquipmentSeatsAsItsEndCircle)
{
    const Vessel vessel = AppendVessel(2.0);
    kxnozzle::Work().pendingRows = {Row(L"N1", L"50", L"0")};
    host::InputQueue::Get().Push(
        host::PickByHandle{{HandleOf(vessel.reference), HandleOf(vessel.cylinder)}});
    kxnozzle::ArrangeNozzleCommand();
    ASSERT_EQ(kxnozzle::Work().placedNozzles.size(), 1u)
        << host::ToUtf8(host::Transcript::Get().Text());
    // As the circle it stands on: the seat (1000, 400) of radius 200.
    auto reference = host::OpenForRead<host::BlockReference>(kxnozzle::Work().placedNozzles[0]);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->Position().x, 1300, 1e-6);
    EXPECT_NEAR(reference->Position().y, 400, 1e-6);
    EXPECT_EQ(kxnozzle::Work().currentTarget, vessel.reference);
}

// The line inside the vessel yields neither centre nor radius, so the command turns to making a
// section figure. The printed message proves that this branch was reached.
TEST_F(NozzleArrangement, EquipmentWithoutASeatAsksForASectionAndEndsWithoutTarvo)
{
    const Vessel vessel = AppendVessel();
    kxnozzle::Work().pendingRows = {Row(L"N1", L"50", L"0")};
    host::InputQueue::Get().Push(
        host::PickByHandle{{HandleOf(vessel.reference), HandleOf(vessel.line)}});
    kxnozzle::ArrangeNozzleCommand();
    EXPECT_NE(host::Transcript::Get().Text().find(L"断面図を作成します。"), std::wstring::npos);
    EXPECT_TRUE(kxnozzle::Work().placedNozzles.empty());
    // Section mode must not stay on after the attempt has ended with nothing placed.
    EXPECT_FALSE(kxnozzle::Work().sectionMode);
}

}  // namespace
