#include "ui/accessibility.h"

#include "scene/introductiontext.h"
#include "ui/controllabel.h"
#include "ui/introductionpanel.h"
#include "ui/sourcechoice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// A label as assistive technology sees it: its shown text is its name. The step buttons are
// buttons and get the toolkit's own button interface, with its press action.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(ControlLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString explicitName = widget()->accessibleName();
            if (!explicitName.isEmpty())
                return explicitName;
            QString caption = label()->caption();
            return caption.replace(QChar(u'\r'), QChar(u' '));
        }
        return QAccessibleWidget::text(t);
    }

private:
    ControlLabel* label() const { return static_cast<ControlLabel*>(widget()); }
};

// A source's choice in the self-check mode: a button named by the source and its state, whose
// description is the mark of the last check alone. Its tooltip repeats the name for the mouse,
// which a screen reader would otherwise read a second time as the description.
class SourceChoiceAccessible : public QAccessibleWidget
{
public:
    explicit SourceChoiceAccessible(SourceChoice* choice)
        : QAccessibleWidget(choice, QAccessible::Button)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        if (!widget()->isEnabled())
            return {};
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            if (widget()->isEnabled())
                static_cast<SourceChoice*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(IntroductionPanel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QString::fromStdString(introduction::title(panel()->language()));
        if (t == QAccessible::Description)
            return QString::fromStdString(
                introduction::plainText(panel()->language(), panel()->circuitNumber()));
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return { pressAction() }; }

    IntroductionPanel* panel() const { return static_cast<IntroductionPanel*>(widget()); }

    // Stands for the double-click that reveals the exercise.
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<IntroductionPanel*>(widget())->requestReveal();
    }
};

// The self-check mode's feedback and each hint: an alert named by its text, so that a screen
// reader reads each new one out as it shows, wherever the focus is.
class FeedbackAccessible : public QAccessibleWidget
{
public:
    explicit FeedbackAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::AlertMessage)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const auto* label = static_cast<QLabel*>(widget());
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* createInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel")
        && (object->objectName() == QLatin1String("feedback")
            || object->objectName() == QLatin1String("hint")))
        return new FeedbackAccessible(static_cast<QLabel*>(object));
    // The region of the hints, named by its heading.
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String("hints"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (className == QLatin1String("ControlLabel"))
        return new LabelAccessible(static_cast<ControlLabel*>(object));
    if (className == QLatin1String("SourceChoice"))
        return new SourceChoiceAccessible(static_cast<SourceChoice*>(object));
    if (className == QLatin1String("IntroductionPanel"))
        return new PanelAccessible(static_cast<IntroductionPanel*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(createInterface);
}
