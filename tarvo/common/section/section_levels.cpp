// Drawing the level ladder of a section drawing and framing its view.
#include "tarvo/common/section/section_levels.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/section_clearing.h"
#include "tarvo/common/section/section_objects.h"
#include "tarvo/common/section/section_palettes.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "hostutil/annotation.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvo {
namespace {

// Draws the level ladder of a section drawing, one horizontal line and one text per step, and
// frames the view on it. A full ladder takes its range from the elements' levels and replaces the
// old one in the partner drawing. The incremental variant works in the working database: it reads
// the existing level texts back, moves them to the right edge of the view and adds only the steps
// missing up to a new level. Following a placed object centres the view first and then extends the
// ladder to the object's height. Both ladders share DrawLevel, so the layers and text format must
// stay readable to the read-back.
constexpr double kLadderBound = 1'000'000.0;  // no ladder runs past this, whatever the levels
constexpr double kDefaultStep = 1000.0;
constexpr double kIntervalTextRatio = 0.25;   // text height per unit of interval
constexpr wchar_t kDotLinetype[] = L"DOT";
constexpr wchar_t kLevelAboveFormat[] = L"FL+%.0lf";
// The minus sign comes from the number itself: -500 gives "FL-500", while 500 gives "FL+500" by
// the other format.
constexpr wchar_t kLevelBelowFormat[] = L"FL%.0lf";
constexpr wchar_t kFollowInterval[] = L"500";

// Dots for the level lines other than 0: the drawing gets the linetype when it lacks it.
void EnsureDotLinetype(host::Database& db)
{
    auto table = host::OpenForWrite<host::LinetypeTable>(db.LinetypeTableId());
    if (!table || table->Has(kDotLinetype))
        return;
    // In the dash list, a length of zero is a dot and a negative one a gap, so this repeats a dot
    // every 6.35 units.
    auto dot = std::make_unique<host::LinetypeRecord>(kDotLinetype);
    (void)dot->SetDescription(L"Dot . . . . . . . .");
    (void)dot->SetDashes({0.0, -6.35});
    (void)table->Add(std::move(dot));
}

// One level of the ladder: its line from fromX to toX and its text standing at textX, right
// and bottom aligned there.
struct LevelStyle {
    double fromX, toX, textX;
    double textHeight;
};

void DrawLevel(host::Database& db, const LevelStyle& style, double y, const std::wstring& text)
{
    // An exact comparison: only the level drawn as literal zero gets the red, continuous line, and
    // the rest are dotted in colour 7.
    const bool zero = y == 0.0;
    const int colour = zero ? 1 : 7;
    // The linetype must be in the table before the line below refers to it by name.
    EnsureDotLinetype(db);
    auto line = std::make_unique<host::Line>(host::Point3d(style.fromX, y, 0),
                                             host::Point3d(style.toX, y, 0));
    // A height of zero or less, which a negative interval or an unset scale can produce, is
    // replaced by 1.
    auto label = std::make_unique<host::Text>(host::Point3d(style.textX, y, 0), text,
                                              style.textHeight > 0 ? style.textHeight : 1.0);
    (void)label->SetHorizontalMode(host::TextHorzMode::Right);
    (void)label->SetVerticalMode(host::TextVertMode::Bottom);
    (void)label->SetAlignmentPoint(host::Point3d(style.textX, y, 0));
    for (host::Entity* entity : {static_cast<host::Entity*>(line.get()),
                                 static_cast<host::Entity*>(label.get())}) {
        (void)entity->SetColorIndex(colour);
        (void)entity->SetLineWeight(host::LineWeight::W000);
    }
    (void)line->SetLayer(kSectionLineLayer);
    (void)line->SetLinetype(zero ? L"CONTINUOUS" : kDotLinetype);
    (void)label->SetLayer(kSectionTextLayer);
    // When model space does not open, both entities are still owned here and are freed on return.
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return;
    (void)space->AppendEntity(std::move(line));
    (void)space->AppendEntity(std::move(label));
}

std::wstring LevelText(double y, unsigned zeroText)
{
    // The caller passes the resource for the zero text, because the full and the incremental
    // ladder word it differently.
    if (y == 0.0)
        return LoadText(zeroText);
    return host::Format(y > 0 ? kLevelAboveFormat : kLevelBelowFormat, y);
}

// The level read back from a level text: the integer after its first two characters.
int LevelOfText(const std::wstring& text)
{
    // "FL-500" leaves "-500" and reads as -500. Levels were rounded to whole numbers when written,
    // so fractions do not come back.
    return text.size() > 2 ? host::WtoI(std::wstring_view(text).substr(2)) : 0;
}

// The world x of the lower-right corner of the current view.
double ViewRightX()
{
    // The corner is computed in display coordinates from the view's centre and size; if the
    // transform fails, the untransformed x is used.
    const host::ViewParams view = host::CurrentView();
    const host::Point3d corner(view.center.x + view.width / 2, view.center.y - view.height / 2, 0);
    const auto world = host::TransformPoint(corner, host::CoordSys::Display, host::CoordSys::World);
    return world ? world->x : corner.x;
}

host::ObjectIdList LevelTexts()
{
    // Group code 0 is the entity type and 8 the layer; "X" searches the whole drawing, not just
    // what is visible.
    const host::CodedList filter = {{0, std::wstring(L"TEXT")},
                                    {8, std::wstring(kSectionTextLayer)}};
    const auto set = host::SelectionSet::Select(L"X", &filter);
    return set ? set->Ids() : host::ObjectIdList();
}

}  // namespace

