#pragma once

#include "scene/language.h"

#include <array>
#include <cstddef>
#include <string_view>

// Every text a person sees or hears in either edition, by what it is for. The wording lives in
// one table per language; the rows of the control table, the drawings and the logic name a text
// only by its TextId. A new text is one TextId here and one row in each table; a second language
// is one more table of the same shape.

enum class TextId {
    WindowTitle,
    ApplicationName,

    // The step buttons Label1(0..4).
    Schritt1,
    Schritt2,
    Schritt3,
    Gesamt,
    Wiederholen,

    // What text1 says after each step: a heading, a carriage return, the instruction.
    InstructionStep1,
    InstructionStep2,
    InstructionStep3,
    InstructionTotal,
    // The same on the other circuits, built from the circuit: {Number} the step's number,
    // {Replacements} how the idle sources are replaced, one phrase each, joined, {Source} the
    // acting source.
    InstructionSourceStep, // {Number} {Replacements} {Source}
    InstructionSourcesTotal, // {Number}
    InstructionOpenCurrentSource,
    InstructionShortVoltageSource1,
    InstructionShortVoltageSource2,
    InstructionShortVoltageSources,
    InstructionReplacementsJoin,
    InstructionByCurrentSource,
    InstructionByVoltageSource1,
    InstructionByVoltageSource2,

    // Appended to the numbers of the value labels.
    UnitKiloOhm,
    UnitMilliAmpere,
    UnitVolt,

    // For screen readers: what a value label stands for, and what a visible cover means.
    DescribeR0,
    DescribeR1,
    DescribeR2,
    DescribeR3,
    DescribeR4,
    DescribeCurrentSource,
    DescribeVoltageSource1,
    DescribeVoltageSource2,
    DescribeI1Step1,
    DescribeI1Step2,
    DescribeI1Step3,
    DescribeI1Total,
    DescribeI2Step1,
    DescribeI2Step2,
    DescribeI2Step3,
    DescribeI2Total,
    DescribeI3Step1,
    DescribeI3Step2,
    DescribeI3Step3,
    DescribeI3Total,
    DescribeInstruction,
    CoverCurrentSource,
    CoverVoltageSource1,
    CoverVoltageSource2,

    // The circuit drawing: the currents' names, the result table's headings, the numbers inside
    // the voltage sources.
    CircuitI1,
    CircuitI2,
    CircuitI3,
    TableStep,
    TableI1,
    TableI2,
    TableI3,
    TableRow1,
    TableRow2,
    TableRow3,
    TableTotal,
    VoltageSourceNumber1,
    VoltageSourceNumber2,
    // The components' names beside their values in the self-check mode, on worksheets and in the
    // quiz's picture: the names the worked solutions use.
    NameR0,
    NameR1,
    NameR2,
    NameR3,
    NameR4,
    NameCurrentSource,
    NameVoltageSource1,
    NameVoltageSource2,

    // The introduction, one text per paragraph or list item; in German its lines as they are
    // drawn, parted by carriage returns (introductiontext.h places each).
    IntroductionTitle,
    IntroductionAbout,
    IntroductionAlgorithm,
    ListNumber1,
    ListNumber2,
    ListNumber3,
    ChooseSource,
    DeactivateOthers,
    ComputeEffect,
    NextSource,
    AddPartialResults,
    IntroductionButtons,
    IntroductionButtonsTwoSteps, // the same on a circuit of two sources
    StartRequest,

    // The web page's messages on the browser's console; {hash}, {capacity} and {error} stand
    // for what the page fills in, {count} for the number of circuits.
    PageIgnoredDraws,
    PageIgnoredCircuit,
    PageFailed,
    // What the page itself says when it cannot start or run as asked; {feature} names what the
    // browser lacks. PageScriptsRefused stands in the page's markup for a host whose policy
    // refuses its scripts; the two after it are for a policy that refuses it less.
    PageNeedsScript,
    PageMissingFeature,
    PageStartFailed,
    PageDrawsUsedUp,
    PageTurnDevice,
    PageScriptsRefused,
    PageWebAssemblyRefused,
    PageTrustedTypesRequired,

