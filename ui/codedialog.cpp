#include "ui/codedialog.h"

#include "drawing/qttext.h"
#include "logic/codetexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Room for a code typed with spaces and hyphens, and little more.
constexpr int kLongestCode = 32;

} // namespace

CodeDialog::CodeDialog(Language language, QWidget* parent)
    : QDialog(parent)
    , m_language(language)
    , m_prompt(new QLabel(qtText(TextId::ExerciseFromCodePrompt, language), this))
    , m_field(new QLineEdit(this))
    , m_problem(new QLabel(this))
{
    setWindowTitle(qtText(TextId::ExerciseFromCodeTitle, language));
    m_prompt->setBuddy(m_field);
    m_field->setAccessibleName(qtText(TextId::ExerciseFromCodeName, language));
    m_field->setMaxLength(kLongestCode);
    // The reason is a program text, but never markup: whatever comes to be said is shown as it is.
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    m_problem->setVisible(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CodeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CodeDialog::reject);
    connect(m_field, &QLineEdit::textEdited, this, [this] { showProblem(QString()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_field);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
}

QString CodeDialog::problem() const
{
    return m_problem->text();
}

void CodeDialog::accept()
{
    const std::string typed = m_field->text().toStdString();
    const auto read = readExerciseCode(typed);
    if (const auto* problem = std::get_if<CodeProblem>(&read)) {
        showProblem(QString::fromStdString(codeProblemMessage(typed, *problem, m_language)));
        m_field->setFocus();
        m_field->selectAll();
        return;
    }
    m_key = std::get<ExerciseKey>(read);
    QDialog::accept();
}

// The reason also becomes the field's description, so that a screen reader says it with the
// field, where the focus stays.
void CodeDialog::showProblem(const QString& problem)
{
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    m_field->setAccessibleDescription(problem);
    // Grown to show the whole reason, shrunk again without one.
    layout()->activate();
    adjustSize();
}
