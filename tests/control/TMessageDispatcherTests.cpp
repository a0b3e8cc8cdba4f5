// TMessageDispatcherTests: hooking, the order and results of offers, and freeing at WM_DESTROY, on real windows.
#include "ControlTest.h"

#include "control/TBtnGroup.h"
#include "control/TMessageDispatcher.h"
#include "control/TSubClass.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

using Strings = std::vector<std::string>;

// Another number, which the fixture's windows answer through DefWindowProcA.
constexpr UINT kUnregistered = WM_APP + 2;

using DispatcherTest = ControlTest;

// The A variant matches the ANSI procedures used here: asked through the other character set,
// Windows may return a special handle instead of the procedure's address, and the comparisons with
// function addresses below would fail.
LONG_PTR ProcedureOf(HWND window)
{
    return GetWindowLongPtrA(window, GWLP_WNDPROC);
}

LONG_PTR Cell(const void* reference)
{
    return reinterpret_cast<LONG_PTR>(reference);
}

// Counts all matches, where IndexOf would stop at the first, so that a duplicate left in a table
// shows up.
std::int32_t Occurrences(const TIntegerList& list, LONG_PTR value)
{
    std::int32_t found = 0;
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        found += list.Get(i) == value ? 1 : 0;
    }
    return found;
}

TEST_F(DispatcherTest, AttachingHooksAWindowOnceAndKeepsTheProcedureFoundFirst)
{
    HWND window = OpenParent();
    // Recorders made with a bare new are freed by the dispatcher when their window is destroyed; a
    // test deletes one only to play its owner.
    auto* first = new TRecorder(window, "A");
    auto* second = new TRecorder(window, "B");

    EXPECT_EQ(ProcedureOf(window), reinterpret_cast<LONG_PTR>(&SubClassWndProc));
    // Read through the pointer-wide window word: the whole address, not its low 32 bits.
    EXPECT_EQ(Dispatcher->OldProcOf(window), &MessageLog::WindowProc);
    EXPECT_EQ(Occurrences(Dispatcher->Handles, Cell(window)), 1);
    EXPECT_EQ(Occurrences(Dispatcher->SubClasses, Cell(first)), 1);
    EXPECT_EQ(Occurrences(Dispatcher->SubClasses, Cell(second)), 1);

    // A second hook would have recorded SubClassWndProc as the previous procedure and run it again.
    EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), kPreviousAnswer);
    EXPECT_EQ(Events(), (Strings{"prev"}));
}

// The previous procedure runs before the recorder, and its answer stands as the result unless a
// handler answers nonzero. The distinct values 7 and 8 would show up a swap of the two parameters.
TEST_F(DispatcherTest, TheWindowsOwnProcedureSeesEveryMessageFirstAndUnchanged)
{
    HWND window = OpenParent();
    (new TRecorder(window, "A"))->Register(kProbe);
    Log().Clear();
    Log().Only({kProbe});

    EXPECT_EQ(SendMessageA(window, kProbe, 7, 8), kPreviousAnswer);
    EXPECT_TRUE(Log().Matches({Msg(kProbe).To(window).WParam(7).LParam(8)}));
    EXPECT_EQ(Events(), (Strings{"prev", "A"}));
}

struct AnswerRow {
    std::string name;
    LRESULT first;
    LRESULT second;
    LRESULT expected;
    Strings events;
};

void PrintTo(const AnswerRow& row, std::ostream* out)
{
    *out << row.name;
}

class DispatcherAnswerTest : public ControlTest, public ::testing::WithParamInterface<AnswerRow> {};

// The walk stops at the first nonzero answer and returns it. B is attached first but registered
// last, so a walk in order of attachment would list B before A.
TEST_P(DispatcherAnswerTest, TheFirstNonzeroAnswerInRegistrationOrderWins)
{
    const AnswerRow& row = GetParam();
    HWND window = OpenParent();
    // Attached in one order and registered in the other: registration decides.
    auto* second = new TRecorder(window, "B");
    auto* first = new TRecorder(window, "A");
    first->Register(kProbe).Answer = row.first;
    second->Register(kProbe).Answer = row.second;

    EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), row.expected);
    EXPECT_EQ(Events(), row.events);
}

