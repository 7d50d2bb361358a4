#pragma once

#include "colour.h"

#include <array>

// The introduction as data, in its own logical space of 1917 x 1715 units, y downwards. Every
// line is "Times New Roman" bold; its anchor is the top-left corner of its first character, its
// height the character height. Empty lines lie at y = 67, 412, 642, 1102, 1160, 1447, 1505 and
// 1562; the pitch is 57 or 58 units.

namespace introduction {

inline constexpr double kWidth = 1917;
inline constexpr double kHeight = 1715;

inline constexpr Rgb kBackground = kWhite;

struct Line
{
    int top;
    int x;
    int height; // character height
    const char* text; // UTF-8
    Rgb colour = kBlack;
};

// The filled bar under the title.
inline constexpr int kBarLeft = 0, kBarTop = 60, kBarRight = 1229, kBarBottom = 66;
inline constexpr Rgb kBarColour = kBlack;

inline constexpr std::array<Line, 26> kLines { {
    { 0, 0, 58, "Netzwerkanalyse nach dem Überlagerungsprinzip" },

    { 125, 0, 50, "In diesem Modul lernen Sie ein Verfahren zur Analyse und Synthese" },
    { 182, 0, 50, "elektrischer Netzwerke kennen, den Überlagerungssatz. Er gilt nur für" },
    { 240, 0, 50, "Netzwerke aus linearen aktiven und passiven Bauelementen. Nach der" },
    { 297, 0, 50, "Demonstration können Sie solche Netzwerke ohne fremde Hilfe nach dem" },
    { 355, 0, 50, "Überlagerungsprinzip berechnen." },

    { 470, 0, 50, "Ein Ingenieur muss kleine Netzwerke aus Widerständen, Strom- und" },
    { 527, 0, 50, "Spannungsquellen auch ohne Rechnerunterstützung analysieren können." },
    { 585, 0, 50, "Dem Überlagerungssatz liegt der folgende Algorithmus zugrunde:" },

    { 700, 0, 50, "1." },
    { 700, 147, 50, "Quelle n auswählen" },
    { 757, 0, 50, "2." },
    { 757, 150, 50,
        "Alle Quellen <> n deaktivieren, d.h. Stromquellen werden durch Unterbrechnung," },
    { 815, 150, 50, "Spannungsquellen durch Kurzschluss ersetzt." },
    { 872, 0, 50, "1." },
    { 872, 150, 50, "Wirkung der n-ten Quellen auf die Netzwerkgröße (U, I) berechnen" },
    { 930, 0, 50, "2." },
    { 930, 150, 50, "n = n+1" },
    { 987, 0, 50, "3." },
    { 987, 150, 50,
        "Nach Berechnung des Einflusses der letzten Quelle sind alle Teilergebnisse zu" },
    { 1045, 150, 50, "addieren." },

    { 1217, 0, 50, "Das Programm führt das Prinzip in Schritten vor, die Sie selbst mit" },
    { 1275, 0, 50, "den Schaltflächen steuern. Klicken Sie nacheinander auf \"Schritt 1\"," },
    { 1332, 0, 50, "\"Schritt 2\", \"Schritt 3\" und dann auf \"Gesamt\", und rechnen Sie" },
    { 1390, 0, 50, "jeden Schritt selbst nach, um ihn nachzuvollziehen." },

    { 1622, 973, 83, "<Start durch Doppelklick>", kRed },
} };

} // namespace introduction
