#include "ui/mainwindow.h"

#include "drawing/qttext.h"
#include "logic/circuits.h"
#include "ui/exercisearea.h"
#include "ui/form1.h"
#include "ui/lecturermenu.h"
#include "ui/menubarmetrics.h"
#include "ui/practicepanel.h"
#include "ui/qttranslation.h"
#include "ui/recorddialog.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// The menu bar's text at the size of the table's, and the bar's height with room around it.

// The menu's and the items' first letters are their keyboard mnemonics (Alt+Ü, then V or S).
QString withMnemonic(TextId text, Language language)
{
    return QLatin1Char('&') + qtText(text, language);
}

// The circuit's submenu opens with the first letter of its title that no other entry of the menu
// "Übung" has as its own, so that one key reaches it.
QString circuitMenuTitle(Language language)
{
    QString taken;
    for (const TextId entry :
        { TextId::ModeDemonstration, TextId::ModePractice, TextId::IntroductionMenu })
        taken += qtText(entry, language).at(0).toLower();
    for (const TextId entry :
        { TextId::ExerciseFromCodeMenu, TextId::WorksheetMenu, TextId::MoodleMenu }) {
        const QString text = qtText(entry, language);
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        if (mark >= 0 && mark + 1 < text.size())
            taken += text.at(mark + 1).toLower();
    }
    QString title = qtText(TextId::CircuitMenu, language);
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title.at(i).isLetter() && !taken.contains(title.at(i).toLower()))
            return title.insert(i, QLatin1Char('&'));
    }
    return title;
}

// The window at the size its client area opens at, the menu bar above it; on a screen too low
// for both, the client area as large as the room under the menu bar allows, in its proportions.
QSize openingSize(QSize area)
{
    const QSize menuBar(0, kMenuBarHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableSize() - menuBar;
        if (room.isValid() && (area.width() > room.width() || area.height() > room.height()))
            area = area.scaled(room, Qt::KeepAspectRatio);
    }
    return area + menuBar;
}

int zoomed(int pixels, double zoom)
{
    return std::max(1, static_cast<int>(std::lround(pixels * zoom)));
}

} // namespace

MainWindow::MainWindow(UniformSource& source, Locale locale, double openingZoom, QWidget* parent)
    : QMainWindow(parent)
    , m_source(source)
{
    makeArea(std::move(locale), 1);

    // The menu bar has a height and a font size of its own, as the client area has, and gets its
    // menu in the event loop's first round: so the window's size is known without measuring a
    // text, the font database is opened after the window is mapped, as for a bare window, and
    // the menu costs the time to the map nothing.
    QMenuBar* bar = menuBar();
    QFont menuFont = bar->font();
    // In the face the window's labels use, one face fewer to load; named, not looked up, since
    // a look-up would open the font database now.
    menuFont.setFamilies({ QStringLiteral("Liberation Sans"), QStringLiteral("Arial") });
    menuFont.setPixelSize(kMenuFontPixels);
    bar->setFont(menuFont);
    bar->setFixedHeight(kMenuBarHeight);
    QMetaObject::invokeMethod(this, &MainWindow::completeMenuBar, Qt::QueuedConnection);
    // The client area opens at the size it has as a window of its own, zoomed, the menu bar above
    // it. The bar keeps its size, as Qt's menus and dialogs keep theirs: text smaller than that
    // would not fit the bar's own margins.
    const QSize area = m_area->sizeHint();
    resize(
        openingSize(QSize(zoomed(area.width(), openingZoom), zoomed(area.height(), openingZoom))));
}

