#include "logic/randomsource.h"

#include <chrono>
#include <utility>

std::uint64_t SystemClock::now()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

namespace {

// SplitMix64 finaliser: spreads neighbouring clock readings over all 64 bits before they meet
// the engine's output.
std::uint64_t spread(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

ClockSeededSource::ClockSeededSource(Clock& clock)
    : m_clock(clock)
    , m_engine(spread(clock.now()))
{ }

double ClockSeededSource::next()
{
    m_engine.seed(m_engine() ^ spread(m_clock.now()));
    // The top 53 bits as a fraction: exactly uniform on a grid in [0, 1), never 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

ScriptedSource::ScriptedSource(std::vector<double> draws)
    : m_draws(std::move(draws))
{ }

double ScriptedSource::next()
{
    if (m_next == m_draws.size()) {
        m_ranDry = true;
        return 0.0;
    }
    return m_draws[m_next++];
}
