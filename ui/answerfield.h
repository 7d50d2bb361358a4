#pragma once

#include "logic/formsurface.h"
#include "scene/controlid.h"

#include <QLineEdit>

struct LabelStyle;

// An answer field of the self-check mode: a one-line edit in the rectangle of a result label, in
// that label's font, that shows its whole text by the rule of scene/answerfit.h: a longer text
// widens it within its reach, and one wider still gets a smaller font. A checked field is marked
// by the colour and the style of its border and by a sign just right of it, in the gap before
// the next column (a tick, a cross, an exclamation mark), so that the mark reads without telling
// colours apart; a screen reader hears the mark after the field's name. The field with the
// keyboard's focus shows a ring around it, which the sign stays clear of. Return checks the row
// once: its repeats, while the key is held, check nothing.
class AnswerField : public QLineEdit
{
    Q_OBJECT

public:
    AnswerField(ControlId resultLabel, const LabelStyle& style, Language language, QWidget* parent);

    ControlId resultLabel() const { return m_resultLabel; }
    AnswerMark mark() const { return m_mark; }
    void setMark(AnswerMark mark);
    // Places the field at its result cell, which a longer text outgrows as far as reach, both in
    // the parent's coordinates; the font, the border, the ring and the sign scale with zoom, the
    // window's layout scale.
    void place(const QRect& cell, const QRect& reach, double zoom);

    // In the parent's coordinates: the sign's box beside the field, and the outer edge of the
    // focus ring around it.
    QRect signRect() const;
    QRect focusRingRect() const;
    // The room the text has on the field's line, and the width the text needs there, as the line
    // edit lays it out: it shows the whole text, from its first character, where the text needs no
    // more than the room.
    int textRoom() const;
    int textNeeds() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class Decoration;

    int borderWidth() const;
    int markBorderWidth() const;
    int focusRingWidth() const;
    int focusRingReach() const;
    // The line's room at the current width, before the text's bearings.
    int lineWidth() const;
    void fit();
    void placeDecoration();

    ControlId m_resultLabel;
    Language m_language;
    const LabelStyle& m_style;
    AnswerMark m_mark = AnswerMark::None;
    double m_zoom = 1.0;
    QRect m_cell;
    QRect m_reach;
    Decoration* m_decoration = nullptr;
};
