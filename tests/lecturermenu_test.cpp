/*
 * Works the lecturer's menu on a real main window: showing and copying the exercise's code,
 * starting an exercise from a typed code, and exporting worksheets and Moodle quizzes. One fixture
 * scripts the random draws, so the exercise on show is known, makes a temporary folder for each
 * test and answers the request for a save path from m_savePath. An export test sets that path,
 * opens the dialog through its action, fills it in and accepts it, then looks at the dialog, the
 * message boxes or the folder. The parameterised suites derive from the same fixture and share its
 * helpers.
 */
#include "logic/codetexts.h"
#include "tests/pdftext.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"
#include "ui/codedialog.h"
#include "ui/exercisechoicedialog.h"
#include "ui/lecturermenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sys/stat.h>

// The lecturer's menu entries on the real window, in process: each dialog is worked as a user
// works it, and its accept runs without a modal loop. The codes expected here were worked out
// from the code's definition by hand, apart from the program.

namespace fs = std::filesystem;

namespace {

// Joins two scripts of draws end to end. The order counts: the exercise shown at the start takes
// the first script and the next one the second.
std::vector<double> operator+(std::vector<double> first, const std::vector<double>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Every resistance 6.8 kOhm, every source 24: the largest exercise, 36GF-ZZN. The next draws,
// for "Wiederholen", are 32DA-1EY's.
const std::vector<double> kDraws
    = drawsFor({ 5, 5, 5, 5, 5 }, { 24, 24, 24 }) + drawsFor({ 5, 4, 3, 2, 1 }, { 1, 24, 7 });

// Holds the window, the menu under test and a folder of its own for each test. Tests reach the
// dialogs through open and its two callers, typeCodes and refusedExport.
class LecturerMenuTest : public testing::Test
{
protected:
    // A failed assertion here skips the test's body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_window.exposed());
        // mkdtemp replaces the six X in place, so it needs a writable string, and m_folder can
        // take the name only after the call.
        std::string pattern = (fs::temp_directory_path() / "lehrende-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // Stands in for the save dialog. It reads m_savePath when it is called, not when it is
        // installed, so a test may set the path at any time before it accepts the export.
        m_lecturer->setSavePathChooser([this](QWidget*, const SaveRequest& request) {
            m_requests.push_back(request);
            return m_savePath;
        });
    }
    // The event type has to be named: with no event loop running, processing events in the
    // ordinary way would leave objects marked by deleteLater alive.
    void TearDown() override
    {
        // The dialogs, closed, go at the next round of the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fs::remove_all(m_folder);
    }

    Form1& form() { return m_window.window(); }
    QString caption(ControlName name, int index) const
    {
        return m_window.label(name, index)->caption();
    }

    // Triggers the action and returns the first visible dialog of the wanted type. Closed dialogs
    // may still be children of the form until they are deleted, hence the check for visibility. An
    // older dialog of the same type must be closed first, or it could be returned instead. With
    // none visible the test is marked failed and the result is null, so callers check it.
    template <typename Dialog> Dialog* open(QAction* action)
    {
        action->trigger();
        const QList<Dialog*> open = form().findChildren<Dialog*>();
        for (Dialog* dialog : open)
            if (dialog->isVisible())
                return dialog;
        ADD_FAILURE() << "no dialog opened";
        return nullptr;
    }

    // The dialog of an export, with its codes typed in.
    ExerciseChoiceDialog* typeCodes(QAction* action, const QString& codes)
    {
        ExerciseChoiceDialog* dialog = open<ExerciseChoiceDialog>(action);
        // Key by key; a tab, which a key press takes to the next field, and what no key types come
        // as a paste brings them.
        const bool pasted = std::any_of(codes.begin(), codes.end(),
            [](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7E; });
        if (dialog && pasted)
            dialog->codesField()->insert(codes);
        else if (dialog)
            QTest::keyClicks(dialog->codesField(), codes);
        return dialog;
    }

    // The export dialog of the action, accepted with count random exercises for the given place:
    // the message box that refuses it, or none.
    QMessageBox* refusedExport(QAction* action, const fs::path& place, int count)
    {
        // The place stays in m_savePath after the return, where callers compare it with the path
        // named in the message.
        m_savePath = QString::fromStdString(place.string());
        ExerciseChoiceDialog* dialog = open<ExerciseChoiceDialog>(action);
        if (dialog == nullptr)
            return nullptr;
        dialog->countField()->setValue(count);
        dialog->accept();
        QMessageBox* box = nullptr;
        // Boxes closed earlier may still be children, so hidden ones are passed over. Of several
        // visible boxes the last is kept, and with none the result stays null.
        for (QMessageBox* shown : form().findChildren<QMessageBox*>())
            box = shown->isVisible() ? shown : box;
        return box;
    }

    // The bare names of what lies directly in the test's folder. A set, because a directory is
    // listed in no fixed order.
    std::set<std::string> folderContents() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The window and the menu are declared before m_lecturer because members are initialised in
    // this order and its initialiser uses both.
    WindowFixture m_window { kDraws };
    QMenu m_menu;
    LecturerMenu* m_lecturer = new LecturerMenu(m_menu, m_window.window());
    fs::path m_folder;
    // The path that the chooser returns. Empty stands for a save dialog that was cancelled.
    QString m_savePath;
    // One entry for each time an export asked where to save. An empty list shows that the export
    // was refused before it got that far.
    std::vector<SaveRequest> m_requests;
};

// Returns the codes in the order of the text, repeats included. Only a code that follows the word
// "Code" and a space counts, and the capture group drops that word: "Code 042Z-CWS" gives
// "042Z-CWS". The regex is a named variable because the iterator keeps a pointer to it.
std::vector<std::string> codesIn(const std::string& text)
{
    const std::regex code("Code ([0-9A-Z]{4}-[0-9A-Z]{3})");
    std::vector<std::string> codes;
    for (std::sregex_iterator it(text.begin(), text.end(), code); it != std::sregex_iterator();
         ++it)
        codes.push_back((*it)[1]);
    return codes;
}

// The code is that of the first scripted draws. The clipboard is cleared first, so that text left
// there earlier cannot pass for the copy.
TEST_F(LecturerMenuTest, TheMenuShowsTheCodeOfTheExerciseAndCopiesIt)
{
    EXPECT_EQ(m_lecturer->codeAction()->text(), QStringLiteral("Code 36GF-ZZN"));
    EXPECT_TRUE(m_lecturer->codeAction()->isEnabled());
    EXPECT_TRUE(m_menu.actions().contains(m_lecturer->codeAction()));
    QGuiApplication::clipboard()->clear();
    m_lecturer->codeAction()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("36GF-ZZN"));
}

// Clicking buttons 0 to 4 in turn leads into the second scripted exercise. Its first source is
// drawn as 1, so the caption "1 mA" proves that the new exercise is on show before the menu's code
// is compared.
TEST_F(LecturerMenuTest, TheCodeFollowsWiederholen)
{
    m_window.revealExercise();
    for (int button = 0; button < 5; ++button)
        m_window.clickButton(button);
    ASSERT_EQ(caption(ControlName::cle, 0), QStringLiteral("1 mA"));
    EXPECT_EQ(m_lecturer->codeAction()->text(), QStringLiteral("Code 32DA-1EY"));
}

// The first step is done beforehand, so that there is a result on show which the new exercise has
// to clear.
TEST_F(LecturerMenuTest, AGoodCodeStartsItsExerciseAsWiederholenWould)
{
    m_window.revealExercise();
    m_window.clickButton(0);
    // Without a result here, the check further down that the caption is empty would prove nothing.
    ASSERT_FALSE(caption(ControlName::cli1, 0).isEmpty());

    CodeDialog* dialog = open<CodeDialog>(m_lecturer->fromCodeAction());
    ASSERT_NE(dialog, nullptr);
    // Typed loosely, and Enter as OK.
    QTest::keyClicks(dialog->codeField(), QStringLiteral("042z cws"));
    QTest::keyClick(dialog->codeField(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());

    // E = (12, 10, 5), R = (1.0, 1.5, 2.2, 3.3, 4.7).
    const QStringList resistances { "1 kOhm", "1,5 kOhm", "2,2 kOhm", "3,3 kOhm", "4,7 kOhm" };
    // The captions use the decimal comma, so 1.5 appears as "1,5 kOhm".
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(caption(ControlName::clr, i), resistances[i]) << i;
    // The first source is a current in mA, the other two are voltages in V.
    const QStringList sources { "12 mA", "10 V", "5 V" };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(caption(ControlName::cle, i), sources[i]) << i;
    // The result is gone and only the first of the two step buttons checked can be pressed, as at
    // the start of an exercise.
    EXPECT_TRUE(caption(ControlName::cli1, 0).isEmpty());
    EXPECT_TRUE(m_window.button(0)->isEnabled());
    EXPECT_FALSE(m_window.button(1)->isEnabled());
    // The menu shows the code in its standard form, although it was typed in small letters and
    // with a space for the hyphen.
    EXPECT_EQ(m_lecturer->codeAction()->text(), QStringLiteral("Code 042Z-CWS"));
}

// A code that the dialog must refuse, with the problem it must report. The name becomes part of
// the test's name, so it has to be unique in its suite and made of letters and digits.
struct BadCode
{
    const char* name;
    const char* typed;
    CodeProblem problem;
};

// GoogleTest finds this function through the parameter's type and prints the name in place of the
// struct's raw bytes.
void PrintTo(const BadCode& bad, std::ostream* out)
{
    *out << bad.name;
}

// LecturerMenuTest is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadCodeTest : public LecturerMenuTest, public testing::WithParamInterface<BadCode>
{ };

// The expected message comes from codeProblemMessage, so this test holds the dialog to the right
// problem and leaves the wording to that function.
TEST_P(BadCodeTest, ShowsItsMessageInTheDialogAndChangesNothing)
{
    CodeDialog* dialog = open<CodeDialog>(m_lecturer->fromCodeAction());
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->codeField(), QString::fromUtf8(GetParam().typed));
    dialog->accept();

    const QString message = QString::fromStdString(
        codeProblemMessage(GetParam().typed, GetParam().problem, Language::German));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->problem(), message);
    // The message is also the field's accessible description, so that a screen reader can read it
    // out with the field.
    EXPECT_EQ(dialog->codeField()->accessibleDescription(), message);
    // 6,8 kOhm and 24 mA belong to the first scripted draws: the exercise on show was not
    // replaced.
    EXPECT_EQ(caption(ControlName::clr, 0), QStringLiteral("6,8 kOhm"));
    EXPECT_EQ(caption(ControlName::cle, 0), QStringLiteral("24 mA"));
    EXPECT_EQ(m_lecturer->codeAction()->text(), QStringLiteral("Code 36GF-ZZN"));

