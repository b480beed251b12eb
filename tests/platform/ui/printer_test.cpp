#include <ryx/platform/ui/printer.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

// The test bed's Wine has no printer: what a program without one meets.
TEST(PrinterTest, WithoutAPrinterEveryUseRaises) {
    ASSERT_TRUE(Printer().Printers().empty());
    EXPECT_THROW(Printer().PrinterIndex(), EPrinter);
    EXPECT_THROW(Printer().Handle(), EPrinter);
    EXPECT_THROW(Printer().SetPrinterIndex(0), EPrinter);
    EXPECT_THROW(Printer().SetPrinterIndex(-2), EPrinter);

    Printer().SetPrinterIndex(-1);
    Printer().Refresh();
    EXPECT_TRUE(Printer().Printers().empty());
    EXPECT_THROW(Printer().Handle(), EPrinter);
}

}  // namespace
}  // namespace ryx::test
