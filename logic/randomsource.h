#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

// Where the draws of a new exercise come from: uniform values in [0, 1).
class UniformSource
{
public:
    virtual ~UniformSource() = default;
    virtual double next() = 0;
};

// The time of day as a number that changes at least every clock tick.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual std::uint64_t now() = 0;
};

// Nanoseconds since the epoch from the system clock.
class SystemClock : public Clock
{
public:
    std::uint64_t now() override;
};

// Re-seeds itself from the clock before every draw, so that no two runs of the program, however
// close their starts, hand out the same exercises. The new seed mixes the clock into the
// engine's own output instead of replacing the state, so two draws within one clock tick still
// differ and a coarse clock never repeats a sequence.
class ClockSeededSource : public UniformSource
{
public:
    explicit ClockSeededSource(Clock& clock);
    double next() override;

private:
    Clock& m_clock;
    std::mt19937_64 m_engine;
};

// Hands out a fixed list of draws, for tests and the replay tool. Once the list is used up it
// answers 0 and remembers that it ran dry, so the caller can reject the run.
class ScriptedSource : public UniformSource
{
public:
    explicit ScriptedSource(std::vector<double> draws);
    double next() override;

    bool ranDry() const { return m_ranDry; }

private:
    std::vector<double> m_draws;
    std::size_t m_next = 0;
    bool m_ranDry = false;
};
