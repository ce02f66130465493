// The rotated dimension of an isometric piece and its records: the settings' values and the
// fixed ones on the dimension, a bare one with only its text height, the links between piece and
// dimension, the measured value cut to the palette's decimals, kept on the piece, and
// KX_ISO_DIMTAD's turn of the text between below and above the line.
#include "AddIn/KXIsoPipe/dims/iso_dimension.h"

#include "AddIn/KXIsoPipe/dims/dim_text_position.h"
#include "AddIn/KXIsoPipe/settings/iso_dim_settings.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"

#include <cmath>

namespace {

using host::ObjectId;
using host::Point3d;

// The read status is dropped, so a missing record shows up only in the list that the caller
// compares.
host::StringList DimRecords(ObjectId id, const wchar_t* app)
{
    host::StringList strings;
    (void)hostutil::ReadXDataStrings(id, app, strings);
    return strings;
}

class IsoDimension : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Made without a database argument, unlike in the last test, which builds a new one on the
        // current document.
        m_builder.emplace();
        m_settings.textHeight = 2.5;
        // 4 is an arrow type the creation accepts; the bare dimension's test changes it to 20 to
        // be refused. Each test has its own fixture object, so that change does not reach the
        // others.
        m_settings.arrowType = 4;
        m_settings.textDirection = 1;
    }
    void TearDown() override
    {
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // A dimension of a run along +X of the length at height 100, its line 10 below.
    std::unique_ptr<host::Dimension> Make(double length, bool bare = false)
    {
        // Stays null when the creation fails. The helper then only records the failure, so a
        // caller has to check the pointer before using it.
        std::unique_ptr<host::Dimension> made;
        EXPECT_EQ(kxisopipe::CreateIsoDimension(
                      made, {Point3d{0, 0, 100}, Point3d{length, 0, 100}, Point3d{length, -10, 100}},
                      m_settings, bare),
                  0);
        return made;
    }
    // Takes the dimension over and hands it to the drawing; from then on it is reached by its id,
    // which is null if the append failed.
    ObjectId Add(std::unique_ptr<host::Dimension> dimension)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(m_builder->Db().ModelSpaceId());
        return space->AppendEntity(std::move(dimension)).ValueOr(ObjectId{});
    }
    static std::wstring Text(ObjectId dimension)
    {
        return host::OpenForRead<host::Dimension>(dimension)->DimensionText();
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    kxisopipe::IsoDimSettings m_settings;
};

TEST_F(IsoDimension, ARunsDimensionTakesTheSettingsAndTheFixedValues)
{
    const auto made = Make(1000);
    ASSERT_TRUE(made);
    const auto* rotated = host::Cast<host::RotatedDimension>(made.get());
    ASSERT_NE(rotated, nullptr);
    // From the run's end to the line's point the direction is 0,-10, that is -90 degrees; a
    // quarter turn from there gives 0, along the run.
    EXPECT_NEAR(rotated->RotationRad(), 0.0, 1e-12) << "square to the line to the dimension";
    EXPECT_NEAR(rotated->Measurement(), 1000, 1e-9);
    // The height of 100 comes from the points' z, so the dimension lies level with the run and not
    // on the ground plane.
    EXPECT_NEAR(rotated->Elevation(), 100, 1e-9);
    struct Expected {
        const wchar_t* name;
        double value;
    };
    const Expected vars[] = {{L"DIMTXT", 2.5},   {L"DIMEXE", 50},   {L"DIMASZ", 1.5},
                             {L"DIMGAP", 1.0},   {L"DIMEXO", 2.0},  {L"DIMTAD", 1},
                             {L"DIMDEC", 0},     {L"DIMATFIT", 5},  {L"DIMTIX", 1},
                             {L"DIMTOFL", 1},    {L"DIMSE1", 0},    {L"DIMSE2", 0}};
    for (const Expected& v : vars) {
        SCOPED_TRACE(host::ToUtf8(v.name));
        const auto value = made->DimVar(v.name);
        ASSERT_TRUE(value);
        // The -1 stands for a value that is not a number and matches no row of the table.
        EXPECT_NEAR(host::RealOf(*value).value_or(-1), v.value, 1e-12);
    }
}

TEST_F(IsoDimension, ABareDimensionTakesOnlyItsTextHeightAndAnUnknownArrowNone)
{
    const auto bare = Make(1000, true);
    ASSERT_TRUE(bare);
    // Only values set on the dimension itself are listed; everything else is left to its dimension
    // style.
    const auto overrides = bare->DimVarOverrides();
    ASSERT_EQ(overrides.size(), 1u);
    EXPECT_EQ(overrides[0].first, L"DIMTXT");
    // The points below are good, so the refusal can only come from the arrow type. It is reported
    // as -1 and leaves the pointer null.
    m_settings.arrowType = 20;
    std::unique_ptr<host::Dimension> none;
    EXPECT_EQ(kxisopipe::CreateIsoDimension(
                  none, {Point3d{0, 0, 0}, Point3d{1, 0, 0}, Point3d{1, -1, 0}}, m_settings, false),
              -1);
    EXPECT_FALSE(none);
}

