// Arrays across the module boundary, with Tarvo.arx loaded into a drawing and the probe add-in
// binding it by name: lists the probe owns are grown by the plug-in and freed by the probe, lists
// handed over by value are released by the plug-in on its refusing, working and forwarding
// paths. The test program runs under the address and leak sanitizers: a leak or a double free on
// either side fails it, the results below say each path was taken.
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/addin_fixture.h"

#include "host/base/text.h"

#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::Point3d;

using NozzleNamesFn = int(const wchar_t*, int, std::wstring*);
using LinkFieldsFn = int(ObjectId, std::wstring*);
using ByValueArraysFn = int(ObjectId, Point3d, std::wstring*);

class AddinOwnershipTest : public AddInTest {
protected:
    void SetUp() override
    {
        AddInTest::SetUp();
        UseSettingsText("");
        host::Database* db = NewDrawingWithPlugIn(m_tarvo);
        ASSERT_NE(db, nullptr);
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(*db);
    }
    void TearDown() override
    {
        builder.reset();
        AddInTest::TearDown();
    }
    template <class Fn>
    Fn* Probe(const char* name)
    {
        if (!m_addIn)
            return LoadTestAddIn<Fn>(KX_ADDIN_PROBE_PATH, name);
        auto* call = reinterpret_cast<Fn*>(host::FindExport(m_addIn, name));
        EXPECT_NE(call, nullptr) << "no export " << name;
        return call;
    }

    host::ModuleHandle m_tarvo;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
};

TEST_F(AddinOwnershipTest, ListsTheProbeOwnsAreGrownByThePlugInAndFreedByTheProbe)
{
    auto* names = Probe<NozzleNamesFn>("probe_nozzle_names");
    auto* fields = Probe<LinkFieldsFn>("probe_link_fields");
    ASSERT_NE(names, nullptr);
    ASSERT_NE(fields, nullptr);
    const ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    for (const wchar_t* used : {L"N-1", L"N-3"})
        builder->PartAt(L"KK-NZ", {0, 0, 0}, {{0, 0, 0}}, 0, {{L"SNN01", used}});
    // Forty names: the gap 2, then 4 to 42; the probe's list held one entry before.
    std::wstring forty = L"1:N-2";
    for (int k = 4; k <= 42; ++k)
        forty += L",N-" + std::to_wstring(k);

    // Each probe result "<export's result>:<the list afterwards>".
    struct Case {
        const char* what;
        std::wstring (*call)(NozzleNamesFn*, LinkFieldsFn*, ObjectId);
        std::wstring result;
    };
    const Case cases[] = {
        {"a few names, the gap first",
         [](NozzleNamesFn* n, LinkFieldsFn*, ObjectId) {
             std::wstring out;
             return n(L"N", 3, &out) == 1 ? out : L"not done";
         },
         L"1:N-2,N-4,N-5"},
        {"many names, the list grown far past its size",
         [](NozzleNamesFn* n, LinkFieldsFn*, ObjectId) {
             std::wstring out;
             return n(L"N", 40, &out) == 1 ? out : L"not done";
         },
         forty},
        {"the link fields replacing what the list held",
         [](NozzleNamesFn*, LinkFieldsFn* f, ObjectId part) {
             std::wstring out;
             return f(part, &out) == 1 ? out : L"not done";
         },
         L"0:1,P,0,"},  // the record "1|P|0|" ends with an empty field
        {"no link record: the list is left as it was",
         [](NozzleNamesFn*, LinkFieldsFn* f, ObjectId) {
             std::wstring out;
             return f(ObjectId{}, &out) == 1 ? out : L"not done";
         },
         L"-1:kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(host::ToUtf8(c.call(names, fields, piece)), host::ToUtf8(c.result));
    }
}

TEST_F(AddinOwnershipTest, ListsHandedOverByValueAreReleasedOnEveryPath)
{
    auto* arrays = Probe<ByValueArraysFn>("probe_by_value_arrays");
    ASSERT_NE(arrays, nullptr);
    const ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    builder->Piece(L"RT-002", {1000, 0, 0}, {2000, 0, 0}, 1);
    std::wstring out;
    ASSERT_EQ(arrays(piece, {1000, 0, 0}, &out), 1);
    // Refused without a part, searched with one, -2 without the custom-object module.
    const std::wstring refused = out.substr(0, out.find(L' '));
    const std::wstring forwarded = out.substr(out.rfind(L' ') + 1);
    EXPECT_EQ(refused, L"-1") << host::ToUtf8(out);
    EXPECT_EQ(forwarded, L"-2") << host::ToUtf8(out);
    EXPECT_NE(out.find(L" 0:"), std::wstring::npos) << host::ToUtf8(out);
}

}  // namespace
}  // namespace tarvo::testing
