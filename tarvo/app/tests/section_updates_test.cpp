// Linked sections after plan changes: which old elements go, which updater redraws the rest and
// how, the section origin and angle per direction, the cable rack's route group, the object
// sections, the erasing of an element's block, and the documents given back after every call.
#include "tarvo/app/section/equipment_section_settings.h"
#include "tarvo/app/section/section_element_erase.h"
#include "tarvo/app/section/section_updates.h"
#include "tarvo/duct/core/route_frame.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "linked_section_fixture.h"
#include "stand_in_palettes.h"

#include "kxcomn/data/route/part_groups.h"

#include "hostutil/blocks_core.h"

#include "host/db/coded_value.h"
#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"
#include "host/ui/combo_box.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace tarvo::testing {
namespace {

// One drawer call as the drawer saw it.
struct DrawerCall {
    // The name given to Drawer() when the recorder was made; it tells which registry slot the
    // updater chose.
    std::wstring drawer;
    // Handles copied at the moment of the call, since the updaters empty the caller's list before
    // they return.
    std::vector<std::wstring> handles;
    host::Point3d base, origin;
    double angleDeg = 0.0;
    // Null when the updater found no route group to hand over.
    host::ObjectId group;
    bool inLockedSection = false;  // the section document was current and locked for writing
    // The mode as it stood during the call; it is off again once the updater has returned, so it
    // has to be noted here.
    bool objectMode = false;
};

// Puts recorders into the maker registry, so that a test sees which maker an updater chose and
// with what values. The drawers record into calls and the pipe update into log; both lists start
// empty after LinkAll.
class SectionUpdatesTest : public LinkedSectionTest {
public:
    void SetUp() override
    {
        // The base set-up comes first, because LinkAll needs the plan objects and both drawings.
        LinkedSectionTest::SetUp();
        LinkAll();
        SectionMakers& makers = SectionMakerRegistry();
        makers.ductDrawer = Drawer(L"duct");
        makers.flexDuctDrawer = Drawer(L"flex");
        makers.rackDrawer = Drawer(L"rack");
        makers.equipmentDrawer = Drawer(L"equipment");
        // The pipe update has another signature than the drawers: it gets the id list and a
        // transform, no drawing and no work lists. It is recorded in log, and the transform must
        // be the identity, meaning that the pipes have not been moved.
        makers.pipeUpdate = [this](host::ObjectIdList& ids, const host::Matrix3d& transform) {
            EXPECT_TRUE(transform.IsEqualTo(host::Matrix3d::Identity()));
            log.push_back({L"pipe update", Handles(ids)});
        };
    }

    // Every plan object shown once in the section by a fresh marker, linked both ways; the logs
    // emptied.
    void LinkAll()
    {
        // MarkerOf finds a marker by its position in this list, so markers of an earlier round
        // must go before new ones are drawn.
        markers.clear();
        // The order of the objects here must match the list in MarkerOf; a swap would pair objects
        // with the wrong markers.
        DrawMarkers(L"setup", {pipe, duct, flexDuct, rack, pump, fan});
        ASSERT_EQ(markers.size(), 6u);
        // Emptied last, so that the first entry a test finds comes from its own call and not from
        // the linking.
        log.clear();
        calls.clear();
    }

