#pragma once

#include "controlid.h"
#include "formsurface.h"

#include <QLineEdit>

struct LabelStyle;

// An answer field of the self-check mode: a one-line edit in the rectangle of a result label, in
// that label's font. A checked field is marked by the colour and the style of its border and by a
// symbol just right of it, in the gap before the next column (a tick, a cross, an exclamation
// mark), so that the mark reads without telling colours apart and leaves the cell's width to the
// number; a screen reader hears the mark after the field's name. Return checks the row once: its
// repeats, while the key is held, check nothing.
class AnswerField : public QLineEdit
{
    Q_OBJECT

public:
    AnswerField(ControlId resultLabel, const LabelStyle& style, Language language, QWidget* parent);

    ControlId resultLabel() const { return m_resultLabel; }
    AnswerMark mark() const { return m_mark; }
    void setMark(AnswerMark mark);
    // Scales the font, the border and the symbol with the window's layout.
    void setZoom(double zoom);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class Symbol;

    int borderWidth() const;
    void placeSymbol();

    ControlId m_resultLabel;
    Language m_language;
    const LabelStyle& m_style;
    AnswerMark m_mark = AnswerMark::None;
    double m_zoom = 1.0;
    Symbol* m_symbol = nullptr;
};
