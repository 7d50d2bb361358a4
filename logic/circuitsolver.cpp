#include "logic/circuitsolver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A branch that fixes the voltage between two nodes: V(plus) - V(minus) = volts.
struct VoltageBranch
{
    int plus;
    int minus;
    double volts;
};

// A current driven out of from into to.
struct Injection
{
    int from;
    int to;
    double current;
};

// Joined sets of nodes that also know each node's potential relative to its set's root, for
// the voltage branches; the resistors' sets ignore the offsets.
class NodeSets
{
public:
    explicit NodeSets(int count)
        : m_parent(static_cast<std::size_t>(count))
        , m_offset(static_cast<std::size_t>(count), 0.0)
    {
        std::iota(m_parent.begin(), m_parent.end(), 0);
    }

    // The root, and V(node) - V(root).
    std::pair<int, double> find(int node) const
    {
        double offset = 0.0;
        while (m_parent[index(node)] != node) {
            offset += m_offset[index(node)];
            node = m_parent[index(node)];
        }
        return { node, offset };
    }

    // Joins the sets of a and b so that V(a) - V(b) = difference; false if they are one set
    // already.
    bool join(int a, int b, double difference)
    {
        const auto [rootA, offsetA] = find(a);
        const auto [rootB, offsetB] = find(b);
        if (rootA == rootB)
            return false;
        // The smaller root stays, so ground is always its set's root.
        const auto [keep, move, moveOffset] = rootA < rootB
            ? std::tuple { rootA, rootB, offsetA - difference - offsetB }
            : std::tuple { rootB, rootA, offsetB + difference - offsetA };
        m_parent[index(move)] = keep;
        m_offset[index(move)] = moveOffset;
        return true;
    }

private:
    static std::size_t index(int node) { return static_cast<std::size_t>(node); }

    std::vector<int> m_parent;
    std::vector<double> m_offset;
};

// Solves a x = b in place by Gaussian elimination with partial pivoting; false when a pivot
// vanishes against the largest entry of the matrix.
bool eliminate(std::vector<std::vector<double>>& a, std::vector<double>& b)
{
    const std::size_t n = b.size();
    double scale = 0.0;
    for (const auto& row : a) {
        for (const double entry : row)
            scale = std::max(scale, std::abs(entry));
    }
    for (std::size_t column = 0; column < n; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < n; ++row) {
            if (std::abs(a[row][column]) > std::abs(a[pivot][column]))
                pivot = row;
        }
        if (std::abs(a[pivot][column]) <= 1e-12 * scale)
            return false;
        std::swap(a[pivot], a[column]);
        std::swap(b[pivot], b[column]);
        for (std::size_t row = column + 1; row < n; ++row) {
            const double factor = a[row][column] / a[column][column];
            for (std::size_t k = column; k < n; ++k)
                a[row][k] -= factor * a[column][k];
            b[row] -= factor * b[column];
        }
    }
    for (std::size_t row = n; row-- > 0;) {
        double sum = b[row];
        for (std::size_t k = row + 1; k < n; ++k)
            sum -= a[row][k] * b[k];
        b[row] = sum / a[row][row];
    }
    return true;
}

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

std::array<SourceState, kSourceCount> stepStates(int actingSource)
{
    std::array<SourceState, kSourceCount> states {};
    for (int source = 0; source < kSourceCount; ++source) {
        if (source == actingSource)
            states[at(source)] = SourceState::Acting;
        else
            states[at(source)]
                = source == kCurrentSource ? SourceState::Opened : SourceState::Shorted;
    }
    return states;
}

