// The balance report's plot as SVG: win rate per skill by level above, the casual player's level
// length (run, arena and battle stacked) below, each with its target band shaded.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/balance/balance_report.h"

namespace legion::balance {

namespace {

// The plot area is 960 - 70 - 150 = 740 wide. The right margin holds the legend, and the gap
// between the panels holds the upper panel's level numbers and caption and the lower panel's
// title.
constexpr double kWidth = 960, kPanelHeight = 300, kLeft = 70, kRight = 150, kTop = 40, kGap = 70;
// Indexed modulo 5, so a sixth skill would take the first colour again.
const char* const kSkillColours[] = {"#e67e22", "#2980b9", "#27ae60", "#8e44ad", "#c0392b"};
const char* const kPartColours[] = {"#3498db", "#f1c40f", "#e74c3c"};  // run, arena, battle

// Exactly one decimal; Axes relies on this when it cuts the last two characters off a label.
std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Maps levels and values to SVG coordinates for one plot area. `levels` and `maxY` are divisors
// here and must be above zero.
struct Panel {
    double top, maxY;
    int levels;
    // Centres a level in its slot: with 20 levels a slot is 740 / 20 = 37 wide, so level 1 sits at
    // 70 + 18.5 = 88.5. A half level, such as 5.5, falls on the border between two slots.
    double X(double level) const {
        return kLeft + (level - 0.5) / levels * (kWidth - kLeft - kRight);
    }
    // SVG's y grows downwards, hence the `1 -`: with top 40 and maxY 100, the value 100 lands at
    // 40, 75 at 115 and 0 at 340.
    double Y(double v) const { return top + kPanelHeight * (1 - v / maxY); }
    double BarWidth() const { return (kWidth - kLeft - kRight) / levels * 0.7; }
};

// The corner is the upper left one and SVG allows no negative size, so callers take the height as
// Y(lower value) - Y(higher value). `extra` is pasted behind the last attribute and has to start
// with a space.
std::string Rect(double x, double y, double w, double h, const std::string& fill,
                 const std::string& extra = "") {
    return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" +
           Num(h) + "\" fill=\"" + fill + "\"" + extra + "/>\n";
}

// `text` goes into the markup unescaped, so it must hold no raw `<` or `&`.
std::string Text(double x, double y, const std::string& text, const std::string& extra = "") {
    return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"" + extra + ">" + text + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& stroke,
                 const std::string& extra = "") {
    return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
           Num(y2) + "\" stroke=\"" + stroke + "\"" + extra + "/>\n";
}

// Frame, grid lines every `step` up to maxY, level numbers below, the title above.
std::string Axes(const Panel& p, double step, const std::string& title, const std::string& unit) {
    std::string out;
    out += Text(kLeft, p.top - 12, title, " font-size=\"16\" font-weight=\"bold\"");
    // The small slack keeps the top grid line when adding up `step` lands a rounding error above
    // maxY.
    for (double v = 0; v <= p.maxY + 1e-9; v += step) {
        out += Line(kLeft, p.Y(v), kWidth - kRight, p.Y(v), "#dddddd");
        // Drops the ".0" from the label, 20.0 becoming "20", which fits whole steps only.
        out += Text(kLeft - 8, p.Y(v) + 4, Num(v).substr(0, Num(v).size() - 2) + unit,
                    " font-size=\"11\" text-anchor=\"end\"");
    }
    for (int l = 1; l <= p.levels; ++l)
        if (l == 1 || l % 5 == 0)
            out += Text(p.X(l), p.top + kPanelHeight + 16, std::to_string(l),
                        " font-size=\"11\" text-anchor=\"middle\"");
    out += Text((kLeft + kWidth - kRight) / 2, p.top + kPanelHeight + 32, "level",
                " font-size=\"12\" text-anchor=\"middle\"");
    // Drawn after the grid so that the frame covers the ends of its lines.
    out += Rect(kLeft, p.top, kWidth - kLeft - kRight, kPanelHeight, "none", " stroke=\"#888888\"");
    return out;
}

// `y` is the label's baseline; the colour box reaches from 9 above it to 1 below, level with the
// letters.
std::string Legend(double y, const std::string& colour, const std::string& label) {
    return Rect(kWidth - kRight + 16, y - 9, 14, 10, colour) +
           Text(kWidth - kRight + 36, y, label, " font-size=\"12\"");
}

}  // namespace

// SVG paints in document order, so each panel goes background band first, then axes, then data,
// then legend. The extra 50 in the height leaves room for the level numbers and caption under the
// lower panel.
std::string Svg(const Report& report) {
    const Targets& t = report.targets;
    const int levels = static_cast<int>(report.rows.size());
    const double height = kTop + 2 * kPanelHeight + kGap + 50;
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kWidth) +
                      "\" height=\"" + Num(height) +
                      "\" font-family=\"DejaVu Sans, sans-serif\">\n";
    out += Rect(0, 0, kWidth, height, "#ffffff");

