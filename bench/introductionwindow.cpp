// The cheapest program that shows the program's first frame: a window of the program's size with
// the program's menu bar "Übung" above it that draws the introduction's lines, taken from the
// program's own table, with plain drawText in Liberation Serif bold. Start-up and memory are
// measured against it.

#include "scene/germantexts.h"
#include "scene/introductiontext.h"
#include "ui/menubarmetrics.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

// Where the program's window shows the introduction: Picture1 of the control table, in pixels.
constexpr QRect kIntroductionRect(15, 3, 529, 433);

class IntroductionWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        using namespace introduction;
        const double sx = kIntroductionRect.width() / kWidth;
        const double sy = kIntroductionRect.height() / kHeight;
        const auto x = [&](double units) { return kIntroductionRect.left() + units * sx; };
        const auto y = [&](double units) { return kIntroductionRect.top() + units * sy; };

        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(
            QRectF(QPointF(x(kBarLeft), y(kBarTop)), QPointF(x(kBarRight), y(kBarBottom))),
            Qt::black);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setBold(true);
        for (const Line& line : kLines) {
            font.setPixelSize(qRound(line.height * sy));
            painter.setFont(font);
            painter.setPen(QColor(line.colour.red(), line.colour.green(), line.colour.blue()));
            const std::string_view text
                = lineOf(kGermanTexts[static_cast<std::size_t>(line.text)].text, line.number);
            painter.drawText(QPointF(x(line.x), y(line.top) + painter.fontMetrics().ascent()),
                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QMainWindow window;
    auto* introduction = new IntroductionWindow;
    introduction->setAttribute(Qt::WA_OpaquePaintEvent);
    window.setCentralWidget(introduction);
    // The program's bar: its own font and height, its menu added once the event loop runs.
    QMenuBar* bar = window.menuBar();
    QFont menuFont = bar->font();
    menuFont.setFamilies({ QStringLiteral("Liberation Sans"), QStringLiteral("Arial") });
    menuFont.setPixelSize(kMenuFontPixels);
    bar->setFont(menuFont);
    bar->setFixedHeight(kMenuBarHeight);
    QMetaObject::invokeMethod(
        &window, [bar] { bar->addMenu(new QMenu(QStringLiteral("&Übung"), bar)); },
        Qt::QueuedConnection);
    window.setWindowTitle(QStringLiteral("Einführung"));
    window.resize(622, 444 + kMenuBarHeight);
    window.show();
    return QApplication::exec();
}