    // Cancelled, it still changes nothing.
    dialog->reject();
    EXPECT_EQ(caption(ControlName::clr, 0), QStringLiteral("6,8 kOhm"));
}

// The first two cases are near misses of the valid 042Z-CWS: one ends in F instead of S, the other
// lacks the last character.
INSTANTIATE_TEST_SUITE_P(Codes, BadCodeTest,
    testing::Values(BadCode { "WrongCheckCharacter", "042Z-CWF", CodeProblem::WrongCheckCharacter },
        BadCode { "TooShort", "042Z-CW", CodeProblem::WrongLength },
        BadCode { "Empty", "", CodeProblem::WrongLength },
        BadCode { "LetterU", "042U-CWE", CodeProblem::UnknownCharacter },
        // The number just past the last circuit's block, and the first in the gap after
        // circuit 2's values, each with its right check character.
        BadCode { "PastTheLastExercise", "PDKG-00S", CodeProblem::NumberOutOfRange },
        BadCode { "BetweenCircuits", "36M9-G0H", CodeProblem::NumberBetweenCircuits }),
    [](const testing::TestParamInfo<BadCode>& info) { return std::string(info.param.name); });

TEST_F(LecturerMenuTest, TheDialogsNameEveryFieldForKeyboardAndScreenReader)
{
    CodeDialog* code = open<CodeDialog>(m_lecturer->fromCodeAction());
    ASSERT_NE(code, nullptr);
    // A label passes its shortcut on to its buddy. Both are needed to reach the field by keyboard:
    // the buddy, and the ampersand in the text that marks the shortcut's letter.
    EXPECT_EQ(code->promptLabel()->buddy(), code->codeField());
    EXPECT_FALSE(code->codeField()->accessibleName().isEmpty());
    EXPECT_TRUE(code->promptLabel()->text().contains(QLatin1Char('&')));
    code->reject();

    ExerciseChoiceDialog* choice = open<ExerciseChoiceDialog>(m_lecturer->worksheetAction());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->countLabel()->buddy(), choice->countField());
    EXPECT_EQ(choice->codesLabel()->buddy(), choice->codesField());
    // The casts give the two different field types one common type, which the braced list needs.
    for (QWidget* field : { static_cast<QWidget*>(choice->countField()),
             static_cast<QWidget*>(choice->codesField()) })
        EXPECT_FALSE(field->accessibleName().isEmpty());
    for (const QString& text : { choice->randomButton()->text(), choice->codesButton()->text(),
             choice->countLabel()->text(), choice->codesLabel()->text() })
        EXPECT_TRUE(text.contains(QLatin1Char('&'))) << text.toStdString();
    EXPECT_EQ(choice->countField()->minimum(), 1);
    EXPECT_EQ(choice->countField()->maximum(), 40);
    // Room to work is a worksheet's alone.
    EXPECT_TRUE(choice->spaceBox()->isVisible());
    EXPECT_FALSE(choice->spaceBox()->isChecked());
    EXPECT_TRUE(choice->spaceBox()->text().contains(QLatin1Char('&')));
    // Closed before the quiz dialog opens, since both are of the same type and open could
    // otherwise find this one again.
    choice->reject();
    ExerciseChoiceDialog* quiz = open<ExerciseChoiceDialog>(m_lecturer->moodleAction());
    ASSERT_NE(quiz, nullptr);
    EXPECT_FALSE(quiz->spaceBox()->isVisible());
    quiz->reject();
}

