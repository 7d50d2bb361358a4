/*
 * Compares each circuit's drawing with the netlist of the same number, first for its connections
 * and then for the room its parts take up. For the connections, wires are cut into segments,
 * segments that touch are merged into nets, and every component terminal then pairs a netlist node
 * with a drawn net. For the room, rectangles in twips, lines, arrows and texts are all turned into
 * boxes in logical units, so that a single overlap test serves them all. The last two tests ask
 * instead which place a component's control gets, against the control table for circuit 1 and
 * against a list for circuit 2.
 */
#include "logic/circuits.h"
#include "scene/circuitlayouts.h"
#include "scene/controltable.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Every circuit's drawing against its netlist: each component drawn once, the wires joining
// exactly the terminals the netlist joins, and no label over another, a symbol or a wire.

namespace {

using namespace circuit;

// An upright rectangle in logical units, with y growing downwards, so top is the smaller number.
// The text in what names the box in failure messages, and the label test also reads its beginning
// to tell drawn texts from other labels.
struct Box
{
    double left, top, right, bottom;
    std::string what;
};

// The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x =
// 100 and one starting at x = 100 are apart.
bool overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Box fromTwips(const TwipsRect& r, std::string what)
{
    // Twips and logical units both measure the whole client area, so the ratio of the two sizes is
    // the scale. It is taken for each axis by itself, as the two need not be equal.
    const double x = kWidth / kClientWidthTwips;
    const double y = kHeight / kClientHeightTwips;
    return { r.left * x, r.top * y, (r.left + r.width) * x, (r.top + r.height) * y,
        std::move(what) };
}

// A line is a pixel wide: half of one either side in logical units.
Box segmentBox(Point a, Point b, std::string what)
{
    // The ends may come in either order. A horizontal wire from (100, 500) to (900, 500) becomes
    // 74 to 926 across and 478 to 522 down, so a label close enough to touch the drawn line is
    // caught too.
    return { std::min(a.x, b.x) - 26.0, std::min(a.y, b.y) - 22.0, std::max(a.x, b.x) + 26.0,
        std::max(a.y, b.y) + 22.0, std::move(what) };
}

Box arrowBox(const Arrow& a, std::string what)
{
    // The two base points count as well as start and tip, because the head can be wider than the
    // shaft.
    const auto xs = { a.start.x, a.tip.x, a.base1.x, a.base2.x };
    const auto ys = { a.start.y, a.tip.y, a.base1.y, a.base2.y };
    return { static_cast<double>(std::min(xs)), static_cast<double>(std::min(ys)),
        static_cast<double>(std::max(xs)), static_cast<double>(std::max(ys)), std::move(what) };
}

// Generous: twice the average width for every character, as the drawing's exposure test has it.
Box textBox(const Text& t, std::string what)
{
    // The anchor is the lower left corner: the box rises by the cell height and runs to the right.
    // Two characters of average width 50 are given 200 units. Only the German wording is measured.
    const double chars = static_cast<double>(textFor(t.text, Language::German).size());
    return { static_cast<double>(t.anchor.x), static_cast<double>(t.anchor.y - t.cellHeight),
        t.anchor.x + 2.0 * t.averageWidth * chars, static_cast<double>(t.anchor.y),
        std::move(what) };
}

// Expects a horizontal or vertical segment and compares exactly, with no tolerance. A segment
// whose ends coincide passes as vertical and then holds just that one point, which lets callers
// hand in a point as a segment.
bool onSegment(Point p, Point a, Point b)
{
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y)
        && p.y <= std::max(a.y, b.y) && (a.x == b.x ? p.x == a.x : p.y == a.y);
}

// The wire is an index into the layout's wires, through which the net is looked up. The
// short-circuit test sets -1 for resistor leads, which belong to no wire; such segments must not
// reach netsAt, which would use the number as an index.
struct Segment
{
    Point a, b;
    int wire;
};