    // Win rates, with the bands the casual player's curve should keep to.
    Panel win{kTop, 100, levels};
    // The border between the two bands lies halfway between the last of the first levels and the
    // next one: with 5 first levels out of 20 it is X(5.5) = 255.
    const double split = win.X(t.firstLevels + 0.5);
    out += Rect(kLeft, win.Y(100), split - kLeft, win.Y(100 * t.easyWinRate) - win.Y(100),
                "#27ae60", " opacity=\"0.12\"");
    out += Rect(split, win.Y(100 * t.highWinRate), kWidth - kRight - split,
                win.Y(100 * t.lowWinRate) - win.Y(100 * t.highWinRate), "#27ae60",
                " opacity=\"0.12\"");
    out += Axes(win, 20, "Win rate by level (every attempt, all seeds; bars: ± one standard error)",
                " %");
    for (std::size_t s = 0; s < report.skills.size(); ++s) {
        const char* colour = kSkillColours[s % 5];
        std::string points;
        // A level without attempts adds no point, so the line runs straight from its neighbour
        // before to its neighbour after instead of dropping to zero.
        for (const LevelRow& row : report.rows)
            if (s < row.bySkill.size() && row.bySkill[s].attempts > 0)
                points +=
                    Num(win.X(row.level)) + "," + Num(win.Y(100 * row.bySkill[s].WinRate())) + " ";
        out += "<polyline fill=\"none\" stroke=\"" + std::string(colour) +
               "\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
        // The casual skill's rates with a bar of one standard error each way.
        if (std::fabs(report.skills[s] - t.casual) < 1e-6)
            for (const LevelRow& row : report.rows) {
                if (s >= row.bySkill.size() || row.bySkill[s].attempts == 0)
                    continue;
                const double rate = 100 * row.bySkill[s].WinRate();
                const double error = 100 * row.bySkill[s].Error();
                const double x = win.X(row.level);
                // Clamped to the panel's 0 to 100: a rate of 95 with an error of 8 draws a bar
                // from 87 to 100.
                out += Line(x, win.Y(std::min(100.0, rate + error)), x,
                            win.Y(std::max(0.0, rate - error)), colour, " stroke-width=\"1.5\"");
            }
        out += Legend(win.top + 20 + 20 * static_cast<double>(s), colour,
                      "skill " + Num(report.skills[s]));
    }

    // Level length at the casual skill: run, arena and battle stacked, the target band behind.
    double longest = t.maxLevel;
    // The bars stack three separate medians, whose sum can differ from the row's own median total,
    // so the scale has to follow the sum.
    for (const LevelRow& row : report.rows)
        longest = std::max(longest, row.run + row.arena + row.battle);
    // Rounds the top up to a multiple of the grid step, so the last grid line meets the frame: a
    // longest bar of 87 gives 100.
    Panel len{kTop + kPanelHeight + kGap, 20 * std::ceil(longest / 20), levels};
    out += Rect(kLeft, len.Y(t.maxLevel), kWidth - kLeft - kRight,
                len.Y(t.minLevel) - len.Y(t.maxLevel), "#27ae60", " opacity=\"0.12\"");
    out += Axes(len, 20, "Level length at skill " + Num(t.casual) + " (median seconds)", " s");
    for (const LevelRow& row : report.rows) {
        double base = 0;
        const double parts[] = {row.run, row.arena, row.battle};
        for (int k = 0; k < 3; ++k) {
            // Each part starts where the one before ended: 30, 5 and 20 seconds fill 0 to 30, 30
            // to 35 and 35 to 55.
            out += Rect(len.X(row.level) - len.BarWidth() / 2, len.Y(base + parts[k]),
                        len.BarWidth(), len.Y(base) - len.Y(base + parts[k]), kPartColours[k]);
            base += parts[k];
        }
    }
    // Same order as kPartColours and `parts` above; the three are matched by index alone.
    const char* names[] = {"run", "arena", "battle"};
    for (int k = 0; k < 3; ++k)
        out += Legend(len.top + 20 + 20 * k, kPartColours[k], names[k]);
    out += "</svg>\n";
    return out;
}

}  // namespace legion::balance
