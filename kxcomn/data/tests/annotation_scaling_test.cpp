// Annotation scaling of route-piece texts: the KXANNO switch, attaching scales to one object or to
// objects of several open drawings, and the annotative texts after a save and reload.
#include "kxcomn/data/annotation_scaling.h"

#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/text.h"
#include "host/db/annotation_scale.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kxcomn_test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::wstring>;

// Appends an entity to the block definition the part reference shows; its id.
host::ObjectId AddToPart(host::ObjectId part, std::unique_ptr<host::Entity> entity)
{
    host::ObjectId block;
    // The read open lasts only for this if statement, so the part is closed again before its block
    // is opened for write. If the part cannot be opened, block stays a null id and the check below
    // reports it.
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    auto definition = host::OpenForWrite<host::BlockRecord>(block);
    EXPECT_TRUE(definition) << "part block";
    // EXPECT_TRUE records the failure but does not leave the function, so this return keeps the
    // null definition from being used below.
    if (!definition)
        return {};
    return definition->AppendEntity(std::move(entity)).ValueOr(host::ObjectId{});
}

// The text goes into the block definition, not beside the reference, because the route-piece rule
// goes by the block that holds the text.
host::ObjectId AddLabel(host::ObjectId part, const wchar_t* label)
{
    return AddToPart(part, std::make_unique<host::Text>(host::Point3d(10, 5, 0), label, 2.5));
}

// The names of the scales the object has, sorted; "?" for a scale without a name.
Names ScaleNames(host::ObjectId id)
{
    Names names;
    auto object = host::OpenForRead<host::DbObject>(id);
    // A failed open gives a name no scale has, so it cannot pass for an object without scales,
    // whose list is empty.
    if (!object)
        return {L"<cannot open>"};
    for (host::ObjectId scale : host::ScaleContextsOf(*object)) {
        auto opened = host::OpenForRead<host::AnnotationScale>(scale);
        names.push_back(opened ? opened->ScaleName() : L"?");
    }
    // Sorting makes the result independent of the order of attaching. Expected lists must be
    // written in the same order: "KX 1:100" comes before "KX 1:50" because '1' sorts before '5'.
    std::sort(names.begin(), names.end());
    return names;
}

// Also false when the object cannot be opened. Where that matters, the tests check ScaleNames as
// well, which tells the two apart.
bool Annotative(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object && host::IsAnnotative(*object);
}

bool ShownAtAllScales(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object && host::AllScalesVisible(*object);
}

// Puts db in a layout or in model space and sets its current scale. TILEMODE is the inverse of
// layout: 1 means model space, 0 a layout. The ASSERTs leave only this helper, so a calling test
// carries on after a failure.
void SetLayout(host::Database& db, bool layout, const wchar_t* currentScale)
{
    ASSERT_EQ(db.SetHeaderVar(L"TILEMODE", host::CodedValue{70, std::int16_t(layout ? 0 : 1)}),
              host::Status::Ok);
    ASSERT_EQ(db.SetHeaderVar(L"CANNOSCALE", host::CodedValue{2, std::wstring(currentScale)}),
              host::Status::Ok);
}

