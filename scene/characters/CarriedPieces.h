#pragma once
// The body-less produce pieces that carried stacks are made of, one template per carried kind
// (0 to 16) at the path the goods table gives.

// Registers every carried piece's template (idempotent).
void RegisterCarriedPieces();