TEST_F(IsoDimension, PieceAndDimensionNameEachOtherAndTheMeasuredValueIsKeptOnThePiece)
{
    const ObjectId piece = m_builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    // Measures 1000.456 while the piece is 1000 long, so the checks can tell which of the two a
    // text was taken from.
    const ObjectId first = Add(Make(1000.456));
    kxisopipe::LinkDimension(piece, first);
    EXPECT_EQ(DimRecords(first, L"KX_ISO_DIMLINK"), host::StringList{kxisopipe::IdHandleText(piece)});
    EXPECT_EQ(DimRecords(piece, L"KX_ISO_DIMLINK"), host::StringList{kxisopipe::IdHandleText(first)});

    kxisopipe::ApplyMeasuredDecimals(first, std::nullopt);
    EXPECT_EQ(Text(first), L"") << "the switch off: nothing changes";
    kxisopipe::ApplyMeasuredDecimalsCached(piece, first, 2);
    EXPECT_EQ(Text(first), L"1000.46");
    // The piece keeps the measurement with eight decimals and not the rounded 1000.46, so a later
    // dimension can be cut to a different number of decimals.
    EXPECT_EQ(DimRecords(piece, L"KX_ISO_DIMDEC"), host::StringList{L"1000.45600000"});

    // A later dimension of the piece shows the kept number; one of its own, its measurement.
    const ObjectId second = Add(Make(998));
    kxisopipe::ApplyMeasuredDecimalsCached(piece, second, 1);
    EXPECT_EQ(Text(second), L"1000.5");
    kxisopipe::LinkDimension(piece, second);
    // Linking again replaces the piece's entry instead of adding to it, so the piece names its
    // latest dimension only.
    EXPECT_EQ(DimRecords(piece, L"KX_ISO_DIMLINK"), host::StringList{kxisopipe::IdHandleText(second)});
    const ObjectId third = Add(Make(1200.5));
    kxisopipe::ApplyMeasuredDecimals(third, 0);
    // The half goes up: 1200.5 becomes 1201, where rounding to even would give 1200.
    EXPECT_EQ(Text(third), L"1201");
    // Starts from the measurement again and not from the text 1201 just written, or the half would
    // be lost.
    kxisopipe::ApplyMeasuredDecimals(third, 3);
    EXPECT_EQ(Text(third), L"1200.5") << "trailing zeros dropped";
    // Gives the full eight decimals, zeros included, in the same form as the value kept on the
    // piece.
    EXPECT_EQ(kxisopipe::DimMeasuredText(third), L"1200.50000000");

    // The drawing with its overridden dimensions and records goes to the reader's audit.
    ASSERT_TRUE(host::dxf::Write(m_builder->Db(), Folder() / "iso_dimensions.dxf"));
}

TEST_F(IsoDimension, TheTextPositionGoesBelowAndBackAbove)
{
    // SetUp's builder draws in a database of its own, where the command's selection would not find
    // the dimension. It is dropped and made anew on the current document.
    m_builder.reset();
    host::Database& picked = host::DocumentManager::Get().Current()->GetDatabase();
    host::SetWorkingDatabase(&picked);
    m_builder.emplace(picked);  // the selection picks in the current document
    const ObjectId dim = Add(Make(1000));
    // Make sets DIMTAD to 1, so it is put back to 0 here to start from centred text.
    ASSERT_EQ(host::OpenForWrite<host::Dimension>(dim)->SetDimVar(
                  L"DIMTAD", host::Value(static_cast<std::int16_t>(0))),
              host::Status::Ok);
    // Opens the dimension anew for each reading and closes it on return, so it is free when the
    // command wants to write to it.
    const auto position = [&] {
        return host::IntOf(*host::OpenForRead<host::Dimension>(dim)->DimVar(L"DIMTAD"))
            .value_or(-1);
    };
    host::InputQueue::Get().Push(host::PickByHandle{{kxisopipe::IdHandleText(dim)}});
    // Enter closes the selection; the pick alone would leave the command waiting for more.
    host::InputQueue::Get().Push(host::EnterKey{});
    kxisopipe::DimTextPositionCommand();
    EXPECT_EQ(position(), 4) << "centred goes below";
    host::InputQueue::Get().Push(host::PickByHandle{{kxisopipe::IdHandleText(dim)}});
    host::InputQueue::Get().Push(host::EnterKey{});
    kxisopipe::DimTextPositionCommand();
    // The turn does not go back to centred: 0 goes to 4, and 4 goes to 1.
    EXPECT_EQ(position(), 1) << "below comes above";
    const ObjectId piece = m_builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    EXPECT_FALSE(kxisopipe::ToggleDimTextPosition(piece)) << "no dimension";
}

}  // namespace
