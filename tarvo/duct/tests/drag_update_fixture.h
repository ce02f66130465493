// The drag-update handlers' fixture: the route preview's fixture with the route commit's record
// emptied, a dragged line, and the check every handler row makes: no preview entity appended or
// erased and the fitting size set as it was.
#pragma once

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "route_preview_fixture.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace tarvo::testing {

inline bool SameSizes(const duct::FittingSizeSet& a, const duct::FittingSizeSet& b)
{
    return a.widthA == b.widthA && a.heightA == b.heightA && a.diameterA == b.diameterA &&
           a.widthB == b.widthB && a.heightB == b.heightB && a.diameterB == b.diameterB &&
           a.rise == b.rise;
}

inline bool NearPoint(const host::Point3d& a, const host::Point3d& b, double tol = 1e-6)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol &&
           std::fabs(a.z - b.z) <= tol;
}

// The point at length from p along angleDeg, worked out here from the angle.
inline host::Point3d Along(const host::Point3d& p, double angleDeg, double length)
{
    const double rad = angleDeg * 3.14159265358979323846 / 180.0;
    return {p.x + length * std::cos(rad), p.y + length * std::sin(rad), p.z};
}

class DragUpdateTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        // The plan symbol sizes the plug-in sets when it loads: the in-place redraws draw with
        // them.
        DuctView_SetSymbolSizes();
        host::Transcript::Get().Clear();
    }

    dragdata* Data() { return &drag->Data(); }

    // The preview of situation with the route end's joint a, its leg b and the cursor c.
    void Preview(int situation, host::Point3d a = {2000, 0, 0}, host::Point3d b = {500, 0, 0},
                 host::Point3d c = {2000, 1500, 0})
    {
        drag->RemoveAll(1);
        (void)Draw(situation, a, b, c, {2000, -1500, 0}, {3500, 0, 0});
        // What the preview wrote is not the handler's: the lists then hold only its redraws.
        DuctCore_ClearParaLists();
        Remember();
    }

    // What the handler must leave as it was.
    void Remember()
    {
        entities.clear();
        for (int i = 0; i < drag->Length(); ++i)
            entities.push_back(drag->At(i));
        sizes = duct::DuctEngine().fittingSizeSet;
    }
    void ExpectPreviewKept() const
    {
        ASSERT_EQ(drag->Length(), static_cast<int>(entities.size()));
        for (int i = 0; i < drag->Length(); ++i)
            EXPECT_EQ(drag->At(i), entities[static_cast<std::size_t>(i)]) << "piece " << i;
        EXPECT_TRUE(SameSizes(duct::DuctEngine().fittingSizeSet, sizes));
    }

    std::vector<int> Flags() const
    {
        std::vector<int> flags;
        for (const PreviewPiece& piece : Pieces())
            flags.push_back(piece.enabled != 0 ? 1 : 0);
        return flags;
    }
    void SetAllFlags(int on)
    {
        for (int i = 0; i < drag->Length(); ++i)
            drag->SetEntEnable(i, on);
    }

    // The directions (whole degrees, ascending) from piece index's position to its connection
    // points in the drawing: the arms its block was last drawn with.
    std::vector<int> ArmDirections(int index)
    {
        std::vector<int> directions;
        const auto* reference = dynamic_cast<const host::BlockReference*>(drag->At(index));
        std::vector<host::Point3d> ports;
        if (reference == nullptr ||
            KxComn_GetConnectPoint(drag->At(index), ports, KXCONECT_LAYER.c_str(), nullptr) != 0)
            return directions;
        for (const host::Point3d& port : ports)
            directions.push_back(WholeDirection(reference->Position(), port));
        std::sort(directions.begin(), directions.end());
        return directions;
    }
    static int WholeDirection(const host::Point3d& from, const host::Point3d& to)
    {
        const double deg =
            std::atan2(to.y - from.y, to.x - from.x) * 180.0 / 3.14159265358979323846;
        const int whole = static_cast<int>(std::lround(deg));
        return (whole % 360 + 360) % 360;
    }
    // Piece index's connection point (in the drawing) whose direction from corner is directionDeg
    // in whole degrees; corner itself when there is none.
    host::Point3d PortToward(int index, const host::Point3d& corner, int directionDeg)
    {
        std::vector<host::Point3d> ports;
        (void)KxComn_GetConnectPoint(drag->At(index), ports, KXCONECT_LAYER.c_str(), nullptr);
        for (const host::Point3d& port : ports)
            if (!NearPoint(port, corner) && WholeDirection(corner, port) == directionDeg)
                return port;
        return corner;
    }
    // Piece index drawn as a fitting with its arms from corner toward the points.
    void ExpectArmsToward(int index, const host::Point3d& corner,
                          std::initializer_list<host::Point3d> points)
    {
        std::vector<int> expected;
        for (const host::Point3d& p : points)
            expected.push_back(WholeDirection(corner, p));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ArmDirections(index), expected);
    }
    // The same for a tee or cross, which the redraw also places at corner.
    void ExpectFittingAt(int index, const host::Point3d& corner,
                         std::initializer_list<host::Point3d> points)
    {
        const auto* reference = dynamic_cast<const host::BlockReference*>(drag->At(index));
        ASSERT_NE(reference, nullptr);
        EXPECT_TRUE(NearPoint(reference->Position(), corner));
        ExpectArmsToward(index, corner, points);
    }

    // The parameter list the redraws last wrote into the engine's list of slot.
    static host::StringList ParaListOf(int slot)
    {
        int& current = duct::DuctEngine().ductParaSlot;
        const int kept = current;
        current = slot;
        host::StringList list = DuctCore_GetRouteAttrArray();
        current = kept;
        return list;
    }
    static bool HasParaItem(int slot, const std::wstring& item)
    {
        const host::StringList list = ParaListOf(slot);
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    // Piece index redrawn in place as a reducer into the list of its own slot: along angleDeg
    // (its list's ARM1 and its arms that way and back) and of hopperKind.
    void ExpectReducerAlong(int index, double angleDeg, int hopperKind)
    {
        ASSERT_NE(dynamic_cast<const host::BlockReference*>(drag->At(index)), nullptr);
        EXPECT_TRUE(HasParaItem(index, L"単線PG:Hopper"));
        EXPECT_TRUE(HasParaItem(index, L"ARM1:" + std::to_wstring(angleDeg)));
        EXPECT_TRUE(HasParaItem(index, L"HFLG:" + std::to_wstring(hopperKind)));
        std::vector<int> arms{WholeDirection({}, Along({}, angleDeg, 1.0)),
                              WholeDirection({}, Along({}, angleDeg + 180.0, 1.0))};
        std::sort(arms.begin(), arms.end());
        EXPECT_EQ(ArmDirections(index), arms);
    }
    // The same at position.
    void ExpectReducerAt(int index, const host::Point3d& position, double angleDeg, int hopperKind)
    {
        ExpectReducerAlong(index, angleDeg, hopperKind);
        const auto* reference = dynamic_cast<const host::BlockReference*>(drag->At(index));
        ASSERT_NE(reference, nullptr);
        EXPECT_TRUE(NearPoint(reference->Position(), position, 1e-6));
    }
    // Piece index redrawn in place into the list of its own slot as the fitting of program (the
    // list's "単線PG:" item), at position along angleDeg (its list's ARM1).
    void ExpectRedrawnAt(int index, const wchar_t* program, const host::Point3d& position,
                         double angleDeg)
    {
        const auto* reference = dynamic_cast<const host::BlockReference*>(drag->At(index));
        ASSERT_NE(reference, nullptr);
        EXPECT_TRUE(NearPoint(reference->Position(), position, 1e-6))
            << reference->Position().x << ", " << reference->Position().y;
        EXPECT_TRUE(HasParaItem(index, program));
        EXPECT_TRUE(HasParaItem(index, L"ARM1:" + std::to_wstring(angleDeg)));
    }
    // Piece index's list holds every one of items (each "KEY:value" as written).
    void ExpectParaItems(int index, std::initializer_list<std::wstring> items) const
    {
        for (const std::wstring& item : items)
            EXPECT_TRUE(HasParaItem(index, item)) << "piece " << index << " lacks " << Narrow(item);
    }
    static std::string Narrow(const std::wstring& text)
    {
        std::string out;
        for (const wchar_t c : text)
            out += c < 128 ? static_cast<char>(c) : '?';
        return out;
    }
    static std::wstring Real(const wchar_t* key, double value)
    {
        return std::wstring(key) + L":" + std::to_wstring(value);
    }
    static std::wstring Whole(const wchar_t* key, int value)
    {
        return std::wstring(key) + L":" + std::to_wstring(value);
    }
    // No reducer list written in any slot: no reducer was redrawn.
    void ExpectNoReducerList() const
    {
        for (int slot = 0; slot < 6; ++slot)
            EXPECT_FALSE(HasParaItem(slot, L"単線PG:Hopper")) << slot;
    }
    // No fitting list written in slot: nothing was redrawn for that piece.
    void ExpectNoListIn(int slot) const { EXPECT_TRUE(ParaListOf(slot).empty()) << slot; }

    static std::wstring Printed() { return host::Transcript::Get().Text(); }

    // The dragged line S-E.
    host::Line* DragLine(host::Point3d s, host::Point3d e)
    {
        (void)line.SetStart(s);
        (void)line.SetEnd(e);
        return &line;
    }

    host::Line line;
    std::vector<host::Entity*> entities;
    duct::FittingSizeSet sizes;
};

}  // namespace tarvo::testing