// A's 5 ends the walk before B's 7 is asked for; with A at 0, B's 7 becomes the result; with both
// at 0, the value the previous procedure returned is passed back.
INSTANTIATE_TEST_SUITE_P(
    TMessageDispatcher, DispatcherAnswerTest,
    ::testing::Values(AnswerRow{"FirstAnswersAndTheSecondIsNotAsked", 5, 7, 5, {"prev", "A"}},
                      AnswerRow{"FirstPassesAndTheSecondAnswers", 0, 7, 7, {"prev", "A", "B"}},
                      AnswerRow{"NoneAnswersAndThePreviousResultStands", 0, 0, kPreviousAnswer, {"prev", "A", "B"}}),
    [](const auto& row) { return row.param.name; });

// Registrations are not merged: two for the same number make two entries, and each is offered in
// turn as long as the answers are zero.
TEST_F(DispatcherTest, AnObjectRegisteredTwiceIsOfferedTheMessageTwice)
{
    HWND window = OpenParent();
    (new TRecorder(window, "A"))->Register(kProbe).Register(kProbe);
    SendMessageA(window, kProbe, 0, 0);
    EXPECT_EQ(Events(), (Strings{"prev", "A", "A"}));
}

// The number is registered, so the message does set off a search; that search must pass over both
// the object on the other window and the one on this window that registered nothing.
TEST_F(DispatcherTest, OnlyHandlersOfTheReceivingWindowAreOffered)
{
    HWND window = OpenParent();
    HWND other = OpenParent();
    (new TRecorder(other, "Other"))->Register(kProbe);
    new TRecorder(window, "Unregistered");

    EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), kPreviousAnswer);
    EXPECT_EQ(Events(), (Strings{"prev"}));
}

// Registering only marks the snapshot stale through Dirty; it is brought up to date when a
// registered number arrives. Dirty therefore stays set after the first send and clears after the
// second.
TEST_F(DispatcherTest, AnUnregisteredNumberReachesOnlyThePreviousProcedureAndLeavesTheSnapshotAlone)
{
    HWND window = OpenParent();
    (new TRecorder(window, "A"))->Register(kProbe);
    ASSERT_TRUE(Dispatcher->Dirty);

    Log().Clear();
    EXPECT_EQ(SendMessageA(window, kUnregistered, 3, 4), 0);
    EXPECT_EQ(Log().Count(kUnregistered, window), 1u);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Dispatcher->Dirty) << "a number nobody registered refreshes nothing";

    SendMessageA(window, kProbe, 0, 0);
    EXPECT_FALSE(Dispatcher->Dirty);
}

TEST_F(DispatcherTest, AnObjectFreedByItsOwnerIsForgottenWhileItsWindowStaysHooked)
{
    HWND window = OpenParent();
    auto* freed = new TRecorder(window, "A");
    // Two registrations give A two entries in Handlers, so the zero count below shows that both
    // went, not only the first.
    freed->Register(kProbe).Register(kUnregistered);
    (new TRecorder(window, "B"))->Register(kProbe);
    SendMessageA(window, kProbe, 0, 0);
    ASSERT_FALSE(Dispatcher->Dirty);
    Events().clear();

    // Taken before the delete, because a pointer's value may not be relied on afterwards; from
    // here on it is only a number to look for.
    const LONG_PTR freedCell = Cell(freed);
    delete freed;
    EXPECT_EQ(Occurrences(Dispatcher->SubClasses, freedCell), 0);
    EXPECT_EQ(Occurrences(Dispatcher->Handlers, freedCell), 0);
    EXPECT_TRUE(Dispatcher->Dirty);
    EXPECT_TRUE(Dispatcher->IsSubclassed(window));
    EXPECT_EQ(ProcedureOf(window), reinterpret_cast<LONG_PTR>(&SubClassWndProc));

    EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), kPreviousAnswer);
    EXPECT_EQ(Events(), (Strings{"~A", "prev", "B"}));
}