    // The self-check mode: its menu, buttons and panel, the screen-reader names of the answer
    // fields, the messages on what was typed, one feedback per kind of mistake, and the
    // worked-solution lines, whose {Name} stands for a number the exercise fills in.

    ModeMenu,
    ModeDemonstration,
    ModePractice,
    // The menu entry and the page's button that show the introduction again.
    IntroductionMenu,
    // The circuit switch: its menu's title, the page's label and each circuit's short name, which
    // the menu shows after the circuit's number.
    CircuitMenu,
    CircuitName1,
    CircuitName2,
    CircuitName3,
    CircuitName4,
    CircuitName5,
    CircuitName6,
    CircuitName7,
    CheckButton,
    RevealButton,
    HintButton,
    // The name of the panel's region that holds the rungs of "Tipp" taken so far, and its heading.
    HintsHeading,
    // The rungs of "Tipp": the rule of the replacement and each idle source's part in it, the
    // rule of the totals, and a rung for each mistake a check can name.
    HintReplacementRule,
    HintShortSource, // {Source}
    HintOpenSource, // {Source}
    HintTotalRule,
    HintSign, // {Field} {Resistor}
    HintSignIntoNode, // {Field} {Resistor}
    HintUnit, // {Field}
    HintUnitMicro, // {Field}
    HintDivider, // {Field} {Resistor}
    // What a step's circuit is once its idle sources are replaced, by circuit and acting source.
    HintPath1Iq,
    HintPath1Uq1,
    HintPath1Uq2,
    HintPath2Uq1,
    HintPath2Uq2,
    HintPath3Iq,
    HintPath3Uq1,
    HintPath4Uq1,
    HintPath4Uq2,
    HintPath5Iq,
    HintPath5Uq1,
    HintPath5Uq2,
    HintPath6Iq,
    HintPath6Uq1,
    HintPath7Iq,
    HintPath7Uq1,
    FeedbackHeading,
    SolutionHeading,
    // A checked answer field: what a screen reader says about it, and the sign the page shows
    // beside it, so that the mark does not rest on its colour alone.
    MarkRight,
    MarkWrong,
    MarkUnreadable,
    MarkMissing,
    MarkSignRight,
    MarkSignWrong,
    MarkSignUnreadable,
    MarkSignMissing,
    FieldNameInStep, // {Field} {Step}
    FieldNameInTotal, // {Field}
    // What a screen reader adds to a checked answer field's name.
    AnswerRight,
    AnswerWrong,
    AnswerUnreadable,
    AnswerMissing,
    ParseEmpty,
    ParseGroupSeparator,
    ParseTwoSeparators,
    ParseLetters,
    ParseNotANumber,
    ParseLookAlikeDigits,
    KindSign,
    KindSignArrows,
    KindUnit,
    KindDivider,
    KindSeries,
    KindReplacement, // {Replaced}
    KindReplacementCountsIn, // {Resistor}
    // What the drawing marks after a check, told after the feedback.
    DrawingMarksSentence, // {Parts}
    DrawingMarkArrow, // {Current}
    DrawingMarkAskedArrow, // {Current}
    DrawingMarksJoin,
    // What a wrong replacement did, one text per source, and two of them together.
    ReplacedCurrentSource,
    ReplacedVoltageSource1,
    ReplacedVoltageSource2,
    ReplacedBoth, // {First} {Second}
    KindUnknown,
    KindCoarse,
    KindUnitMicro,
    KindRoundedSum, // {Field} {Exact}
    KindPartialSign, // {Steps}
    KindMissingStep, // {Steps}
    KindMissingStepOfTwo, // {Steps}
    // The steps a total's mistake may come from, when more than one fits.
    StepsEither, // {Steps} {Last}
    OtherUnit,
    FieldPrefix, // {Field}
    AllRight,
    Revealed,
    FinishedRowName, // {Step}
    NodeRuleReminder,
    NodeRulesReminder, // {Equations}
    NodeRulesJoin,
    NodeRulesIqValue, // {Iq}
    Step1I1,
    Step1I2,
    Step1I3,
    Step1WhyNotR0R1,
    // The worked solutions of the other circuits: why a resistor does not appear. {Resistor}
    WorkedInSeriesWithCurrentSource,
    WorkedInOpenBranch,
    WorkedNoteOpenBranch,
    WorkedAcrossShortCircuit,
    WorkedAcrossVoltageSource,
    LoopResistance,
    Step2I1,
    Step2I2,
    Step2I3,
    Step3I1,
    Step3I3,
    Step3I2,
    OpenSourceWhyNotR0R1,
    TotalI1,
    TotalI2,
    TotalI3,
    TotalWhyNotR0R1,

