#pragma once
// The target score of a level round: floor((201 - level) x level / 400 + 5). It rises to 30 at levels 100 and
// 101 and falls back to 1 at level 208; from level 209 on there is no target (0). The product is taken in 64 bits,
// so no level overflows it; the division is in single precision, as the curve was tuned.
int RoundTargetFor(int level);
