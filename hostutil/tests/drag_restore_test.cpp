// Whatever way a drag ends (the owner finishing, a cancel, an exception in a handler), every
// switch it changed is back and everything it added is gone; and the user's elevation survives
// the drag object.
#include "drag_fixture.h"
#include "hostutil/window_hook.h"

#include "host/editor/input_points.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <stdexcept>

namespace hostutil_drag_test {
namespace {

// What the drag had switched while it ran, seen from a handler inside it.
struct DuringDrag {
    // Each default is the opposite of what the test expects during a drag, so a handler that never
    // ran fails the checks instead of passing them.
    int shortcutMenu = -1;
    int dragMode = -1;
    bool worldUcs = false;
    bool filter = false;
    bool activationEnabled = true;
    bool hooked = false;
};

DuringDrag Observe()
{
    DuringDrag seen;
    seen.shortcutMenu = host::GetVarInt(L"SHORTCUTMENU");
    seen.dragMode = host::GetVarInt(L"DRAGMODE");
    // A default Matrix3d stands for the world system, so true here means that the drag has put the
    // user's rotated UCS aside.
    seen.worldUcs = host::CurrentUcs().IsEqualTo(host::Matrix3d());
    seen.filter = host::InputPoints().CurrentFilter() != nullptr;
    seen.activationEnabled = host::DocumentManager::Get().IsActivationEnabled();
    seen.hooked = CSubClassAcad::GetHookData().hook != 0;
    return seen;
}

// Throws without calling Observe, so the callback case leaves its DuringDrag at the defaults and
// the checks on it are skipped.
int ThrowingAccept(dragdata*)
{
    throw std::runtime_error("handler failed");
}

TEST_F(DragTest, EveryEndPutsTheSwitchesBack)
{
    // The value picks three things below: the queued input, the overload of Dynamic, and whether
    // the owner's handler throws.
    enum class End { Finish, Cancel, OwnerThrows, CallbackThrows };
    struct Case {
        const char* name;
        End end;
        // Both failures return -1 just as a cancel does; only the transcript checks tell them
        // apart.
        int result;
    };
    const Case cases[] = {
        {"the owner finishes", End::Finish, 0},
        {"the user cancels", End::Cancel, -1},
        {"the owner's handler throws", End::OwnerThrows, -1},
        {"the accept callback throws", End::CallbackThrows, -1},
    };
    // Turned 0.5 radians about Z so that it differs from the world system; otherwise neither the
    // switch to world nor the return from it would show.
    const host::Matrix3d userUcs = host::Matrix3d::Rotation(0.5, host::Vector3d::kZAxis);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Queue and transcript are shared by all cases. Text or a message box left by a failing
        // case would be counted against the next one.
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        // The starting values must differ from those the drag sets: SHORTCUTMENU goes 11, 7, 11
        // and DRAGMODE goes 0, 2, 0. With equal values a missing restore would go unnoticed.
        ASSERT_EQ(host::SetVarInt(L"SHORTCUTMENU", 11), host::Status::Normal);
        ASSERT_EQ(host::SetVarInt(L"DRAGMODE", 0), host::Status::Normal);
        ASSERT_EQ(host::SetVarReal(L"ANGBASE", 0.25), host::Status::Normal);
        ASSERT_EQ(host::SetCurrentUcs(userUcs), host::Status::Ok);

        RecordingWindow owner("owner");
        DuringDrag seen;
        owner.replies[DRAGMSG_ACCEPT] = [&](dragdata&, host::WParam) -> host::LResult {
            // The snapshot is taken before the throw, so the throwing case also proves that the
            // switches were set when the handler failed.
            seen = Observe();
            if (c.end == End::OwnerThrows)
                throw std::runtime_error("handler failed");
            return 0;
        };
        // Esc brings no ACCEPT, so the cancel case has to take its snapshot here.
        owner.replies[DRAGMSG_CANCEL] = [&](dragdata&, host::WParam) -> host::LResult {
            seen = Observe();
            return 0;
        };
        {
            // The drag lives in its own block. The option and preview lists are checked while it
            // still exists, so Dynamic itself must empty them; the switches are read after its
            // destructor has run as well.
            CDrag drag(1);
            drag.Append(PreviewLine());
            drag.AddOption(L"X", L"TX");
            if (c.end == End::Cancel)
                Esc();
            else
                Click(4, 4);
            const int result = c.end == End::CallbackThrows
                                   ? drag.Dynamic(L"P", &ThrowingAccept, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr)
                                   : drag.Dynamic(&owner, L"P", true);
            EXPECT_EQ(result, c.result);
            EXPECT_TRUE(drag.Options().empty());
            EXPECT_EQ(drag.Length(), 0);
        }
        if (c.end != End::CallbackThrows) {
            EXPECT_EQ(seen.shortcutMenu, 7);
            EXPECT_EQ(seen.dragMode, 2);
            EXPECT_TRUE(seen.worldUcs);
            EXPECT_TRUE(seen.filter);
            EXPECT_FALSE(seen.activationEnabled);
            EXPECT_TRUE(seen.hooked);
        }
        EXPECT_EQ(host::GetVarInt(L"SHORTCUTMENU"), 11);
        EXPECT_EQ(host::GetVarInt(L"DRAGMODE"), 0);
        EXPECT_DOUBLE_EQ(host::GetVarReal(L"ANGBASE"), 0.25);
        EXPECT_TRUE(host::CurrentUcs().IsEqualTo(userUcs));
        EXPECT_EQ(host::InputPoints().CurrentFilter(), nullptr);
        EXPECT_TRUE(host::DocumentManager::Get().IsActivationEnabled());
        EXPECT_EQ(CSubClassAcad::GetHookData().hook, 0u);
        // These are static and are asked after the drag object is gone, so a pointer left behind
        // would refer to a dead drag.
        EXPECT_EQ(CDrag::Running(), nullptr);
        EXPECT_EQ(CDrag::GetXDimension(), nullptr);
        EXPECT_EQ(CDrag::GetActiveDocument(), nullptr);
        const bool failed = c.end == End::OwnerThrows || c.end == End::CallbackThrows;
        const std::wstring text = host::Transcript::Get().Text();
        // Comparing with `failed` checks both directions: the message must appear after an
        // exception and must be absent after a normal end or a cancel.
        EXPECT_EQ(text.find(L"システム障害を起こしました") != std::wstring::npos, failed);
        // An ASSERT, because the next check indexes the first message box.
        ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), failed ? 1u : 0u);
        if (failed) {
            EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Error);
        }
        (void)host::SetCurrentUcs(host::Matrix3d());
    }
}

