#pragma once

#include "scene/texts.h"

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
    { TextId::InstructionSourceStep, "{Number}. Schritt:\r"
        "{Replacements} ersetzen, durch {Source} hervorgerufene Teilströme ausrechnen." },
    { TextId::InstructionSourcesTotal, "{Number}. Schritt:\rTeilströme addieren." },
    { TextId::InstructionOpenCurrentSource, "Stromquelle durch Trennung" },
    { TextId::InstructionShortVoltageSource1, "Spannungsquelle 1 durch Kurzschluss" },
    { TextId::InstructionShortVoltageSource2, "Spannungsquelle 2 durch Kurzschluss" },
    { TextId::InstructionShortVoltageSources, "Spannungsquellen 1 und 2 durch Kurzschlüsse" },
    { TextId::InstructionReplacementsJoin, " und " },
    { TextId::InstructionByCurrentSource, "Stromquelle" },
    { TextId::InstructionByVoltageSource1, "Spannungsquelle 1" },
    { TextId::InstructionByVoltageSource2, "Spannungsquelle 2" },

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
    { TextId::NameR0, "R0" },
    { TextId::NameR1, "R1" },
    { TextId::NameR2, "R2" },
    { TextId::NameR3, "R3" },
    { TextId::NameR4, "R4" },
    { TextId::NameCurrentSource, "Iq" },
    { TextId::NameVoltageSource1, "Uq1" },
    { TextId::NameVoltageSource2, "Uq2" },

    { TextId::IntroductionTitle, "Netzwerkanalyse nach dem Überlagerungsprinzip" },
    { TextId::IntroductionAbout,
        "In diesem Modul lernen Sie ein Verfahren zur Analyse und Synthese\r"
        "elektrischer Netzwerke kennen, den Überlagerungssatz. Er gilt nur für\r"
        "Netzwerke aus linearen aktiven und passiven Bauelementen. Nach der\r"
        "Demonstration können Sie solche Netzwerke ohne fremde Hilfe nach dem\r"
        "Überlagerungsprinzip berechnen." },
    { TextId::IntroductionAlgorithm,
        "Ein Ingenieur muss kleine Netzwerke aus Widerständen, Strom- und\r"
        "Spannungsquellen auch ohne Rechnerunterstützung analysieren können.\r"
        "Dem Überlagerungssatz liegt der folgende Algorithmus zugrunde:" },
    { TextId::ListNumber1, "1." },
    { TextId::ListNumber2, "2." },
    { TextId::ListNumber3, "3." },
    { TextId::ChooseSource, "Quelle n auswählen" },
    { TextId::DeactivateOthers,
        "Alle Quellen <> n deaktivieren, d.h. Stromquellen werden durch Unterbrechnung,\r"
        "Spannungsquellen durch Kurzschluss ersetzt." },
    { TextId::ComputeEffect, "Wirkung der n-ten Quellen auf die Netzwerkgröße (U, I) berechnen" },
    { TextId::NextSource, "n = n+1" },
    { TextId::AddPartialResults,
        "Nach Berechnung des Einflusses der letzten Quelle sind alle Teilergebnisse zu\r"
        "addieren." },
    { TextId::IntroductionButtons,
        "Das Programm führt das Prinzip in Schritten vor, die Sie selbst mit\r"
        "den Schaltflächen steuern. Klicken Sie nacheinander auf \"Schritt 1\",\r"
        "\"Schritt 2\", \"Schritt 3\" und dann auf \"Gesamt\", und rechnen Sie\r"
        "jeden Schritt selbst nach, um ihn nachzuvollziehen." },
    { TextId::IntroductionButtonsTwoSteps,
        "Das Programm führt das Prinzip in Schritten vor, die Sie selbst mit den Schaltflächen "
        "steuern. Klicken Sie nacheinander auf \"Schritt 1\", \"Schritt 2\" und dann auf "
        "\"Gesamt\", und rechnen Sie jeden Schritt selbst nach, um ihn nachzuvollziehen." },
    { TextId::StartRequest, "<Start durch Doppelklick>" },

    { TextId::PageIgnoredDraws,
        "Überlagerungssatz: '{hash}' wird übergangen: erwartet sind höchstens {capacity} Zahlen "
        "in [0, 1)" },
    { TextId::PageIgnoredCircuit,
        "Überlagerungssatz: '{hash}' wird übergangen: erwartet ist eine Schaltung von 1 bis "
        "{count}" },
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
    { TextId::PageScriptsRefused,
        "Dieser Server lässt die Seite keine Skripte ausführen: Die Übung läuft, wenn Sie die "
        "Datei direkt öffnen (heruntergeladen oder vom USB-Stick)." },
    { TextId::PageWebAssemblyRefused,
        "Dieser Server lässt die Seite kein WebAssembly ausführen (seiner Content-Security-Policy "
        "fehlt 'wasm-unsafe-eval'): Die Übung läuft, wenn Sie die Datei direkt öffnen "
        "(heruntergeladen oder vom USB-Stick)." },
    { TextId::PageTrustedTypesRequired,
        "Dieser Server verlangt Trusted Types (require-trusted-types-for in seiner "
        "Content-Security-Policy), die die Seite nicht verwendet: Die Übung läuft, wenn Sie die "
        "Datei direkt öffnen (heruntergeladen oder vom USB-Stick)." },

    { TextId::ModeMenu, "Übung" },
    { TextId::ModeDemonstration, "Vorführen" },
    { TextId::ModePractice, "Selbst rechnen" },
    { TextId::IntroductionMenu, "Einführung" },
    { TextId::CircuitMenu, "Schaltung" },
    { TextId::CircuitName1, "Stromquelle und zwei Spannungsquellen" },
    { TextId::CircuitName2, "Zwei Spannungsquellen" },
    { TextId::CircuitName3, "Spannungs- und Stromquelle" },
    { TextId::CircuitName4, "Kettenschaltung" },
    { TextId::CircuitName5, "Drei Quellen an einem Knoten" },
    { TextId::CircuitName6, "Widerstand parallel zur Spannungsquelle" },
    { TextId::CircuitName7, "Spannungsquelle im Längszweig" },
    { TextId::CheckButton, "Prüfen" },
    { TextId::RevealButton, "Lösung zeigen" },
    { TextId::HintButton, "Tipp" },
    { TextId::HintsHeading, "Tipps" },
    { TextId::HintReplacementRule,
        "Eine ruhende Spannungsquelle hat die Spannung 0 und wirkt wie ein Kurzschluss; eine "
        "ruhende Stromquelle hat den Strom 0 und wirkt wie eine Unterbrechung." },
    { TextId::HintShortSource, "{Source} ruht: Ersetzen Sie sie durch einen Kurzschluss." },
    { TextId::HintOpenSource, "{Source} ruht: Ersetzen Sie sie durch eine Unterbrechung." },
    { TextId::HintTotalRule,
        "Jeder Gesamtstrom ist die Summe der Teilströme seiner Spalte, mit ihren Vorzeichen." },
    { TextId::HintSign,
        "{Field} zählt in Richtung seines Pfeils an {Resistor}: Fließt der Strom gegen den Pfeil, "
        "ist {Field} negativ." },
    { TextId::HintSignIntoNode,
        "{Field} zählt positiv, wenn der Strom durch {Resistor} in den oberen mittleren Knoten "
        "fließt: Fließt er heraus, ist {Field} negativ." },
    { TextId::HintUnit,
        "Geben Sie {Field} in Milliampere (mA) an, nicht in Ampere (A): 1\u00a0A = 1000\u00a0mA." },
    { TextId::HintUnitMicro,
        "Geben Sie {Field} in Milliampere (mA) an, nicht in Mikroampere (µA): 1\u00a0mA = "
        "1000\u00a0µA." },
    { TextId::HintDivider,
        "{Field} ist der Strom durch {Resistor}: Beim Stromteiler steht der Widerstand des anderen "
        "Zweigs im Zähler, nicht {Resistor}." },
    { TextId::HintPath1Iq,
        "Nur Iq wirkt: Ihr Strom teilt sich auf R2 und den Zweig aus R3 und R4 auf. R3 und R4 "
        "liegen in Reihe, parallel zu R2. R0 und R1 liegen in Reihe mit der idealen Stromquelle "
        "und ändern ihren Strom nicht." },
    { TextId::HintPath1Uq1,
        "Nur Uq1 wirkt: R2, R3 und R4 liegen mit Uq1 in Reihe in einer Masche. R0 und R1 liegen "
        "im Zweig der Stromquelle, die durch eine Unterbrechung ersetzt ist, und führen keinen "
        "Strom." },
    { TextId::HintPath1Uq2,
        "Nur Uq2 wirkt: R2, R3 und R4 liegen mit Uq2 in Reihe in einer Masche. R0 und R1 liegen "
        "im Zweig der Stromquelle, die durch eine Unterbrechung ersetzt ist, und führen keinen "
        "Strom." },
    { TextId::HintPath2Uq1, "Nur Uq1 wirkt: R1 und R2 liegen parallel, in Reihe mit R0." },
    { TextId::HintPath2Uq2, "Nur Uq2 wirkt: R0 und R1 liegen parallel, in Reihe mit R2." },
    { TextId::HintPath3Iq,
        "Nur Iq wirkt: Ihr Strom teilt sich auf R0 und R1 auf, die parallel liegen. R2 liegt in "
        "Reihe mit der idealen Stromquelle und ändert ihren Strom nicht." },
    { TextId::HintPath3Uq1,
        "Nur Uq1 wirkt: R0 und R1 liegen mit Uq1 in Reihe in einer Masche. R2 liegt im Zweig der "
        "Stromquelle, die durch eine Unterbrechung ersetzt ist, und führt keinen Strom." },
    { TextId::HintPath4Uq1,
        "Nur Uq1 wirkt: R3 und R4 liegen parallel, in Reihe mit R2; dieser Zweig liegt parallel "
        "zu R1, und beides in Reihe mit R0." },
    { TextId::HintPath4Uq2,
        "Nur Uq2 wirkt: R0 und R1 liegen parallel, in Reihe mit R2; dieser Zweig liegt parallel "
        "zu R3, und beides in Reihe mit R4." },
    { TextId::HintPath5Iq,
        "Nur Iq wirkt: Ihr Strom teilt sich auf R0, R1 und R2 auf, die parallel liegen. R3 liegt "
        "in Reihe mit der idealen Stromquelle und ändert ihren Strom nicht." },
    { TextId::HintPath5Uq1,
        "Nur Uq1 wirkt: R1 und R2 liegen parallel, in Reihe mit R0. R3 liegt im Zweig der "
        "Stromquelle, die durch eine Unterbrechung ersetzt ist, und führt keinen Strom." },
    { TextId::HintPath5Uq2,
        "Nur Uq2 wirkt: R0 und R1 liegen parallel, in Reihe mit R2. R3 liegt im Zweig der "
        "Stromquelle, die durch eine Unterbrechung ersetzt ist, und führt keinen Strom." },
    { TextId::HintPath6Iq,
        "Nur Iq wirkt: Ihr Strom teilt sich auf R1 und R2 auf, die parallel liegen. R0 liegt "
        "parallel zum Kurzschluss, der Uq1 ersetzt, und führt keinen Strom." },
    { TextId::HintPath6Uq1,
        "Nur Uq1 wirkt: R1 und R2 liegen in Reihe, parallel zu R0. R0 liegt direkt an der "
        "idealen Spannungsquelle und ändert den Strom durch R1 und R2 nicht." },
    { TextId::HintPath7Iq,
        "Nur Iq wirkt: R1 und R2 liegen in Reihe, parallel zu R0; auf diese beiden Zweige teilt "
        "sich der Strom der Quelle auf." },
    { TextId::HintPath7Uq1,
        "Nur Uq1 wirkt: R0, R1 und R2 liegen mit Uq1 in Reihe in einer Masche." },
    { TextId::FeedbackHeading, "Rückmeldung" },
    { TextId::SolutionHeading, "Lösungsweg" },
    { TextId::MarkRight, "richtig" },
    { TextId::MarkWrong, "falsch" },
    { TextId::MarkUnreadable, "keine Zahl" },
    { TextId::MarkMissing, "fehlt" },
    { TextId::MarkSignRight, "✓" },
    { TextId::MarkSignWrong, "✗" },
    { TextId::MarkSignUnreadable, "?" },
    { TextId::MarkSignMissing, "…" },
    { TextId::FieldNameInStep, "{Field} in Schritt {Step}, in Milliampere" },
    { TextId::FieldNameInTotal, "{Field} gesamt, in Milliampere" },
    { TextId::AnswerRight, "richtig" },
    { TextId::AnswerWrong, "falsch" },
    { TextId::AnswerUnreadable, "keine Zahl" },
    { TextId::AnswerMissing, "fehlt" },
    { TextId::ParseEmpty, "Hier fehlt noch ein Wert." },
    { TextId::ParseGroupSeparator,
        "Bitte ohne Tausendertrennzeichen schreiben, zum Beispiel {Example}." },
    { TextId::ParseTwoSeparators,
        "Eine Zahl hat höchstens ein Dezimaltrennzeichen, ein Komma oder einen Punkt." },
    { TextId::ParseLetters,
        "Bitte nur eine Zahl eingeben, höchstens mit einer Einheit (mA, A oder µA) dahinter, "
        "ohne andere Buchstaben." },
    { TextId::ParseNotANumber, "Das ist keine Zahl. Bitte eine Zahl wie {Example} eingeben." },
    { TextId::ParseLookAlikeDigits,
        "Diese Ziffern sehen aus wie Ziffern, sind aber andere Zeichen (etwa arabisch-indische "
        "oder breite Ziffern): Bitte die Ziffern 0 bis 9 der Tastatur verwenden, zum Beispiel "
        "{Example}." },
    { TextId::KindSign,
        "Der Betrag stimmt, das Vorzeichen nicht: Jeder Strom zählt positiv, wenn er in den "
        "oberen mittleren Knoten fließt." },
    { TextId::KindSignArrows,
        "Der Betrag stimmt, das Vorzeichen nicht: Jeder Strom zählt positiv in der Richtung, in "
        "die sein Pfeil zeigt." },
    { TextId::KindUnit,
        "Der Wert ist in Ampere angegeben. Gefragt ist der Strom in Milliampere: 1 A = 1000 mA." },
    { TextId::KindDivider,
        "Beim Stromteiler sind die Widerstände vertauscht: Durch jeden Zweig fließt der Anteil, "
        "der zum Widerstand des anderen Zweiges gehört." },
    { TextId::KindSeries,
        "R0 und R1 gehören nicht in den Nenner: Sie liegen im Zweig der Stromquelle, nicht in der "
        "Masche R2 + R3 + R4." },
    { TextId::KindReplacement,
        "Dieser Wert ist gerechnet, als wäre {Replaced}. Rechnen Sie mit der Ersetzung, die die "
        "Zeichnung zeigt: Eine abgeschaltete Spannungsquelle ist ein Kurzschluss, eine "
        "abgeschaltete Stromquelle eine Unterbrechung." },
    { TextId::KindReplacementCountsIn,
        " So zählt {Resistor} mit, der neben der idealen Quelle keine Wirkung hat." },
    { TextId::DrawingMarksSentence, "In der Zeichnung markiert: {Parts}." },
    { TextId::DrawingMarkArrow, "der Pfeil von {Current}" },
    { TextId::DrawingMarkAskedArrow, "der Pfeil von {Current}, dem gefragten Zweig" },
    { TextId::DrawingMarksJoin, "; " },
    { TextId::ReplacedCurrentSource, "die Stromquelle kurzgeschlossen" },
    { TextId::ReplacedVoltageSource1, "Spannungsquelle 1 geöffnet" },
    { TextId::ReplacedVoltageSource2, "Spannungsquelle 2 geöffnet" },
    { TextId::ReplacedBoth, "{First} und {Second}" },
    { TextId::KindUnknown,
        "Dieser Wert passt zu keinem typischen Fehler. Rechnen Sie noch einmal nach, oder lassen "
        "Sie sich die Lösung zeigen." },
    { TextId::KindCoarse,
        "Richtig gerechnet, aber zu grob gerundet: Bitte mit zwei Nachkommastellen angeben." },
    { TextId::KindUnitMicro,
        "Der Wert ist in Mikroampere angegeben. Gefragt ist der Strom in Milliampere: "
        "1 mA = 1000 µA." },
    { TextId::KindRoundedSum,
        "Richtig aus den gerundeten Teilströmen der Tabelle addiert. Genau ist {Field} = "
        "{Exact}\u00a0mA." },
    { TextId::KindPartialSign,
        "Der Teilstrom aus Schritt {Steps} ist mit dem falschen Vorzeichen addiert: Jeder "
        "Teilstrom zählt mit dem Vorzeichen, das die Tabelle zeigt." },
    { TextId::KindMissingStep,
        "Der Teilstrom aus Schritt {Steps} fehlt in der Summe: Der Gesamtstrom ist die Summe der "
        "Teilströme aller drei Schritte." },
    { TextId::KindMissingStepOfTwo,
        "Der Teilstrom aus Schritt {Steps} fehlt in der Summe: Der Gesamtstrom ist die Summe der "
        "Teilströme beider Schritte." },
    { TextId::StepsEither, "{Steps} oder {Last}" },
    { TextId::OtherUnit, "Richtig. Die Tabelle nennt die Ströme in mA." },
    { TextId::FieldPrefix, "{Field}: " },
    { TextId::AllRight, "Richtig! Alle drei Ströme stimmen." },
    { TextId::Revealed, "Die Lösung steht jetzt in der Tabelle, der Lösungsweg darunter." },
    { TextId::FinishedRowName, "{Step}:" },
    { TextId::NodeRuleReminder,
        "Denken Sie an die Knotenregel: Am oberen mittleren Knoten gilt I1 + I2 + I3 = 0, Ihre "
        "drei Werte ergeben zusammen aber nicht 0." },
    { TextId::NodeRulesReminder,
        "Denken Sie an die Knotenregel: In dieser Schaltung gilt {Equations}, Ihre drei Werte "
        "erfüllen das aber nicht." },
    { TextId::NodeRulesJoin, " und " },
    { TextId::NodeRulesIqValue, " mit Iq = {Iq}\u00a0mA in diesem Schritt" },
    { TextId::Step1I1, "I1 = Iq = {Iq}\u00a0mA" },
    { TextId::Step1I2,
        "I2 = −Iq · R2 / (R2 + R3 + R4) = −{Iq}\u00a0mA · {R2}\u00a0{kOhm} / {S}\u00a0{kOhm} = {I2}\u00a0mA" },
    { TextId::Step1I3,
        "I3 = −Iq · (R3 + R4) / (R2 + R3 + R4) = −{Iq}\u00a0mA · {R34}\u00a0{kOhm} / {S}\u00a0{kOhm} = {I3}\u00a0mA" },
    { TextId::Step1WhyNotR0R1,
        "R0 und R1 kommen nicht vor: Sie liegen in Reihe mit der idealen Stromquelle, deren Strom "
        "Iq sie nicht ändern." },
    { TextId::WorkedInSeriesWithCurrentSource,
        "{Resistor} kommt nicht vor: Er liegt in Reihe mit der idealen Stromquelle, deren Strom "
        "Iq er nicht ändert." },
    { TextId::WorkedInOpenBranch,
        "{Resistor} liegt im Zweig der Stromquelle, die durch eine Trennung ersetzt ist." },
    { TextId::WorkedNoteOpenBranch,
        "{Resistor} kommt nicht vor: Er liegt im Zweig der Stromquelle, die durch eine Trennung "
        "ersetzt ist, und führt keinen Strom." },
    { TextId::WorkedAcrossShortCircuit,
        "{Resistor} liegt parallel zum Kurzschluss, der Spannungsquelle 1 ersetzt, und führt "
        "keinen Strom." },
    { TextId::WorkedAcrossVoltageSource,
        "{Resistor} ändert I2 und I3 nicht: Er liegt direkt an der idealen Spannungsquelle, "
        "deren Spannung Uq1 er nicht ändert." },
    { TextId::LoopResistance, "R2 + R3 + R4 = {R2}\u00a0{kOhm} + {R3}\u00a0{kOhm} + {R4}\u00a0{kOhm} = {S}\u00a0{kOhm}" },
    { TextId::Step2I1, "I1 = {I1}\u00a0mA" },
    { TextId::Step2I2, "I2 = −Uq1 / (R2 + R3 + R4) = −{Uq1}\u00a0V / {S}\u00a0{kOhm} = {I2}\u00a0mA" },
    { TextId::Step2I3, "I3 = Uq1 / (R2 + R3 + R4) = {Uq1}\u00a0V / {S}\u00a0{kOhm} = {I3}\u00a0mA" },
    { TextId::Step3I1, "I1 = {I1}\u00a0mA" },
    { TextId::Step3I3, "I3 = −Uq2 / (R2 + R3 + R4) = −{Uq2}\u00a0V / {S}\u00a0{kOhm} = {I3}\u00a0mA" },
    { TextId::Step3I2, "I2 = Uq2 / (R2 + R3 + R4) = {Uq2}\u00a0V / {S}\u00a0{kOhm} = {I2}\u00a0mA" },
    { TextId::OpenSourceWhyNotR0R1,
        "R0 und R1 kommen nicht vor: Die Stromquelle ist durch eine Trennung ersetzt, ihr Zweig "
        "führt keinen Strom, daher I1 = 0." },
    { TextId::TotalI1,
        "I1 = I1' + I1'' + I1''' = Iq + 0 + 0 = {Iq}\u00a0mA + 0\u00a0mA + 0\u00a0mA = {I1}\u00a0mA" },
    { TextId::TotalI2,
        "I2 = I2' + I2'' + I2''' = (−Iq · R2 −\u00a0Uq1 + Uq2) / (R2 + R3 + R4) = (−{Iq}\u00a0mA · {R2}\u00a0{kOhm} "
        "−\u00a0{Uq1}\u00a0V + {Uq2}\u00a0V) / {S}\u00a0{kOhm} = {I2}\u00a0mA" },
    { TextId::TotalI3,
        "I3 = I3' + I3'' + I3''' = (−Iq · (R3 + R4) + Uq1 −\u00a0Uq2) / (R2 + R3 + R4) = (−{Iq}\u00a0mA · "
        "{R34}\u00a0{kOhm} + {Uq1}\u00a0V −\u00a0{Uq2}\u00a0V) / {S}\u00a0{kOhm} = {I3}\u00a0mA" },
    { TextId::TotalWhyNotR0R1,
        "R0 und R1 kommen in keinem Schritt vor: Im ersten liegen sie in Reihe mit der idealen "
        "Stromquelle, im zweiten und dritten in ihrem getrennten Zweig." },

    { TextId::ChooseStep1, "1. Schritt:\r"
        "Nur die Stromquelle wirkt. Klicken Sie jede andere Quelle an: einmal für Kurzschluss, "
        "zweimal für Unterbrechung." },
    { TextId::ChooseStep2, "2. Schritt:\r"
        "Nur Spannungsquelle 1 wirkt. Klicken Sie jede andere Quelle an: einmal für Kurzschluss, "
        "zweimal für Unterbrechung." },
    { TextId::ChooseStep3, "3. Schritt:\r"
        "Nur Spannungsquelle 2 wirkt. Klicken Sie jede andere Quelle an: einmal für Kurzschluss, "
        "zweimal für Unterbrechung." },
    { TextId::ChooseSourceStep, "{Number}. Schritt:\r"
        "Nur {Acting} wirkt. Klicken Sie jede andere Quelle an: einmal für Kurzschluss, "
        "zweimal für Unterbrechung." },
    { TextId::ChooseActingCurrentSource, "die Stromquelle" },
    { TextId::ChooseActingVoltageSource1, "Spannungsquelle 1" },
    { TextId::ChooseActingVoltageSource2, "Spannungsquelle 2" },
    { TextId::SourceChoiceName, "{Source}: {State}" },
    { TextId::ReplacementNone, "nicht ersetzt" },
    { TextId::ReplacementShort, "Kurzschluss" },
    { TextId::ReplacementOpen, "Unterbrechung" },
    { TextId::SourceActing, "wirkt in diesem Schritt" },
    { TextId::SourceActs,
        "{Source} wirkt in diesem Schritt: Sie bleibt, wie sie ist. Ersetzt werden nur die "
        "anderen Quellen." },
    { TextId::ReplacementEmpty,
        "Noch nicht ersetzt: Klicken Sie die Quelle an, einmal für Kurzschluss, zweimal für "
        "Unterbrechung." },
    { TextId::ReplacementOpened,
        "Eine abgeschaltete Spannungsquelle hat die Spannung 0 und wirkt wie ein Kurzschluss, "
        "nicht wie eine Unterbrechung." },
    { TextId::ReplacementShorted,
        "Eine abgeschaltete Stromquelle hat den Strom 0 und wirkt wie eine Unterbrechung, nicht "
        "wie ein Kurzschluss." },
    { TextId::ReplacementAllRight,
        "Richtig ersetzt! Berechnen Sie jetzt die Teilströme dieses Schritts." },
    { TextId::ReplacementRevealed,
        "Die richtige Ersetzung ist jetzt eingezeichnet. Berechnen Sie jetzt die Teilströme "
        "dieses Schritts." },
    { TextId::RecordHeading, "Protokoll" },
    { TextId::RecordNothing, "Noch keine Übung in „Selbst rechnen“." },
    { TextId::RecordExercise, "Übung {Number}: Schaltung {Circuit} „{Name}“, Code {Code}, {Time}" },
    { TextId::RecordTime, "{Day}.{Month}.{Year} {Hour}:{Minute}" },
    { TextId::RecordReplacement, "  {Row}: {Source} {Choice} – {Kind}" },
    { TextId::RecordAnswer, "  {Row}: {Field} „{Text}“ – {Kind}" },
    { TextId::RecordHint, "  {Row}: Tipp" },
    { TextId::RecordSolution, "  {Row}: Lösung gezeigt" },
    { TextId::RecordScore, "  Ergebnis: {Percent} %" },
    { TextId::RecordFirstWrong, "  Beim ersten Prüfen nicht richtig: {Items}" },
    { TextId::RecordMenu, "Protokoll …" },
    { TextId::RecordPrint, "Drucken" },
    { TextId::RecordSavePdf, "Speichern als PDF" },
    { TextId::RecordClear, "Protokoll löschen" },
    { TextId::RecordClose, "Schließen" },
    { TextId::RecordSaveTitle, "Protokoll als PDF speichern" },
    { TextId::RecordFileName, "protokoll.pdf" },
    { TextId::RecordClearTitle, "Protokoll löschen?" },
    { TextId::RecordClearQuestion, "Das Protokoll dieser Sitzung wird gelöscht. Fortfahren?" },
    { TextId::RecordClearConfirm, "Löschen" },
    { TextId::RecordClearCancel, "Abbrechen" },

    { TextId::CodeUnknownCharacter,
        "Der Code enthält ein unzulässiges Zeichen: erlaubt sind 0 bis 9 und A bis Z außer U." },
    { TextId::CodeWrongLength,
        "Ein Code hat sieben Zeichen, zum Beispiel 042Z-CWS." },
    { TextId::CodeWrongCheckCharacter,
        "Das Prüfzeichen am Ende passt nicht: ein Zeichen ist wohl vertippt oder vertauscht." },
    { TextId::CodeNumberOutOfRange,
        "Zu diesem Code gibt es keine Aufgabe." },
    { TextId::CodeNumberBetweenCircuits,
        "Zu diesem Code gibt es keine Aufgabe: Er liegt hinter den Aufgaben seiner Schaltung." },
    { TextId::CodeForeignCharacter,
        "Das Zeichen {Character} an Stelle {Position} gehört zu keinem Code: erlaubt sind 0 bis 9 "
        "und A bis Z außer U." },
    { TextId::CodeLookAlikeCharacter,
        "Das Zeichen {Character} an Stelle {Position} sieht aus wie ein Zeichen eines Codes, ist "
        "aber keines: Bitte den Code mit der Tastatur eintippen, mit 0 bis 9 und A bis Z außer "
        "U." },
    { TextId::CodeCharacterShown, "„{Character}“ ({CodePoint})" },
    { TextId::CodeLabel, "Code" },

    { TextId::CopyCodeTip, "Kopiert den Code der Aufgabe in die Zwischenablage." },
    { TextId::ExerciseFromCodeMenu, "Aufgabe aus &Code …" },
    { TextId::ExerciseFromCodeTitle, "Aufgabe aus Code" },
    { TextId::ExerciseFromCodePrompt, "&Code der Aufgabe, zum Beispiel 042Z-CWS:" },
    { TextId::ExerciseFromCodeName, "Code der Aufgabe" },
    { TextId::WorksheetMenu, "&Arbeitsblatt erstellen …" },
    { TextId::WorksheetTitle, "Arbeitsblatt erstellen" },
    { TextId::MoodleMenu, "Für &Moodle exportieren …" },
    { TextId::MoodleTitle, "Für Moodle exportieren" },
    { TextId::ChoiceRandom, "&Zufällige Aufgaben" },
    { TextId::ChoiceCount, "&Anzahl, 1 bis {Most}:" },
    { TextId::ChoiceCountName, "Anzahl der zufälligen Aufgaben" },
    { TextId::ChoiceCodes, "Aufgaben aus C&odes" },
    { TextId::ChoiceCodesPrompt, "Co&des, getrennt durch Komma oder Leerzeichen:" },
    { TextId::ChoiceCodesName, "Codes der Aufgaben" },
    { TextId::ChoiceNoCodes, "Bitte mindestens einen Code eingeben, zum Beispiel 042Z-CWS." },
    { TextId::ChoiceTooManyCodes,
        "Auf ein Arbeitsblatt passen höchstens {Most} Aufgaben, eingegeben sind {Count} Codes." },
    { TextId::ChoiceBadCode, "Code {Number} „{Code}“: {Problem}" },
    { TextId::SaveWorksheetTitle, "Arbeitsblatt speichern" },
    { TextId::SaveMoodleTitle, "Moodle-Datei speichern" },
    { TextId::WorksheetFileName, "arbeitsblatt.pdf" },
    { TextId::MoodleFileName, "moodle-aufgaben.xml" },
    { TextId::WorksheetFileFilter, "PDF-Dateien (*.pdf)" },
    { TextId::MoodleFileFilter, "Moodle-XML-Dateien (*.xml)" },
    { TextId::FileNotWritten, "Datei nicht geschrieben" },
    { TextId::ChoiceRoomToWork, "&Platz zum Rechnen (eine Aufgabe je Seite)" },

    { TextId::SheetDocumentTitle, "Überlagerungssatz – Arbeitsblatt" },
    { TextId::SheetHeader, "Überlagerungssatz – Arbeitsblatt" },
    { TextId::SheetSolutionHeader, "Überlagerungssatz – Lösungen" },
    { TextId::SheetNameField, "Name: ______________________________" },
    { TextId::SheetExercise, "Aufgabe" },
    { TextId::SheetSolution, "Lösung zu Aufgabe" },
    { TextId::SheetTask,
        "Berechnen Sie die Teilströme jedes Schritts nach dem Überlagerungssatz und tragen Sie sie "
        "mit ihrer Summe in die Tabelle ein." },
    { TextId::SheetWorkedSolution, "Lösungsweg" },
    { TextId::SheetPage, "Seite" },
    { TextId::QuizTask,
        "Berechnen Sie die Teilströme jedes Schritts nach dem Überlagerungssatz und ihre Summe, "
        "in mA." },
    { TextId::QuizPictureText,
        "Schaltung mit Stromquelle, zwei Spannungsquellen und fünf Widerständen" },
    { TextId::QuizPictureFile, "schaltung-{Code}.svg" },
    { TextId::QuizCircuit, "Schaltung {Number}: {Name}" },
    { TextId::QuizQuestionName, "{Code} – {Circuit}" },
    { TextId::QuizDecimalPoint,
        "Geben Sie die Ströme in mA mit einem Dezimalpunkt an, zum Beispiel 1.25 statt 1,25." },
    { TextId::FileCannotCreate, "Die Datei {file} lässt sich nicht anlegen: {reason}" },
    { TextId::FileCannotWrite, "Die Datei {file} lässt sich nicht schreiben: {reason}" },
    { TextId::FileNotRegular,
        "Die Datei {file} ist keine gewöhnliche Datei, sondern ein Gerät, eine benannte Pipe oder "
        "ein Socket; sie bleibt, wie sie ist." },
    { TextId::FileReasonNoSpace, "Auf dem Datenträger ist kein Platz mehr frei." },
    { TextId::FileReasonQuota, "Der zugeteilte Speicherplatz ist aufgebraucht." },
    { TextId::FileReasonNoPermission, "Dafür fehlt die Berechtigung." },
    { TextId::FileReasonNoFolder, "Den Ordner gibt es nicht." },
    { TextId::FileReasonNoNewFiles, "Der Ordner nimmt keine neuen Dateien auf." },
    { TextId::FileReasonReadOnly, "Der Datenträger ist nur zum Lesen eingebunden." },
    { TextId::FileReasonIsFolder, "Unter diesem Namen liegt ein Ordner." },
    { TextId::FileReasonNotFolder, "Ein Teil des Pfads ist kein Ordner." },
    { TextId::FileReasonNameTooLong, "Der Name ist zu lang." },
    { TextId::FileReasonLinkLoop, "Zu viele symbolische Verknüpfungen hintereinander." },
    { TextId::FileReasonInputOutput, "Der Datenträger meldet einen Ein-/Ausgabefehler." },
    { TextId::FileReasonTooLarge, "Die Datei wäre zu groß für den Datenträger." },
    { TextId::FileReasonInUse, "Die Datei ist gerade in Gebrauch." },
    { TextId::FileReasonOther, "Das System meldet den Fehler Nummer {number}." },


    { TextId::WorksheetToolUsage,
        "Aufruf: ueberlagerungssatz-arbeitsblatt (--count N | --codes CODE,CODE,...)\r"
        "                                       [--output DATEI.pdf [--space]] [--moodle DATEI.xml]\r"
        "                                       [--circuit S] [--language SPRACHE]\r"
        "Erstellt ein Arbeitsblatt mit Lösungsblättern als PDF (A4 hochkant) und/oder eine\r"
        "Moodle-XML-Datei mit einer Cloze-Frage je Aufgabe.\r"
        "\r"
        "  --count N            N zufällige Aufgaben, 1 bis 40\r"
        "  --circuit S          die zufälligen Aufgaben auf Schaltung S, 1 bis {LastCircuit} (sonst 1)\r"
        "  --codes A,B,...      die Aufgaben dieser Codes (wie 042Z-CWS), 1 bis 40, jede auf\r"
        "                       der Schaltung ihres Codes\r"
        "  --output DATEI.pdf   das Arbeitsblatt\r"
        "  --space              eine Aufgabe je Seite, der Rest der Seite bleibt frei zum\r"
        "                       Rechnen (sonst zwei Aufgaben je Seite)\r"
        "  --moodle DATEI.xml   die Aufgaben als Moodle-Quiz\r"
        "  --language SPRACHE   die Sprache der Blätter, des Quiz und der Meldungen:\r"
        "                       {Languages} (sonst de)\r"
        "  --help               zeigt diesen Text" },
    { TextId::WorksheetToolSeeHelp, "{Problem} (siehe --help)" },
    { TextId::WorksheetToolUnknownArgument, "Unbekanntes Argument {Argument}." },
    { TextId::WorksheetToolNeedsValue, "{Option} braucht einen Wert." },
    { TextId::WorksheetToolGivenTwice, "{Option} ist doppelt angegeben." },
    { TextId::WorksheetToolBadLanguage, "--language {Value}: erwartet wird eine der Sprachen {Languages}." },
    { TextId::WorksheetToolCountOrCodes,
        "{Option}: --count und --codes gehen nur einmal und nicht zusammen." },
    { TextId::WorksheetToolBadCount,
        "--count {Value}: erwartet wird eine ganze Zahl von 1 bis {Most}." },
    { TextId::WorksheetToolBadCircuit,
        "--circuit {Value}: erwartet wird eine Schaltung von 1 bis {Most}." },
    { TextId::WorksheetToolCircuitWithCodes,
        "--circuit gilt für zufällige Aufgaben (--count); ein Code trägt seine Schaltung selbst." },
    { TextId::WorksheetToolBadCode, "--codes, Code {Number} {Code}: {Problem}" },
    { TextId::WorksheetToolNoCodes, "--codes: Bitte mindestens einen Code angeben." },
    { TextId::WorksheetToolTooManyCodes, "--codes: höchstens {Most} Codes auf einem Arbeitsblatt." },
    { TextId::WorksheetToolNoFileName, "{Option}: der Dateiname fehlt." },
    { TextId::WorksheetToolNoExercises,
        "Es fehlen die Aufgaben: --count N oder --codes CODE,CODE,..." },
    { TextId::WorksheetToolNoOutput,
        "Es fehlt die Ausgabe: --output DATEI.pdf oder --moodle DATEI.xml" },
    { TextId::WorksheetToolSameFile, "--output und --moodle nennen dieselbe Datei." },
    { TextId::WorksheetToolSpaceNeedsOutput,
        "--space gilt für das Arbeitsblatt und braucht --output DATEI.pdf." },

    { TextId::PageLecturerTools, "Für Lehrende" },
    { TextId::PageCurrentCode, "Code dieser Aufgabe:" },
    { TextId::PageCodeLink, "Link zu dieser Aufgabe" },
    { TextId::PageFromCode, "Aufgabe aus Code:" },
    { TextId::PageStartCode, "Starten" },
    { TextId::PageCodeStarted, "Die Aufgabe {Code} ist gestartet." },
    { TextId::PageBadLink,
        "Der Link nennt keine Aufgabe: {Problem} Die Seite zeigt eine zufällige Aufgabe." },
    { TextId::PageCloseMessage, "Schließen" },
    { TextId::MakeWorksheet, "Arbeitsblatt erstellen …" },
    { TextId::ExportMoodle, "Für Moodle exportieren …" },
    { TextId::SheetDialogTitle, "Arbeitsblatt erstellen" },
    { TextId::MoodleDialogTitle, "Für Moodle exportieren" },
    { TextId::SheetChoice, "Aufgaben" },
    { TextId::SheetRandom, "Zufällige Aufgaben, Anzahl:" },
    { TextId::SheetFromCodes, "Aufgaben aus Codes, durch Kommas getrennt:" },
    { TextId::SheetCreate, "Erstellen" },
    { TextId::SheetExport, "Exportieren" },
    { TextId::SheetCancel, "Abbrechen" },
    { TextId::SheetCountRange, "Bitte 1 bis {Most} Aufgaben wählen." },
    { TextId::SheetCodeProblem, "Der {Number}. Code: {Problem}" },
    { TextId::SheetPrintView, "Druckansicht des Arbeitsblatts" },
    { TextId::SheetPrint, "Drucken …" },
    { TextId::SheetPrintHint,
        "Im Druckdialog lässt sich das Arbeitsblatt auch als PDF speichern (A4 hochkant)." },
    { TextId::SheetBack, "Zurück zur Aufgabe" },
    { TextId::SheetRoomToWork, "Platz zum Rechnen (eine Aufgabe je Seite)" },

    { TextId::DiscardTitle, "Eingaben verwerfen?" },
    { TextId::DiscardQuestion, "Ihre bisherige Arbeit an dieser Aufgabe geht verloren. Trotzdem fortfahren?" },
    { TextId::DiscardConfirm, "Verwerfen" },
    { TextId::DiscardCancel, "Abbrechen" },
} };
// clang-format on

static_assert(hasEveryTextInOrder(kGermanTexts));
