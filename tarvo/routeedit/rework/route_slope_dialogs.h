// The two "勾配設定" dialogs of the slope commands. CSlopeIndividual (template 546) slopes a
// stretch from its start height to an end height; CSlopeLump (template 547) gives a whole route,
// its branches at tees included, one slope chosen as a ratio. Both work out the start from the
// run they are given and slope the run on OK. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"

namespace tarvo::routeedit::route_slope {
inline constexpr int kIndividualTemplateId = 546;
inline constexpr int kLumpTemplateId = 547;
inline constexpr int kSlopeCombo = 265;       // the lump slope, a ratio such as "1/100"
inline constexpr int kStartHeightEdit = 269;  // "基準値"
inline constexpr int kEndHeightEdit = 270;    // "設定値"
inline constexpr wchar_t kCaption[] = L"勾配設定";
}  // namespace tarvo::routeedit::route_slope

class CSlopeIndividual : public host::Dialog {
public:
    // routeParts: the run from the start to the end, in order; otherParts: the parts beside it.
    CSlopeIndividual(const host::ObjectIdList& route, const host::ObjectIdList& others,
                     host::Window* parent = nullptr);

    bool OnInit() override;
    void OnAccept() override;

    double startHeight = 0.0;
    double endHeight = 0.0;
    host::Point3d startPoint;
    host::ObjectIdList routeParts;
    host::ObjectIdList otherParts;

private:
    bool m_startSloped = false;
};

class CSlopeLump : public host::Dialog {
public:
    CSlopeLump(const host::ObjectIdList& route, const host::ObjectIdList& others,
               host::Window* parent = nullptr);

    bool OnInit() override;
    void OnAccept() override;

    double startHeight = 0.0;
    double slope = 0.0;
    host::Point3d startPoint;
    host::ObjectIdList routeParts;
    host::ObjectIdList otherParts;
    host::ObjectIdList doneParts;

private:
    bool m_startSloped = false;
};
