/*
 * Keeps Form1 and an optional practice panel side by side at one shared zoom. Both showPanel and
 * resizeEvent end in placeChildren, which sets the geometry from zoom(). The panel is made on
 * demand, so m_panel stays null until panel() first runs.
 */
#include "ui/exercisearea.h"

#include "scene/twips.h"
#include "ui/form1.h"
#include "ui/practicepanel.h"

#include <algorithm>
#include <cmath>

ExerciseArea::ExerciseArea(UniformSource& source, Locale locale, int circuitNumber, QWidget* parent)
    : QWidget(parent)
    , m_form(new Form1(source, std::move(locale), this, circuitNumber))
    , m_openingSize(m_form->size())
{
    // Form1 has made itself the size it opens at; as a child it keeps its minimum.
    setMinimumSize(m_form->minimumSize());
}

PracticePanel& ExerciseArea::panel()
{
    if (m_panel == nullptr) {
        m_panel = new PracticePanel(m_form->language(), this);
        // Hidden explicitly, or a panel made before the area is shown would appear along with it.
        m_panel->hide();
        m_form->attachPracticePanel(m_panel);
    }
    return *m_panel;
}

bool ExerciseArea::panelShown() const
{
    // Asked relative to the area, so the answer holds even while the window itself is hidden.
    return m_panel != nullptr && m_panel->isVisibleTo(this);
}

void ExerciseArea::showPanel(bool shown)
{
    // Hiding a panel never made ends here, without making one.
    if (shown == panelShown())
        return;
    panel().setVisible(shown);
    placeChildren();
    updateGeometry();
}

double ExerciseArea::zoom() const
{
    const int panelWidth = panelShown() ? PracticePanel::kWidth : 0;
    return std::min(static_cast<double>(width()) / (kClientWidthPixels + panelWidth),
        static_cast<double>(height()) / kClientHeightPixels);
}

QSize ExerciseArea::sizeHint() const
{
    if (!panelShown())
        return m_openingSize;
    // The zoom at opening, not the present one: at 1.5 the hint widens by 1.5 times kWidth.
    const double zoom = static_cast<double>(m_openingSize.width()) / kClientWidthPixels;
    return m_openingSize + QSize(static_cast<int>(std::lround(PracticePanel::kWidth * zoom)), 0);
}

void ExerciseArea::resizeEvent(QResizeEvent*)
{
    placeChildren();
}

void ExerciseArea::placeChildren()
{
    if (!panelShown()) {
        m_form->setGeometry(rect());
        return;
    }
    const double scale = zoom();
    const int panelWidth = static_cast<int>(std::lround(PracticePanel::kWidth * scale));
    // Form1 takes what the rounded panel width leaves, so no gap or overlap arises.
    m_form->setGeometry(0, 0, width() - panelWidth, height());
    m_panel->setZoom(scale);
    m_panel->setGeometry(width() - panelWidth, 0, panelWidth, height());
}