QMenu* MainWindow::exerciseMenu()
{
    if (m_exerciseMenu != nullptr)
        return m_exerciseMenu;
    m_exerciseMenu = new QMenu(withMnemonic(TextId::ModeMenu, form().language()), this);
    m_modes = new QActionGroup(m_exerciseMenu);
    m_modes->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    m_demonstration
        = m_exerciseMenu->addAction(withMnemonic(TextId::ModeDemonstration, form().language()));
    m_practice = m_exerciseMenu->addAction(withMnemonic(TextId::ModePractice, form().language()));
    for (QAction* action : { m_demonstration, m_practice }) {
        action->setCheckable(true);
        m_modes->addAction(action);
    }
    m_demonstration->setChecked(true);
    connect(m_demonstration, &QAction::triggered, this,
        [this] { chooseMode(ExerciseMode::Demonstration); });
    connect(m_practice, &QAction::triggered, this, [this] { chooseMode(ExerciseMode::Practice); });
    m_exerciseMenu->addSeparator();
    m_exerciseMenu->addMenu(circuitMenu());
    // After the circuit, as the page's button stands below its circuit switch.
    m_introduction
        = m_exerciseMenu->addAction(withMnemonic(TextId::IntroductionMenu, form().language()));
    connect(m_introduction, &QAction::triggered, this, [this] { form().showIntroduction(); });
    m_recordEntry = m_exerciseMenu->addAction(qtText(TextId::RecordMenu, form().language()));
    connect(m_recordEntry, &QAction::triggered, this, &MainWindow::showRecord);
    // The lecturer's entries follow the modes; the menu owns them.
    auto* lecturer = new LecturerMenu(*m_exerciseMenu, form());
    lecturer->setExerciseStarter([this](const ExerciseKey& key) { return startExercise(key); });
    return m_exerciseMenu;
}

QMenu* MainWindow::circuitMenu()
{
    exerciseMenu();
    if (m_circuitMenu != nullptr)
        return m_circuitMenu;
    const Language language = form().language();
    m_circuitMenu = new QMenu(circuitMenuTitle(language), m_exerciseMenu);
    auto* circuits = new QActionGroup(m_circuitMenu);
    circuits->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int number = 1; number <= kCircuitCount; ++number) {
        QAction* action = m_circuitMenu->addAction(
            QStringLiteral("&%1 ").arg(number) + qtText(circuitOf(number).name, language));
        action->setCheckable(true);
        action->setChecked(number == exercise().circuitNumber());
        circuits->addAction(action);
        connect(action, &QAction::triggered, this, [this, number] { chooseCircuit(number); });
    }
    return m_circuitMenu;
}

QAction* MainWindow::circuitAction(int circuitNumber)
{
    return circuitMenu()->actions().at(circuitNumber - 1);
}

bool MainWindow::chooseCircuit(int circuitNumber)
{
    if (circuitNumber == exercise().circuitNumber())
        return true;
    if (!form().mayDiscardWork()) {
        circuitAction(exercise().circuitNumber())->setChecked(true);
        return false;
    }
    rebuildArea(exercise().locale(), circuitNumber);
    return true;
}

bool MainWindow::startExercise(const ExerciseKey& key)
{
    if (key.circuit != exercise().circuitNumber()) {
        if (!isCircuitNumber(key.circuit) || !form().mayDiscardWork())
            return false;
        rebuildArea(exercise().locale(), key.circuit);
    }
    return form().startExercise(key);
}

void MainWindow::makeArea(Locale locale, int circuitNumber)
{
    m_area = new ExerciseArea(m_source, std::move(locale), circuitNumber, this);
    setCentralWidget(m_area);
    // Each client area's exercise reports to the one record of the session.
    exercise().setRecord(&m_record);
    setWindowTitle(form().windowTitle());
    setWindowIcon(form().windowIcon());
    connect(&form(), &Form1::modeChanged, this, &MainWindow::showMode);
}

QMenu* MainWindow::languageMenu()
{
    if (m_languageMenu != nullptr)
        return m_languageMenu;
    m_languageMenu = new QMenu(QLatin1Char('&')
            + QString::fromUtf8(
                kLanguageChoiceTitle.data(), static_cast<qsizetype>(kLanguageChoiceTitle.size())),
        this);
    m_languages = new QActionGroup(this);
    m_languages->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const LanguageName& name : kLanguages) {
        QAction* action = m_languageMenu->addAction(QLatin1Char('&')
            + QString::fromUtf8(name.ownName.data(), static_cast<qsizetype>(name.ownName.size())));
        action->setCheckable(true);
        action->setChecked(name.language == form().language());
        m_languages->addAction(action);
        connect(action, &QAction::triggered, this,
            [this, language = name.language] { chooseLanguage(language); });
    }
    return m_languageMenu;
}

