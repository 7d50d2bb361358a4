#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

// The seven circuits written out again from their catalogue, and a modified nodal analysis of
// its own, so that the program's currents can be checked against something that shares none of
// its code: not its netlists, not its solver. Node names are letters, 'G' the lower wire.
// Resistances in kOhm, sources in mA and V, currents in mA.
namespace netlist {

enum class Kind { Resistor, CurrentSource, VoltageSource };

// A voltage source has its + at from; a current source drives its current from from to to.
struct Element
{
    Kind kind;
    int index; // Ri, or the source's number: 0 Iq, 1 Uq1, 2 Uq2
    char from;
    char to;
};

// The current through a resistor, counted positive from from to to.
struct Asked
{
    int resistor;
    char from;
    char to;
};

struct Netlist
{
    std::vector<Element> elements;
    std::array<Asked, 3> asked;
};

constexpr Kind R = Kind::Resistor;
constexpr Kind I = Kind::CurrentSource;
constexpr Kind U = Kind::VoltageSource;

// Circuit N at N - 1.
inline const std::array<Netlist, 7> kCatalogue { {
    { { { I, 0, 'G', 'a' }, { R, 0, 'a', 'L' }, { R, 1, 'L', 'M' }, { U, 1, 'b', 'G' },
          { R, 2, 'b', 'M' }, { U, 2, 'c', 'G' }, { R, 4, 'c', 'd' }, { R, 3, 'd', 'M' } },
        { { { 1, 'L', 'M' }, { 3, 'd', 'M' }, { 2, 'b', 'M' } } } },
    { { { U, 1, 'a', 'G' }, { R, 0, 'a', 'K' }, { R, 1, 'G', 'K' }, { U, 2, 'c', 'G' },
          { R, 2, 'c', 'K' } },
        { { { 0, 'a', 'K' }, { 2, 'c', 'K' }, { 1, 'G', 'K' } } } },
    { { { U, 1, 'a', 'G' }, { R, 0, 'a', 'K' }, { R, 1, 'G', 'K' }, { I, 0, 'G', 'c' },
          { R, 2, 'c', 'K' } },
        { { { 0, 'a', 'K' }, { 2, 'c', 'K' }, { 1, 'G', 'K' } } } },
    { { { U, 1, 'a', 'G' }, { R, 0, 'a', 'A' }, { R, 1, 'A', 'G' }, { R, 2, 'A', 'B' },
          { R, 3, 'B', 'G' }, { U, 2, 'c', 'G' }, { R, 4, 'c', 'B' } },
        { { { 0, 'a', 'A' }, { 2, 'A', 'B' }, { 4, 'c', 'B' } } } },
    { { { U, 1, 'a', 'G' }, { R, 0, 'a', 'K' }, { R, 1, 'G', 'K' }, { I, 0, 'G', 'd' },
          { R, 3, 'd', 'K' }, { U, 2, 'c', 'G' }, { R, 2, 'c', 'K' } },
        { { { 0, 'a', 'K' }, { 2, 'c', 'K' }, { 1, 'G', 'K' } } } },
    { { { U, 1, 'A', 'G' }, { R, 0, 'A', 'G' }, { R, 1, 'A', 'B' }, { R, 2, 'B', 'G' },
          { I, 0, 'G', 'B' } },
        { { { 0, 'A', 'G' }, { 1, 'A', 'B' }, { 2, 'B', 'G' } } } },
    { { { I, 0, 'G', 'A' }, { R, 0, 'A', 'G' }, { U, 1, 'm', 'A' }, { R, 1, 'm', 'B' },
          { R, 2, 'B', 'G' } },
        { { { 0, 'A', 'G' }, { 1, 'm', 'B' }, { 2, 'B', 'G' } } } },
} };

inline const Netlist& circuit(int number)
{
    return kCatalogue[static_cast<std::size_t>(number - 1)];
}

// The resistors the circuit has, in index order: the order of their draws.
inline std::vector<int> resistors(const Netlist& net)
{
    std::vector<int> found;
    for (const Element& e : net.elements) {
        if (e.kind == R)
            found.push_back(e.index);
    }
    std::ranges::sort(found);
    return found;
}

// The sources the circuit has in the order of its steps: Iq, Uq1, Uq2.
inline std::vector<int> steps(const Netlist& net)
{
    std::vector<int> found;
    for (const Element& e : net.elements) {
        if (e.kind != R)
            found.push_back(e.index);
    }
    std::ranges::sort(found);
    return found;
}

// x for A·x = b, by Gaussian elimination with partial pivoting; A is square and regular.
inline std::vector<double> solveLinear(std::vector<std::vector<double>> a, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row) {
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col]))
                pivot = row;
        }
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (std::size_t row = col + 1; row < n; ++row) {
            const double factor = a[row][col] / a[col][col];
            for (std::size_t k = col; k < n; ++k)
                a[row][k] -= factor * a[col][k];
            b[row] -= factor * b[col];
        }
    }
    std::vector<double> x(n);
    for (std::size_t row = n; row-- > 0;) {
        double sum = b[row];
        for (std::size_t k = row + 1; k < n; ++k)
            sum -= a[row][k] * x[k];
        x[row] = sum / a[row][row];
    }
    return x;
}