// A layout of the worksheet and the codes expected on each page. The outer list runs over the
// pages in order, the inner one over the codes of a page from top to bottom.
struct SheetPages
{
    const char* name;
    bool roomToWork;
    std::vector<std::vector<std::string>> codesByPage; // the sheet's pages, then the solutions'
};

void PrintTo(const SheetPages& pages, std::ostream* out)
{
    *out << pages.name;
}

class SheetPagesTest : public LecturerMenuTest, public testing::WithParamInterface<SheetPages>
{ };

// Both layouts use the same two codes, so that the tick for room to work is all that differs
// between the runs.
TEST_P(SheetPagesTest, HoldTwoExercisesOrOneWithRoomToWork)
{
    const fs::path pdf = m_folder / "blatt.pdf";
    m_savePath = QString::fromStdString(pdf.string());
    ExerciseChoiceDialog* dialog
        = typeCodes(m_lecturer->worksheetAction(), QStringLiteral("042Z-CWS 32DA-1EY"));
    ASSERT_NE(dialog, nullptr);
    if (GetParam().roomToWork)
        QTest::mouseClick(dialog->spaceBox(), Qt::LeftButton);
    EXPECT_EQ(dialog->spaceBox()->isChecked(), GetParam().roomToWork);
    dialog->accept();
    std::vector<std::vector<std::string>> codesByPage;
    // Pages are numbered from 1. Giving the same number as first and last page limits the text to
    // that one page.
    for (std::size_t page = 1; page <= GetParam().codesByPage.size(); ++page) {
        const std::string n = std::to_string(page);
        codesByPage.push_back(codesIn(pdfText(pdf, { "-f", n, "-l", n })));
    }
    EXPECT_EQ(codesByPage, GetParam().codesByPage);
}

