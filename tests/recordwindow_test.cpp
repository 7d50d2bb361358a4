#include "tests/discardquestion.h"
#include "tests/mainwindowfixture.h"
#include "tests/pdftext.h"
#include "tests/processrunner.h"
#include "tools/scripteddraws.h"
#include "ui/recorddialog.h"
#include "ui/sourcechoice.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

// The session record in the program's window: the entry "Protokoll …", its window, its PDF and
// its clearing, after a session worked with real clicks and keys.

namespace {

constexpr RecordTime kNow { .year = 2027, .month = 1, .day = 5, .hour = 14, .minute = 30 };

// The worked example for each exercise drawn: at the start, on the change of mode, and twice
// more on another circuit.
std::vector<double> workedExampleFourTimes()
{
    std::vector<double> draws;
    for (int i = 0; i < 4; ++i) {
        const std::vector<double> one = workedExampleDraws();
        draws.insert(draws.end(), one.begin(), one.end());
    }
    return draws;
}

std::string drawsArgument(const std::vector<double>& draws)
{
    std::string out;
    for (const double draw : draws) {
        std::ostringstream text;
        text.precision(17);
        text << draw;
        out += (out.empty() ? "" : ",") + text.str();
    }
    return out;
}

// Step 1 of the worked example with two answers typed that are no numbers, a hint and the
// solution; step 2 with a wrong replacement and its solution. The same events for the replay
// tool as for the window.
const std::vector<std::string> kReplayEvents { "load", "dblclick", "click:0", "replace:1=short",
    "replace:2=short", "check", "type:cli1(0)=<b>x</b>", "type:cli2(0)=a\u202Eb", "check", "hint",
    "reveal", "click:1", "replace:0=short", "check", "reveal" };

void workSession(MainWindowFixture& f)
{
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    f.clickButton(0);
    // The idle sources 1 and 2 short, by keyboard, and "Prüfen".
    for (int source : { 1, 2 }) {
        ASSERT_EQ(f.focus(), static_cast<QWidget*>(f.form().sourceChoice(source)));
        f.press(Qt::Key_Space);
        f.press(Qt::Key_Tab);
    }
    f.press(Qt::Key_Space);
    f.settle();
    ASSERT_EQ(f.focus(), f.field(ControlName::cli1, 0));
    f.type(QStringLiteral("<b>x</b>"));
    f.press(Qt::Key_Tab);
    f.type(QStringLiteral("a\u202Eb"));
    f.press(Qt::Key_Return);
    f.settle();
    f.panel().hintButton()->click();
    f.panel().button(PracticeButton::Reveal)->click();
    f.settle();
    // Step 2: the idle current source short, the voltage source left as it is.
    f.clickButton(1);
    ASSERT_EQ(f.focus(), static_cast<QWidget*>(f.form().sourceChoice(0)));
    f.press(Qt::Key_Space);
    f.panel().button(PracticeButton::Check)->click();
    f.panel().button(PracticeButton::Reveal)->click();
    f.settle();
}

// The replay tool's record of the same events at the same minute: the lines after its calls.
QStringList replayRecord()
{
    std::vector<std::string> args { "--practice", "--record", "--now", "2027-01-05T14:30",
        "--draws", drawsArgument(workedExampleDraws()) };
    args.insert(args.end(), kReplayEvents.begin(), kReplayEvents.end());
    const ProcessResult r = runProgram(REPLAY_PROGRAM, args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    QStringList lines = QString::fromStdString(r.out).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    const qsizetype heading = lines.lastIndexOf(QStringLiteral("Protokoll"));
    EXPECT_GE(heading, 0) << r.out;
    return heading < 0 ? QStringList() : lines.mid(heading);
}

RecordDialog* openRecord(MainWindowFixture& f)
{
    f.window().recordAction()->trigger();
    f.settle();
    auto* dialog = f.window().findChild<RecordDialog*>();
    if (dialog != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    return dialog;
}

QString collapsed(const QString& text)
{
    return text.simplified();
}

class RecordWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(f.exposed());
        f.window().setRecordClock(clock);
        workSession(f);
    }

    FixedRecordClock clock { kNow };
    MainWindowFixture f { workedExampleFourTimes() };
};

TEST_F(RecordWindow, ShowsTheReplayToolsLinesAsPlainText)
{
    const QStringList expected = replayRecord();
    ASSERT_GT(expected.size(), 3);
    RecordDialog* dialog = openRecord(f);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->view()->toPlainText(), expected.join(QLatin1Char('\n')));
    // Typed markup stands as typed, and the view is read-only, selectable by the keyboard.
    EXPECT_TRUE(dialog->view()->toPlainText().contains(QStringLiteral("I1 „<b>x</b>“")));
    EXPECT_TRUE(dialog->view()->isReadOnly());
    EXPECT_TRUE(dialog->view()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Protokoll"));

    // Tab goes round the view and the buttons, in the platform's order, each named for a
    // screen reader.
    QWidget* start = QApplication::focusWidget();
    ASSERT_EQ(start, dialog->view());
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QAccessibleInterface* shown
            = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        names.append(shown != nullptr ? shown->text(QAccessible::Name) : QString());
    }
    names.sort();
    EXPECT_EQ(names,
        (QStringList { QStringLiteral("Drucken"), QStringLiteral("Protokoll löschen"),
            QStringLiteral("Schließen"), QStringLiteral("Speichern als PDF") }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->view());
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(dialog->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("Protokoll"));

    QPointer<RecordDialog> open(dialog);
    QTest::keyClick(dialog->view(), Qt::Key_Escape);
    f.settle();
    EXPECT_TRUE(open.isNull() || !open->isVisible()) << "Escape closes the record";
}

TEST_F(RecordWindow, ThePdfHoldsTheLines)
{
    RecordDialog* dialog = openRecord(f);
    ASSERT_NE(dialog, nullptr);
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "record.pdf";
    std::filesystem::remove(path);
    dialog->setSavePathChooser([&](QWidget*) { return QString::fromStdString(path.string()); });
    dialog->saveButton()->click();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(collapsed(QString::fromStdString(pdfText(path))),
        collapsed(replayRecord().join(QLatin1Char('\n'))));
}

TEST_F(RecordWindow, ClearsOnlyAfterTheQuestion)
{
    RecordDialog* dialog = openRecord(f);
    ASSERT_NE(dialog, nullptr);
    const QString before = dialog->view()->toPlainText();

    // Escape and Return keep it: only the choice of "Löschen" clears it.
    for (const Qt::Key key : { Qt::Key_Escape, Qt::Key_Return }) {
        Question keep;
        answerWith(keep, key);
        dialog->clearButton()->click();
        ASSERT_TRUE(keep.asked);
        EXPECT_EQ(keep.title, QStringLiteral("Protokoll löschen?"));
        EXPECT_EQ(
            keep.text, QStringLiteral("Das Protokoll dieser Sitzung wird gelöscht. Fortfahren?"));
        EXPECT_EQ(dialog->view()->toPlainText(), before) << "key " << key;
        EXPECT_EQ(f.window().sessionRecord().exercises().size(), 1U);
    }

    Question clear;
    answerWith(clear, Qt::Key_Space, QStringLiteral("Löschen"));
    dialog->clearButton()->click();
    ASSERT_TRUE(clear.asked);
    EXPECT_EQ(dialog->view()->toPlainText(),
        QStringLiteral("Protokoll\nNoch keine Übung in „Selbst rechnen“."));
    EXPECT_TRUE(f.window().sessionRecord().exercises().empty());
}

// A change of circuit makes the client area and its exercise anew; the record goes on.
TEST_F(RecordWindow, OutlivesAChangeOfCircuit)
{
    Question discard;
    answerWith(discard, Qt::Key_Space, QStringLiteral("Verwerfen"));
    ASSERT_TRUE(f.window().chooseCircuit(2));
    f.settle();
    // A check there, so that the new exercise has something to show.
    f.clickButton(0);
    f.panel().button(PracticeButton::Check)->click();
    f.settle();
    const QStringList expected = replayRecord();
    RecordDialog* dialog = openRecord(f);
    ASSERT_NE(dialog, nullptr);
    const QString shown = dialog->view()->toPlainText();
    EXPECT_TRUE(shown.startsWith(expected.join(QLatin1Char('\n')) + QLatin1Char('\n')))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral(": Schaltung 2 „"))) << shown.toStdString();
}

// In English the entry, the window and its buttons speak English, before any exercise.
TEST(RecordWindowInEnglish, SpeaksTheWindowsLanguage)
{
    MainWindowFixture f(workedExampleFourTimes(), Language::English);
    ASSERT_TRUE(f.exposed());
    EXPECT_EQ(f.window().recordAction()->text(), QStringLiteral("Record …"));
    RecordDialog* dialog = openRecord(f);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Record"));
    EXPECT_EQ(dialog->view()->toPlainText(),
        QStringLiteral("Record\nNo exercise in “Solve it yourself” yet."));
    EXPECT_EQ((QStringList { dialog->printButton()->text(), dialog->saveButton()->text(),
                  dialog->clearButton()->text(), dialog->closeButton()->text() }),
        (QStringList { QStringLiteral("Print"), QStringLiteral("Save as PDF"),
            QStringLiteral("Clear record"), QStringLiteral("Close") }));
}

} // namespace