// A route drawing: two route pieces and an equipment, each with a text in its block, a line in
// the first piece's block, and the scales 1:1, KX 1:50, KX 1:100 and 1:20.
class AnnotationScalingTest : public ::testing::Test {
protected:
    // The member initialisers below have already built the drawing and its three parts when this
    // body runs. The body makes that drawing the working database, which the KxComn calls without
    // a database argument act on, then adds the scales and the texts.
    AnnotationScalingTest()
    {
        host::DocumentManager::Get().CloseAll();
        host::SetWorkingDatabase(&builder.Db());
        auto scales = host::AnnotationScaleCollection::Of(builder.Db(), true);
        EXPECT_TRUE(scales);
        // Each scale is one paper unit to the given number of drawing units, so "KX 1:50" is 1.0
        // to 50.0. "1:20" lacks the "KX" prefix and is expected to stay out of the scales attached
        // by default.
        for (auto [name, drawingUnits] :
             {std::pair{L"KX 1:50", 50.0}, {L"KX 1:100", 100.0}, {L"1:20", 20.0}})
            EXPECT_TRUE(scales->Add(name, 1.0, drawingUnits));
        pipeLabel = AddLabel(pipe, L"25A");
        pipeLine = AddToPart(
            pipe, std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(0, 10, 0)));
        ductLabel = AddLabel(duct, L"300x200");
        pumpLabel = AddLabel(pump, L"P-1");
    }
    // The body of a destructor runs before the members are destroyed, so documents a test adopted
    // or opened are closed while builder still exists.
    ~AnnotationScalingTest() override { host::DocumentManager::Get().CloseAll(); }

    // The raw text of the stored switch. The variable reader returns 0 on success, and "<missing>"
    // keeps an absent variable apart from a stored "0".
    static std::wstring StoredState()
    {
        std::wstring value;
        return KxComn_GetCustomVar(kxcomn::kAnnoScaleVariable, value) == 0 ? value : L"<missing>";
    }

    // builder must stay declared before the parts: members are initialised in declaration order
    // and the three initialisers below use it. The label ids are null until the constructor body
    // fills them.
    RouteDrawingBuilder builder;
    host::ObjectId pipe = builder.Piece(L"RT-PIPE", {0, 0, 0}, {100, 0, 0}, 1);
    host::ObjectId duct = builder.Piece(L"rtm-duct", {0, 50, 0}, {100, 50, 0}, 2);
    host::ObjectId pump = builder.PartAt(L"KK-PUMP", {-20, 0, 0}, {{0, 0, 0}}, 1);
    host::ObjectId pipeLabel, pipeLine, ductLabel, pumpLabel;
};

// What a null name list or the switch is expected to attach, in the order ScaleNames sorts it.
const Names kSuiteScales{L"KX 1:100", L"KX 1:50"};

TEST_F(AnnotationScalingTest, SwitchingOnMarksRoutePieceTextsWithEverySuiteScale)
{
    // No test step has written the variable yet, so this reads the state of a new drawing.
    EXPECT_EQ(KxComn_GetEnableAnnoScale(), 0) << "missing means off";
    ASSERT_EQ(KxComn_SetEnableAnnoScale(1), 0);
    EXPECT_EQ(StoredState(), L"1");
    EXPECT_EQ(KxComn_GetEnableAnnoScale(), 1);

    EXPECT_TRUE(Annotative(pipeLabel));
    EXPECT_TRUE(ShownAtAllScales(pipeLabel));
    EXPECT_EQ(ScaleNames(pipeLabel), kSuiteScales);
    // Only texts, and only in parts whose name begins with "RT" as written: "rtm-duct" is no
    // route piece by its part class.
    EXPECT_FALSE(Annotative(pipeLine));
    EXPECT_FALSE(Annotative(ductLabel));
    EXPECT_FALSE(Annotative(pumpLabel));
    // An empty list also shows that the label could be opened, which the false from Annotative
    // alone would not.
    EXPECT_EQ(ScaleNames(pumpLabel), Names{});
}

TEST_F(AnnotationScalingTest, SwitchingOffClearsTheFlagAndTheForcedVisibility)
{
    ASSERT_EQ(KxComn_SetEnableAnnoScale(1), 0);
    ASSERT_TRUE(Annotative(pipeLabel));
    ASSERT_EQ(KxComn_SetEnableAnnoScale(0), 0);
    EXPECT_EQ(StoredState(), L"0");
    EXPECT_FALSE(Annotative(pipeLabel));
    EXPECT_FALSE(ShownAtAllScales(pipeLabel));
}