    // Returns a drawer that notes its call and then does a small piece of real work: one marker
    // per object, entered in the work lists and the extents. The updaters thus have something to
    // link and to clean up. The name is kept as a pointer, so it must be a literal or live as long
    // as the recorder.
    SectionMakers::Drawer Drawer(const wchar_t* name)
    {
        return [this, name](SectionDrawing& drawing, SectionWork& work) {
            // The braces fill the fields in the order they are declared, from the name to the
            // group; moving a field in DrawerCall would shift these values.
            DrawerCall call{name, Handles(drawing.objects), drawing.base, drawing.origin,
                            drawing.angleDeg, drawing.group};
            // Has to be asked inside the drawer: by the time the updater returns, the plan is
            // current again and the section's lock has been given back.
            call.inLockedSection = host::DocumentManager::Get().Current() == section &&
                                   section->CurrentLock() == host::LockMode::Write;
            call.objectMode = Sections().objectSectionMode;
            calls.push_back(call);
            for (host::ObjectId object : drawing.objects) {
                const host::ObjectId element =
                    sectionBuilder->PartAt(L"KK-MARK", {0, 500, 0}, {}, 0);
                // Sources and elements are parallel lists: the element at an index was drawn for
                // the source at the same index, so both are added to in the same turn.
                work.sources.push_back(object);
                work.elements.push_back(element);
                // Reports a height of 500 for the new element. The object-section test relies on
                // it when it expects a level text for FL+500.
                drawing.extents[0].AddPoint({0, 500, 0});
            }
        };
    }

    // The setup marker of each object.
    host::ObjectId MarkerOf(host::ObjectId object) const
    {
        // The object must be one of these six, and markers must hold the last round of LinkAll.
        // Another id would give index 6, past the end of the list.
        const host::ObjectIdList shown{pipe, duct, flexDuct, rack, pump, fan};
        const auto at = std::find(shown.begin(), shown.end(), object);
        return markers[static_cast<std::size_t>(at - shown.begin())];
    }
    // An erased object can no longer be opened for reading, so a failed open counts as gone.
    static bool Exists(host::ObjectId id) { return static_cast<bool>(host::OpenForRead(id)); }
    std::vector<std::wstring> Drawers() const
    {
        // Names from calls come before names from log, whichever ran first. That is enough here,
        // as the expected lists hold one name at most.
        std::vector<std::wstring> names;
        for (const DrawerCall& call : calls)
            names.push_back(call.drawer);
        for (const MakerCall& call : log)
            names.push_back(call.maker);
        return names;
    }
    void SetAttributes(host::ObjectId object, const host::StringList& attributes)
    {
        // A failed ASSERT in a helper leaves only the helper; the calling test is marked as failed
        // but goes on.
        ASSERT_EQ(hostutil::WriteXDataStrings(object, L"KX_ATTR", attributes),
                  hostutil::XDataWrite::Written);
    }

