#pragma once

// All that a test needs. tests/README.md gives an overview.

#include <ryx/platform/runtime/exception.h>

#include "support/caret.h"
#include "support/event_log.h"
#include "support/file_drop.h"
#include "support/form_fixture.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/notification_area.h"
#include "support/printing.h"
#include "support/pump.h"
#include "support/random_steps.h"
#include "support/reported_errors.h"
#include "support/round_trip.h"
#include "support/runner/timers.h"
#include "support/second_process.h"
#include "support/snapshot.h"
#include "support/sound.h"
#include "support/system_dialog.h"
#include "support/temp_folder.h"
#include "support/throw_away_profile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