TEST_F(AnnotationScalingTest, TheStoredStateDecidesWhetherAnythingHappens)
{
    // The scale the text will get when it is (re)applied.
    {
        // Marks the text annotative without attaching a scale, so the cases can tell a text left
        // alone (no scales) from one processed again (the suite scales). The inner scope closes
        // the write open before the switch needs the text.
        auto text = host::OpenForWrite<host::Text>(pipeLabel);
        ASSERT_EQ(host::SetAnnotative(*text, true), host::Status::Ok);
    }
    struct Case {
        const wchar_t* stored;
        int n;
        Names expected;  // scales of the already annotative text afterwards
    };
    // The stored state is tested first, then the sign of n. With "0" stored, n = 1 skips the text
    // because it is already annotative, so its list stays empty; n = -1 does not skip it, so it
    // gets both KX scales. With "1" stored neither request reaches the text.
    const Case cases[] = {
        {L"1", 1, {}},             // state already on: nothing at all
        {L"1", -1, {}},            // the same for a negative request
        {L"0", 1, {}},             // on: an annotative text is left as it is
        {L"0", -1, kSuiteScales},  // on again: every text gets the scales
        {L"0", -2, kSuiteScales},  // any negative number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.stored) + " " + std::to_string(c.n));
        {
            // Scales from the previous case would otherwise remain and hide whether this one
            // attached any. The annotative flag stays set, as the last check of the loop shows.
            auto text = host::OpenForWrite<host::Text>(pipeLabel);
            for (host::ObjectId scale : host::ScaleContextsOf(*text))
                ASSERT_EQ(host::RemoveScaleContext(*text, scale), host::Status::Ok);
        }
        ASSERT_EQ(KxComn_SetCustomVar(kxcomn::kAnnoScaleVariable, c.stored), 0);
        EXPECT_EQ(KxComn_SetEnableAnnoScale(c.n), 0);
        EXPECT_EQ(ScaleNames(pipeLabel), c.expected);
        EXPECT_TRUE(Annotative(pipeLabel));
    }
}