    std::vector<DrawerCall> calls;
};

TEST_F(SectionUpdatesTest, TheFirstRouteObjectChoosesTheUpdaterAndEveryOldElementGoes)
{
    struct Case {
        const char* name;
        // Functions and not plain lists, because a row may have to change the drawing first, and
        // that must happen in its own turn after the relinking.
        std::function<host::ObjectIdList(SectionUpdatesTest&)> objects;
        std::vector<std::wstring> drawers;
        // The objects the updater is given; their old elements are erased, the others stay.
        std::function<host::ObjectIdList(SectionUpdatesTest&)> redrawn;
    };
    using T = SectionUpdatesTest;
    // Equipment is passed over when the updater is chosen but stays in the list. In {pump,
    // flexDuct, duct} the first route object is the flexible duct, so its updater gets the three
    // objects, pump included.
    const Case cases[] = {
        {"equipment only: the old elements go, nothing is redrawn",
         [](T& t) { return host::ObjectIdList{t.pump, t.fan}; }, {},
         [](T& t) { return host::ObjectIdList{t.pump, t.fan}; }},
        {"a flexible duct first: the flexible-duct updater takes the whole list",
         [](T& t) { return host::ObjectIdList{t.pump, t.flexDuct, t.duct}; }, {L"flex"},
         [](T& t) { return host::ObjectIdList{t.pump, t.flexDuct, t.duct}; }},
        {"a duct first", [](T& t) { return host::ObjectIdList{t.duct, t.flexDuct}; }, {L"duct"},
         [](T& t) { return host::ObjectIdList{t.duct, t.flexDuct}; }},
        {"a cable rack first", [](T& t) { return host::ObjectIdList{t.fan, t.rack, t.pipe}; },
         {L"rack"}, [](T& t) { return host::ObjectIdList{t.fan, t.rack, t.pipe}; }},
        {"a pipe first: the pipe engine's update", [](T& t) { return host::ObjectIdList{t.pipe, t.duct}; },
         {L"pipe update"}, [](T& t) { return host::ObjectIdList{t.pipe, t.duct}; }},
        {"an erased object is dropped before the kind is chosen",
         [](T& t) {
             // The duct stays erased from here on, since LinkAll draws new markers but makes no
             // new plan objects. This row therefore has to stay the last one.
             auto erased = host::OpenForWrite<host::DbObject>(t.duct);
             EXPECT_EQ(erased->Erase(), host::Status::Ok);
             return host::ObjectIdList{t.duct, t.pipe};
         },
         {L"pipe update"}, [](T& t) { return host::ObjectIdList{t.pipe}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row before has erased some of the markers, so the links are made afresh for each
        // row.
        LinkAll();
        // Runs before the update, which empties the list, and before the expected list is built,
        // because this step may erase an object.
        host::ObjectIdList objects = c.objects(*this);
        const host::ObjectIdList redrawn = c.redrawn(*this);
        KxceComn_UpdateWithSections(objects);
        EXPECT_TRUE(objects.empty());
        EXPECT_EQ(Drawers(), c.drawers);
        // A drawer leaves its handles in calls, the pipe update in log. With neither, the list
        // stays empty and is not compared.
        const std::vector<std::wstring> given =
            calls.empty() ? (log.empty() ? std::vector<std::wstring>{} : log.front().handles)
                          : calls.front().handles;
        if (!c.drawers.empty()) {
            EXPECT_EQ(given, Handles(redrawn));
        }
        // Looks at the six markers, so one erased too many fails as well as one left over. In the
        // row with the erased duct, that duct's marker is expected to stay, because the duct left
        // the list before the old elements were erased.
        for (host::ObjectId object : {pipe, duct, flexDuct, rack, pump, fan}) {
            const bool listed = std::find(redrawn.begin(), redrawn.end(), object) != redrawn.end();
            EXPECT_EQ(Exists(MarkerOf(object)), !listed) << HandleOf(object);
        }
        // The drawers add elements to the work lists, so empty lists show that the updater cleared
        // them after use.
        EXPECT_TRUE(Sections().work.elements.empty());
    }
}

TEST_F(SectionUpdatesTest, APipeUpdateIsSkippedForConnectedEquipmentWithSM01)
{
    // The two lists differ only in the first field of SM01, which is 1 here and empty in the
    // other, so a different outcome can come only from that field.
    const host::StringList flagged{L"2|KK-PUMP|1|", L"S401|2000|1|0|99|1|", L"SM01|1|1|0|99|1|"};
    const host::StringList unflagged{L"2|KK-PUMP|1|", L"S401|2000|1|0|99|1|", L"SM01||1|0|99|1|"};
    struct Case {
        const char* name;
        bool pumpFlagged, fanFlagged;
        bool redrawn;
    };
    // The flag counts only on equipment that is connected: the same attributes stop the update on
    // the pump and have no effect on the fan.
    const Case cases[] = {
        {"the pump is connected and flagged", true, false, false},
        {"the pump's SM01 is empty", false, false, true},
        {"only the unconnected fan is flagged", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkAll();
        SetAttributes(pump, c.pumpFlagged ? flagged : unflagged);
        SetAttributes(fan, c.fanFlagged ? flagged : unflagged);
        // The pipe is the first route object, so the pipe update would be chosen. An empty list of
        // names then means that it was held back and not that another updater ran.
        host::ObjectIdList objects{pipe, pump, fan};
        KxceComn_UpdateWithSections(objects);
        EXPECT_EQ(Drawers(), c.redrawn ? std::vector<std::wstring>{L"pipe update"}
                                       : std::vector<std::wstring>{});
        // The old elements go either way.
        EXPECT_FALSE(Exists(MarkerOf(pipe)));
        EXPECT_FALSE(Exists(MarkerOf(pump)));
    }
}

TEST_F(SectionUpdatesTest, SeparateDocumentsLoseTheElementsInEverySectionDocument)
{
    // This setting keeps each section in a document of its own; links are then read from KX_PLANE
    // plus the section's letter and not from plain KX_PLANE.
    UseSettingsText("", "断面連動=MDI");
    host::Document* sectionB = *host::DocumentManager::Get().New();
    // An update started from a section drawing does nothing, so the plan is made current whichever
    // document New() left in front.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
    // Names and documents are paired by position: A is the fixture's section and B the new
    // document. The record names KX_PLANEA and KX_PLANEB below depend on that pairing.
    CSecCtrl::RegisterPlan({plan, {L"A", L"B"}, {section, sectionB}});
    host::ObjectId inA, inB, stays;
    InSection([&] { inA = sectionBuilder->PartAt(L"KK-MARK", {0, 0, 0}, {}, 2); });
    {
        // The scope gives the second document back at its closing brace. It must end before the
        // lock mode is read below, or the mode noted would be that of the open scope.
        PartnerDocumentScope scope(*sectionB);
        ASSERT_TRUE(scope.IsOpen());
        kxcomn_test::RouteDrawingBuilder partsB(sectionB->GetDatabase());
        inB = partsB.PartAt(L"KK-MARK", {0, 0, 0}, {}, 2);
        // No record names this element, so it must outlive both the update and the later erase
        // call.
        stays = partsB.PartAt(L"KK-MARK", {100, 0, 0}, {}, 2);
    }
    ASSERT_EQ(hostutil::WriteXDataStrings(duct, L"KX_PLANEA", {HandleOf(inA)}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(duct, L"KX_PLANEB", {HandleOf(inB)}),
              hostutil::XDataWrite::Written);
    // Noted while nothing holds the document, for comparison once the update has worked in it.
    const host::LockMode lockB = sectionB->CurrentLock();

    host::ObjectIdList objects{duct};
    KxceComn_UpdateWithSections(objects);
    EXPECT_FALSE(Exists(inA));
    EXPECT_FALSE(Exists(inB));
    EXPECT_TRUE(Exists(stays));
    // The setup marker the plain KX_PLANE names stays: separate documents follow their own
    // records only.
    EXPECT_TRUE(Exists(MarkerOf(duct)));
    EXPECT_EQ(Drawers(), std::vector<std::wstring>{L"duct"});
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    EXPECT_EQ(sectionB->CurrentLock(), lockB);

    // Only the codes the object carries a record for are visited.
    const host::ObjectId onlyA = planBuilder->PartAt(L"KK-UNIT", {0, 0, 0}, {}, 0);
    host::ObjectId elementA;
    InSection([&] { elementA = sectionBuilder->PartAt(L"KK-MARK", {0, 0, 0}, {}, 0); });
    // Only A gets a record, so B has nothing to look up for this object.
    ASSERT_EQ(hostutil::WriteXDataStrings(onlyA, L"KX_PLANEA", {HandleOf(elementA)}),
              hostutil::XDataWrite::Written);
    KxceComn_EraseDocSectionElements(onlyA);
    EXPECT_FALSE(Exists(elementA));
    EXPECT_TRUE(Exists(stays));
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
}

TEST_F(SectionUpdatesTest, AnElementTakesItsBlockDefinitionWithIt)
{
    host::ObjectId named, namedTwin, line, anonymous;
    std::wstring anonymousName;
    InSection([&] {
        host::Database& db = section->GetDatabase();
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"SEC-ELEMENT"));
        }
        named = Append(db, std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block));
        // Two references to one definition: erasing the first must keep the block, erasing the
        // second must remove it.
        namedTwin =
            Append(db, std::make_unique<host::BlockReference>(host::Point3d(50, 0, 0), block));
        line = Append(db, std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                       host::Point3d(10, 0, 0)));
        anonymous = sectionBuilder->PartAt(L"KK-MARK", {0, 0, 0}, {}, 0);
        anonymousName = *hostutil::BlockNameOf(anonymous);
    });
    // Makes sure that the marker really uses an anonymous block; with a named one the next step
    // would check the wrong path.
    ASSERT_TRUE(anonymousName.starts_with(L"*"));
    // Opens the table anew at each call and closes it on return, so it is not held open while an
    // element is being erased.
    const auto hasBlock = [&](const std::wstring& name) {
        auto table = host::OpenForRead<host::BlockTable>(section->GetDatabase().BlockTableId());
        return static_cast<bool>(table->GetId(name));
    };

