#pragma once

#include "logic/exercisecode.h"
#include "logic/randomsource.h"
#include "scene/language.h"
#include "ui/exercisechoicedialog.h"

#include <QObject>
#include <QString>
#include <functional>

class Form1;
class QAction;
class QMenu;
class QWidget;

// What a save dialog is asked for: its title, the file name it suggests, its filter and the
// suffix a name typed without one gets.
struct SaveRequest
{
    QString title;
    QString fileName;
    QString filter;
    QString suffix;
};

// Where to save: a full path, or empty when the lecturer cancelled.
using SavePathChooser = std::function<QString(QWidget* parent, const SaveRequest& request)>;

// What starts the exercise of an accepted code; false if the student kept the work.
using ExerciseStarter = std::function<bool(const ExerciseKey& key)>;

// The lecturer's entries of the "Übung" menu: the current exercise's code (chosen, it goes to
// the clipboard), "Aufgabe aus Code …", and the worksheet and the Moodle quiz of exercises
// drawn at random or given by codes. Each entry opens its dialog window-modal, without a loop
// of its own, so that everything after it runs from the dialog's accept.
class LecturerMenu : public QObject
{
    Q_OBJECT

public:
    // Adds the entries at the end of menu; the object is the menu's child and lives with it.
    LecturerMenu(QMenu& menu, Form1& form);

    // A save dialog of the system's kind unless another chooser is set (the tests set one).
    void setSavePathChooser(SavePathChooser chooser);
    // The client area's own start unless another is set: a main window sets one that first
    // makes the area anew on the code's circuit.
    void setExerciseStarter(ExerciseStarter starter);

    QAction* codeAction() const { return m_code; }
    QAction* fromCodeAction() const { return m_fromCode; }
    QAction* worksheetAction() const { return m_worksheet; }
    QAction* moodleAction() const { return m_moodle; }

private:
    enum class Export { Worksheet, Moodle };

    void showCode();
    void copyCode();
    void askForCode();
    void askForExercises(Export what);
    void exportExercises(Export what, const ExerciseChoice& choice);
    void tellProblem(const QString& problem);
    Language language() const;
    QWidget* dialogParent() const;
    QString chooseSavePath(QWidget* parent, const SaveRequest& request);

    Form1& m_form;
    QAction* m_code = nullptr;
    QAction* m_fromCode = nullptr;
    QAction* m_worksheet = nullptr;
    QAction* m_moodle = nullptr;
    SavePathChooser m_choosePath;
    ExerciseStarter m_start;
    QString m_folder; // where the last file went, for the next save dialog
    SystemClock m_clock;
    ClockSeededSource m_source { m_clock };
};
