#pragma once
// The templates the farming code loads by path: the planting plot, the plant and the produce of
// every producing kind (0 to 13) at the goods table's paths, and the ranch animals that stand on
// bought animal fields. The body-less produce pieces are the carried pieces of scene/characters.

class AreaContext;

void RegisterFarmTemplates();
// Points the area manager's seed and produce lists (kinds 0 to 13) at the templates above.
void FillFarmRegistries(AreaContext& context);
