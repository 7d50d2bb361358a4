#pragma once

#include "logic/exercisecode.h"
#include "scene/language.h"
#include "worksheet/content/sheetlayout.h"

#include <QDialog>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// The exercises of a worksheet or a quiz as the lecturer chose them: so many drawn at random,
// or the exercises of the codes typed, in their order; and for a worksheet how they share its
// pages.
struct ExerciseChoice
{
    std::optional<int> count;
    std::vector<ExerciseKey> codes;
    SheetLayout layout = SheetLayout::TwoExercisesAPage;
};

// Asks for the exercises of a worksheet or a quiz: a number of random ones, or a list of codes.
// A list with a code that names no exercise keeps the dialog open, every bad code named with
// its reason; only a usable choice closes it. For a worksheet it also offers a page of room to
// work for each exercise.
class ExerciseChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    ExerciseChoiceDialog(const QString& title, Language language, QWidget* parent = nullptr);

    QRadioButton* randomButton() const { return m_random; }
    QRadioButton* codesButton() const { return m_codes; }
    QSpinBox* countField() const { return m_count; }
    QLineEdit* codesField() const { return m_codeList; }
    QLabel* countLabel() const { return m_countLabel; }
    QLabel* codesLabel() const { return m_codesLabel; }
    QCheckBox* spaceBox() const { return m_space; }
    // Shows the choice of one exercise a page with room to work, which only a worksheet has.
    void offerRoomToWork();
    // Why the last list of codes was refused, one line a reason; empty while there is none.
    QString problem() const;
    const ExerciseChoice& choice() const { return m_choice; }

    // What OK and Enter do: reads the choice, and closes the dialog only on a usable one.
    void accept() override;

private:
    Language m_language;
    std::optional<QString> readCodes();
    void showProblem(const QString& problem);

    QRadioButton* m_random = nullptr;
    QLabel* m_countLabel = nullptr;
    QSpinBox* m_count = nullptr;
    QRadioButton* m_codes = nullptr;
    QLabel* m_codesLabel = nullptr;
    QLineEdit* m_codeList = nullptr;
    QCheckBox* m_space = nullptr;
    QLabel* m_problem = nullptr;
    ExerciseChoice m_choice;
};
