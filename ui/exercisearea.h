#pragma once

#include "scene/language.h"

#include <QWidget>
#include <string>

class Form1;
class PracticePanel;
class UniformSource;

// The main window's central area: the client area Form1 and, in the self-check mode, the panel
// beside it. Both zoom together by the largest factor at which the client area's layout and the
// panel fit side by side; without the panel the client area fills the whole area as a window of
// its own would.
class ExerciseArea : public QWidget
{
    Q_OBJECT

public:
    // The client area poses exercises on the circuit of that number.
    ExerciseArea(
        UniformSource& source, Locale locale, int circuitNumber = 1, QWidget* parent = nullptr);

    Form1& form() const { return *m_form; }
    // The panel, made and attached the first time it is asked for.
    PracticePanel& panel();
    bool hasPanel() const { return m_panel != nullptr; }
    void showPanel(bool shown);
    // The zoom of the client area's layout at the area's present size.
    double zoom() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();
    bool panelShown() const;

    Form1* m_form = nullptr;
    PracticePanel* m_panel = nullptr;
    QSize m_openingSize;
};
