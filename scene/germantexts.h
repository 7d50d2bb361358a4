#pragma once

#include "texts.h"

// The program's texts in German, one row per TextId in its order.

// clang-format off
inline constexpr TextTable kGermanTexts { {
    { TextId::WindowTitle, "Überlagerungssatz - Übung 1" },
    { TextId::ApplicationName, "Überlagerungssatz" },

    { TextId::Schritt1, "Schritt 1" },
    { TextId::Schritt2, "Schritt 2" },
    { TextId::Schritt3, "Schritt 3" },
    { TextId::Gesamt, "Gesamt" },
    { TextId::Wiederholen, "Wiederholen" },

    { TextId::InstructionStep1, "1. Schritt:\r"
        "Spannungsquellen 1 und 2 durch Kurzschlüsse ersetzen, "
        "durch Stromquelle  hervorgerufene Teilströme ausrechnen." },
    { TextId::InstructionStep2, "2. Schritt:\r"
        "Stromquelle durch Trennung und Spannungsquelle 2 durch Kurzschluss ersetzen, "
        "durch Spannungsquelle 1 hervorgerufene Teilströme ausrechnen." },
    { TextId::InstructionStep3, "3. Schritt:\r"
        "Stromquelle durch Trennung und Spannungsquelle 1 durch Kurzschluss ersetzen, "
        "durch Spannungsquelle 2 hervorgerufene Teilströme ausrechnen." },
    { TextId::InstructionTotal, "4. Schritt:\rTeilströme addieren." },

    { TextId::UnitKiloOhm, " kOhm" },
    { TextId::UnitMilliAmpere, " mA" },
    { TextId::UnitVolt, " V" },

    { TextId::DescribeR0, "Widerstand R0, linker Zweig über der Stromquelle" },
    { TextId::DescribeR1, "Widerstand R1, obere Leitung links" },
    { TextId::DescribeR2, "Widerstand R2, mittlerer Zweig über Spannungsquelle 1" },
    { TextId::DescribeR3, "Widerstand R3, obere Leitung rechts" },
    { TextId::DescribeR4, "Widerstand R4, rechter Zweig über Spannungsquelle 2" },
    { TextId::DescribeCurrentSource, "Stromquelle" },
    { TextId::DescribeVoltageSource1, "Spannungsquelle 1" },
    { TextId::DescribeVoltageSource2, "Spannungsquelle 2" },
    { TextId::DescribeI1Step1, "I1 in mA, Schritt 1" },
    { TextId::DescribeI1Step2, "I1 in mA, Schritt 2" },
    { TextId::DescribeI1Step3, "I1 in mA, Schritt 3" },
    { TextId::DescribeI1Total, "I1 in mA, Gesamt" },
    { TextId::DescribeI2Step1, "I2 in mA, Schritt 1" },
    { TextId::DescribeI2Step2, "I2 in mA, Schritt 2" },
    { TextId::DescribeI2Step3, "I2 in mA, Schritt 3" },
    { TextId::DescribeI2Total, "I2 in mA, Gesamt" },
    { TextId::DescribeI3Step1, "I3 in mA, Schritt 1" },
    { TextId::DescribeI3Step2, "I3 in mA, Schritt 2" },
    { TextId::DescribeI3Step3, "I3 in mA, Schritt 3" },
    { TextId::DescribeI3Total, "I3 in mA, Gesamt" },
    { TextId::DescribeInstruction, "Anweisung zum aktuellen Schritt" },
    { TextId::CoverCurrentSource, "Stromquelle durch Unterbrechung ersetzt" },
    { TextId::CoverVoltageSource1, "Spannungsquelle 1 durch Kurzschluss ersetzt" },
    { TextId::CoverVoltageSource2, "Spannungsquelle 2 durch Kurzschluss ersetzt" },

    { TextId::CircuitI1, "I1" },
    { TextId::CircuitI2, "I2" },
    { TextId::CircuitI3, "I3" },
    { TextId::TableStep, "Schritt" },
    { TextId::TableI1, "I1/mA" },
    { TextId::TableI2, "I2/mA" },
    { TextId::TableI3, "I3/mA" },
    { TextId::TableRow1, "1" },
    { TextId::TableRow2, "2" },
    { TextId::TableRow3, "3" },
    { TextId::TableTotal, "Gesamt:" },
    { TextId::VoltageSourceNumber1, "1" },
    { TextId::VoltageSourceNumber2, "2" },

    { TextId::IntroductionTitle, "Netzwerkanalyse nach dem Überlagerungsprinzip" },
    { TextId::IntroductionAbout1,
        "In diesem Modul lernen Sie ein Verfahren zur Analyse und Synthese" },
    { TextId::IntroductionAbout2,
        "elektrischer Netzwerke kennen, den Überlagerungssatz. Er gilt nur für" },
    { TextId::IntroductionAbout3,
        "Netzwerke aus linearen aktiven und passiven Bauelementen. Nach der" },
    { TextId::IntroductionAbout4,
        "Demonstration können Sie solche Netzwerke ohne fremde Hilfe nach dem" },
    { TextId::IntroductionAbout5, "Überlagerungsprinzip berechnen." },
    { TextId::IntroductionAlgorithm1,
        "Ein Ingenieur muss kleine Netzwerke aus Widerständen, Strom- und" },
    { TextId::IntroductionAlgorithm2,
        "Spannungsquellen auch ohne Rechnerunterstützung analysieren können." },
    { TextId::IntroductionAlgorithm3,
        "Dem Überlagerungssatz liegt der folgende Algorithmus zugrunde:" },
    { TextId::ListNumber1, "1." },
    { TextId::ListNumber2, "2." },
    { TextId::ListNumber3, "3." },
    { TextId::ChooseSource, "Quelle n auswählen" },
    { TextId::DeactivateOthers1,
        "Alle Quellen <> n deaktivieren, d.h. Stromquellen werden durch Unterbrechnung," },
    { TextId::DeactivateOthers2, "Spannungsquellen durch Kurzschluss ersetzt." },
    { TextId::ComputeEffect, "Wirkung der n-ten Quellen auf die Netzwerkgröße (U, I) berechnen" },
    { TextId::NextSource, "n = n+1" },
    { TextId::AddPartialResults1,
        "Nach Berechnung des Einflusses der letzten Quelle sind alle Teilergebnisse zu" },
    { TextId::AddPartialResults2, "addieren." },
    { TextId::IntroductionButtons1,
        "Das Programm führt das Prinzip in Schritten vor, die Sie selbst mit" },
    { TextId::IntroductionButtons2,
        "den Schaltflächen steuern. Klicken Sie nacheinander auf \"Schritt 1\"," },
    { TextId::IntroductionButtons3,
        "\"Schritt 2\", \"Schritt 3\" und dann auf \"Gesamt\", und rechnen Sie" },
    { TextId::IntroductionButtons4, "jeden Schritt selbst nach, um ihn nachzuvollziehen." },
    { TextId::StartRequest, "<Start durch Doppelklick>" },

    { TextId::PageIgnoredDraws,
        "Überlagerungssatz: '{hash}' wird übergangen: erwartet sind höchstens {capacity} Zahlen "
        "in [0, 1)" },
    { TextId::PageFailed, "Überlagerungssatz: {error}" },
} };
// clang-format on

static_assert(hasEveryTextInOrder(kGermanTexts));
