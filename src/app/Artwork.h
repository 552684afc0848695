#pragma once
// The program's own pictures, drawn in code so they stay sharp at any scale:
// the About page logo and the window/desktop icon (the installed SVG icon is
// the same drawing).
#include <QIcon>
#include <QWidget>

class QPainter;

// The icon's drawing in a square.
void PaintAppIcon(QPainter& p, const QRectF& square);
QIcon AppIcon();

// The About page logo: detector posts with their beam over the zone and the
// program's name, fitted into the widget's area on a transparent ground.
class LogoView : public QWidget {
    Q_OBJECT
public:
    explicit LogoView(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {433, 167}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