// Two exercises fill one page of the sheet, and one page of solutions follows. With room to work
// they take a page each, so the sheet has two pages, while the solutions still share the third.
INSTANTIATE_TEST_SUITE_P(Layouts, SheetPagesTest,
    testing::Values(SheetPages { "TwoAPage", false,
                        { { "042Z-CWS", "32DA-1EY" }, { "042Z-CWS", "32DA-1EY" } } },
        SheetPages { "OneAPageWithRoomToWork", true,
            { { "042Z-CWS" }, { "32DA-1EY" }, { "042Z-CWS", "32DA-1EY" } } }),
    [](const testing::TestParamInfo<SheetPages>& info) { return std::string(info.param.name); });

// The codes are typed in mixed case and separated by a comma and by a semicolon, yet must come out
// in standard form and in the order typed.
TEST_F(LecturerMenuTest, TheWorksheetOfTypedCodesShowsEachCodeOnSheetAndSolution)
{
    const fs::path pdf = m_folder / "blatt.pdf";
    m_savePath = QString::fromStdString(pdf.string());
    ExerciseChoiceDialog* dialog
        = typeCodes(m_lecturer->worksheetAction(), QStringLiteral("042z-cws, 32DA-1EY;36GF-ZZN"));
    ASSERT_NE(dialog, nullptr);
    // Nothing has clicked this button: typing into the field must be enough to choose the codes
    // over the random exercises.
    EXPECT_TRUE(dialog->codesButton()->isChecked());
    dialog->accept();

    ASSERT_EQ(m_requests.size(), 1U);
    // This is the name suggested to the user. The file is written under the name the chooser
    // returned, as the next check shows.
    EXPECT_EQ(m_requests[0].fileName, QStringLiteral("arbeitsblatt.pdf"));
    // Comparing the whole folder also catches a temporary file left beside the finished one.
    EXPECT_EQ(folderContents(), std::set<std::string> { "blatt.pdf" });
    EXPECT_TRUE(form().findChildren<QMessageBox*>().isEmpty());
    // Two exercises a page: pages 1 and 2 are the sheet, the solutions follow.
    const std::vector<std::string> codes { "042Z-CWS", "32DA-1EY", "36GF-ZZN" };
    EXPECT_EQ(codesIn(pdfText(pdf, { "-l", "2" })), codes);
    EXPECT_EQ(codesIn(pdfText(pdf, { "-f", "3" })), codes);
}

