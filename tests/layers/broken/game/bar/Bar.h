#pragma once
// The bar, above the cars.