// A and C register for WM_DESTROY, yet neither is offered it. The previous procedure handles the
// message, then the window's objects are freed from the last attached to the first, and the hook
// is taken off before WM_NCDESTROY arrives.
TEST_F(DispatcherTest, WmDestroyIsOfferedToNobodyAndFreesTheLaterAttachedFirst)
{
    HWND window = OpenParent();
    (new TRecorder(window, "A"))->Register(WM_DESTROY).Register(kProbe);
    new TRecorder(window, "B");
    (new TRecorder(window, "C"))->Register(WM_DESTROY);
    LONG_PTR procedureAtDestroy = 0;
    LONG_PTR procedureAtNcDestroy = 0;
    // The procedure is read from inside the handler because the window no longer exists once
    // DestroyWindow returns.
    Log().SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_DESTROY) {
            Events().push_back("prev destroy");
            procedureAtDestroy = ProcedureOf(hwnd);
        } else if (message == WM_NCDESTROY) {
            Events().push_back("prev ncdestroy");
            procedureAtNcDestroy = ProcedureOf(hwnd);
        }
        return std::nullopt;
    });

    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_EQ(Events(), (Strings{"prev destroy", "~C", "~B", "~A", "prev ncdestroy"}));
    EXPECT_EQ(procedureAtDestroy, reinterpret_cast<LONG_PTR>(&SubClassWndProc))
        << "the previous procedure handles WM_DESTROY while the hook is still in place";
    EXPECT_EQ(procedureAtNcDestroy, reinterpret_cast<LONG_PTR>(&MessageLog::WindowProc))
        << "the window's last messages go straight to its own procedure";
    EXPECT_FALSE(Dispatcher->IsSubclassed(window));
    EXPECT_EQ(Dispatcher->OldProcOf(window), nullptr);
}

// Registration order, not attachment order, puts the snapshot at C, A, B, B. When A frees B, both
// remaining entries name a dead object, so the walk must know that an entry is still attached
// before calling it.
TEST_F(DispatcherTest, AHandlerThatFreesAnotherDuringTheWalkNeverCallsIt)
{
    HWND window = OpenParent();
    auto* first = new TRecorder(window, "A");
    auto* victim = new TRecorder(window, "B");
    (new TRecorder(window, "C"))->Register(kProbe);
    first->Register(kProbe);
    victim->Register(kProbe).Register(kProbe);
    // The snapshot is taken now, and B stands in it twice after A.
    SendMessageA(window, kProbe, 0, 0);
    Events().clear();
    first->Action = [victim] { delete victim; };

    // The sanitizer build reports any call into the freed object.
    EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), kPreviousAnswer);
    EXPECT_EQ(Events(), (Strings{"prev", "C", "A", "~B"}));

    // The action still holds the freed pointer; left in place, it would delete B a second time on
    // the next message.
    first->Action = nullptr;
    Events().clear();
    SendMessageA(window, kProbe, 0, 0);
    EXPECT_EQ(Events(), (Strings{"prev", "C", "A"}));
}

// What the first of three handlers, A, B and C, does to the registrations while one message is offered: the
// walk never calls an object freed in it, never skips one still attached, and offers what was attached or
// registered during it from the next message on.
struct ChangeDuringWalkRow {
    const char* name;
    // The pointers come by reference so that a row can null the ones it frees. The lambdas in the
    // rows capture nothing, since only then do they convert to a plain function pointer.
    void (*change)(HWND window, TRecorder*& a, TRecorder*& b, TRecorder*& c);
    Strings during;
    Strings after;
};

void PrintTo(const ChangeDuringWalkRow& row, std::ostream* out)
{
    *out << row.name;
}

class DispatcherChangeDuringWalkTest : public ControlTest, public ::testing::WithParamInterface<ChangeDuringWalkRow> {};

TEST_P(DispatcherChangeDuringWalkTest, FreedObjectsAreNeverCalledAndNoOtherIsSkipped)
{
    const ChangeDuringWalkRow& row = GetParam();
    HWND window = OpenParent();
    TRecorder* a = new TRecorder(window, "A");
    TRecorder* b = new TRecorder(window, "B");
    TRecorder* c = new TRecorder(window, "C");
    a->Register(kProbe);
    b->Register(kProbe);
    c->Register(kProbe);
    SendMessageA(window, kProbe, 0, 0);
    Events().clear();
    // The action runs whenever A is offered the message, so without this flag the next message
    // would repeat the change, for instance by registering A yet again.
    bool changed = false;
    a->Action = [&] {
        if (!changed) {
            changed = true;
            row.change(window, a, b, c);
        }
    };

    // The sanitizer build reports any call into a freed object.
    EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), kPreviousAnswer);
    EXPECT_EQ(Events(), row.during);
    Events().clear();
    SendMessageA(window, kProbe, 0, 0);
    EXPECT_EQ(Events(), row.after);
}