std::vector<Segment> wireSegments(const Layout& layout)
{
    std::vector<Segment> segments;
    for (std::size_t w = 0; w < layout.wires.size(); ++w) {
        const Wire& wire = layout.wires[w];
        // Starts at 1 because each segment needs the point before it: four points give three
        // segments, and a wire of fewer than two points gives none.
        for (int i = 1; i < wire.count; ++i)
            segments.push_back({ wire.points[i - 1], wire.points[i], static_cast<int>(w) });
    }
    return segments;
}

// Two segments touch when an end of one lies on the other, so corners and T junctions join. A
// plain crossing does not: (0, 50) to (100, 50) and (50, 0) to (50, 100) have no end on each other
// and stay separate.
bool touch(const Segment& s, Point a, Point b)
{
    return onSegment(s.a, a, b) || onSegment(s.b, a, b) || onSegment(a, s.a, s.b)
        || onSegment(b, s.a, s.b);
}

// The wires' nets: wires that touch are one.
std::vector<int> wireNets(const Layout& layout, const std::vector<Segment>& segments)
{
    // Holds a parent for each wire, at first the wire itself. A wire that is its own parent stands
    // for its net, and find climbs to it.
    std::vector<int> net(layout.wires.size());
    std::iota(net.begin(), net.end(), 0);
    const auto find = [&](int w) {
        while (net[static_cast<std::size_t>(w)] != w)
            w = net[static_cast<std::size_t>(w)];
        return w;
    };
    for (const Segment& s : segments) {
        for (const Segment& t : segments) {
            // Links the representatives, not the wires themselves, so that everything joined
            // earlier moves along. A segment meeting itself, or a pair seen a second time, changes
            // nothing.
            if (touch(s, t.a, t.b))
                net[static_cast<std::size_t>(find(s.wire))] = find(t.wire);
        }
    }
    // Puts the representative in every entry, so callers can compare numbers directly. If wire 0
    // touches 1 and 1 touches 2, the links are 0 to 1 to 2, and here all three entries become 2.
    for (std::size_t w = 0; w < net.size(); ++w)
        net[w] = find(static_cast<int>(w));
    return net;
}

// The nets a terminal, a lead or a point, touches.
std::set<int> netsAt(
    Point a, Point b, const std::vector<Segment>& segments, const std::vector<int>& nets)
{
    // A set, because several wires of one net may meet at the same terminal and should count once.
    // Empty means the terminal hangs free; two or more means it bridges nets that the wires keep
    // apart.
    std::set<int> found;
    for (const Segment& s : segments) {
        if (touch(s, a, b))
            found.insert(nets[static_cast<std::size_t>(s.wire)]);
    }
    return found;
}

// Gives null when the layout has no such resistor, which the tests use to find a component that
// was not drawn. The pointer leads into the layout and is good only as long as that lives.
const PlacedResistor* resistorOf(const Layout& layout, int index)
{
    for (const PlacedResistor& r : layout.resistors) {
        if (r.index == index)
            return &r;
    }
    return nullptr;
}

const PlacedSource* sourceOf(const Layout& layout, int number)
{
    for (const PlacedSource& s : layout.sources) {
        if (s.number == number)
            return &s;
    }
    return nullptr;
}

class CircuitLayout : public ::testing::TestWithParam<int>
{
protected:
    // Circuits are numbered from 1, the array from 0: circuit 1 is kCircuits[0].
    const Circuit& netlist() const { return kCircuits[static_cast<std::size_t>(GetParam() - 1)]; }
    const Layout& layout() const { return layoutOf(GetParam()); }
};