    // The anonymous block goes from the given database, not from the working drawing (the
    // plan's).
    {
        // Only a lock is taken and the plan stays current, so the block can be found only through
        // the database passed in.
        host::DocumentLock lock(*section);
        KxceComn_EraseSectionElement(anonymous, section->GetDatabase());
    }
    EXPECT_FALSE(Exists(anonymous));
    EXPECT_FALSE(hasBlock(anonymousName));

    // A named block goes through the block eraser of the working drawing, which keeps it while
    // another reference uses it.
    InSection([&] {
        // InSection makes the section the working drawing, which the path for named blocks depends
        // on.
        KxceComn_EraseSectionElement(named, section->GetDatabase());
        EXPECT_FALSE(Exists(named));
        EXPECT_TRUE(hasBlock(L"SEC-ELEMENT"));
        KxceComn_EraseSectionElement(namedTwin, section->GetDatabase());
        EXPECT_FALSE(hasBlock(L"SEC-ELEMENT"));
        KxceComn_EraseSectionElement(line, section->GetDatabase());
        EXPECT_FALSE(Exists(line));
        // Erased already: nothing happens.
        KxceComn_EraseSectionElement(line, section->GetDatabase());
    });
}

TEST_F(SectionUpdatesTest, TheDirectionPlacesTheSection)
{
    // This piece stands first in the list, and its start point (1200, 700) is the base expected
    // for A to D.
    const host::ObjectId piece = planBuilder->Piece(L"RT-D02", {1200, 700, 0}, {2200, 700, 0}, 2,
                                                    {{L"S401", L"2800"}});
    StandInPalette* palette = RegisterStandInPalette(PaletteKind::Duct, "section_route");
    const host::WindowHandle combo = palette->Item(265);
    // The frame's fields are origin, axis angle, spacing and side. Spacing and side start at 0, so
    // the values checked after the loop must have been written by the update.
    duct::DuctEngine().routeFrame = {{0, 200, 0}, 0.0, 0.0, 0};
    // Used only for F: 30.6 is rounded to the whole degree 31 and negated, which gives the -31 of
    // the last row.
    Sections().arbitraryAngleDeg = 30.6;
    struct Case {
        const char* name;
        int item;
        host::Point3d base, origin;
        double angleDeg;
    };
    // For A to D the origin is the x coordinate of the base point after turning it by the row's
    // angle. Turning (1200, 700) by 270 degrees gives x = 700 for B, by 180 gives -1200 for C, and
    // by 90 gives -700 for D. The y coordinate is dropped.
    const Case cases[] = {
        {"A", 0, {1200, 700, 0}, {1200, 0, 0}, 0.0},
        {"B", 1, {1200, 700, 0}, {700, 0, 0}, 270.0},
        {"C", 2, {1200, 700, 0}, {-1200, 0, 0}, 180.0},
        {"D", 3, {1200, 700, 0}, {-700, 0, 0}, 90.0},
        {"an arrow reads as A", 4, {1200, 700, 0}, {1200, 0, 0}, 0.0},
        // The route offset of (1200, 700) from the axis through (0, 200) at 0 degrees is 500.
        {"F: the route offset as origin, angle the negated base angle", 5, {0, 0, 0},
         {500, 0, 0}, -31.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(c.item));
        host::ObjectIdList objects{piece, duct};
        KxceComn_UpdateDuctSections(objects);
        EXPECT_TRUE(objects.empty());
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].handles, Handles({piece, duct}));
        EXPECT_TRUE(calls[0].base.IsEqualTo(c.base));
        EXPECT_TRUE(calls[0].origin.IsEqualTo(c.origin));
        EXPECT_DOUBLE_EQ(calls[0].angleDeg, c.angleDeg);
        EXPECT_TRUE(calls[0].inLockedSection);
    }
    // Left by F, the last row: 700 - 200 = 500 from the axis, and the point lies to its left,
    // which is side 2.
    EXPECT_DOUBLE_EQ(duct::DuctEngine().routeFrame.spacing, 500.0);
    EXPECT_EQ(duct::DuctEngine().routeFrame.side, 2);

    // Without its palette the flexible-duct updater draws as "A".
    calls.clear();
    // The duct palette still stands at F from the loop. The origin (1200, 0, 0) and the angle 0
    // therefore also show that the flexible-duct updater does not read another kind's palette.
    host::ObjectIdList objects{piece};
    KxceComn_UpdateKDuctSections(objects);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].drawer, L"flex");
    EXPECT_TRUE(calls[0].origin.IsEqualTo({1200, 0, 0}));
    EXPECT_EQ(calls[0].angleDeg, 0.0);
}