TEST_F(LecturerMenuTest, TheWorksheetOfRandomExercisesHasAsManyAsChosen)
{
    const fs::path pdf = m_folder / "zufall.pdf";
    m_savePath = QString::fromStdString(pdf.string());
    ExerciseChoiceDialog* dialog = open<ExerciseChoiceDialog>(m_lecturer->worksheetAction());
    ASSERT_NE(dialog, nullptr);
    dialog->countField()->setValue(3);
    dialog->accept();
    const std::vector<std::string> sheet = codesIn(pdfText(pdf, { "-l", "2" }));
    EXPECT_EQ(sheet.size(), 3U);
    // The test does not fix which codes are drawn, so the solutions are compared with the sheet:
    // the same exercises in the same order.
    EXPECT_EQ(codesIn(pdfText(pdf, { "-f", "3" })), sheet);
}

// A list of codes that must be refused. Here the messages are written out in full, so the wording
// and the numbering of the codes are tested too.
struct BadList
{
    const char* name;
    QString typed;
    QStringList said; // every line of the message
};

void PrintTo(const BadList& bad, std::ostream* out)
{
    *out << bad.name;
}

class BadListTest : public LecturerMenuTest, public testing::WithParamInterface<BadList>
{ };

TEST_P(BadListTest, IsRefusedWithEveryProblemNamedAndNothingWritten)
{
    m_savePath = QString::fromStdString((m_folder / "blatt.pdf").string());
    ExerciseChoiceDialog* dialog = typeCodes(m_lecturer->worksheetAction(), GetParam().typed);
    ASSERT_NE(dialog, nullptr);
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    // One line for each problem, in the order the codes were typed.
    EXPECT_EQ(dialog->problem(), GetParam().said.join(QLatin1Char('\n')));
    EXPECT_EQ(dialog->codesField()->accessibleDescription(), dialog->problem());
    // The list is checked before a place to save is asked for, so no request may have been
    // recorded.
    EXPECT_TRUE(m_requests.empty());
    EXPECT_TRUE(folderContents().empty());
}

