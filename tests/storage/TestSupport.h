#pragma once
// Helpers of the storage tests: a temporary folder on the real disk, and the log capture.
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
