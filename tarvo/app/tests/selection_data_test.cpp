// Per-document selection data: built from model space, one record per document, and the exports
// that switch and rebuild it.
#include "tarvo/common/records/selection_data.h"

#include "tarvo/common/section/section_objects.h"

#include "tarvo/common/section/section_control.h"

#include "tarvo_fixture.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <algorithm>
#include <functional>

namespace tarvo::testing {
namespace {

class SelectionDataTest : public TarvoTest {
protected:
    host::Document& Open(const char* drawing)
    {
        auto doc = host::DocumentManager::Get().Open(TestData() / "drawings" / drawing);
        EXPECT_TRUE(doc) << (doc ? "" : host::ToUtf8(doc.error().message));
        return **doc;
    }
    // The drawing opened with its record current, which the updates keep in step.
    host::Document& OpenTracked(const char* drawing)
    {
        host::Document& doc = Open(drawing);
        AppendSelectionData(BuildSelectionData(doc));
        MakeSelectionDataCurrent(&doc);
        return doc;
    }
    // Handles of the model-space block references of the block, in model-space order.
    static std::vector<std::wstring> ReferencesOf(host::Document& doc, const wchar_t* block)
    {
        std::vector<std::wstring> handles;
        const host::Database& db = doc.GetDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            auto ref = host::OpenForRead<host::BlockReference>(id);
            if (!ref)
                continue;
            auto record = host::OpenForRead<host::BlockRecord>(ref->BlockRecordId());
            if (record && record->Name() == block)
                handles.push_back(ref->GetHandle().ToText());
        }
        return handles;
    }
};

void ExpectPoint(const host::Point3d& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
    EXPECT_NEAR(actual.z, 0.0, 1e-9);
}

TEST_F(SelectionDataTest, ListsTheLinkedBlockReferencesWithExtentsAndTheResolvedXrefs)
{
    host::Document& doc = Open("program_blocks.dxf");
    const auto record = BuildSelectionData(doc);
    EXPECT_EQ(record->document, &doc);
    const auto units = ReferencesOf(doc, L"KK-FCU");
    const auto pipes = ReferencesOf(doc, L"RT-PIPE");
    ASSERT_EQ(units.size(), 2u);  // the first carries KX_LINK, the second does not
    ASSERT_EQ(pipes.size(), 1u);
    // The line with KX_LINK and the unlinked reference are left out.
    ASSERT_EQ(record->params.size(), 2u);
    EXPECT_EQ(record->params[0].handle, units[0]);
    ExpectPoint(ParamExtents(*record, record->params[0])[0], 100, 50);
    ExpectPoint(ParamExtents(*record, record->params[0])[1], 110, 55);
    EXPECT_EQ(record->params[1].handle, pipes[0]);  // rotated by 90 degrees at 5,5
    ExpectPoint(ParamExtents(*record, record->params[1])[0], 5, 5);
    ExpectPoint(ParamExtents(*record, record->params[1])[1], 5, 25);
    // Two references of the resolved PLAN_A; the unresolved PLAN_GONE and the bound PLAN_BOUND
    // are left out.
    EXPECT_EQ(record->xrefHandles, ReferencesOf(doc, L"PLAN_A"));
    EXPECT_EQ(record->xrefHandles.size(), 2u);
    for (const wchar_t* other : {L"PLAN_GONE", L"PLAN_BOUND"})
        EXPECT_EQ(ReferencesOf(doc, other).size(), 1u) << host::ToUtf8(other);
    EXPECT_TRUE(record->sectionHandles.empty());
}

TEST_F(SelectionDataTest, AReferenceWithAttributesButNoLinkRecordIsLeftOut)
{
    host::Document& doc = Open("program_blocks.dxf");
    host::Database& db = doc.GetDatabase();
    host::ObjectId block;
    {
        auto table = host::OpenForRead<host::SymbolTable>(db.BlockTableId());
        ASSERT_TRUE(table);
        auto found = table->GetId(L"KK-FCU");
        ASSERT_TRUE(found);
        block = *found;
    }
    ASSERT_FALSE(block.IsNull());
    host::ObjectId attributesOnly;
    host::ObjectId linked;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        ASSERT_TRUE(space);
        auto a = space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(300, 0, 0), block));
        auto b = space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(400, 0, 0), block));
        ASSERT_TRUE(a && b);
        attributesOnly = *a;
        linked = *b;
    }
    const host::StringList attributes{L"2|FCU|1.0|"};
    using hostutil::XDataWrite;
    ASSERT_EQ(hostutil::WriteXDataStrings(attributesOnly, kxcomn::kAttributeApp, attributes),
              XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(linked, kxcomn::kAttributeApp, attributes),
              XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(linked, kxcomn::kLinkApp, {L"L1"}),
              XDataWrite::Written);
    const auto handleOf = [](host::ObjectId id) {
        return host::OpenForRead<host::BlockReference>(id)->GetHandle().ToText();
    };
    const auto listed = [&](const RaDUVezData& record, host::ObjectId id) {
        return std::any_of(record.params.begin(), record.params.end(),
                           [&](const SSGetParam& p) { return p.handle == handleOf(id); });
    };
    const auto record = BuildSelectionData(doc);
    EXPECT_EQ(record->params.size(), 3u);
    EXPECT_TRUE(listed(*record, linked));
    EXPECT_FALSE(listed(*record, attributesOnly));
}

