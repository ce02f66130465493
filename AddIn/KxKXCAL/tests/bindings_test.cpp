// The bindings to the main plug-in: without Tarvo.arx, and with a Tarvo.arx that lacks the
// exports, each answers its failure value and calls nothing; with the real Tarvo.arx loaded they
// hand its answers back, an object that cannot be opened giving the failure value first.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/tests/cal_fixture.h"
#include "AddIn/KxKXCAL/tests/probe_main_plugin.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/db/entities/text.h"

#include <algorithm>

namespace {

using kxcal_test::CalDrawingFixture;
namespace fs = std::filesystem;

// Covers three states of the process: no main plug-in, a probe standing in for it with few
// exports, and the real one. Each test loads what it needs, and TearDown unloads it again.
class CalBindingsTest : public CalDrawingFixture {
protected:
    // The settings file is reset so that one test's choice does not carry over to the next. The
    // modules go before the base fixture, so the drawing is still there while they unload.
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        // Null in the tests that did not load the real plug-in.
        if (m_tarvo)
            (void)host::UnloadModule(m_tarvo);
        m_probe.Unload();
        CalDrawingFixture::TearDown();
    }
    void LoadTarvo()
    {
        auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
        // A failed load leaves this helper but not the test, and m_tarvo stays null.
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_tarvo = *tarvo;
    }
    static void UseSettings(const char* file)
    {
        KxComn_SetIniFile(host::PathToText(fs::path(KX_TEST_DATA_DIR) / file).c_str());
    }
    // The first field of the link text is the route kind, so "2|ダクト" makes a piece of kind 2.
    host::ObjectId AddLinkedPiece(const std::wstring& link)
    {
        const host::ObjectId piece = AddPiece(L"RT-1", {0, 0, 0}, {100, 0, 0}, {0, 0, 0});
        const host::StringList strings{link};
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The call answers 0 on success.
        EXPECT_EQ(ApiComn_appendAttributesArray(piece, L"KX_LINK", &strings, false), 0);
        return piece;
    }

    // Every binding called with the piece; each answers its failure value and leaves what the
    // failure leaves.
    void ExpectEveryBindingFails(host::ObjectId piece, bool probeLoaded)
    {
        // Each text starts as "stale", so that emptying it can be seen even though the call itself
        // fails.
        std::wstring text = L"stale";
        EXPECT_EQ(kxcal::CalMain_GetConfigData(L"CUSTOM", L"CUSTOMNAME", text), 0);
        EXPECT_EQ(text, L"") << "emptied before the call";
        text = L"stale";
        EXPECT_EQ(kxcal::CalMain_GetAttData(piece, L"S040", text), 0);
        EXPECT_EQ(text, L"");
        EXPECT_EQ(kxcal::CalMain_GetRootKind(piece), -1);
        EXPECT_EQ(kxcal::CalMain_GetRtKind(piece, text), 0);
        // The list starts with one id, so that both clearing it and adding to it would show.
        host::ObjectIdList ids{piece};
        EXPECT_EQ(kxcal::CalMain_GetLinkRoot(2, piece, ids), 0);
        EXPECT_EQ(kxcal::CalMain_GetLinkRootEX(piece, ids), 0);
        EXPECT_EQ(ids, host::ObjectIdList{piece}) << "left as it was";
        EXPECT_EQ(kxcal::CalMain_RootSearch(1, 1, 1, piece, {}, {50, 0, 0}, 0, &ids, nullptr), -1);
        const int sizes[3] = {300, 200, 0};
        // The ids start as an existing object; an answer written or cleared by the failed call
        // would differ from it.
        host::ObjectId first = piece, reducer = piece, second = piece;
        EXPECT_EQ(kxcal::CalMain_DuctCreateHopper(piece, {50, 0, 0}, 0, sizes, sizes, first,
                                                  reducer, second),
                  0);
        EXPECT_EQ(first, piece) << "out ids unset";
        KXAnnoParam record;
        // An unusual height, so that a record filled or reset by the call would be noticed.
        record.pipeTextHeight = 7.5;
        EXPECT_EQ(kxcal::CalMain_GetAnnoParam(record), 0);
        EXPECT_EQ(record.pipeTextHeight, 7.5);
        // Any non-null pointer will do: it is compared but not followed, and shows that the
        // binding sets it to null on failure.
        host::Entity* entity = reinterpret_cast<host::Entity*>(&record);
        EXPECT_FALSE(kxcal::CalMain_CreateText(entity, {0, 0, 0}, L"x", 0, 1, 2, 1, true));
        EXPECT_EQ(entity, nullptr);
        EXPECT_EQ(kxcal::CalMain_PipeKind(piece), L"");
        // The fallback is variant 1, the same as for a blank entry in the settings.
        EXPECT_EQ(kxcal::CalMain_CustomerVariant(), 1);
        // The probe does export the functions behind the calls below, so their failure values hold
        // without a plug-in alone.
        if (probeLoaded)
            return;
        EXPECT_EQ(kxcal::CalMain_GetIniFile(), L"");
        EXPECT_EQ(kxcal::CalMain_GetScale(), 0.0);
        EXPECT_EQ(kxcal::CalMain_ScaleBy(100.0), 0.0);
        EXPECT_EQ(kxcal::CalMain_AddMenu(L"計算", {}), 0);
    }