// One code more than the 40 that a worksheet takes. It is the same code 41 times, so the expected
// message also shows that repeats count singly.
QString fortyOneCodes()
{
    QStringList codes;
    for (int i = 0; i < 41; ++i)
        codes << QStringLiteral("042Z-CWS");
    return codes.join(QLatin1Char(' '));
}

// Codes are numbered by their place among all those typed, good ones included: in the first list
// code 1 is valid, so the messages name 2 and 3. A tab separates codes, while a space may also
// stand inside one, so the second list is read as three codes. In the third, four characters come
// before the override, which puts it at place 5. The fourth holds nothing but separators.
INSTANTIATE_TEST_SUITE_P(Codes, BadListTest,
    testing::Values(
        BadList { "TwoBadCodes", QStringLiteral("042Z-CWS 042Z-CWF, xyz"),
            { QStringLiteral("Code 2 „042Z-CWF“: Das Prüfzeichen am Ende passt nicht: ein Zeichen "
                             "ist wohl vertippt oder vertauscht."),
                QStringLiteral("Code 3 „xyz“: Ein Code hat sieben Zeichen, zum Beispiel "
                               "042Z-CWS.") } },
        BadList { "TabAndSpaces", QStringLiteral("042Z CWS\t042Z CWF 36GF ZZN"),
            { QStringLiteral("Code 2 „042Z CWF“: Das Prüfzeichen am Ende passt nicht: ein Zeichen "
                             "ist wohl vertippt oder vertauscht.") } },
        // A pasted override would turn the rest of the message around.
        BadList { "RightToLeftOverride", QStringLiteral("042Z\u202ECWS"),
            { QStringLiteral("Code 1 „042Z\\u{202E}CWS“: Das Zeichen U+202E an Stelle 5 gehört zu "
                             "keinem Code: erlaubt sind 0 bis 9 und A bis Z außer U.") } },
        BadList { "None", QStringLiteral(" , "),
            { QStringLiteral("Bitte mindestens einen Code eingeben, zum Beispiel 042Z-CWS.") } },
        BadList { "FortyOne", fortyOneCodes(),
            { QStringLiteral("Auf ein Arbeitsblatt passen höchstens 40 Aufgaben, eingegeben sind "
                             "41 Codes.") } }),
    [](const testing::TestParamInfo<BadList>& info) { return std::string(info.param.name); });

// The label in a dialog that shows the given reason, or none.
QLabel* labelSaying(const QWidget& dialog, const QString& said)
{
    // The whole text must match, and a hidden label does not count, since the user would not see
    // its message.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == said)
            return label;
    return nullptr;
}

// Input that looks like HTML. By default a QLabel guesses its format from the text and would
// render such input instead of showing it.
struct TypedMarkup
{
    const char* name;
    QString typed;
};

void PrintTo(const TypedMarkup& typed, std::ostream* out)
{
    *out << typed.name;
}

class TypedMarkupTest : public LecturerMenuTest, public testing::WithParamInterface<TypedMarkup>
{ };

// Each typed text starts with the "<" that no code holds, which the message names as typed.
const QString kUnknownCharacter = QStringLiteral("Das Zeichen „<“ (U+003C) an Stelle 1 gehört zu "
                                                 "keinem Code: erlaubt sind 0 bis 9 und A bis Z "
                                                 "außer U.");

// The list's message repeats the whole entry as well as the bad character, so the typed tags reach
// the label and must appear there unchanged.
TEST_P(TypedMarkupTest, StaysTextInTheCodeListsMessage)
{
    ExerciseChoiceDialog* dialog = typeCodes(m_lecturer->worksheetAction(), GetParam().typed);
    ASSERT_NE(dialog, nullptr);
    dialog->accept();
    const QString said
        = QStringLiteral("Code 1 „") + GetParam().typed + QStringLiteral("“: ") + kUnknownCharacter;
    EXPECT_EQ(dialog->problem(), said);
    const QLabel* label = labelSaying(*dialog, said);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    dialog->reject();
}

