#pragma once

#include "logic/formsurface.h"
#include "logic/sessionrecord.h"
#include "scene/language.h"

#include <QMainWindow>
#include <string>

class Exercise;
struct ExerciseKey;
class ExerciseArea;
class Form1;
class PracticePanel;
class QAction;
class QActionGroup;
class QMenu;
class UniformSource;

// The program's window: the menu bar with the menu "Übung" above the client area Form1, which
// keeps its size and layout, and in the self-check mode the panel beside it. The menu's first
// items switch between the two modes, the next chooses the circuit, the next shows the
// introduction again; others may add their own items to it through exerciseMenu(), and reach the
// exercise through exercise().
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The client area opens zoomed by openingZoom: below 1 for a smaller window than Qt can
    // scale to (ui/smallscale.h).
    MainWindow(
        UniformSource& source, Locale locale, double openingZoom = 1.0, QWidget* parent = nullptr);

    Form1& form() const;
    Exercise& exercise() const;
    // The menu "Übung", with the two modes as its first items. It joins the menu bar in the
    // event loop's first round, and is made then unless it is asked for sooner.
    QMenu* exerciseMenu();
    QAction* modeAction(ExerciseMode mode);
    // The entry "Einführung" after the circuit's submenu: the introduction over the exercise
    // again.
    QAction* introductionAction();
    // The submenu "Schaltung" of the menu "Übung": one entry a circuit, by number and short name,
    // the current one checked.
    QMenu* circuitMenu();
    QAction* circuitAction(int circuitNumber);
    // A choice of that submenu: after the question whether the student's work may go, the client
    // area is made anew on the circuit, in the window's language, mode and size, the introduction
    // gone if it was. False if the student keeps the work.
    bool chooseCircuit(int circuitNumber);
    // The exercise of a code, on the code's circuit: a key of another circuit than the window's
    // first makes the client area anew on it, as chooseCircuit does, after the same question.
    // False if the student keeps the work.
    bool startExercise(const ExerciseKey& key);
    // The menu "Sprache / Language", one entry a language.
    QMenu* languageMenu();
    QAction* languageAction(Language language);
    // A choice of that menu: after the question whether the student's work may go, every text
    // changes to the language, Qt's own among them, and a new exercise starts in the mode the
    // window had, the introduction gone if it was. False if the student keeps the work.
    bool chooseLanguage(Language language);
    // The self-check mode's panel, made when that mode is first chosen.
    PracticePanel* practicePanel() const;
    // The entry "Protokoll …": the session record in a window of its own. The record lasts as
    // long as the program, through every change of language, circuit and mode.
    QAction* recordAction();
    const SessionRecord& sessionRecord() const { return m_record; }
    // The minutes the record notes come from this clock instead of the system's; the caller
    // keeps it alive. For tests.
    void setRecordClock(RecordClock& clock) { m_clock.other = &clock; }

private:
    // The system's local time, unless a test gives a clock of its own.
    class WindowRecordClock : public RecordClock
    {
    public:
        RecordTime now() override { return other != nullptr ? other->now() : local.now(); }
        RecordClock* other = nullptr;
        LocalRecordClock local;
    };

    void completeMenuBar();
    void showRecord();
    void makeArea(Locale locale, int circuitNumber);
    // The client area made anew as chooseLanguage and chooseCircuit make it, once the student
    // has let the work go.
    void rebuildArea(Locale locale, int circuitNumber);
    void chooseMode(ExerciseMode mode);
    void showMode(ExerciseMode mode);

    UniformSource& m_source;
    WindowRecordClock m_clock;
    SessionRecord m_record { m_clock };
    ExerciseArea* m_area = nullptr;
    QMenu* m_exerciseMenu = nullptr;
    QActionGroup* m_modes = nullptr;
    QAction* m_demonstration = nullptr;
    QAction* m_practice = nullptr;
    QAction* m_introduction = nullptr;
    QAction* m_recordEntry = nullptr;
    QMenu* m_circuitMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    QActionGroup* m_languages = nullptr;
};
