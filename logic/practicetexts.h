/*
 * Keeps the German texts of the self-check mode in a compile-time table and finds each one by
 * using its enum value as the row index. The lookup does no search, so it relies on the rows
 * standing in the order of the enum, which a static assertion checks during the build. A new text
 * therefore needs an enumerator, a row at the same position and a larger array size.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Every text the self-check mode shows or reads out, in one table. The worked-solution lines are
// templates: {Name} stands for a number the exercise fills in (see workedsolution.cpp), a line
// break is a carriage return as everywhere in the program.

enum class PracticeText {
    ModeMenu,
    ModeDemonstration,
    ModePractice,
    CheckButton,
    RevealButton,
    FeedbackHeading,
    SolutionHeading,
    FieldNameInStep, // {Field} {Step}
    FieldNameInTotal, // {Field}
    // The Parse texts answer input that cannot be read as a number. The Kind texts after them
    // answer a readable number that is wrong, and each explains one typical mistake.
    ParseEmpty,
    ParseGroupSeparator,
    ParseTwoSeparators,
    ParseLetters,
    ParseNotANumber,
    KindSign,
    KindUnit,
    // Example for I2 in step 1 with Iq = 7 mA, R2 = 1.5, R3 = 2.2 and R4 = 3.3 kΩ: the right value
    // is -7 · 1.5 / 7 = -1.5 mA, the swapped divider gives -7 · 5.5 / 7 = -5.5 mA.
    KindDivider,
    // With R0 = R1 = 1 kΩ and the other values as above, this mistake divides by 9 kΩ instead of 7
    // kΩ.
    KindSeries,
    KindReplacement,
    KindUnknown,
    FieldPrefix, // {Field}
    AllRight,
    Revealed,
    NodeRuleReminder,
    // The minus in front of {Iq}, {Uq1} and {Uq2} is part of the template, so those numbers must
    // come without a sign. The results {I1}, {I2} and {I3} bring their own.
    Step1I1,
    Step1I2,
    Step1I3,
    Step1WhyNotR0R1,
    // Names no step, so the same line fits every solution that divides by {S}.
    LoopResistance,
    // Volts divided by kiloohms give milliamperes directly, so the formulas need no factor of
    // 1000: 14 V / 7 kΩ = 2 mA.
    Step2I1,
    Step2I2,
    Step2I3,
    Step3I1,
    // I3 stands before I2 here, unlike in the other steps, and the table rows have to follow.
    Step3I3,
    Step3I2,
    // Speaks only of the opened current source, which holds in step 2 and in step 3 alike.
    OpenSourceWhyNotR0R1,
    // The totals add the three steps. With Iq = 7 mA, Uq1 = 14 V, Uq2 = 7 V and a loop of 7 kΩ
    // with R2 = 1.5 kΩ, I2 = (-10.5 - 14 + 7) / 7 = -2.5 mA and I3 = (-38.5 + 14 - 7) / 7 = -4.5
    // mA, which together with I1 = 7 mA gives 0.
    TotalI1,
    TotalI2,
    TotalI3,
    TotalWhyNotR0R1,
};

struct PracticeTextRow
{
    // Not needed for the lookup itself; it lets the order check compare a row with its position.
    PracticeText id;
    std::string_view text;
};

inline constexpr std::array<PracticeTextRow, 40> kPracticeTexts { {
    { PracticeText::ModeMenu, "Übung" },
    { PracticeText::ModeDemonstration, "Vorführen" },
    { PracticeText::ModePractice, "Selbst rechnen" },
    { PracticeText::CheckButton, "Prüfen" },
    { PracticeText::RevealButton, "Lösung zeigen" },
    { PracticeText::FeedbackHeading, "Rückmeldung" },
    { PracticeText::SolutionHeading, "Lösungsweg" },
    { PracticeText::FieldNameInStep, "{Field} in Schritt {Step}, in Milliampere" },
    { PracticeText::FieldNameInTotal, "{Field} gesamt, in Milliampere" },
    { PracticeText::ParseEmpty, "Hier fehlt noch ein Wert." },
    { PracticeText::ParseGroupSeparator,
        "Bitte ohne Tausendertrennzeichen schreiben, zum Beispiel -2,59." },
    { PracticeText::ParseTwoSeparators,
        "Eine Zahl hat höchstens ein Dezimaltrennzeichen, ein Komma oder einen Punkt." },
    { PracticeText::ParseLetters,
        "Bitte nur eine Zahl eingeben, höchstens mit der Einheit mA dahinter, ohne andere "
        "Buchstaben." },
    { PracticeText::ParseNotANumber, "Das ist keine Zahl. Bitte eine Zahl wie -2,59 eingeben." },
    { PracticeText::KindSign,
        "Der Betrag stimmt, das Vorzeichen nicht: Jeder Strom zählt positiv, wenn er in den "
        "oberen mittleren Knoten fließt." },
    { PracticeText::KindUnit,
        "Der Wert ist in Ampere angegeben. Gefragt ist der Strom in Milliampere: 1 A = 1000 mA." },
    { PracticeText::KindDivider,
        "Beim Stromteiler sind die Widerstände vertauscht: Durch jeden Zweig fließt der Anteil, "
        "der zum Widerstand des anderen Zweiges gehört." },
    { PracticeText::KindSeries,
        "R0 und R1 gehören nicht in den Nenner: Sie liegen im Zweig der Stromquelle, nicht in der "
        "Masche R2 + R3 + R4." },
    { PracticeText::KindReplacement,
        "Eine abgeschaltete Quelle ist falsch ersetzt: Eine Spannungsquelle wird durch einen "
        "Kurzschluss ersetzt, eine Stromquelle durch eine Trennung." },
    { PracticeText::KindUnknown,
        "Dieser Wert passt zu keinem typischen Fehler. Rechnen Sie noch einmal nach, oder lassen "
        "Sie sich die Lösung zeigen." },
    { PracticeText::FieldPrefix, "{Field}: " },
    { PracticeText::AllRight, "Richtig! Alle drei Ströme stimmen." },
    { PracticeText::Revealed, "Die Lösung steht jetzt in der Tabelle, der Lösungsweg darunter." },
    { PracticeText::NodeRuleReminder,
        "Denken Sie an die Knotenregel: Am oberen mittleren Knoten gilt I1 + I2 + I3 = 0, Ihre "
        "drei Werte ergeben zusammen aber nicht 0." },
    { PracticeText::Step1I1, "I1 = Iq = {Iq} mA" },
    { PracticeText::Step1I2,
        "I2 = −Iq · R2 / (R2 + R3 + R4) = −{Iq} mA · {R2} kΩ / {S} kΩ = {I2} mA" },
    { PracticeText::Step1I3,
        "I3 = −Iq · (R3 + R4) / (R2 + R3 + R4) = −{Iq} mA · {R34} kΩ / {S} kΩ = {I3} mA" },
    { PracticeText::Step1WhyNotR0R1,
        "R0 und R1 kommen nicht vor: Sie liegen in Reihe mit der idealen Stromquelle, deren Strom "
        "Iq sie nicht ändern." },
    { PracticeText::LoopResistance, "R2 + R3 + R4 = {R2} kΩ + {R3} kΩ + {R4} kΩ = {S} kΩ" },
    { PracticeText::Step2I1, "I1 = {I1} mA" },
    { PracticeText::Step2I2, "I2 = −Uq1 / (R2 + R3 + R4) = −{Uq1} V / {S} kΩ = {I2} mA" },
    { PracticeText::Step2I3, "I3 = Uq1 / (R2 + R3 + R4) = {Uq1} V / {S} kΩ = {I3} mA" },
    { PracticeText::Step3I1, "I1 = {I1} mA" },
    { PracticeText::Step3I3, "I3 = −Uq2 / (R2 + R3 + R4) = −{Uq2} V / {S} kΩ = {I3} mA" },
    { PracticeText::Step3I2, "I2 = Uq2 / (R2 + R3 + R4) = {Uq2} V / {S} kΩ = {I2} mA" },
    { PracticeText::OpenSourceWhyNotR0R1,
        "R0 und R1 kommen nicht vor: Die Stromquelle ist durch eine Trennung ersetzt, ihr Zweig "
        "führt keinen Strom, daher I1 = 0." },
    { PracticeText::TotalI1,
        "I1 = I1' + I1'' + I1''' = Iq + 0 + 0 = {Iq} mA + 0 mA + 0 mA = {I1} mA" },
    { PracticeText::TotalI2,
        "I2 = I2' + I2'' + I2''' = (−Iq · R2 − Uq1 + Uq2) / (R2 + R3 + R4) = (−{Iq} mA · {R2} kΩ "
        "− {Uq1} V + {Uq2} V) / {S} kΩ = {I2} mA" },
    { PracticeText::TotalI3,
        "I3 = I3' + I3'' + I3''' = (−Iq · (R3 + R4) + Uq1 − Uq2) / (R2 + R3 + R4) = (−{Iq} mA · "
        "{R34} kΩ + {Uq1} V − {Uq2} V) / {S} kΩ = {I3} mA" },
    { PracticeText::TotalWhyNotR0R1,
        "R0 und R1 kommen in keinem Schritt vor: Im ersten liegen sie in Reihe mit der idealen "
        "Stromquelle, im zweiten und dritten in ihrem getrennten Zweig." },
} };

constexpr bool practiceTextsInOrder()
{
    // Runs over the table and not over the enum, so an enumerator added at the end must come with
    // its row and a raised array size.
    for (std::size_t i = 0; i < kPracticeTexts.size(); ++i) {
        if (static_cast<std::size_t>(kPracticeTexts[i].id) != i)
            return false;
    }
    return true;
}

static_assert(practiceTextsInOrder(), "one row per PracticeText, in the order of the enum");

constexpr std::string_view practiceText(PracticeText id)
{
    // The index is not checked, so id must be a declared enumerator. The view points into a string
    // literal and stays valid for the whole run.
    return kPracticeTexts[static_cast<std::size_t>(id)].text;
}