TEST(RouteOffset, MeasuresTheDistanceAndSideFromTheAxis)
{
    struct Case {
        const char* name;
        host::Point3d origin;
        double axisDeg;
        host::Point3d point;
        // Two values, because a tiny distance is returned as 0 while the frame keeps it: 5e-9
        // comes back as 0 but is stored as 5e-9.
        double spacing, stored;
        int side;
    };
    // For the upright axis through (100, 100), the point (40, -300) lies 100 - 40 = 60 across it.
    // That is the left when looking up the axis, so side 2; the 400 along the axis does not count.
    const Case cases[] = {
        {"left of the axis", {0, 0, 0}, 0.0, {300, 50, 0}, 50.0, 50.0, 2},
        {"right of the axis", {0, 0, 0}, 0.0, {300, -50, 0}, 50.0, 50.0, 1},
        {"on the axis", {0, 0, 0}, 0.0, {300, 0, 0}, 0.0, 0.0, 0},
        {"almost on the axis: the frame keeps what was measured", {0, 0, 0}, 0.0,
         {300, 5e-9, 0}, 0.0, 5e-9, 0},
        {"behind the origin of an upright axis", {100, 100, 0}, 90.0, {40, -300, 0}, 60.0,
         60.0, 2},
        {"heights play no part", {0, 0, 0}, 0.0, {300, -50, 2500}, 50.0, 50.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with spacing 7 and side 1, so a row that expects 0 passes only if the function
        // wrote both fields.
        duct::DuctEngine().routeFrame = {c.origin, c.axisDeg, 7.0, 1};
        double spacing = -1.0;
        EXPECT_EQ(DuctCore_SetOffsetFromPoint(c.point, spacing), c.side);
        EXPECT_NEAR(spacing, c.spacing, 1e-9);
        // The tolerance is finer than the one for the returned value, because it has to tell a
        // stored 5e-9 from 0.
        EXPECT_NEAR(duct::DuctEngine().routeFrame.spacing, c.stored, 1e-12);
        EXPECT_EQ(duct::DuctEngine().routeFrame.side, c.side);
    }
    // The engine state is shared by the whole program and this test has no fixture to restore it.
    duct::ResetDuctEngineState();
}

TEST_F(SectionUpdatesTest, TheCableRackUpdaterHandsOverTheLinkedElementsRouteGroup)
{
    StandInPalette* palette = RegisterStandInPalette(PaletteKind::CableRack, "section_route");
    host::ObjectId group;
    InSection([&] {
        group = sectionBuilder->Group(L"*", {MarkerOf(rack)});
        // Checks first that the group can be found from the marker; otherwise the comparison with
        // the drawer's group would say nothing about the updater.
        ASSERT_EQ(RootComn_GetRootGroups2(MarkerOf(rack), 4), group);
    });

    (void)host::Send(palette->Item(265), host::msg::kComboSetCurSel, 2);  // "C"
    // The group comes from the element linked to the first object, so the rack has to stand before
    // the pump.
    host::ObjectIdList objects{rack, pump};
    KxceComn_UpdateRackSections(objects);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].drawer, L"rack");
    EXPECT_EQ(calls[0].group, group);
    EXPECT_EQ(calls[0].angleDeg, 180.0);

    // "F" is no side of a cable rack: drawn as "A"; a first object without a link hands over
    // no group.
    (void)host::Send(palette->Item(265), host::msg::kComboSetCurSel, 5);
    // The rack still has its grouped marker but now stands second. A null group in the second call
    // thus shows that only the first object is asked.
    objects = {fan, rack};
    // Replaces the link made in the set-up by a handle that is meant to match no element in the
    // section.
    ASSERT_EQ(hostutil::WriteXDataStrings(fan, L"KX_PLANE", {L"FFFFF"}),
              hostutil::XDataWrite::Written);
    KxceComn_UpdateRackSections(objects);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].group.IsNull());
    EXPECT_EQ(calls[1].angleDeg, 0.0);
}