TEST_P(CircuitLayout, DrawsEveryComponentOnceAndNothingElse)
{
    std::size_t resistors = 0;
    std::size_t sources = 0;
    for (const Component& c : netlist().components) {
        if (c.kind == ComponentKind::Resistor) {
            ++resistors;
            EXPECT_NE(resistorOf(layout(), c.index), nullptr) << "R" << c.index;
        } else {
            ++sources;
            EXPECT_NE(sourceOf(layout(), c.index), nullptr) << "source " << c.index;
        }
    }
    // The lookups above find a missing component but not one too many. Equal counts close that
    // gap, since a second R1 or a stray source makes the list longer than the netlist's.
    EXPECT_EQ(layout().resistors.size(), resistors);
    EXPECT_EQ(layout().sources.size(), sources);
    // The names of the three currents and a number in each voltage source.
    std::multiset<TextId> texts;
    for (const Text& t : layout().texts)
        texts.insert(t.text);
    // A multiset, so a name drawn twice fails just as a missing one does.
    std::multiset<TextId> expected { TextId::CircuitI1, TextId::CircuitI2, TextId::CircuitI3 };
    if (sourceOf(layout(), kFirstVoltageSource))
        expected.insert(TextId::VoltageSourceNumber1);
    if (sourceOf(layout(), kSecondVoltageSource))
        expected.insert(TextId::VoltageSourceNumber2);
    EXPECT_EQ(texts, expected);
}

TEST_P(CircuitLayout, WiresJoinTheTerminalsOfEachNodeAndNoOthers)
{
    const std::vector<Segment> segments = wireSegments(layout());
    const std::vector<int> nets = wireNets(layout(), segments);
    // The pairing is kept in both directions because each catches a different error: one node
    // spread over two nets, or two nodes sharing one net.
    std::map<int, int> netOfNode;
    std::map<int, int> nodeOfNet;
    const auto terminal = [&](int node, Point a, Point b, const std::string& what) {
        const std::set<int> found = netsAt(a, b, segments, nets);
        // Inside the lambda a failed assertion leaves only the lambda, so the remaining terminals
        // are still checked.
        ASSERT_EQ(found.size(), 1u) << what << " touches " << found.size() << " nets";
        const int net = *found.begin();
        // emplace leaves an existing entry alone, so the first terminal fixes the pair and later
        // ones are held against it. If node 2 was first met on net 4 and now turns up on net 6,
        // the entry still says 4 and the check fails.
        const auto [n, newNode] = netOfNode.emplace(node, net);
        EXPECT_EQ(n->second, net) << what << ": node " << node << " falls apart";
        const auto [m, newNet] = nodeOfNet.emplace(net, node);
        EXPECT_EQ(m->second, node)
            << what << ": nodes " << node << " and " << m->second << " are joined";
    };
    for (const Component& c : netlist().components) {
        if (c.kind == ComponentKind::Resistor) {
            const PlacedResistor* r = resistorOf(layout(), c.index);
            ASSERT_NE(r, nullptr);
            const std::string what = "R" + std::to_string(c.index);
            // Either way round; the lead nearer the from node is not fixed.
            const std::set<int> first
                = netsAt(r->shape.lead1[0], r->shape.lead1[1], segments, nets);
            const auto fromNet = netOfNode.find(c.from);
            // The leads change places only if the from node already has a net and lead1 lies on a
            // different one. With the from node on net 3 and lead1 on net 5, lead1 is taken as the
            // to side. For a from node not met before, lead1 counts as its side and fixes its net,
            // so the order of the components matters.
            const bool swapped = fromNet != netOfNode.end() && first.size() == 1
                && *first.begin() != fromNet->second;
            terminal(swapped ? c.to : c.from, r->shape.lead1[0], r->shape.lead1[1], what);
            terminal(swapped ? c.from : c.to, r->shape.lead2[0], r->shape.lead2[1], what);
        } else {
            const PlacedSource* s = sourceOf(layout(), c.index);
            ASSERT_NE(s, nullptr);
            const std::string what = "source " + std::to_string(c.index);
            // Unlike a resistor, a source has a direction: its first end must lie on the from node
            // and its second on the to node, and no exchange is tried.
            terminal(c.from, s->ends[0], s->ends[0], what + " first end");
            terminal(c.to, s->ends[1], s->ends[1], what + " second end");
        }
    }
    // No wire without a component at its end.
    EXPECT_EQ(nodeOfNet.size(), std::set<int>(nets.begin(), nets.end()).size());
    // Together with the pairing above, this shows that no node of the netlist was left without a
    // terminal.
    EXPECT_EQ(static_cast<int>(netOfNode.size()), netlist().nodeCount);
}

