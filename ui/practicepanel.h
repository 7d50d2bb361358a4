#pragma once

#include "logic/formsurface.h"
#include "scene/controltable.h"
#include "scene/texts.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The self-check mode's panel beside the client area: the buttons "Prüfen", "Tipp" and "Lösung
// zeigen", the hints taken so far, the feedback of the last check and the worked solution of the
// step just done. It zooms with the client area, so that it stays as readable beside it on a
// projector as at the original size. Every feedback the logic sets and every new hint is
// announced to screen readers.
class PracticePanel : public QWidget
{
    Q_OBJECT

public:
    // The panel's width and its font size at the original size, in pixels.
    static constexpr int kWidth = kPracticePanel.width;
    static constexpr int kFontPixels = 13;

    explicit PracticePanel(Language language, QWidget* parent = nullptr);

    // spoken: what a screen reader hears after the text, such as what the drawing marks.
    void setFeedback(const QString& text, const QString& spoken = {});
    // Lines are split by carriage returns.
    void setWorkedSolution(const QString& text);
    // The hints so far, split by carriage returns: one paragraph each, the earlier ones kept.
    void setHints(const QString& text);
    // "Tipp" acts where "Prüfen" does, and goes on and off with it.
    void setButtonEnabled(PracticeButton button, bool enabled);
    void setZoom(double zoom);

    QPushButton* button(PracticeButton button) const;
    QPushButton* hintButton() const { return m_hint; }
    // The hints region, hidden while it holds none, and its paragraphs in their order.
    QWidget* hintsRegion() const { return m_hints; }
    QStringList hints() const;
    QString feedback() const;
    QString workedSolution() const;

signals:
    void checkClicked();
    void revealClicked();
    void hintClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* addHeading(TextId text, Language language);
    QLabel* addText();
    QLabel* addRung(const QString& text);

    QVBoxLayout* m_outer = nullptr;
    QWidget* m_texts = nullptr;
    // The texts' layout, below the buttons.
    QVBoxLayout* m_layout = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_reveal = nullptr;
    QPushButton* m_hint = nullptr;
    QWidget* m_hints = nullptr;
    QVBoxLayout* m_hintsLayout = nullptr;
    QList<QLabel*> m_rungs;
    QList<QLabel*> m_headings;
    QLabel* m_feedback = nullptr;
    QLabel* m_solution = nullptr;
    double m_zoom = 1.0;
};
