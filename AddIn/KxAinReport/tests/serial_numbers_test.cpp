// Serial numbers of the take-off list in the drawing: framed numbers beside route pieces and at
// parts, stacks and number leaders where parts share a point, repeated and subtotal rows, the
// counter blocks and the number a wiring symbol keeps, a missing text maker and a locked check
// layer; and the marking circle with the view centred on the marked element.
#include "AddIn/KxAinReport/area/area_builder.h"
#include "AddIn/KxAinReport/numbering/check_layer_erasers.h"
#include "AddIn/KxAinReport/numbering/item_marker.h"
#include "AddIn/KxAinReport/numbering/serial_numbers.h"
#include "AddIn/KxAinReport/numbering/symbol_serial.h"

#include "AddIn/KxAinReport/tests/takeoff_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/view.h"
#include "host/ui/transcript.h"
#include "hostutil/xdata_core.h"

#include <cmath>
#include <optional>

namespace kxreport {
namespace {

// A framed number as the drawing holds it: its text, where its reference sits and its turn.
struct Framed {
    std::wstring text;
    host::Point3d at;
    double angleDeg = 0;
};

class SerialNumbersTest : public testing::TakeOffFixture {
protected:
    void SetUp() override
    {
        TakeOffFixture::SetUp();
        LoadMainStub();
        host::Transcript::Get().Clear();
        m_builder.emplace(*host::WorkingDatabase());
        m_input.sizes = {2.5, 1, 0.5, 1, false};
    }
    void TearDown() override
    {
        m_builder.reset();
        TakeOffFixture::TearDown();
    }
    static std::wstring HandleOf(host::ObjectId id)
    {
        return std::to_wstring(id.GetHandle().Value());
    }
    host::ObjectId Part(const wchar_t* name, host::Point3d at)
    {
        return m_builder->PartAt(name, at, {at}, 0);
    }
    // Every framed number of the drawing, in the order of model space.
    std::vector<Framed> FramedNumbers()
    {
        std::vector<Framed> found;
        for (const host::ObjectId id : ModelSpace()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || reference->Layer() != kReportCheckLayer)
                continue;
            Framed framed{L"", reference->Position(), reference->RotationRad() * 180 / M_PI};
            auto definition = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            if (!definition || !definition->Name().starts_with(L"COUNTER-"))
                continue;
            for (const host::ObjectId member : definition->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(member))
                    framed.text = text->TextString();
            found.push_back(framed);
        }
        return found;
    }
    template <class T>
    int CountOf()
    {
        int count = 0;
        for (const host::ObjectId id : ModelSpace())
            count += host::OpenForRead<T>(id) ? 1 : 0;
        return count;
    }
    host::ObjectIdList ModelSpace()
    {
        host::Database* db = host::WorkingDatabase();
        return host::OpenForRead<host::BlockRecord>(db->ModelSpaceId())->EntityIds();
    }
    static void ExpectAt(const host::Point3d& got, double x, double y)
    {
        EXPECT_NEAR(got.x, x, 1e-6);
        EXPECT_NEAR(got.y, y, 1e-6);
    }

    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    NumberingInput m_input;
};

TEST_F(SerialNumbersTest, StackedNumbersRiseInStepsCentredOnTheirPoint)
{
    constexpr double h2 = 1.5;  // a step is 3
    struct Case {
        int count;
        std::vector<double> ys;  // from the anchor at y 100
    } cases[] = {{1, {100}}, {2, {98.5, 101.5}}, {3, {97, 100, 103}}, {4, {95.5, 98.5, 101.5, 104.5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        for (int j = 0; j < c.count; ++j)
            EXPECT_DOUBLE_EQ(StackedNumberPoint({10, 100, 0}, j, c.count, h2).y,
                             c.ys[static_cast<std::size_t>(j)]);
    }
}

TEST_F(SerialNumbersTest, APiecesLeaderLeavesAt305HorizontalAnd35Vertical)
{
    struct Case {
        host::Point3d c1;  // from the origin
        double angle;
    } cases[] = {{{100, 0, 0}, 305}, {{-100, 0, 0}, 305}, {{0, 100, 0}, 35},
                 {{0, -100, 0}, 35}, {{100, 100, 0}, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(PieceLeaderAngle({0, 0, 0}, c.c1), c.angle, 1e-9);
    }
    EXPECT_DOUBLE_EQ(UprightNumberAngle(180), 0);
    EXPECT_DOUBLE_EQ(UprightNumberAngle(270), 90);
    EXPECT_DOUBLE_EQ(UprightNumberAngle(300), 300);
}

TEST_F(SerialNumbersTest, AHorizontalPieceGetsItsFramedNumberBelowItInEitherDirection)
{
    // Offset: (2.5 x 0.5 + 0.5 + 1) x 1 + 0.75 (a plain duct piece) = 3.5 below the middle.
    const host::ObjectId east = m_builder->Piece(L"RT-D1", {0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId west = m_builder->Piece(L"RT-D2", {3000, 500, 0}, {2000, 500, 0}, 2);
    ASSERT_EQ(DrawFramedNumbers({HandleOf(east), L"", HandleOf(west)}, m_input), 0);
    const auto numbers = FramedNumbers();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].text, L"1");
    ExpectAt(numbers[0].at, 500, -3.5);
    EXPECT_NEAR(numbers[0].angleDeg, 0, 1e-9);
    EXPECT_EQ(numbers[1].text, L"2") << "the subtotal row between them consumes no number";
    ExpectAt(numbers[1].at, 2500, 496.5);
    EXPECT_NEAR(std::fmod(numbers[1].angleDeg + 360, 360), 0, 1e-9) << "upright";
}

TEST_F(SerialNumbersTest, ThreePartsAtOnePointInTheThreeForms)
{
    const host::ObjectId a = Part(L"KK-1", {100, 200, 0});
    const host::ObjectId b = Part(L"KK-2", {100, 200, 0});
    const host::ObjectId c = Part(L"KK-3", {100, 200, 0});
    const std::vector<std::wstring> rows = {HandleOf(a), HandleOf(b), HandleOf(c)};
    const double step = 2 * FrameOf(m_input.sizes).halfHeight;

    ASSERT_EQ(DrawFramedNumbers(rows, m_input), 0);
    auto numbers = FramedNumbers();
    ASSERT_EQ(numbers.size(), 3u);
    for (const Framed& n : numbers)
        ExpectAt(n.at, 100, 200);  // on top of each other

    ASSERT_EQ(DrawNumberGroups(rows, m_input, false), 0);
    numbers = FramedNumbers();
    ASSERT_EQ(numbers.size(), 3u) << "the last run's numbers are gone";
    const double ys[] = {200 - step, 200, 200 + step};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(numbers[i].text, std::to_wstring(i + 1));
        ExpectAt(numbers[i].at, 100, ys[i]);
    }

    ASSERT_EQ(DrawNumberGroups(rows, m_input, true), 0);
    EXPECT_TRUE(FramedNumbers().empty());
    ASSERT_EQ(CountOf<host::Leader>(), 1);
    ASSERT_EQ(CountOf<host::MText>(), 1);
    for (const host::ObjectId id : ModelSpace()) {
        if (auto text = host::OpenForRead<host::MText>(id)) {
            EXPECT_EQ(text->Contents(), L"1,2,3");
            EXPECT_TRUE(hostutil::HasXData(*text, kNumberLeaderApp));
        }
        if (auto leader = host::OpenForRead<host::Leader>(id)) {
            ExpectAt(leader->Vertices().front(), 100, 200);
            const host::Vector3d out = leader->Vertices().back() - leader->Vertices().front();
            EXPECT_NEAR(std::atan2(out.y, out.x) * 180 / M_PI, 55, 1e-6) << "other entities";
            EXPECT_TRUE(leader->HasArrowHead());
        }
    }
    std::vector<std::wstring> locked;
    EraseSerialNumbers(locked);
    EXPECT_EQ(CountOf<host::Leader>() + CountOf<host::MText>(), 0) << "the eraser finds both";
}

TEST_F(SerialNumbersTest, RepeatedRowsNumberOnceAndAdditionsStillConsumeNumbers)
{
    const host::ObjectId a = Part(L"KK-1", {0, 0, 0});
    const host::ObjectId b = Part(L"KK-2", {500, 0, 0});
    const std::vector<std::wstring> rows = {HandleOf(a), L"", HandleOf(a), HandleOf(b)};
    struct Case {
        const char* what;
        bool additions;
        std::vector<std::wstring> texts;
    } cases[] = {{"without additions", false, {L"1", L"2"}},
                 {"with additions the repeat takes 2", true, {L"1", L"3"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_input.additions = c.additions;
        ASSERT_EQ(DrawNumberGroups(rows, m_input, false), 0);
        std::vector<std::wstring> texts;
        for (const Framed& n : FramedNumbers())
            texts.push_back(n.text);
        EXPECT_EQ(texts, c.texts);
    }
    m_input.additions = true;
    ASSERT_EQ(DrawFramedNumbers(rows, m_input), 0);
    EXPECT_EQ(FramedNumbers().size(), 2u) << "the framed run numbers a repeat once";
}

TEST_F(SerialNumbersTest, PieceLeadersLeaveTheMiddleOfTheConnectionPoints)
{
    const host::ObjectId flat = m_builder->Piece(L"RT-P1", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId riser = m_builder->Piece(L"RT-P2", {5000, 0, 0}, {5000, 800, 0}, 1);
    // A piece without connection points numbers at its insertion point.
    kxcomn_test::PartSpec bare;
    bare.name = L"RT-P3";
    bare.lengthMarks = {{0, 0, 0}, {600, 0, 0}};
    bare.codeLayerLines = {{L"1", {600, 0, 0}}, {L"2", {600, 0, 0}}};
    bare.at = {9000, 0, 0};
    bare.linkKind = 1;
    const host::ObjectId lone = m_builder->Place(bare);
    ASSERT_EQ(DrawNumberGroups({HandleOf(flat), HandleOf(riser), HandleOf(lone)}, m_input, true), 0);
    std::vector<std::pair<host::Point3d, double>> leaders;
    for (const host::ObjectId id : ModelSpace())
        if (auto leader = host::OpenForRead<host::Leader>(id)) {
            const host::Vector3d out = leader->Vertices().back() - leader->Vertices().front();
            leaders.emplace_back(leader->Vertices().front(),
                                 std::fmod(std::atan2(out.y, out.x) * 180 / M_PI + 360, 360));
        }
    ASSERT_EQ(leaders.size(), 3u);
    ExpectAt(leaders[0].first, 500, 0);
    EXPECT_NEAR(leaders[0].second, 305, 1e-6);
    ExpectAt(leaders[1].first, 5000, 400);
    EXPECT_NEAR(leaders[1].second, 35, 1e-6);
    ExpectAt(leaders[2].first, 9000, 0);
}

TEST_F(SerialNumbersTest, WithoutTheTextMakerNothingIsDrawnAndTheRunSaysSo)
{
    (void)host::UnloadModule(m_stub);
    m_stub = {};
    LoadMainStub(KX_BARE_STUB_PATH);
    const host::ObjectId a = Part(L"KK-1", {0, 0, 0});
    EXPECT_EQ(DrawFramedNumbers({HandleOf(a)}, m_input), -1);
    EXPECT_EQ(DrawNumberGroups({HandleOf(a)}, m_input, false), -1);
    EXPECT_TRUE(FramedNumbers().empty());
    host::Database* db = host::WorkingDatabase();
    auto blocks = db->OpenForRead<host::BlockTable>(db->BlockTableId());
    EXPECT_FALSE(blocks->GetId(L"COUNTER-1")) << "no empty counter block is left";
}

TEST_F(SerialNumbersTest, ALockedCheckLayerKeepsItsNumbersAndIsReportedOnce)
{
    const host::ObjectId a = Part(L"KK-1", {0, 0, 0});
    const host::ObjectId b = Part(L"KK-2", {500, 0, 0});
    ASSERT_EQ(DrawFramedNumbers({HandleOf(a), HandleOf(b)}, m_input), 0);
    host::Database* db = host::WorkingDatabase();
    const auto layer = db->OpenForRead<host::LayerTable>(db->LayerTableId())->GetId(kReportCheckLayer);
    ASSERT_TRUE(layer);
    (void)host::OpenForWrite<host::LayerRecord>(*layer)->SetLocked(true);
    host::Transcript::Get().Clear();
    std::vector<std::wstring> locked;
    EraseSerialNumbers(locked);
    EXPECT_EQ(FramedNumbers().size(), 2u);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"画層 _KX_REPORTCHECK がﾛｯｸされています、確認してください。");
    EXPECT_EQ(locked, std::vector<std::wstring>{kReportCheckLayer});
}

TEST_F(SerialNumbersTest, CounterBlocksAreNamedAfreshAndAWiringSymbolKeepsItsNumber)
{
    std::unique_ptr<host::BlockReference> first, second;
    ASSERT_EQ(TakeOff_CreateCounterBlock(first, {1, 2, 0}), 0);
    ASSERT_EQ(TakeOff_CreateCounterBlock(second, {0, 0, 0}), 0);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->BlockRecordId(), second->BlockRecordId());
    ExpectAt(first->Position(), 1, 2);

    const host::ObjectId wiring = m_builder->PartAt(L"RB-W1", {0, 0, 0}, {}, 3);
    const host::ObjectId pipe = m_builder->PartAt(L"RB-P1", {0, 0, 0}, {}, 1);
    const std::uint64_t wiringHandle = wiring.GetHandle().Value();
    const std::uint64_t pipeHandle = pipe.GetHandle().Value();
    const std::vector<std::wstring> handles = {std::to_wstring(pipeHandle), L"",
                                               std::to_wstring(wiringHandle)};
    const std::vector<std::wstring> numbers = {L"1", L"", L"2"};
    EXPECT_EQ(TakeOff_FindSymbolSerial(0, wiringHandle, handles, numbers), 2);
    EXPECT_EQ(TakeOff_FindSymbolSerial(0, pipeHandle, handles, numbers), 0)
        << "another root kind always takes a new number";
    EXPECT_EQ(TakeOff_FindSymbolSerial(0, 0x7FFFFFF0, handles, numbers), 0) << "no such handle";

    // Two handles equal in their low 32 bits are two elements.
    const std::uint64_t low = 0x2F3, high = (std::uint64_t{1} << 32) | 0x2F3;
    const std::vector<std::wstring> listed = {std::to_wstring(low), std::to_wstring(high)};
    EXPECT_EQ(ListNumberOfHandle(low, listed, {L"1", L"2"}), 1);
    EXPECT_EQ(ListNumberOfHandle(high, listed, {L"1", L"2"}), 2);
}

TEST_F(SerialNumbersTest, MarkingLeavesOneCircleAndCentresTheViewKeepingItsHeight)
{
    const host::ObjectId part = Part(L"KK-1", {1000, 2000, 0});
    const host::ObjectId piece = m_builder->Piece(L"RT-D1", {0, 0, 0}, {600, 0, 0}, 2);
    host::ViewParams before = host::CurrentView();
    before.height = 750;
    ASSERT_EQ(host::SetCurrentView(before), host::Status::Ok);

    const auto circles = [&] {
        std::vector<host::Point3d> centres;
        for (const host::ObjectId id : ModelSpace())
            if (auto circle = host::OpenForRead<host::Circle>(id)) {
                EXPECT_EQ(circle->Layer(), kReportCheckLayer);
                EXPECT_DOUBLE_EQ(circle->Radius(), 5);
                centres.push_back(circle->Center());
            }
        return centres;
    };
    ASSERT_EQ(MarkTakeOffElement(HandleOf(part)), 0);
    ASSERT_EQ(MarkTakeOffElement(HandleOf(piece)), 0);
    auto centres = circles();
    ASSERT_EQ(centres.size(), 1u);
    ExpectAt(centres[0], 300, 0);  // the middle of the piece
    host::ViewParams view = host::CurrentView();
    EXPECT_DOUBLE_EQ(view.center.x, 300);
    EXPECT_DOUBLE_EQ(view.center.y, 0);
    EXPECT_DOUBLE_EQ(view.height, 750);

    for (const std::wstring& row : {std::wstring(), std::wstring(L"99999")}) {
        SCOPED_TRACE(host::ToUtf8(row));
        ASSERT_EQ(MarkTakeOffElement(HandleOf(part)), 0);
        const host::ViewParams marked = host::CurrentView();
        EXPECT_EQ(MarkTakeOffElement(row), -1);
        EXPECT_TRUE(circles().empty()) << "the old circle goes";
        EXPECT_DOUBLE_EQ(host::CurrentView().center.x, marked.center.x) << "the view stays";
        EXPECT_DOUBLE_EQ(host::CurrentView().center.y, marked.center.y);
    }
}

}  // namespace
}  // namespace kxreport