TEST_P(CircuitLayout, NoLabelLiesOverAnotherASymbolOrAWire)
{
    std::vector<Box> labels;
    std::vector<Box> drawn; // what a label must leave free
    for (const PlacedResistor& r : layout().resistors) {
        const std::string name = "R" + std::to_string(r.index);
        labels.push_back(fromTwips(r.value, name + " value"));
        labels.push_back(fromTwips(r.name, name + " name"));
        drawn.push_back({ static_cast<double>(r.shape.left), static_cast<double>(r.shape.top),
            static_cast<double>(r.shape.right), static_cast<double>(r.shape.bottom), name });
        drawn.push_back(segmentBox(r.shape.lead1[0], r.shape.lead1[1], name + " lead"));
        drawn.push_back(segmentBox(r.shape.lead2[0], r.shape.lead2[1], name + " lead"));
    }
    for (const PlacedSource& s : layout().sources) {
        const std::string name = "source " + std::to_string(s.number);
        labels.push_back(fromTwips(s.value, name + " value"));
        labels.push_back(fromTwips(s.name, name + " name"));
        // The square around the circle, widened by the same half line widths as in segmentBox.
        drawn.push_back({ s.shape.centre.x - kSourceRadius - 26.0,
            s.shape.centre.y - kSourceRadius - 22.0, s.shape.centre.x + kSourceRadius + 26.0,
            s.shape.centre.y + kSourceRadius + 22.0, name });
        drawn.push_back(arrowBox(s.arrow, name + " arrow"));
    }
    for (const Segment& s : wireSegments(layout()))
        drawn.push_back(segmentBox(s.a, s.b, "wire " + std::to_string(s.wire)));
    for (std::size_t i = 0; i < layout().currents.size(); ++i)
        drawn.push_back(arrowBox(layout().currents[i], "I" + std::to_string(i + 1) + " arrow"));
    for (const Text& t : layout().texts) {
        const Box box = textBox(t, "text " + std::string(textFor(t.text, Language::German)));
        // A source's number lies inside its symbol; every other text is a label of its own.
        const bool number
            = t.text == TextId::VoltageSourceNumber1 || t.text == TextId::VoltageSourceNumber2;
        for (const Box& d : drawn)
            EXPECT_TRUE(number || !overlap(box, d)) << box.what << " over " << d.what;
        // The source numbers are added too: they are excused from lying over their symbol, not
        // from lying over another label.
        labels.push_back(box);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Starting after i compares each pair once and never a box with itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(overlap(labels[i], labels[j]))
                << labels[i].what << " over " << labels[j].what;
        for (const Box& d : drawn) {
            // Relies on the prefix given to the texts above. Without this skip a source's number
            // would fail here for lying inside its own symbol.
            if (labels[i].what.starts_with("text "))
                continue; // checked above
            EXPECT_FALSE(overlap(labels[i], d)) << labels[i].what << " over " << d.what;
        }
    }
}

// A cover hides its own source and labels, nothing of any other component.
TEST_P(CircuitLayout, EachCoverHidesItsSourceAndNothingElse)
{
    for (const PlacedSource& s : layout().sources) {
        const Box cover = fromTwips(s.cover, "cover " + std::to_string(s.number));
        // Shared edges count as inside here, whereas overlap does not count them as a collision.
        const auto inside = [&](const Box& b) {
            return b.left >= cover.left && b.right <= cover.right && b.top >= cover.top
                && b.bottom <= cover.bottom;
        };
        EXPECT_TRUE(inside(fromTwips(s.value, "value"))) << cover.what;
        EXPECT_TRUE(inside(fromTwips(s.name, "name"))) << cover.what;
        EXPECT_TRUE(inside(arrowBox(s.arrow, "arrow"))) << cover.what;
        EXPECT_TRUE(inside({ static_cast<double>(s.shape.centre.x - kSourceRadius),
            static_cast<double>(s.shape.centre.y - kSourceRadius),
            static_cast<double>(s.shape.centre.x + kSourceRadius),
            static_cast<double>(s.shape.centre.y + kSourceRadius), "symbol" }))
            << cover.what;
        for (const PlacedSource& other : layout().sources) {
            if (other.number == s.number)
                continue;
            EXPECT_FALSE(overlap(cover, fromTwips(other.value, "value"))) << cover.what;
            EXPECT_FALSE(overlap(cover, fromTwips(other.cover, "cover"))) << cover.what;
        }
        for (const PlacedResistor& r : layout().resistors) {
            EXPECT_FALSE(overlap(cover, fromTwips(r.value, "value")))
                << cover.what << " R" << r.index;
            EXPECT_FALSE(overlap(cover,
                { static_cast<double>(r.shape.left), static_cast<double>(r.shape.top),
                    static_cast<double>(r.shape.right), static_cast<double>(r.shape.bottom), "R" }))
                << cover.what << " R" << r.index;
        }
        for (const Arrow& a : layout().currents)
            EXPECT_FALSE(overlap(cover, arrowBox(a, "arrow"))) << cover.what;
    }
}