TEST_F(AnnotationScalingTest, SwitchingOffInALayoutNeedsAUsableCurrentScale)
{
    struct Case {
        const char* what;
        bool layout;
        const wchar_t* currentScale;
        int result;
    };
    const Case cases[] = {
        {"model space, any current scale", false, L"9:9", 0},
        {"layout, current scale in the list", true, L"KX 1:50", 0},
        {"layout, current scale not in the list", true, L"9:9", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts again in model space with "0" stored. A refused case leaves "1"
        // behind, and with "1" stored the request to switch on would do nothing.
        SetLayout(builder.Db(), false, L"1:1");
        ASSERT_EQ(KxComn_SetCustomVar(kxcomn::kAnnoScaleVariable, L"0"), 0);
        ASSERT_EQ(KxComn_SetEnableAnnoScale(1), 0);
        SetLayout(builder.Db(), c.layout, c.currentScale);
        EXPECT_EQ(KxComn_SetEnableAnnoScale(0), c.result);
        // A refusal must change nothing: the stored state stays "1" and the text keeps both its
        // flag and its visibility. "9:9" is refused only in the layout; the first case has the
        // same current scale in model space and succeeds.
        const bool refused = c.result != 0;
        EXPECT_EQ(StoredState(), refused ? L"1" : L"0");
        EXPECT_EQ(Annotative(pipeLabel), refused);
        EXPECT_EQ(ShownAtAllScales(pipeLabel), refused);
    }
}

TEST_F(AnnotationScalingTest, ALayoutWithoutAScaleListRefusesSwitchingOff)
{
    host::Database bare = host::Database::CreateDefault();
    // Must come before the variable is set and the switch is called, since neither takes a
    // database.
    host::SetWorkingDatabase(&bare);
    // The precondition of the test: a default database has no scale list until one is asked for,
    // unlike the fixture's drawing.
    ASSERT_FALSE(host::AnnotationScaleCollection::Of(bare));
    ASSERT_EQ(KxComn_SetCustomVar(kxcomn::kAnnoScaleVariable, L"1"), 0);
    SetLayout(bare, true, L"1:1");
    EXPECT_EQ(KxComn_SetEnableAnnoScale(0), -1);
    EXPECT_EQ(KxComn_GetEnableAnnoScale(), 1);
    // bare is destroyed at the end of this body, before the fixture's destructor runs, so the
    // working database must not be left pointing at it.
    host::SetWorkingDatabase(&builder.Db());
}

TEST_F(AnnotationScalingTest, NamedScalesAreTheOnesTheDrawingHas)
{
    ASSERT_EQ(KxComn_SetCustomVar(kxcomn::kAnnoScaleVariable, L"1"), 0);
    // Three kinds of name: "kx 1:100" matches "KX 1:100" in spite of its case, "1:20" is accepted
    // by name although it is no KX scale, and "5:1" is not in the drawing and is dropped without
    // an error. Two scales remain.
    const host::StringList named{L"kx 1:100", L"1:20", L"5:1"};
    EXPECT_EQ(KxComn_SetAnnotationScale(pipeLabel, &named), 0);
    EXPECT_EQ(ScaleNames(pipeLabel), (Names{L"1:20", L"KX 1:100"}));
    EXPECT_TRUE(Annotative(pipeLabel));

    // Names the drawing lacks add nothing, yet the text becomes annotative.
    const host::StringList missing{L"5:1"};
    // In spite of the variable's name, this text is put in the pipe's block, next to "25A".
    auto textInDuct = AddLabel(pipe, L"second");
    EXPECT_EQ(KxComn_SetAnnotationScale(textInDuct, &missing), 0);
    EXPECT_EQ(ScaleNames(textInDuct), Names{});
    EXPECT_TRUE(Annotative(textInDuct));
    EXPECT_TRUE(ShownAtAllScales(textInDuct));
}

TEST_F(AnnotationScalingTest, OnlyEntitiesOfRoutePiecesWhileSwitchedOnAreChanged)
{
    struct Case {
        const char* what;
        const wchar_t* stored;
        host::ObjectId id;
        bool changed;
    };
    // A text directly in model space, in no part's block. The lambda's scope closes the write open
    // of model space before the cases run.
    const host::ObjectId modelText = [&] {
        auto space = host::OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
        return space->AppendEntity(std::make_unique<host::Text>(host::Point3d(), L"free", 2.5))
            .ValueOr(host::ObjectId{});
    }();
    // Objects that do not qualify are skipped with result 0, not reported as errors. The duct's
    // text is changed here although the switch passes it over: attaching to a given object accepts
    // "rtm-duct" in lower case, the switch only "RT" as written.
    const Case cases[] = {
        {"switched off", L"0", pipeLabel, false},
        {"text of an equipment", L"1", pumpLabel, false},
        {"text in model space", L"1", modelText, false},
        {"a scale, no entity", L"1",
         host::AnnotationScaleCollection::Of(builder.Db())->Find(L"1:1").ValueOr({}), false},
        {"text of a route piece, any case of RT", L"1", ductLabel, true},
        {"line of a route piece", L"1", pipeLine, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(KxComn_SetCustomVar(kxcomn::kAnnoScaleVariable, c.stored), 0);
        // The null name list asks for the suite scales, hence kSuiteScales for each changed
        // object.
        EXPECT_EQ(KxComn_SetAnnotationScale(c.id, nullptr), 0);
        EXPECT_EQ(Annotative(c.id), c.changed);
        EXPECT_EQ(ScaleNames(c.id), c.changed ? kSuiteScales : Names{});
    }
}

TEST_F(AnnotationScalingTest, AnOpenObjectKeepsItsOpenModeAndFailuresAreReported)
{
    ASSERT_EQ(KxComn_SetCustomVar(kxcomn::kAnnoScaleVariable, L"1"), 0);
    {
        auto text = host::OpenForRead<host::Text>(pipeLabel);
        ASSERT_TRUE(text);
        // The call has to raise the read open to write for the change and lower it again before
        // returning.
        EXPECT_EQ(KxComn_SetAnnotationScale(text.get(), nullptr), 0);
        EXPECT_FALSE(text->IsWriteEnabled()) << "given for read, left for read";
        EXPECT_TRUE(host::IsAnnotative(*text));
    }
    // Open for write again after the call: the read open above was closed properly.
    EXPECT_TRUE(host::OpenForWrite<host::Text>(pipeLabel));

    {
        // Two readers: the text cannot be made writable.
        auto first = host::OpenForRead<host::Text>(ductLabel);
        // With a second reader the first cannot be raised to write, so the call gives -1 and
        // leaves the text as it was.
        auto second = host::OpenForRead<host::Text>(ductLabel);
        EXPECT_EQ(KxComn_SetAnnotationScale(first.get(), nullptr), -1);
        EXPECT_FALSE(host::IsAnnotative(*first));
    }
    {
        // In a layout without a usable current scale: no scales can be attached.
        SetLayout(builder.Db(), true, L"9:9");
        auto text = host::OpenForWrite<host::Text>(ductLabel);
        // The object is already writable here, so the failure comes from the scales and has its
        // own code, -2. The annotative flag must not be left set without them.
        EXPECT_EQ(KxComn_SetAnnotationScale(text.get(), nullptr), -2);
        EXPECT_FALSE(host::IsAnnotative(*text));
        SetLayout(builder.Db(), false, L"1:1");
    }
    // The cast picks the overload for an open object; the function also takes an id and a list of
    // ids. A null object is an error (-1), whereas a null id counts as nothing to do (0).
    EXPECT_EQ(KxComn_SetAnnotationScale(static_cast<host::DbObject*>(nullptr), nullptr), -1);
    EXPECT_EQ(KxComn_SetAnnotationScale(host::ObjectId{}, nullptr), 0) << "cannot be opened";
}

// Hears which documents lock and unlock.
class LockListener : public host::DocumentManagerReactor {
public:
    std::vector<std::wstring> heard;
    void OnLockModeChanged(host::Document& doc, host::LockMode, host::LockMode newMode,
                           std::wstring_view) override
    {
        // Only the new mode is looked at: one that allows writing is noted as locked, any other as
        // unlocked.
        heard.push_back(doc.Title() + (host::AllowsWrite(newMode) ? L" locked" : L" unlocked"));
    }
};

TEST_F(AnnotationScalingTest, ObjectsOfAnotherOpenDrawingAreChangedUnderItsLock)
{
    ASSERT_EQ(KxComn_SetCustomVar(kxcomn::kAnnoScaleVariable, L"1"), 0);
    host::DocumentManager& manager = host::DocumentManager::Get();
    // The built drawing becomes an open document; a new drawing is current in front of it.
    host::Document* routes = manager.Adopt(std::move(builder.Db()));
    auto other = manager.New();
    ASSERT_TRUE(other);
    ASSERT_EQ(manager.Current(), *other);
    // Shows that the lock is needed: while another document is current, a plain write open of the
    // text is refused.
    ASSERT_EQ(host::OpenForWrite<host::Text>(pipeLabel).status(), host::Status::LockViolation);

    LockListener listener;
    // Registered only around the call, so the locks of adopting and creating documents are not
    // heard. It must be removed before the test ends because listener is a local object.
    manager.AddReactor(&listener);
    // The null id and the equipment's text are skipped without failing the call, and the duct's
    // text after them is still changed.
    const int result = KxComn_SetAnnotationScale(
        host::ObjectIdList{host::ObjectId{}, pipeLabel, pumpLabel, ductLabel}, nullptr);
    manager.RemoveReactor(&listener);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(ScaleNames(pipeLabel), kSuiteScales);
    EXPECT_TRUE(Annotative(ductLabel));
    EXPECT_FALSE(Annotative(pumpLabel));
    // Locked once for all its objects, unlocked at the end; the current drawing stays current.
    EXPECT_EQ(listener.heard, (std::vector<std::wstring>{routes->Title() + L" locked",
                                                         routes->Title() + L" unlocked"}));
    EXPECT_EQ(manager.Current(), *other);
    EXPECT_EQ(manager.MdiActive(), *other);
    EXPECT_EQ(host::WorkingDatabase(), &(*other)->GetDatabase());
    EXPECT_FALSE(host::AllowsWrite(routes->CurrentLock()));
}

TEST_F(AnnotationScalingTest, SwitchingInTheCurrentDocumentRefreshesItsGraphics)
{
    host::Document* routes = host::DocumentManager::Get().Adopt(std::move(builder.Db()));
    ASSERT_EQ(host::DocumentManager::Get().Current(), routes);
    // A copy of the counters, so the call cannot change it. Only growth is checked below, not an
    // exact number of refreshes.
    const host::GraphicsCounters before = routes->Counters();
    ASSERT_EQ(KxComn_SetEnableAnnoScale(1), 0);
    EXPECT_EQ(ScaleNames(pipeLabel), kSuiteScales);
    const host::GraphicsCounters after = routes->Counters();
    EXPECT_GT(after.flushes, before.flushes);
    EXPECT_GT(after.displayUpdates, before.displayUpdates);
}

TEST_F(AnnotationScalingTest, AnnotativeTextsSurviveASaveAndReload)
{
    ASSERT_EQ(KxComn_SetEnableAnnoScale(1), 0);
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "AnnotationScalingTest";
    fs::create_directories(folder);
    const fs::path file = folder / "annotative_route_texts.dxf";
    ASSERT_EQ(host::dxf::Write(builder.Db(), file).status(), host::Status::Ok);

    auto reloaded = host::dxf::Read(file);
    ASSERT_TRUE(reloaded) << file;
    // The calls below act on the working database, so from here they read and switch the reloaded
    // drawing. That the state is still on shows that the variable was saved in the file.
    host::SetWorkingDatabase(&reloaded->db);
    EXPECT_EQ(KxComn_GetEnableAnnoScale(), 1);
    // The texts by their strings: ids of the reloaded drawing differ.
    std::vector<std::pair<std::wstring, Names>> found;
    auto table = host::OpenForRead<host::BlockTable>(reloaded->db.BlockTableId());
    for (host::ObjectId blockId : table->Records()) {
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        for (host::ObjectId id : block->EntityIds()) {
            // Opening as Text fails for entities of other types, which are passed over. All blocks
            // are walked, so the final comparison also shows that the drawing has no texts but
            // these three.
            auto text = host::OpenForRead<host::Text>(id);
            if (!text)
                continue;
            // "plain" stands for a text lacking either flag, which keeps it apart from an
            // annotative text that lost its scales and would give an empty list.
            found.push_back(
                {text->TextString(), host::IsAnnotative(*text) && host::AllScalesVisible(*text)
                                         ? ScaleNames(id)
                                         : Names{L"plain"}});
        }
    }
    // Pairs sort by the text string first, which gives "25A", "300x200", "P-1" whatever the order
    // of the blocks in the file.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::pair<std::wstring, Names>>{
                         {L"25A", kSuiteScales}, {L"300x200", {L"plain"}}, {L"P-1", {L"plain"}}}));
    // Switching off works on the reloaded drawing as on the original.
    EXPECT_EQ(KxComn_SetEnableAnnoScale(0), 0);
    // reloaded is local to this body, so the fixture's drawing is made the working database again
    // before it is destroyed.
    host::SetWorkingDatabase(&builder.Db());
}

}  // namespace
}  // namespace kxcomn_test
