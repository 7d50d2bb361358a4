#pragma once

#include "logic/exercisecode.h"
#include "scene/language.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;

// Asks for an exercise's code. A code that names no exercise keeps the dialog open with the
// reason beside the field; only a good one closes it, with its key.
class CodeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CodeDialog(Language language, QWidget* parent = nullptr);

    QLineEdit* codeField() const { return m_field; }
    QLabel* promptLabel() const { return m_prompt; }
    // Why the last code typed was refused; empty while there is nothing to say.
    QString problem() const;
    // The key of the accepted code.
    std::optional<ExerciseKey> key() const { return m_key; }

    // What OK and Enter do: reads the field, and closes the dialog only on a good code.
    void accept() override;

private:
    Language m_language;
    void showProblem(const QString& problem);

    QLabel* m_prompt = nullptr;
    QLineEdit* m_field = nullptr;
    QLabel* m_problem = nullptr;
    std::optional<ExerciseKey> m_key;
};
