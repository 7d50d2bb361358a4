/*
 * Fills a menu with the exercise's code, a way to start an exercise from a code, and two exports,
 * a worksheet PDF and a Moodle quiz. Both exports share one path: a choice dialog, a file name,
 * solving the chosen keys, then a writer whose error text, if there is one, ends in a warning box.
 * The exercise itself stays in the form and is asked for anew each time. The folder of the last
 * chosen file is kept for the next save.
 */
#include "ui/lecturermenu.h"

#include "drawing/qttext.h"
#include "logic/solution.h"
#include "logic/terminaltext.h"
#include "ui/codedialog.h"
#include "ui/form1.h"
#include "worksheet/content/moodlequiz.h"
#include "worksheet/content/sheetchoice.h"
#include "worksheet/pdf/wholefile.h"
#include "worksheet/pdf/worksheetpdf.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <utility>

namespace {

// How each kind of export names itself and its file.
struct ExportTexts
{
    TextId title;
    TextId saveTitle;
    TextId fileName;
    TextId filter;
    // Given without a dot, for the save dialog to add to a name typed without an extension.
    const char* suffix;
};

constexpr ExportTexts kWorksheetTexts { .title = TextId::WorksheetTitle,
    .saveTitle = TextId::SaveWorksheetTitle,
    .fileName = TextId::WorksheetFileName,
    .filter = TextId::WorksheetFileFilter,
    .suffix = "pdf" };
constexpr ExportTexts kMoodleTexts { .title = TextId::MoodleTitle,
    .saveTitle = TextId::SaveMoodleTitle,
    .fileName = TextId::MoodleFileName,
    .filter = TextId::MoodleFileFilter,
    .suffix = "xml" };

} // namespace

// Owned by the menu and destroyed with it. The form is held by reference, so it must live as long
// as the actions can be triggered.
LecturerMenu::LecturerMenu(QMenu& menu, Form1& form)
    : QObject(&menu)
    , m_form(form)
    , m_folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    // These defaults ask with a file dialog and start the exercise on this form; the two setters
    // replace them.
    m_choosePath = [this](QWidget* parent, const SaveRequest& request) {
        return chooseSavePath(parent, request);
    };
    m_start = [this](const ExerciseKey& key) { return m_form.startExercise(key); };
    if (!menu.isEmpty())
        menu.addSeparator();
    m_code = menu.addAction(QString(), this, &LecturerMenu::copyCode);
    m_code->setStatusTip(qtText(TextId::CopyCodeTip, language()));
    m_code->setToolTip(qtText(TextId::CopyCodeTip, language()));
    m_fromCode = menu.addAction(
        qtText(TextId::ExerciseFromCodeMenu, language()), this, &LecturerMenu::askForCode);
    menu.addSeparator();
    m_worksheet = menu.addAction(qtText(TextId::WorksheetMenu, language()), this,
        [this] { askForExercises(Export::Worksheet); });
    m_moodle = menu.addAction(
        qtText(TextId::MoodleMenu, language()), this, [this] { askForExercises(Export::Moodle); });

    // Gives the action its first text, as it was made with an empty one and no signal has arrived
    // yet.
    showCode();
    connect(&form, &Form1::exerciseChanged, this, &LecturerMenu::showCode);
    // However the exercise changed, the menu shows its code when it opens.
    connect(&menu, &QMenu::aboutToShow, this, &LecturerMenu::showCode);
}

void LecturerMenu::setSavePathChooser(SavePathChooser chooser)
{
    m_choosePath = std::move(chooser);
}

void LecturerMenu::setExerciseStarter(ExerciseStarter starter)
{
    m_start = std::move(starter);
}

// Without a key the label stands alone and the action is greyed; with one, the code follows after
// a space.
void LecturerMenu::showCode()
{
    const std::optional<ExerciseKey> key = m_form.exercise().key();
    QString text = qtText(TextId::CodeLabel, language());
    if (key)
        text += QLatin1Char(' ') + QString::fromStdString(exerciseCode(*key));
    m_code->setText(text);
    m_code->setEnabled(key.has_value());
}