    host::ModuleHandle m_tarvo{};
    kxcal_test::ProbeMainPlugIn m_probe;
};

TEST_F(CalBindingsTest, WithoutTheMainPlugInEveryBindingAnswersItsFailureValue)
{
    // A Tarvo.arx left loaded in the process would answer the calls and void the test.
    ASSERT_FALSE(host::FindLoadedModule(kxcal::kMainModule));
    ExpectEveryBindingFails(AddLinkedPiece(L"2|ダクト"), false);
}

TEST_F(CalBindingsTest, AMainPlugInWithoutTheExportsCallsNothing)
{
    // The file name and the scale are what the probe hands back through its exports.
    ASSERT_TRUE(m_probe.Load(L"main.ini", 50.0));
    ExpectEveryBindingFails(AddLinkedPiece(L"2|ダクト"), true);
    // The three exports it has answer.
    EXPECT_EQ(kxcal::CalMain_GetIniFile(), L"main.ini");
    // The scale divided by the argument: 50 / 100 = 0.5.
    EXPECT_EQ(kxcal::CalMain_ScaleBy(100.0), 0.5);
    EXPECT_EQ(kxcal::CalMain_AddMenu(L"計算", {}), 1);
}

TEST_F(CalBindingsTest, WithTheMainPlugInTheRouteKindAndPartNameComeBack)
{
    LoadTarvo();
    const host::ObjectId piece = AddLinkedPiece(L"2|ダクト");
    // The 2 comes from the first field of the link text, and the name below from the part itself.
    EXPECT_EQ(kxcal::CalMain_GetRootKind(piece), 2);
    std::wstring name;
    EXPECT_EQ(kxcal::CalMain_GetRtKind(piece, name), 1);
    EXPECT_EQ(name, L"RT-1");
    const host::ObjectId plain = AddPiece(L"KK-1", {0, 0, 0}, {10, 0, 0}, {0, 0, 0});
    EXPECT_EQ(kxcal::CalMain_GetRootKind(plain), -1) << "no KX_LINK record";
    // A null id gives 0, while an object that opens but has no link record gives -1, so the two
    // failures can be told apart.
    EXPECT_EQ(kxcal::CalMain_GetRootKind(host::ObjectId{}), 0) << "cannot be opened";
    EXPECT_EQ(kxcal::CalMain_GetRtKind(host::ObjectId{}, name), 0);
    EXPECT_EQ(kxcal::CalMain_PipeKind(piece), L"") << "no such attribute";
}

TEST_F(CalBindingsTest, WithTheMainPlugInTheRouteGroupsMembersComeBack)
{
    LoadTarvo();
    kxcomn_test::RouteDrawingBuilder builder(Db());
    const kxcomn_test::SampleRoute route = kxcomn_test::BuildSampleRoute(builder);
    // The piece between the elbow and the tee: its linked parts, the other straight pieces out.
    host::ObjectIdList linked{route.pump};
    // The list held the pump before the call and must not hold it afterwards: the answer replaces
    // the contents.
    EXPECT_EQ(kxcal::CalMain_GetLinkRoot(0, route.pipe2, linked), 1);
    // Both lists are sorted, so the test does not depend on the order in which the members are
    // found.
    std::sort(linked.begin(), linked.end());
    host::ObjectIdList expected{route.elbow, route.tee};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(linked, expected);
    // Starting with the pump shows that the list is cleared, although the call succeeds and adds
    // nothing.
    host::ObjectIdList members{route.pump};
    EXPECT_EQ(kxcal::CalMain_GetLinkRootEX(route.pipe2, members), 1);
    EXPECT_TRUE(members.empty()) << "a pipe route's members are not collected";
    EXPECT_EQ(kxcal::CalMain_GetRootKind(route.pipe2), 1);
    EXPECT_EQ(kxcal::CalMain_GetRootKind(route.duct), 2);
}

TEST_F(CalBindingsTest, TheCustomerVariantReadsTheUpperCaseEntryAndTakesBlanksForNone)
{
    LoadTarvo();
    struct Case {
        const char* file;
        int variant;
    };
    // A blank entry counts as no customer and gives 1, and the named one gives 2. The settings
    // file is changed while the plug-in stays loaded, so the variant has to be read anew on each
    // call.
    for (const Case& c : {Case{"custom_blank.ini", 1}, Case{"custom_rvm.ini", 2}}) {
        SCOPED_TRACE(c.file);
        UseSettings(c.file);
        EXPECT_EQ(kxcal::CalMain_CustomerVariant(), c.variant);
    }
    std::wstring name;
    // The settings file of the last pass is still in use. The section and key are spelt in mixed
    // case here, unlike the upper-case spelling used in the failure checks.
    EXPECT_EQ(kxcal::CalMain_GetConfigData(L"Custom", L"CustomName", name), 1);
    EXPECT_EQ(name, L"RVM");
}

}  // namespace
