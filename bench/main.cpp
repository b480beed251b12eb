// Measures the library against plain Win32, and fails when a limit is missed. Arguments choose the cases whose names
// contain one of them.

#include "cases.h"

#include <ryx/package.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <span>
#include <string_view>

namespace ryx::bench {
namespace {

/// What a limit applies to: ours divided by the baseline, or ours less the baseline.
enum class TRule { Ratio, Excess };

// The defaults suit a timed case, so its row needs just a name, a function and a limit. A case
// under TRule::Excess names its rule and unit as well; the unit is only printed and converts
// nothing.
struct TCase {
    const char* Name;
    TFigures (*Measure)();
    double Limit;
    TRule Rule = TRule::Ratio;
    const char* Unit = "ms";
};

// Cases run and print in this order. Names of up to 34 characters keep the columns aligned, and
// they are also what the arguments are matched against.
constexpr TCase kCases[] = {
    {"repaint 1,000 speed buttons", RepaintButtons, 3},
    {"create, show, paint and free them", OpenAndCloseButtons, 4},
    {"read them from a form file", ReadButtons, 2},
    {"repaint a gradient panel", RepaintGradient, 2},
    {"repaint it with 200 labels", RepaintLabels, 3},
    {"grey picture and mask", GreyAndMask, 0.1},
    {"compress and expand 16 MB", CompressAndExpand, 1.25},
    {"load a list of 2,000 bitmaps", LoadList, 1.3},
    {"start hello", StartHello, 1.5},
    {"load, page and end a 5 MB memo", LoadShowAndPageMemo, 3},
    {"type 200 keys into a 1 MB memo", TypeIntoMemo1MB, 3},
    {"type 200 keys into a 5 MB memo", TypeIntoMemo5MB, 3},
    {"fill a header list, show, page", FillAndScrollList, 3},
    {"fill the font combo box", FillFontCombo, 2},
    {"heap for one speed button", ButtonHeap, 4096, TRule::Excess, "B"},
    {"GDI objects for 1,000 of them", ButtonGdiObjects, 100, TRule::Excess, ""},
    {"open a bar section, scroll to end", OpenAndScrollButtonBar, 3},
    {"drag a splitter across 4 panes", DragSplitter, 3},
    {"repaint a month calendar", RepaintCalendar, 3},
    {"search 20,000 files by mask", SearchFilesByMask, 1.5},
    {"search them by content", SearchFilesByContent, 1.5},
    {"move and resize a styled form", MoveStyledForm, 3},
    {"open and close a message box 100x", OpenAndCloseMessageBox, 3},
    {"scroll 10,000 records, 10 bound", ScrollBoundForm, 3},
    {"scroll them over ODBC on SQLite", ScrollBoundFormOverODBC, 3},
};

/// Prints the case's line, and tells whether its limit holds.
bool Run(const TCase& each) {
    const TFigures figures = each.Measure();
    const bool ratio = each.Rule == TRule::Ratio;
    // Under Ratio, 30 ms against 12 ms gives 2.5 and passes a limit of 3. Under Excess the
    // baseline is subtracted; ButtonHeap leaves it at 0, so its figure per button is held to the
    // limit directly.
    const double outcome = ratio ? figures.Ours / figures.Baseline : figures.Ours - figures.Baseline;
    // An outcome equal to the limit still holds. A ratio of 0 to 0 is not a number, compares as
    // false and is reported as missed.
    const bool holds = outcome <= each.Limit;
    const int decimals = ratio ? 3 : 0;
    const char sign = ratio ? 'x' : '+';
    // Each .* takes its number of decimals from an int ahead of the value, hence the repeated
    // argument.
    std::printf("%-34s %9.*f %-2s %9.*f %-2s %8.*f %c %6g %c  %-6s %s\n", each.Name, decimals, figures.Ours, each.Unit,
                decimals, figures.Baseline, each.Unit, decimals, outcome, sign, each.Limit, sign,
                holds ? "ok" : "MISSED", figures.Remark.c_str());
    // Shows each line as soon as its case is done, even through a pipe, and keeps it if a later
    // case fails.
    std::fflush(stdout);
    return holds;
}

// Without words every case runs. The match is case-sensitive and anywhere in the name: "memo"
// picks the three memo cases. If no name matches, nothing is measured and the result is true.
bool RunAll(std::span<char*> words) {
    std::printf("%-34s %12s %12s %10s %8s\n", "case", "ours", "baseline", "ratio", "limit");
    bool allHold = true;
    for (const TCase& each : kCases) {
        const std::string_view name = each.Name;
        const auto isInName = [name](const char* word) { return name.find(word) != std::string_view::npos; };
        // The &= does not skip its right side, so a missed limit does not keep later cases from
        // running.
        if (words.empty() || std::ranges::any_of(words, isInName)) allHold &= Run(each);
    }
    return allHold;
}

}  // namespace
}  // namespace ryx::bench

// The library object outlives all the cases. The exit code is 0 if every limit held, and 1 for a
// missed limit or an exception, which also ends the remaining cases.
int main(int argc, char** argv) try {
    const ryx::TLibrary library;
    return ryx::bench::RunAll({argv + 1, argv + argc}) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
