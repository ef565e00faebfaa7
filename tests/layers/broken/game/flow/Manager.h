#pragma once
// The area manager, above the farm.
