#pragma once

// All that a test needs. tests/README.md gives an overview.

#include "support/event_log.h"
#include "support/printing.h"
#include "support/round_trip.h"
#include "support/runner/timers.h"
#include "support/snapshot.h"
#include "support/sound.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