TEST_F(SectionUpdatesTest, ObjectSectionsFollowTheEquipmentSettings)
{
    // Object sections take their direction from the equipment settings and not from a palette: D
    // gives 90 degrees, as it does for ducts.
    EquipmentSections().directionCode = L"D";
    host::ObjectIdList objects{fan};
    KxceComn_MakeObjectSections(objects);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].drawer, L"equipment");
    EXPECT_EQ(calls[0].angleDeg, 90.0);
    EXPECT_TRUE(calls[0].objectMode);
    // The drawer saw the mode switched on; after the call it must be off, or later updates would
    // extend the ladder too.
    EXPECT_FALSE(Sections().objectSectionMode);
    // In object-section mode the section's ladder was extended to the new element's height.
    InSection([&] {
        // Code 0 selects by entity type and code 8 by layer, so only texts on the section's text
        // layer are counted.
        const host::CodedList filter = {{0, std::wstring(L"TEXT")},
                                        {8, std::wstring(L"_KX_SECTION_MTEXT")}};
        const auto texts = host::SelectionSet::Select(L"X", &filter);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->Ids().size(), 2u);  // FL±0 and FL+500
    });

    // Made without the mode, nothing follows the new element.
    calls.clear();
    // Cleared so that the next call has no direction to read and must fall back to A, at 0
    // degrees.
    EquipmentSections().directionCode.clear();
    objects = {fan};
    KxceComn_UpdateObjectSections(objects);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].angleDeg, 0.0);  // "A" while the settings are empty
    EXPECT_FALSE(calls[0].objectMode);

    // From the section drawing itself, nothing is drawn.
    calls.clear();
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    objects = {fan};
    KxceComn_UpdateObjectSections(objects);
    EXPECT_TRUE(calls.empty());
    // The list is emptied even when nothing was drawn, so a caller cannot tell from it whether any
    // work was done.
    EXPECT_TRUE(objects.empty());
}