QAction* MainWindow::languageAction(Language language)
{
    return languageMenu()->actions().at(static_cast<qsizetype>(language));
}

bool MainWindow::chooseLanguage(Language language)
{
    if (language == form().language())
        return true;
    if (!form().mayDiscardWork()) {
        languageAction(form().language())->setChecked(true);
        return false;
    }
    installQtTranslation(language);
    rebuildArea(localeOf(language), exercise().circuitNumber());
    languageAction(language)->setChecked(true);
    return true;
}

void MainWindow::rebuildArea(Locale locale, int circuitNumber)
{
    const ExerciseMode mode = exercise().mode();
    const bool revealed = !form().introductionShown();
    const QSize size = this->size();
    // The exercise's menu belongs to the old client area, in its language and on its circuit: it
    // leaves the window now, and is deleted once the entry chosen in it has done its work.
    menuBar()->clear();
    m_exerciseMenu->setParent(nullptr);
    m_exerciseMenu->deleteLater();
    m_exerciseMenu = nullptr;
    m_circuitMenu = nullptr;
    m_introduction = nullptr;
    m_recordEntry = nullptr;
    makeArea(std::move(locale), circuitNumber);
    menuBar()->addMenu(exerciseMenu());
    menuBar()->addMenu(languageMenu());
    if (revealed)
        form().revealExercise();
    if (mode == ExerciseMode::Practice)
        chooseMode(mode);
    resize(size);
}

QAction* MainWindow::introductionAction()
{
    exerciseMenu();
    return m_introduction;
}

QAction* MainWindow::recordAction()
{
    exerciseMenu();
    return m_recordEntry;
}

void MainWindow::showRecord()
{
    auto* dialog = new RecordDialog(m_record, exercise().locale(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

QAction* MainWindow::modeAction(ExerciseMode mode)
{
    exerciseMenu();
    return mode == ExerciseMode::Practice ? m_practice : m_demonstration;
}

// Its menu, made now unless someone asked for it sooner, and F10.
void MainWindow::completeMenuBar()
{
    menuBar()->addMenu(exerciseMenu());
    menuBar()->addMenu(languageMenu());

    // F10 opens the menu bar's first menu, as on most desktops, wherever the focus is; Alt alone
    // and Alt+Ü do it by the style's own rule.
    auto* openMenu = new QAction(this);
    openMenu->setShortcut(QKeySequence(Qt::Key_F10));
    connect(openMenu, &QAction::triggered, this,
        [this] { menuBar()->setActiveAction(m_exerciseMenu->menuAction()); });
    addAction(openMenu);
}

Form1& MainWindow::form() const
{
    return m_area->form();
}

Exercise& MainWindow::exercise() const
{
    return form().exercise();
}

PracticePanel* MainWindow::practicePanel() const
{
    return m_area->hasPanel() ? &m_area->panel() : nullptr;
}

void MainWindow::chooseMode(ExerciseMode mode)
{
    // The panel is made only when it is first needed: the demonstration's start pays nothing.
    if (mode == ExerciseMode::Practice)
        m_area->panel();
    // Kept on the mode it shows if the student keeps the work.
    if (!form().chooseMode(mode))
        modeAction(exercise().mode())->setChecked(true);
}

void MainWindow::showMode(ExerciseMode mode)
{
    modeAction(mode)->setChecked(true);
    const bool practice = mode == ExerciseMode::Practice;
    // The window grows by the panel, at the zoom the client area has, and shrinks by it again:
    // the client area keeps its size. A maximised window keeps its size and shares it instead.
    const double zoom = m_area->zoom();
    m_area->showPanel(practice);
    if (isMaximized() || isFullScreen())
        return;
    const int panelWidth = static_cast<int>(std::lround(PracticePanel::kWidth * zoom));
    resize(width() + (practice ? panelWidth : -panelWidth), height());
}