// A short-circuit line runs through its source's centre, on the same pixels, and out of the cover
// at both ends, where it meets the wire the cover cuts.
TEST_P(CircuitLayout, EachShortCircuitLineBridgesItsCover)
{
    // One screen pixel in logical units, the tolerance for places that come from twips and are
    // compared with the drawing's own coordinates.
    const double pixelX = kWidth / kClientWidthPixels;
    const double pixelY = kHeight / kClientHeightPixels;
    for (const PlacedSource& s : layout().sources) {
        const Box cover = fromTwips(s.cover, "cover");
        const TwipsLine& l = s.shortLine;
        // The line may run in either direction, so the smaller coordinate and the absolute
        // difference make a proper rectangle of it. A vertical line gets width 0, and its left
        // edge is then its x.
        const Box line = fromTwips({ .left = std::min(l.x1, l.x2),
                                       .top = std::min(l.y1, l.y2),
                                       .width = std::abs(l.x2 - l.x1),
                                       .height = std::abs(l.y2 - l.y1) },
            "line");
        const Point c = s.shape.centre;
        if (l.x1 == l.x2) {
            EXPECT_LE(std::abs(line.left - c.x), pixelX) << s.number;
            EXPECT_LT(line.top, cover.top) << s.number;
            EXPECT_GT(line.bottom, cover.bottom) << s.number;
        } else {
            EXPECT_LE(std::abs(line.top - c.y), pixelY) << s.number;
            EXPECT_LT(line.left, cover.left) << s.number;
            EXPECT_GT(line.right, cover.right) << s.number;
        }
        // Each end on a wire or a resistor's lead.
        std::vector<Segment> segments = wireSegments(layout());
        // A source can sit directly at a resistor, where the cover cuts a lead and not a wire, so
        // the leads count as places to end on.
        for (const PlacedResistor& r : layout().resistors) {
            segments.push_back({ r.shape.lead1[0], r.shape.lead1[1], -1 });
            segments.push_back({ r.shape.lead2[0], r.shape.lead2[1], -1 });
        }
        const auto onWire = [&](double x, double y) {
            for (const Segment& w : segments) {
                const Box b = segmentBox(w.a, w.b, "wire");
                if (x >= b.left - pixelX && x <= b.right + pixelX && y >= b.top - pixelY
                    && y <= b.bottom + pixelY)
                    return true;
            }
            return false;
        };
        // As the line is vertical or horizontal, these two corners of its box are its two ends.
        EXPECT_TRUE(onWire(line.left, line.top)) << s.number;
        EXPECT_TRUE(onWire(line.right, line.bottom)) << s.number;
    }
}