// This dialog takes a single code, so its message has neither a number nor the entry in front. It
// still quotes the "<", which is why its label must be plain text too.
TEST_P(TypedMarkupTest, LeavesTheCodeDialogsMessageText)
{
    CodeDialog* dialog = open<CodeDialog>(m_lecturer->fromCodeAction());
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->codeField(), GetParam().typed);
    dialog->accept();
    EXPECT_EQ(dialog->problem(), kUnknownCharacter);
    const QLabel* label = labelSaying(*dialog, kUnknownCharacter);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    dialog->reject();
}

// None of these texts holds a space, a comma or a semicolon, so the list reads each as one entry
// and reports it as code 1.
INSTANTIATE_TEST_SUITE_P(Codes, TypedMarkupTest,
    testing::Values(TypedMarkup { "Heading", QStringLiteral("<h1>x</h1>") },
        TypedMarkup { "Image", QStringLiteral("<img/src=x>") },
        TypedMarkup { "BoldCode", QStringLiteral("<b>042Z-CWS</b>") }),
    [](const testing::TestParamInfo<TypedMarkup>& info) { return std::string(info.param.name); });

// The slash in "</h1>" splits the path, so the file would lie two folders down. Neither folder
// exists, and that is what makes the export fail and show its message.
TEST_F(LecturerMenuTest, AFileNameWithMarkupIsShownAsChosen)
{
    QMessageBox* box = refusedExport(
        m_lecturer->worksheetAction(), m_folder / "<h1>x</h1>" / "<img src=x>.pdf", 1);
    ASSERT_NE(box, nullptr);
    // The space after the path makes sure that the message gives the name in full, up to its last
    // character.
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Die Datei ") + m_savePath + ' '))
        << box->text().toStdString();
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    const QLabel* label = labelSaying(*box, box->text());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    box->accept();
}

// A name chosen in the file dialog may hold a bidirectional override, which would turn the rest
// of the message around: the message names it by its escape, as the tools do.
TEST_F(LecturerMenuTest, AFileNameWithAnOverrideIsNamedByItsEscape)
{
    // The folder "fehlt" is never created, so the export is refused and the message has to name
    // the file.
    QMessageBox* box = refusedExport(
        m_lecturer->worksheetAction(), m_folder / "fehlt" / "blatt\u202Efdp.pdf", 1);
    ASSERT_NE(box, nullptr);
    // Both checks are needed: the character itself must be gone, and its escape must stand in the
    // same place in the name.
    EXPECT_FALSE(box->text().contains(QChar(0x202E))) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains(QStringLiteral("blatt\\u{202E}fdp.pdf")))
        << box->text().toStdString();
    box->accept();
}

using Texts = std::vector<std::string>;

// Gathers the captions from every button box in the dialog. The ampersand of a shortcut stays in,
// as in "S&peichern".
Texts buttonTexts(const QWidget& dialog)
{
    Texts texts;
    for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* button : box->buttons())
            texts.push_back(button->text().toStdString());
    return texts;
}

// Qt's own words in its dialogs, as its German translation has them: none of them English.
TEST_F(LecturerMenuTest, QtsOwnDialogsReadGerman)
{
    QFileDialog files(form().window(), QStringLiteral("Arbeitsblatt speichern"), m_folder.c_str());
    // Qt builds its own dialog out of widgets, whose texts can be read here; the platform's native
    // dialog would offer none.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    // Shows the dialog without waiting for an answer, so the labels below can be told apart by
    // their visibility.
    files.open();
    EXPECT_EQ(buttonTexts(files), Texts({ "S&peichern", "Abbrechen" }));
    Texts labels;
    for (const QLabel* label : files.findChildren<QLabel*>())
        if (label->isVisible())
            labels.push_back(label->text().toStdString());
    // Sorted, so that the comparison does not depend on the order in which the labels were
    // created.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, Texts({ "Datei&name:", "Dateien des Typs:", "Suchen in:" }));
    files.reject();

    QMessageBox box(QMessageBox::Warning, QStringLiteral("Titel"), QStringLiteral("Text"),
        QMessageBox::Ok | QMessageBox::Cancel, form().window());
    EXPECT_EQ(buttonTexts(box), Texts({ "OK", "Abbrechen" }));

    CodeDialog* code = open<CodeDialog>(m_lecturer->fromCodeAction());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(buttonTexts(*code), Texts({ "OK", "Abbrechen" }));
    code->reject();
}

