#pragma once

#include "logic/formsurface.h"

#include <QAbstractButton>

// A source of the drawing while the self-check mode's student replaces the idle sources: a
// see-through button over the source's place, the rectangle of its cover, so that the drawing
// below, the cover and the short-circuit line included, shows through. A click, Space or Enter
// emits clicked(). An idle source takes the keyboard's focus and shows it by a dotted frame; the
// acting source takes only clicks, and a screen reader's press. Its name, which tells the
// source's state, is its accessible name and its tooltip. A checked choice is marked by a ring in
// the mark's colour, dashed while nothing is chosen, and by a sign in its top right corner, which
// the focus frame goes round; a screen reader hears the mark as the description.
class SourceChoice : public QAbstractButton
{
    Q_OBJECT

public:
    SourceChoice(int source, Language language, QWidget* parent);

    int source() const { return m_source; }
    bool acting() const { return m_acting; }
    void setActing(bool acting);
    void setName(const QString& name);
    AnswerMark mark() const { return m_mark; }
    void setMark(AnswerMark mark);
    // Scales the ring, the sign and the focus frame with the window's layout.
    void setZoom(double zoom);
    // Where the mark's sign stands, in the choice's own coordinates.
    QRect signRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int ringWidth() const;

    int m_source;
    Language m_language;
    bool m_acting = false;
    AnswerMark m_mark = AnswerMark::None;
    double m_zoom = 1.0;
};
