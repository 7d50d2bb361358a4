/*
 * Walks the real main window through an exercise and searches every text it shows or hands to a
 * screen reader for German words. shownTexts collects the texts afresh at each stop,
 * expectNoGermanWord checks them, and workAnExercise supplies the stops, from the introduction to
 * a revealed row. One test starts in English; the other switches by menu and checks what must
 * survive the switch. The window has to be exposed and settled before its texts are read.
 */
#include "logic/exercise.h"
#include "scene/controlstate.h"
#include "scene/texts.h"
#include "tests/germanwords.h"
#include "tests/mainwindowfixture.h"
#include "tools/scripteddraws.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

// The window in English: every text it shows or a screen reader hears, in both modes and through
// a step of the self-check mode, holds no German word; and the menu "Sprache / Language" turns a
// German window into that one and back.

namespace {

// Repeats the draws of one worked example, so that every exercise started in the same window gets
// the same values and the answers typed below stay wrong in the intended way.
std::vector<double> draws(int exercises)
{
    std::vector<double> all;
    for (int i = 0; i < exercises; ++i) {
        const std::vector<double> one = workedExampleDraws();
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

// Every text of the window that a student sees or hears now, each with where it stands.
std::vector<std::pair<QString, QString>> shownTexts(MainWindowFixture& f)
{
    std::vector<std::pair<QString, QString>> texts;
    // Empty texts are dropped. The object's name and class are kept beside the text, so a failure
    // tells which widget spoke.
    const auto add = [&texts](const QObject* where, const QString& text) {
        if (!text.isEmpty())
            texts.emplace_back(where->objectName() + QLatin1Char(' ')
                    + QString::fromLatin1(where->metaObject()->className()),
                text);
    };
    add(&f.window(), f.window().windowTitle());
    for (const QWidget* widget : f.window().findChildren<QWidget*>()) {
        // Hidden widgets are skipped, which also drops closed menus; the loop over QMenu below
        // picks those up whether open or not.
        if (!widget->isVisible())
            continue;
        add(widget, widget->accessibleName());
        add(widget, widget->accessibleDescription());
        add(widget, widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(widget, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(widget, button->text());
    }
    for (const QMenu* menu : f.window().findChildren<QMenu*>()) {
        add(menu, menu->title());
        for (const QAction* action : menu->actions()) {
            add(menu, action->text());
            // An action without a tool tip of its own returns one made from its text, so most
            // entries turn up here twice.
            add(menu, action->toolTip());
            add(menu, action->statusTip());
        }
    }
    // The form's captions are read slot by slot, whether or not the control is visible, as the
    // findChildren loop reads only the texts of labels and buttons.
    for (std::size_t slot = 0; slot < kControlCount; ++slot)
        add(f.form().control(controlAtSlot(slot)), f.form().caption(controlAtSlot(slot)));
    return texts;
}

// The choice of the language names each in its own words, and itself in all of them.
bool choosesTheLanguage(QString text)
{
    // Takes a copy because the mnemonic marks are removed from it; a menu text such as "&Name"
    // would otherwise not equal the plain name in the table.
    text.remove(QLatin1Char('&'));
    if (text.toStdString() == kLanguageChoiceTitle)
        return true;
    return std::any_of(kLanguages.begin(), kLanguages.end(),
        [&](const LanguageName& name) { return text.toStdString() == name.ownName; });
}

void expectNoGermanWord(MainWindowFixture& f, const char* when)
{
    for (const auto& [where, text] : shownTexts(f)) {
        // The entry for German keeps its German name in an English window, so it must not count as
        // a find.
        if (choosesTheLanguage(text))
            continue;
        const std::vector<std::string> german = germanWordsIn(text.toStdString());
        // The streamed part runs only when the expectation fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(german.empty()) << when << ": " << where.toStdString() << " says \""
                                    << text.toStdString() << "\", German: " << german.front();
    }
}

// The demonstration through its steps, the self-check mode's first step with a wrong
// replacement and a wrong row, each with hints, then shown: every text of the way.
void workAnExercise(MainWindowFixture& f, const char* language)
{
    const std::string at(language);
    // The joined string is a temporary that lives until the end of this statement, long enough for
    // the call to use its characters.
    expectNoGermanWord(f, (at + ", introduction").c_str());
    f.revealExercise();
    // Presses every step button but the last, and reads the texts after each one because a step
    // changes them.
    for (int step = 0; step < kStepButtonCount - 1; ++step) {
        f.clickButton(step);
        expectNoGermanWord(f, (at + ", demonstration").c_str());
    }
    f.choose(ExerciseMode::Practice);
    f.clickButton(0);
    expectNoGermanWord(f, (at + ", replacing").c_str());
    // Calls on the exercise bypass the window's own input, so settle() follows before the texts
    // are read.
    f.exercise().Replace_Change(1, Replacement::Open);
    f.exercise().Check_Click();
    f.settle();
    expectNoGermanWord(f, (at + ", a wrong replacement").c_str());
    f.exercise().Hint_Click();
    f.exercise().Hint_Click();
    f.settle();
    expectNoGermanWord(f, (at + ", two hints").c_str());
    // Shows the replacements, after which the step goes on to its row of answers.
    f.exercise().Reveal_Click();
    // -12 has the wrong sign, as I1 is 12 mA in the worked example, and "abc" is no number, so one
    // check brings up two different messages.
    f.exercise().Answer_Change({ ControlName::cli1, 0 }, "-12");
    f.exercise().Answer_Change({ ControlName::cli2, 0 }, "abc");
    f.exercise().Check_Click();
    f.settle();
    expectNoGermanWord(f, (at + ", a wrong row").c_str());
    f.exercise().Hint_Click();
    f.settle();
    expectNoGermanWord(f, (at + ", a hint on the row").c_str());
    f.exercise().Reveal_Click();
    f.settle();
    expectNoGermanWord(f, (at + ", the row shown").c_str());
}

} // namespace

TEST(EnglishWindow, ShowsAndSaysNoGermanWordThroughAnExercise)
{
    MainWindowFixture f(draws(3), Language::English);
    // In a window that is not shown, isVisible() is false for its widgets; they would be skipped
    // and the search would pass without reading them.
    ASSERT_TRUE(f.exposed());
    f.settle();
    // The search passes on missing texts too, so two known captions are compared with their
    // English wording first.
    EXPECT_EQ(
        f.window().windowTitle().toStdString(), textFor(TextId::WindowTitle, Language::English));
    EXPECT_EQ(f.form().caption({ ControlName::Label1, 0 }).toStdString(),
        textFor(TextId::Schritt1, Language::English));
    workAnExercise(f, "English");
}

TEST(EnglishWindow, TheLanguageMenuSwitchesEveryTextAndKeepsTheMode)
{
    MainWindowFixture f(draws(6));
    ASSERT_TRUE(f.exposed());
    f.settle();
    f.revealExercise();
    f.choose(ExerciseMode::Practice);
    const QSize size = f.window().size();
    // Confirms the starting language; without it the switch to English might change nothing.
    ASSERT_TRUE(f.window().languageAction(Language::German)->isChecked());

    f.window().languageAction(Language::English)->trigger();
    f.settle();
    EXPECT_EQ(f.form().language(), Language::English);
    // A switch may replace texts only: the mode, the uncovered exercise and the window's size have
    // to stay, even though the new texts differ in length.
    EXPECT_EQ(f.exercise().mode(), ExerciseMode::Practice);
    EXPECT_FALSE(f.form().introductionShown());
    EXPECT_EQ(f.window().size(), size);
    EXPECT_TRUE(f.window().languageAction(Language::English)->isChecked());
    expectNoGermanWord(f, "switched to English");

    f.window().languageAction(Language::German)->trigger();
    f.settle();
    EXPECT_EQ(f.form().caption({ ControlName::Label1, 0 }).toStdString(),
        textFor(TextId::Schritt1, Language::German));
    // The way back is checked on one caption of the form and on the first menu, since form and
    // menu bar could be switched separately.
    EXPECT_EQ(
        f.window().menuBar()->actions().value(0)->text().remove(QLatin1Char('&')).toStdString(),
        textFor(TextId::ModeMenu, Language::German));
}