// Left of the result table's headings, above the step buttons.
TEST_P(CircuitLayout, StaysInTheDrawingArea)
{
    // The lower limit is one logical unit above the first step button, whose place in twips has to
    // be converted first.
    const Box area { 0, 0, static_cast<double>(kTexts[3].anchor.x),
        layout::logicalY(controlRow({ ControlName::Label1, 0 }).rect().top) - 1.0, "area" };
    const auto inside = [&](const Box& b) {
        return b.left >= area.left && b.right <= area.right && b.top >= area.top
            && b.bottom <= area.bottom;
    };
    for (const PlacedSource& s : layout().sources) {
        EXPECT_TRUE(inside(fromTwips(s.cover, "cover"))) << s.number;
        EXPECT_TRUE(inside(fromTwips(s.value, "value"))) << s.number;
        EXPECT_TRUE(inside(fromTwips(s.name, "name"))) << s.number;
        EXPECT_TRUE(inside(arrowBox(s.arrow, "arrow"))) << s.number;
    }
    for (const PlacedResistor& r : layout().resistors) {
        EXPECT_TRUE(inside(fromTwips(r.value, "value"))) << r.index;
        EXPECT_TRUE(inside(fromTwips(r.name, "name"))) << r.index;
    }
    for (const Arrow& a : layout().currents)
        EXPECT_TRUE(inside(arrowBox(a, "arrow")));
    for (const Segment& s : wireSegments(layout()))
        EXPECT_TRUE(inside(segmentBox(s.a, s.b, "wire"))) << s.wire;
    for (const Text& t : layout().texts)
        EXPECT_TRUE(inside(textBox(t, "text"))) << static_cast<int>(t.text);
}

// Circuit 1's controls keep the control table's places.
TEST(CircuitLayoutPlaces, CircuitOneKeepsTheControlTable)
{
    for (const ControlRow& row : kControlTable) {
        if (!isComponentControl(row.id.name))
            continue;
        // The place is either a line or a rectangle, and the row's kind says which to expect. Were
        // the other one held, std::get would throw and the test fail.
        const auto place = componentPlace(layoutOf(1), row.id);
        ASSERT_TRUE(place.has_value()) << controlIdText(row.id);
        if (row.kind == ControlKind::Line) {
            const TwipsLine& l = std::get<TwipsLine>(*place);
            // Tying the four numbers compares them all in one check.
            EXPECT_EQ(std::tie(l.x1, l.y1, l.x2, l.y2),
                std::tie(row.line().x1, row.line().y1, row.line().x2, row.line().y2))
                << controlIdText(row.id);
        } else {
            const TwipsRect& r = std::get<TwipsRect>(*place);
            EXPECT_EQ(std::tie(r.left, r.top, r.width, r.height),
                std::tie(row.rect().left, row.rect().top, row.rect().width, row.rect().height))
                << controlIdText(row.id);
        }
    }
}

// Which of the component controls a circuit has: circuit 2 lacks Iq, R3 and R4.
TEST(CircuitLayoutPlaces, ACircuitHasTheControlsOfItsComponentsOnly)
{
    // Holds controls that must be there and controls that must not, so an answer that is the same
    // for every control cannot pass.
    const struct
    {
        ControlId id;
        bool present;
    } rows[] = {
        { { ControlName::clr, 0 }, true },
        { { ControlName::clr, 2 }, true },
        { { ControlName::clr, 3 }, false },
        { { ControlName::clrName, 4 }, false },
        { { ControlName::cle, 0 }, false },
        { { ControlName::cleName, 2 }, true },
        { { ControlName::Label2, 0 }, false },
        { { ControlName::Label2, 1 }, true },
        { { ControlName::Line1, 0 }, true },
        { { ControlName::Line1, 1 }, true },
        { { ControlName::Line2 }, false },
    };
    for (const auto& row : rows)
        EXPECT_EQ(componentPlace(layoutOf(2), row.id).has_value(), row.present)
            << controlIdText(row.id);
    // Uq1's line lies on Uq1's branch, the left one in circuit 2.
    const auto line = componentPlace(layoutOf(2), { ControlName::Line1, 0 });
    ASSERT_TRUE(line.has_value());
    // Presence alone would not show whether the two sources' lines had been exchanged, so the
    // position is checked as well.
    EXPECT_EQ(std::get<TwipsLine>(*line).x1, 690);
}

// The end of the range is left out, so this runs circuits 1 to 7. The number is also used as an
// index into kCircuits and must stay within it.
INSTANTIATE_TEST_SUITE_P(Circuits, CircuitLayout, ::testing::Range(1, 8));

} // namespace
