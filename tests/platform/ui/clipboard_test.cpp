/*
 * Tests the clipboard class against the system's own clipboard calls, so that a mistake made alike
 * in writing and reading can't hide. Text passes between one-byte strings and the Unicode format
 * in both directions, and a second thread holds the clipboard open to force the failures.
 */
#include <ryx/platform/ui/clipboard.h>

#include <ryx/platform/ui/application.h>

#include "support/test_bed.h"

#include <future>
#include <thread>

namespace ryx::test {
namespace {

/// What another program would read: the system's own calls, without the class.
std::wstring SystemsUnicodeText() {
    if (!OpenClipboard(nullptr)) return L"(not open)";
    std::wstring text;
    if (HGLOBAL memory = GetClipboardData(CF_UNICODETEXT)) {
        // The memory stays the clipboard's property: the text is copied out before closing, and
        // nothing is freed.
        text = static_cast<const wchar_t*>(GlobalLock(memory));
        GlobalUnlock(memory);
    }
    CloseClipboard();
    return text;
}

void PutUnicodeText(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(Application().Handle()));
    EmptyClipboard();
    // SetClipboardData wants movable memory and takes it over, so it is not freed here. The extra
    // character is the closing zero.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

TEST(Clipboard, TextGoesToTheSystemAndComesBack) {
    Clipboard().SetAsText(
        "Gr\xFC\xDF"
        "e\r\nzwei");
    EXPECT_TRUE(Clipboard().HasFormat(CF_TEXT));
    EXPECT_TRUE(Clipboard().HasFormat(CF_UNICODETEXT));
    EXPECT_EQ(SystemsUnicodeText(), L"Gr\u00FC\u00DFe\r\nzwei");
    EXPECT_EQ(Clipboard().AsText(),
              "Gr\xFC\xDF"
              "e\r\nzwei");

    PutUnicodeText(L"caf\u00E9");
    EXPECT_EQ(Clipboard().AsText(), "caf\xE9");

    // A zero ends the text: of the 7 characters given, 3 come back.
    Clipboard().SetAsText(std::string_view("cut\0off", 7));
    EXPECT_EQ(Clipboard().AsText(), "cut");
}

TEST(Clipboard, AnEmptyClipboardHasNoText) {
    Clipboard().SetAsText("something");
    Clipboard().Clear();
    EXPECT_FALSE(Clipboard().HasFormat(CF_TEXT));
    EXPECT_EQ(Clipboard().AsText(), "");

    Clipboard().SetAsText("");
    EXPECT_TRUE(Clipboard().HasFormat(CF_TEXT));
    EXPECT_EQ(Clipboard().AsText(), "");
}

TEST(Clipboard, RaisesWhileAnotherThreadHoldsItAndWorksAfterwards) {
    Clipboard().SetAsText("before");
    std::promise<void> opened;
    std::promise<void> release;
    // The thread that opens the clipboard has to close it too, so the promises keep it waiting
    // until both calls have thrown.
    std::thread holder([&] {
        OpenClipboard(nullptr);
        opened.set_value();
        release.get_future().wait();
        CloseClipboard();
    });
    opened.get_future().wait();
    EXPECT_THROW(Clipboard().SetAsText("during"), EClipboardException);
    EXPECT_THROW(Clipboard().AsText(), EClipboardException);
    release.set_value();
    holder.join();

    EXPECT_EQ(Clipboard().AsText(), "before");
    Clipboard().SetAsText("after");
    EXPECT_EQ(Clipboard().AsText(), "after");
}

}  // namespace
}  // namespace ryx::test