TEST_F(SectionUpdatesTest, NothingIsDoneWithoutAPartnerOrFromASectionDrawing)
{
    // First half: the partner exists, but the call comes from the wrong side of the link.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    host::ObjectIdList objects{duct};
    KxceComn_UpdateWithSections(objects);
    EXPECT_TRUE(objects.empty());
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
    EXPECT_TRUE(Exists(MarkerOf(duct)));

    // Second half: the plan is current again, so the missing partner is now the only reason to do
    // nothing.
    CSecCtrl::Clear();
    objects = {duct};
    KxceComn_UpdateWithSections(objects);
    // Filled again because the call before has emptied the list.
    objects = {duct};
    KxceComn_UpdateDuctSections(objects);
    EXPECT_TRUE(objects.empty());
    EXPECT_TRUE(Exists(MarkerOf(duct)));
    EXPECT_TRUE(calls.empty());
}

TEST_F(SectionUpdatesTest, EveryCallGivesThePlanBackWithTheSectionUnlocked)
{
    // Taken before the first call and compared after each one, so a lock left behind shows up in
    // the very case that left it.
    const host::LockMode before = section->CurrentLock();
    struct Case {
        const char* name;
        std::function<void(SectionUpdatesTest&)> call;
    };
    using T = SectionUpdatesTest;
    // The failing rows replace registry entries for the rest of the test, so they stand behind the
    // rows that need the recorders. Nothing here catches an exception: an updater that let one
    // through would fail the test.
    const Case cases[] = {
        {"an update", [](T& t) { host::ObjectIdList ids{t.duct}; KxceComn_UpdateWithSections(ids); }},
        {"the duct updater", [](T& t) { host::ObjectIdList ids{t.duct}; KxceComn_UpdateDuctSections(ids); }},
        {"the flexible-duct updater",
         [](T& t) { host::ObjectIdList ids{t.flexDuct}; KxceComn_UpdateKDuctSections(ids); }},
        {"the cable-rack updater", [](T& t) { host::ObjectIdList ids{t.rack}; KxceComn_UpdateRackSections(ids); }},
        {"object sections", [](T& t) { host::ObjectIdList ids{t.fan}; KxceComn_MakeObjectSections(ids); }},
        {"erasing in the section documents",
         [](T& t) { KxceComn_EraseDocSectionElements(t.duct); }},
        {"a failing drawer",
         [](T& t) {
             // Lets the recorder do its work before it throws, so the work lists are filled when
             // the failure comes and the checks below show that they are cleared on that path too.
             SectionMakerRegistry().ductDrawer = [&t](SectionDrawing& d, SectionWork& w) {
                 t.Drawer(L"duct")(d, w);
                 throw std::runtime_error("drawer failed");
             };
             host::ObjectIdList ids{t.duct};
             KxceComn_UpdateWithSections(ids);
         }},
        {"a failing object drawer",
         [](T& t) {
             // Throws at once, while object-section mode is on; the check after the call shows
             // that the mode is switched off on this path as well.
             SectionMakerRegistry().equipmentDrawer = [](SectionDrawing&, SectionWork&) {
                 throw std::runtime_error("drawer failed");
             };
             host::ObjectIdList ids{t.fan};
             KxceComn_MakeObjectSections(ids);
         }},
        {"a failing pipe update",
         [](T& t) {
             // The pipe update bypasses the work lists, so this row is mainly about getting the
             // plan back and the section unlocked.
             SectionMakerRegistry().pipeUpdate = [](host::ObjectIdList&, const host::Matrix3d&) {
                 throw std::runtime_error("update failed");
             };
             host::ObjectIdList ids{t.pipe};
             KxceComn_UpdateWithSections(ids);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*this);
        ExpectPlanBack(before);
        EXPECT_FALSE(Sections().objectSectionMode);
        EXPECT_TRUE(Sections().work.elements.empty());
        EXPECT_TRUE(Sections().work.sources.empty());
    }
    // The drawers ran, each in the locked section.
    ASSERT_FALSE(calls.empty());
    // The calls pile up over the rows, including the one that threw after recording; a drawer run
    // outside the locked section in any of them fails here with its name.
    for (const DrawerCall& call : calls)
        EXPECT_TRUE(call.inLockedSection) << host::ToUtf8(call.drawer);
}

}  // namespace
}  // namespace tarvo::testing
