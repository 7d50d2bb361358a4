#include "ui/form1.h"

#include "drawing/labelfont.h"
#include "drawing/qttext.h"
#include "scene/circuitlayouts.h"
#include "scene/controlstate.h"
#include "scene/controltable.h"
#include "scene/steprows.h"
#include "ui/circuitdrawing.h"
#include "ui/controllabel.h"
#include "ui/controlline.h"
#include "ui/introductionpanel.h"
#include "ui/practicepanel.h"
#include "ui/stepbutton.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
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

Form1::Form1(UniformSource& source, Locale locale, QWidget* parent, int circuitNumber)
    : QWidget(parent)
    , m_surface(m_controls, m_captions, *this, m_layout, locale.language,
          { .answerChanged
              = [this](ControlId field,
                    const QString& text) { m_exercise.Answer_Change(field, text.toStdString()); },
              .answerEntered =
                  [this] {
                      m_exercise.Check_Click();
                      keepFocus();
                  },
              .sourceClicked =
                  [this](int source) {
                      m_exercise.Source_Click(source);
                      keepFocus();
                  },
              .modeShown = [this](ExerciseMode mode) { emit modeChanged(mode); } })
    , m_exercise(m_surface, source, std::move(locale), ExerciseMode::Demonstration, circuitNumber)
{
    setWindowTitle(qtText(TextId::WindowTitle, language()));
    setWindowIcon(programIcon());
    // Opens at the client size, or as much of it as the screen offers; enlarged or made
    // smaller, the whole layout zooms uniformly.
    const QSize client(kClientWidthPixels, kClientHeightPixels);
    QSize initial = client;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        initial = client.scaled(client.boundedTo(screen->availableSize()), Qt::KeepAspectRatio);
    setMinimumSize(client / 4);
    resize(initial);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Every control, the introduction included, is made in the event loop's first round, after
    // the window has been mapped, and the load event runs with them, before any of them can be
    // seen. So the window appears as soon as a bare one would: the font database the labels
    // open, and the screen-reader bridge that the first accessible name starts (with its D-Bus
    // connection), come while the server maps it. The call is queued ahead of the first expose
    // and of any question a screen reader can ask; whatever asks for a control sooner gets them
    // made at once.
    QMetaObject::invokeMethod(this, &Form1::createControls, Qt::QueuedConnection);
}

void Form1::createControls()
{
    if (m_panel != nullptr)
        return;
    // Each new control goes below the ones before it, so the table's order is the stacking order.
    for (const ControlRow& row : kControlTable) {
        const std::size_t slot = *controlSlot(row.id);
        QWidget* widget = createControl(row, m_captions[slot]);
        widget->lower();
        m_controls[slot] = widget;
    }
    placeControls();

    m_exercise.Form_Load();
    noteExercise();
    focusStart();
}

QWidget* Form1::createControl(const ControlRow& row, Captioned*& captioned)
{
    const InitialState& initial = row.initial;
    const QString caption = initial.caption ? qtText(*initial.caption, language()) : QString();
    QWidget* widget = nullptr;
    captioned = nullptr;
    switch (row.kind) {
    case ControlKind::Panel:
        m_panel = new IntroductionPanel(language(), m_exercise.circuitNumber(), this);
        connect(m_panel, &IntroductionPanel::revealRequested, this, &Form1::revealExercise);
        widget = m_panel;
        break;
    case ControlKind::Label: {
        auto* label = new ControlLabel(*row.style, this);
        label->setCaption(caption);
        widget = label;
        captioned = label;
        break;
    }
    case ControlKind::StepButton: {
        auto* button = new StepButton(*row.style, this);
        button->setCaption(caption);
        connect(button, &StepButton::clicked, this,
            [this, index = row.id.index] { stepButtonClicked(index); });
        widget = button;
        captioned = button;
        break;
    }
    case ControlKind::Line:
        widget = new ControlLine(this);
        break;
    }
    assert(widget);
    widget->setObjectName(QString::fromStdString(controlIdText(row.id)));
    if (row.reading.name)
        widget->setAccessibleName(qtText(*row.reading.name, language()));
    if (row.reading.description)
        widget->setAccessibleDescription(qtText(*row.reading.description, language()));
    widget->setEnabled(initial.enabled);
    widget->setVisible(initial.visible);
    return widget;
}

void Form1::attachPracticePanel(PracticePanel* panel)
{
    m_surface.attachPanel(panel);
    connect(panel, &PracticePanel::checkClicked, this, [this] {
        m_exercise.Check_Click();
        keepFocus();
    });
    connect(panel, &PracticePanel::revealClicked, this, [this] {
        m_exercise.Reveal_Click();
        keepFocus();
    });
    connect(panel, &PracticePanel::hintClicked, this, [this] {
        m_exercise.Hint_Click();
        keepFocus();
    });
}

void Form1::stepButtonClicked(int index)
{
    // The introduction lies over the buttons: what reaches a covered button (a screen reader's
    // press) must do no more than a mouse click on the panel does.
    if (m_panel->isVisible())
        return;
    m_exercise.Label1_Click(index);
    noteExercise();
    if (index == kStepButtonCount - 1)
        focusStart();
    else
        keepFocus();
}

bool Form1::startExercise(const ExerciseKey& key)
{
    createControls();
    if (key.circuit != m_exercise.circuitNumber() || !mayDiscardWork())
        return false;
    m_exercise.StartExercise(key);
    noteExercise();
    focusStart();
    return true;
}

bool Form1::chooseMode(ExerciseMode mode)
{
    createControls();
    if (!mayDiscardWork())
        return false;
    m_exercise.Mode_Click(mode);
    noteExercise();
    focusStart();
    return true;
}

