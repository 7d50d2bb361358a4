#include "ui/exercisechoicedialog.h"

#include "drawing/qttext.h"
#include "logic/codetexts.h"
#include "logic/terminaltext.h"
#include "logic/utf8.h"
#include "worksheet/content/sheetchoice.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>

namespace {

// The ten exercises of a usual sheet: five pages and their solutions.
constexpr int kSuggestedCount = 10;
// Room for every code of a full sheet, typed loosely.
constexpr int kLongestList = 2000;

// What was typed for a message, cut short where it is clearly no code at all, and escaped as the
// tools escape it: a pasted control character or bidirectional override would otherwise reach the
// message as it is and turn the rest of it around.
QString shortened(const std::string& typed)
{
    constexpr int kLongest = 20; // characters
    std::size_t end = 0;
    for (int characters = 0; end < typed.size() && characters < kLongest; ++characters)
        end += readUtf8Character(std::string_view(typed).substr(end)).length;
    const QString text
        = QString::fromStdString(terminalText(std::string_view(typed).substr(0, end)));
    return end < typed.size() ? text + QStringLiteral("…") : text;
}

QString withMost(TextId id, Language language)
{
    return qtText(id, language)
        .replace(QStringLiteral("{Most}"), QString::number(kMostSheetExercises));
}

} // namespace

ExerciseChoiceDialog::ExerciseChoiceDialog(const QString& title, Language language, QWidget* parent)
    : QDialog(parent)
    , m_language(language)
    , m_random(new QRadioButton(qtText(TextId::ChoiceRandom, language), this))
    , m_countLabel(new QLabel(withMost(TextId::ChoiceCount, language), this))
    , m_count(new QSpinBox(this))
    , m_codes(new QRadioButton(qtText(TextId::ChoiceCodes, language), this))
    , m_codesLabel(new QLabel(qtText(TextId::ChoiceCodesPrompt, language), this))
    , m_codeList(new QLineEdit(this))
    , m_space(new QCheckBox(qtText(TextId::ChoiceRoomToWork, language), this))
    , m_problem(new QLabel(this))
{
    setWindowTitle(title);
    m_random->setChecked(true);
    m_count->setRange(1, kMostSheetExercises);
    m_count->setValue(kSuggestedCount);
    m_count->setAccessibleName(qtText(TextId::ChoiceCountName, language));
    m_countLabel->setBuddy(m_count);
    m_codeList->setAccessibleName(qtText(TextId::ChoiceCodesName, language));
    m_codeList->setMaxLength(kLongestList);
    m_codesLabel->setBuddy(m_codeList);
    m_problem->setTextFormat(Qt::PlainText);
    m_space->setVisible(false);
    m_problem->setWordWrap(true);
    m_problem->setVisible(false);
    // Whichever field the lecturer works in is the choice.
    connect(m_count, &QSpinBox::valueChanged, m_random, [this] { m_random->setChecked(true); });
    connect(m_codeList, &QLineEdit::textEdited, this, [this] {
        m_codes->setChecked(true);
        showProblem(QString());
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExerciseChoiceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ExerciseChoiceDialog::reject);

    // Each field indented under its choice.
    auto* layout = new QGridLayout(this);
    layout->setColumnMinimumWidth(0, 20);
    layout->addWidget(m_random, 0, 0, 1, 3);
    layout->addWidget(m_countLabel, 1, 1);
    layout->addWidget(m_count, 1, 2);
    layout->addWidget(m_codes, 2, 0, 1, 3);
    layout->addWidget(m_codesLabel, 3, 1, 1, 2);
    layout->addWidget(m_codeList, 4, 1, 1, 2);
    layout->addWidget(m_space, 5, 0, 1, 3);
    layout->addWidget(m_problem, 6, 0, 1, 3);
    layout->addWidget(buttons, 7, 0, 1, 3);
}

void ExerciseChoiceDialog::offerRoomToWork()
{
    m_space->setVisible(true);
    adjustSize();
}

QString ExerciseChoiceDialog::problem() const
{
    return m_problem->text();
}

void ExerciseChoiceDialog::accept()
{
    m_choice = {};
    if (m_random->isChecked()) {
        m_choice.count = m_count->value();
    } else if (const std::optional<QString> problem = readCodes()) {
        showProblem(*problem);
        m_codeList->setFocus();
        return;
    }
    // The box counts only where it is offered.
    if (!m_space->isHidden() && m_space->isChecked())
        m_choice.layout = SheetLayout::OneExerciseAPage;
    QDialog::accept();
}

// The codes of the list into the choice, or what is wrong with the list.
std::optional<QString> ExerciseChoiceDialog::readCodes()
{
    const CodeList list = readExerciseCodeList(m_codeList->text().toStdString());
    if (!list.problems.empty()) {
        QStringList lines;
        for (const CodeListProblem& bad : list.problems)
            lines << qtText(TextId::ChoiceBadCode, m_language)
                         .replace(QStringLiteral("{Number}"), QString::number(bad.position))
                         .replace(QStringLiteral("{Problem}"),
                             QString::fromStdString(
                                 codeProblemMessage(bad.typed, bad.problem, m_language)))
                         .replace(QStringLiteral("{Code}"), shortened(bad.typed));
        return lines.join(QLatin1Char('\n'));
    }
    if (list.keys.empty())
        return qtText(TextId::ChoiceNoCodes, m_language);
    if (list.count > kMostSheetExercises)
        return withMost(TextId::ChoiceTooManyCodes, m_language)
            .replace(QStringLiteral("{Count}"), QString::number(list.count));
    m_choice.codes = list.keys;
    return std::nullopt;
}

// The reason also becomes the list's description, so that a screen reader says it with the
// field, where the focus stays.
void ExerciseChoiceDialog::showProblem(const QString& problem)
{
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    m_codeList->setAccessibleDescription(problem);
    // Grown to show the whole reason, shrunk again without one.
    layout()->activate();
    adjustSize();
}