std::optional<AskedCurrents> solveCircuit(const Circuit& circuit, const CircuitInput& input)
{
    const int nodes = circuit.nodeCount;

    // The branches as the sources' states leave them; a shorted source of either kind is a
    // 0 V branch, an opened one is no branch.
    std::vector<VoltageBranch> voltageBranches;
    std::vector<Injection> injections;
    for (const Component& c : circuit.components) {
        if (c.kind == ComponentKind::Resistor)
            continue;
        const SourceState state = input.states[at(c.index)];
        const double value = input.sources[at(c.index)];
        if (state == SourceState::Shorted)
            voltageBranches.push_back({ c.from, c.to, 0.0 });
        else if (state == SourceState::Acting && c.kind == ComponentKind::VoltageSource)
            voltageBranches.push_back({ c.from, c.to, value });
        else if (state == SourceState::Acting)
            injections.push_back({ c.from, c.to, value });
    }

    // A voltage branch that closes a loop of voltage branches adds no equation if the loop's
    // voltages agree, and makes the circuit impossible if they do not.
    NodeSets voltageSets(nodes);
    std::vector<VoltageBranch> independent;
    for (const VoltageBranch& branch : voltageBranches) {
        if (voltageSets.join(branch.plus, branch.minus, branch.volts)) {
            independent.push_back(branch);
            continue;
        }
        const double across
            = voltageSets.find(branch.plus).second - voltageSets.find(branch.minus).second;
        if (std::abs(across - branch.volts) > 1e-9 * (1.0 + std::abs(branch.volts)))
            return std::nullopt;
    }

    // Nodes joined by resistors and voltage branches: a set that does not reach ground floats.
    // Its potential is free, so its root is held at 0 V like ground; a current source that
    // feeds it from outside finds no way back.
    NodeSets connected(nodes);
    for (const Component& c : circuit.components) {
        if (c.kind == ComponentKind::Resistor)
            connected.join(c.from, c.to, 0.0);
    }
    for (const VoltageBranch& branch : independent)
        connected.join(branch.plus, branch.minus, 0.0);
    for (const Injection& injection : injections) {
        if (connected.find(injection.from).first != connected.find(injection.to).first
            && injection.current != 0.0)
            return std::nullopt;
    }

    // The unknowns: the potential of every node that is no set's root, then the current of each
    // independent voltage branch, flowing into it at plus.
    std::vector<int> unknownOf(at(nodes), -1);
    int unknowns = 0;
    for (int node = 0; node < nodes; ++node) {
        if (connected.find(node).first != node)
            unknownOf[at(node)] = unknowns++;
    }
    const int firstBranch = unknowns;
    unknowns += static_cast<int>(independent.size());

    std::vector<std::vector<double>> a(at(unknowns), std::vector<double>(at(unknowns), 0.0));
    std::vector<double> b(at(unknowns), 0.0);
    // Each node's row: the currents leaving it through its branches equal those driven into it.
    const auto addConductance = [&](int p, int q, double g) {
        const int up = unknownOf[at(p)];
        const int uq = unknownOf[at(q)];
        if (up >= 0)
            a[at(up)][at(up)] += g;
        if (uq >= 0)
            a[at(uq)][at(uq)] += g;
        if (up >= 0 && uq >= 0) {
            a[at(up)][at(uq)] -= g;
            a[at(uq)][at(up)] -= g;
        }
    };
    for (const Component& c : circuit.components) {
        if (c.kind == ComponentKind::Resistor)
            addConductance(c.from, c.to, 1.0 / input.resistances[at(c.index)]);
    }
    for (const Injection& injection : injections) {
        if (const int u = unknownOf[at(injection.from)]; u >= 0)
            b[at(u)] -= injection.current;
        if (const int u = unknownOf[at(injection.to)]; u >= 0)
            b[at(u)] += injection.current;
    }
    for (std::size_t k = 0; k < independent.size(); ++k) {
        const VoltageBranch& branch = independent[k];
        const std::size_t row = at(firstBranch) + k;
        if (const int u = unknownOf[at(branch.plus)]; u >= 0) {
            a[at(u)][row] += 1.0;
            a[row][at(u)] += 1.0;
        }
        if (const int u = unknownOf[at(branch.minus)]; u >= 0) {
            a[at(u)][row] -= 1.0;
            a[row][at(u)] -= 1.0;
        }
        b[row] = branch.volts;
    }
    if (!eliminate(a, b))
        return std::nullopt;

    const auto potential = [&](int node) {
        const int u = unknownOf[at(node)];
        return u >= 0 ? b[at(u)] : 0.0;
    };
    AskedCurrents currents {};
    for (std::size_t i = 0; i < currents.size(); ++i) {
        const AskedCurrent& asked = circuit.asked[i];
        currents[i]
            = (potential(asked.from) - potential(asked.to)) / input.resistances[at(asked.resistor)];
    }
    return currents;
}
