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
    { TextId::PageNeedsScript,
        "Die Übung braucht JavaScript: Bitte schalten Sie JavaScript für diese Seite ein." },
    { TextId::PageMissingFeature,
        "Die Übung kann in diesem Browser nicht starten, weil ihm die Funktion {feature} fehlt: "
        "Bitte öffnen Sie die Seite in einem aktuellen Browser." },
    { TextId::PageStartFailed,
        "Die Übung konnte nicht starten: Bitte laden Sie die Seite neu oder öffnen Sie sie in "
        "einem anderen Browser." },
    { TextId::PageDrawsUsedUp,
        "Die Zahlen aus '{hash}' reichen für keine weitere Aufgabe: Die Werte dieser Aufgabe "
        "sind nicht gezogen. Laden Sie die Seite ohne '#draws=' neu." },
    { TextId::PageTurnDevice, "Drehen Sie das Gerät quer, dann wird die Übung größer." },

    { TextId::ModeMenu, "Übung" },
    { TextId::ModeDemonstration, "Vorführen" },
    { TextId::ModePractice, "Selbst rechnen" },
    { TextId::CheckButton, "Prüfen" },
    { TextId::RevealButton, "Lösung zeigen" },
    { TextId::FeedbackHeading, "Rückmeldung" },
    { TextId::SolutionHeading, "Lösungsweg" },
    { TextId::FieldNameInStep, "{Field} in Schritt {Step}, in Milliampere" },
    { TextId::FieldNameInTotal, "{Field} gesamt, in Milliampere" },
    { TextId::ParseEmpty, "Hier fehlt noch ein Wert." },
    { TextId::ParseGroupSeparator,
        "Bitte ohne Tausendertrennzeichen schreiben, zum Beispiel -2,59." },
    { TextId::ParseTwoSeparators,
        "Eine Zahl hat höchstens ein Dezimaltrennzeichen, ein Komma oder einen Punkt." },
    { TextId::ParseLetters,
        "Bitte nur eine Zahl eingeben, höchstens mit der Einheit mA dahinter, ohne andere "
        "Buchstaben." },
    { TextId::ParseNotANumber, "Das ist keine Zahl. Bitte eine Zahl wie -2,59 eingeben." },
    { TextId::KindSign,
        "Der Betrag stimmt, das Vorzeichen nicht: Jeder Strom zählt positiv, wenn er in den "
        "oberen mittleren Knoten fließt." },
    { TextId::KindUnit,
        "Der Wert ist in Ampere angegeben. Gefragt ist der Strom in Milliampere: 1 A = 1000 mA." },
    { TextId::KindDivider,
        "Beim Stromteiler sind die Widerstände vertauscht: Durch jeden Zweig fließt der Anteil, "
        "der zum Widerstand des anderen Zweiges gehört." },
    { TextId::KindSeries,
        "R0 und R1 gehören nicht in den Nenner: Sie liegen im Zweig der Stromquelle, nicht in der "
        "Masche R2 + R3 + R4." },
    { TextId::KindReplacement,
        "Eine abgeschaltete Quelle ist falsch ersetzt: Eine Spannungsquelle wird durch einen "
        "Kurzschluss ersetzt, eine Stromquelle durch eine Trennung." },
    { TextId::KindUnknown,
        "Dieser Wert passt zu keinem typischen Fehler. Rechnen Sie noch einmal nach, oder lassen "
        "Sie sich die Lösung zeigen." },
    { TextId::FieldPrefix, "{Field}: " },
    { TextId::AllRight, "Richtig! Alle drei Ströme stimmen." },
    { TextId::Revealed, "Die Lösung steht jetzt in der Tabelle, der Lösungsweg darunter." },
    { TextId::NodeRuleReminder,
        "Denken Sie an die Knotenregel: Am oberen mittleren Knoten gilt I1 + I2 + I3 = 0, Ihre "
        "drei Werte ergeben zusammen aber nicht 0." },
    { TextId::Step1I1, "I1 = Iq = {Iq} mA" },
    { TextId::Step1I2,
        "I2 = −Iq · R2 / (R2 + R3 + R4) = −{Iq} mA · {R2} kΩ / {S} kΩ = {I2} mA" },
    { TextId::Step1I3,
        "I3 = −Iq · (R3 + R4) / (R2 + R3 + R4) = −{Iq} mA · {R34} kΩ / {S} kΩ = {I3} mA" },
    { TextId::Step1WhyNotR0R1,
        "R0 und R1 kommen nicht vor: Sie liegen in Reihe mit der idealen Stromquelle, deren Strom "
        "Iq sie nicht ändern." },
    { TextId::LoopResistance, "R2 + R3 + R4 = {R2} kΩ + {R3} kΩ + {R4} kΩ = {S} kΩ" },
    { TextId::Step2I1, "I1 = {I1} mA" },
    { TextId::Step2I2, "I2 = −Uq1 / (R2 + R3 + R4) = −{Uq1} V / {S} kΩ = {I2} mA" },
    { TextId::Step2I3, "I3 = Uq1 / (R2 + R3 + R4) = {Uq1} V / {S} kΩ = {I3} mA" },
    { TextId::Step3I1, "I1 = {I1} mA" },
    { TextId::Step3I3, "I3 = −Uq2 / (R2 + R3 + R4) = −{Uq2} V / {S} kΩ = {I3} mA" },
    { TextId::Step3I2, "I2 = Uq2 / (R2 + R3 + R4) = {Uq2} V / {S} kΩ = {I2} mA" },
    { TextId::OpenSourceWhyNotR0R1,
        "R0 und R1 kommen nicht vor: Die Stromquelle ist durch eine Trennung ersetzt, ihr Zweig "
        "führt keinen Strom, daher I1 = 0." },
    { TextId::TotalI1,
        "I1 = I1' + I1'' + I1''' = Iq + 0 + 0 = {Iq} mA + 0 mA + 0 mA = {I1} mA" },
    { TextId::TotalI2,
        "I2 = I2' + I2'' + I2''' = (−Iq · R2 − Uq1 + Uq2) / (R2 + R3 + R4) = (−{Iq} mA · {R2} kΩ "
        "− {Uq1} V + {Uq2} V) / {S} kΩ = {I2} mA" },
    { TextId::TotalI3,
        "I3 = I3' + I3'' + I3''' = (−Iq · (R3 + R4) + Uq1 − Uq2) / (R2 + R3 + R4) = (−{Iq} mA · "
        "{R34} kΩ + {Uq1} V − {Uq2} V) / {S} kΩ = {I3} mA" },
    { TextId::TotalWhyNotR0R1,
        "R0 und R1 kommen in keinem Schritt vor: Im ersten liegen sie in Reihe mit der idealen "
        "Stromquelle, im zweiten und dritten in ihrem getrennten Zweig." },

    { TextId::CodeUnknownCharacter,
        "Der Code enthält ein unzulässiges Zeichen: erlaubt sind 0 bis 9 und A bis Z außer U." },
    { TextId::CodeWrongLength,
        "Ein Code hat sieben Zeichen, zum Beispiel 042Z-CWE." },
    { TextId::CodeWrongCheckCharacter,
        "Das Prüfzeichen am Ende passt nicht: ein Zeichen ist wohl vertippt oder vertauscht." },
    { TextId::CodeNumberOutOfRange,
        "Zu diesem Code gibt es keine Aufgabe." },
    { TextId::CodeLabel, "Code" },
} };
// clang-format on

static_assert(hasEveryTextInOrder(kGermanTexts));
