#pragma once

#include "logic/circuit.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

// Any circuit's step found by modified nodal analysis, written for the tests apart from the
// program's solver: the node voltages against G and every resistor's current. Only the acting
// source has its value; a resting voltage source stays in as 0 V, a resting current source
// drives nothing. Resistances in kOhm, sources in mA and V.
struct StepAnalysis
{
    std::vector<double> voltages; // by node, G at 0
    std::array<double, 5> resistances {};
    std::vector<Component> components;

    // The current through resistor index, counted from node from to node to.
    double current(int index, int from, int to) const
    {
        return (voltages[std::size_t(from)] - voltages[std::size_t(to)])
            / resistances[std::size_t(index)];
    }
    // The same from the resistor's first node to its second.
    double current(int index) const
    {
        const Component& c = resistor(index);
        return current(index, c.from, c.to);
    }
    double voltage(int index) const
    {
        const Component& c = resistor(index);
        return voltages[std::size_t(c.from)] - voltages[std::size_t(c.to)];
    }
    const Component& resistor(int index) const
    {
        for (const Component& c : components) {
            if (c.kind == ComponentKind::Resistor && c.index == index)
                return c;
        }
        return components.front();
    }
};

inline StepAnalysis analyseStep(const Circuit& circuit, const std::array<double, 3>& E,
    const std::array<double, 5>& R, int acting)
{
    const std::size_t nodes = std::size_t(circuit.nodeCount) - 1;
    std::size_t voltageSources = 0;
    for (const Component& c : circuit.components)
        voltageSources += c.kind == ComponentKind::VoltageSource ? 1 : 0;
    const std::size_t n = nodes + voltageSources;
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    // Node k stands at row k - 1; G has no row.
    const auto add = [&](int row, std::size_t column, double value) {
        if (row != kGround)
            a[std::size_t(row) - 1][column] += value;
    };
    std::size_t branch = nodes;
    for (const Component& c : circuit.components) {
        const double value = c.index == acting ? E[std::size_t(c.index)] : 0.0;
        switch (c.kind) {
        case ComponentKind::Resistor: {
            const double g = 1.0 / R[std::size_t(c.index)];
            for (const auto& [row, sign] : { std::pair(c.from, 1.0), std::pair(c.to, -1.0) }) {
                if (c.from != kGround)
                    add(row, std::size_t(c.from) - 1, sign * g);
                if (c.to != kGround)
                    add(row, std::size_t(c.to) - 1, -sign * g);
            }
            break;
        }
        case ComponentKind::CurrentSource:
            if (c.index == acting) {
                add(c.from, n, -value);
                add(c.to, n, value);
            }
            break;
        case ComponentKind::VoltageSource:
            add(c.from, branch, 1.0);
            add(c.to, branch, -1.0);
            if (c.from != kGround)
                a[branch][std::size_t(c.from) - 1] += 1.0;
            if (c.to != kGround)
                a[branch][std::size_t(c.to) - 1] -= 1.0;
            a[branch][n] = value;
            ++branch;
            break;
        }
    }
    // Gaussian elimination with partial pivoting.
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r) {
            if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                pivot = r;
        }
        std::swap(a[col], a[pivot]);
        for (std::size_t r = 0; r < n; ++r) {
            if (r == col || a[r][col] == 0.0)
                continue;
            const double factor = a[r][col] / a[col][col];
            for (std::size_t k = col; k <= n; ++k)
                a[r][k] -= factor * a[col][k];
        }
    }
    StepAnalysis result;
    result.voltages.assign(std::size_t(circuit.nodeCount), 0.0);
    for (std::size_t k = 0; k < nodes; ++k)
        result.voltages[k + 1] = a[k][n] / a[k][k];
    result.resistances = R;
    result.components.assign(circuit.components.begin(), circuit.components.end());
    return result;
}