// What is registered in mid-walk waits for the next message: D in the second row and A's second
// registration in the fourth are missing from the first event list and come last in the second.
INSTANTIATE_TEST_SUITE_P(
    TMessageDispatcher, DispatcherChangeDuringWalkTest,
    ::testing::Values(ChangeDuringWalkRow{"FreesItself",
                                          [](HWND, TRecorder*& a, TRecorder*&, TRecorder*&) {
                                              delete a;
                                              a = nullptr;
                                          },
                                          {"prev", "A", "~A", "B", "C"},
                                          {"prev", "B", "C"}},
                      ChangeDuringWalkRow{"FreesTheNextAndAttachesAnotherFirst",
                                          [](HWND window, TRecorder*&, TRecorder*& b, TRecorder*&) {
                                              // Made while B is alive, so it cannot take B's address.
                                              (new TRecorder(window, "D"))->Register(kProbe);
                                              delete b;
                                              b = nullptr;
                                          },
                                          {"prev", "A", "~B", "C"},
                                          {"prev", "A", "C", "D"}},
                      ChangeDuringWalkRow{"FreesEveryLaterOne",
                                          [](HWND, TRecorder*&, TRecorder*& b, TRecorder*& c) {
                                              delete c;
                                              delete b;
                                              b = c = nullptr;
                                          },
                                          {"prev", "A", "~C", "~B"},
                                          {"prev", "A"}},
                      ChangeDuringWalkRow{"RegistersItselfAgain",
                                          [](HWND, TRecorder*& a, TRecorder*&, TRecorder*&) { a->Register(kProbe); },
                                          {"prev", "A", "B", "C"},
                                          {"prev", "A", "B", "C", "A"}},
                      ChangeDuringWalkRow{"AttachesAnObjectToAnotherWindow",
                                          [](HWND window, TRecorder*&, TRecorder*&, TRecorder*&) {
                                              // D sits on a child window, so a message sent to the
                                              // parent never reaches it. Being a child, that
                                              // window is destroyed with its parent, and D is
                                              // freed with it.
                                              HWND other =
                                                  CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, window,
                                                                  nullptr, GetModuleHandleA(nullptr), nullptr);
                                              (new TRecorder(other, "D"))->Register(kProbe);
                                          },
                                          {"prev", "A", "B", "C"},
                                          {"prev", "A", "B", "C"}}),
    [](const auto& row) { return row.param.name; });

TEST_F(DispatcherTest, AMessageSentDuringTheWalkLeavesTheWalksSnapshotInPlace)
{
    HWND window = OpenParent();
    auto* first = new TRecorder(window, "A");
    auto* second = new TRecorder(window, "B");
    first->Register(kProbe);
    second->Register(kProbe);
    (new TRecorder(window, "C"))->Register(kProbe);
    (new TRecorder(window, "E"))->Register(kUnregistered);
    SendMessageA(window, kProbe, 0, 0);
    Events().clear();
    // Freeing A, which the walk has passed, and then sending a registered message: refreshing the snapshot in
    // that nested walk would move C down into the place the outer walk has just left.
    second->Action = [first, window] {
        // In numbers: A, B, C and E stand at 0 to 3 and the outer walk is at 1. Rebuilt now, the
        // snapshot would be B, C, E, and the walk would go on to E at 2 and miss C.
        delete first;
        SendMessageA(window, kUnregistered, 0, 0);
    };

    SendMessageA(window, kProbe, 0, 0);
    EXPECT_EQ(Events(), (Strings{"prev", "A", "B", "~A", "E", "C"}));

    second->Action = nullptr;
    Events().clear();
    SendMessageA(window, kProbe, 0, 0);
    EXPECT_EQ(Events(), (Strings{"prev", "B", "C"}));
    EXPECT_FALSE(Dispatcher->Dirty) << "the change took effect at the next message after the walk";
}

// DestroyWindow sends WM_DESTROY while A's handler is still running, so A, B and C are all freed
// before control returns to the walk. The walk must then stop without reading them and still
// return the answer that the previous procedure gave earlier.
TEST_F(DispatcherTest, AHandlerThatDestroysItsWindowEndsTheWalkWithoutTouchingWhatWasFreed)
{
    HWND window = OpenParent();
    auto* first = new TRecorder(window, "A");
    first->Register(kProbe);
    (new TRecorder(window, "B"))->Register(kProbe);
    (new TRecorder(window, "C"))->Register(kProbe);
    first->Action = [window] { DestroyWindow(window); };

    EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), kPreviousAnswer);
    EXPECT_EQ(Events(), (Strings{"prev", "A", "prev destroy", "~C", "~B", "~A", "prev ncdestroy"}));
    EXPECT_FALSE(IsWindow(window));
}

