#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

// What the question before discarding input looked like, and the key that answered it.
struct Question
{
    QString title;
    QString text;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    bool asked = false;
};

// Answers the question that the next call opens with a key, once it is up, as a student does:
// on the button of that caption if one is named, else on the box, where Return and Escape keep
// the work.
inline void answerWith(Question& seen, Qt::Key key, const QString& focusButton = QString())
{
    QTimer::singleShot(0, [&seen, key, focusButton] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen.asked = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(button->text());
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        QWidget* target = box;
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == focusButton)
                target = button;
        }
        QTest::keyClick(target, key);
    });
}