// Does nothing with the input; the test only compares its address.
class OtherFilter : public host::InputPointFilter {
public:
    host::Status Process(const host::InputPoint&, host::Point3d&, bool&, bool&) override
    {
        return host::Status::Ok;
    }
};

TEST_F(DragTest, AFilterRegisteredBeforeTheDragIsGivenBack)
{
    // Declared before the drag and revoked at the end, because the registration holds a pointer to
    // this local object.
    OtherFilter other;
    ASSERT_EQ(host::InputPoints().RegisterFilter(&other), host::Status::Ok);
    RecordingWindow owner("owner");
    host::InputPointFilter* during = nullptr;
    owner.replies[DRAGMSG_CANCEL] = [&](dragdata&, host::WParam) -> host::LResult {
        during = host::InputPoints().CurrentFilter();
        return 0;
    };
    CDrag drag;
    drag.Append(PreviewLine());
    Esc();
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
    EXPECT_NE(during, nullptr);
    // Together with the null check this shows that the drag put in a filter of its own, not that
    // it merely left the earlier one running.
    EXPECT_NE(during, &other);
    // The drag object still exists here, so it is the end of Dynamic that gives the filter back,
    // not the destructor.
    EXPECT_EQ(host::InputPoints().CurrentFilter(), &other);
    (void)host::InputPoints().RevokeFilter(&other);
}

TEST_F(DragTest, TheUsersElevationSurvivesTheDragObject)
{
    struct Case {
        const char* name;
        bool run;
        double duringDrag;  // what a handler sets while the drag runs
    };
    const Case cases[] = {
        {"never run", false, 0.0},
        {"run, elevation left alone", true, 5.0},
        {"run, a handler changed the elevation", true, 9.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(host::SetVarReal(L"ELEVATION", 5.0), host::Status::Normal);
        {
            RecordingWindow owner("owner");
            // Runs only in the cases with a click. In the last one it sets 9.0 in mid-drag, and
            // the user's 5.0 must still come back.
            owner.replies[DRAGMSG_ACCEPT] = [&](dragdata&, host::WParam) -> host::LResult {
                (void)host::SetVarReal(L"ELEVATION", c.duringDrag);
                return 0;
            };
            // Created after ELEVATION is set to 5.0 and destroyed at the end of this block, before
            // the value is read.
            CDrag drag;
            drag.Append(PreviewLine());
            if (c.run) {
                Click(1, 1);
                EXPECT_EQ(drag.Dynamic(&owner, L"P"), 0);
            }
        }
        EXPECT_DOUBLE_EQ(host::GetVarReal(L"ELEVATION"), 5.0);
    }
}

TEST_F(DragTest, CommandsAreOnAgainAfterAnOptionHandler)
{
    RecordingWindow owner("owner");
    // Starts at -1 so that a handler that was never called is not mistaken for a refused command,
    // which gives 0.
    int switchDuringHandler = -1;
    owner.replies[DRAGMSG_OPTION] = [&](dragdata&, host::WParam) -> host::LResult {
        switchDuringHandler = ApiComn_sendCommand(L"LINE", false, false, false) ? 1 : 0;
        // Leaving by an exception is the hard case: commands must come on again although the
        // handler never returns, and the drag ends with -1.
        throw std::runtime_error("option failed");
    };
    CDrag drag;
    drag.Append(PreviewLine());
    drag.AddOption(L"X", L"TX");
    Type(L"X");
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
    EXPECT_EQ(switchDuringHandler, 0);
    EXPECT_TRUE(ApiComn_sendCommand(L"LINE", false, false, false));
}

}  // namespace
}  // namespace hostutil_drag_test
