#pragma once
#include <cstdint>
#include <random>

namespace sw {

// Numbers nobody can foretell, for the seat tokens the relay hands out. The game's Random is seeded
// from the clock and would let a stranger work a token out; this one never is.
class Secrets {
  public:
    virtual ~Secrets() = default;
    virtual std::uint32_t draw() = 0;
};

// The system's source of unpredictable numbers.
class SystemSecrets : public Secrets {
  public:
    std::uint32_t draw() override { return device_(); }

  private:
    std::random_device device_;
};

} // namespace sw