TEST_F(SelectionDataTest, ADrawingWithoutProgramObjectsGetsAnEmptyRecord)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    const auto record = BuildSelectionData(**doc);
    EXPECT_TRUE(record->params.empty());
    EXPECT_TRUE(record->xrefHandles.empty());
}

TEST_F(SelectionDataTest, TheExportsCreateSwitchAndRebuildTheCurrentDocumentsRecord)
{
    host::Document& first = Open("isometric.dxf");
    EXPECT_EQ(KxceComn_FindDocSelData(&first), -1);
    KXDbReactor();  // an empty record, made current
    ASSERT_EQ(KxceComn_FindDocSelData(&first), 0);
    EXPECT_EQ(CurrentSelectionData(), SelectionDataList()[0].get());
    EXPECT_TRUE(CurrentSelectionData()->params.empty());
    KXDbReactor();  // never a second record for one document
    EXPECT_EQ(SelectionDataList().size(), 1u);

    RADUvezDisable();
    EXPECT_EQ(CurrentSelectionData(), nullptr);
    RADUvezEnable();
    EXPECT_EQ(CurrentSelectionData(), SelectionDataList()[0].get());

    host::Document& second = Open("program_blocks.dxf");
    RADUvezReset();  // builds the second document's record from its model space
    ASSERT_EQ(KxceComn_FindDocSelData(&second), 1);
    EXPECT_EQ(CurrentSelectionData()->params.size(), 2u);
    RADUvezReset();  // the old record goes first
    EXPECT_EQ(SelectionDataList().size(), 2u);
    EXPECT_EQ(KxceComn_FindDocSelData(&second), 1);

    RemoveSelectionData(first);
    EXPECT_EQ(KxceComn_FindDocSelData(&first), -1);
    EXPECT_EQ(KxceComn_FindDocSelData(&second), 0);
    EXPECT_EQ(KxceComn_FindDocSelData(nullptr), -1);
}

// A block reference of the block (made when the drawing lacks it) appended to model space, with
// KX_LINK data when linked.
host::ObjectId AppendReference(host::Database& db, const wchar_t* blockName, host::Point3d at,
                               bool linked)
{
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        EXPECT_TRUE(table);
        if (!table)
            return {};
        if (auto existing = table->GetId(blockName)) {
            block = *existing;
        } else {
            auto record = std::make_unique<host::BlockRecord>();
            (void)record->SetName(blockName);
            block = *table->Add(std::move(record));
            table.Close();
            auto made = host::OpenForWrite<host::BlockRecord>(block);
            (void)made->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
        }
    }
    host::ObjectId id;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        id = *space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
    }
    if (linked) {
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"1"}),
                  hostutil::XDataWrite::Written);
    }
    return id;
}

host::ObjectId ByHandle(host::Document& doc, const wchar_t* handle)
{
    return *doc.GetDatabase().IdFromHandle(*host::Handle::FromText(handle));
}

