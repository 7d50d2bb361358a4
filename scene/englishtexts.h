#pragma once

#include "scene/texts.h"

// The program's texts in English (British spelling), one row per TextId in its order. The
// introduction's paragraphs are whole here: they are laid out by the wrapping rule, not line by
// line as the German ones.

// clang-format off
inline constexpr TextTable kEnglishTexts { {
    { TextId::WindowTitle, "Superposition Theorem - Exercise 1" },
    { TextId::ApplicationName, "Superposition Theorem" },

    { TextId::Schritt1, "Step 1" },
    { TextId::Schritt2, "Step 2" },
    { TextId::Schritt3, "Step 3" },
    { TextId::Gesamt, "Total" },
    { TextId::Wiederholen, "New exercise" },

    { TextId::InstructionStep1, "Step 1:\r"
        "Replace voltage sources 1 and 2 by short circuits, "
        "compute the partial currents caused by the current source." },
    { TextId::InstructionStep2, "Step 2:\r"
        "Replace the current source by an open circuit and voltage source 2 by a short circuit, "
        "compute the partial currents caused by voltage source 1." },
    { TextId::InstructionStep3, "Step 3:\r"
        "Replace the current source by an open circuit and voltage source 1 by a short circuit, "
        "compute the partial currents caused by voltage source 2." },
    { TextId::InstructionTotal, "Step 4:\rAdd up the partial currents." },
    { TextId::InstructionSourceStep, "Step {Number}:\r"
        "Replace {Replacements}, compute the partial currents caused by {Source}." },
    { TextId::InstructionSourcesTotal, "Step {Number}:\rAdd up the partial currents." },
    { TextId::InstructionOpenCurrentSource, "the current source by an open circuit" },
    { TextId::InstructionShortVoltageSource1, "voltage source 1 by a short circuit" },
    { TextId::InstructionShortVoltageSource2, "voltage source 2 by a short circuit" },
    { TextId::InstructionShortVoltageSources, "voltage sources 1 and 2 by short circuits" },
    { TextId::InstructionReplacementsJoin, " and " },
    { TextId::InstructionByCurrentSource, "the current source" },
    { TextId::InstructionByVoltageSource1, "voltage source 1" },
    { TextId::InstructionByVoltageSource2, "voltage source 2" },

    { TextId::UnitKiloOhm, " kΩ" },
    { TextId::UnitMilliAmpere, " mA" },
    { TextId::UnitVolt, " V" },

    { TextId::DescribeR0, "Resistor R0, left branch above the current source" },
    { TextId::DescribeR1, "Resistor R1, top wire, left" },
    { TextId::DescribeR2, "Resistor R2, middle branch above voltage source 1" },
    { TextId::DescribeR3, "Resistor R3, top wire, right" },
    { TextId::DescribeR4, "Resistor R4, right branch above voltage source 2" },
    { TextId::DescribeCurrentSource, "Current source" },
    { TextId::DescribeVoltageSource1, "Voltage source 1" },
    { TextId::DescribeVoltageSource2, "Voltage source 2" },
    { TextId::DescribeI1Step1, "I1 in mA, step 1" },
    { TextId::DescribeI1Step2, "I1 in mA, step 2" },
    { TextId::DescribeI1Step3, "I1 in mA, step 3" },
    { TextId::DescribeI1Total, "I1 in mA, total" },
    { TextId::DescribeI2Step1, "I2 in mA, step 1" },
    { TextId::DescribeI2Step2, "I2 in mA, step 2" },
    { TextId::DescribeI2Step3, "I2 in mA, step 3" },
    { TextId::DescribeI2Total, "I2 in mA, total" },
    { TextId::DescribeI3Step1, "I3 in mA, step 1" },
    { TextId::DescribeI3Step2, "I3 in mA, step 2" },
    { TextId::DescribeI3Step3, "I3 in mA, step 3" },
    { TextId::DescribeI3Total, "I3 in mA, total" },
    { TextId::DescribeInstruction, "Instruction for the current step" },
    { TextId::CoverCurrentSource, "Current source replaced by an open circuit" },
    { TextId::CoverVoltageSource1, "Voltage source 1 replaced by a short circuit" },
    { TextId::CoverVoltageSource2, "Voltage source 2 replaced by a short circuit" },

    { TextId::CircuitI1, "I1" },
    { TextId::CircuitI2, "I2" },
    { TextId::CircuitI3, "I3" },
    { TextId::TableStep, "Step" },
    { TextId::TableI1, "I1/mA" },
    { TextId::TableI2, "I2/mA" },
    { TextId::TableI3, "I3/mA" },
    { TextId::TableRow1, "1" },
    { TextId::TableRow2, "2" },
    { TextId::TableRow3, "3" },
    { TextId::TableTotal, "Total:" },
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

    { TextId::IntroductionTitle, "Network analysis by the superposition principle" },
    { TextId::IntroductionAbout,
        "In this module you will learn a method for the analysis and synthesis of electrical "
        "networks: the superposition theorem. It holds only for networks of linear active and "
        "passive components. After the demonstration you will be able to analyse such networks "
        "by the superposition principle without outside help." },
    { TextId::IntroductionAlgorithm,
        "An engineer must be able to analyse small networks of resistors, current sources and "
        "voltage sources without the help of a computer, too. The superposition theorem rests on "
        "the following algorithm:" },
    { TextId::ListNumber1, "1." },
    { TextId::ListNumber2, "2." },
    { TextId::ListNumber3, "3." },
    { TextId::ChooseSource, "Choose source n" },
    { TextId::DeactivateOthers,
        "Deactivate all sources <> n, i.e. replace current sources by open circuits and voltage "
        "sources by short circuits." },
    { TextId::ComputeEffect, "Compute the effect of the n-th source on the network quantity (U, I)" },
    { TextId::NextSource, "n = n+1" },
    { TextId::AddPartialResults,
        "Once the effect of the last source has been computed, add up all the partial results." },
    { TextId::IntroductionButtons,
        "The program demonstrates the principle in steps that you control yourself with the "
        "buttons. Click \"Step 1\", \"Step 2\", \"Step 3\" and then \"Total\" in turn, and work "
        "out each step yourself to understand it." },
    { TextId::IntroductionButtonsTwoSteps,
        "The program demonstrates the principle in steps that you control yourself with the "
        "buttons. Click \"Step 1\", \"Step 2\" and then \"Total\" in turn, and work out each "
        "step yourself to understand it." },
    { TextId::StartRequest, "<Double-click to start>" },

    { TextId::PageIgnoredDraws,
        "Superposition Theorem: '{hash}' is ignored: at most {capacity} numbers in [0, 1) are "
        "expected" },
    { TextId::PageIgnoredCircuit,
        "Superposition Theorem: '{hash}' is ignored: a circuit from 1 to {count} is expected" },
    { TextId::PageFailed, "Superposition Theorem: {error}" },
    { TextId::PageNeedsScript,
        "The exercise needs JavaScript: please turn on JavaScript for this page." },
    { TextId::PageMissingFeature,
        "The exercise cannot start in this browser because it lacks the {feature} feature: "
        "please open the page in a current browser." },
    { TextId::PageStartFailed,
        "The exercise could not start: please reload the page or open it in another browser." },
    { TextId::PageDrawsUsedUp,
        "The numbers from '{hash}' are not enough for another exercise: the values of this "
        "exercise are not drawn from them. Reload the page without '#draws='." },
    { TextId::PageTurnDevice, "Turn the device sideways to make the exercise larger." },
    { TextId::PageScriptsRefused,
        "This server does not let the page run scripts: the exercise runs if you open the file "
        "directly (downloaded or from a USB stick)." },
    { TextId::PageWebAssemblyRefused,
        "This server does not let the page run WebAssembly (its Content-Security-Policy lacks "
        "'wasm-unsafe-eval'): the exercise runs if you open the file directly (downloaded or from "
        "a USB stick)." },
    { TextId::PageTrustedTypesRequired,
        "This server requires Trusted Types (require-trusted-types-for in its "
        "Content-Security-Policy), which the page does not use: the exercise runs if you open the "
        "file directly (downloaded or from a USB stick)." },

    { TextId::ModeMenu, "Exercise" },
    { TextId::ModeDemonstration, "Demonstration" },
    { TextId::ModePractice, "Solve it yourself" },
    { TextId::IntroductionMenu, "Introduction" },
    { TextId::CircuitMenu, "Circuit" },
    { TextId::CircuitName1, "Current source and two voltage sources" },
    { TextId::CircuitName2, "Two voltage sources" },
    { TextId::CircuitName3, "Voltage and current source" },
    { TextId::CircuitName4, "Ladder network" },
    { TextId::CircuitName5, "Three sources on one node" },
    { TextId::CircuitName6, "Resistor across the voltage source" },
    { TextId::CircuitName7, "Voltage source in the series branch" },
    { TextId::CheckButton, "Check" },
    { TextId::RevealButton, "Show solution" },
    { TextId::HintButton, "Hint" },
    { TextId::HintsHeading, "Hints" },
    { TextId::HintReplacementRule,
        "An idle voltage source has the voltage 0 and acts like a short circuit; an idle current "
        "source has the current 0 and acts like an open circuit." },
    { TextId::HintShortSource, "{Source} is idle: replace it with a short circuit." },
    { TextId::HintOpenSource, "{Source} is idle: replace it with an open circuit." },
    { TextId::HintTotalRule,
        "Each total current is the sum of the partial currents in its column, with their signs." },
    { TextId::HintSign,
        "{Field} counts in the direction of its arrow at {Resistor}: if the current flows against "
        "the arrow, {Field} is negative." },
    { TextId::HintSignIntoNode,
        "{Field} counts positive when the current through {Resistor} flows into the upper middle "
        "node: if it flows out, {Field} is negative." },
    { TextId::HintUnit,
        "Give {Field} in milliamperes (mA), not in amperes (A): 1\u00a0A = 1000\u00a0mA." },
    { TextId::HintUnitMicro,
        "Give {Field} in milliamperes (mA), not in microamperes (µA): 1\u00a0mA = 1000\u00a0µA." },
    { TextId::HintDivider,
        "{Field} is the current through {Resistor}: in a current divider the other branch's "
        "resistance stands in the numerator, not {Resistor}." },
    { TextId::HintPath1Iq,
        "Only Iq acts: its current divides between R2 and the branch of R3 and R4. R3 and R4 are "
        "in series, in parallel with R2. R0 and R1 are in series with the ideal current source "
        "and do not change its current." },
    { TextId::HintPath1Uq1,
        "Only Uq1 acts: R2, R3 and R4 are in series with Uq1 in one loop. R0 and R1 lie in the "
        "branch of the current source, which is replaced by an open circuit, and carry no "
        "current." },
    { TextId::HintPath1Uq2,
        "Only Uq2 acts: R2, R3 and R4 are in series with Uq2 in one loop. R0 and R1 lie in the "
        "branch of the current source, which is replaced by an open circuit, and carry no "
        "current." },
    { TextId::HintPath2Uq1, "Only Uq1 acts: R1 and R2 are in parallel, in series with R0." },
    { TextId::HintPath2Uq2, "Only Uq2 acts: R0 and R1 are in parallel, in series with R2." },
    { TextId::HintPath3Iq,
        "Only Iq acts: its current divides between R0 and R1, which are in parallel. R2 is in "
        "series with the ideal current source and does not change its current." },
    { TextId::HintPath3Uq1,
        "Only Uq1 acts: R0 and R1 are in series with Uq1 in one loop. R2 lies in the branch of "
        "the current source, which is replaced by an open circuit, and carries no current." },
    { TextId::HintPath4Uq1,
        "Only Uq1 acts: R3 and R4 are in parallel, in series with R2; that branch is in parallel "
        "with R1, and both in series with R0." },
    { TextId::HintPath4Uq2,
        "Only Uq2 acts: R0 and R1 are in parallel, in series with R2; that branch is in parallel "
        "with R3, and both in series with R4." },
    { TextId::HintPath5Iq,
        "Only Iq acts: its current divides between R0, R1 and R2, which are in parallel. R3 is in "
        "series with the ideal current source and does not change its current." },
    { TextId::HintPath5Uq1,
        "Only Uq1 acts: R1 and R2 are in parallel, in series with R0. R3 lies in the branch of "
        "the current source, which is replaced by an open circuit, and carries no current." },
    { TextId::HintPath5Uq2,
        "Only Uq2 acts: R0 and R1 are in parallel, in series with R2. R3 lies in the branch of "
        "the current source, which is replaced by an open circuit, and carries no current." },
    { TextId::HintPath6Iq,
        "Only Iq acts: its current divides between R1 and R2, which are in parallel. R0 lies "
        "across the short circuit that replaces Uq1 and carries no current." },
    { TextId::HintPath6Uq1,
        "Only Uq1 acts: R1 and R2 are in series, in parallel with R0. R0 lies straight across the "
        "ideal voltage source and does not change the current through R1 and R2." },
    { TextId::HintPath7Iq,
        "Only Iq acts: R1 and R2 are in series, in parallel with R0; the source's current divides "
        "between these two branches." },
    { TextId::HintPath7Uq1, "Only Uq1 acts: R0, R1 and R2 are in series with Uq1 in one loop." },
    { TextId::FeedbackHeading, "Feedback" },
    { TextId::SolutionHeading, "Worked solution" },
    { TextId::MarkRight, "correct" },
    { TextId::MarkWrong, "wrong" },
    { TextId::MarkUnreadable, "not a number" },
    { TextId::MarkMissing, "missing" },
    { TextId::MarkSignRight, "✓" },
    { TextId::MarkSignWrong, "✗" },
    { TextId::MarkSignUnreadable, "?" },
    { TextId::MarkSignMissing, "…" },
    { TextId::FieldNameInStep, "{Field} in step {Step}, in milliamperes" },
    { TextId::FieldNameInTotal, "{Field} total, in milliamperes" },
    { TextId::AnswerRight, "correct" },
    { TextId::AnswerWrong, "wrong" },
    { TextId::AnswerUnreadable, "not a number" },
    { TextId::AnswerMissing, "missing" },
    { TextId::ParseEmpty, "A value is still missing here." },
    { TextId::ParseGroupSeparator,
        "Please write the number without thousands separators, for example {Example}." },
    { TextId::ParseTwoSeparators,
        "A number has at most one decimal separator, a point or a comma." },
    { TextId::ParseLetters,
        "Please enter only a number, at most with a unit after it (mA, A or µA), "
        "without any other letters." },
    { TextId::ParseNotANumber, "That is not a number. Please enter a number such as {Example}." },
    { TextId::ParseLookAlikeDigits,
        "These digits look like digits but are other characters (such as Arabic-Indic or "
        "full-width digits): please use the digits 0 to 9 on the keyboard, for example "
        "{Example}." },
    { TextId::KindSign,
        "The magnitude is right, the sign is not: each current counts as positive when it flows "
        "into the upper middle node." },
    { TextId::KindSignArrows,
        "The magnitude is right, the sign is not: each current counts as positive in the "
        "direction its arrow points." },
    { TextId::KindUnit,
        "The value is given in amperes. The current is asked for in milliamperes: 1 A = 1000 mA." },
    { TextId::KindDivider,
        "The resistances of the current divider are swapped: through each branch flows the share "
        "that goes with the resistance of the other branch." },
    { TextId::KindSeries,
        "R0 and R1 do not belong in the denominator: they lie in the branch of the current "
        "source, not in the loop R2 + R3 + R4." },
    { TextId::KindReplacement,
        "This value is computed as if {Replaced}. Compute with the replacement the drawing "
        "shows: an idle voltage source is a short circuit, an idle current source an open "
        "circuit." },
    { TextId::KindReplacementCountsIn,
        " That counts in {Resistor}, which has no effect beside the ideal source." },
    { TextId::DrawingMarksSentence, "Marked in the drawing: {Parts}." },
    { TextId::DrawingMarkArrow, "the arrow of {Current}" },
    { TextId::DrawingMarkAskedArrow, "the arrow of {Current}, the branch asked for" },
    { TextId::DrawingMarksJoin, "; " },
    { TextId::ReplacedCurrentSource, "the current source were short-circuited" },
    { TextId::ReplacedVoltageSource1, "voltage source 1 were open" },
    { TextId::ReplacedVoltageSource2, "voltage source 2 were open" },
    { TextId::ReplacedBoth, "{First} and {Second}" },
    { TextId::KindUnknown,
        "This value matches no typical mistake. Go through your calculation again, or have the "
        "solution shown." },
    { TextId::KindCoarse,
        "Calculated correctly, but rounded too coarsely: please give two decimal places." },
    { TextId::KindUnitMicro,
        "The value is given in microamperes. The current is asked for in milliamperes: "
        "1 mA = 1000 µA." },
    { TextId::KindRoundedSum,
        "Correctly added from the rounded partial currents in the table. Exactly, {Field} = "
        "{Exact}\u00a0mA." },
    { TextId::KindPartialSign,
        "The partial current from step {Steps} is added with the wrong sign: each partial current "
        "counts with the sign the table shows." },
    { TextId::KindMissingStep,
        "The partial current from step {Steps} is missing from the sum: the total current is the "
        "sum of the partial currents of all three steps." },
    { TextId::KindMissingStepOfTwo,
        "The partial current from step {Steps} is missing from the sum: the total current is the "
        "sum of the partial currents of both steps." },
    { TextId::StepsEither, "{Steps} or {Last}" },
    { TextId::OtherUnit, "Correct. The table gives the currents in mA." },
    { TextId::FieldPrefix, "{Field}: " },
    { TextId::AllRight, "Correct! All three currents are right." },
    { TextId::Revealed, "The solution is now in the table, the worked solution below it." },
    { TextId::FinishedRowName, "{Step}:" },
    { TextId::NodeRuleReminder,
        "Remember Kirchhoff's current law: at the upper middle node I1 + I2 + I3 = 0, but your "
        "three values do not add up to 0." },
    { TextId::NodeRulesReminder,
        "Remember Kirchhoff's current law: in this circuit {Equations}, but your three values do "
        "not fit." },
    { TextId::NodeRulesJoin, " and " },
    { TextId::NodeRulesIqValue, " with Iq = {Iq}\u00a0mA in this step" },
    { TextId::Step1I1, "I1 = Iq = {Iq}\u00a0mA" },
    { TextId::Step1I2,
        "I2 = −Iq · R2 / (R2 + R3 + R4) = −{Iq}\u00a0mA · {R2}\u00a0{kOhm} / {S}\u00a0{kOhm} = {I2}\u00a0mA" },
    { TextId::Step1I3,
        "I3 = −Iq · (R3 + R4) / (R2 + R3 + R4) = −{Iq}\u00a0mA · {R34}\u00a0{kOhm} / {S}\u00a0{kOhm} = {I3}\u00a0mA" },
    { TextId::Step1WhyNotR0R1,
        "R0 and R1 do not appear: they are in series with the ideal current source, whose current "
        "Iq they do not change." },
    { TextId::WorkedInSeriesWithCurrentSource,
        "{Resistor} does not appear: it lies in series with the ideal current source, whose "
        "current Iq it does not change." },
    { TextId::WorkedInOpenBranch,
        "{Resistor} lies in the branch of the current source, which is replaced by an open "
        "circuit." },
    { TextId::WorkedNoteOpenBranch,
        "{Resistor} does not appear: it lies in the branch of the current source, which is "
        "replaced by an open circuit, and carries no current." },
    { TextId::WorkedAcrossShortCircuit,
        "{Resistor} lies across the short circuit that replaces voltage source 1 and carries no "
        "current." },
    { TextId::WorkedAcrossVoltageSource,
        "{Resistor} does not change I2 and I3: it lies straight across the ideal voltage source, "
        "whose voltage Uq1 it does not change." },
    { TextId::LoopResistance, "R2 + R3 + R4 = {R2}\u00a0{kOhm} + {R3}\u00a0{kOhm} + {R4}\u00a0{kOhm} = {S}\u00a0{kOhm}" },
    { TextId::Step2I1, "I1 = {I1}\u00a0mA" },
    { TextId::Step2I2, "I2 = −Uq1 / (R2 + R3 + R4) = −{Uq1}\u00a0V / {S}\u00a0{kOhm} = {I2}\u00a0mA" },
    { TextId::Step2I3, "I3 = Uq1 / (R2 + R3 + R4) = {Uq1}\u00a0V / {S}\u00a0{kOhm} = {I3}\u00a0mA" },
    { TextId::Step3I1, "I1 = {I1}\u00a0mA" },
    { TextId::Step3I3, "I3 = −Uq2 / (R2 + R3 + R4) = −{Uq2}\u00a0V / {S}\u00a0{kOhm} = {I3}\u00a0mA" },
    { TextId::Step3I2, "I2 = Uq2 / (R2 + R3 + R4) = {Uq2}\u00a0V / {S}\u00a0{kOhm} = {I2}\u00a0mA" },
    { TextId::OpenSourceWhyNotR0R1,
        "R0 and R1 do not appear: the current source is replaced by an open circuit, its branch "
        "carries no current, hence I1 = 0." },
    { TextId::TotalI1,
        "I1 = I1' + I1'' + I1''' = Iq + 0 + 0 = {Iq}\u00a0mA + 0\u00a0mA + 0\u00a0mA = {I1}\u00a0mA" },
    { TextId::TotalI2,
        "I2 = I2' + I2'' + I2''' = (−Iq · R2 −\u00a0Uq1 + Uq2) / (R2 + R3 + R4) = (−{Iq}\u00a0mA · {R2}\u00a0{kOhm} "
        "−\u00a0{Uq1}\u00a0V + {Uq2}\u00a0V) / {S}\u00a0{kOhm} = {I2}\u00a0mA" },
    { TextId::TotalI3,
        "I3 = I3' + I3'' + I3''' = (−Iq · (R3 + R4) + Uq1 −\u00a0Uq2) / (R2 + R3 + R4) = (−{Iq}\u00a0mA · "
        "{R34}\u00a0{kOhm} + {Uq1}\u00a0V −\u00a0{Uq2}\u00a0V) / {S}\u00a0{kOhm} = {I3}\u00a0mA" },
    { TextId::TotalWhyNotR0R1,
        "R0 and R1 appear in no step: in the first they are in series with the ideal current "
        "source, in the second and third they lie in its disconnected branch." },

    { TextId::ChooseStep1, "Step 1:\r"
        "Only the current source acts. Click each of the other sources: once for a short "
        "circuit, twice for an open circuit." },
    { TextId::ChooseStep2, "Step 2:\r"
        "Only voltage source 1 acts. Click each of the other sources: once for a short circuit, "
        "twice for an open circuit." },
    { TextId::ChooseStep3, "Step 3:\r"
        "Only voltage source 2 acts. Click each of the other sources: once for a short circuit, "
        "twice for an open circuit." },
    { TextId::ChooseSourceStep, "Step {Number}:\r"
        "Only {Acting} acts. Click each of the other sources: once for a short circuit, twice "
        "for an open circuit." },
    { TextId::ChooseActingCurrentSource, "the current source" },
    { TextId::ChooseActingVoltageSource1, "voltage source 1" },
    { TextId::ChooseActingVoltageSource2, "voltage source 2" },
    { TextId::SourceChoiceName, "{Source}: {State}" },
    { TextId::ReplacementNone, "not replaced" },
    { TextId::ReplacementShort, "short circuit" },
    { TextId::ReplacementOpen, "open circuit" },
    { TextId::SourceActing, "acts in this step" },
    { TextId::SourceActs,
        "{Source} acts in this step: it stays as it is. Only the other sources are replaced." },
    { TextId::ReplacementEmpty,
        "Not replaced yet: click the source, once for a short circuit, twice for an open "
        "circuit." },
    { TextId::ReplacementOpened,
        "An idle voltage source has a voltage of 0 and acts as a short circuit, not as an open "
        "circuit." },
    { TextId::ReplacementShorted,
        "An idle current source has a current of 0 and acts as an open circuit, not as a short "
        "circuit." },
    { TextId::ReplacementAllRight,
        "Replaced correctly! Now compute the partial currents of this step." },
    { TextId::ReplacementRevealed,
        "The correct replacement is now drawn in. Now compute the partial currents of this "
        "step." },
    { TextId::RecordHeading, "Record" },
    { TextId::RecordNothing, "No exercise in “Solve it yourself” yet." },
    { TextId::RecordExercise, "Exercise {Number}: circuit {Circuit} “{Name}”, code {Code}, {Time}" },
    { TextId::RecordTime, "{Year}-{Month}-{Day} {Hour}:{Minute}" },
    { TextId::RecordReplacement, "  {Row}: {Source} {Choice} – {Kind}" },
    { TextId::RecordAnswer, "  {Row}: {Field} “{Text}” – {Kind}" },
    { TextId::RecordHint, "  {Row}: hint" },
    { TextId::RecordSolution, "  {Row}: solution shown" },
    { TextId::RecordScore, "  Score: {Percent} %" },
    { TextId::RecordFirstWrong, "  Not right at the first check: {Items}" },
    { TextId::RecordMenu, "Record …" },
    { TextId::RecordPrint, "Print" },
    { TextId::RecordSavePdf, "Save as PDF" },
    { TextId::RecordClear, "Clear record" },
    { TextId::RecordClose, "Close" },
    { TextId::RecordSaveTitle, "Save record as PDF" },
    { TextId::RecordFileName, "record.pdf" },
    { TextId::RecordClearTitle, "Clear record?" },
    { TextId::RecordClearQuestion, "The record of this session will be cleared. Continue?" },
    { TextId::RecordClearConfirm, "Clear" },
    { TextId::RecordClearCancel, "Cancel" },

    { TextId::CodeUnknownCharacter,
        "The code contains a character that is not allowed: allowed are 0 to 9 and A to Z "
        "except U." },
    { TextId::CodeWrongLength,
        "A code has seven characters, for example 042Z-CWS." },
    { TextId::CodeWrongCheckCharacter,
        "The check character at the end does not match: a character is probably mistyped or "
        "swapped." },
    { TextId::CodeNumberOutOfRange,
        "There is no exercise with this code." },
    { TextId::CodeNumberBetweenCircuits,
        "There is no exercise with this code: it lies in the gap after its circuit's "
        "exercises." },
    { TextId::CodeForeignCharacter,
        "The character {Character} at position {Position} belongs to no code: allowed are 0 to 9 "
        "and A to Z except U." },
    { TextId::CodeLookAlikeCharacter,
        "The character {Character} at position {Position} looks like a character of a code but "
        "is not one: please type the code on the keyboard, with 0 to 9 and A to Z except U." },
    { TextId::CodeCharacterShown, "“{Character}” ({CodePoint})" },
    { TextId::CodeLabel, "Code" },

    { TextId::CopyCodeTip, "Copies the exercise's code to the clipboard." },
    { TextId::ExerciseFromCodeMenu, "&Exercise from code…" },
    { TextId::ExerciseFromCodeTitle, "Exercise from code" },
    { TextId::ExerciseFromCodePrompt, "&Exercise code, for example 042Z-CWS:" },
    { TextId::ExerciseFromCodeName, "Exercise code" },
    { TextId::WorksheetMenu, "Create &worksheet…" },
    { TextId::WorksheetTitle, "Create worksheet" },
    { TextId::MoodleMenu, "Export for &Moodle…" },
    { TextId::MoodleTitle, "Export for Moodle" },
    { TextId::ChoiceRandom, "&Random exercises" },
    { TextId::ChoiceCount, "&Number, 1 to {Most}:" },
    { TextId::ChoiceCountName, "Number of random exercises" },
    { TextId::ChoiceCodes, "Exercises from co&des" },
    { TextId::ChoiceCodesPrompt, "Code &list, separated by commas or spaces:" },
    { TextId::ChoiceCodesName, "Codes of the exercises" },
    { TextId::ChoiceNoCodes, "Please enter at least one code, for example 042Z-CWS." },
    { TextId::ChoiceTooManyCodes,
        "A worksheet takes at most {Most} exercises; {Count} codes were entered." },
    { TextId::ChoiceBadCode, "Code {Number} “{Code}”: {Problem}" },
    { TextId::SaveWorksheetTitle, "Save worksheet" },
    { TextId::SaveMoodleTitle, "Save Moodle file" },
    { TextId::WorksheetFileName, "worksheet.pdf" },
    { TextId::MoodleFileName, "moodle-questions.xml" },
    { TextId::WorksheetFileFilter, "PDF files (*.pdf)" },
    { TextId::MoodleFileFilter, "Moodle XML files (*.xml)" },
    { TextId::FileNotWritten, "File not written" },
    { TextId::ChoiceRoomToWork, "&Space for working (one exercise a page)" },

    { TextId::SheetDocumentTitle, "Superposition Theorem – Worksheet" },
    { TextId::SheetHeader, "Superposition Theorem – Worksheet" },
    { TextId::SheetSolutionHeader, "Superposition Theorem – Solutions" },
    { TextId::SheetNameField, "Name: ______________________________" },
    { TextId::SheetExercise, "Exercise" },
    { TextId::SheetSolution, "Solution to exercise" },
    { TextId::SheetTask,
        "Compute the partial currents of each step by the superposition theorem and enter them "
        "in the table with their sum." },
    { TextId::SheetWorkedSolution, "Worked solution" },
    { TextId::SheetPage, "Page" },
    { TextId::QuizTask,
        "Compute the partial currents of each step by the superposition theorem, and their sum, "
        "in mA." },
    { TextId::QuizPictureText,
        "Circuit with a current source, two voltage sources and five resistors" },
    { TextId::QuizPictureFile, "circuit-{Code}.svg" },
    { TextId::QuizCircuit, "Circuit {Number}: {Name}" },
    { TextId::QuizQuestionName, "{Code} – {Circuit}" },
    { TextId::QuizDecimalPoint,
        "Give the currents in mA with a decimal point, for example 1.25." },
    { TextId::FileCannotCreate, "The file {file} cannot be created: {reason}" },
    { TextId::FileCannotWrite, "The file {file} cannot be written: {reason}" },
    { TextId::FileNotRegular,
        "The file {file} is not a regular file but a device, a named pipe or a socket; it is "
        "left as it is." },
    { TextId::FileReasonNoSpace, "There is no space left on the disk." },
    { TextId::FileReasonQuota, "The disk quota is used up." },
    { TextId::FileReasonNoPermission, "Permission is denied." },
    { TextId::FileReasonNoFolder, "The folder does not exist." },
    { TextId::FileReasonNoNewFiles, "The folder takes no new files." },
    { TextId::FileReasonReadOnly, "The disk is mounted read-only." },
    { TextId::FileReasonIsFolder, "There is a folder by this name." },
    { TextId::FileReasonNotFolder, "Part of the path is not a folder." },
    { TextId::FileReasonNameTooLong, "The name is too long." },
    { TextId::FileReasonLinkLoop, "Too many symbolic links in a row." },
    { TextId::FileReasonInputOutput, "The disk reports an input/output error." },
    { TextId::FileReasonTooLarge, "The file would be too large for the disk." },
    { TextId::FileReasonInUse, "The file is in use." },
    { TextId::FileReasonOther, "The system reports error number {number}." },


    { TextId::WorksheetToolUsage,
        "Usage: ueberlagerungssatz-arbeitsblatt (--count N | --codes CODE,CODE,...)\r"
        "                                       [--output FILE.pdf [--space]] [--moodle FILE.xml]\r"
        "                                       [--circuit C] [--language LANGUAGE]\r"
        "Creates a worksheet with its solution pages as a PDF (A4 portrait) and/or a\r"
        "Moodle XML file with one Cloze question per exercise.\r"
        "\r"
        "  --count N            N random exercises, 1 to 40\r"
        "  --circuit C          the random exercises on circuit C, 1 to {LastCircuit} (else 1)\r"
        "  --codes A,B,...      the exercises of these codes (such as 042Z-CWS), 1 to 40, each\r"
        "                       on its code's circuit\r"
        "  --output FILE.pdf    the worksheet\r"
        "  --space              one exercise a page, the rest of the page left free for\r"
        "                       working (otherwise two exercises a page)\r"
        "  --moodle FILE.xml    the exercises as a Moodle quiz\r"
        "  --language LANGUAGE  the language of the sheets, the quiz and the messages:\r"
        "                       {Languages} (else de)\r"
        "  --help               shows this text" },
    { TextId::WorksheetToolSeeHelp, "{Problem} (see --help)" },
    { TextId::WorksheetToolUnknownArgument, "Unknown argument {Argument}." },
    { TextId::WorksheetToolNeedsValue, "{Option} needs a value." },
    { TextId::WorksheetToolGivenTwice, "{Option} is given twice." },
    { TextId::WorksheetToolBadLanguage, "--language {Value}: expected one of the languages {Languages}." },
    { TextId::WorksheetToolCountOrCodes,
        "{Option}: --count and --codes go only once and not together." },
    { TextId::WorksheetToolBadCount,
        "--count {Value}: a whole number from 1 to {Most} is expected." },
    { TextId::WorksheetToolBadCircuit,
        "--circuit {Value}: a circuit from 1 to {Most} is expected." },
    { TextId::WorksheetToolCircuitWithCodes,
        "--circuit is for random exercises (--count); a code carries its own circuit." },
    { TextId::WorksheetToolBadCode, "--codes, code {Number} {Code}: {Problem}" },
    { TextId::WorksheetToolNoCodes, "--codes: please give at least one code." },
    { TextId::WorksheetToolTooManyCodes, "--codes: at most {Most} codes on a worksheet." },
    { TextId::WorksheetToolNoFileName, "{Option}: the file name is missing." },
    { TextId::WorksheetToolNoExercises,
        "The exercises are missing: --count N or --codes CODE,CODE,..." },
    { TextId::WorksheetToolNoOutput,
        "The output is missing: --output FILE.pdf or --moodle FILE.xml" },
    { TextId::WorksheetToolSameFile, "--output and --moodle name the same file." },
    { TextId::WorksheetToolSpaceNeedsOutput,
        "--space is for the worksheet and needs --output FILE.pdf." },

    { TextId::PageLecturerTools, "For lecturers" },
    { TextId::PageCurrentCode, "Code of this exercise:" },
    { TextId::PageCodeLink, "Link to this exercise" },
    { TextId::PageFromCode, "Exercise from code:" },
    { TextId::PageStartCode, "Start" },
    { TextId::PageCodeStarted, "Exercise {Code} has started." },
    { TextId::PageBadLink,
        "The link names no exercise: {Problem} The page shows a random exercise." },
    { TextId::PageCloseMessage, "Close" },
    { TextId::MakeWorksheet, "Create worksheet…" },
    { TextId::ExportMoodle, "Export for Moodle…" },
    { TextId::SheetDialogTitle, "Create worksheet" },
    { TextId::MoodleDialogTitle, "Export for Moodle" },
    { TextId::SheetChoice, "Exercises" },
    { TextId::SheetRandom, "Random exercises, number:" },
    { TextId::SheetFromCodes, "Exercises from codes, separated by commas:" },
    { TextId::SheetCreate, "Create" },
    { TextId::SheetExport, "Export" },
    { TextId::SheetCancel, "Cancel" },
    { TextId::SheetCountRange, "Please choose 1 to {Most} exercises." },
    { TextId::SheetCodeProblem, "Code {Number}: {Problem}" },
    { TextId::SheetPrintView, "Print view of the worksheet" },
    { TextId::SheetPrint, "Print…" },
    { TextId::SheetPrintHint,
        "The print dialog can also save the worksheet as a PDF (A4 portrait)." },
    { TextId::SheetBack, "Back to the exercise" },
    { TextId::SheetRoomToWork, "Space for working (one exercise a page)" },

    { TextId::DiscardTitle, "Discard entries?" },
    { TextId::DiscardQuestion, "Your work on this exercise so far will be lost. Continue anyway?" },
    { TextId::DiscardConfirm, "Discard" },
    { TextId::DiscardCancel, "Cancel" },
} };
// clang-format on

static_assert(hasEveryTextInOrder(kEnglishTexts));
