// Shows that each guard of the test runner fires: a second copy of this program commits one fault, and must report it.

#include <ryx/platform/runtime/win32.h>

#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace ryx::test {
namespace {

using testing::HasSubstr;

/// Hides a value from the compiler, which would refuse to build these faults.
template <typename T>
T Opaque(T value) {
    volatile T copy = value;
    return copy;
}

// The block has indices 0 to 7, so 8 hits the first byte past its end and -1 the byte just before
// its start. It is still freed, which leaves the stray write as the one fault.
void WriteAt(int index) {
    char* block = new char[8];
    Opaque(block)[index] = 1;
    delete[] block;
}

template <typename T>
T* Freed() {
    T* object = new T();
    delete Opaque(object);
    return object;
}

HWND MakeWindow() {
    return CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
}

// MoveWindow sends its messages straight to the window procedure, so the read of address 8 happens
// beneath that system call.
void CrashInWindowProcedure() {
    const WNDPROC crash = [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return *Opaque(reinterpret_cast<int*>(8)); };
    const HWND window = MakeWindow();
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(crash));
    MoveWindow(window, 0, 0, 30, 30, TRUE);
}

struct TFault {
    const char* Name;
    void (*Commit)();
    const char* Report;
};

// The registered tests keep references to these entries, which therefore have to last as long as
// the program. A name also goes unquoted into a command line, so it is kept to letters.
const TFault kFaults[] = {
    {"Overrun", [] { WriteAt(8); }, "write past the end of a block"},
    {"Underrun", [] { WriteAt(-1); }, "write before the start of a block"},
    {"WriteAfterFree", [] { *Freed<int>() = 1; }, "write to a freed block"},
    {"ReadAfterFree", [] { Opaque(**Freed<char*>()); }, "access violation"},
    {"SecondDelete", [] { delete Freed<int>(); }, "second delete"},
    {"WrongDelete", [] { delete Opaque(new int[2]); }, "delete does not match new"},
    {"Overflow", [] { Opaque(Opaque(INT_MAX) + 1); }, "undefined behaviour"},
    {"BadIndex", [] { Opaque(std::vector<int>(2)[2]); }, "abort"},
    {"CrashInWindowProcedure", CrashInWindowProcedure, "access violation"},
    {"Hang", [] { Sleep(INFINITE); }, "hang"},
    {"MemoryLeak", [] { Opaque(new char[123]); }, "a block of 123 bytes"},
    {"BrushLeak", [] { CreateSolidBrush(0); }, "a handle from CreateSolidBrush"},
    {"DeviceContextLeak", [] { GetDC(nullptr); }, "a handle from GetDC"},
    {"WindowLeak", [] { MakeWindow(); }, "a handle from CreateWindowExA"},
    {"TimerLeft", [] { SetTimer(nullptr, 0, 60'000, nullptr); }, "Left 1 timers running."},
    {"CaretLeft", [] { CreateCaret(MakeWindow(), nullptr, 1, 10); }, "Left a caret behind."},
};

// GoogleTest finds this by the argument's type, and PrintToStringParamName names the cases with
// it: the first one ends in /Overrun.
void PrintTo(const TFault& fault, std::ostream* out) {
    *out << fault.Name;
}

class TFaultyTest : public testing::Test {
public:
    explicit TFaultyTest(const TFault& fault) : fault_(fault) {}

    void TestBody() override { fault_.Commit(); }

private:
    const TFault& fault_;
};

// Runs while globals are initialised, before main, so the tests exist by the time GoogleTest picks
// those to run. Without the variable nothing is registered, and an ordinary run doesn't commit the
// faults itself.
const bool kIsSecondCopy = [] {
    if (!std::getenv("RYX_COMMIT_FAULTS")) return false;
    for (const TFault& fault : kFaults) {
        testing::RegisterTest("Fault", fault.Name, nullptr, nullptr, __FILE__, __LINE__,
                              [&fault] { return new TFaultyTest(fault); });
    }
    return true;
}();

class Guard : public testing::TestWithParam<TFault> {};

TEST_P(Guard, FailsTheTestThatCommitsTheFault) {
    const std::string name = std::string("Fault.") + GetParam().Name;
    // Sleep(INFINITE) ends only by the timeout, so that case gets a short one; the others have
    // longer to fail by their own fault.
    const std::string timeout = name == "Fault.Hang" ? "2" : "20";
    const TTempFolder folder;
    // No blank stands before an ampersand, as the shell would make it part of the value. The
    // redirection of the error stream comes after the file, so that both streams go there.
    const std::string command = "set RYX_COMMIT_FAULTS=1& set RYX_TEST_COUNTS=NUL& set RYX_TEST_TIMEOUT=" + timeout +
                                "& \"" + _pgmptr + "\" --gtest_filter=" + name + " >" + folder.Path("output") + " 2>&1";

    EXPECT_NE(std::system(command.c_str()), 0);
    const std::string output = folder.Read("output");
    EXPECT_THAT(output, HasSubstr(name));
    EXPECT_THAT(output, HasSubstr(GetParam().Report));
    // What the thread still holds was not made at one place.
    if (!std::string_view(GetParam().Report).starts_with("Left ")) {
        EXPECT_THAT(output, HasSubstr("stack: 0x"));
    }
}

INSTANTIATE_TEST_SUITE_P(Runner, Guard, testing::ValuesIn(kFaults), testing::PrintToStringParamName());

// The body doesn't look for leaks itself: the test passes only if the runner's guards stay silent.
// The brush from GetSysColorBrush belongs to the system, so it isn't deleted.
TEST(Runner, DoesNotBlameATestForWhatTheSystemKeeps) {
    SCOPED_TRACE("a trace, which GoogleTest keeps room for");
    const HWND window = MakeWindow();
    SetFocus(window);
    const HDC dc = GetDC(window);
    const RECT all{0, 0, 20, 20};
    EXPECT_TRUE(FillRect(dc, &all, GetSysColorBrush(COLOR_INFOBK)));
    ReleaseDC(window, dc);
    DeleteObject(CreatePen(PS_NULL, 0, 0));
    DestroyWindow(window);
}

}  // namespace
}  // namespace ryx::test
