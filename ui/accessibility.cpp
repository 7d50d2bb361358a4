#include "accessibility.h"

#include "controlid.h"
#include "controllabel.h"
#include "introductionpanel.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(IntroductionPanel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return IntroductionPanel::title();
        if (t == QAccessible::Description)
            return IntroductionPanel::plainText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return { pressAction() }; }

    // Stands for the double-click that reveals the exercise.
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<IntroductionPanel*>(widget())->requestReveal();
    }
};

QAccessibleInterface* createInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("ControlLabel"))
        return new LabelAccessible(static_cast<ControlLabel*>(object));
    if (className == QLatin1String("IntroductionPanel"))
        return new PanelAccessible(static_cast<IntroductionPanel*>(object));
    return nullptr;
}

} // namespace

QString controlDescription(ControlId id)
{
    static const char* const kResistors[] = {
        "Widerstand R1, linker Zweig über der Stromquelle",
        "Widerstand R2, obere Leitung links",
        "Widerstand R3, mittlerer Zweig über Spannungsquelle 1",
        "Widerstand R4, obere Leitung rechts",
        "Widerstand R5, rechter Zweig über Spannungsquelle 2",
    };
    static const char* const kSources[]
        = { "Stromquelle", "Spannungsquelle 1", "Spannungsquelle 2" };
    static const char* const kRows[] = { "Schritt 1", "Schritt 2", "Schritt 3", "Gesamt" };
    const auto index = static_cast<std::size_t>(id.index);
    switch (id.name) {
    case ControlName::clr:
        return QString::fromUtf8(kResistors[index]);
    case ControlName::cle:
        return QString::fromUtf8(kSources[index]);
    case ControlName::cli1:
    case ControlName::cli2:
    case ControlName::cli3: {
        const int column = id.name == ControlName::cli1 ? 1 : id.name == ControlName::cli2 ? 2 : 3;
        return QStringLiteral("I%1 in mA, %2").arg(column).arg(QString::fromUtf8(kRows[index]));
    }
    case ControlName::text1:
        return QStringLiteral("Anweisung zum aktuellen Schritt");
    default:
        return {};
    }
}

QString controlFixedName(ControlId id)
{
    static const char* const kCovers[] = {
        "Stromquelle durch Unterbrechung ersetzt",
        "Spannungsquelle 1 durch Kurzschluss ersetzt",
        "Spannungsquelle 2 durch Kurzschluss ersetzt",
    };
    if (id.name == ControlName::Label2)
        return QString::fromUtf8(kCovers[static_cast<std::size_t>(id.index)]);
    return {};
}

void installAccessibility()
{
    QAccessible::installFactory(createInterface);
}
