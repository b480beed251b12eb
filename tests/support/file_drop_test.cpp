#include "support/file_drop.h"

#include <ryx/platform/system/window_hook.h>
#include <ryx/platform/ui/form.h>

#include "support/form_fixture.h"

#include <gtest/gtest.h>

#include <shellapi.h>
#include <array>

namespace ryx::test {
namespace {

using FileDrop = TFormTest;

/// What the shell's own functions read from a drop, the way a window that takes dropped files reads it.
struct TReadDrop {
    std::vector<std::string> Files;
    POINT Point{};
    bool InClient = false;
};

TReadDrop ReadDrop(HDROP drop) {
    TReadDrop read;
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        std::array<char, MAX_PATH> name{};
        DragQueryFileA(drop, index, name.data(), static_cast<UINT>(name.size()));
        read.Files.emplace_back(name.data());
    }
    read.InClient = DragQueryPoint(drop, &read.Point) != 0;
    return read;
}

TEST_F(FileDrop, TheShellReadsTheNamesAndThePoint) {
    const HDROP drop = MakeFileDrop({"C:\\a b\\one.txt", "two"}, {12, 34}, false);
    const TReadDrop read = ReadDrop(drop);
    DragFinish(drop);
    EXPECT_EQ(read.Files, (std::vector<std::string>{"C:\\a b\\one.txt", "two"}));
    EXPECT_EQ(read.Point.x, 12);
    EXPECT_EQ(read.Point.y, 34);
    EXPECT_FALSE(read.InClient);
}

TEST_F(FileDrop, AWindowGetsTheDropAndFreesIt) {
    TReadDrop read;
    const TWindowHook hook(Form().Handle(), [&](TMessage& message) {
        if (message.Msg != WM_DROPFILES) return hook.CallNext(message);
        const auto drop = reinterpret_cast<HDROP>(message.WParam);
        read = ReadDrop(drop);
        DragFinish(drop);
        message.Result = 7;
    });
    EXPECT_EQ(DropFiles(Form().Handle(), {"C:\\x.txt"}, {5, 6}, true), 7);
    EXPECT_EQ(read.Files, (std::vector<std::string>{"C:\\x.txt"}));
    EXPECT_EQ(read.Point.x, 5);
    EXPECT_TRUE(read.InClient);
}

TEST_F(FileDrop, ADropThatTheWindowDoesNotFinishIsFreedAfterwards) {
    HDROP received = nullptr;
    const TWindowHook hook(Form().Handle(), [&](TMessage& message) {
        if (message.Msg == WM_DROPFILES) received = reinterpret_cast<HDROP>(message.WParam);
        hook.CallNext(message);
    });
    DropFiles(Form().Handle(), {"C:\\x.txt"});
    ASSERT_TRUE(received);
    EXPECT_EQ(GlobalFlags(received), GMEM_INVALID_HANDLE);
}

}  // namespace
}  // namespace ryx::test
