#pragma once

namespace sw {

// Uniform numbers in [0, 1). The game reseeds from the clock before every draw it makes.
class Random {
  public:
    virtual ~Random() = default;
    virtual void reseedFromClock() = 0;
    virtual double next() = 0;
};

// A whole number a..b: int(r * (b - a + 1)) + a, drawn after a fresh seed.
int randomInt(Random& r, int a, int b);

} // namespace sw
