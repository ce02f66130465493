/*
 * Asks for two points, builds a rotated dimension in memory and drags it to its place. Three
 * callbacks share one CDimData during the drag: the sampler turns the dimension to the viewport's
 * axes and notes the viewport, the option handler changes the pattern key, and the finisher fills
 * in the text, adds a copy to the drawing and stores its id. Once the drag has returned,
 * Water_DrawRouteDimension uses that id and viewport to move the dimension to the viewport's own
 * layer.
 */
#include "AddIn/KXWater/annotation/route_dimension.h"

#include "AddIn/KXWater/annotation/annotation_viewport.h"
#include "AddIn/KXWater/annotation/flag_mark_settings.h"
#include "AddIn/KXWater/annotation/route_dim_axes.h"
#include "AddIn/KXWater/annotation/route_dim_text.h"
#include "AddIn/KXWater/app/water_angles.h"
#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_settings.h"
#include "AddIn/KXWater/app/water_space.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/view.h"

#include <memory>

CDimData::~CDimData() = default;

namespace kxwater {

namespace {

constexpr wchar_t kPatternKey[] = L"寸法文字";
constexpr int kDotArrow = 1;
constexpr int kTextAbove = 1;
constexpr int kTextBelow = 4;

double DimSetting(const wchar_t* key)
{
    return host::WtoF(WaterSetting(kRouteDimSection, key));
}

std::wstring PatternKey(int n)
{
    return kPatternKey + std::to_wstring(n);
}

void FillDescription(dimdata& d)
{
    const double scale = KxComn_GetGlobalScale();
    // Clears the whole description first, so fields not assigned below hold their defaults. Sizes
    // and gaps are multiplied by the drawing scale; the counts and switches are not.
    d = dimdata{};
    d.kind = 0;
    d.oblique = 0;
    d.arrowSize = DimSetting(L"矢印サイズ") * scale;
    d.arrow1 = kDotArrow;
    d.arrow2 = kDotArrow;
    d.forceLineInside = true;
    d.textGap = DimSetting(L"文字はなれ量") * scale;
    d.extBeyondLine = 0;
    d.extOffset = DimSetting(L"補助線はなれ量") * scale;
    d.textAbove = 3;
    d.decimals = 0;
    d.textFit = 0;
    d.defaultTextPosition = true;
    d.textHeight = DimSetting(L"文字高さ") * scale;
}

host::RotatedDimension* DimensionOf(dragdata* data)
{
    if (data == nullptr || data->entities.empty())
        return nullptr;
    return host::Cast<host::RotatedDimension>(data->entities.front());
}

CDimData* UserDataOf(dragdata* data)
{
    // The cast is unchecked, so whatever starts a drag with these callbacks must pass a CDimData
    // as its user data.
    return static_cast<CDimData*>(data->userData);
}

// The new dimension as the description and the settings make it; null when it cannot be made.
std::unique_ptr<host::RotatedDimension> MakeDimension(const host::Point3d& first,
                                                      const host::Point3d& second,
                                                      const dimdata& description)
{
    host::Entity* made = nullptr;
    // The third point, where the dimension line goes, is only the origin here; the sampler sets it
    // from the cursor.
    if (ApiComn_CreateDimension(&made, {first, second, host::Point3d()}, &description) != 0 ||
        made == nullptr)
        return nullptr;
    // Owned before the type test, so an entity of another kind is deleted on the early return.
    std::unique_ptr<host::Entity> owned(made);
    if (host::Cast<host::RotatedDimension>(owned.get()) == nullptr)
        return nullptr;
    // Of the variables set next, DIMTIH and DIMTOH at 0 keep the text parallel to the dimension
    // line and DIMTIX at 1 keeps it between the extension lines. DIMTAD is only a starting value,
    // as the sampler sets it at each update.
    std::unique_ptr<host::RotatedDimension> dim(
        static_cast<host::RotatedDimension*>(owned.release()));
    (void)dim->SetDimVar(L"DIMTIH", host::Value(std::int16_t{0}));
    (void)dim->SetDimVar(L"DIMTOH", host::Value(std::int16_t{0}));
    (void)dim->SetDimVar(L"DIMTIX", host::Value(std::int16_t{1}));
    (void)dim->SetDimVar(L"DIMTAD", host::Value(std::int16_t{kTextAbove}));
    const std::wstring arrow = WaterSetting(kRouteDimSection, L"矢印");
    const std::wstring global = WaterArrowheadName(arrow);
    // A name that comes back unchanged leaves the arrows of the description in place. A translated
    // one gets the leading underscore that the built-in arrowhead block names carry.
    if (global != arrow) {
        (void)dim->SetDimVar(L"DIMBLK1", host::Value(L"_" + global));
        (void)dim->SetDimVar(L"DIMBLK2", host::Value(L"_" + global));
    }
    (void)dim->SetLayer(L"0");
    (void)dim->SetColorIndex(host::WtoI(WaterSetting(kRouteDimSection, L"色")));
    return dim;
}

}  // namespace

int CountDimensionPatterns()
{
    // Keys are numbered from 1 and counting stops at the first gap: with patterns 1, 2 and 4 the
    // result is 2, and 4 is never offered.
    int n = 0;
    while (!WaterSetting(kRouteDimSection, PatternKey(n + 1).c_str()).empty())
        ++n;
    return n;
}

void Water_SampleRouteDimension(dragdata* data)
{
    host::RotatedDimension* dim = DimensionOf(data);
    CDimData* user = UserDataOf(data);
    if (dim == nullptr || user == nullptr)
        return;
    // The viewport is noted here because Water_DrawRouteDimension needs it after the drag. When
    // none is found, the values of the last update stay in force.
    if (const auto viewport = CurrentAnnotationViewport()) {
        user->m_viewport = viewport->viewport;
        user->m_boundary = viewport->boundary;
        user->m_frameRotationDeg = viewport->rotationDeg;
    }
    // Points (0, 0) and (100, 0) in a frame turned by 30, with the cursor at (50, 40), give 330
    // and unreversed text: the dimension runs along the viewport's horizontal.
    const RouteDimensionAxis axis = RouteDimensionAxisFor(dim->XLine1Point(), dim->XLine2Point(),
                                                          data->point, user->m_frameRotationDeg);
    (void)dim->SetDimVar(L"DIMTXTDIRECTION",
                         host::Value(static_cast<std::int16_t>(axis.textReversed ? 1 : 0)));
    (void)dim->SetDimVar(
        L"DIMTAD",
        host::Value(static_cast<std::int16_t>(axis.textReversed ? kTextBelow : kTextAbove)));
    (void)dim->SetRotationRad(Water_DegToRad(axis.rotationDeg));
    (void)dim->SetDimLinePoint(data->point);
}

int Water_FinishRouteDimension(dragdata* data)
{
    host::RotatedDimension* dim = DimensionOf(data);
    CDimData* user = UserDataOf(data);
    host::Database* db = host::WorkingDatabase();
    if (dim == nullptr || user == nullptr || db == nullptr)
        return 0;
    // An empty key gives an empty pattern and so an empty text, and the dimension's own text is
    // then left alone.
    const std::wstring pattern = user->m_patternKey.empty()
                                     ? std::wstring()
                                     : KxComn_GetEnv(user->m_settingsFile.c_str(), kRouteDimSection,
                                                     user->m_patternKey.c_str());
    // Measured with the rotation set during the drag, since a rotated dimension measures along its
    // axis. Points 3000 apart in x and 4000 in y measure 3000 or 4000 on those axes, not 5000.
    const std::wstring text = RouteDimensionText(pattern, dim->Measurement());
    if (!text.empty())
        (void)dim->SetDimensionText(text);
    std::unique_ptr<host::DbObject> copy = dim->Clone();
    std::unique_ptr<host::Entity> entity(static_cast<host::Entity*>(copy.release()));
    // Also stores the new id in the user data. If adding fails, the function leaves before the
    // block is rebuilt.
    if (Water_AddToCurrentSpace(std::move(entity), &user->m_dimension, *db) != host::Status::Ok)
        return 0;
    // The block that shows the dimension is built once it is in the drawing.
    if (auto added = host::OpenForWrite<host::Dimension>(user->m_dimension))
        (void)added->RecomputeBlock();
    return 0;
}

int Water_SelectDimensionPattern(dragdata* data)
{
    CDimData* user = UserDataOf(data);
    const int n = host::WtoI(data->optionKeyword);
    // Only the key changes here. The pattern is read and applied by Water_FinishRouteDimension, so
    // the last option chosen before the pick counts; a keyword that is no positive number keeps
    // the earlier choice.
    if (user != nullptr && n > 0)
        user->m_patternKey = host::Format(L"%s%d", kPatternKey, n);
    return 1;
}

void Water_DrawRouteDimension()
{
    if (!Water_EnsureViewportModelSpace())
        return;
    host::PromptOptions ask;
    ask.prompt = L"\n１点目を指示: ";
    const host::Answer<host::Point3d> first = host::PromptPoint(ask);
    if (first.status != host::Status::Normal)
        return;
    ask.prompt = L"\n２点目を指示: ";
    ask.basePoint = first.value;
    const host::Answer<host::Point3d> second = host::PromptPoint(ask);
    if (second.status != host::Status::Normal)
        return;

    // The callbacks reach this object through a plain pointer, so it must live until Dynamic has
    // returned; its results are read after that.
    CDimData user;
    user.m_settingsFile = WaterIniFile();
    FillDescription(user.m_description);
    std::unique_ptr<host::RotatedDimension> dim =
        MakeDimension(first.value, second.value, user.m_description);
    if (dim == nullptr)
        return;
    CDrag drag;
    drag.Data().drag = &drag;
    const int patterns = CountDimensionPatterns();
    // Pattern 1 applies unless the user picks another option; without patterns the key stays
    // empty.
    if (patterns > 0)
        user.m_patternKey = PatternKey(1);
    // The keyword is the bare number, which Water_SelectDimensionPattern turns back into a
    // settings key: "2" leads to 寸法文字2.
    for (int n = 1; n <= patterns; ++n) {
        const std::wstring number = host::Format(L"%d", n);
        drag.AddOption(number.c_str(),
                       host::Format(L"ﾊﾟﾀｰﾝ%s(%s)", number.c_str(), number.c_str()).c_str());
    }
    (void)drag.Append(dim.release());
    drag.SetLocate(0, 0, nullptr, nullptr);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    drag.SetOptionFunc(&Water_SelectDimensionPattern);
    (void)drag.Dynamic(L"配置位置を指示: ", &Water_FinishRouteDimension, nullptr,
                       &Water_SampleRouteDimension, nullptr, &user, nullptr);
    // The dimension id is null when the drag ended without adding anything. Leaving here also
    // means that a cancelled drag creates no layer.
    if (user.m_dimension.IsNull() || user.m_viewport.IsNull())
        return;
    const std::wstring layer =
        KeepAnnotationLayer(WaterSetting(kRouteDimSection, L"画層"), user.m_viewport);
    // Until now the dimension was on layer "0", where MakeDimension put it, because the viewport
    // that names its layer is known only from the drag.
    if (auto added = host::OpenForWrite<host::Entity>(user.m_dimension))
        (void)added->SetLayer(layer);
    host::Regen();
}

}  // namespace kxwater
