/*
 * Paints the icon and the logo from the same two shapes, Post and Beam, each in fixed design units
 * that the painter's transform scales to the target. AppIcon runs the icon's drawing once for each
 * pixmap size, while LogoView redraws at every paint event. In both pictures the beam goes first,
 * so that the heads cover its pointed ends. Post and Beam leave their pen and brush set in the
 * painter, so whatever is drawn after them must choose its own or count on theirs.
 */
#include "Artwork.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// One detector post with its antenna head, standing on `ground`.
void Post(QPainter& p, double x, double headY, double ground, double unit) {
    // headY is the middle of the head, not its top: with headY 22 and unit 4.5 the head spans 17.5
    // to 26.5, and the post runs from 22, behind the head, down to the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xDE, 0xE6));
    p.drawRect(QRectF(x - unit * 0.35, headY, unit * 0.7, ground - headY));
    p.setBrush(QColor(0xF4, 0xA2, 0x61));
    p.drawRoundedRect(QRectF(x - unit, headY - unit, unit * 2, unit * 2), unit * 0.4, unit * 0.4);
}

// The beam between two heads: a lens-shaped zone, lime edged.
void Beam(QPainter& p, QPointF a, QPointF b, double halfHeight) {
    QPainterPath path;
    const QPointF mid = (a + b) / 2;
    // A quadratic curve rises only half way to its control point, hence the factor 2: in the icon,
    // with both ends at 22 and halfHeight 6, the control point is at 10 and the curve peaks at 16.
    path.moveTo(a);
    path.quadTo(QPointF(mid.x(), mid.y() - 2 * halfHeight), b);
    path.quadTo(QPointF(mid.x(), mid.y() + 2 * halfHeight), a);
    p.setBrush(QColor(0x7C, 0xFC, 0x7C, 0x90));
    p.setPen(QPen(QColor(0x00, 0xFF, 0x00), halfHeight * 0.18));
    p.drawPath(path);
}
} // namespace

void PaintAppIcon(QPainter& p, const QRectF& sq) {
    // Paired with the restore at the end, so the caller's painter gets back its transform, pen and
    // brush.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(sq.topLeft());
    // Pens scale along with the shapes: at 16 pixels the factor is 0.25 and the 1.5 wide frame
    // becomes 0.375. A rectangle that is not square would stretch the drawing.
    p.scale(sq.width() / 64.0, sq.height() / 64.0);
    QLinearGradient g(0, 4, 0, 60);
    g.setColorAt(0, QColor(0x27, 0x4C, 0x77));
    g.setColorAt(1, QColor(0x1D, 0x35, 0x57));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);
    Beam(p, QPointF(15, 22), QPointF(49, 22), 6);
    Post(p, 15, 22, 50, 4.5);
    Post(p, 49, 22, 50, 4.5);
    // A level bar, as on the Calibration page.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawRect(QRectF(22, 43, 20, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0xFF, 0x00));
    p.drawRect(QRectF(23.5, 44.5, 12, 3));
    p.restore();
}

QIcon AppIcon() {
    QIcon icon;
    for (int s : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm(s, s);
        // A new pixmap holds undefined pixels; without this the area outside the rounded square
        // would show them.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        PaintAppIcon(p, QRectF(0, 0, s, s));
        // The painter lets go of the pixmap before the icon takes it.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

LogoView::LogoView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imgLogo"));
    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumSize(200, 80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void LogoView::paintEvent(QPaintEvent*) {
    // The design is 433 x 167; scale it to fit, centred.
    const double sx = width() / 433.0, sy = height() / 167.0, s = std::min(sx, sy);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The offset is in widget pixels, so it must come before the scale. At 866 x 400 the factor is
    // min(2, 2.4) = 2, and the drawing starts at x 0 and y (400 - 334) / 2 = 33.
    p.translate((width() - 433 * s) / 2, (height() - 167 * s) / 2);
    p.scale(s, s);

    // The zone: a strip of ground with the beam over it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0x99, 0x4E));
    p.drawRoundedRect(QRectF(8, 118, 417, 14), 7, 7);
    Beam(p, QPointF(40, 70), QPointF(393, 70), 22);
    Post(p, 40, 70, 125, 12);
    Post(p, 393, 70, 125, 12);
    // Fence posts along the perimeter.
    p.setBrush(QColor(0x9A, 0xA5, 0xB1));
    // Six posts, at x 90 to 315. They have no outline because Post left the pen off.
    for (int x = 90; x < 360; x += 45)
        p.drawRect(QRectF(x, 100, 4, 20));

    QFont big;
    big.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                     QStringLiteral("DejaVu Sans")});
    // A size in pixels counts in design units here, so the text grows with the drawing whatever
    // the screen's resolution in dots per inch.
    big.setPixelSize(30);
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor(0x1D, 0x35, 0x57));
    p.drawText(QRectF(0, 0, 433, 44), Qt::AlignCenter, QStringLiteral("BelanorTunerEU"));
    QFont small = big;
    small.setPixelSize(13);
    small.setBold(false);
    p.setFont(small);
    p.setPen(QColor(0x27, 0x4C, 0x77));
    p.drawText(QRectF(0, 140, 433, 24), Qt::AlignCenter, tr("microwave perimeter detector setup"));
}
