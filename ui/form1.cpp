#include "form1.h"

#include "accessibility.h"
#include "circuitdrawing.h"
#include "controllabel.h"
#include "controlline.h"
#include "controlstate.h"
#include "controltable.h"
#include "introductionpanel.h"

#include <QIcon>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <cassert>
#include <utility>

namespace {

// The icon's images are read as the PNG they are. Left to guess the format, the image reader
// first loads every image format plugin, and the JPEG library with one of them, to ask whether
// it knows the file: work the first frame waits for.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : { 16, 32, 48 }) {
        QImageReader reader(QStringLiteral(":/icons/ueberlagerungssatz-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

Form1::Form1(UniformSource& source, std::string decimalSeparator, QWidget* parent)
    : QWidget(parent)
    , m_surface(m_controls)
    , m_exercise(m_surface, source, std::move(decimalSeparator))
{
    installAccessibility();
    setWindowTitle(QStringLiteral("Überlagerungssatz - Übung 1"));
    setWindowIcon(programIcon());
    // Opens at exactly the client size; enlarged, the whole layout zooms uniformly.
    setMinimumSize(kClientSize);
    resize(kClientSize);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Each new control goes below the ones before it, so the table's order is the stacking order.
    for (const ControlSpec& spec : kControlTable) {
        QWidget* widget = createControl(spec);
        widget->lower();
        m_controls[*controlSlot(spec.id)] = widget;
    }
    placeControls();

    m_exercise.Form_Load();
}

QWidget* Form1::createControl(const ControlSpec& spec)
{
    const ControlState initial = initialControlState(spec.id);
    QWidget* widget = nullptr;
    switch (spec.kind) {
    case ControlKind::Panel: {
        auto* panel = new IntroductionPanel(this);
        connect(panel, &IntroductionPanel::doubleClicked, this,
            [this] { m_exercise.Picture1_DblClick(); });
        widget = panel;
        break;
    }
    case ControlKind::Label: {
        const bool stepButton = spec.id.name == ControlName::Label1;
        auto* label = new ControlLabel(*spec.style,
            stepButton ? ControlLabel::Role::StepButton : ControlLabel::Role::Text, this);
        label->setCaption(QString::fromStdString(initial.caption));
        if (stepButton) {
            connect(label, &ControlLabel::clicked, this,
                [this, index = spec.id.index] { m_exercise.Label1_Click(index); });
        } else {
            // Only the step buttons take clicks; elsewhere the click goes to what lies below.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        widget = label;
        break;
    }
    case ControlKind::Line:
        widget = new ControlLine(this);
        break;
    }
    assert(widget);
    widget->setObjectName(QString::fromStdString(controlIdText(spec.id)));
    widget->setAccessibleName(controlFixedName(spec.id));
    widget->setAccessibleDescription(controlDescription(spec.id));
    widget->setEnabled(initial.enabled);
    widget->setVisible(initial.visible);
    return widget;
}

QWidget* Form1::control(ControlId id) const
{
    const auto slot = controlSlot(id);
    return slot ? m_controls[*slot] : nullptr;
}

void Form1::placeControls()
{
    for (const ControlSpec& spec : kControlTable) {
        QWidget* widget = control(spec.id);
        switch (spec.kind) {
        case ControlKind::Line:
            static_cast<ControlLine*>(widget)->setLine(
                m_layout.map(spec.line), m_layout.lineWidth());
            break;
        case ControlKind::Label:
            static_cast<ControlLabel*>(widget)->setZoom(m_layout.scale());
            widget->setGeometry(m_layout.map(spec.rect));
            break;
        case ControlKind::Panel:
            widget->setGeometry(m_layout.map(spec.rect));
            break;
        }
    }
}

void Form1::resizeEvent(QResizeEvent*)
{
    const LayoutScale fitted = LayoutScale::fitting(size());
    if (fitted.scale() == m_layout.scale() && fitted.origin() == m_layout.origin())
        return;
    m_layout = fitted;
    placeControls();
}

void Form1::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // White around the layout where the window's shape differs from it.
    painter.fillRect(rect(), Qt::white);
    // While the introduction is up it covers the whole circuit, the white patch Label3 the end
    // of the table's heading; left out, the circuit costs the first frame nothing, not even its
    // font.
    if (control({ ControlName::Picture1 })->isVisibleTo(this))
        return;
    paintCircuit(painter, m_layout.clientRect(), m_layout.lineWidth(), event->region());
}
