// The clear commands through the real load: hostcad with Tarvo.arx and KXTA.arx (and the
// custom-object module's test stand-in, for the ranges) opens a plan with sleeves, a slab
// sleeve, a tag, a line on the sleeve layer, interference marks and an arrow mark, runs a clear
// command and saves a copy; what is left of each kind is counted here.
#include "AddIn/KXTA/tests/ta_fixture_drawing.h"
#include "AddIn/KXTA/tests/ta_hostcad_fixture.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace fs = std::filesystem;

// What is left of each kind in the saved copy.
struct Left {
    int sleeves = 0, tags = 0, sleeveLines = 0, marks = 0, arrows = 0, ranges = 0, rangeTexts = 0;
    bool operator==(const Left&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Left& l)
{
    return out << "sleeves " << l.sleeves << ", tags " << l.tags << ", sleeve lines "
               << l.sleeveLines << ", marks " << l.marks << ", arrows " << l.arrows << ", ranges "
               << l.ranges << ", range texts " << l.rangeTexts;
}

// Locked layers are kept only without the main plug-in, whose drawing set-up unlocks them: those
// cases run with KXTA.arx alone and draw no ranges first.
struct Plan {
    bool marks = true;
    std::vector<std::wstring> locked{};
};

class KxtaClearCommandsHostcadTest : public kxta_test::TaHostcadFixture {
protected:
    // Two girders, a sleeve with its tag, a slab sleeve ("-1"), a line on the sleeve layer, a
    // circle and a rectangle on the interference layer (when asked) and an arrow mark.
    void WritePlan(const Plan& how)
    {
        kxta_test::FixtureDrawing plan;
        plan.Girder({0, 0, 0}, {6000, 0, 0}, 300, 700, -300, 1);
        plan.Girder({0, 3000, 0}, {6000, 3000, 0}, 300, 700, -300, 2);
        const host::ObjectId sleeve = plan.Sleeve({2000, 0, 0}, L"");
        const host::ObjectId tag = plan.Tag({2200, 600, 0}, sleeve);
        {
            // The sleeve names its tag, as the checks leave them.
            host::StringList attr;
            ASSERT_TRUE(hostutil::ReadXDataStrings(sleeve, L"KX_ATTR", attr) ==
                        hostutil::XDataRead::Found);
            attr.back() = L"$P01|" + tag.GetHandle().ToText() + L"|1|0|99|0|";
            ASSERT_EQ(hostutil::WriteXDataStrings(sleeve, L"KX_ATTR", attr),
                      hostutil::XDataWrite::Written);
        }
        m_sleeve = host::ToUtf8(sleeve.GetHandle().ToText());
        m_slab = host::ToUtf8(plan.Sleeve({1500, 5500, 0}, L"-1").GetHandle().ToText());
        m_line =
            host::ToUtf8(plan.Append(std::make_unique<host::Line>(host::Point3d{0, 1000, 0},
                                                                  host::Point3d{1000, 1000, 0}),
                                     L"_KX_Sleeve")
                             .GetHandle()
                             .ToText());
        if (how.marks) {
            (void)plan.Append(std::make_unique<host::Circle>(host::Point3d{3000, 1000, 0},
                                                             host::Vector3d{0, 0, 1}, 300),
                              L"_KX_INTERFERENCE");
            auto box = std::make_unique<host::Polyline>();
            for (int i = 0; i < 4; ++i)
                (void)box->AddVertexAt(
                    i, host::Point2d(4000 + (i % 3 ? 400 : 0), 800 + (i / 2 ? 400 : 0)));
            (void)box->SetClosed(true);
            (void)plan.Append(std::move(box), L"_KX_INTERFERENCE");
        }
        std::vector<std::unique_ptr<host::Entity>> arrow;
        arrow.push_back(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{200, 0, 0}));
        (void)plan.AnonymousInsert(std::move(arrow), {2000, 300, 0}, L"_KX_SLEEVECHECK");
        for (const std::wstring& layer : how.locked)
            plan.Lock(layer);
        plan.Write(Root() / "plan.dxf");
    }
    Left LeftIn(const char* saved)
    {
        Left left;
        auto read = host::dxf::Read(Root() / saved);
        EXPECT_TRUE(read) << saved;
        if (!read)
            return left;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            const bool insert = static_cast<bool>(host::OpenForRead<host::BlockReference>(id));
            const std::wstring layer = entity->Layer();
            if (layer == L"_KX_Sleeve")
                ++(insert ? left.sleeves : left.sleeveLines);
            else if (layer == L"_KX_SleeveTag")
                ++left.tags;
            else if (layer == L"_KX_INTERFERENCE")
                ++left.marks;
            else if (layer == L"_KX_SLEEVECHECK")
                ++left.arrows;
            else if (layer == L"_KX_梁有効範囲")
                ++left.ranges;
            else if (layer == L"_KX_BEAM_THROUGH")
                ++left.rangeTexts;
        }
        return left;
    }
    std::string m_sleeve, m_slab, m_line;
};