    // The self-check mode's replacement of the idle sources before a step's currents: the
    // instruction that names only the acting source, what a screen reader calls each source
    // with its state, and the feedback on the choices.
    ChooseStep1,
    ChooseStep2,
    ChooseStep3,
    ChooseSourceStep, // {Number} {Acting}
    ChooseActingCurrentSource,
    ChooseActingVoltageSource1,
    ChooseActingVoltageSource2,
    SourceChoiceName, // {Source} {State}
    ReplacementNone,
    ReplacementShort,
    ReplacementOpen,
    SourceActing,
    SourceActs, // {Source}
    ReplacementEmpty,
    ReplacementOpened,
    ReplacementShorted,
    ReplacementAllRight,
    ReplacementRevealed,
    // The session record of the self-check: its heading, an exercise's line, the date and time,
    // a checked source or field, a hint, a solution shown, the score and what was not right at
    // its first check.
    RecordHeading,
    RecordNothing,
    RecordExercise, // {Number} {Circuit} {Name} {Code} {Time}
    RecordTime, // {Year} {Month} {Day} {Hour} {Minute}
    RecordReplacement, // {Row} {Source} {Choice} {Kind}
    RecordAnswer, // {Row} {Field} {Text} {Kind}
    RecordHint, // {Row}
    RecordSolution, // {Row}
    RecordScore, // {Percent}
    RecordFirstWrong, // {Items}
    // The desktop's window of the record: its menu entry, buttons, file and the question before
    // it is cleared.
    RecordMenu,
    RecordPrint,
    RecordSavePdf,
    RecordClear,
    RecordClose,
    RecordSaveTitle,
    RecordFileName,
    RecordClearTitle,
    RecordClearQuestion,
    RecordClearConfirm,
    RecordClearCancel,

    // What the program says about a code that names no exercise, one text per problem, and the
    // word before a code wherever one is shown: "Code 042Z-CWS".
    CodeUnknownCharacter,
    CodeWrongLength,
    CodeWrongCheckCharacter,
    CodeNumberOutOfRange,
    CodeNumberBetweenCircuits,
    CodeForeignCharacter, // {Character} {Position}
    CodeLookAlikeCharacter, // {Character} {Position}
    CodeCharacterShown, // {Character} {CodePoint}: a character that can be seen, in quotes
    CodeLabel,

    // The lecturer's entries of the desktop's "Übung" menu and their dialogs: the current code,
    // an exercise from a code, and the worksheet and Moodle quiz of exercises drawn or typed.
    // {Number}, {Code}, {Problem}, {Count} and {Most} stand for what the dialog fills in; an
    // ampersand marks the letter that goes with Alt.
    CopyCodeTip,
    ExerciseFromCodeMenu,
    ExerciseFromCodeTitle,
    ExerciseFromCodePrompt,
    ExerciseFromCodeName,
    WorksheetMenu,
    WorksheetTitle,
    MoodleMenu,
    MoodleTitle,
    ChoiceRandom,
    ChoiceCount,
    ChoiceCountName,
    ChoiceCodes,
    ChoiceCodesPrompt,
    ChoiceCodesName,
    ChoiceNoCodes,
    ChoiceTooManyCodes,
    ChoiceBadCode,
    SaveWorksheetTitle,
    SaveMoodleTitle,
    WorksheetFileName,
    MoodleFileName,
    WorksheetFileFilter,
    MoodleFileFilter,
    FileNotWritten,
    ChoiceRoomToWork,