TEST_F(SelectionDataTest, UpdatesKeepTheRecordInStepWithItsDrawing)
{
    // program_blocks.dxf lists KK-FCU 39 and RT-PIPE 3D; 3B is an unlinked KK-FCU, 3F a line.
    struct Case {
        const char* name;
        // Changes the drawing and answers the object to update with.
        std::function<host::ObjectId(host::Document&)> change;
        std::vector<std::wstring> handles;  // of the entries afterwards, in order
    };
    const Case cases[] = {
        {"a moved reference keeps its place",
         [](host::Document& doc) {
             const host::ObjectId id = ByHandle(doc, L"39");
             auto reference = host::OpenForWrite<host::BlockReference>(id);
             (void)reference->SetPosition({300, 50, 0});
             return id;
         },
         {L"39", L"3D"}},
        {"an erased reference goes",
         [](host::Document& doc) {
             const host::ObjectId id = ByHandle(doc, L"39");
             (void)host::OpenForWrite(id)->Erase();
             return id;
         },
         {L"3D"}},
        {"a reference that lost its link goes",
         [](host::Document& doc) {
             const host::ObjectId id = ByHandle(doc, L"3D");
             auto reference = host::OpenForWrite(id);
             (void)reference->SetXData({{1001, std::wstring(L"KX_LINK")}});
             return id;
         },
         {L"39"}},
        {"a reference that gained a link comes last",
         [](host::Document& doc) {
             const host::ObjectId id = ByHandle(doc, L"3B");
             EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"1"}),
                       hostutil::XDataWrite::Written);
             return id;
         },
         {L"39", L"3D", L"3B"}},
        {"an appended linked reference comes last",
         [](host::Document& doc) {
             return AppendReference(doc.GetDatabase(), L"KK-NEW", {0, 0, 0}, true);
         },
         {L"39", L"3D", L"<new>"}},
        {"an appended reference without a link stays out",
         [](host::Document& doc) {
             return AppendReference(doc.GetDatabase(), L"KK-NEW", {0, 0, 0}, false);
         },
         {L"39", L"3D"}},
        {"a line is no program object, however linked",
         [](host::Document& doc) { return ByHandle(doc, L"3F"); },
         {L"39", L"3D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Document& doc = Open("program_blocks.dxf");
        AppendSelectionData(BuildSelectionData(doc));
        MakeSelectionDataCurrent(&doc);
        const host::ObjectId changed = c.change(doc);
        KxceComn_TrackDocObject(changed);
        const RaDUVezData& record = *SelectionDataList()[KxceComn_FindDocSelData(&doc)];
        std::vector<std::wstring> handles;
        for (const SSGetParam& param : record.params)
            handles.push_back(param.handle == changed.GetHandle().ToText() &&
                                      c.handles.back() == L"<new>"
                                  ? L"<new>"
                                  : param.handle);
        EXPECT_EQ(handles, c.handles);
        // Every entry's extents are those of its reference as it is now.
        for (const SSGetParam& param : record.params) {
            auto reference =
                host::OpenForRead<host::BlockReference>(ByHandle(doc, param.handle.c_str()));
            ASSERT_TRUE(reference);
            const auto box = reference->GeomExtents();
            ASSERT_TRUE(box);
            const auto& extents = ParamExtents(record, param);
            EXPECT_TRUE(extents[0].IsEqualTo(box->Min())) << host::ToUtf8(param.handle);
            EXPECT_TRUE(extents[1].IsEqualTo(box->Max())) << host::ToUtf8(param.handle);
        }
        RemoveSelectionData(doc);
        ASSERT_EQ(host::DocumentManager::Get().Close(doc, true), host::Status::Ok);
    }
}

// A new program object of block KK-NEW at (x, 0), tracked as appended.
host::ObjectId AppendTracked(host::Document& doc, double x)
{
    const host::ObjectId id = AppendReference(doc.GetDatabase(), L"KK-NEW", {x, 0, 0}, true);
    KxceComn_TrackDocObject(id);
    return id;
}
// The record lists exactly these handles in this order, each with its reference's extents;
// then the record and the drawing are closed.
void ExpectEntriesThenClose(host::Document& doc, const std::vector<std::wstring>& expected)
{
    const RaDUVezData& record = *SelectionDataList()[KxceComn_FindDocSelData(&doc)];
    std::vector<std::wstring> handles;
    for (const SSGetParam& param : record.params)
        handles.push_back(param.handle);
    EXPECT_EQ(handles, expected);
    for (const SSGetParam& param : record.params) {
        auto reference =
            host::OpenForRead<host::BlockReference>(ByHandle(doc, param.handle.c_str()));
        ASSERT_TRUE(reference);
        const auto box = reference->GeomExtents();
        ASSERT_TRUE(box);
        EXPECT_TRUE(ParamExtents(record, param)[0].IsEqualTo(box->Min()))
            << host::ToUtf8(param.handle);
    }
    RemoveSelectionData(doc);
    ASSERT_EQ(host::DocumentManager::Get().Close(doc, true), host::Status::Ok);
}

