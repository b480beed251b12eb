/*
 * Declares the benchmark's entry points, grouped by what they exercise. All take no arguments and
 * return their figures by value, so one function pointer type fits them all.
 */
#pragma once

// The cases. Each measures the library and its baseline; main.cpp holds their limits.

#include "measure.h"

namespace ryx::bench {

TFigures RepaintButtons();
TFigures OpenAndCloseButtons();
TFigures ReadButtons();

TFigures RepaintGradient();
TFigures RepaintLabels();

TFigures GreyAndMask();
TFigures CompressAndExpand();
TFigures LoadList();

TFigures StartHello();

TFigures LoadShowAndPageMemo();
TFigures TypeIntoMemo1MB();
TFigures TypeIntoMemo5MB();
TFigures FillAndScrollList();
TFigures FillFontCombo();
TFigures OpenAndScrollButtonBar();

TFigures ButtonHeap();
TFigures ButtonGdiObjects();

TFigures DragSplitter();
TFigures RepaintCalendar();

TFigures SearchFilesByMask();
TFigures SearchFilesByContent();
TFigures MoveStyledForm();
TFigures OpenAndCloseMessageBox();

TFigures ScrollBoundForm();
// Its baseline is the same bound form over records in memory, not unbound controls.
TFigures ScrollBoundFormOverODBC();

}  // namespace ryx::bench