std::optional<double> SectionLevelOf(host::ObjectId object)
{
    const auto attributes = hostutil::XDataStrings(object, kxcomn::kAttributeApp);
    if (!attributes)
        return std::nullopt;
    // An element without the attribute, or with an empty value, has no level and is ignored by the
    // range searches, which differs from being at level 0.
    const std::wstring value = KxceComn_FindAttrValue(*attributes, L"S401");
    if (value.empty())
        return std::nullopt;
    return host::WtoF(value);
}

}  // namespace tarvo

void KxceComn_DrawSectionLevels(host::ObjectIdList& objects, const host::WindowHandle&,
                                bool setView)
{
    using namespace tarvo;
    // The caller's list is emptied on every path, including the early returns, so the ids are
    // moved out first.
    const host::ObjectIdList listed = std::move(objects);
    objects.clear();
    if (listed.empty())
        return;
    host::Database* plan = host::WorkingDatabase();
    // Taken before the partner scope opens, while the working database is still the one the call
    // started in.
    const double rightEnd = plan ? host::DrawingExtentsMax(*plan).x : 0.0;
    double lowest = 0.0;
    double highest = 0.0;
    bool anyLevel = false;
    for (host::ObjectId id : listed) {
        const std::optional<double> level = SectionLevelOf(id);
        if (!level)
            continue;
        // The first level replaces the initial 0 instead of being compared with it. Otherwise
        // levels of 2000 and 3000 would give a lowest of 0 and pull the ladder below zero.
        lowest = anyLevel ? std::min(lowest, *level) : *level;
        highest = anyLevel ? std::max(highest, *level) : *level;
        anyLevel = true;
    }

    PartnerDocumentScope partner;
    if (!partner.IsOpen())
        return;
    host::Database& section = partner.Partner()->GetDatabase();
    SectionState& state = Sections();
    const double interval = state.intervalMm;
    // An interval of 500 gives a text height of 125. With interval 0 the global scale is used, and
    // only the zero level is drawn, as both loops below need a positive step.
    const double textHeight =
        interval != 0.0 ? interval * kIntervalTextRatio : KxComn_GetGlobalScale();
    double styleSize = 0.0;
    (void)ApiComn_GetTextStyle(&styleSize, nullptr);
    const double margin = styleSize * textHeight * 7.0;

    // The texts stand at the old left edge; the lines start a margin further left.
    const host::Point3d corner = state.extents.IsValid() ? state.extents.Min() : host::Point3d();
    // Added before the view is computed from the same extents, so that the frame includes the left
    // margin.
    state.extents.AddPoint(host::Point3d(corner.x - margin, corner.y, corner.z));
    const LevelStyle style{corner.x - margin, rightEnd, corner.x, textHeight};

    host::ViewParams view = host::CurrentView();
    KxceComn_SetViewFromSysVars(view, state.extents);

    // Making a section runs a rebuild at its end, and a rebuild does not clear the drawing:
    // without this every run would lay one more ladder over the last.
    EraseSectionLadder(section);
    DrawLevel(section, style, 0.0, LevelText(0.0, res::kSectionLevelZero));
    // With a highest level of 2300, an interval of 500 and the margin of 1000, the top is 3300 and
    // lines run from 500 to 3000. Without any levels the range is -1000 to 1000.
    const double top = highest + kSectionLevelMargin;
    if (top > 0 && interval > 0)
        for (double y = interval; y <= top && y <= kLadderBound; y += interval)
            DrawLevel(section, style, y, LevelText(y, res::kSectionLevelZero));
    const double bottom = lowest - kSectionLevelMargin;
    // A lowest level of 2000 gives a bottom of 1000, which is not below zero, so no negative lines
    // are drawn.
    if (bottom < 0 && interval > 0)
        for (double y = -interval; y >= bottom && y >= -kLadderBound; y -= interval)
            DrawLevel(section, style, y, LevelText(y, res::kSectionLevelZero));
    if (setView)
        (void)host::SetCurrentView(view);
    host::UpdateDisplay();
}