TEST_F(SelectionDataTest, ASeriesOfUpdatesFindsEachEntryWhereverEarlierOnesLeftIt)
{
    // Entries are found by handle after appends and erases before and behind them: a changed
    // reference is rewritten in its place, never listed twice.
    host::Document& doc = OpenTracked("program_blocks.dxf");
    host::ObjectIdList added;
    for (int i = 0; i < 5; ++i)
        added.push_back(AppendTracked(doc, 100.0 * i));
    const auto erase = [&](host::ObjectId id) {
        (void)host::OpenForWrite(id)->Erase();
        KxceComn_TrackDocObject(id);
    };
    const auto move = [&](host::ObjectId id, double y) {
        (void)host::OpenForWrite<host::BlockReference>(id)->SetPosition({0, y, 0});
        KxceComn_TrackDocObject(id);
    };
    erase(added[1]);                     // from the middle
    move(added[3], 500);                 // behind the erased one
    move(ByHandle(doc, L"39"), 700);     // before it
    erase(added[4]);                     // the last
    move(added[3], 900);                 // again, now last
    KxceComn_TrackDocObject(added[0]);   // unchanged
    const auto handleOf = [](host::ObjectId id) { return id.GetHandle().ToText(); };
    ExpectEntriesThenClose(
        doc, {L"39", L"3D", handleOf(added[0]), handleOf(added[2]), handleOf(added[3])});
}

TEST_F(SelectionDataTest, ManyErasesAheadOfTheEntriesLeaveEachFoundInItsPlace)
{
    // Erases from the front of a long list, past the count after which the positions are
    // numbered anew, with moves of entries behind them in between: each move rewrites its own
    // entry, and the list stays in model-space order.
    host::Document& doc = OpenTracked("program_blocks.dxf");
    host::ObjectIdList added;
    for (int i = 0; i < 300; ++i)
        added.push_back(AppendTracked(doc, 100.0 * i));
    std::vector<std::wstring> expected{L"39", L"3D"};
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (i % 2 == 0 && i < 280) {
            (void)host::OpenForWrite(added[i])->Erase();
            KxceComn_TrackDocObject(added[i]);
        } else {
            expected.push_back(added[i].GetHandle().ToText());
        }
        // Every tenth step an entry behind the erased ones moves up.
        if (i % 10 == 9) {
            const host::ObjectId later = added[std::min<std::size_t>(i + 41, added.size() - 1)];
            (void)host::OpenForWrite<host::BlockReference>(later)->SetPosition(
                {0, 1000.0 + static_cast<double>(i), 0});
            KxceComn_TrackDocObject(later);
        }
    }
    ExpectEntriesThenClose(doc, expected);
}

TEST_F(SelectionDataTest, UpdatesLeaveTheIfcModelBlockAlone)
{
    // linked_plan.dxf holds a linked reference of the IFC model block at (1000, 0).
    host::Document& doc = Open("linked_plan.dxf");
    const auto ifc = ReferencesOf(doc, L"IFC_:_;_*_3D");
    ASSERT_EQ(ifc.size(), 1u);
    AppendSelectionData(BuildSelectionData(doc));
    MakeSelectionDataCurrent(&doc);
    const RaDUVezData& record = *SelectionDataList()[KxceComn_FindDocSelData(&doc)];
    const auto listed = [&] {
        return std::find_if(record.params.begin(), record.params.end(),
                            [&](const SSGetParam& p) { return p.handle == ifc[0]; });
    };
    ASSERT_NE(listed(), record.params.end());
    const std::size_t count = record.params.size();
    const host::Point3d lowest = ParamExtents(record, *listed())[0];

    const host::ObjectId id = ByHandle(doc, ifc[0].c_str());
    {
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        ASSERT_EQ(reference->SetPosition({0, 5000, 0}), host::Status::Ok);
    }
    KxceComn_TrackDocObject(id);
    ASSERT_NE(listed(), record.params.end());
    EXPECT_TRUE(ParamExtents(record, *listed())[0].IsEqualTo(lowest)) << "moved, not rewritten";
    (void)host::OpenForWrite(id)->Erase();
    KxceComn_TrackDocObject(id);
    EXPECT_EQ(record.params.size(), count) << "erased, not removed";

    // A reference of another block is followed as usual.
    const host::ObjectId piece = ByHandle(doc, L"36");
    (void)host::OpenForWrite(piece)->Erase();
    KxceComn_TrackDocObject(piece);
    EXPECT_EQ(record.params.size(), count - 1);
}