void LecturerMenu::copyCode()
{
    // Reads the key again instead of the action's text, which also holds the label.
    if (const std::optional<ExerciseKey> key = m_form.exercise().key())
        QGuiApplication::clipboard()->setText(QString::fromStdString(exerciseCode(*key)));
}

void LecturerMenu::askForCode()
{
    auto* dialog = new CodeDialog(language(), dialogParent());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The starter's result is not used: if the student keeps the work, startExercise returns false
    // and the exercise stays as it was.
    connect(dialog, &QDialog::accepted, this, [this, dialog] { m_start(*dialog->key()); });
    dialog->open();
}

void LecturerMenu::askForExercises(Export what)
{
    const ExportTexts& texts = what == Export::Worksheet ? kWorksheetTexts : kMoodleTexts;
    auto* dialog
        = new ExerciseChoiceDialog(qtText(texts.title, language()), language(), dialogParent());
    // Only the worksheet writer receives the choice's layout, so the quiz is not offered this
    // setting.
    if (what == Export::Worksheet)
        dialog->offerRoomToWork();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
        [this, what, dialog] { exportExercises(what, dialog->choice()); });
    // Returns at once; the export runs later from the accepted signal, which is why the lambda
    // carries its own copy of the kind.
    dialog->open();
}

void LecturerMenu::exportExercises(Export what, const ExerciseChoice& choice)
{
    const ExportTexts& texts = what == Export::Worksheet ? kWorksheetTexts : kMoodleTexts;
    const QString path = m_choosePath(dialogParent(),
        { qtText(texts.saveTitle, language()), qtText(texts.fileName, language()),
            qtText(texts.filter, language()), QString::fromLatin1(texts.suffix) });
    // An empty path means the user cancelled. Leaving here, before any keys are drawn, keeps the
    // random source and the remembered folder unchanged.
    if (path.isEmpty())
        return;
    // Remembered before writing, so the next save dialog opens here even if this export fails.
    m_folder = QFileInfo(path).absolutePath();

    // Random exercises are posed on the window's circuit; codes carry their own.
    const std::vector<ExerciseKey> keys = choice.count
        ? drawnExerciseKeys(m_source, *choice.count, m_form.exercise().circuitNumber())
        : choice.codes;
    // The numbers and texts as the window shows them.
    const Locale& locale = m_form.exercise().locale();
    // One solution per key, in the keys' order; a key that occurs twice is solved twice.
    std::vector<ExerciseSolution> exercises;
    for (const ExerciseKey& key : keys)
        exercises.push_back(solveExercise(key, locale));

    // The name as the system spells it, and the message back in the window's text.
    const std::string file = QFile::encodeName(path).toStdString();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Either writer returns no value on success and the message to show on failure.
    const std::optional<std::string> problem = what == Export::Worksheet
        ? writeWorksheetPdf(exercises, locale.language, file, choice.layout)
        : writeWholeFile(file, moodleQuiz(exercises, locale.language), locale.language);
    QGuiApplication::restoreOverrideCursor();
    // The name comes back in the message as chosen; an override or a byte of no UTF-8 in it
    // comes escaped, so that it cannot turn the message around.
    if (problem)
        tellProblem(QString::fromStdString(terminalText(*problem)));
}

void LecturerMenu::tellProblem(const QString& problem)
{
    auto* box = new QMessageBox(QMessageBox::Warning, qtText(TextId::FileNotWritten, language()),
        problem, QMessageBox::Ok, dialogParent());
    // The message names the file as chosen: a name with markup in it is shown as typed.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Shown without blocking; the box deletes itself when closed.
    box->open();
}

Language LecturerMenu::language() const
{
    return m_form.language();
}

QWidget* LecturerMenu::dialogParent() const
{
    return m_form.window();
}

QString LecturerMenu::chooseSavePath(QWidget* parent, const SaveRequest& request)
{
    QFileDialog dialog(
        parent, request.title, QDir(m_folder).filePath(request.fileName), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.suffix);
    // Runs until the dialog closes, because the caller needs the path as a return value;
    // cancelling gives the empty string that exportExercises tests for.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