// A group whose freeing shows in Events(); its buttons go after that line, in its base's destructor.
class TRecordingBtnGroup : public TBtnGroup {
public:
    using TBtnGroup::TBtnGroup;
    ~TRecordingBtnGroup() override { Events().push_back("~group"); }
};

// Destroying the parent frees late and then the group, whose base destructor destroys the buttons.
// That starts a WM_DESTROY for each button inside the parent's own, and there the button's
// recorders are freed, last attached first: "two again" before "two". An object must be freed in
// just one of these nested passes.
TEST_F(DispatcherTest, ANestedDestroyThroughASubclassedChildFreesEveryObjectOnce)
{
    HWND parent = OpenParent();
    auto* group = new TRecordingBtnGroup(parent);
    group->Bounds = RECT{10, 10, 100, 90};
    group->SetCount(3);
    const HWND button1 = reinterpret_cast<HWND>(group->Controls.Get(1));
    const HWND button2 = reinterpret_cast<HWND>(group->Controls.Get(2));
    (new TRecorder(button1, "one"))->Register(WM_COMMAND);
    new TRecorder(button2, "two");
    new TRecorder(button2, "two again");
    new TRecorder(parent, "late");

    EXPECT_TRUE(DestroyWindow(parent));
    // The buttons add no "prev destroy" of their own, since their previous procedure is not the
    // fixture's.
    EXPECT_EQ(Events(), (Strings{"prev destroy", "~late", "~group", "~one", "~two again", "~two", "prev ncdestroy"}));
    EXPECT_FALSE(IsWindow(button1));
    EXPECT_FALSE(IsWindow(button2));
    EXPECT_FALSE(Dispatcher->IsSubclassed(button1));
    EXPECT_FALSE(Dispatcher->IsSubclassed(button2));
}

// By attachment, the child's object is at 0, "other" at 1 and "keeper" at 2, and freeing starts at
// 2. The nested destroy removes entry 0, so "other" slides from 1 to 0, where the walk must still
// find it.
TEST_F(DispatcherTest, AnEntryMovedDownByANestedDestroyIsStillVisited)
{
    HWND parent = OpenParent();
    HWND child = OpenChild(parent);
    new TRecorder(child, "child");
    new TRecorder(parent, "other");
    // Freed first; destroying the child frees the object at index 0, and "other" moves down under the walk.
    (new TRecorder(parent, "keeper"))->AtDestroy = [child] { DestroyWindow(child); };

    // The analyzer loses the recorders in the dispatcher's tables, from which destroying their windows frees them.
    EXPECT_TRUE(DestroyWindow(parent)); // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): freed by the dispatcher
    // The second "prev destroy" and the first "prev ncdestroy" are the child's: its whole
    // destruction fits between ~keeper and ~other.
    EXPECT_EQ(Events(), (Strings{"prev destroy", "~keeper", "prev destroy", "~child", "prev ncdestroy", "~other",
                                 "prev ncdestroy"}));
    EXPECT_FALSE(IsWindow(child));
}

TEST_F(DispatcherTest, ProgramEndFreesTheDispatcherAndGivesHookedWindowsTheirProcedureBack)
{
    HWND window = OpenParent();
    // Freed by its owner, the object leaves its window hooked.
    auto* owned = new TRecorder(window, "A");
    delete owned;
    // The test's own tables must be all there is, or freeing the dispatcher would strand other windows.
    ASSERT_EQ(Dispatcher->SubClasses.Count(), 0);
    // The object is gone but its window is still listed, which leaves exactly one hook for
    // FreeDispatcher to undo.
    ASSERT_EQ(Dispatcher->Handles.Count(), 1);

    FreeDispatcher();
    EXPECT_EQ(Dispatcher, nullptr);
    EXPECT_EQ(ProcedureOf(window), reinterpret_cast<LONG_PTR>(&MessageLog::WindowProc));
    Events().clear();
    EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), kPreviousAnswer);
    EXPECT_EQ(Events(), (Strings{"prev"}));

    FreeDispatcher();
    EXPECT_EQ(Dispatcher, nullptr) << "freeing no dispatcher does nothing";

    // The next attached object starts a dispatcher afresh.
    auto again = std::make_unique<TRecorder>(window, "B");
    ASSERT_NE(Dispatcher, nullptr);
    EXPECT_TRUE(Dispatcher->IsSubclassed(window));
    // The unique_ptr owns this object, so it has to go while the window still exists; had
    // WM_DESTROY come first, the dispatcher would have freed it and the unique_ptr would free it
    // again.
    again.reset();
}

} // namespace
} // namespace thinwin::test