TEST_F(SelectionDataTest, UpdatesInAPlanWithSectionsNoteWhatItsSectionShows)
{
    host::Document& section = Open("isometric.dxf");
    host::Document& plan = Open("program_blocks.dxf");
    AppendSelectionData(BuildSelectionData(plan));
    MakeSelectionDataCurrent(&plan);
    host::Database& db = plan.GetDatabase();

    // Without section drawings nothing waits for them.
    const host::ObjectId early = AppendReference(db, L"RT-DUCT", {0, 0, 0}, true);
    KxceComn_TrackDocObject(early);
    const RaDUVezData& record = *SelectionDataList()[KxceComn_FindDocSelData(&plan)];
    EXPECT_TRUE(record.sectionHandles.empty());

    CSecCtrl::RegisterPlan({&plan, {L"A-A"}, {&section}});
    const host::ObjectId piece = AppendReference(db, L"RT-DUCT", {0, 100, 0}, true);
    const host::ObjectId unit = AppendReference(db, L"KK-UNIT", {0, 200, 0}, true);
    const host::ObjectId wire = AppendReference(db, L"RT-WIRE", {0, 300, 0}, true);
    ASSERT_EQ(hostutil::WriteXDataStrings(unit, L"KX_LINK", {L"0|"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(wire, L"KX_LINK", {L"3|"}),
              hostutil::XDataWrite::Written);
    // Equipment and routes the sections draw join once each, in the order changed; wiring has
    // no section.
    for (host::ObjectId id : {piece, wire, unit, piece})
        KxceComn_TrackDocObject(id);
    EXPECT_EQ(record.sectionHandles,
              (host::StringList{piece.GetHandle().ToText(), unit.GetHandle().ToText()}));
    (void)host::OpenForWrite(piece)->Erase();
    KxceComn_TrackDocObject(piece);
    EXPECT_EQ(record.sectionHandles, host::StringList{unit.GetHandle().ToText()});

    // While the host's own selection is in force nothing is tracked.
    RADUvezDisable();
    const host::ObjectId late = AppendReference(db, L"RT-DUCT", {0, 400, 0}, true);
    KxceComn_TrackDocObject(late);
    EXPECT_EQ(record.sectionHandles.size(), 1u);
    EXPECT_EQ(std::count_if(record.params.begin(), record.params.end(),
                            [&](const SSGetParam& p) { return p.handle == late.GetHandle().ToText(); }),
              0);
    MakeSelectionDataCurrent(&plan);
    CSecCtrl::Clear();

    // A document without a record has nothing to keep in step.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(section), host::Status::Ok);
    const host::ObjectId stray = AppendReference(section.GetDatabase(), L"KK-UNIT", {}, true);
    KxceComn_TrackDocObject(stray);
    EXPECT_EQ(KxceComn_FindDocSelData(&section), -1);
}

TEST_F(SelectionDataTest, TrackingFollowsTheResolvedExternalReferences)
{
    host::Document& doc = Open("program_blocks.dxf");
    AppendSelectionData(BuildSelectionData(doc));
    MakeSelectionDataCurrent(&doc);
    const RaDUVezData& record = *SelectionDataList()[KxceComn_FindDocSelData(&doc)];
    const auto xrefs = ReferencesOf(doc, L"PLAN_A");
    ASSERT_EQ(xrefs.size(), 2u);
    const host::ObjectId first = ByHandle(doc, xrefs[0].c_str());
    EXPECT_TRUE(KxceComn_IsResolvedXrefById(first));
    EXPECT_FALSE(KxceComn_IsResolvedXrefById(ByHandle(doc, ReferencesOf(doc, L"PLAN_GONE")[0].c_str())));

    (void)host::OpenForWrite(first)->Erase();
    KxceComn_TrackDocObject(first);
    EXPECT_EQ(record.xrefHandles, host::StringList{xrefs[1]});
    const host::ObjectId added = AppendReference(doc.GetDatabase(), L"PLAN_A", {0, 0, 0}, false);
    KxceComn_TrackDocObject(added);
    EXPECT_EQ(record.xrefHandles, (host::StringList{xrefs[1], added.GetHandle().ToText()}));
    // The unresolved one is never listed.
    KxceComn_TrackDocObject(ByHandle(doc, ReferencesOf(doc, L"PLAN_GONE")[0].c_str()));
    EXPECT_EQ(record.xrefHandles.size(), 2u);
}

TEST_F(SelectionDataTest, HandleTextsOfObjects)
{
    host::Document& doc = Open("program_blocks.dxf");
    const host::ObjectId erased = ByHandle(doc, L"3B");
    (void)host::OpenForWrite(erased)->Erase();
    struct Case {
        const char* name;
        host::ObjectId id;
        std::wstring text;
    };
    const Case cases[] = {
        {"a live object", ByHandle(doc, L"3D"), L"3D"},
        {"an erased object", erased, L""},
        {"no object", host::ObjectId(), L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KxceComn_GetHandleStringById(c.id), c.text);
    }
}

}  // namespace
}  // namespace tarvo::testing
