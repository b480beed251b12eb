/*
 * Exercises the one shared Printer() with hand-made settings on a system that has no printer.
 * SetPrinter puts a device on its list, later calls read or change that device's settings, and
 * Refresh() rebuilds the list and so empties it again. As that object outlives the single test,
 * tests set the printer they need first. The last group replaces CreateDCA, and one test
 * GetDefaultPrinterA, to see how device contexts are asked for and kept.
 */
#include <ryx/platform/ui/printer.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

#include <cstring>

namespace ryx::test {
namespace {

/// Printer settings in global memory, as a printer dialog hands them over.
TGlobalMemory Settings(short copies, DWORD fields = DM_COPIES, std::size_t size = sizeof(DEVMODEA),
                       WORD driverExtra = 0) {
    TGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size));
    // A smaller block stays zeroed, as writing the fields would run past its end.
    if (size >= sizeof(DEVMODEA)) {
        auto* mode = static_cast<DEVMODEA*>(GlobalLock(memory.get()));
        std::strcpy(reinterpret_cast<char*>(mode->dmDeviceName), "Office");
        mode->dmSize = sizeof(DEVMODEA);
        mode->dmFields = fields;
        mode->dmCopies = copies;
        // Only claims that many bytes after the structure; whether size has room for them is up to
        // the caller.
        mode->dmDriverExtra = driverExtra;
        GlobalUnlock(memory.get());
    }
    return memory;
}

// Reads the block itself and not Printer().Copies(), to show that a change has reached the memory.
// The value is copied out before the unlock, after which the pointer may no longer be used.
short CopiesIn(HGLOBAL memory) {
    const auto* mode = static_cast<const DEVMODEA*>(GlobalLock(memory));
    const short copies = mode->dmCopies;
    GlobalUnlock(memory);
    return copies;
}

const TPrinterDevice kOffice{"Office", "winspool", "LPT1:"};

// The test bed's Wine has no printer: what a program without one meets.
TEST(PrinterTest, WithoutAPrinterEveryUseRaises) {
    ASSERT_TRUE(Printer().Printers().empty());
    EXPECT_THROW(Printer().PrinterIndex(), EPrinter);
    EXPECT_THROW(Printer().Device(), EPrinter);
    EXPECT_THROW(Printer().DeviceMode(), EPrinter);
    EXPECT_THROW(Printer().Copies(), EPrinter);
    EXPECT_THROW(Printer().Handle(), EPrinter);
    EXPECT_THROW(Printer().SetPrinterIndex(0), EPrinter);
    // -1 is the one negative index that is accepted, even without a printer, as the next call
    // shows.
    EXPECT_THROW(Printer().SetPrinterIndex(-2), EPrinter);

    Printer().SetPrinterIndex(-1);
    Printer().Refresh();
    EXPECT_TRUE(Printer().Printers().empty());
    EXPECT_THROW(Printer().Handle(), EPrinter);
}

TEST(PrinterTest, APrinterThatIsSetJoinsTheListWithItsSettings) {
    TGlobalMemory settings = Settings(3);
    // Kept before the move empties settings, to check later that the printer holds this very block
    // and not a copy.
    HGLOBAL handed = settings.get();
    Printer().SetPrinter(kOffice, std::move(settings));
    EXPECT_EQ(Printer().Printers(), std::vector<std::string>{"Office"});
    EXPECT_EQ(Printer().PrinterIndex(), 0);
    EXPECT_EQ(Printer().Device(), kOffice);
    EXPECT_EQ(Printer().DeviceMode(), handed);
    EXPECT_EQ(Printer().Copies(), 3);

    Printer().SetCopies(2);
    EXPECT_EQ(Printer().Copies(), 2);
    EXPECT_EQ(CopiesIn(Printer().DeviceMode()), 2);
    // 32768 does not fit the short in dmCopies; it is refused and the earlier 2 stays.
    EXPECT_THROW(Printer().SetCopies(SHRT_MAX + 1), EPrinter);
    EXPECT_EQ(Printer().Copies(), 2);
    // A print dialog that leaves the number unset hands on 0.
    for (const int unset : {0, -3}) {
        // Starts from 2 in each round, so the 1 found below must come from the unset value and not
        // from the round before.
        Printer().SetCopies(2);
        Printer().SetCopies(unset);
        EXPECT_EQ(CopiesIn(Printer().DeviceMode()), 1) << unset;
    }

    // The same device again takes its place, with the new settings.
    Printer().SetPrinter({"office", "winspool", "lpt1:"}, Settings(5));
    // "office" on "lpt1:" counts as the same device, so case does not matter in the comparison.
    EXPECT_EQ(Printer().Printers().size(), 1U);
    EXPECT_EQ(Printer().Copies(), 5);
    // Another port makes another device: it is added and becomes the current one, and as the list
    // holds names only, "Office" appears twice.
    Printer().SetPrinter({"Office", "winspool", "FILE:"}, Settings(1));
    EXPECT_EQ(Printer().Printers(), (std::vector<std::string>{"Office", "Office"}));
    EXPECT_EQ(Printer().PrinterIndex(), 1);

    Printer().Refresh();
    EXPECT_TRUE(Printer().Printers().empty());
}

