#pragma once
// The bar's own interface pictures: the review's three faces, the boil dial and its needle, the
// drain clock and gauge, and the recipe card.
void RegisterBarSprites();