    // The worksheets and the quiz export, besides the exercise's own texts: "Aufgabe 3",
    // "Lösung zu Aufgabe 3", "Seite 2" take their number after a space.
    SheetDocumentTitle,
    SheetHeader,
    SheetSolutionHeader,
    SheetNameField,
    SheetExercise,
    SheetSolution,
    SheetTask,
    SheetWorkedSolution,
    SheetPage,
    QuizTask,
    QuizPictureText,
    QuizPictureFile, // {Code}
    // A question's circuit in a quiz that holds any but circuit 1, in its name and its text:
    // {Number} and {Name} the circuit's, {Code} the exercise's, {Circuit} the circuit as above.
    QuizCircuit,
    QuizQuestionName,
    QuizDecimalPoint,

    // What keeps a file from being written: {file} is its path, {reason} what the system said,
    // in one of the reasons below; {number} is the system's number of a reason without a text.
    FileCannotCreate,
    FileCannotWrite,
    FileNotRegular,
    FileReasonNoSpace,
    FileReasonQuota,
    FileReasonNoPermission,
    FileReasonNoFolder,
    FileReasonNoNewFiles,
    FileReasonReadOnly,
    FileReasonIsFolder,
    FileReasonNotFolder,
    FileReasonNameTooLong,
    FileReasonLinkLoop,
    FileReasonInputOutput,
    FileReasonTooLarge,
    FileReasonInUse,
    FileReasonOther,

    // The replay tool's refusals of what it cannot do yet on circuits other than the first; the
    // first names the self-check mode by its name, {Mode}.

    // The worksheet tool's command line: its usage, lines parted by carriage returns, and one
    // line per bad argument. {Option} and {Argument} are an argument as given, {Value} and {Code}
    // one quoted; {Most} is the most exercises a sheet takes, {Number} a code's place in the
    // list, {Problem} what is wrong.
    WorksheetToolUsage, // {Languages} {LastCircuit}
    WorksheetToolSeeHelp, // {Problem}
    WorksheetToolUnknownArgument, // {Argument}
    WorksheetToolNeedsValue, // {Option}
    WorksheetToolGivenTwice, // {Option}
    WorksheetToolBadLanguage, // {Value}, {Languages}
    WorksheetToolCountOrCodes, // {Option}
    WorksheetToolBadCount, // {Value} {Most}
    WorksheetToolBadCircuit, // {Value} {Most}
    WorksheetToolCircuitWithCodes,
    WorksheetToolBadCode, // {Number} {Code} {Problem}
    WorksheetToolNoCodes,
    WorksheetToolTooManyCodes, // {Most}
    WorksheetToolNoFileName, // {Option}
    WorksheetToolNoExercises,
    WorksheetToolNoOutput,
    WorksheetToolSameFile,
    WorksheetToolSpaceNeedsOutput,

    // The web page's tools for lecturers beside the window: the current exercise's code and its
    // link, the form that starts a code's exercise, the choice of a sheet's or a quiz's
    // exercises, and the print view. {Problem}, {Number} and {Most} stand for what the page or
    // the module fills in.
    PageLecturerTools,
    PageCurrentCode,
    PageCodeLink,
    PageFromCode,
    PageStartCode,
    PageCodeStarted, // {Code}
    PageBadLink, // {Problem}
    PageCloseMessage,
    MakeWorksheet,
    ExportMoodle,
    SheetDialogTitle,
    MoodleDialogTitle,
    SheetChoice,
    SheetRandom,
    SheetFromCodes,
    SheetCreate,
    SheetExport,
    SheetCancel,
    SheetCountRange, // {Most}
    SheetCodeProblem, // {Number} {Problem}
    SheetPrintView,
    SheetPrint,
    SheetPrintHint,
    SheetBack,
    SheetRoomToWork,

    // The question before a new exercise throws away what was typed or chosen and not checked.
    DiscardTitle,
    DiscardQuestion,
    DiscardConfirm,
    DiscardCancel,
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::DiscardCancel) + 1;

struct TextRow
{
    TextId id;
    std::string_view text; // UTF-8; a carriage return is the only line break
};

using TextTable = std::array<TextRow, kTextCount>;

// Whether a table has one row per text, in the order of TextId, so that a text is found by its
// number.
constexpr bool hasEveryTextInOrder(const TextTable& table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].id != static_cast<TextId>(i))
            return false;
    }
    return true;
}

// The wording of a text in a language.
std::string_view textFor(TextId id, Language language);