TEST(PrinterTest, SettingsWithoutTheNumberOfCopies) {
    // dmCopies holds 9, but dmFields does not mark it as valid, so it is passed over and 1 is
    // given.
    Printer().SetPrinter(kOffice, Settings(9, 0));
    EXPECT_EQ(Printer().Copies(), 1);
    Printer().SetCopies(4);
    EXPECT_EQ(Printer().Copies(), 4);

    // Too small to be settings at all.
    Printer().SetPrinter(kOffice, Settings(0, 0, 8));
    // The block has 8 bytes, less than a DEVMODEA, so both reading and setting the copies raise.
    EXPECT_THROW(Printer().Copies(), EPrinter);
    EXPECT_THROW(Printer().SetCopies(2), EPrinter);
}

// Windows gives neither settings nor a device context for a printer that it does not know.
TEST(PrinterTest, APrinterThatWindowsCannotUseRaisesWhenItIsUsed) {
    // Setting a printer without settings is accepted; the error comes only when they are needed.
    Printer().SetPrinter(kOffice, nullptr);
    EXPECT_EQ(Printer().DeviceMode(), nullptr);
    EXPECT_THROW(Printer().Copies(), EPrinter);
    Printer().SetPrinter(kOffice, Settings(2));
    // Catches by hand because the message is checked as well; the line after Handle() is reached
    // only if nothing was raised.
    try {
        Printer().Handle();
        ADD_FAILURE() << "A device context for a printer that is not there";
    } catch (const EPrinter& error) {
        EXPECT_EQ(error.Message(), "The printer Office cannot be used");
    }
    EXPECT_EQ(Printer().Copies(), 2);
}

/// A device context for any printer, and the settings that it was asked with.
class PrinterDeviceContextTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the printer is dropped while CreateDCA is still
    // replaced.
    ~PrinterDeviceContextTest() override { Printer().Refresh(); }

    int Made = 0;
    const DEVMODEA* Asked = nullptr;
    // Declared after Made and Asked, which it writes to, so it is taken away before them. A memory
    // device context plays the printer's.
    const TFakeCall<decltype(CreateDCA)> create_{"CreateDCA", [this](LPCSTR, LPCSTR, LPCSTR, const DEVMODEA* mode) {
                                                     ++Made;
                                                     Asked = mode;
                                                     return CreateCompatibleDC(nullptr);
                                                 }};
};

// The structure and its driver part must fit the block together. With 64 bytes behind the
// structure a part of 64 is handed on, one of 65 is not; the device context is then asked for with
// null settings.
TEST_F(PrinterDeviceContextTest, SettingsLargerThanTheirMemoryAreNotHandedOn) {
    const struct {
        const char* Name;
        std::size_t Size;
        WORD DriverExtra;
        bool HandedOn;
    } cases[] = {
        {"without a driver's part", sizeof(DEVMODEA), 0, true},
        {"with the driver's part", sizeof(DEVMODEA) + 64, 64, true},
        {"with more driver's part than memory", sizeof(DEVMODEA) + 64, 65, false},
        {"with a driver's part and no memory for it", sizeof(DEVMODEA), 4096, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Printer().SetPrinter(kOffice, Settings(2, DM_COPIES, c.Size, c.DriverExtra));
        EXPECT_NE(Printer().Handle(), nullptr);
        // Setting the printer anew makes Handle() ask again, so Asked belongs to this row.
        EXPECT_EQ(Asked != nullptr, c.HandedOn);
    }
}

TEST_F(PrinterDeviceContextTest, TheDefaultPrinterNamedByItsPlaceKeepsItsDeviceContext) {
    const TFakeCall<decltype(GetDefaultPrinterA)> standard("GetDefaultPrinterA", [](LPSTR name, LPDWORD size) {
        constexpr char kName[] = "Office";
        // Follows the usual two steps: without a buffer, or with one under 7 bytes ("Office" and
        // its terminator), it reports the size needed and fails, so the caller can ask again.
        if (!name || *size < sizeof kName) {
            *size = sizeof kName;
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        std::strcpy(name, kName);
        *size = sizeof kName;
        return TRUE;
    });
    Printer().SetPrinter(kOffice, nullptr);
    // Selects the default printer, which is then found in the list under its name.
    Printer().SetPrinterIndex(-1);
    ASSERT_EQ(Printer().PrinterIndex(), 0);
    HDC first = Printer().Handle();
    // Choosing by its place the printer that is already current must not cost the device context:
    // the handle stays the same and CreateDCA has run once.
    Printer().SetPrinterIndex(Printer().PrinterIndex());
    EXPECT_EQ(Printer().Handle(), first);
    EXPECT_EQ(Made, 1);
    EXPECT_EQ(Printer().PrinterIndex(), 0);
}

}  // namespace
}  // namespace ryx::test