// The folder "fehlt" does not exist, so neither export can create its file there. The test's
// folder must stay empty, without even a partial file.
TEST_F(LecturerMenuTest, AnUnwritablePlaceGetsAMessageAndLeavesNoFile)
{
    for (QAction* action : { m_lecturer->worksheetAction(), m_lecturer->moodleAction() }) {
        QMessageBox* box = refusedExport(action, m_folder / "fehlt" / "blatt", 2);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().startsWith(QStringLiteral("Die Datei ") + m_savePath))
            << box->text().toStdString();
        // Closed before the next round, so that refusedExport cannot take this box for the next
        // export's message.
        box->accept();
        EXPECT_TRUE(folderContents().empty());
    }
}

// Opening a pipe for writing can block until someone reads from it, and renaming a finished file
// over it would destroy it. The export must therefore recognise the pipe and leave it alone.
TEST_F(LecturerMenuTest, ANamedPipeGetsAMessageAndStaysAsItIs)
{
    const fs::path pipe = m_folder / "rohr";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (QAction* action : { m_lecturer->worksheetAction(), m_lecturer->moodleAction() }) {
        QMessageBox* box = refusedExport(action, pipe, 1);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(),
            QStringLiteral("Die Datei ") + m_savePath
                + QStringLiteral(" ist keine gewöhnliche Datei, sondern ein Gerät, eine benannte "
                                 "Pipe oder ein Socket; sie bleibt, wie sie ist."));
        box->accept();
        // symlink_status looks at the entry itself. A regular file put in the pipe's place would
        // fail here.
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
        EXPECT_EQ(folderContents(), std::set<std::string> { "rohr" });
    }
}

// The single request shows that the codes were accepted and a place was asked for. The empty path
// then ends the export quietly: no file, and no message box either.
TEST_F(LecturerMenuTest, ACancelledSaveDialogWritesNothing)
{
    m_savePath.clear();
    ExerciseChoiceDialog* dialog
        = typeCodes(m_lecturer->moodleAction(), QStringLiteral("042Z-CWS"));
    ASSERT_NE(dialog, nullptr);
    dialog->accept();
    EXPECT_EQ(m_requests.size(), 1U);
    EXPECT_TRUE(folderContents().empty());
    EXPECT_TRUE(form().findChildren<QMessageBox*>().isEmpty());
}

// Reads the file back with an XML parser instead of searching its text, so the test also shows
// that the file is well formed.
TEST_F(LecturerMenuTest, TheMoodleExportIsAQuizOfTheCodesThatParses)
{
    const fs::path xml = m_folder / "quiz.xml";
    m_savePath = QString::fromStdString(xml.string());
    ExerciseChoiceDialog* dialog
        = typeCodes(m_lecturer->moodleAction(), QStringLiteral("042Z-CWS 32DA-1EY"));
    ASSERT_NE(dialog, nullptr);
    dialog->accept();
    ASSERT_EQ(m_requests.size(), 1U);
    EXPECT_EQ(m_requests[0].suffix, QStringLiteral("xml"));

    QFile file(m_savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QStringList names;
    int clozeQuestions = 0;
    bool inName = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("question")
            && reader.attributes().value("type") == QLatin1String("cloze"))
            ++clozeQuestions;
        if (reader.isStartElement() && reader.name() == QLatin1String("name"))
            inName = true;
        // Other elements may hold a "text" of their own. The flag limits the list to the first one
        // after each "name" and is cleared once that has been read.
        if (inName && reader.isStartElement() && reader.name() == QLatin1String("text")) {
            names << reader.readElementText();
            inName = false;
        }
    }
    // atEnd is also true after a parse error, so the loop stops early on a broken file and only
    // this check tells the two endings apart.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(clozeQuestions, 2);
    EXPECT_EQ(names, QStringList({ "042Z-CWS", "32DA-1EY" }));
}

} // namespace
