// A duct route sized end to end with the real Tarvo.arx: a long piece feeding three takeoffs and
// the piece beyond it, walked from its outlets, given its reducers and written back; the drawing
// is saved (and audited with the test output), pictured, and read back.
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/size_check_layer.h"

#include "host/base/numbers.h"
#include "host/db/group.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/geom/extents.h"

#include <map>

namespace {

using kxcal_test::Attributes;

// Carries one duct route through the whole calculation, each step relying on the one before. The
// tree is rooted at the trunk, whose source lies at its far end, and the outlets are the leaves.
// Walks from the outlets add up air volumes and size the pieces, reducers then cut the trunk, and
// the write-back puts sizes and fitting parameters into the drawing. The last part checks those
// parameters through the main plug-in and again in a saved copy of the drawing.
class DuctRouteSizingTest : public kxcal_test::CalRouteFixture {
protected:
    host::ObjectId Outlet(host::Point3d at)
    {
        return Builder().PartAt(L"KK-" + std::to_wstring(++m_count), at, {at}, 0,
                                {{L"S100", L"300"}});
    }
    host::ObjectId RoundDuct(host::Point3d a, host::Point3d b)
    {
        return Pipe(L"RD-" + std::to_wstring(++m_count), a, b, 2,
                    {{L"S016", L"MARU"}, {L"S120", L"100"}, {L"S304", L"1000"}});
    }
    // A round takeoff (LJD420) whose parameter list holds its keys.
    host::ObjectId Takeoff(host::Point3d at)
    {
        const host::ObjectId id = Builder().PartAt(L"RBT-" + std::to_wstring(++m_count), at, {at},
                                                   2, {{L"S016", L"MARU"}, {L"SSP1", L""}});
        // EXPECT is used because an ASSERT cannot return from a function that has a result.
        EXPECT_EQ(hostutil::WriteXDataStrings(
                      id, L"KX_DUCTPARA", {L"複線PG:LJD420", L"D1:0", L"D2:0", L"D3:0", L"R2:0"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    static std::wstring Parameter(const host::StringList& texts, const std::wstring& key)
    {
        for (const std::wstring& text : texts)
            if (text.starts_with(key + L":"))
                return text.substr(key.size() + 1);
        return L"(none)";
    }
    int m_count = 0;
};

TEST_F(DuctRouteSizingTest, ARouteIsSizedFromItsOutletsWithReducersAndWrittenBack)
{
    cKXCAL_ComFunc calc(3);
    DuctSizingParams params;
    calc.GetDefaultDuctParams(params);
    const host::ObjectId trunk = MadeRoundDuct({0, 0, 0}, {10000, 0, 0}, 100);
    ASSERT_TRUE(calc.AddElement(trunk, {}));
    // The piece stops 5 short of the trunk's start, so the two are linked through the table and
    // not by touching ends.
    const host::ObjectId next = RoundDuct({-1000, 0, 0}, {-5, 0, 0});
    ASSERT_TRUE(calc.AddElement(next, trunk));
    ASSERT_TRUE(calc.AddElement(Outlet({-1000, 0, 0}), next));
    host::ObjectIdList groups;
    ASSERT_TRUE(RuleComn_getOwnerGroupIDs(trunk, groups));
    host::ObjectIdList takeoffs;
    for (const double x : {2000.0, 5000.0, 8000.0}) {
        const host::ObjectId takeoff = Takeoff({x, 0, 0});
        // The takeoff joins the group that the trunk already belongs to, which ties the fitting to
        // the trunk in the drawing as AddElement does in the table.
        ASSERT_EQ(host::OpenForWrite<host::Group>(groups.front())->Append(takeoff),
                  host::Status::Ok);
        const host::ObjectId branch = RoundDuct({x, 0, 0}, {x, 1000, 0});
        ASSERT_TRUE(calc.AddElement(takeoff, trunk));
        ASSERT_TRUE(calc.AddElement(branch, takeoff));
        ASSERT_TRUE(calc.AddElement(Outlet({x, 1000, 0}), branch));
        takeoffs.push_back(takeoff);
    }

    host::ObjectId start, stopped;
    // A parent is sized only once its last child is done, so it takes several walks, each from a
    // new start. The limit of 50 ends the loop should the table never run out of starts.
    for (int passes = 0; calc.GetNextStartElement(start) && passes < 50; ++passes)
        if (!calc.WalkDuctBranch(start, params, stopped))
            ADD_FAILURE() << "the walk stopped: " << Said();
    // Four outlets of 300 each: three through the takeoffs and one beyond the trunk's start.
    EXPECT_EQ(calc.ElementOf(trunk)->airVolume, 1200);
    // The reducers go in before the write-back, so that the parts of the cut trunk get their sizes
    // written too.
    calc.InsertReducersAtBranchFittings();
    // The size texts at a drawing scale of 1:20, so the picture shows them.
    KxComn_SetScale(20.0);
    // The result is kept until the scale is back at 1, because a failing ASSERT would leave the
    // test with the scale still at 20.
    const bool wroteBack = calc.WriteDuctResults();
    KxComn_SetScale(1.0);
    ASSERT_TRUE(wroteBack);

    // The trunk was cut at each takeoff: four parts, their sizes growing towards the source.
    std::map<double, std::wstring> sizes;
    // The map sorts the parts by their lower x, from the terminal side to the source. The trunk
    // itself is passed over because its record outlives the cut.
    for (const CalElement& element : calc.Elements()) {
        host::Point3d a, b;
        if (kxcal::PartName(element.id).starts_with(L"RTM") &&
            CalComn_GetPieceEndsWorld(element.id, a, b) && element.id != trunk)
            sizes[std::min(a.x, b.x)] = kxcal::PartAttribute(element.id, L"S120");
    }
    ASSERT_EQ(sizes.size(), 4u);
    double previous = 0;
    for (const auto& [x, size] : sizes) {
        SCOPED_TRACE(x);
        // Sizes are compared as numbers; as text, 75 would sort after 200. The four parts carry
        // 300, 600, 900 and 1200, and each must be strictly larger than the one before.
        EXPECT_GT(host::WtoF(size.c_str()), previous);
        previous = host::WtoF(size.c_str());
    }
    EXPECT_GE(TextsOnLayer(kxcomn::kSizeCheckLayer).size(), 7u) << "a check text on every piece";

    // The takeoffs' parameters as written, six decimals, and read back from the saved drawing.
    std::vector<host::StringList> written;
    for (const host::ObjectId takeoff : takeoffs) {
        host::StringList texts;
        ASSERT_EQ(hostutil::ReadXDataStrings(takeoff, L"KX_DUCTPARA", texts),
                  hostutil::XDataRead::Found);
        EXPECT_NE(Parameter(texts, L"D1"), L"0");
        EXPECT_EQ(Parameter(texts, L"D1").size() - Parameter(texts, L"D1").find(L'.'), 7u)
            << host::ToUtf8(Parameter(texts, L"D1"));
        written.push_back(texts);
        // The main plug-in reads the fitting's parameters as written.
        using GetParamFn = int (*)(host::ObjectId, const wchar_t*, std::wstring&) noexcept;
        // The lookup goes by name and cannot check the signature, so the alias above has to match
        // the export exactly.
        const auto get =
            host::FindLoadedExportAs<GetParamFn>(L"Tarvo.arx", "KXAddinGetDuctProgParam");
        ASSERT_NE(get, nullptr);
        for (const wchar_t* key : {L"D1:", L"D2:", L"R2:"}) {
            std::wstring value;
            ASSERT_EQ(get(takeoff, key, value), 0) << host::ToUtf8(key);
            // The export takes the key with its colon while Parameter adds its own, so D1: is cut
            // to D1 here.
            EXPECT_EQ(value, Parameter(texts, std::wstring(key).substr(0, 2)));
        }
    }
    const auto file = Folder() / "duct_route_sized.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), file));
    host::DrawingPicture picture;
    picture.size = {1600, 500};
    picture.window = host::Extents2d(host::Point2d{-1500, -400}, host::Point2d{10500, 1400});
    // A failed picture is reported without ending the test, since the read-back below does not
    // need it.
    EXPECT_EQ(host::RenderDrawing(Db(), picture, Folder() / "duct_route_sized.png"),
              host::Status::Ok);
    auto read = host::dxf::Read(file);
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    for (std::size_t i = 0; i < takeoffs.size(); ++i) {
        // Object ids belong to one open database, whereas the handle is stored in the file, so the
        // handle is what finds the same takeoff in the copy.
        const host::Handle handle = host::OpenForRead<host::Entity>(takeoffs[i])->GetHandle();
        const auto again = read->db.IdFromHandle(handle);
        ASSERT_TRUE(again);
        host::StringList texts;
        ASSERT_TRUE(hostutil::ReadXDataStrings(*read->db.OpenForRead<host::Entity>(*again),
                                               L"KX_DUCTPARA", texts));
        // The whole list is compared, so order and unchanged entries have to survive saving as
        // well.
        EXPECT_EQ(texts, written[i]);
    }
}

}  // namespace