// Asked by a message box, whose text a screen reader reads as it opens; Return or Escape keeps
// the work, as the safe answer.
bool Form1::mayDiscardWork()
{
    if (!m_exercise.holdsWork())
        return true;
    QMessageBox box(QMessageBox::Question, qtText(TextId::DiscardTitle, language()),
        qtText(TextId::DiscardQuestion, language()), QMessageBox::NoButton, this);
    QPushButton* discard
        = box.addButton(qtText(TextId::DiscardConfirm, language()), QMessageBox::AcceptRole);
    QPushButton* keep
        = box.addButton(qtText(TextId::DiscardCancel, language()), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.setObjectName(QStringLiteral("discardQuestion"));
    box.exec();
    return box.clickedButton() == discard;
}

bool Form1::introductionShown() const
{
    return m_panel != nullptr && m_panel->isVisibleTo(this);
}

void Form1::revealExercise()
{
    createControls();
    m_exercise.Picture1_DblClick();
    const QPointer<QWidget> back = std::exchange(m_focusBeforeIntroduction, nullptr);
    if (back && back->isEnabled() && back->isVisibleTo(window()))
        back->setFocus(Qt::OtherFocusReason);
    else
        focusStart();
}

// The logic keeps the panel hidden: its double-click hides it again, and the answers, the
// choices and the rows are the front end's to keep as they are. Answer fields and source choices
// are made after the panel, above it in the stacking order; it and the white beside it go on top
// of them, and the white goes with the panel.
void Form1::showIntroduction()
{
    createControls();
    if (m_panel->isVisibleTo(this))
        return;
    m_focusBeforeIntroduction = window()->focusWidget();
    if (m_cover == nullptr) {
        m_cover = new QWidget(this);
        m_cover->setObjectName(QStringLiteral("introductionCover"));
        m_cover->setAutoFillBackground(true);
        QPalette white = m_cover->palette();
        white.setColor(QPalette::Window, qtColour(kWhite));
        m_cover->setPalette(white);
        connect(m_panel, &IntroductionPanel::hidden, m_cover, &QWidget::hide);
    }
    m_cover->setGeometry(rect());
    m_cover->show();
    m_cover->raise();
    m_panel->show();
    m_panel->raise();
    update();
    m_panel->setFocus(Qt::OtherFocusReason);
}

void Form1::focusStart()
{
    QWidget* target = nullptr;
    if (m_panel->isVisibleTo(this)) {
        target = m_panel;
    } else {
        for (int index = 0; index < kStepButtonCount && target == nullptr; ++index) {
            QWidget* button = m_controls[*controlSlot({ ControlName::Label1, index })];
            if (button->isEnabled() && button->isVisibleTo(this))
                target = button;
        }
    }
    if (target != nullptr)
        target->setFocus(Qt::OtherFocusReason);
}

void Form1::keepFocus()
{
    const QWidget* focus = window()->focusWidget();
    if (focus == nullptr || !focus->isEnabled() || !focus->isVisibleTo(window()))
        focusStart();
}

// What listens shows the exercise's code: a new exercise with the same values, such as a code
// started twice, changes nothing for it.
void Form1::noteExercise()
{
    const std::optional<ExerciseKey> key = m_exercise.key();
    if (key == m_noticedKey)
        return;
    m_noticedKey = key;
    emit exerciseChanged();
}

QWidget* Form1::control(ControlId id) const
{
    // Making the controls changes nothing anyone can see.
    const_cast<Form1*>(this)->createControls();
    const auto slot = controlSlot(id);
    return slot ? m_controls[*slot] : nullptr;
}

QString Form1::caption(ControlId id) const
{
    const auto slot = controlSlot(id);
    return slot && m_captions[*slot] ? m_captions[*slot]->caption() : QString();
}

void Form1::placeControls()
{
    const circuit::Layout& drawing = circuit::layoutOf(m_exercise.circuitNumber());
    for (const ControlRow& row : kControlTable) {
        QWidget* widget = m_controls[*controlSlot(row.id)];
        if (widget == nullptr)
            continue;
        // A control the circuit lacks (a component's labels, cover or line, the third step of
        // two) is hidden for good: out of sight, out of the Tab chain and of a screen reader's
        // reach, whatever the exercise shows later.
        const auto place = circuit::controlPlace(drawing, row);
        m_surface.setAbsent(row.id, !place);
        if (!place) {
            widget->hide();
            continue;
        }
        switch (row.kind) {
        case ControlKind::Line:
            static_cast<ControlLine*>(widget)->setLine(
                m_layout.map(std::get<TwipsLine>(*place)), m_layout.scale());
            break;
        case ControlKind::Label:
            static_cast<ControlLabel*>(widget)->setZoom(m_layout.scale());
            widget->setGeometry(m_layout.map(std::get<TwipsRect>(*place)));
            break;
        case ControlKind::StepButton:
            static_cast<StepButton*>(widget)->setZoom(m_layout.scale());
            widget->setGeometry(m_layout.map(std::get<TwipsRect>(*place)));
            break;
        case ControlKind::Panel:
            widget->setGeometry(m_layout.map(std::get<TwipsRect>(*place)));
            break;
        }
    }
    m_surface.placeAnswerFields();
    m_surface.placeSourceChoices();
}

void Form1::resizeEvent(QResizeEvent*)
{
    if (m_cover != nullptr)
        m_cover->setGeometry(rect());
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
    painter.fillRect(rect(), qtColour(kWhite));
    // While the introduction is up it covers the whole circuit, the white patch Label3 the end
    // of the table's heading; left out, the circuit costs the first frame nothing, not even its
    // font.
    if (m_panel == nullptr || m_panel->isVisibleTo(this))
        return;
    paintCircuit(painter, m_layout, event->region(), language(), m_exercise.circuitNumber(),
        m_surface.drawingMarks());
}
