#pragma once

#include "logic/formsurface.h"
#include "scene/controltable.h"
#include "scene/texts.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The self-check mode's panel beside the client area: the buttons "Prüfen" and "Lösung zeigen",
// the feedback of the last check and the worked solution of the step just done. It zooms with
// the client area, so that it stays as readable beside it on a projector as at the original size.
// Every feedback the logic sets is announced to screen readers.
class PracticePanel : public QWidget
{
    Q_OBJECT

public:
    // The panel's width and its font size at the original size, in pixels.
    static constexpr int kWidth = kPracticePanel.width;
    static constexpr int kFontPixels = 13;

    explicit PracticePanel(Language language, QWidget* parent = nullptr);

    void setFeedback(const QString& text);
    // Lines are split by carriage returns.
    void setWorkedSolution(const QString& text);
    void setButtonEnabled(PracticeButton button, bool enabled);
    void setZoom(double zoom);

    QPushButton* button(PracticeButton button) const;
    QString feedback() const;
    QString workedSolution() const;

signals:
    void checkClicked();
    void revealClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* addHeading(TextId text, Language language);
    QLabel* addText();

    QVBoxLayout* m_layout = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_reveal = nullptr;
    QList<QLabel*> m_headings;
    QLabel* m_feedback = nullptr;
    QLabel* m_solution = nullptr;
    double m_zoom = 1.0;
};