TEST_F(KxtaClearCommandsHostcadTest, EachCommandClearsItsOwnKindAndNothingElse)
{
    // The ranges command runs first in every case with the main plug-in, so that each case also
    // shows whether the ranges stay.
    constexpr const char* kRanges = "KX_TA_PENETRATINGBEAMCOM\n\n@msgbox ok\n";
    const Left all{2, 1, 1, 2, 1, 2, 2};
    struct Case {
        const char* what;
        Plan plan;
        std::string script;  // after the ranges; "{S}" "{B}" "{L}" name sleeve, slab, line
        const char* question;
        Left left;
    };
    const Case cases[] = {
        {"sleeves and tags: Enter takes all of them, OK",
         {},
         "KX_TA_CLEARTAGCOM\n\n@msgbox ok\n",
         "スリーブとタグをクリアします。宜しいですか？",
         {0, 0, 1, 2, 1, 2, 2}},
        {"one sleeve picked: only it",
         {},
         "KX_TA_CLEARTAGCOM\n@pick {S}\n\n@msgbox ok\n",
         "スリーブとタグをクリアします。宜しいですか？",
         {1, 1, 1, 2, 1, 2, 2}},
        {"the slab sleeve picked: made by the slab command, cleared like the others",
         {},
         "KX_TA_CLEARTAGCOM\n@pick {B}\n\n@msgbox ok\n",
         "スリーブとタグをクリアします。宜しいですか？",
         {1, 1, 1, 2, 1, 2, 2}},
        {"a line on the sleeve layer does not count: all are taken, Cancel keeps them",
         {},
         "KX_TA_CLEARTAGCOM\n@pick {L}\n\n@msgbox cancel\n",
         "スリーブとタグをクリアします。宜しいですか？",
         all},
        {"a locked tag layer keeps the tag",
         {true, {L"_KX_SleeveTag"}},
         "KX_TA_CLEARTAGCOM\n\n@msgbox ok\n",
         "スリーブとタグをクリアします。宜しいですか？",
         {0, 1, 1, 2, 1, 0, 0}},
        {"ranges: both blocks of each",
         {},
         "KX_TA_BEAMCLEARCOM\n\n@msgbox ok\n",
         "梁有効範囲と文字列をクリアします。宜しいですか？",
         {2, 1, 1, 2, 1, 0, 0}},
        {"arrow marks",
         {},
         "KX_TA_SLEEVEARRORCLEARCOM\n\n@msgbox ok\n",
         "矢印記号をクリアします。宜しいですか？",
         {2, 1, 1, 2, 0, 2, 2}},
        {"interference marks: Enter takes all of them",
         {},
         "KX_TA_CLEARCOM\n\n@msgbox ok\n",
         "干渉結果をクリアします。宜しいですか？",
         {2, 1, 1, 0, 1, 2, 2}},
        {"interference marks through the LISP twin, Cancel keeps them",
         {},
         "(kx_ta_crear)\n\n@msgbox cancel\n",
         "干渉結果をクリアします。宜しいですか？",
         all},
        {"no marks: still asked, OK erases nothing",
         {false},
         "KX_TA_CLEARCOM\n\n@msgbox ok\n",
         "干渉結果をクリアします。宜しいですか？",
         {2, 1, 1, 0, 1, 2, 2}},
        {"marks on a locked layer stay",
         {true, {L"_KX_INTERFERENCE"}},
         "KX_TA_CLEARCOM\n\n@msgbox ok\n",
         "干渉結果をクリアします。宜しいですか？",
         {2, 1, 1, 2, 1, 0, 0}},
    };
    const std::vector<std::string> modules = kxta_test::CustomObjectModuleArgs(Root());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WritePlan(c.plan);
        std::string script = c.script;
        for (const auto& [name, handle] :
             {std::pair{"{S}", m_sleeve}, std::pair{"{B}", m_slab}, std::pair{"{L}", m_line}})
            if (const auto at = script.find(name); at != std::string::npos)
                script.replace(at, 3, handle);
        const bool withTarvo = c.plan.locked.empty();
        const auto run = Run(std::string("@open \"plan.dxf\"\n") + (withTarvo ? kRanges : "") +
                                 script + "@save copy \"left.dxf\"\n",
                             withTarvo, modules);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(c.question), std::string::npos) << run.out;
        EXPECT_EQ(LeftIn("left.dxf"), c.left);
    }
}

TEST_F(KxtaClearCommandsHostcadTest, NothingOfTheKindMeansNoQuestion)
{
    WritePlan({});
    const auto run = Run("@open \"plan.dxf\"\nKX_TA_BEAMCLEARCOM\n\n@save copy \"left.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("梁有効範囲と文字列をクリアします。"), std::string::npos) << run.out;
    EXPECT_EQ(LeftIn("left.dxf"), (Left{2, 1, 1, 2, 1, 0, 0}));
}

TEST_F(KxtaClearCommandsHostcadTest, OneUndoBringsEverythingBack)
{
    WritePlan({});
    const auto run =
        Run("@open \"plan.dxf\"\nKX_TA_CLEARTAGCOM\n\n@msgbox ok\n"
            "@save copy \"cleared.dxf\"\nU\n@save copy \"undone.dxf\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(LeftIn("cleared.dxf"), (Left{0, 0, 1, 2, 1, 0, 0}));
    EXPECT_EQ(LeftIn("undone.dxf"), (Left{2, 1, 1, 2, 1, 0, 0}));
}

}  // namespace