// The asked currents with only the sources in acting on; an idle voltage source stays in as a
// source of 0 V (a short circuit), an idle current source is taken out (an open circuit).
// Unknowns: the voltage of every node but G, then the current of every voltage source.
inline std::array<double, 3> analyse(const Netlist& net, const std::array<double, 5>& resistances,
    const std::array<double, 3>& sources, const std::vector<int>& acting)
{
    std::string nodes = "G";
    for (const Element& e : net.elements) {
        for (const char node : { e.from, e.to }) {
            if (nodes.find(node) == std::string::npos)
                nodes += node;
        }
    }
    // Row and column of a node's voltage; G has none.
    const auto place = [&nodes](char node) { return static_cast<int>(nodes.find(node)) - 1; };
    const std::size_t voltages = nodes.size() - 1;
    std::size_t size = voltages;
    for (const Element& e : net.elements)
        size += e.kind == U ? 1 : 0;
    std::vector<std::vector<double>> a(size, std::vector<double>(size, 0.0));
    std::vector<double> b(size, 0.0);
    const auto acts = [&acting](int source) { return std::ranges::count(acting, source) > 0; };
    std::size_t next = voltages;
    for (const Element& e : net.elements) {
        const int p = place(e.from);
        const int q = place(e.to);
        const auto at = [](int i) { return static_cast<std::size_t>(i); };
        if (e.kind == R) {
            const double g = 1.0 / resistances[at(e.index)];
            if (p >= 0)
                a[at(p)][at(p)] += g;
            if (q >= 0)
                a[at(q)][at(q)] += g;
            if (p >= 0 && q >= 0) {
                a[at(p)][at(q)] -= g;
                a[at(q)][at(p)] -= g;
            }
        } else if (e.kind == I) {
            if (!acts(e.index))
                continue;
            // Rows: the current leaving each node through its resistors equals what flows in.
            const double current = sources[at(e.index)];
            if (p >= 0)
                b[at(p)] -= current;
            if (q >= 0)
                b[at(q)] += current;
        } else {
            // Its current j leaves from through the source's branch; V(from) − V(to) = E.
            const std::size_t j = next++;
            if (p >= 0) {
                a[at(p)][j] += 1.0;
                a[j][at(p)] += 1.0;
            }
            if (q >= 0) {
                a[at(q)][j] -= 1.0;
                a[j][at(q)] -= 1.0;
            }
            b[j] = acts(e.index) ? sources[at(e.index)] : 0.0;
        }
    }
    const std::vector<double> x = solveLinear(a, b);
    const auto voltage = [&](char node) {
        const int i = place(node);
        return i < 0 ? 0.0 : x[static_cast<std::size_t>(i)];
    };
    std::array<double, 3> currents {};
    for (std::size_t c = 0; c < currents.size(); ++c) {
        const Asked& asked = net.asked[c];
        currents[c] = (voltage(asked.from) - voltage(asked.to))
            / resistances[static_cast<std::size_t>(asked.resistor)];
    }
    return currents;
}

// The rows of the demonstration: one per step, then the total with every source on.
inline std::vector<std::array<double, 3>> rows(const Netlist& net,
    const std::array<double, 5>& resistances, const std::array<double, 3>& sources)
{
    std::vector<std::array<double, 3>> found;
    const std::vector<int> order = steps(net);
    for (const int source : order)
        found.push_back(analyse(net, resistances, sources, { source }));
    found.push_back(analyse(net, resistances, sources, order));
    return found;
}

} // namespace netlist