// Fills the view without applying it; the caller decides whether to set it. Centre and size come
// from the extents, the other settings from the system variables of the current drawing.
void KxceComn_SetViewFromSysVars(host::ViewParams& view, const host::Extents3d& extents)
{
    const host::Point3d low = extents.Min();
    const host::Point3d high = extents.Max();
    // VIEWCTR and VIEWSIZE give way to the extents.
    view.center = host::Point2d((low.x + high.x) / 2, (low.y + high.y) / 2);
    view.height = std::fabs(high.y - low.y);
    view.width = std::fabs(high.x - low.x);
    host::SetViewModeBits(view, host::GetVarInt(L"VIEWMODE"));
    view.backClipDist = host::GetVarReal(L"BACKZ");
    view.frontClipDist = host::GetVarReal(L"FRONTZ");
    view.lensLengthMm = host::GetVarReal(L"LENSLENGTH");
    // TARGET and VIEWDIR are stored in user coordinates and the view needs world ones. When a
    // transform fails, the view keeps the value it came with.
    const host::Point3d target = host::GetVarPoint(L"TARGET");
    if (const auto world = host::TransformPoint(target, host::CoordSys::User, host::CoordSys::World))
        view.target = *world;
    const host::Point3d direction = host::GetVarPoint(L"VIEWDIR");
    // The last argument converts VIEWDIR as a direction, so the offset of the user coordinate
    // origin is not added to it.
    if (const auto world =
            host::TransformPoint(direction, host::CoordSys::User, host::CoordSys::World, true))
        view.direction = host::Vector3d(world->x, world->y, world->z);
    view.twistRad = host::GetVarReal(L"VIEWTWIST");
}

void KxceComn_DrawSectionLevelLine(const host::Point3d&, int level, double interval,
                                   host::Document*)
{
    using namespace tarvo;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const double rightEnd = host::DrawingExtentsMax(*db).x;
    const double textX = ViewRightX();
    // The text height follows the corrected step: a negative interval gives 1000 and 250, but an
    // interval of exactly 0 takes the global scale for the text.
    const double step = interval > 0 ? interval : kDefaultStep;
    const double textHeight = interval != 0 ? step * kIntervalTextRatio : KxComn_GetGlobalScale();
    // The lines run symmetrically about x = 0, as far left as the drawing reaches right.
    const LevelStyle style{-rightEnd, rightEnd, textX, textHeight};

    const host::ObjectIdList texts = LevelTexts();
    int lowest = 0;
    int highest = 0;
    // The first call in a drawing without level texts starts the ladder at zero; both bounds then
    // stay 0 and the loops below grow it from there.
    if (texts.empty()) {
        DrawLevel(*db, style, 0.0, LevelText(0.0, res::kSectionLevelZeroShort));
    } else {
        bool first = true;
        for (host::ObjectId id : texts) {
            auto text = host::OpenForWrite<host::Text>(id);
            if (!text)
                continue;
            // Only x changes, so each text stays at the height of its line while following the
            // view's right edge.
            const host::Point3d at = text->AlignmentPoint();
            (void)text->SetAlignmentPoint(host::Point3d(textX, at.y, at.z));
            const int found = LevelOfText(text->TextString());
            lowest = first ? found : std::min(lowest, found);
            highest = first ? found : std::max(highest, found);
            first = false;
        }
    }
    // Steps continue from the outermost existing text, so a level already inside the range draws
    // nothing. The zero level is skipped, since it is drawn when the ladder is started.
    if (level < lowest)
        for (double y = lowest - step; y >= level && y >= -kLadderBound; y -= step)
            if (y != 0.0)
                DrawLevel(*db, style, y, LevelText(y, res::kSectionLevelZeroShort));
    // With texts from 0 to 1000, a step of 500 and level 2300, this adds 1500 and 2000; 2500 would
    // pass the level and is left out.
    if (level > highest)
        for (double y = highest + step; y <= level && y <= kLadderBound; y += step)
            if (y != 0.0)
                DrawLevel(*db, style, y, LevelText(y, res::kSectionLevelZeroShort));
    host::UpdateDisplay();
}

void KxceComn_FollowSectionObject(host::ObjectId element, host::Document* document)
{
    using namespace tarvo;
    if (!Sections().objectSectionMode)
        return;
    auto reference = host::OpenForRead<host::BlockReference>(element);
    if (!reference)
        return;
    // The position is copied so that the reference can be closed before the view moves. Centring
    // has to come before the ladder call, which places its texts at the right edge of the current
    // view.
    const host::Point3d at = reference->Position();
    reference = {};
    (void)host::CentreCurrentViewOn(at);

    std::wstring interval = kFollowInterval;
    // The first palette with a window supplies the interval, pipe before duct; with neither open
    // the default text stands.
    for (PaletteKind palette : {PaletteKind::Pipe, PaletteKind::Duct})
        if (!PaletteWindow(palette).IsNull()) {
            interval = PaletteControlText(palette, section_control::kInterval);
            break;
        }
    // The cast cuts the height toward zero, so 2300.7 asks for level 2300 and -0.5 for level 0. An
    // interval that reads as zero or less falls back to the default step.
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        KxceComn_DrawSectionLevelLine(at, static_cast<int>(at.y), host::WtoF(interval), document);
}
