/*
 * Draws a commissioning record as an A4 PDF and the oscillogram as a PNG, and packs them with the
 * CSV tables into jobs for a RecordWriter. Save asks the writer whether it is free; Files then
 * reads the live chart and models on the calling thread and returns named producers that hold only
 * copies and shared snapshots. The PDF and PNG producers replay the same recorded picture. The
 * page code runs from top to bottom with a running y in painter units, and each block adds its own
 * height so that the next one starts below it.
 */
#include "RecordReport.h"
#include "OscillogramChart.h"
#include "WalkTest.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <memory>

namespace {

// Taken off each side of the sheet: A4 is 210 x 297 mm, which leaves 180 x 267 mm to draw on.
constexpr double kMarginMm = 15;

// Millimetres in the units of the painter's device. The page is laid out in
// the chart picture's units: QPicture replays its coordinates and fonts for a
// device of its own resolution, so the PDF gets that resolution too (a unit
// of length only: the page is vectors).
double Mm(const QPainter& p, double mm) {
    // At 96 dpi, 25.4 mm gives 96 units and 5.2 mm about 19.7. The vertical resolution serves both
    // axes, so the PDF needs equal resolution across and down.
    return mm * p.device()->logicalDpiY() / 25.4;
}

QFont PageFont(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // Steers Qt to another sans serif face where the named family is not installed.
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A column of sections, each a heading and label/value rows; returns the y
// below it.
double DrawSection(QPainter& p, double x, double y, double width, double labelWidth,
                   const QString& heading, const QList<RecordField>& rows) {
    // Heading and rows are 5.2 mm each and 3 mm follow the last one, so two rows take 3 * 5.2 + 3
    // = 18.6 mm. An empty list still draws its heading and takes 8.2 mm.
    const double line = Mm(p, 5.2);
    p.setFont(PageFont(10.5, true));
    p.drawText(QRectF(x, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, heading);
    y += line;
    p.setPen(QPen(Qt::gray, Mm(p, 0.2)));
    // y already stands at the first row, so the rule falls 0.8 mm above it, inside the heading's
    // line.
    p.drawLine(QPointF(x, y - Mm(p, 0.8)), QPointF(x + width, y - Mm(p, 0.8)));
    p.setPen(Qt::black);
    for (const RecordField& f : rows) {
        p.setFont(PageFont(9.5));
        p.drawText(QRectF(x, y, labelWidth, line), Qt::AlignLeft | Qt::AlignVCenter, f.label);
        p.setFont(PageFont(9.5, true));
        p.drawText(QRectF(x + labelWidth, y, width - labelWidth, line),
                   Qt::AlignLeft | Qt::AlignVCenter, f.value);
        y += line;
    }
    return y + Mm(p, 3);
}

void DrawChart(QPainter& p, const ChartSnapshot& chart, const QRectF& target) {
    // Also keeps a zero width out of the division below.
    if (chart.size.isEmpty()) return;
    // One factor, taken from the width alone, serves both axes and keeps the chart's proportions;
    // the target's height is not read.
    const double scale = target.width() / chart.size.width();
    p.save();
    p.translate(target.topLeft());
    p.scale(scale, scale);
    QPicture picture = chart.picture; // play() is not const; the copy shares the data
    picture.play(&p);
    p.restore();
    // The frame comes after restore(), so its 0.2 mm pen and its corners are in page units and not
    // in scaled chart pixels.
    p.setPen(QPen(Qt::black, Mm(p, 0.2)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(target.topLeft(), QSizeF(target.width(), chart.size.height() * scale)));
}

// The walk test's page: the verdict, the table of crossings, the notes.
void DrawWalkTest(QPainter& p, const RecordInputs& in, double width) {
    double y = 0;
    p.setPen(Qt::black);
    p.setFont(PageFont(14, true));
    p.drawText(QRectF(0, y, width, Mm(p, 8)), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("RecordReport", "Walk test"));
    p.setFont(PageFont(9.5));
    p.drawText(QRectF(0, y, width, Mm(p, 8)), Qt::AlignRight | Qt::AlignVCenter,
               RecordTimeText(in.when));
    y += Mm(p, 10);
    p.setFont(PageFont(10.5, true));
    const QRectF verdict(0, y, width, Mm(p, 30));
    // Measures the wrapped text with the font set just above, so the font must be chosen first. y
    // then moves by the height really used, not by the 30 mm offered.
    const QRectF used = p.boundingRect(verdict, Qt::TextWordWrap, in.walkVerdict);
    p.drawText(verdict, Qt::TextWordWrap, in.walkVerdict);
    y += used.height() + Mm(p, 4);

    // Column widths in parts of the page: the name takes what is left.
    const double parts[] = {0.05, 0.33, 0.14, 0.11, 0.10, 0.14, 0.13};
    const double line = Mm(p, 6);
    // Captures y by reference: each call draws one row at the current y and moves it down, so the
    // calls must follow the order of the table.
    auto row = [&](const QStringList& cells, bool bold) {
        p.setFont(PageFont(9, bold));
        double x = 0;
        // Cells past the seventh have no width in parts and are dropped; a shorter row leaves its
        // last columns blank. The seven parts add up to 1, so on 180 mm the second column gets
        // 59.4 mm.
        for (int i = 0; i < cells.size() && i < 7; ++i) {
            const double w = parts[i] * width;
            // The first three columns are left-aligned, the other four right-aligned.
            const int align = i >= 3 ? Qt::AlignRight : Qt::AlignLeft;
            p.drawText(QRectF(x + Mm(p, 1), y, w - Mm(p, 2), line), align | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(cells[i], Qt::ElideRight, int(w - Mm(p, 2))));
            x += w;
        }
        y += line;
        p.setPen(QPen(Qt::gray, Mm(p, 0.2)));
        p.drawLine(QPointF(0, y), QPointF(width, y));
        // Back to black, or the next row's text would come out in the grey of the rule.
        p.setPen(Qt::black);
    };
    row(in.walkHeader, true);
    for (const QStringList& r : in.walkRows)
        row(r, false);
    y += Mm(p, 4);
    p.setFont(PageFont(9.5));
    for (const QString& n : in.walkNotes) {
        const QRectF box(0, y, width, Mm(p, 20));
        // As with the verdict, the measured height decides where the next note starts, so a note
        // of one line takes less room than one of three.
        const QRectF b = p.boundingRect(box, Qt::TextWordWrap, n);
        p.drawText(box, Qt::TextWordWrap, n);
        y += b.height() + Mm(p, 1.5);
    }
    y += Mm(p, 3);
    p.setFont(PageFont(9.5, true));
    p.drawText(QRectF(0, y, width, Mm(p, 6)), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("RecordReport", "Settings in force"));
    y += Mm(p, 6);
    p.setFont(PageFont(9.5));
    for (const RecordField& f : in.settings) {
        p.drawText(QRectF(0, y, width, Mm(p, 5)), Qt::AlignLeft | Qt::AlignVCenter,
                   f.label + QStringLiteral(": ") + f.value);
        y += Mm(p, 5);
    }
}

} // namespace

ChartSnapshot RecordReport::Snapshot(OscillogramChart& chart) {
    // The plot's data are the thinned points of its last frame; a frame may
    // be pending, so draw it now and the picture shows what the table holds.
    chart.DrawFrame();
    ChartSnapshot s;
    s.size = chart.size();
    // The text is kept apart from the picture as well, because Pdf puts it into the chart's
    // caption.
    s.period = chart.lPeriod ? chart.lPeriod->text() : QString();
    QCPPainter painter;
    painter.begin(&s.picture);
    // Vector output, drawn at other sizes later: no cached label pixmaps and
    // no hairlines that would shrink to nothing.
    painter.setMode(QCPPainter::pmVectorized);
    // setMode switches on one flag and leaves the others as they are, so the three calls add up.
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setMode(QCPPainter::pmNonCosmetic);
    // Drawn at the widget's own size, so the picture's coordinates are widget pixels and the
    // label's geometry below fits without conversion.
    chart.toPainter(&painter, s.size.width(), s.size.height());
    if (chart.lPeriod) { // a child label, not part of the plot
        painter.setFont(chart.lPeriod->font());
        painter.setPen(Qt::black);
        painter.drawText(chart.lPeriod->geometry(), int(chart.lPeriod->alignment()), s.period);
    }
    // Ends the recording before the picture is returned and replayed.
    painter.end();
    return s;
}

QByteArray RecordReport::Png(const ChartSnapshot& chart) {
    // Twice the size each way, so an 800 x 300 chart gives 1600 x 600 pixels. The replay is
    // scaled, not a finished bitmap, so lines and text gain detail.
    QImage image(chart.size * 2, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the recording need not cover them all.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter p(&image);
        p.scale(2, 2);
        QPicture picture = chart.picture;
        picture.play(&p);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray RecordReport::Pdf(const RecordInputs& in, const ChartSnapshot& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // Painter and writer live in this block and go in reverse order: the painter's end
        // completes the document in the buffer, and only then is the buffer closed and bytes
        // returned.
        QPdfWriter pdf(&buffer);
        // Resolution and layout must be set before the painter starts, since Mm and the page width
        // depend on them.
        pdf.setResolution(chart.picture.logicalDpiY());
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
        pdf.setTitle(QCoreApplication::translate("RecordReport", "Commissioning record %1")
                         .arg(in.when.toString(Qt::ISODate)));
        pdf.setCreator(in.program);
        QPainter p(&pdf);
        // The width inside the margins, 180 mm; the painter's origin is the inner corner too.
        const double width = pdf.width();
        double y = 0;

        p.setFont(PageFont(17, true));
        p.drawText(QRectF(0, y, width, Mm(p, 9)), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("RecordReport", "Commissioning record"));
        p.setFont(PageFont(9.5));
        p.drawText(QRectF(0, y, width, Mm(p, 9)), Qt::AlignRight | Qt::AlignVCenter, in.program);
        y += Mm(p, 10);
        p.setPen(QPen(Qt::black, Mm(p, 0.4)));
        p.drawLine(QPointF(0, y), QPointF(width, y));
        p.setPen(Qt::black);
        y += Mm(p, 3);

        // Two columns with 8 mm between them: (180 - 8) / 2 = 86 mm each, the right one starting
        // at 94 mm.
        const double column = (width - Mm(p, 8)) / 2;
        const QList<RecordField> when = {
            {QCoreApplication::translate("RecordReport", "Date and time"), RecordTimeText(in.when)},
            {QCoreApplication::translate("RecordReport", "Port"), in.port},
        };
        const double label = Mm(p, 44);
        const double top = DrawSection(p, 0, y, width, label,
                                       QCoreApplication::translate("RecordReport", "Record"), when);
        double left =
            DrawSection(p, 0, top, column, label,
                        QCoreApplication::translate("RecordReport", "Detector"), in.identity);
        left = DrawSection(p, 0, left, column, label,
                           QCoreApplication::translate("RecordReport", "Walk test"), in.walkTest);
        const double x2 = column + Mm(p, 8);
        double right = DrawSection(
            p, x2, top, column, Mm(p, 34),
            QCoreApplication::translate("RecordReport", "Settings as reported"), in.settings);
        right = DrawSection(p, x2, right, column, Mm(p, 34),
                            QCoreApplication::translate("RecordReport", "Readings"), in.readings);
        // The columns grow independently, so the chart starts below the longer one.
        y = std::max(left, right) + Mm(p, 1);

        p.setFont(PageFont(10.5, true));
        p.drawText(QRectF(0, y, width, Mm(p, 5.2)), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("RecordReport", "Oscillogram window as shown"));
        y += Mm(p, 5.2);
        p.setFont(PageFont(8.5));
        p.drawText(QRectF(0, y, width, Mm(p, 4.5)), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate(
                       "RecordReport", "window %1, signal in % of the average level; marks PL "
                                       "(green), LL (blue), HL (red); alarm bars (red)")
                       .arg(chart.period));
        y += Mm(p, 6);
        // The height follows the chart's proportions: 800 x 300 pixels on 180 mm give 67.5 mm. An
        // empty size gives height 0, and DrawChart then draws nothing.
        const QRectF chartRect(
            0, y, width,
            chart.size.isEmpty() ? 0 : width * chart.size.height() / chart.size.width());
        DrawChart(p, chart, chartRect);
        y += chartRect.height() + Mm(p, 10);

        // Filled in by hand on the printed page.
        p.setFont(PageFont(10));
        const double line = Mm(p, 11);
        // Reads y by reference, so the caller moves it between rows. The writing line starts 27 mm
        // in, which aligns the lines whatever the label's length.
        auto blank = [&](double x, double w, const QString& label) {
            p.setPen(Qt::black);
            p.drawText(QRectF(x, y, w, line - Mm(p, 1.5)), Qt::AlignLeft | Qt::AlignBottom, label);
            const double from = x + Mm(p, 27);
            p.setPen(QPen(Qt::black, Mm(p, 0.2)));
            p.drawLine(QPointF(from, y + line - Mm(p, 1.5)), QPointF(x + w, y + line - Mm(p, 1.5)));
        };
        blank(0, width, QCoreApplication::translate("RecordReport", "Site:"));
        y += line;
        blank(0, width, QCoreApplication::translate("RecordReport", "Installer:"));
        y += line;
        // Date and signature share one row: y is not moved between the two calls.
        blank(0, column, QCoreApplication::translate("RecordReport", "Date:"));
        blank(column + Mm(p, 8), column, QCoreApplication::translate("RecordReport", "Signature:"));
        // An empty header means a record without a walk test, which stays at one page. The same
        // painter goes on after newPage(), with y counted from the top again.
        if (!in.walkHeader.isEmpty()) {
            pdf.newPage();
            DrawWalkTest(p, in, width);
        }
    }
    buffer.close();
    return bytes;
}

std::vector<RecordFile> RecordReport::Files(const RecordInputs& in, OscillogramChart& chart,
                                            const OscillogramModel& osc, const WalkTest* walk) {
    // The widgets and models are read here, on the calling thread. The producers below capture by
    // value and hold no reference to chart, osc or walk, so they can run later on another thread.
    auto points = std::make_shared<const std::vector<RecordPoint>>(RecordPointsOf(osc));
    auto snap = std::make_shared<const ChartSnapshot>(Snapshot(chart));
    const std::vector<WalkMark> marks = walk ? walk->Marks() : std::vector<WalkMark>();
    std::vector<RecordFile> files;
    files.push_back({QLatin1String(RecordPdfName), [in, snap] { return Pdf(in, *snap); }});
    files.push_back({QLatin1String(RecordPngName), [snap] { return Png(*snap); }});
    files.push_back(
        {QLatin1String(RecordCsvName), [points, marks] { return PointsCsv(*points, marks); }});
    if (walk) {
        // Built now rather than in the producer, which would otherwise need the live walk test.
        const QByteArray table = walk->Csv();
        files.push_back({QLatin1String(RecordWalkCsvName), [table] { return table; }});
    }
    return files;
}

bool RecordReport::Save(RecordWriter& writer, const QString& recordsDir, const RecordInputs& in,
                        OscillogramChart& chart, const OscillogramModel& osc,
                        const WalkTest* walk) {
    // Asked first, so that a busy writer costs no redraw or copying. The Files argument is
    // evaluated here, before Start takes over.
    if (writer.Busy()) return false;
    return writer.Start(recordsDir, RecordFolderName(in), Files(in, chart, osc, walk));
}
